# input: join
# compare: sorted
# A join read with getline: each log record takes the next line of a side file (its region, named
# by side=... on the command line) and the records are summed per region.
{
  if ((getline r < side) <= 0) { print "side file too short"; exit 1; }
  s[r] += $8; c[r]++;
}
END { for (k in s) printf "%s %d %.3f\n", k, c[k], s[k]; }
