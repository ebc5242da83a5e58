# input: none
# repeat: 100
# Start-up and exit of an empty program; the time is for 100 start-ups in a row.
BEGIN { }
