Arrays as programs see them: key kinds and order, prefix references, element creation, the
deletion rules, whole-array operations and lookups that create nothing.

=== keys: integers before texts, integers by value, texts by bytes
--- program
BEGIN { a[2]; a[10]; a[-1]; a["b"]; a["a"]; a["B"]; for (k in a) printf "%s ", k; print "";
for (k in a) printf "%d", e_type(k); print ""; }
--- stdout
-1 2 10 B a b 
444222

=== keys: the text 1 is not the integer 1; numbers keep 16 bits and are truncated
--- program
BEGIN { c[1] = "i"; c["1"] = "t"; c[65537] = c[65537] "x"; c[1.9] = c[1.9] "y"; c[-65535] = c[-65535] "z";
print c[1], c["1"], length(c); for (k in c) printf "[%s:%d]", k, e_type(k); print "";
d['q'] = "char key"; print d["q"]; }
--- stdout
ixyz t 4
[1:4][1:2]
char key

=== prefix references: fewer subscripts name the first element with those keys
--- program
BEGIN { d[1][2] = "p"; d[1][3] = "q"; for (k in d) printf "%s ", k; print "";
for (k in d[1]) printf "%s ", k; print ""; print d[1], d[1][3];
e[1] = "x"; e[1][2] = "y"; print e[1]; for (k in e) for (j in e[k]) print k, j, e[k][j]; }
--- stdout
1 
2 3 
p q
y
1 2 y

=== creation before the first element and in the middle keeps everything reachable
--- program
BEGIN { f[5] = "five"; f[0] = "zero"; print f[5], f[0], f;
a[1][1][5] = "p"; a[1][2][0] = "q"; a[1][1][3] = "r"; for (i in a[1]) for (j in a[1][i]) print i, j, a[1][i][j];
b[1] = "one"; b[0][5] = "z"; print b[1], b[0][5]; for (k in b) printf "%s ", k; print ""; }
--- stdout
five zero zero
1 3 r
1 5 p
2 0 q
one z
0 1 

=== a scalar given an element becomes an array; an emptied array is a scalar again
--- program
BEGIN { x = "s"; x[1] = "e"; print x[1], x, e_type(x);
d[1] = "only"; delete d[1]; print length(d), e_type(d); d = "scalar"; print d; d[2] = "arr"; print d[2]; }
--- stdout
e e 2
0 0
scalar
arr

=== delete: one and two levels remove, three levels only empty the value
--- program
BEGIN { a[1][2][3] = "v"; delete a[1][2][3]; i = 1; print "x", (i in a) ? "in" : "out";
print e_type(a[1][2][3]), "[" a[1][2][3] "]"; for (k in a[1][2]) print "key", k;
e[1][5] = 1; e[2][3] = 2; delete e[1][5]; for (k in e) print "e", k;
f[1][2] = "a"; f[1][3] = "b"; delete f[1]; for (k in f[1]) print "f1", k;
g[1]; g[2]; delete g; for (k in g) print "g", k;
h[3] = "x"; h[4] = "y"; delete h[3]; print h, length(h); }
--- stdout
x in
0 []
key 3
e 2
f1 3
g 2
y 1

=== deletea: the whole array goes, the name is free for a scalar
--- program
BEGIN { e[1] = 1; e[2] = 2; deletea e; print e_type(e), length(e); for (k in e) print "e", k; e = "s"; print e;
function_less[1][2] = 3; deletea function_less; print length(function_less); }
--- stdout
0 0
s
0

=== in and for-in create nothing
--- program
BEGIN { k = 7; j = 3; print "", k in q, j in r[1], e_type(r), e_type(q); for (k in r) print "r", k;
for (k in s[2]) print "s", k; print length(s); h[1]; k = 1; m = 2; print k in h, m in h;
t[1][2]; k = 2; print k in t[1], k in t[2], k in t; }
--- stdout
 0 0 0 0
0
1 0
1 0 0

=== whole-array assignment copies; compound assignment works element by element
--- program
BEGIN { a[1] = 1; a[2] = 2; b = a; b[1] = 10; print a[1], b[1], b[2];
c[1] = 5; c[3] = 7; a += c; print a[1], a[2]; a *= 2; print a[1], a[2]; }
--- stdout
1 10 2
6 2
12 4

=== arrays that cannot be assigned
--- program
BEGIN { b[1] = 1;
a[1] = b; }
--- stderr
Error: Cannot Assign Array To Array Element.
Action File line: 2
--- status
4

=== deleting an element that does not exist
--- program
BEGIN { a[1] = 1;
delete a[7]; }
--- stderr
Error: Attempt To Delete Non-existent Array Element.
Action File line: 2
--- status
4

=== deleting from a variable that is no array
--- program
BEGIN { x = 1;
delete x; }
--- stderr
Error: Attempt To Delete Non-existent Array Element.
Action File line: 2
--- status
4

=== many keys per level: the same rules where levels are hashed (first element, text and integer keys, long texts alike at both ends, prefixes)
--- program
BEGIN {
  for (i = 20; i > 0; i--) { w["key" i] = i; printf "%s ", w; } print "";
  h = "abcdefgh"; t = "stuvwxyz";
  w[h "1" t] = "one"; w[h "2" t] = "two"; w[h "12" t] = "twelve"; w[h t] = "none";
  w[h "123456789" t] = "long9"; w[h "123456780" t] = "long0";
  print w[h "1" t], w[h "2" t], w[h "12" t], w[h t], w[h "123456789" t], w[h "123456780" t];
  k = h "3" t; r = (k in w) ? "in" : "out"; k = h "12" t; print r, (k in w) ? "in" : "out";
  w[7] = "int"; w["7"] = "text"; w['q'] = "char"; print w[7], w["7"], w["q"], length(w);
  w["key5"][2] = "deep"; w["key5"][1] = "deeper"; print w["key5"], w["key5"][2];
  delete w["key5"][1]; print w["key5"];
  n = 0; for (k in w) { n++; if (n <= 4 || n > 26) printf "%s ", k; } print n;
  delete w[7]; w[-3] = "neg"; print w;
}
--- stdout
20 19 18 17 16 15 14 13 12 11 10 10 10 10 10 10 10 10 10 1 
one two twelve none long9 long0
out in
int text char 3
deeper deep
deep
7 7 abcdefgh123456780stuvwxyz abcdefgh123456789stuvwxyz key8 key9 q 29
neg
