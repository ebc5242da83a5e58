Compile-time errors: the message, where it is reported (a program file's line, none for a program
text on one line) and the severity as exit status. The first error ends the run.

=== a statement without its semicolon
--- program
{ x = 1 }
--- stderr
Error: No ';' Terminating Statement.
--- status
5

=== a missing operand underflows the scan stack
--- program
BEGIN { x = ; }
--- stderr
Error: Underflow Internal Stack on Scan.
--- status
5

=== an error in a program file names its line
--- args
-f
prog
--- file prog
BEGIN {
  x = 1;
  y = x +
}
--- stderr
Error: Undefined Symbol.
Line: 4
Record: 0
--- status
5

=== the line counter runs on into the second program file
--- args
-f
one
-f
two
--- file one
BEGIN { a = 1; }

END { }
--- file two
BEGIN { }
{ x + 1 = 2; }
--- stderr
Error: Need Variable On Left Side Of Assignment.
Line: 5
Record: 0
--- status
5

=== an error in the first file is reported before a later file is missing
--- args
-f
bad
-f
missing
--- file bad
BEGIN { break; }
--- stderr
Error: break/continue Keyword Outside Of Loop.
Line: 1
Record: 0
--- status
5

=== a program text with newlines is read line by line
--- program
BEGIN {
  if x
}
--- stderr
Error: 'if' Keyword - No Expression To Test.
Line: 2
Record: 0
--- status
5

=== a comment in a one-line program text needs a further line
--- program
BEGIN { } # note
--- stderr
Error: Error On Single Line Action. No Termination.
--- status
5

=== a while without its parenthesis ends with status 4
--- program
{ while x; }
--- stderr
Error: Missing Opening Parenthesis On 'while'.
--- status
4

=== a switch without its parenthesis ends with status 4
--- program
{ switch x { } }
--- stderr
Error: Missing Opening Parenthesis On 'switch'.
--- status
4

=== a stop pattern without a start
--- program
, /b/
--- stderr
Error: Stop pattern without a start
--- status
3

=== a second stop pattern after the action
--- program
/a/, /b/ { print; }, /c/
--- stderr
Error: Already have a stop pattern
--- status
3

=== BEGIN needs its action on the same line
--- args
-f
prog
--- file prog
BEGIN
{ print "x"; }
--- stderr
Error: BEGIN/END/NOMATCH/INITIAL/FINAL Patterns or User Function Require An Action.
Line: 1
Record: 0
--- status
5

=== GROUP takes only a regular expression
--- program
GROUP "abc"
--- stderr
Error: GROUP Patterns Only Accept Regular Expressions.
--- status
5

=== a pattern ended by something else
--- program
$1 == 2 ) { }
--- stderr
Error: Improper Syntax - Improper Ending For Pattern
--- status
5

=== a function defined twice in two program files
--- args
-f
one
-f
two
--- file one
function f(a) { return a; }
--- file two
function f(b) { return b; }
--- stderr
Error: Multi-Defined Function Name.
Line: 2
Record: 0
--- status
5

=== a function named like a built-in
--- program
function substr(a) { }
--- stderr
Error: Local Variable With Reserved Name.
--- status
5

=== a trailing comma in a parameter list
--- program
function f(a,) { }
--- stderr
Error: Unexpected Symbol - Function Argument List Definition.
--- status
5

=== vargc in a function without a variable argument list
--- program
function f(a) { return vargc; }
--- stderr
Error: Variable Argument Keyword In User Function Defined Without Variable Number Of Arguments.
--- status
5

=== return outside a function
--- program
BEGIN { return 1; }
--- stderr
Error: 'return' Statement Outside Of User Function.
--- status
5

=== the count message of length names strlen
--- program
BEGIN { n = length(a, b); }
--- stderr
Error: Improper Number Of Arguments, strlen Function.
--- status
5

=== split needs a variable as its second argument
--- program
BEGIN { split(s, "x"); }
--- stderr
Error: split Function Needs Variable Name As Second Argument.
--- status
5

=== rand needs its parentheses
--- program
BEGIN { x = rand; }
--- stderr
Error: Function Call Without Parenthisized Argument List.
--- status
5

=== deletea of an element
--- program
BEGIN { deletea a[1]; }
--- stderr
Error: 'deletea' Statement Variable Cannot Be Indexed.
--- status
5

=== two default labels
--- program
BEGIN { switch (x) { default: a; default: b; } }
--- stderr
Error: Multiple 'default' Statements in 'switch'.
--- status
5

=== a rule keyword inside an action
--- program
{ END; }
--- stderr
Error: Improper Use of Keyword.
--- status
5
