Numeric built-ins, DEGREES, the random-number generator, and sdate/stime: values as programs
print them, result kinds through e_type, and the messages and statuses of bad format numbers.
The current date and time are checked by their shapes and by agreement between formats only.

=== mathematical functions
--- program
BEGIN { print sqrt(2), sqrt("16"), exp(1), log(10), log10(1000);
print cos(0), sin(0), atan2(0, -1), atan2(-1, 0), acos(-1), asin(1);
print cosh(0), sinh(0), cosh(1), sinh(1);
print e_type(sqrt(4)), e_type(cos(0)), e_type(log10(10)); }
--- stdout
1.41421 4 2.71828 2.30259 3
1 0 3.14159 -1.5708 3.14159 1.5708
1 0 1.54308 1.1752
5 5 5

=== pi with and without parentheses, printed through OFMT
--- program
BEGIN { print pi, pi(), e_type(pi);
OFMT = "%.15g";
print pi;
x = pi * 2;
print x; }
--- stdout
3.14159 3.14159 5
3.14159265358979
6.28318530717959

=== int keeps integers and goes to Float beyond the integer range
--- program
BEGIN { print int(3.9), int(-3.9), int(5), int("12abc"), int(""), int('7');
print e_type(int(3.9)), e_type(int(5)), e_type(int("12abc"));
print int(1e12), e_type(int(1e12)), int(-1e12), e_type(int(-1e12));
print int(2147483647.5), e_type(int(2147483647.5)), e_type(int(2147483648.5)); }
--- stdout
3 -3 5 12 0 7
4 4 4
1e+12 5 -1e+12 5
2147483647 4 5

=== fract gives the signed fractional part, 0.0 for an Integer
--- program
BEGIN { print fract(2.25), fract(-2.75), fract("3.5"), fract(5), e_type(fract(5)); }
--- stdout
0.25 -0.75 0.5 0 5

=== arguments of every kind are read as numbers
--- program
BEGIN { a[1] = 16; a[2] = 9;
print sqrt(a), sqrt(a[2]), sqrt(x), sqrt('9'), exp("0abc"), atan2("1", "1") * 4; }
--- stdout
4 3 0 3 1 3.14159

=== DEGREES switches the trigonometric functions, not the others
--- program
BEGIN { DEGREES = 1;
print sin(90), cos(180), cos(60), atan2(1, 1), atan2(0, -1), acos(0), asin(0.5);
print exp(0), sinh(0), cosh(0), pi;
DEGREES = 0;
print sin(90), acos(0); }
--- stdout
1 -1 0.5 45 180 90 30
1 0 1 3.14159
0.893997 1.5708

=== DEGREES given on the command line
--- program
{ print acos(0), asin(1); }
--- args
DEGREES=1
-
--- stdin
x
--- stdout
90 90

=== domain and range errors give the library's values without a message
--- program
BEGIN { print sqrt(-1), log(-1), acos(2), log(0), exp(1000), sinh(-1000);
print "still running"; }
--- stdout
nan nan nan -inf inf -inf
still running

=== rand starts the same sequence on every run
--- program
BEGIN { OFMT = "%.10f";
print rand();
for (i = 0; i < 9; i++) printf "%d ", int(rand() * 32767 + 0.5);
print ""; }
--- stdout
0.0012512589
18467 6334 26500 19169 15724 11478 29358 26962 24464 

=== srand(1) restarts the sequence, only the low 16 bits of a seed count
--- program
BEGIN { a = rand(); b = rand();
print srand(1), e_type(srand(1));
print (rand() == a && rand() == b);
srand(65537);
print (rand() == a && rand() == b);
srand(7); c = rand(); srand("7"); print (c == rand());
srand(0); print int(rand() * 32767 + 0.5); }
--- stdout
1 4
1
1
1
38

=== srand without an argument seeds from the clock
--- program
BEGIN { print srand();
ok = 1;
for (i = 0; i < 100; i++) { r = rand(); if (r < 0 || r > 1) ok = 0; }
print ok; }
--- stdout
1
1

=== sdate text formats have their shapes and agree with each other
--- program
BEGIN { print e_type(sdate(0)), e_type(sdate(14)), e_type(sdate(15)), e_type(sdate(16));
print (sdate(1) ~~ /^[0-9][0-9]\/[0-9][0-9]\/[0-9][0-9][0-9][0-9]$/);
print (sdate(0) ~~ /^[0-9][0-9]\/[0-9][0-9]\/[0-9][0-9][0-9]?$/);
print (sdate(3) == substr(sdate(1), 4, 3) substr(sdate(1), 1, 3) substr(sdate(1), 7));
print (sdate(11) ~~ /^(January|February|March|April|May|June|July|August|September|October|November|December)$/);
print (sdate(13) ~~ /^(Sun|Mon|Tues|Wednes|Thurs|Fri|Satur)day$/);
print 0 + (sdate(10) == substr(sdate(11), 1, 3)), 0 + (sdate(12) == substr(sdate(13), 1, 3));
print (sdate(9) == sdate(13) ", " sdate(11) " " substr(sdate(1), 4, 2) ", " substr(sdate(1), 7));
print (sdate(8) == sdate(12) ", " sdate(10) " " substr(sdate(1), 4, 2) ", " substr(sdate(1), 7));
print 0 + (sdate(7) == sdate(13) ", " sdate(1)), 0 + (sdate(6) == sdate(12) ", " sdate(1));
print (sdate(5) == sdate(11) " " substr(sdate(1), 4, 2) ", " substr(sdate(1), 7));
print (sdate(4) == sdate(10) " " substr(sdate(1), 4, 2) ", " substr(sdate(1), 7));
print (sdate(14) == substr(sdate(0), 7) substr(sdate(0), 1, 2) substr(sdate(0), 4, 2));
print 0 + (sdate(15) > 40000), 0 + (sdate(16) >= 1 && sdate(16) <= 366); }
--- stdout
2 2 4 4
1
1
1
1
1
1 1
1
1
1 1
1
1
1
1 1

=== stime formats have their shapes
--- program
BEGIN { print e_type(stime(0)), length(stime(0));
print (stime(0) ~~ /^[ 0-9][0-9]:[0-9][0-9]:[0-9][0-9]\.00$/);
print (stime(1) ~~ /^[0-9][0-9]?:[0-9][0-9]:[0-9][0-9]$/);
print (stime(2) ~~ /^[0-9][0-9]?:[0-9][0-9]$/);
print (stime(3) ~~ /^[0-9][0-9]?:[0-9][0-9]:[0-9][0-9] [ap]m$/);
print (stime(4) ~~ /^[0-9][0-9]?:[0-9][0-9] [ap]m$/); }
--- stdout
2 11
1
1
1
1
1

=== format numbers are read as 16-bit unsigned numbers
--- program
BEGIN { print 0 + (sdate(65536 + 11) == sdate(11)), 0 + (sdate("13") == sdate(13)), 0 + (stime(65538) == stime(2));
print "before";
x = sdate(-1); }
--- stdout
1 1 1
before
--- stderr
Error: Incorrect Date Format.
Action File line: 3
--- status
4

=== sdate beyond format 16
--- program
BEGIN { print "kept";
x = sdate(16);
x = sdate(17);
print "not reached"; }
--- stdout
kept
--- stderr
Error: Incorrect Date Format.
Action File line: 3
--- status
4

=== stime beyond format 4
--- program
BEGIN {
x = stime(4);
y = stime(5); }
--- stderr
Error: Incorrect Time Format.
Action File line: 3
--- status
4

=== stime of a negative number while reading input
--- program
NR == 2 { x = stime(-1); }
--- args
data.txt
--- file data.txt
one
two
three
--- stderr
Error: Incorrect Time Format.
Scanning File: data.txt
Line: 2
Record: 2
--- status
4
