The text built-ins, split, rotate and justify, and the matching built-ins match, sub and gsub:
main behaviour, the boundary values of counts and positions, and every limit message with its
status.

=== substr: String or Char, positions from 1, a missing or large length takes the rest
--- program
BEGIN { print substr("abcdef", 3, 2), e_type(substr("abcdef", 3, 2));
print substr("abcdef", 3, 1), e_type(substr("abcdef", 3, 1));
print substr("abcdef", 3), substr("abcdef", 2, 100), substr("abcdef", 0, 2), substr("abcdef", -5, 3);
print "[" substr("abcdef", 7) "]", "[" substr("abcdef", 2, 0) "]", "[" substr("abcdef", 2, -1) "]", "[" substr("", 1) "]";
print substr(12345, 2, 3), substr(2.5, 2), e_type(substr("abc", 1, 0)); }
--- stdout
cd 2
c 3
cdef bcdef ab abc
[] [] [] []
234 .5 2

=== substr: a length of 65536 or more
--- program
BEGIN { x = substr("abc", 1, 65535);
x = substr("abc", 1, 65536); }
--- stderr
Error: Excessive Length Specified 'substr' Function.
Action File line: 2
--- status
4

=== substr: a start of 65537 or more
--- program
BEGIN { x = substr("abc", 65536);
x = substr("abc", 65537); }
--- stderr
Error: Start Position Specified Too Great, 'substr' Function.
Action File line: 2
--- status
4

=== index, case changes, srev, srange, remove
--- program
BEGIN { print index("abc", ""), index("abc", "x"), index("abcabc", "ca"), index("", ""), index(1234, 3);
print strupr("abz AZ 1-ü"), strlwr("ABZ az 1-Ü"), srev("abc") "|" srev("") "|";
print srange("a", "e"), "[" srange("e", "a") "]", srange('x', "z"), length(srange("", "\x01"));
print remove("hello", "l"), remove("hello", 'o'), remove("hello", ""), remove(1001, 0), remove(1001, "0"); }
--- stdout
1 0 3 1 3
ABZ AZ 1-ü abz az 1-Ü cba||
abcde [] xyz 1
heo hell hello 1001 11

=== stran: default sets, target set second, source set third, short target gives blanks
--- program
BEGIN { print stran("Hello World"), stran("Hello", "ab", "lo"), "[" stran("abcabc", "x", "abc") "]";
print stran("ABC", "xyz"), stran("aab", "12", "aa");
TRANS_FROM = "abc"; TRANS_TO = "ABC"; print stran("aabbcd"); }
--- stdout
hello world Heaab [x  x  ]
xyz 11b
AABBCd

=== strim: default blanks and tabs, sides left alone, characters, expressions
--- program
BEGIN { s = " \t ab c \t ";
print "[" strim(s) "]", "[" strim(s, 0) "]", "[" strim(s, 1, 0) "]", "[" strim(s, x, y) "]", "[" strim(s, 2.5, 0.0) "]";
print "[" strim("xxaxbxx", 'x', 'x') "]", "[" strim("xxx", 0, 'x') "]", "[" strim("xxx", 'x') "]";
print "[" strim("abcabc", /b/, 0) "]", "[" strim("a1b22c", "[0-9]+", "[0-9]+") "]", "[" strim("ab12", 0, /[0-9]$/) "]";
LONGEST_EXP = 0; print "[" strim("aaab", /a+/, 0) "]"; }
--- stdout escaped
[ab c] [ \t ab c] [ab c \t ] [ \t ab c \t ] [ab c \t ]
[axb] [] []
[acabc] [abc] [ab1]
[aab]

=== strim: a text of 4096 characters
--- program
BEGIN { s = copies("a", 4094); x = strim(s " ");
print length(x);
x = strim(s "  "); }
--- stdout
4094
--- stderr
Error: 'strim' Function Result Exceeds Limits.
Action File line: 3
--- status
4

=== strim: an expression that does not compile
--- program
BEGIN { print "before";
x = strim("abc", "a(");
print "after"; }
--- stdout
before
--- stderr
Error: Unable to compile regular Expression
Action File line: 2
--- status
4

=== center and copies
--- program
BEGIN { print "[" center("ab", 5) "]", "[" center("abcdef", 3) "]", "[" center("ab", 6, "*") "]", "[" center("ab", 7, '-') "]";
print "[" center("ab", 0) "]", "[" center("ab", -3) "]", "[" center("", 3, "xy") "]", length(center("a", 4095));
print copies("ab", 3), "[" copies("ab", 0) "]", "[" copies("ab", -2) "]", "[" copies("", 5000) "]", length(copies("a", 4095)), copies(7, 2); }
--- stdout
[ ab  ] [abc] [**ab**] [--ab---]
[] [] [xxx] 4095
ababab [] [] [] 4095 77

=== center: a width of 65536
--- program
BEGIN { x = center("a", 65536); }
--- stderr
Error: Excessive Width Specified 'center' Function.
--- status
4

=== center: a width the result buffer cannot hold
--- program
BEGIN { x = center("a", 4096); }
--- stderr
Error: Excessive Width Specified 'center' Function.
--- status
4

=== copies: 65536 copies
--- program
BEGIN { x = copies("", 65536); }
--- stderr
Error: Excessive Copies Specified 'copies' Function.
--- status
4

=== copies: 4096 characters of result
--- program
BEGIN { x = copies("a", 4096); }
--- stderr
Error: 'copies' Function Return Exceeds Limits.
--- status
4

=== copies: 4096 copies of 16 characters
--- program
BEGIN { x = copies("abcdefghijklmnop", 4096); }
--- stderr
Error: 'copies' Function Return Exceeds Limits.
--- status
4

=== deletec, insert, overlay
--- program
BEGIN { print deletec("abcdef", 2, 3), deletec("abcdef", 0, 3), deletec("abcdef", 7, 1), deletec("abcdef", 2, 0), deletec("abcdef", 4, 100), deletec("abcdef", -1, 2);
print insert("abc", "X", 1), insert("abc", "X", 2), insert("abc", "X", 3), insert("abc", "X", 0), insert("abc", "X", -7), insert("abc", "X", 99), insert("", "X", 1);
print "[" overlay("abc", "XY", 5) "]", overlay("abc", "XY", 2), overlay("abcdef", "XY", 3), overlay("abc", "XY", 0), overlay("abc", "", 9) "|"; }
--- stdout
aef abcdef abcdef abcdef abc abcdef
Xabc aXbc abcX Xabc Xabc abcX X
[abc XY] aXY abXYef XYc abc     |

=== deletec: a count of 65536
--- program
BEGIN { x = deletec("abc", 1, 65536); }
--- stderr
Error: Excessive Characters Specified 'deletec' Function.
--- status
4

=== deletec: a position of 65536
--- program
BEGIN { x = deletec("abc", 65536, 1); }
--- stderr
Error: Excessive Characters Specified 'deletec' Function.
--- status
4

=== deletec: a text of 4096 characters
--- program
BEGIN { x = deletec(copies("a", 4095) "b", 1, 1); }
--- stderr
Error: 'deletec' Intermediate Result Exceeds Limits.
--- status
4

=== insert: a position of 65536
--- program
BEGIN { x = insert("abc", "x", 65536); }
--- stderr
Error: Start Position Specified Too Great, 'insert' Function.
--- status
4

=== insert: a text of 4096 characters
--- program
BEGIN { x = insert(copies("a", 4095) "b", "", 1); }
--- stderr
Error: 'insert' Function Intermediate Result Exceeds Limits.
--- status
4

=== insert: the two texts together reach 4096 characters
--- program
BEGIN { x = insert(copies("a", 4000), copies("b", 95), 1);
print length(x);
x = insert(copies("a", 4000), copies("b", 96), 1); }
--- stdout
4095
--- stderr
Error: 'insert' Function Return Exceeds Limits.
Action File line: 3
--- status
4

=== overlay: a position of 65537
--- program
BEGIN { x = overlay("abc", "x", 65537); }
--- stderr
Error: Start Position Specified Too Great, 'overlay' Function.
--- status
4

=== overlay: a position beyond the result buffer
--- program
BEGIN { x = overlay("abc", "", 4097); }
--- stderr
Error: 'overlay' Function Result Exceeds Limits.
--- status
4

=== overlay: a text of 4096 characters
--- program
BEGIN { x = overlay(copies("a", 4095) "b", "x", 1); }
--- stderr
Error: 'overlay' Function Intermediate Result Exceeds Limits.
--- status
4

=== overlay: the overlaid text reaches 4096 characters
--- program
BEGIN { x = overlay("abc", copies("b", 95), 4001);
print length(x);
x = overlay("abc", copies("b", 96), 4001); }
--- stdout
4095
--- stderr
Error: 'overlay' Function Result Exceeds Limits.
Action File line: 3
--- status
4

=== remove: a text of 4096 characters
--- program
BEGIN { x = remove(copies("a", 4095) "b", "a"); }
--- stderr
Error: 'remove' Function Intermediate Result Exceeds Limits.
--- status
4

=== replace: repetition counts, predefined and variable references
--- program
BEGIN { v = "a|b"; print replace("{_d}{1,3}"), replace("x{v}y"), replace("{nosuchvar}"), replace("\\{_d}"), replace("a{0,3}"); }
--- stdout
[0-9]([0-9])?([0-9])? xa|by {nosuchvar} \{_d} a{0,3}

=== replace: field references read the current record
--- program
{ print replace("<{$2}>"); }
--- stdin
one two
--- stdout
<two>

=== justify: the extra fill alternates between the end and the start of the line
--- program
BEGIN { w[1] = "a"; w[2] = "bb"; w[3] = "cc";
print "[" justify(w, 3, 10) "]"; print "[" justify(w, 3, 10) "]"; print "[" justify(w, 3, 10, "-") "]";
print "[" justify(w, 2, 10) "]", "[" justify(w, 1, 6) "]", "[" justify(w, 1, 5, "*") "]";
print "[" justify(w, 3, 7) "]", "[" justify(w, 3, 3) "]", "[" justify(w, 0, 10) "]", "[" justify(w, 3, 0) "]", "[" justify(w, 9, 12) "]"; }
--- stdout
[a  bb   cc]
[a   bb  cc]
[a--bb---cc]
[a       bb] [  a   ] [**a**]
[a bb cc] [] [] [] [a    bb   cc]

=== justify: words in key order, numbers as text
--- program
BEGIN { w["b"] = "two"; w["a"] = "one"; w[2] = 3.5; w[1] = 7; print "[" justify(w, 4, 20) "]"; }
--- stdout
[7   3.5   one    two]

=== justify: a width of 65536
--- program
BEGIN { w[1] = "a"; x = justify(w, 1, 65536); }
--- stderr
Error: Excessive Width Specified 'justify' Function.
--- status
4

=== justify: a count of 65536
--- program
BEGIN { w[1] = "a"; x = justify(w, 65536, 10); }
--- stderr
Error: Excessive Number Of Array Elements Specified 'justify' Function.
--- status
4

=== rotate: from the first element, the bare name, the second element
--- program
BEGIN { r[1] = 1; r[2] = 2; r[3] = 3; rotate(r[1]); print r[1], r[2], r[3];
s[1] = 1; s[2] = 2; s[3] = 3; x = rotate(s); print s[1], s[2], s[3], e_type(x);
t[1] = 1; t[2] = "two"; t[3] = 3.5; rotate(t[2]); print t[1], t[2], t[3], e_type(t[2]), e_type(t[3]);
u[1] = "only"; rotate(u[1]); print u[1]; }
--- stdout
2 3 1
2 3 1 0
1 3.5 two 5 2
only

=== rotate: a plain variable
--- program
BEGIN { v = 5;
rotate(v); }
--- stderr
Error: 'rotate' Function Needs Array Member As Argument.
Action File line: 2
--- status
4

=== split: by a character, an expression, the field separator, and into the record's array
--- program
BEGIN { k = "old"; x[k] = 1; n = split("a:b:c", x, ":"); print n, x[1], x[2], x[3], (k in x);
n = split("a::b:", x, ":"); print n, "[" x[2] "]", x[3];
n = split("a12b345c", x, /[0-9]+/); print n, x[1], x[2], x[3];
n = split("a--b-c", x, "-+"); print n, x[1], x[2], x[3];
n = split("  a b\tc  ", x); print n, x[1], x[2], x[3];
n = split("abc", x, ""); print n, x[1];
n = split("", x); print n, length(x);
FS = ","; n = split("p,q", x); print n, x[2];
x[1] = "a b"; n = split(x[1], x, " "); print n, x[1], x[2]; }
{ n = split(y); print n, y[1], y[3]; }
--- stdin
one,two,three
--- stdout
3 a b c 0
3 [] b
3 a b c
3 a b c
3 a b c
1 abc
0 0
2 q
2 a b
3 one three

=== split: earlier elements of any shape are gone, fewer pieces leave fewer elements
--- program
BEGIN { n = split("a b c d", x); x[7] = "q"; n = split("e f", x); for (k in x) print k, x[k];
n = split("p q r", x); for (k in x) print k, x[k]; n = split("", x); print length(x), n;
y[1, 2] = 5; y["k"] = 1; n = split("u v", y); for (k in y) print k, y[k];
z = 5; n = split("w", z); print z[1], n; }
--- stdout
1 e
2 f
1 p
2 q
3 r
0 0
1 u
2 v
w 1

=== split: an expression that does not compile
--- program
BEGIN { n = split("a", x, "(("); }
--- stderr
Error: Unable to compile regular Expression
--- status
4

=== match: position and length into RSTART and RLENGTH
--- program
BEGIN { print match("foobar", /o+/), RSTART, RLENGTH; print match("abc", /z/), RSTART, RLENGTH, e_type(RSTART);
print match("xabc", "^a"), match("abc", "^a"), match("aaa", /a*/), RLENGTH; LONGEST_EXP = 0; print match("aaa", /a+/), RLENGTH;
print match(3.5, 3.5), match("305", 3.5), match("abc", /c$/), RSTART; }
--- stdout
2 2 2
0 0 0 4
0 1 1 3
1 1
1 0 3 3

=== match: an expression that does not compile
--- program
BEGIN { x = match("abc", "*a"); }
--- stderr
Error: Unable to compile regular Expression
--- status
4

=== sub and gsub: counts, longest and first matches, anchors
--- program
BEGIN { v = "foo boo"; n = gsub(/o/, "0", v); print n, v; v = "foo boo"; n = sub(/o/, "0", v); print n, v;
v = "baaac"; gsub(/a+/, "<&>", v); print v; LONGEST_EXP = 0; v = "baaac"; gsub(/a+/, "<&>", v); print v; LONGEST_EXP = 1;
v = "xxx"; gsub(/^x/, "y", v); print v; v = "abc"; n = gsub(/$/, "!", v); print n, v; v = ""; n = gsub(/$/, "!", v); print n, v;
v = "abc"; n = gsub(/z/, "y", v); print n, v, e_type(v); v = "a.b.c"; n = gsub(".", "-", v); print n, v; v = "a.b.c"; n = gsub(/\./, "", v); print n, v;
v = 12321; n = gsub(2, "x", v); print n, v, e_type(v); v = "abab"; n = gsub("b|$", "X", v); print n, v; }
--- stdout
4 f00 b00
1 f0o boo
b<aaa>c
b<a><a><a>c
yxx
1 abc!
1 !
0 abc 2
5 -----
2 abc
2 1x3x1 2
3 aXaXX

=== sub and gsub: replacement specials (a program's variable that was never assigned reads 0)
--- program
BEGIN { v = "abc"; gsub(/b/, "[$$0]", v); print v; k = 0; v = "abc"; gsub(/b/, "[$$k]", v); print v;
k = 1; v = "abc"; gsub(/b/, "[$$k]", v); print v; v = "abc"; gsub(/b/, "[$$nosuch]", v); print v;
v = "abc"; gsub(/b/, "x\\&y", v); print v; v = "abc"; gsub(/b/, "x\\\\&y", v); print v; v = "a&b"; gsub(/&/, "[&]", v); print v;
v = "abc"; gsub(/b/, "&&$$0", v); print v; v = "abc"; gsub(/b/, "$$k0", v); print v; k0 = 1; v = "abc"; gsub(/b/, "$$k0", v); print v;
v = "abc"; gsub(/b/, "$$", v); print v; v = "a$$0b"; gsub(/\$\$0/, "&&", v); print v; }
--- stdout
a[b]c
a[b]c
a[$$k]c
a[$$nosuch]c
ax\&yc
ax\\byc
a[&]b
abbbc
abc
a$$k0c
a$$c
a$$0$$0b

=== sub and gsub: $$name reads a function's local variables
--- program
function f(z,   m) { m = 0; s = "xyz"; gsub(/y/, "<$$m>", s); return s; }
BEGIN { print f(); }
--- stdout
x<y>z

=== sub and gsub on the record and on fields
--- program
{ n = sub(/b/, "X"); print n, $0, $2, NF; n = gsub(/ /, "-"); print n, $0, NF, $1;
$0 = "a 5 c"; n = sub(/5/, "66", $2); print n, $0, e_type($2), $2 + 1;
n = sub(/$/, "new", $5); print n, $0, NF; n = sub(/q/, "r", $2); print n, $0; }
--- stdin
a b c
--- stdout
1 a X c X 3
2 a-X-c 1 a-X-c
1 a 66 c 2 67
1 a 66 c new 5
0 a 66 c new

=== sub on an array element and on the text a pattern matched
--- program
/b+/ { n = sub(/b/, "X", $$0); print n, $0, $2; a["k"] = "hello"; sub(/l+/, "L", a["k"]); print a["k"]; }
--- stdin
abbc de
--- stdout
1 aXbc de de
heLo

=== sub: the third argument must be a variable
--- program
BEGIN { v = "b";
n = sub(/b/, "x", 5); }
--- stderr
Error: Third Argument For '(g)sub' Function Must Be A Variable.
Action File line: 2
--- status
4

=== gsub: an expression that does not compile
--- program
BEGIN { v = "abc";
n = gsub("a(", "x", v); }
--- stderr
Error: Unable to compile regular Expression
Action File line: 2
--- status
4

=== gsub: a result of 4096 characters
--- program
BEGIN { v = copies("a", 2047); n = gsub(/a/, "bb", v); print n, length(v);
v = copies("a", 2048) "c"; n = gsub(/c/, "", v); print n, length(v);
v = copies("a", 2048);
n = gsub(/a/, "bb", v); }
--- stdout
2047 4094
1 2048
--- stderr
Error: '(g)sub' Function Result Exceeds Limits.
Action File line: 4
--- status
4

=== sub: the limit counts the text as it was, even without growth
--- program
BEGIN { v = copies("a", 4095) "b";
n = sub(/z/, "y", v); print n;
n = sub(/b/, "c", v); }
--- stdout
0
--- stderr
Error: '(g)sub' Function Result Exceeds Limits.
Action File line: 3
--- status
4

=== stime and sdate: formats beyond the last
--- program
BEGIN { x = stime(5); }
--- stderr
Error: Incorrect Time Format.
--- status
4

=== sdate: a format beyond 16
--- program
BEGIN { x = sdate(17); }
--- stderr
Error: Incorrect Date Format.
--- status
4
