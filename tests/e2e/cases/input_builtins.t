getline, fgetline, close and system.

=== getline in BEGIN reads standard input and counts NR and FNR
--- program
BEGIN { while (getline(line)) n++; print n, NR, FNR, line; }
--- stdin
a
b
c
--- stdout
3 3 3 c

=== getline at the end of input returns 0 and leaves the variable unchanged
--- program
BEGIN { v = "kept"; r = getline(v); print r, v; }
--- stdout
0 kept

=== getline without a variable replaces the record and splits it again
--- program
NR == 1 { getline; print NR, NF, $2; }
--- stdin
a
b c
--- stdout
2 2 c

=== fgetline reads a named file line by line without counting NR
--- program
BEGIN { while (fgetline("data", l)) print "got", l; print NR; }
--- file data
one
two
--- stdout
got one
got two
0

=== fgetline needs a file name
--- program
BEGIN { fgetline(3); }
--- stderr
Error: Improper Filename specified: getline.
--- status
4

=== fgetline of a file that does not exist
--- program
BEGIN { fgetline("nofile"); }
--- stderr
Error: File Not Found: nofile
--- status
2

=== after close the file is read again from its start
--- program
BEGIN { fgetline("data", a); close("data"); fgetline("data", b); print a, b; }
--- file data
first
second
--- stdout
first first

=== fprint twice to one file writes in sequence; after close it starts again
--- program
BEGIN {
  fprint("out", "one"); fprint("out", "two"); close("out");
  while (fgetline("out", l)) print "a:" l;
  close("out");
  fprint("out", "three"); close("out");
  while (fgetline("out", l)) print "b:" l;
}
--- stdout
a:one
a:two
b:three

=== close of stdout returns 1 and output goes on
--- program
BEGIN { print "x"; r = close("stdout"); print r; }
--- stdout
x
1

=== system runs a command after our output and returns its status
--- program
BEGIN { printf("before "); r = system("echo inside; exit 3"); print "after", r; }
--- stdout
before inside
after 3

=== fprint to stderr writes on standard error
--- program
BEGIN { fprint("stderr", "to the error stream"); }
--- stderr
to the error stream
