Expressions at run time: logical chains, the conditional, comparisons by kind, arithmetic in
each kind, copies of variable operands, unary operators and increments.

=== short-circuit: the right operand runs only when needed
--- program
BEGIN { x = 0; if (0 || x) print "a"; else print "b";
y = 1 || x++; print y, x;
z = 0 && x++; print z, x;
a = 1; r = a || b++ || c++; print r, e_type(b), e_type(c);
r = 0 || 0 || c++; print r, c;
r = 1 && 2 && d++; print r, d;
r = 1 && 0 && d++; print r, d;
print "" || "0", 2 && "", e_type(1 || 0); }
--- stdout
b
1 0
0 0
1 0 0
0 1
0 1
0 1
1 0 4

=== the conditional: only the branch taken runs; a false branch is a whole expression list
--- program
BEGIN { n = 0; v = 1 ? n++ : m++; print v, n, e_type(m);
x = 1 ? y = 3, 4 : 5; print x, y;
x = 0 ? 7 : q = 8, 9; print x, q;
print 1 ? 2 : 3, 4; print "z", 0 ? 2 : 3, 4; }
--- stdout
0 1 0
4 3
9 8
2
z 4

=== comparisons: an unset side takes the other's kind, texts compare as unsigned bytes
--- program
BEGIN { print u == "", u == 0, u < 1, u < "a", "10.0" == 10, "10" == 10, 10.0 == 10;
print "abc" < "abd", "B" < "a", "a" < "B", "ab" < "abc", "abc" > "ab", "\xe9" > "z";
print 2 < 10, "2" < "10", "2" < 10, 2 < "10", 1.5 < 2, "x" != "x", 3 >= 3, 3 <= 2; }
--- stdout
1 1 1 1 0 1 1
1 1 0 1 1 1
1 0 0 0 1 0 1 0

=== comparisons of regular expressions and characters
--- program
BEGIN { r = /x/; e = /x/ == /x/; f = /x/ == /y/; g = r == /x/; h = r != /y/; i = /b/ < /c/;
print e, f, g, h, r == "x", i;
print 'a' == "a", 'b' > 'a', 'a' == 97, '7' == 7, 'c' < "d"; }
--- stdout
1 0 1 1 1 1
1 1 0 1 1

=== match operators set MSTART and MLENGTH
--- program
BEGIN { print "abc" ~~ /b/, MSTART, MLENGTH; print "abc" !~ /z/, MSTART, MLENGTH;
print "aXbXc" ~~ "X.", MSTART, MLENGTH; }
--- stdout
1 2 1
1 0 0
1 2 2

=== arithmetic kinds: Integer, Float and the power operator
--- program
BEGIN { print 7 / 2, 7.0 / 2, -7 % 2, 7 % -2, 7 ^ 2, e_type(7 ^ 2), 2 ^ 0.5 > 1.41;
print "12" + "3", e_type("12" + "3"), "abc" + 1, "1.5" + "1", e_type("1.5" + "1");
print 5.5 | 2, e_type(5.5 | 2), 6 & 3, 6 @ 3, 1 << 4, -8 >> 1, 1 << 40, -1 >> 40, 1 << 31;
print 7.5 % 2, 2 * 3.0, e_type(2 * 3.0), 10 - 0.5; }
--- stdout
3 3.5 -1 1 49 5 1
15 4 1 2.5 5
7 5 2 5 16 -4 0 -1 -2147483648
1.5 6 5 9.5

=== 32-bit integers wrap around; numerals beyond the range saturate
--- program
BEGIN { print 2147483647 + 1, -2147483647 - 2, 65536 * 65536, 65536 * 65537, 99999999999;
x = 2147483647; x++; print x; }
--- stdout
-2147483648 2147483647 0 65536 2147483647
-2147483648

=== character arithmetic: Char with Char (or text) is 8-bit, Char with Integer is Integer
--- program
BEGIN { c = 'a' + '5'; print e_type(c), c == sprintf("%c", 150);
d = '5' + 1; print d, e_type(d); e = 'x' + 1; print e;
f = 'a' + "b"; print e_type(f), f == sprintf("%c", 195);
g = 'z'; g++; print g, e_type(g); h = 'a' * 'c'; print e_type(h), h == sprintf("%c", 131);
i = 'a' - 'b'; print i == sprintf("%c", 255); }
--- stdout
3 1
6 4
1
3 1
{ 3
3 1
1

=== a variable right operand is converted in place; a left operand is copied
--- program
BEGIN { y = "3"; x += y; print x, e_type(y);
z = "4"; w = 1 + z; print w, e_type(z);
v = "2.5"; q = 1 * v; print q, v, e_type(v);
f = "2.5"; q = 1.0 * f; print q, e_type(f);
s = "abc"; t = s "d"; print s, t, e_type(s);
n = "7"; m = n + 1; print e_type(n), m;
k = 5; j = k "x"; print e_type(k), j; }
--- stdout
3 4
5 4
2 2 4
2.5 5
abc abcd 2
2 8
4 5x

=== unary minus and complement on values
--- program
BEGIN { u = 5; print -u, u, -"12ab", e_type(-"12ab"), -"ab", -"-3.5x", -'7', -'x';
print ~5, ~0, ~-1, ~1.5, e_type(~1.5), e_type(~none), ~"A" == sprintf("%c", 190);
print ~'a' == sprintf("%c", 158), e_type(~'a'), !0, !"", !"0", !u, +"12ab", e_type(+"12ab"); }
--- stdout
-5 5 -12 4 0 3.5 -7 0
-6 -1 0 -2 4 0 1
1 3 1 1 0 0 12ab 2

=== unary minus, complement and increments on whole arrays
--- program
BEGIN { a[1] = 2; a[2] = 5; a["x"][3] = 7;
b = -a; for (k in b) print k, b[k]; print a[1], a[2];
++a; print a[1], a[2], a["x"][3];
c = a++; print a[1], c[1];
d = ~a; print d[2];
a += 10; print a[1], a["x"]; a--; print a[2]; }
--- stdout
1 -2
2 -5
x -7
2 5
3 6 8
4 3
-8
14 19
16

=== increments: the old value, the new variable, evaluation order
--- program
BEGIN { i = 1; j = i++ + i; print j, i;
i = 1; j = i + i++; print j, i;
i = 1; j = ++i + i; print j;
x = 5; y = x--; print x, y; print ++n, n++, n;
s = "abc"; s++; print s, e_type(s); t = "2.5"; t++; print t;
x = 1; (x)++; print x; y = 2; (z = y)++; print z, y; }
--- stdout
3 2
3 2
4
4 5
2 1 2
1 4
3.5
2
3 2

=== the value of an assignment is its target
--- program
BEGIN { (x = 3) += 4; print x; y = z = 2; print y, z; a[1] = b[2] = "v"; print a[1], b[2]; }
--- stdout
7
2 2
v v

=== a bare regular expression in an action is a value
--- program
BEGIN { if (/nomatch/) print "true"; r = /a+/; print e_type(r), r; print "baa" ~~ r, MLENGTH; }
--- stdout
true
1 a+
1 2

=== a bare array name reads its first element
--- program
BEGIN { f[5] = "five"; f[0] = "zero"; print f, length(f), e_type(f), f == "zero";
if (f) print "true"; g[1] = 0; if (!g) print "false"; print "[" e "]", length(e); }
--- stdout
zero 4 2 1
true
false
[] 0
