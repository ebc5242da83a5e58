A search whose attempts fail late must not cost the square of the text: `/a*b/` over a megabyte of
a would take about half an hour if every position were tried one after the other to the end of
the text. Each case reads the clock before and after its searches and prints "in time" when they
took less than ten seconds; on a working build they take a few hundredths of a second (a few
tenths with the sanitizers), so the bound holds on a busy machine, while the slow search misses
it by far (and the runner's own limit of 20 seconds ends it).

=== /a*b/ over a megabyte of a, with and without a b at the end, longest and first match
--- program
BEGIN {
  s = "a"; for (i = 0; i < 20; i++) s = s s;
  system("date +%s.%N >t0"); fgetline("t0", t0);
  print s ~~ /a*b/, MSTART, MLENGTH;
  t = s "b";
  print t ~~ /a*b/, MSTART, MLENGTH;
  t = s "c" s "b";
  print t ~~ /a*b/, MSTART, MLENGTH;
  LONGEST_EXP = 0;
  print t ~~ /a*b/, MSTART, MLENGTH;
  print s ~~ /a*b|a$/, MSTART, MLENGTH;
  LONGEST_EXP = 1;
  print s ~~ /a*b|a$/, MSTART, MLENGTH;
  print match(s "xa", /a*x$|a*b|xa/), RSTART, RLENGTH;
  system("date +%s.%N >t1"); fgetline("t1", t1);
  d = t1 - t0;
  if (d < 10) print "in time"; else print "took " d " seconds";
}
--- stdout
0 0 0
1 1 1048577
1 1048578 1048577
1 1048578 1048577
1 1048576 1
1 1048576 1
1048577 1048577 2
in time

=== a thousand texts of 4000 a, one in ten ending in b
--- program
BEGIN {
  s = "a"; for (i = 0; i < 12; i++) s = s s; s = substr(s, 1, 4000);
  system("date +%s.%N >t0"); fgetline("t0", t0);
  for (k = 1; k <= 1000; k++) {
    t = k % 10 ? s : s "b";
    if (t ~~ /a*b/) { n++; total += MLENGTH; }
    if (t ~~ /[ab]*c/) m++;
  }
  print n, total, m + 0;
  system("date +%s.%N >t1"); fgetline("t1", t1);
  d = t1 - t0;
  if (d < 10) print "in time"; else print "took " d " seconds";
}
--- stdout
100 400100 0
in time

=== a thousand records of 4000 a through patterns, a match operator and split
--- program
BEGIN {
  s = "a"; for (i = 0; i < 12; i++) s = s s; s = substr(s, 1, 4000);
  for (k = 1; k <= 1000; k++) fprint("data", k % 10 ? s : s "b");
  close("data");
  system("date +%s.%N >t0"); fgetline("t0", t0);
}
/a*b/ { n++; }
$0 ~~ /a*c/ { m++; }
{ c += split($0, p, /a*b/); }
END {
  print NR, n, m + 0, c;
  t = s s; print gsub(/a*b/, "<&>", t), length(t);
  system("date +%s.%N >t1"); fgetline("t1", t1);
  d = t1 - t0;
  if (d < 10) print "in time"; else print "took " d " seconds";
}
--- args
data
--- stdout
1000 100 0 900
0 8000
in time
