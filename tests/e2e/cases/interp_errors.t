Run-time errors: each message with its status and the line of the action it happened in;
output written before the error is kept.

=== division by zero in each kind
--- program
BEGIN { print "kept";
x = 1;
y = x / 0; }
--- stdout
kept
--- stderr
Error: Division By Zero.
Action File line: 3
--- status
4

=== remainder by zero
--- program
BEGIN {
x = 5 % 0; }
--- stderr
Error: Division By Zero.
Action File line: 2
--- status
4

=== character division by zero
--- program
BEGIN {
c = 'a' / '\0'; }
--- stderr
Error: Division By Zero.
Action File line: 2
--- status
4

=== $$ with an argument other than 0
--- program
BEGIN { print "a";
print $$1; }
--- stdout
a
--- stderr
Error: '$$' will accept '0' argument only.
Action File line: 2
--- status
4

=== $$0 outside a pattern is unset
--- program
BEGIN { print "[" $$0 "]", e_type($$0); }
--- stdout
[] 0

=== increment of something that is not a variable
--- program
BEGIN { x = 1;
++pd_sym("nosuch"); }
--- stderr
Error: pre/post '++' or '--' Needs a Variable.
Action File line: 2
--- status
4

=== the error inside a function reports the function's line
--- program
function f(a) {
  return a / 0; }
BEGIN { f(1); }
--- stderr
Error: Division By Zero.
Action File line: 2
--- status
4

=== errors in END after an exit in BEGIN keep the exit's output
--- program
BEGIN { print "begin"; exit 1; }
END { print "end";
z = 1 % 0; }
--- stdout
begin
end
--- stderr
Error: Division By Zero.
Action File line: 3
--- status
4
