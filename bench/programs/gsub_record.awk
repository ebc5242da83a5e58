# input: log
# Replace every run of digits of every record, then print it.
{ n += gsub(/[0-9]+/, "#"); print; }
END { print n; }
