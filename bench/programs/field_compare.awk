# input: log
# Count records whose bytes field is above a number (a numeric comparison of a field).
$7 > 40000 { n++; }
END { print n + 0; }
