The command line: the usage exit and the option scan's messages.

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

=== -F as the last argument takes an empty value
--- args
-F
--- stderr
usage: vorin [-F sep] -f progfile [-f progfile ...] [file | var=value] ...
       vorin [-F sep] 'program' [file | var=value] ...
  -f progfile  read the program from progfile ("-" is standard input); may be repeated
  -F sep       field separator: one character, or a regular expression
--- status
1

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

=== a lone dash is an argument, not an option
--- program
BEGIN { }
--- args
-
