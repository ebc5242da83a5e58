# input: keys
# Print each distinct line once, at its first occurrence.
!seen[$0]++
