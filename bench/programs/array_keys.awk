# input: none
# A million text-keyed elements inserted, then a million look-ups (half hits, half misses).
BEGIN {
  for (i = 0; i < 1000000; i++) { k = "k" i; a[k] = i; }
  hit = 0; s = 0;
  for (i = 0; i < 2000000; i += 2) { k = "k" i; if (k in a) { hit++; s += a[k] % 7; } }
  print hit, s;
}
