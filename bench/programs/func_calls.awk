# input: none
# A million calls of a function of four arguments, its results summed in a float.
function f(a, b, c, d) { return a + b * c - d; }
BEGIN { s = 0.0; for (i = 0; i < 1000000; i++) s += f(i, 2, 3, 1); printf "%.0f\n", s; }
