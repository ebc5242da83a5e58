# input: log
# Copy every record to the output.
{ print; }
