The execute built-in: text compiled and run at run time.

=== statements return 1 and leave a new global behind
--- program
BEGIN { r = execute("x = 5"); print r, x; }
--- stdout
1 5

=== an expression returns its value
--- program
BEGIN { print execute("2 * 3", 1); }
--- stdout
6

=== a trapped syntax error is reported and the run goes on
--- program
BEGIN { r = execute("x = (5", 0, 1); print "[" r "]", e_type(r); }
--- stdout
[] 0
--- stderr
Error: Missing ')' in Expression Grouping.
From 'execute' Function.

=== an untrapped syntax error ends the run with its status
--- program
BEGIN { execute("x = (5"); print "not reached"; }
--- stderr
Error: Missing ')' in Expression Grouping.
From 'execute' Function.
--- status
5

=== a trapped run-time error abandons the text
--- program
BEGIN { r = execute("y = 1; z = 1 / 0; w = 2", 0, 1); print "[" r "]", y, "[" w "]"; }
--- stdout
[] 1 []
--- stderr
Error: Division By Zero.
From 'execute' Function.

=== a nested execute makes the outer one return an empty value
--- program
BEGIN { r = execute("execute(\"y = 1\")"); print "[" r "]", "[" y "]"; }
--- stdout
[] []
--- stderr
Error: Cannot Nest 'execute' Function.
From 'execute' Function.

=== an array written bare gives its elements as lines; one element runs alone
--- program
BEGIN { l[1] = "a = 1;"; l[2] = "b = a + 1;"; l[3] = "c = b + 1;"; execute(l); print a, b, c; execute(l[3]); print c; }
--- stdout
1 2 3
3

=== exit in the text ends the program as anywhere
--- program
BEGIN { execute("exit 3"); print "not reached"; } END { print "end"; }
--- stdout
end
--- status
3

=== the text can call the program's functions
--- program
function twice(n) { return n * 2; }
BEGIN { print execute("twice(21)", 1); }
--- stdout
42

=== the evaluation stack is as before after a trapped error, four hundred times over
--- program
BEGIN { for (i = 0; i < 400; i++) s = s + (1 + execute("1 / 0", 1, 1)); print s; }
--- stdout
400
--- stderr
{{repeat 400}}
Error: Division By Zero.
From 'execute' Function.
{{end}}
