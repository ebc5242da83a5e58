# input: none
# One million appends of a short text; the string is emptied every 500 appends (4000 bytes).
BEGIN {
  s = ""; total = 0; c = 0;
  for (i = 0; i < 1000000; i++) {
    s = s "abcdefgh";
    if (++c == 500) { total += length(s); s = ""; c = 0; }
  }
  total += length(s);
  print total, length(s);
}
