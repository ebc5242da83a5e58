The built-ins the dispatcher carries itself: print and its value, the printf family, the
symbol functions and e_type.

=== print: OFS between arguments, ORS after, the value counts OFS but not ORS
--- program
BEGIN { x = print "ab", "xy"; print x; OFS = "-"; ORS = "!\n"; y = print "a", "b", "c"; print y;
ORS = "\n"; print; z = print; print z; print 1, 2.5, 3.0, 1e6, 0.1 + 0.2; }
--- stdout
ab xy
5
a-b-c!
5!


0
1-2.5-3-1e+06-0.3

=== print: floats through OFMT, integers never
--- program
BEGIN { OFMT = "%.2f"; print 3.14159, 3, 2 / 4; OFMT = "%d"; print 100000.5; OFMT = "%ld"; print 100000.5; OFMT = "%s"; print 1.5; }
--- stdout
3.14 3 0
-31072
100000
1.5

=== printf conversions: 16 bits without l, %% kept, star widths
--- program
BEGIN { printf "%d\n", 70000; printf "%ld\n", 70000; printf "%5.2f%%\n", 3.14159; printf "100%%"; print "";
printf "%*d|\n", 5, 42; printf "%-4s|%4s|\n", "ab", "cd"; printf "%x %o %u %X\n", -1, 8, -1, 255;
printf "%c%c%c\n", 65, "bc", 'd'; printf "%e %g\n", 12345.678, 0.0001; z = printf "%s", "hello"; print ""; print z;
s = sprintf("%03d-%s", 7, "x"); print s, e_type(s), length(s); printf "plain\n"; }
--- stdout
4464
70000
 3.14%%
100%%
   42|
ab  |  cd|
ffff 10 65535 FF
Abd
1.234568e+04 0.0001
hello
5
007-x 2 5
plain

=== printf with more conversions than arguments
--- program
BEGIN { printf "%d\n", 1;
printf "%d %d\n", 1; }
--- stdout
1
--- stderr
Error: Format Specifications Exceed Arguments To Print.
Action File line: 2
--- status
4

=== e_type: the argument's own kind
--- program
BEGIN { i = 3; print e_type(i), e_type("s"), e_type(/x/), e_type('c'), e_type(1.5), e_type(never);
print e_type(1), e_type("1"), e_type(1 "") , e_type(2 * 1.0), e_type(substrless[1]); }
--- stdout
4 2 1 3 5 0
4 2 2 5 0

=== pd_sym and ud_sym by number
--- program
BEGIN { total = 42; other = 1;
print pd_sym(4, v), v; print "[" pd_sym(31, w) "]", "[" w "]", e_type(w);
print ud_sym(1, u), u; print "[" ud_sym(0, u) "]", "[" u "]"; }
--- stdout
[\s\t\n] FS
[] [] 2
42 total
[] []

=== pd_sym and ud_sym by name: the variable's own cell
--- program
BEGIN { total = 42; x = "abc" ~~ /b/; print pd_sym("MLENGTH"), pd_sym("MSTART");
ud_sym("total") = 7; print total; pd_sym("OFS") = ":"; print "a", "b";
print "[" ud_sym("NR") "]" pd_sym("NR"); ++ud_sym("total"); print total; }
function f(p) { print ud_sym("p"), pd_sym("p"); }
BEGIN { OFS = " "; f("local"); }
--- stdout
1 2
7
a:b
[]0
8
local local
