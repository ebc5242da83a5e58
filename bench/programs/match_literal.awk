# input: log
# Count records that contain a literal.
/ERROR/ { n++; }
END { print n + 0; }
