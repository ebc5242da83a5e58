# input: log
# Sum a numeric field (milliseconds, a decimal fraction).
{ s += $8; }
END { printf "%.3f\n", s; }
