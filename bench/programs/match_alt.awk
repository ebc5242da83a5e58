# input: log
# Count records that match an alternation of three words.
/ERROR|firefox|search/ { n++; }
END { print n + 0; }
