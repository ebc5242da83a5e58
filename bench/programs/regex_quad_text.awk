# input: atext
# One search of /a*b/ in a text of N letters a (N is the argument, QUAD_TEXT in run.sh): a search
# that restarts at every position after a failed attempt takes time growing with N squared.
BEGIN {
  n = ARGV[1] + 0; s = ""; t = "a";
  for (k = n; k > 0; k = int(k / 2)) { if (k % 2 == 1) s = s t; t = t t; }
  m = 0; if (s ~ /a*b/) m = 1;
  print length(s), m;
}
