Comparisons of fields: two fields compare as numbers when both are wholly numbers; a field and a
constant compare by their kinds (a text field against a number is a text comparison).

=== a field holding 10.0 against the constant 10 is a text comparison and false
--- program
{ r = $1 == 10 ? "equal" : "different"; print r; }
--- stdin
10.0
--- stdout
different

=== a field holding 10 equals the constant 10 (the two texts are equal)
--- program
{ r = $1 == 10; print r; }
--- stdin
10
--- stdout
1

=== two fields holding 10.0 and 1e1 are equal as numbers
--- program
{ r = $1 == $2; print r; }
--- stdin
10.0 1e1
--- stdout
1

=== two numeric fields order as numbers, a field and a constant as texts
--- program
{ a = $1 < $2; b = $1 < 10; c = $1 < "10"; print a, b, c; }
--- stdin
9 10
--- stdout
1 0 0

=== fields that are not wholly numbers compare as texts
--- program
{ r = $1 < $2; print r; }
--- stdin
9x 10x
--- stdout
0

=== the compared fields keep their texts
--- program
{ r = $1 == $2; print r, $1, $2, e_type($1); }
--- stdin
1.50 1.5
--- stdout
1 1.50 1.5 2
