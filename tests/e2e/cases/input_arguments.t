The argument walk: ARGV and ARGC, command-line assignments with their kinds, standard input.

=== two program files compiled in order, then the data file is ARGV[1]
--- file a.vr
BEGIN { printf("a"); }
--- file b.vr
BEGIN { print "b", ARGC, ARGV[1]; }
--- args
-f
a.vr
-fb.vr
data
--- file data
x
--- stdout
ab 2 data

=== an option after the program text is honoured and is not an argument
--- program
{ print $2; } END { print ARGC, ARGV[1]; }
--- args
-F:
data
--- file data
a:b
--- stdout
b
2 data

=== assignments take effect in order between the files
--- program
{ print x, e_type(x), $0; }
--- args
x=1
one
x=2
two
--- file one
a
--- file two
b
--- stdout
1 4 a
2 4 b

=== the kinds of command-line values
--- program
END { print e_type(r), e_type(q), q, e_type(e), "[" e "]", e_type(f), f, e_type(s), s; }
--- args
r=/ab+/
q="quoted text"
e=
f=1e4
s=12x
--- stdout
1 2 quoted text 2 [] 5 10000 2 12x

=== blanks around the equals sign belong to the separator
--- program
END { print k + 1; }
--- args
k = 41
--- stdout
42

=== a Regex value from the command line matches in a pattern
--- program
r { print "match", $0; }
--- args
r=/b/
--- stdin
abc
xyz
--- stdout
match abc

=== a variable the program does not mention cannot be set
--- program
{ print; }
--- args
nothere=1
--- stderr
Error: Command Line Variable Set - Not Used.
--- status
4

=== a name with a colon before its equals sign is an assignment that fails
--- program
{ print; }
--- args
a:b=1
--- stderr
Error: Command Line Variable Set - Not Used.
--- status
4

=== FS set on the command line changes the splitting
--- program
{ print $2; }
--- args
FS=:
data
--- file data
a:b
--- stdout
b

=== a missing input file is reported with its name
--- program
{ print; }
--- args
missing.txt
--- stderr
Error: File Not Found: missing.txt
Scanning File: missing.txt
--- status
2

=== a program of BEGIN rules never opens its file arguments nor reads standard input
--- program
BEGIN { print "only begin"; }
--- args
missing.txt
--- stdin
never read
--- stdout
only begin

=== with no file arguments standard input is read once and FILENAME is stdin
--- program
{ print FILENAME, $0, x; }
--- args
x=1
--- stdin
line
--- stdout
stdin line 1

=== "-" names standard input
--- program
{ print FILENAME ":" $0; }
--- args
-
--- stdin
in
--- stdout
stdin:in

=== an element emptied by BEGIN is skipped; a name added at ARGC is read
--- program
BEGIN { ARGV[1] = ""; ARGV[ARGC] = "two"; ARGC++; } { print FILENAME, $0; }
--- args
one
--- file one
1
--- file two
2
--- stdout
two 2

=== exit in BEGIN skips the input but END still runs
--- program
BEGIN { print "begin"; exit 2; print "not"; } BEGIN { print "not either"; } { print "record"; } END { print "end"; }
--- stdin
a
--- stdout
begin
end
--- status
2

=== ARGV[0] is the program's own name
--- program
BEGIN { print ARGV[0], ARGC; }
--- stdout
vorin 1
