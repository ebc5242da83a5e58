# input: log
# Fields split at a single character (/): the field count and the length of the third field.
BEGIN { FS = "/"; }
{ n += NF; s += length($3); }
END { print n, s; }
