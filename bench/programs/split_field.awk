# input: log
# Split the milliseconds field at its point; count the pieces and sum the whole parts.
{ n += split($8, p, "."); s += p[1]; }
END { printf "%d %.0f\n", n, s; }
