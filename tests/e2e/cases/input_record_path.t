Records on their way in: counting, the record text, splitting at blanks, and the patterns that
the scan tests against each record (fixed strings, and alternations that a record can only match
when it holds one of a few texts).

=== a pattern that matches where a record ends or at one of its words, with LONGEST_EXP {{longest}}
--- program
BEGIN { LONGEST_EXP = {{longest}}; }
/ab$|cd/ { print NR ": " $$0; }
/x(cd|c)/ { print NR " x: " $$0; }
END { print "end"; }
--- args
data.txt
--- file data.txt
zab
abz
xcdx
no match here
c d
ab cd
--- stdout
1: ab
3: cd
3 x: {{x}}
6: cd
end
--- table
longest | x
0       | xc
1       | xcd

=== a fixed-string pattern: its first occurrence is the matched text, which can be assigned
--- program
/ERROR/ { print NR, $$0; $$0 = "[E]"; print; }
--- args
data.txt
--- file data.txt
one ERROR two ERROR
error
ERR
--- stdout
1 ERROR
one [E] two ERROR

=== NR and FNR count on from any value a program gives them
--- program
NR == 2 { NR = "10"; } NR == 12 { NR = 2.75; FNR = "x"; } { print NR, FNR; }
--- args
data.txt
--- file data.txt
a
b
c
d
e
--- stdout
1 1
10 2
11 3
2.75 x
3 1

=== a one-character RS other than newline: the input line of a message counts the newlines read
--- program
BEGIN { RS = ";"; } NR == 3 { x = 1 / 0; }
--- args
data.txt
--- file data.txt noeol
a
b;c

d;e;f
g
--- stderr
Error: Division By Zero.
Scanning File: data.txt
Line: 3
Record: 3
--- status
4

=== blank-separated fields where the record's 64-character blocks meet, and beyond field 1023
--- program
{ s = ""; for (i = 1; i <= NF && i <= 3; i++) s = s " " length($i); print NR ": " NF s, length($NF), length($0); }
--- args
data.txt
--- file data.txt
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa b
                                                                c
x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x 
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy zzzzzzzzzz	wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww
                                                                                                                               q
ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp 
rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr
--- stdout
1: 1 64 64 64
2: 2 63 1 1 65
3: 1 1 1 65
4: 1023 1 1 1 1 2200
5: 3 60 10 53 53 125
6: 1 1 1 128
7: 1 127 127 128
8: 1 128 128 128
