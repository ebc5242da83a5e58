# input: arecords
# /a*b/ against records of 4000 letters a (QUAD_RECORDS of them in run.sh): no record matches, and
# a search that restarts at every position takes time growing with the record length squared.
/a*b/ { n++; }
END { print NR, n + 0; }
