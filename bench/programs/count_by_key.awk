# input: log
# compare: sorted
# Count records per host and status (a text-keyed array updated per record), then list them.
{ c[$4 " " $6]++; }
END { for (k in c) print k, c[k]; }
