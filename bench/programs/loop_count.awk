# input: none
# Counting loop: ten million increments of a global and a loop test.
BEGIN { n = 0; for (i = 0; i < 10000000; i++) { n++; } print n; }
