# input: log
# Patterns anchored at the start or the end of the record, built from character classes.
/^2026-0[1-6]-[0-2][0-9] 1[0-9]:/ { a++; }
/ [45]0[0-9] [0-9]+ [0-9]+\.[0-9]+ [a-z]*o[a-z]*$/ { b++; }
END { print a + 0, b + 0; }
