# input: log
# compare: sorted
# A report: per host and level, the number of records and the sum of the milliseconds.
{ k = $4 " " $3; s[k] += $8; c[k]++; }
END { for (k in s) printf "%s %d %.3f\n", k, c[k], s[k]; }
