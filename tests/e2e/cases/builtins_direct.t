The built-ins that the dispatcher runs without its general argument list (length, substr,
index, strupr, strlwr, print, printf, sprintf, sub, gsub, split): argument kinds, counts and
results as the general way gives them, with the trace on and off, and the format, expression or
separator kept per call site while the value at that site changes.

=== length, substr, index, strupr and strlwr on every argument kind: arrays, numbers, characters, expressions, nothing
--- args
-f
prog
--- file prog
BEGIN { a[2] = "hello"; a[1] = "xyz"; n = 12; f = 2.5; c = 'q';
print length(a), length(n), length(f), length(c), length(/ab+/), length(none), length("");
print substr(a, 2), substr(n, 2, 1), e_type(substr(n, 2, 1)), substr(f, "2"), substr(c, 1), e_type(substr(c, 1));
print substr("abcdef", a, 2), substr("abcdef", "3x", "2y"), "[" substr(none, 1) "]", e_type(substr("ab", 5));
print index(a, "y"), index(n, 2), index(f, "."), index(c, 'q'), index("a.b", /./), index("xab+", /ab+/);
print strupr(a), strlwr("MiXeD" n), strupr(f), e_type(strupr("")), e_type(strlwr(c)), strupr(/a.c/); }
--- stdout
3 2 3 1 3 0 0
yz 2 3 .5 q 3
ab cd [] 2
2 2 2 1 2 2
XYZ mixed12 2.5 2 2 A.C
--- status
0

=== the frequent built-ins give the same values whether the trace offers their calls or not
--- args
-f
prog
--- file prog
# The same built-in calls with the trace selecting them and without: the values agree.
function show(tag) {
  printf("%s %d %s %d %s %s|", tag, length("abc"), substr("abcdef", 2, 3), index("abc", "c"),
         strupr("x"), sprintf("%03d", 7));
  print "", length;
}
BEGIN { $0 = "one two"; show("off"); TRACE = "function_b"; show("on"); TRACE = 0; show("off"); }
--- stdout
off 3 bcd 3 X 007| 7
on 3 bcd 3 X 007| 7
off 3 bcd 3 X 007| 7
--- stderr
Stmt Trace: function_b
Stmt Value: length
Action File line: 3
Stmt Trace: function_b
Stmt Value: substr
Action File line: 3
Stmt Trace: function_b
Stmt Value: index
Action File line: 3
Stmt Trace: function_b
Stmt Value: strupr
Action File line: 4
Stmt Trace: function_b
Stmt Value: sprintf
Action File line: 4
Stmt Trace: function_b
Stmt Value: printf
Action File line: 4
Stmt Trace: function_b
Stmt Value: length
Action File line: 5
Stmt Trace: function_b
Stmt Value: print
Action File line: 5
--- status
0

=== printf and sprintf at one call site with the format changing between calls
--- args
-f
prog
--- file prog
# One printf and one sprintf call site, formats changing from call to call: a format met
# before, a new text with the same characters, a star width, a lone format.
BEGIN { fmt[1] = "<%d>"; fmt[2] = "[%5s|%-3d]"; fmt[3] = "<%d>"; fmt[4] = "%*d;"; fmt[5] = "%%d %c";
  for (r = 0; r < 2; r++)
    for (i = 1; i <= 5; i++) {
      f = fmt[i];
      if (i == 3) f = "<" "%d>";
      printf(f, i * 11, "ab", 7); print "";
      s = sprintf(f, 4, 5, 6); print s, length(s);
    }
  printf("plain %d\n"); print sprintf("alone %s"); print sprintf(12.5); }
--- stdout
<11>
<4> 3
[   22|0  ]
[    4|5  ] 11
<33>
<4> 3
                                           0;
   5; 5
%%d 7
%%d  5
<11>
<4> 3
[   22|0  ]
[    4|5  ] 11
<33>
<4> 3
                                           0;
   5; 5
%%d 7
%%d  5
plain %d
alone %s
12.5
--- status
0

=== a format kept at a call site, then a format there that needs more arguments
--- args
-f
prog
--- file prog
# A format cached at a call site, then too few arguments for the next format there.
BEGIN { for (i = 1; i <= 2; i++) { f = i == 1 ? "%d %d\n" : "%d %d %d\n"; printf(f, 1, 2); } }
--- stdout
1 2
--- stderr
Error: Format Specifications Exceed Arguments To Print.
Action File line: 2
--- status
4

=== a format kept at a call site, then a value that is not a text with arguments
--- args
-f
prog
--- file prog
# A format that is not a text, with arguments, after a text format at the same site.
BEGIN { for (i = 1; i <= 2; i++) { f = i == 1 ? "%d\n" : 42; printf(f, i); } }
--- stdout
1
--- stderr
Error: printf needs format string as first argument
Action File line: 2
--- status
4

=== print of arrays, numbers and the record; results of substr compared as texts, not fields
--- args
-f
prog
in6.txt
--- file prog
# print: arrays give their first element, numbers their text, OFS and ORS as they are at the call.
BEGIN { a["k"] = "first"; a["z"] = "last"; x = 3.25; OFS = "-"; print a, x, 'c', /r+e/, none, 7;
  ORS = "|\n"; print; $0 = "rec ord"; print; OFS = ":"; ORS = "\n"; print $1, $2; print ""; }
{ n = length; m = length($2); print n, m, substr($0, 1, 3) == "010", substr($1, 1, 3) < 9, index($0, 1); }
--- file in6.txt exact
010 x
9 abc
--- stdout
first-3.25-c-r+e--7
|
rec ord|
rec:ord

5:1:1:1:2
5:3:0:0:0
--- status
0

=== built-in calls nested in each other and in a user function
--- args
-f
prog
--- file prog
# Calls nested in each other's arguments and in a user function: the stack comes back level.
function w(s) { return substr(s, 2) length(s); }
BEGIN { x = "abcdef";
  print length(substr(strupr(x), index(x, "c"), length(x) - 4)), w(w(x)), index(substr(x, 2), strlwr("CD"));
  for (i = 0; i < 3; i++) y = y sprintf("%d:%s,", i, substr(x, i, 2)); print y; }
--- stdout
2 cdef66 2
0:ab,1:ab,2:bc,
--- status
0

=== sub, gsub and split at one call site with the expression or separator changing between calls
--- args
-f
prog
--- file prog
# One sub, gsub and split call site each, its expression or separator changing between calls:
# constants, texts, a text with a {name} reference whose variable changes, numbers, a Char.
BEGIN { re[1] = /b+/; re[2] = "b+"; re[3] = "[{v}]"; re[4] = "[{v}]"; re[5] = /b+/; re[6] = 1; re[7] = "[{v}]";
  sep[1] = ","; sep[2] = /[,;]/; sep[3] = ";,"; sep[4] = ""; sep[5] = "{v}"; sep[6] = 1; sep[7] = ',';
  for (i = 1; i <= 7; i++) {
    v = i % 2 ? "a" : "c";
    s = "abbc1abc,x;y;,z1";
    n = gsub(re[i], "<&>", s); t = "abbc"; m = sub(re[i], "-", t);
    k = split("a,b;c;,d1e" v "f", parts, sep[i]);
    out = "";
    for (j = 1; j <= k; j++) out = out "[" parts[j] "]";
    print i, n, s, m, t, k, out;
  }
  for (i = 1; i <= 3; i++) { x = "aXbXc"; print gsub(/X/, i, x), x, split(x, q, i), q[1], q[2]; }
}
--- stdout
1 2 a<bb>c1a<b>c,x;y;,z1 1 a-c 3 [a][b;c;][d1eaf]
2 2 a<bb>c1a<b>c,x;y;,z1 1 a-c 5 [a][b][c][][d1ecf]
3 2 <a>bbc1<a>bc,x;y;,z1 1 -bbc 2 [a,b;c][d1eaf]
4 2 abb<c>1ab<c>,x;y;,z1 1 abb- 1 [a,b;c;,d1ecf]
5 2 a<bb>c1a<b>c,x;y;,z1 1 a-c 2 [,b;c;,d1e][f]
6 2 abbc<1>abc,x;y;,z<1> 0 abbc 2 [a,b;c;,d][ecf]
7 2 <a>bbc1<a>bc,x;y;,z1 1 -bbc 3 [a][b;c;][d1eaf]
2 a1b1c 3 a b
2 a2b2c 3 a b
2 a3b3c 3 a b
--- status
0

=== a $$name in a replacement is read at every call
--- args
-f
prog
--- file prog
# A $$name in the replacement reads its variable at every call; the call site's expression stays.
BEGIN { for (i = 0; i < 3; i++) { flag = i == 1; s = "aaa"; gsub(/a/, "<$$flag>", s); print s; } }
--- stdout
<a><a><a>
<$$flag><$$flag><$$flag>
<a><a><a>
--- status
0

=== an expression that does not compile after one that was kept at the same call site
--- args
-f
prog
--- file prog
# Errors keep their order when the expression is kept: a bad target first, then the expression.
BEGIN { for (i = 1; i <= 2; i++) { r = i == 1 ? "a" : "("; s = "abc"; print gsub(r, "x", s), s; } }
--- stdout
1 xbc
--- stderr
Error: Unable to compile regular Expression
Action File line: 2
--- status
4

=== split with a kept separator, and split of the record while FS changes
--- args
-f
prog
in4.txt
--- file prog
# split with a kept separator into a different array, and the record split with FS changing.
{ n = split($0, a, ":"); m = split($0, b); FS = ":"; print n, a[1], m, b[1]; }
--- file in4.txt
a:b c
d e:f
--- stdout
2 a 2 a:b
2 d e 2 d e
--- status
0

=== substr results written again in place only while nothing else holds them
--- args
-f
prog
in5.txt
--- file prog
# One call site gives every result: kept ones (variables, array elements, the stack of a
# recursion, a text that is appended to) must keep their characters when the site is called again.
function back(n) { return n ? substr("abcdefgh", n, 2) back(n - 1) : ""; }
{
  for (i = 1; i <= 4; i++) {
    kept[i] = substr($0, i, 3);
    t = substr($0, i, 3);
    t = t "+";
    n += length(substr($0, i, 3));
  }
  print kept[1], kept[2], kept[3], kept[4], t, n, back(4), substr($0 "xyz", 2, 4) substr($0 "xyz", 3, 2);
}
--- file in5.txt
abcdefghijklmnopqrstuvwxyz0123456789
qrstuvw
--- stdout
abc bcd cde def def+ 12 decdbcab bcdecd
qrs rst stu tuv tuv+ 24 decdbcab rstust
--- status
0

=== print of the record alone with every kind of ORS and of record
--- args
-f
prog
in6.txt
--- file prog
{ ORS = "<>\n"; print; ORS = 1.5; print; ORS = ""; print; ORS = "\n"; n = print(); print n; }
END { ORS = 7; $0 = "last"; print(); ORS = "\n"; print ""; $0 = 12; print; $0 = 2.50; print;
      OFMT = "%.3f"; print; x = 3; $0 = x * 1.25; print; ORS = 'c'; print; ORS = "\n"; print ""; }
--- file in6.txt exact
hello world

--- stdout
hello world<>
hello world1.5hello worldhello world
11
<>
1.5
0
last7
12
2.5
2.5
3.750
3.750c
--- status
0
