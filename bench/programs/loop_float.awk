# input: none
# Ten million iterations adding a float product to a float accumulator.
BEGIN { s = 0.0; for (i = 0; i < 10000000; i++) s += i * 0.5; printf "%.1f\n", s; }
