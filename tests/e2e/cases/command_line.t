The command line: the usage exit, the option scan and its messages, and what -F's value and a
lone dash do.

=== no arguments prints the usage text
--- stderr
usage: vorin [-F sep] -f progfile [-f progfile ...] [file | var=value] ...
       vorin [-F sep] 'program' [file | var=value] ...
  -f progfile  read the program from progfile ("-" is standard input); may be repeated
  -F sep       field separator: one character, or a regular expression
--- status
1

=== only an option and its value: no program, so the usage text
--- args
-F
:
--- stderr
usage: vorin [-F sep] -f progfile [-f progfile ...] [file | var=value] ...
       vorin [-F sep] 'program' [file | var=value] ...
  -f progfile  read the program from progfile ("-" is standard input); may be repeated
  -F sep       field separator: one character, or a regular expression
--- status
1

=== -F alone leaves no program: the usage text
--- args
-F
--- stderr
usage: vorin [-F sep] -f progfile [-f progfile ...] [file | var=value] ...
       vorin [-F sep] 'program' [file | var=value] ...
  -f progfile  read the program from progfile ("-" is standard input); may be repeated
  -F sep       field separator: one character, or a regular expression
--- status
1

=== -F as the last argument takes an empty value: each record is one field
--- program
{ print NF, "[" $1 "]"; }
--- args
-F
--- stdin
 a  b 
--- stdout
1 [ a  b ]

=== -F with an empty argument as its value: each record is one field
--- program
{ print NF, "[" $1 "]"; }
--- args exact
-F

--- stdin
 a  b 
x
--- stdout
1 [ a  b ]
1 [x]

=== -f without a file name
--- args
-f
--- stderr
Error: Expecting Filename After 'f' Option.
--- status
5

=== -f as the last argument after a program text
--- program
BEGIN { }
--- args
-f
--- stderr
Error: Expecting Filename After 'f' Option.
--- status
5

=== a second -F, joined and separate forms
--- program
BEGIN { }
--- args
-F:
-F
,
--- stderr
Error: '-F' command line option specified more than once.
--- status
5

=== an unknown option letter
--- program
BEGIN { }
--- args
-x
--- stderr
Error: Invalid Option.
--- status
5

=== options are recognised after the program text and file names too
--- program
BEGIN { }
--- args
data
-v
--- stderr
Error: Invalid Option.
--- status
5

=== the first bad option found is the one reported
--- args
-q
-f
--- stderr
Error: Invalid Option.
--- status
5

=== a program file that cannot be opened, joined form
--- args
-fmissing.vr
--- stderr
Error: File Not Found: missing.vr
--- status
2

=== a program file that cannot be opened after a good one: the line counter has run on
--- file good.vr
BEGIN { }
--- args
-f
good.vr
-f
missing.vr
--- stderr
Error: File Not Found: missing.vr
Line: 1
Record: 0
--- status
2

=== a lone dash is an argument, not an option: standard input read in its place among the files
--- program
{ print $0; } END { print ARGC, ARGV[2]; }
--- args
a.txt
-
b.txt
--- file a.txt
from a
--- file b.txt
from b
--- stdin
from stdin
--- stdout
from a
from stdin
from b
4 -

=== -f - reads a program file from standard input, in its place among the program files
--- args
-f
first.vr
-f
-
-f
last.vr
data
--- file first.vr
BEGIN { print "first file"; }
--- file last.vr
BEGIN { print "last file"; }
--- file data
a record
--- stdin
BEGIN { print "standard input"; } { print "record:", $0; }
--- stdout
first file
standard input
last file
record: a record
