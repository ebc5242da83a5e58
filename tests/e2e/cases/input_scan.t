The scan loop: rules per record, NOMATCH, ranges, GROUP runs, INITIAL and FINAL per file, and
the record-level statements.

=== a pattern on NR runs once; NOMATCH runs for the other records
--- program
NR == 2 { print "two"; } NOMATCH { print "no", NR; }
--- stdin
a
b
c
--- stdout
no 1
two
no 3

=== a pattern without an action prints the record
--- program
/b/
--- stdin
abc
xyz
--- stdout
abc

=== next skips the later rules and NOMATCH
--- program
{ print "first", $0; next; } { print "second"; } NOMATCH { print "nomatch"; }
--- stdin
a
b
--- stdout
first a
first b

=== endfile skips the rest of the file, runs its FINAL actions and goes on with the next file
--- program
{ print FILENAME, $0; if (FNR == 1) endfile; } FINAL { print "final", FNR; }
--- file one
1a
1b
--- file two
2a
--- args
one
two
--- stdout
one 1a
final 1
two 2a
final 1

=== exit runs FINAL, reads no further file, runs END, and gives its status
--- program
{ print $0; exit 3; } FINAL { print "final"; } END { print "end", NR; }
--- file one
a
b
--- file two
c
--- args
one
two
--- stdout
a
final
end 1
--- status
3

=== exit in a FINAL action stops the argument walk too
--- program
{ n++; } FINAL { print FILENAME, n; exit; } END { print "end"; }
--- file one
a
--- file two
b
--- args
one
two
--- stdout
one 1
end

=== cycle runs the rules again on the same record until MAX_CYCLE is passed
--- program
BEGIN { MAX_CYCLE = 3; } { print CYCLE_COUNT; cycle; }
--- stdin
x
--- stdout
1
2
3

=== a range runs from its start record to its stop record, the stop first tested on the next record
--- program
/s/,/s/ { print NR, $0; }
--- stdin
s1
a
s2
b
--- stdout
1 s1
2 a
3 s2

=== a range stays open into the next file
--- program
/start/,/stop/ { print FILENAME, $0; }
--- file one
x
start
y
--- file two
z
stop
w
--- args
one
two
--- stdout
one start
one y
two z
two stop

=== INITIAL sees the previous file's FNR; FINAL sees the file's own
--- program
INITIAL { print "initial", FILENAME, FNR; } { } FINAL { print "final", FNR; }
--- file one
a
b
c
--- file two
d
--- args
one
two
--- stdout
initial one 0
final 3
initial two 3
final 1

=== a program of INITIAL rules only opens each file without reading it
--- program
INITIAL { print "open", FILENAME, NR; }
--- file one
a
--- args
one
--- stdout
open one 0

=== GROUP: the member that matches runs its action and sets NG; $$0 is the matched text
--- program
GROUP /[0-9]+/ { print "digits", NG, $$0; }
GROUP /[a-z]+/ { print "letters", NG, $$0; }
--- stdin
abc 123
42
--- stdout
letters 2 abc
digits 1 42

=== GROUP: a member without an action runs the next member's action
--- program
GROUP /x/
GROUP /y/ { print "member", NG; }
--- stdin
x
y
--- stdout
member 1
member 2

=== a bare regular expression in a pattern sets the matched text for $$0
--- program
/b+/ && $$0 != "" { print "[" $$0 "]"; }
--- stdin
abbbc
--- stdout
[bbb]

=== $$0 is unset in a pattern where no bare regular expression was evaluated
--- program
NR == 1 { print e_type($$0); }
--- stdin
a
--- stdout
0

=== $$ with an argument other than 0
--- file prog.vr
{
  print $$1;
}
--- args
-f
prog.vr
data
--- file data
a
b
c
--- stderr
Error: '$$' will accept '0' argument only.
Action File line: 2
Scanning File: data
Line: 1
Record: 1
--- status
4

=== a run-time error while the third record of a file is read names the file, line and record
--- file prog.vr
NR == 3 {
  x = 1 / 0;
}
--- args
-f
prog.vr
data
--- file data
a
b
c
--- stderr
Error: Division By Zero.
Action File line: 2
Scanning File: data
Line: 3
Record: 3
--- status
4

=== a warning prints the same lines and the run goes on
--- program
{ close("nothing"); print "after"; }
--- file data
a
--- args
data
--- stdout
after
--- stderr
Error: Warning, Attempt To Close File Not Open.
Scanning File: data
Line: 1
Record: 1

=== an action written on one line of a program file reports that line
--- file prog.vr
BEGIN { }
NR == 2 { x = 1 / 0; }
--- args
-f
prog.vr
data
--- file data
a
b
--- stderr
Error: Division By Zero.
Action File line: 2
Scanning File: data
Line: 2
Record: 2
--- status
4
