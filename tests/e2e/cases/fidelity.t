Where diagnostics say they are ("Action File line"), what FINAL and END see of the record, a
cycle out of NOMATCH, expression texts of execute that leave no value, and the side effects of
split into its own array and of stepping a field.

The close of a file that is not open is a warning (the run goes on), which makes it a probe that
prints the location wherever it is called.

=== every kind of unit reports its own line from its first statement on, across two program files
--- file a.vr
BEGIN { close("begin"); }
INITIAL { close("initial"); }
NR == 1 { close("one"); }
function f(x) { close("f"); return x; }
FINAL { close("final"); }
--- file b.vr
$0 == "b" { print "range", $0; }
, close("stop") == 0
NOMATCH { close("nomatch"); }
END { f(1); close("end"); }
NR == 3 { i = 0;
  while (close("loop") == 0 && i < 2)
  { i++; close("body"); }
}
GROUP /z/ { close("group"); }
NR == 5 && close("pattern") == 0 { print "pattern"; }
--- file data
a
b
c
d
z
--- args
-f
a.vr
-f
b.vr
data
--- stdout
range b
range c
pattern
--- stderr
Error: Warning, Attempt To Close File Not Open.
Action File line: 1
Error: Warning, Attempt To Close File Not Open.
Action File line: 2
Scanning File: data
Error: Warning, Attempt To Close File Not Open.
Action File line: 3
Scanning File: data
Line: 1
Record: 1
Error: Warning, Attempt To Close File Not Open.
Action File line: 7
Scanning File: data
Line: 3
Record: 3
Error: Warning, Attempt To Close File Not Open.
Action File line: 11
Scanning File: data
Line: 3
Record: 3
Error: Warning, Attempt To Close File Not Open.
Action File line: 12
Scanning File: data
Line: 3
Record: 3
Error: Warning, Attempt To Close File Not Open.
Action File line: 11
Scanning File: data
Line: 3
Record: 3
Error: Warning, Attempt To Close File Not Open.
Action File line: 12
Scanning File: data
Line: 3
Record: 3
Error: Warning, Attempt To Close File Not Open.
Action File line: 11
Scanning File: data
Line: 3
Record: 3
Error: Warning, Attempt To Close File Not Open.
Action File line: 8
Scanning File: data
Line: 4
Record: 4
Error: Warning, Attempt To Close File Not Open.
Action File line: 14
Scanning File: data
Line: 5
Record: 5
Error: Warning, Attempt To Close File Not Open.
Action File line: 15
Scanning File: data
Line: 5
Record: 5
Error: Warning, Attempt To Close File Not Open.
Action File line: 5
Scanning File: data
Line: 5
Record: 5
Error: Warning, Attempt To Close File Not Open.
Action File line: 4
Line: 1
Record: 5
Error: Warning, Attempt To Close File Not Open.
Action File line: 9
Line: 1
Record: 5

=== an action without a pattern reports its line; a pattern alone on a line prints the record
--- file p.vr
BEGIN { n = 0; }
{ close("all"); }
/b/
--- file data
a
b
--- args
-f
p.vr
data
--- stdout
b
--- stderr
Error: Warning, Attempt To Close File Not Open.
Action File line: 2
Scanning File: data
Line: 1
Record: 1
Error: Warning, Attempt To Close File Not Open.
Action File line: 2
Scanning File: data
Line: 2
Record: 2

=== after a function returns, the caller's line holds again, on the line of the call too
--- file p.vr
function g(n) { close("g"); if (n > 0) g(n - 1); }
BEGIN {
  g(1); close("after");
  x = 1 / 0;
}
--- args
-f
p.vr
--- stderr
Error: Warning, Attempt To Close File Not Open.
Action File line: 1
Error: Warning, Attempt To Close File Not Open.
Action File line: 1
Error: Warning, Attempt To Close File Not Open.
Action File line: 3
Error: Division By Zero.
Action File line: 4
--- status
4

=== a run-time error in a pattern on its own line reports that line
--- file p.vr
BEGIN { x = 1; }
/a(/
--- args
-f
p.vr
--- stdin
a
--- stderr
Error: Unable to compile regular Expression
Action File line: 2
Scanning File: stdin
Line: 1
Record: 1
--- status
4

=== a program given on the command line has no action lines
--- program
function f() { close("f"); } BEGIN { close("begin"); } END { f(); close("end"); }
--- stderr
Error: Warning, Attempt To Close File Not Open.
Error: Warning, Attempt To Close File Not Open.
Scanning File: stdin
Error: Warning, Attempt To Close File Not Open.
Scanning File: stdin

=== an assignment of the argument walk after a multi-line action reports no action line
--- file p.vr
{
  n++;
}
--- file data
a
--- args
-f
p.vr
data
nosuch=1
--- stderr
Error: Command Line Variable Set - Not Used.
Line: 1
Record: 1
--- status
4

=== a missing second input file after a multi-line FINAL action reports no action line
--- file p.vr
FINAL {
  n++;
}
--- file data
a
--- args
-f
p.vr
data
nofile
--- stderr
Error: File Not Found: nofile
Scanning File: nofile
Line: 1
Record: 1
--- status
2

=== FINAL and END see an empty record and NF 0, however the scan of a file ended
--- program
FNR == 1 && FILENAME == "two" { endfile; } FNR == 1 && FILENAME == "three" { exit; } FINAL { print FILENAME, "[" $0 "]", NF; } END { print "end [" $0 "]", NF, NR; }
--- file one
a b
c d
--- file two
e f
--- file three
g h
--- file four
i j
--- args
one
two
three
four
--- stdout
one [] 0
two [] 0
three [] 0
end [] 0 4

=== cycle in a NOMATCH action runs the rules again on the same record
--- file p.vr
NOMATCH { if (!done) { done = 1; $0 = "hit"; cycle; } }
/hit/ { print "hit", NR, CYCLE_COUNT; }
END { print "records", NR; }
--- args
-f
p.vr
--- stdin
a
b
c
--- stdout
hit 1 2
records 3

=== a cycle in a NOMATCH action skips the later NOMATCH actions of that round
--- program
NOMATCH { if (!d++) cycle; print "first", $0; } NOMATCH { print "second", $0, CYCLE_COUNT; } $0 == "none" { }
--- stdin
a
b
--- stdout
first a
second a 2
first b
second b 1

=== cycle in a NOMATCH action is bounded by MAX_CYCLE like any cycle
--- program
BEGIN { MAX_CYCLE = 3; } NOMATCH { n++; cycle; } END { print n, NR; }
--- stdin
a
b
c
--- stdout
9 3

=== execute of an expression text that leaves no value: Stack Underflow, trapped on request
--- program
BEGIN { r = execute(";", 1, 1); print "[" r "]", e_type(r); r = execute("", 1, 1); print "[" r "]"; execute(";", 1); print "not reached"; }
--- stdout
[] 0
[]
--- stderr
Error: Stack Underflow
From 'execute' Function.
Error: Stack Underflow
From 'execute' Function.
Error: Stack Underflow
From 'execute' Function.
--- status
4

=== execute reports the caller's line, and the caller's line holds again after a trapped error
--- file p.vr
function g() { x = 1 / 0; }
BEGIN {
  r = execute(";", 1, 1); close("one");
  execute("g()", 0, 1); close("two");
}
--- args
-f
p.vr
--- stderr
Error: Stack Underflow
From 'execute' Function.
Action File line: 3
Error: Warning, Attempt To Close File Not Open.
Action File line: 3
Error: Division By Zero.
From 'execute' Function.
Action File line: 1
Error: Warning, Attempt To Close File Not Open.
Action File line: 4

=== split of an element into its own array splits the element's old text
--- program
BEGIN { a[1] = "x y z"; a[2] = "old"; a[9] = "gone"; n = split(a[1], a); k = 9; print n, a[1], a[2], a[3], (k in a); }
--- stdout
3 x y z 0

=== stepping a field rebuilds the record, and a field beyond NF makes NF grow
--- program
{ x = ($2)--; print x, $0, NF; ++$4; print $0, NF; --$1; print; }
--- stdin
a 5
--- stdout
5 a 4 2
a 4 1 4
-1 4 1
