User functions: binding by value and by reference, arrays built in parameters, variable
argument lists, argument-count checks, recursion and returned arrays.

=== scalars by value, array elements changed through an array parameter
--- program
function f(a, b) { a = a + 1; b[1] = "set"; return a; }
BEGIN { x = 5; print f(x, y), x, y[1]; z[1] = "old"; f(0, z); print z[1]; }
--- stdout
6 5 set
set

=== an array built in a parameter reaches the caller's variable
--- program
function fill(arr) { arr["k"] = 1; arr["j"] = 2; }
function grow(v) { v[3] = "c"; }
BEGIN { fill(w); for (k in w) print k, w[k]; s[1] = "a"; grow(s); for (k in s) print k, s[k]; }
--- stdout
j 2
k 1
1 a
3 c

=== missing parameters start empty; the callee sees globals but not the caller's parameters
--- program
function two(a, b) { print "two", e_type(b), "[" b "]"; }
function inner() { print "inner sees", e_type(p), "[" p "]"; }
function outer(p) { inner(); }
BEGIN { two(1); outer(7); p = "glob"; outer(7); }
--- stdout
two 0 []
inner sees 0 []
inner sees 2 [glob]

=== variable argument lists
--- program
function va(x, ...) { print "x", x, "vargc", vargc; for (k = 1; k <= vargc; k++) print k, vargv[k]; }
BEGIN { va(1, 2, "three", 4.5); va(9); }
--- stdout
x 1 vargc 3
1 2
2 three
3 4.5
x 9 vargc 

=== returned arrays and scalar copies
--- program
function ret() { local r; r[1] = "one"; r[2] = "two"; return r; }
function same(v) { return v; }
function none() { return; }
BEGIN { q = ret(); print q[1], q[2], length(q); r = ret(); for (k in r) printf "%s ", k; print "";
g = 5; h = same(g); h++; print g, h; print e_type(none()), "[" none() "]"; }
--- stdout
one two 3
1 2 
5 6
0 []

=== recursion 100 deep keeps each level's parameters
--- program
function depth(n, s) { if (n == 0) return s; return depth(n - 1, s + n) + 0 * n; }
function fact(n) { return n <= 1 ? 1 : n * fact(n - 1); }
function count(n) { if (n == 0) return 0; return 1 + count(n - 1); }
BEGIN { print depth(100, 0), fact(10), count(100), count(20000); }
--- stdout
5050 3628800 100 20000

=== recursion deeper than 100,000 calls ends with Stack Overflow (in the function's line)
--- program
# the function stands on line 2
function count(n) { if (n == 0) return 0; return 1 + count(n - 1); }
BEGIN { print "start"; print count(100000); }
--- stdout
start
--- stderr
Error: Stack Overflow
Action File line: 2
--- status
6

=== the evaluation stack: the 387th entry overflows (assignment targets stay on it)
--- program
# the function stands on line 2: the overflow happens inside its body, called from line 4
function f(n) { if (n > 0) y = f(n - 1); return n; }
BEGIN { print f(384);
print f(385); }
--- stdout
384
--- stderr
Error: Stack Overflow
Action File line: 2
--- status
6

=== more arguments than parameters
--- program
function two(a, b) { return 1; }
BEGIN { two(1, 2);
two(1, 2, 3); }
--- stderr
Error: More Arguments For Function Than Defined. Function: two.
Action File line: 3
--- status
4

=== fewer arguments with _arg_chk set
--- program
function two(a, b) { return 1; }
BEGIN { two(1); _arg_chk = 1;
two(1); }
--- stderr
Error: Less Arguments For User Function Than Defined. Function: 'two'.
Action File line: 3
--- status
4

=== a constant passed for an array parameter
--- program
function arr(a) { a[1] = 1; }
BEGIN { arr(x);
arr(5); }
--- stderr
Error: Constant Passed For Function Array Parameter.
Action File line: 3
--- status
4
