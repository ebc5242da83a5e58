# input: log
# Assign a field, which rebuilds the record from its fields, then print it.
{ $3 = "x"; print; }
