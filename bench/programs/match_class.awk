# input: log
# Count records with five capital letters in a row (ERROR, DEBUG): a run of character classes.
/[A-Z][A-Z][A-Z][A-Z][A-Z]/ { n++; }
END { print n + 0; }
