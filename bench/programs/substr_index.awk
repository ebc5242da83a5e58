# input: log
# Two text built-ins per record: the length of a substring plus the position of a word.
{ n += length(substr($0, 12, 8)) + index($0, "api"); }
END { print n; }
