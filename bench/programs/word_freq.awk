# input: words
# compare: sorted
# Word frequency: every word of a text counted in an array, then listed.
{ for (i = 1; i <= NF; i++) c[$i]++; }
END { for (w in c) print w, c[w]; }
