# input: log
# Format every record with printf: padded texts, an integer and a float.
{ printf "%-8s %-6s %6d %9.2f %s\n", $4, $3, $7, $8, $9; }
