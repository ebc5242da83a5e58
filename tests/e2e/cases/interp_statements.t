Statements at run time: loops, switch with its two passes, continue inside case bodies, local
levels, exit, and the statement trace.

=== while, do and for: continue and break
--- program
BEGIN { i = 0; while (i < 3) { i++; if (i == 1) continue; print "w", i; }
i = 0; while (1) { if (++i > 2) break; } print "broke at", i;
do print "once"; while (0);
for (;;) { break; } print "for ended";
i = 0; do { i++; if (i == 2) continue; if (i > 4) break; print "d", i; } while (i < 10);
for (i = 0; i < 3; i++) { if (i == 1) continue; print "f", i; }
for (i = 0; i < 2; i++) for (j = 0; j < 3; j++) { if (j == 1) break; print i, j; } }
--- stdout
w 2
w 3
broke at 3
once
for ended
d 1
d 3
d 4
f 0
f 2
0 0
1 0

=== switch: first matching case runs on to a break; default runs in a second pass
--- program
BEGIN { for (v = 1; v <= 2; v++) { switch (v == 2 ? 9 : 2) { case 1: print "a"; case 2: print "b"; case 3: print "c"; break; default: print "d"; } print "--"; }
switch (2) { default: print "d"; case 2: print "b"; }
print "--";
switch (3) { case 1: print "no"; }
switch (1) { case 1: print "one"; default: print "def"; case 2: print "two"; }
print "--";
for (i = 0; i < 3; i++) { switch (i) { case 1: print "one"; break; print "no"; default: print "def", i; } } }
--- stdout
b
c
--
d
--
b
d
b
--
one
two
def
two
--
def 0
one
def 2

=== case labels by kind: regular expression, string, character, integer, float
--- program
BEGIN { switch ("xyz") { case /y/: print "re", CSTART, CLENGTH; }
switch ("abc") { case /q/: print "no"; default: print "nomatch", CSTART, CLENGTH; }
switch ("a") { case 'a': print "char"; }
switch ('a') { case "a": print "str"; }
switch ("ab") { case 'a': print "no"; default: print "longer text"; }
switch (2.0) { case 2: print "int"; }
switch ("2.5") { case 2.5: print "float"; }
switch ("7x") { case 7: print "leading number"; }
switch (x) { case 0: print "unset is 0"; }
k = 3; switch (k) { case 1 + 2: print "expression"; } }
--- stdout
re 2 1
nomatch 0 0
char
str
longer text
int
float
leading number
unset is 0
expression

=== continue inside a case body: the body goes on, then the loop continues
--- program
BEGIN { for (i = 1; i <= 3; i++) { switch (i) { case 2: print "two"; continue; print "after"; case 3: print "three"; } print "tail", i; }
for (i = 1; i <= 2; i++) { switch (i) { case 1: { if (1) { continue; print "x"; } print "y"; } print "z"; } print "t", i; }
k = 0; while (k < 3) { k++; switch (k) { case 2: continue; } print "k", k; } }
--- stdout
tail 1
two
after
three
tail 3
z
t 2
k 1
k 3

=== break inside a loop inside a case ends the loop only; nested switches
--- program
BEGIN { switch (1) { case 1: for (j = 0; j < 5; j++) { if (j == 2) break; print "j", j; } print "still"; case 2: print "fall"; }
switch (5) { case 5: switch (6) { case 6: print "inner"; break; } print "outer goes on"; break; case 7: print "no"; } }
--- stdout
j 0
j 1
still
fall
inner
outer goes on

=== for-in: deleting and adding inside the body
--- program
BEGIN { b[1] = 1; b[3] = 3; b[5] = 5;
for (k in b) { printf "%s ", k; if (k == 1) { delete b[3]; b[4] = 4; b[0] = 0; } } print "";
c[1]; c[2]; for (k in c) { printf "%s ", k; delete c[k]; } print length(c), e_type(c);
d[1]; for (k in d) { printf "%s ", k; if (k < 5) d[k + 1]; } print "";
e["b"]; for (k in e) { e["a"]; e["c"]; printf "%s ", k; } print "";
f[1]; for (k in f) { deletea f; printf "%s ", k; } print "survived"; }
--- stdout
1 4 5 
1 2 0 0
1 2 3 4 5 
b c 
1 survived

=== local levels: blocks hide and restore, loops do not run out of levels
--- program
BEGIN { x = "g"; { local x = 1; print "in", x; { local x = 2; print "in2", x; } print "back", x; } print "out", x;
for (i = 0; i < 1000; i++) { local t = i; if (t == 500) continue; if (t == 998) break; s += t; } print s, "[" t "]", i;
while (j < 400) { local a; a[j] = j; j++; } print j, length(a); }
function f(n) { local q = n * 2; { local r = q + 1; return r; } }
function g(n) { local v; v = n; if (n > 0) g(n - 1); return v; }
BEGIN { print f(3), f(4), g(3); for (i = 0; i < 500; i++) { local z = f(i); } print "many"; }
--- stdout
in 1
in2 2
back 1
out g
497003 [] 998
400 0
7 9 3
many

=== exit: the status, later BEGIN actions skipped, END actions run
--- program
BEGIN { print "b1"; exit 3; print "no"; } BEGIN { print "b2"; } END { print "end"; } END { print "end2"; }
--- stdout
b1
end
end2
--- status
3

=== exit: the low 16 bits of the value; an exit in END ends the END actions
--- program
BEGIN { exit 65538; } END { print "e"; exit; print "x"; } END { print "y"; }
--- stdout
e
--- status
2

=== exit inside a function abandons the expression that called it
--- program
function f() { exit 5; print "no"; }
BEGIN { x = 1 + f(); print "no2"; } END { print "end", "[" x "]"; }
--- stdout
end []
--- status
5

=== trace: TRACE "while" shows only while statements, with their lines
--- program
BEGIN { TRACE = "while"; i = 0;
while (i < 2) i++;
if (i) x = 1;
for (k = 0; k < 1; k++) ; }
--- stderr
Stmt Trace: while
Stmt Value: 1
Action File line: 2
Stmt Trace: while
Stmt Value: 1
Action File line: 2
Stmt Trace: while
Stmt Value: 0
Action File line: 2

=== trace: an Integer TRACE shows every statement kind and every built-in call
--- program
BEGIN { i = 2; TRACE = 1;
if (i > 1) y = 2;
for (k = 0; k < 1; k++) ;
do k--; while (k > 0);
do k++; while (k < 2);
switch (k) { case 0: z = 1; }
a[3] = 1; for (j in a) ;
e_type(1);
TRACE = 0; }
--- stderr
Stmt Trace: if
Stmt Value: 1
Action File line: 2
Stmt Trace: for
Stmt Value: 1
Action File line: 3
Stmt Trace: for
Stmt Value: 0
Action File line: 3
Stmt Trace: do
Stmt Value: 
Action File line: 4
Stmt Trace: do
Stmt Value: 
Action File line: 5
Stmt Trace: do
Stmt Value: 1
Action File line: 5
Stmt Trace: switch
Stmt Value: 2
Action File line: 6
Stmt Trace: for
Stmt Value: 3
Action File line: 7
Stmt Trace: for
Stmt Value: 3
Action File line: 7
Stmt Trace: function_b
Stmt Value: e_type
Action File line: 8

=== trace: 65536 shows nothing; a regular expression selects by keyword; user calls
--- program
function f(a) { return 1; }
BEGIN { TRACE = 65536; if (1) ; while (0) ;
TRACE = /^f/; if (1) ; for (;0;) ;
f(); TRACE = ""; f(); TRACE = 1;
f(e_type(1)); }
--- stderr
Stmt Trace: for
Stmt Value: 0
Action File line: 3
Stmt Trace: function_u
Stmt Value: f
Action File line: 4
Stmt Trace: function_u
Stmt Value: f
Action File line: 5
Stmt Trace: function_b
Stmt Value: e_type
Action File line: 5

=== trace: a Char or Float TRACE traces when it is not zero; a String only its keyword
--- program
BEGIN {
TRACE = 'x'; if (1) ; TRACE = 0.5; if (0) ; TRACE = 0.0; if (1) ; TRACE = '\0'; if (1) ;
TRACE = "if"; while (0) ; if (2) ; }
--- stderr
Stmt Trace: if
Stmt Value: 1
Action File line: 2
Stmt Trace: if
Stmt Value: 0
Action File line: 2
Stmt Trace: if
Stmt Value: 2
Action File line: 3
