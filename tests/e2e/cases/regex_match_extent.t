Patterns and matches over many records of some length, where the search first asks whether a
record holds a match at all and only then where it is: the text that `$$0`, MSTART and MLENGTH,
RSTART and RLENGTH report must be the one the plain search finds, for records that match at the
start (through a start anchor or not), in the middle or at the end, and for records that do not
match.

=== the matched text after the yes/no question, for a hundred and twenty records
--- program
/ [45]0[0-9] [0-9]+ [a-z]*o[a-z]*$/ { print "p1 " $$0; }
/x+y|xz/ && $$0 != "" { print "p2 " $$0; }
/^b+d|zo+|wn d/ { print "p3 " $$0; }
{ if ($0 ~~ /ab*c|b+d/) print "m " MSTART, MLENGTH; else print "m none"; }
{ print match($0, /[0-9]+ [a-z]+$/), RSTART, RLENGTH; }
--- args
data.txt
--- file data.txt
{{repeat 30}}
2026-01-01 a 404 12 firefox
the quick 500 7 brown dog xxy abbbc
nothing here at all, just text
bbbd and xz and 409 3 zoo
{{end}}
--- stdout
{{repeat 30}}
p1  404 12 firefox
m none
18 18 10
p2 xxy
p3 wn d
m 31 5
0 0 0
m none
0 0 0
p1  409 3 zoo
p2 xz
p3 bbbd
m 1 4
21 21 5
{{end}}
