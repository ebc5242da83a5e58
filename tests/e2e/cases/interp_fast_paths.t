Operators with a constant right operand, and `v++;` used as a statement, are compiled to shorter
forms; they must give exactly what the general forms give.

=== integer arithmetic wraps at 32 bits with a constant or a variable operand
--- program
BEGIN { x = 2147483647; y = 1; print x + 1, x + y, -x - 2, x * 2, x * y * 2; }
--- stdout
-2147483648 -2147483648 2147483647 -2 -2

=== a text left operand of a constant is read as a number
--- program
BEGIN { s = "3x"; print s + 1, e_type(s), s * 2.5; }
--- stdout
4 2 7.5

=== a float overflow is still reported with a constant operand
--- program
BEGIN { f = 1e308; print f * 10; }
--- stderr
Error: Floating Point Overflow.
--- status
4

=== comparisons with a constant follow the kind rules
--- program
BEGIN { x = "10"; a = x < 9; b = x < "9"; c = 10 < 9; d = u == 0; e = u == ""; f = 'b' > 'a'; g = 2.5 > 2; print a, b, c, d, e, f, g; }
--- stdout
1 1 0 1 1 1 1

=== a statement v++ or v-- steps numbers, characters, texts and whole arrays
--- program
BEGIN { i = 5; i++; i--; i--; c = 'a'; c++; t = "abc"; t++; a[1] = 1; a[2] = 5; a++; n--; print i, c, t, a[1], a[2], n; }
--- stdout
4 b 1 2 6 -1

=== stepping a field changes the record
--- program
{ ++$2; print; }
--- stdin
a 41 c
--- stdout
a 42 c

=== the left operand of a constant operator still counts on the evaluation stack
--- program
function f(n) { if (n > 0) y = f(n - 1); return n; }
BEGIN { print f(384); print f(385); }
--- stdout
384
--- stderr
Error: Stack Overflow
--- status
6
