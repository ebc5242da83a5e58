Compile-time messages, one case each: the standard-error text, the program line and record
number when the program comes from a file, and the exit status. Messages of the scanner, the rule
and function-header compilers, the statement and expression compilers and the built-in call
checks that compile_errors.t does not show already. The programs for the limits (functions, local
lists, global names, scan-stack depth and nesting, string constants) were generated and are kept
as program files; the last one uses every byte value a string constant may hold, to stay small.
The argument-count message of each built-in is one row of a table.

=== an empty regular expression
--- args
-f
prog
--- file prog
BEGIN {
  x = 1;
  if ($0 ~ //) y = 2;
}
--- stderr
Error: Empty Regular Expression.
Line: 3
Record: 0
--- status
5

=== an escaped slash does not end a regular expression
--- args
-f
prog
--- file prog
BEGIN { }
$0 ~ /ab\/ { print; }
--- stderr
Error: Regular Expression - No Terminating /.
Line: 2
Record: 0
--- status
5

=== a regular expression without its closing slash in a program text
--- program
$0 ~ /abc
--- stderr
Error: Regular Expression - No Terminating /.
--- status
5

=== a string constant without its closing quote
--- program
BEGIN { s = "abc; }
--- stderr
Error: String Constant - No Terminating ".
--- status
5

=== an escaped quote does not end a string constant
--- args
-f
prog
--- file prog
BEGIN {
  s = "ab\";
}
--- stderr
Error: String Constant - No Terminating ".
Line: 2
Record: 0
--- status
5

=== a character constant without its closing apostrophe
--- program
BEGIN { c = 'a; }
--- stderr
Error: Character Constant - No Terminating '.
--- status
5

=== a character constant of two characters
--- args
-f
prog
--- file prog
BEGIN {
  c = 'ab';
}
--- stderr
Error: Character Constant Longer Than One Character
Line: 2
Record: 0
--- status
5

=== a character constant of two escapes
--- program
BEGIN { c = '\n\t'; }
--- stderr
Error: Character Constant Longer Than One Character
--- status
5

=== a dot not followed by a digit
--- program
BEGIN { x = .a; }
--- stderr
Error: Lexical Error - Illegal '.'
--- status
5

=== two dots in a parameter list
--- args
-f
prog
--- file prog
function f(a, ..) { }
--- stderr
Error: Lexical Error - Illegal '.'
Line: 1
Record: 0
--- status
5

=== a grave accent
--- program
BEGIN { x = 1 ` 2; }
--- stderr
Error: Lexical Error
--- status
5

=== a backslash outside a constant
--- args
-f
prog
--- file prog
BEGIN {
  x = 1 \ 2;
}
--- stderr
Error: Lexical Error
Line: 2
Record: 0
--- status
5

=== a carriage return inside a program line
--- args
-f
prog
--- file prog escaped
BEGIN { x = 1;\r }
--- stderr
Error: Lexical Error
Line: 1
Record: 0
--- status
5

=== vargc outside a function
--- program
BEGIN { n = vargc; }
--- stderr
Error: User Function Variable Argument Keyword Outside Of User Function.
--- status
5

=== vargv after the function that declares it
--- args
-f
prog
--- file prog
function f(a, ...) { return vargv[1]; }
BEGIN { x = vargv[1]; }
--- stderr
Error: User Function Variable Argument Keyword Outside Of User Function.
Line: 2
Record: 0
--- status
5

=== a function header as a stop pattern leaves its level open for the action
--- program
/a/, function f(x) { }
--- stderr
Error: Internal Error #3.
--- status
5

=== a function header as a stop pattern leaves its level open for BEGIN
--- args
-f
prog
--- file prog
/a/, function f(x)
BEGIN { }
--- stderr
Error: Internal Error #2.
Line: 2
Record: 0
--- status
5

=== function without a name
--- program
function (a) { }
--- stderr
Error: Expecting Function Name To Follow 'function' Keyword In Pattern.
--- status
5

=== function name that is a number
--- args
-f
prog
--- file prog
BEGIN { }
function 3(a) { }
--- stderr
Error: Expecting Function Name To Follow 'function' Keyword In Pattern.
Line: 2
Record: 0
--- status
5

=== function without a parameter list
--- program
function f { }
--- stderr
Error: Expecting Parenthesized Argument Definition List For Function.
--- status
5

=== a parameter after the variable argument list
--- program
function f(a, ... b) { }
--- stderr
Error: Expecting ')' To Terminate Function Parameter List.
--- status
5

=== a parameter named like a built-in variable
--- args
-f
prog
--- file prog
function f(a, NR) { }
--- stderr
Error: Local Variable With Reserved Name.
Line: 1
Record: 0
--- status
5

=== the 387th user function
--- args
-f
prog
--- file prog
function f0() { }
function f1() { }
function f2() { }
function f3() { }
function f4() { }
function f5() { }
function f6() { }
function f7() { }
function f8() { }
function f9() { }
function f10() { }
function f11() { }
function f12() { }
function f13() { }
function f14() { }
function f15() { }
function f16() { }
function f17() { }
function f18() { }
function f19() { }
function f20() { }
function f21() { }
function f22() { }
function f23() { }
function f24() { }
function f25() { }
function f26() { }
function f27() { }
function f28() { }
function f29() { }
function f30() { }
function f31() { }
function f32() { }
function f33() { }
function f34() { }
function f35() { }
function f36() { }
function f37() { }
function f38() { }
function f39() { }
function f40() { }
function f41() { }
function f42() { }
function f43() { }
function f44() { }
function f45() { }
function f46() { }
function f47() { }
function f48() { }
function f49() { }
function f50() { }
function f51() { }
function f52() { }
function f53() { }
function f54() { }
function f55() { }
function f56() { }
function f57() { }
function f58() { }
function f59() { }
function f60() { }
function f61() { }
function f62() { }
function f63() { }
function f64() { }
function f65() { }
function f66() { }
function f67() { }
function f68() { }
function f69() { }
function f70() { }
function f71() { }
function f72() { }
function f73() { }
function f74() { }
function f75() { }
function f76() { }
function f77() { }
function f78() { }
function f79() { }
function f80() { }
function f81() { }
function f82() { }
function f83() { }
function f84() { }
function f85() { }
function f86() { }
function f87() { }
function f88() { }
function f89() { }
function f90() { }
function f91() { }
function f92() { }
function f93() { }
function f94() { }
function f95() { }
function f96() { }
function f97() { }
function f98() { }
function f99() { }
function f100() { }
function f101() { }
function f102() { }
function f103() { }
function f104() { }
function f105() { }
function f106() { }
function f107() { }
function f108() { }
function f109() { }
function f110() { }
function f111() { }
function f112() { }
function f113() { }
function f114() { }
function f115() { }
function f116() { }
function f117() { }
function f118() { }
function f119() { }
function f120() { }
function f121() { }
function f122() { }
function f123() { }
function f124() { }
function f125() { }
function f126() { }
function f127() { }
function f128() { }
function f129() { }
function f130() { }
function f131() { }
function f132() { }
function f133() { }
function f134() { }
function f135() { }
function f136() { }
function f137() { }
function f138() { }
function f139() { }
function f140() { }
function f141() { }
function f142() { }
function f143() { }
function f144() { }
function f145() { }
function f146() { }
function f147() { }
function f148() { }
function f149() { }
function f150() { }
function f151() { }
function f152() { }
function f153() { }
function f154() { }
function f155() { }
function f156() { }
function f157() { }
function f158() { }
function f159() { }
function f160() { }
function f161() { }
function f162() { }
function f163() { }
function f164() { }
function f165() { }
function f166() { }
function f167() { }
function f168() { }
function f169() { }
function f170() { }
function f171() { }
function f172() { }
function f173() { }
function f174() { }
function f175() { }
function f176() { }
function f177() { }
function f178() { }
function f179() { }
function f180() { }
function f181() { }
function f182() { }
function f183() { }
function f184() { }
function f185() { }
function f186() { }
function f187() { }
function f188() { }
function f189() { }
function f190() { }
function f191() { }
function f192() { }
function f193() { }
function f194() { }
function f195() { }
function f196() { }
function f197() { }
function f198() { }
function f199() { }
function f200() { }
function f201() { }
function f202() { }
function f203() { }
function f204() { }
function f205() { }
function f206() { }
function f207() { }
function f208() { }
function f209() { }
function f210() { }
function f211() { }
function f212() { }
function f213() { }
function f214() { }
function f215() { }
function f216() { }
function f217() { }
function f218() { }
function f219() { }
function f220() { }
function f221() { }
function f222() { }
function f223() { }
function f224() { }
function f225() { }
function f226() { }
function f227() { }
function f228() { }
function f229() { }
function f230() { }
function f231() { }
function f232() { }
function f233() { }
function f234() { }
function f235() { }
function f236() { }
function f237() { }
function f238() { }
function f239() { }
function f240() { }
function f241() { }
function f242() { }
function f243() { }
function f244() { }
function f245() { }
function f246() { }
function f247() { }
function f248() { }
function f249() { }
function f250() { }
function f251() { }
function f252() { }
function f253() { }
function f254() { }
function f255() { }
function f256() { }
function f257() { }
function f258() { }
function f259() { }
function f260() { }
function f261() { }
function f262() { }
function f263() { }
function f264() { }
function f265() { }
function f266() { }
function f267() { }
function f268() { }
function f269() { }
function f270() { }
function f271() { }
function f272() { }
function f273() { }
function f274() { }
function f275() { }
function f276() { }
function f277() { }
function f278() { }
function f279() { }
function f280() { }
function f281() { }
function f282() { }
function f283() { }
function f284() { }
function f285() { }
function f286() { }
function f287() { }
function f288() { }
function f289() { }
function f290() { }
function f291() { }
function f292() { }
function f293() { }
function f294() { }
function f295() { }
function f296() { }
function f297() { }
function f298() { }
function f299() { }
function f300() { }
function f301() { }
function f302() { }
function f303() { }
function f304() { }
function f305() { }
function f306() { }
function f307() { }
function f308() { }
function f309() { }
function f310() { }
function f311() { }
function f312() { }
function f313() { }
function f314() { }
function f315() { }
function f316() { }
function f317() { }
function f318() { }
function f319() { }
function f320() { }
function f321() { }
function f322() { }
function f323() { }
function f324() { }
function f325() { }
function f326() { }
function f327() { }
function f328() { }
function f329() { }
function f330() { }
function f331() { }
function f332() { }
function f333() { }
function f334() { }
function f335() { }
function f336() { }
function f337() { }
function f338() { }
function f339() { }
function f340() { }
function f341() { }
function f342() { }
function f343() { }
function f344() { }
function f345() { }
function f346() { }
function f347() { }
function f348() { }
function f349() { }
function f350() { }
function f351() { }
function f352() { }
function f353() { }
function f354() { }
function f355() { }
function f356() { }
function f357() { }
function f358() { }
function f359() { }
function f360() { }
function f361() { }
function f362() { }
function f363() { }
function f364() { }
function f365() { }
function f366() { }
function f367() { }
function f368() { }
function f369() { }
function f370() { }
function f371() { }
function f372() { }
function f373() { }
function f374() { }
function f375() { }
function f376() { }
function f377() { }
function f378() { }
function f379() { }
function f380() { }
function f381() { }
function f382() { }
function f383() { }
function f384() { }
function f385() { }
function f386() { }
--- stderr
Error: Too Many User Functions Defined.
Line: 387
Record: 0
--- status
5

=== a function header needs the 387th local list
--- args
-f
prog
--- file prog
BEGIN {
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
}
function f() { }
function g() { }
--- stderr
Error: Exceeded Limits on Number of Local Variable Definitions (2).
Line: 389
Record: 0
--- status
5

=== the 387th operand on the scan stack
--- args
-f
prog
--- file prog
BEGIN {
  x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = x = 1;
}
--- stderr
Error: Exceeded Internal Stack Size on Scan.
Line: 2
Record: 0
--- status
5

=== parentheses nested 1001 deep
--- args
-f
prog
--- file prog
BEGIN {
  (((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));
}
--- stderr
Error: Exceeded Internal Stack Size on Scan.
Line: 2
Record: 0
--- status
5

=== a conditional without its colon
--- args
-f
prog
--- file prog
BEGIN {
  x = c ? 1;
}
--- stderr
Error: Conditional Expression Error - Missing ':'
Line: 2
Record: 0
--- status
5

=== a constant on the left of in
--- program
BEGIN { if ("k" in a) print; }
--- stderr
Error: 'in' Operator Needs Variable As Left Operand
--- status
5

=== a constant on the right of in
--- program
BEGIN { if (k in 3) print; }
--- stderr
Error: 'in' Operator Needs Array As Right Operand
--- status
5

=== a grouping without its closing parenthesis
--- args
-f
prog
--- file prog
BEGIN {
  x = (1 + 2;
}
--- stderr
Error: Missing ')' in Expression Grouping.
Line: 2
Record: 0
--- status
5

=== a pre-increment of a constant
--- program
BEGIN { --3; }
--- stderr
Error: Pre-Increment/Decrement Operators Need Variable.
--- status
5

=== a post-increment of a constant
--- program
BEGIN { x = 3++; }
--- stderr
Error: Post-Increment/Decrement Operators Need Variable.
--- status
5

=== a subscripted constant
--- program
BEGIN { x = 3[1]; }
--- stderr
Error: Need Variable for Array Reference
--- status
5

=== an empty subscript
--- program
BEGIN { x = a[]; }
--- stderr
Error: Missing Index For Array
--- status
5

=== a subscript without its closing bracket
--- args
-f
prog
--- file prog
BEGIN {
  x = a[1;
}
--- stderr
Error: Missing ']' Terminating array index.
Line: 2
Record: 0
--- status
5

=== the 387th global variable
--- args
-f
prog
--- file prog
BEGIN {
  v1;
  v2;
  v3;
  v4;
  v5;
  v6;
  v7;
  v8;
  v9;
  v10;
  v11;
  v12;
  v13;
  v14;
  v15;
  v16;
  v17;
  v18;
  v19;
  v20;
  v21;
  v22;
  v23;
  v24;
  v25;
  v26;
  v27;
  v28;
  v29;
  v30;
  v31;
  v32;
  v33;
  v34;
  v35;
  v36;
  v37;
  v38;
  v39;
  v40;
  v41;
  v42;
  v43;
  v44;
  v45;
  v46;
  v47;
  v48;
  v49;
  v50;
  v51;
  v52;
  v53;
  v54;
  v55;
  v56;
  v57;
  v58;
  v59;
  v60;
  v61;
  v62;
  v63;
  v64;
  v65;
  v66;
  v67;
  v68;
  v69;
  v70;
  v71;
  v72;
  v73;
  v74;
  v75;
  v76;
  v77;
  v78;
  v79;
  v80;
  v81;
  v82;
  v83;
  v84;
  v85;
  v86;
  v87;
  v88;
  v89;
  v90;
  v91;
  v92;
  v93;
  v94;
  v95;
  v96;
  v97;
  v98;
  v99;
  v100;
  v101;
  v102;
  v103;
  v104;
  v105;
  v106;
  v107;
  v108;
  v109;
  v110;
  v111;
  v112;
  v113;
  v114;
  v115;
  v116;
  v117;
  v118;
  v119;
  v120;
  v121;
  v122;
  v123;
  v124;
  v125;
  v126;
  v127;
  v128;
  v129;
  v130;
  v131;
  v132;
  v133;
  v134;
  v135;
  v136;
  v137;
  v138;
  v139;
  v140;
  v141;
  v142;
  v143;
  v144;
  v145;
  v146;
  v147;
  v148;
  v149;
  v150;
  v151;
  v152;
  v153;
  v154;
  v155;
  v156;
  v157;
  v158;
  v159;
  v160;
  v161;
  v162;
  v163;
  v164;
  v165;
  v166;
  v167;
  v168;
  v169;
  v170;
  v171;
  v172;
  v173;
  v174;
  v175;
  v176;
  v177;
  v178;
  v179;
  v180;
  v181;
  v182;
  v183;
  v184;
  v185;
  v186;
  v187;
  v188;
  v189;
  v190;
  v191;
  v192;
  v193;
  v194;
  v195;
  v196;
  v197;
  v198;
  v199;
  v200;
  v201;
  v202;
  v203;
  v204;
  v205;
  v206;
  v207;
  v208;
  v209;
  v210;
  v211;
  v212;
  v213;
  v214;
  v215;
  v216;
  v217;
  v218;
  v219;
  v220;
  v221;
  v222;
  v223;
  v224;
  v225;
  v226;
  v227;
  v228;
  v229;
  v230;
  v231;
  v232;
  v233;
  v234;
  v235;
  v236;
  v237;
  v238;
  v239;
  v240;
  v241;
  v242;
  v243;
  v244;
  v245;
  v246;
  v247;
  v248;
  v249;
  v250;
  v251;
  v252;
  v253;
  v254;
  v255;
  v256;
  v257;
  v258;
  v259;
  v260;
  v261;
  v262;
  v263;
  v264;
  v265;
  v266;
  v267;
  v268;
  v269;
  v270;
  v271;
  v272;
  v273;
  v274;
  v275;
  v276;
  v277;
  v278;
  v279;
  v280;
  v281;
  v282;
  v283;
  v284;
  v285;
  v286;
  v287;
  v288;
  v289;
  v290;
  v291;
  v292;
  v293;
  v294;
  v295;
  v296;
  v297;
  v298;
  v299;
  v300;
  v301;
  v302;
  v303;
  v304;
  v305;
  v306;
  v307;
  v308;
  v309;
  v310;
  v311;
  v312;
  v313;
  v314;
  v315;
  v316;
  v317;
  v318;
  v319;
  v320;
  v321;
  v322;
  v323;
  v324;
  v325;
  v326;
  v327;
  v328;
  v329;
  v330;
  v331;
  v332;
  v333;
  v334;
  v335;
  v336;
  v337;
  v338;
  v339;
  v340;
  v341;
  v342;
  v343;
  v344;
  v345;
  v346;
  v347;
  v348;
  v349;
  v350;
  v351;
  v352;
  v353;
  v354;
  v355;
  v356;
  v357;
}
--- stderr
Error: Exceeded Max. Limits On Number Of Variables.
Line: 358
Record: 0
--- status
5

=== if without its closing parenthesis
--- args
-f
prog
--- file prog
BEGIN {
  if (x; y = 1;
}
--- stderr
Error: 'if' Keyword - No Terminating ')' On Test Expression.
Line: 2
Record: 0
--- status
5

=== while without its closing parenthesis
--- program
{ while (x ; }
--- stderr
Error: 'while' Keyword - No Terminating ')' On Test Expression.
--- status
5

=== do without its while part
--- args
-f
prog
--- file prog
BEGIN {
  do x++;
  x = 1;
}
--- stderr
Error: Missing 'while' Part Of 'do'.
Line: 3
Record: 0
--- status
5

=== the while part of do without its parenthesis
--- program
BEGIN { do x++; while x; }
--- stderr
Error: Missing '(' On 'while' Part Of 'do'.
--- status
5

=== the while part of do without its closing parenthesis
--- program
BEGIN { do x++; while (x ; }
--- stderr
Error: Missing ')' On 'while' Part Of 'do'.
--- status
5

=== do - while without its semicolon
--- args
-f
prog
--- file prog
BEGIN {
  do x++; while (x < 3)
}
--- stderr
Error: Missing ';' Terminating 'do - while'.
Line: 3
Record: 0
--- status
5

=== for without its parenthesis
--- program
BEGIN { for k in a; }
--- stderr
Error: Missing Opening Parenthesis On 'for'.
--- status
5

=== for with two of its three parts
--- args
-f
prog
--- file prog
BEGIN {
  for (i = 0; i < 3) print i;
}
--- stderr
Error: Improper Syntax - 'for' Conditional.
Line: 2
Record: 0
--- status
5

=== the 386th local statement
--- args
-f
prog
--- file prog
BEGIN {
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
  local a;
}
--- stderr
Error: Exceeded Limits on Number of Local Variable Definitions (1).
Line: 387
Record: 0
--- status
5

=== local without a name
--- program
BEGIN { local; }
--- stderr
Error: No Variables Defined With 'local' Keyword.
--- status
5

=== delete of a constant
--- program
BEGIN { delete 3; }
--- stderr
Error: Need Variable For 'delete' Reference
--- status
5

=== switch without its closing parenthesis
--- program
BEGIN { switch (x ; }
--- stderr
Error: 'switch' Keyword - No Terminating ')' On Expression.
--- status
5

=== default outside a switch
--- program
BEGIN { default: x = 1; }
--- stderr
Error: 'case/default Statement Without Switch Statement.
--- status
5

=== case in a block inside a case body
--- args
-f
prog
--- file prog
BEGIN {
  switch (x) {
  case 1: { case 2: y; }
  }
}
--- stderr
Error: 'case/default Statement Without Switch Statement.
Line: 3
Record: 0
--- status
5

=== a case label without its colon
--- args
-f
prog
--- file prog
BEGIN {
  switch (x) {
  case 1;
  }
}
--- stderr
Error: Missing ':' Following Expression On Case Label.
Line: 3
Record: 0
--- status
5

=== a call without its closing parenthesis
--- args
-f
prog
--- file prog
BEGIN {
  s = substr(t, 1;
}
--- stderr
Error: Missing ')' For Function Call.
Line: 2
Record: 0
--- status
5

=== fprint without arguments
--- program
BEGIN { fprint; }
--- stderr
Error: 'fprint' Function Takes A minimum Of 1 Argument.
--- status
5

=== printf without arguments
--- program
BEGIN { printf; }
--- stderr
Error: printf and 'sprintf' Functions Take A Minimum Of 1 Argument.
--- status
5

=== sprintf without arguments
--- program
BEGIN { s = sprintf(); }
--- stderr
Error: printf and 'sprintf' Functions Take A Minimum Of 1 Argument.
--- status
5

=== fprintf with one argument
--- program
BEGIN { fprintf("f"); }
--- stderr
Error: 'fprintf' Function Needs A Minimum of Two Arguments.
--- status
5

=== getline of a constant
--- program
BEGIN { getline("f"); }
--- stderr
Error: Argument Of 'getline' Has To Be A Variable.
--- status
5

=== rotate of a constant
--- program
BEGIN { rotate(1); }
--- stderr
Error: 'rotate' Function Needs Variable As Argument.
--- status
5

=== justify of a constant
--- program
BEGIN { justify("a", 1, 2); }
--- stderr
Error: 'justify' Function Needs Variable As First Argument.
--- status
5

=== fgetline into a constant
--- program
BEGIN { fgetline("f", "x"); }
--- stderr
Error: Second Argument Of 'fgetline' Has To Be A Variable.
--- status
5

=== pd_sym into a constant
--- program
BEGIN { x = pd_sym(1, 2); }
--- stderr
Error: '[pu]_sym' Function Needs Variable As Second Argument.
--- status
5

=== ud_sym into a constant
--- program
BEGIN { x = ud_sym("n", "v"); }
--- stderr
Error: '[pu]_sym' Function Needs Variable As Second Argument.
--- status
5

=== the count message of {{fn}}
--- program
BEGIN { x = {{fn}}({{args}}); }
--- stderr
Error: Improper Number Of Arguments, {{named}} Function.
--- status
5
--- table
fn       | args       | named
getline  | a, b       | getline
strupr   |            | strupr
strlwr   | a, b       | strlwr
match    | s          | match
sub      | r          | (g)sub
gsub     | r, s, t, u | (g)sub
index    | s          | index
split    | s, a, b, c | split
substr   | s, 1, 2, 3 | substr
srev     | a, b       | strrev
strim    | a, b, c, d | strim
stran    |            | stran
stime    | a, b       | stime
sdate    |            | sdate
rotate   | a, b       | rotate
center   | s          | center
copies   | s, 2, 3    | copies
deletec  | s, 1       | deletec
insert   | s, t       | insert
overlay  | s, t, 1, 2 | overlay
remove   | s          | remove
srange   | s, t, u    | srange
atan2    | y          | atan2
cos      |            | cos
exp      | a, b       | exp
int      | a, b       | int
log      |            | log
rand     | 1          | rand
sin      | a, b       | sin
sqrt     |            | sqrt
srand    | a, b       | srand
cosh     |            | cosh
sinh     | a, b       | sinh
acos     |            | acos
asin     | a, b       | asin
log10    |            | log10
fract    | a, b       | fract
replace  |            | replace
pi       | 1          | pi
close    |            | close
system   | a, b       | system
justify  | a, 1       | justify
fgetline | f, a, b    | fgetline
execute  | a, b, c, d | execute
pd_sym   |            | [pu]_sym
ud_sym   | a, b, c    | [pu]_sym
e_type   | a, b       | e_type

=== the 65537th distinct string constant
--- args
-f
prog
--- file prog
BEGIN {
x="""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý";
x="þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü";
x="ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û";
x="ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú";
x="û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù";
x="ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø";
x="ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷";
x="ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö";
x="÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ";
x="ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""	""	""	""	""	""	""	""	""		""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	 ""	!""	#""	$""	%""	&""	'""	(""	)""	*""	+""	,""	-""	.""	/""	0""	1""	2""	3""	4""	5""	6""	7""	8""	9""	:""	;""	<""	=""	>""	?""	@""	A""	B""	C""	D""	E""	F""	G""	H""	I""	J""	K""	L""	M""	N""	O""	P""	Q""	R""	S""	T""	U""	V""	W""	X""	Y""	Z""	[""	]""	^""	_""	`""	a""	b""	c""	d""	e""	f""	g""	h""	i""	j""	k""	l""	m""	n""	o""	p""	q""	r""	s""	t""	u""	v""	w""	x""	y""	z""	{""	|""	}""	~""	""	€""	""	‚""	ƒ""	„""	…""	†""	‡""	ˆ""	‰""	Š""	‹""	Œ""	""	Ž""	""	""	‘""	’""	“""	”""	•""	–""	—""	˜""	™""	š""	›""	œ""	""	ž""	Ÿ""	 ""	¡""	¢""	£""	¤""	¥""	¦""	§""	¨""	©""	ª""	«""	¬""	­""	®""	¯""	°""	±""	²""	³""	´""	µ""	¶""	·""	¸""	¹""	º""	»""	¼""	½""	¾""	¿""	À""	Á""	Â""	Ã""	Ä""	Å""	Æ""	Ç""	È""	É""	Ê""	Ë""	Ì""	Í""	Î""	Ï""	Ð""	Ñ""	Ò""	Ó""	Ô""	Õ""	Ö""	×""	Ø""	Ù""	Ú""	Û""	Ü""	Ý""	Þ""	ß""	à""	á""	â""	ã""	ä""	å""	æ""	ç""	è""	é""	ê""	ë""	ì""	í""	î""	ï""	ð""	ñ""	ò""	ó""	ô";
x="	õ""	ö""	÷""	ø""	ù""	ú""	û""	ü""	ý""	þ""	ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó";
x="ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò";
x="ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ";
x="ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð";
x="ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï";
x="ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î";
x="ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í";
x="î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì";
x="í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë";
x="ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê";
x="ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é";
x="ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è";
x="é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç";
x="è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ";
x="ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å";
x="æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä";
x="å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã";
x="ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â";
x="ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á";
x="â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à";
x="á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ"" "" "" "" "" "" "" "" "" 	"" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""  "" !"" #"" $"" %"" &"" '"" ("" )"" *"" +"" ,"" -"" ."" /"" 0"" 1"" 2"" 3"" 4"" 5"" 6"" 7"" 8"" 9"" :"" ;"" <"" ="" >"" ?"" @"" A"" B"" C"" D"" E"" F"" G"" H"" I"" J"" K"" L"" M"" N"" O"" P"" Q"" R"" S"" T"" U"" V"" W"" X"" Y"" Z"" ["" ]"" ^"" _"" `"" a"" b"" c"" d"" e"" f"" g"" h"" i"" j"" k"" l"" m"" n"" o"" p"" q"" r"" s"" t"" u"" v"" w"" x"" y"" z"" {"" |"" }"" ~"" "" €"" "" ‚"" ƒ"" „"" …"" †"" ‡"" ˆ"" ‰"" Š"" ‹"" Œ"" "" Ž"" "" "" ‘"" ’"" “"" ”"" •"" –"" —"" ˜"" ™"" š"" ›"" œ"" "" ž"" Ÿ""  "" ¡"" ¢"" £"" ¤"" ¥"" ¦"" §"" ¨"" ©"" ª"" «"" ¬"" ­"" ®"" ¯"" °"" ±"" ²"" ³"" ´"" µ"" ¶"" ·"" ¸"" ¹"" º"" »"" ¼"" ½"" ¾"" ¿"" À"" Á"" Â"" Ã"" Ä"" Å"" Æ"" Ç"" È"" É"" Ê"" Ë"" Ì"" Í"" Î"" Ï"" Ð"" Ñ"" Ò"" Ó"" Ô"" Õ"" Ö"" ×"" Ø"" Ù"" Ú"" Û"" Ü"" Ý"" Þ"" ß";
x=" à"" á"" â"" ã"" ä"" å"" æ"" ç"" è"" é"" ê"" ë"" ì"" í"" î"" ï"" ð"" ñ"" ò"" ó"" ô"" õ"" ö"" ÷"" ø"" ù"" ú"" û"" ü"" ý"" þ"" ÿ""!""!""!""!""!""!""!""!""!	""!""!""!""!""!""!""!""!""!""!""!""!""!""!""!""!""!""!""!""!""! ""!!""!#""!$""!%""!&""!'""!(""!)""!*""!+""!,""!-""!.""!/""!0""!1""!2""!3""!4""!5""!6""!7""!8""!9""!:""!;""!<""!=""!>""!?""!@""!A""!B""!C""!D""!E""!F""!G""!H""!I""!J""!K""!L""!M""!N""!O""!P""!Q""!R""!S""!T""!U""!V""!W""!X""!Y""!Z""![""!]""!^""!_""!`""!a""!b""!c""!d""!e""!f""!g""!h""!i""!j""!k""!l""!m""!n""!o""!p""!q""!r""!s""!t""!u""!v""!w""!x""!y""!z""!{""!|""!}""!~""!""!€""!""!‚""!ƒ""!„""!…""!†""!‡""!ˆ""!‰""!Š""!‹""!Œ""!""!Ž""!""!""!‘""!’""!“""!”""!•""!–""!—""!˜""!™""!š""!›""!œ""!""!ž""!Ÿ""! ""!¡""!¢""!£""!¤""!¥""!¦""!§""!¨""!©""!ª""!«""!¬""!­""!®""!¯""!°""!±""!²""!³""!´""!µ""!¶""!·""!¸""!¹""!º""!»""!¼""!½""!¾""!¿""!À""!Á""!Â""!Ã""!Ä""!Å""!Æ""!Ç""!È""!É""!Ê""!Ë""!Ì""!Í""!Î""!Ï""!Ð""!Ñ""!Ò""!Ó""!Ô""!Õ""!Ö""!×""!Ø""!Ù""!Ú""!Û""!Ü""!Ý""!Þ";
x="!ß""!à""!á""!â""!ã""!ä""!å""!æ""!ç""!è""!é""!ê""!ë""!ì""!í""!î""!ï""!ð""!ñ""!ò""!ó""!ô""!õ""!ö""!÷""!ø""!ù""!ú""!û""!ü""!ý""!þ""!ÿ""#""#""#""#""#""#""#""#""#	""#""#""#""#""#""#""#""#""#""#""#""#""#""#""#""#""#""#""#""#""# ""#!""##""#$""#%""#&""#'""#(""#)""#*""#+""#,""#-""#.""#/""#0""#1""#2""#3""#4""#5""#6""#7""#8""#9""#:""#;""#<""#=""#>""#?""#@""#A""#B""#C""#D""#E""#F""#G""#H""#I""#J""#K""#L""#M""#N""#O""#P""#Q""#R""#S""#T""#U""#V""#W""#X""#Y""#Z""#[""#]""#^""#_""#`""#a""#b""#c""#d""#e""#f""#g""#h""#i""#j""#k""#l""#m""#n""#o""#p""#q""#r""#s""#t""#u""#v""#w""#x""#y""#z""#{""#|""#}""#~""#""#€""#""#‚""#ƒ""#„""#…""#†""#‡""#ˆ""#‰""#Š""#‹""#Œ""#""#Ž""#""#""#‘""#’""#“""#”""#•""#–""#—""#˜""#™""#š""#›""#œ""#""#ž""#Ÿ""# ""#¡""#¢""#£""#¤""#¥""#¦""#§""#¨""#©""#ª""#«""#¬""#­""#®""#¯""#°""#±""#²""#³""#´""#µ""#¶""#·""#¸""#¹""#º""#»""#¼""#½""#¾""#¿""#À""#Á""#Â""#Ã""#Ä""#Å""#Æ""#Ç""#È""#É""#Ê""#Ë""#Ì""#Í""#Î""#Ï""#Ð""#Ñ""#Ò""#Ó""#Ô""#Õ""#Ö""#×""#Ø""#Ù""#Ú""#Û""#Ü""#Ý";
x="#Þ""#ß""#à""#á""#â""#ã""#ä""#å""#æ""#ç""#è""#é""#ê""#ë""#ì""#í""#î""#ï""#ð""#ñ""#ò""#ó""#ô""#õ""#ö""#÷""#ø""#ù""#ú""#û""#ü""#ý""#þ""#ÿ""$""$""$""$""$""$""$""$""$	""$""$""$""$""$""$""$""$""$""$""$""$""$""$""$""$""$""$""$""$""$ ""$!""$#""$$""$%""$&""$'""$(""$)""$*""$+""$,""$-""$.""$/""$0""$1""$2""$3""$4""$5""$6""$7""$8""$9""$:""$;""$<""$=""$>""$?""$@""$A""$B""$C""$D""$E""$F""$G""$H""$I""$J""$K""$L""$M""$N""$O""$P""$Q""$R""$S""$T""$U""$V""$W""$X""$Y""$Z""$[""$]""$^""$_""$`""$a""$b""$c""$d""$e""$f""$g""$h""$i""$j""$k""$l""$m""$n""$o""$p""$q""$r""$s""$t""$u""$v""$w""$x""$y""$z""${""$|""$}""$~""$""$€""$""$‚""$ƒ""$„""$…""$†""$‡""$ˆ""$‰""$Š""$‹""$Œ""$""$Ž""$""$""$‘""$’""$“""$”""$•""$–""$—""$˜""$™""$š""$›""$œ""$""$ž""$Ÿ""$ ""$¡""$¢""$£""$¤""$¥""$¦""$§""$¨""$©""$ª""$«""$¬""$­""$®""$¯""$°""$±""$²""$³""$´""$µ""$¶""$·""$¸""$¹""$º""$»""$¼""$½""$¾""$¿""$À""$Á""$Â""$Ã""$Ä""$Å""$Æ""$Ç""$È""$É""$Ê""$Ë""$Ì""$Í""$Î""$Ï""$Ð""$Ñ""$Ò""$Ó""$Ô""$Õ""$Ö""$×""$Ø""$Ù""$Ú""$Û""$Ü";
x="$Ý""$Þ""$ß""$à""$á""$â""$ã""$ä""$å""$æ""$ç""$è""$é""$ê""$ë""$ì""$í""$î""$ï""$ð""$ñ""$ò""$ó""$ô""$õ""$ö""$÷""$ø""$ù""$ú""$û""$ü""$ý""$þ""$ÿ""%""%""%""%""%""%""%""%""%	""%""%""%""%""%""%""%""%""%""%""%""%""%""%""%""%""%""%""%""%""% ""%!""%#""%$""%%""%&""%'""%(""%)""%*""%+""%,""%-""%.""%/""%0""%1""%2""%3""%4""%5""%6""%7""%8""%9""%:""%;""%<""%=""%>""%?""%@""%A""%B""%C""%D""%E""%F""%G""%H""%I""%J""%K""%L""%M""%N""%O""%P""%Q""%R""%S""%T""%U""%V""%W""%X""%Y""%Z""%[""%]""%^""%_""%`""%a""%b""%c""%d""%e""%f""%g""%h""%i""%j""%k""%l""%m""%n""%o""%p""%q""%r""%s""%t""%u""%v""%w""%x""%y""%z""%{""%|""%}""%~""%""%€""%""%‚""%ƒ""%„""%…""%†""%‡""%ˆ""%‰""%Š""%‹""%Œ""%""%Ž""%""%""%‘""%’""%“""%”""%•""%–""%—""%˜""%™""%š""%›""%œ""%""%ž""%Ÿ""% ""%¡""%¢""%£""%¤""%¥""%¦""%§""%¨""%©""%ª""%«""%¬""%­""%®""%¯""%°""%±""%²""%³""%´""%µ""%¶""%·""%¸""%¹""%º""%»""%¼""%½""%¾""%¿""%À""%Á""%Â""%Ã""%Ä""%Å""%Æ""%Ç""%È""%É""%Ê""%Ë""%Ì""%Í""%Î""%Ï""%Ð""%Ñ""%Ò""%Ó""%Ô""%Õ""%Ö""%×""%Ø""%Ù""%Ú""%Û";
x="%Ü""%Ý""%Þ""%ß""%à""%á""%â""%ã""%ä""%å""%æ""%ç""%è""%é""%ê""%ë""%ì""%í""%î""%ï""%ð""%ñ""%ò""%ó""%ô""%õ""%ö""%÷""%ø""%ù""%ú""%û""%ü""%ý""%þ""%ÿ""&""&""&""&""&""&""&""&""&	""&""&""&""&""&""&""&""&""&""&""&""&""&""&""&""&""&""&""&""&""& ""&!""&#""&$""&%""&&""&'""&(""&)""&*""&+""&,""&-""&.""&/""&0""&1""&2""&3""&4""&5""&6""&7""&8""&9""&:""&;""&<""&=""&>""&?""&@""&A""&B""&C""&D""&E""&F""&G""&H""&I""&J""&K""&L""&M""&N""&O""&P""&Q""&R""&S""&T""&U""&V""&W""&X""&Y""&Z""&[""&]""&^""&_""&`""&a""&b""&c""&d""&e""&f""&g""&h""&i""&j""&k""&l""&m""&n""&o""&p""&q""&r""&s""&t""&u""&v""&w""&x""&y""&z""&{""&|""&}""&~""&""&€""&""&‚""&ƒ""&„""&…""&†""&‡""&ˆ""&‰""&Š""&‹""&Œ""&""&Ž""&""&""&‘""&’""&“""&”""&•""&–""&—""&˜""&™""&š""&›""&œ""&""&ž""&Ÿ""& ""&¡""&¢""&£""&¤""&¥""&¦""&§""&¨""&©""&ª""&«""&¬""&­""&®""&¯""&°""&±""&²""&³""&´""&µ""&¶""&·""&¸""&¹""&º""&»""&¼""&½""&¾""&¿""&À""&Á""&Â""&Ã""&Ä""&Å""&Æ""&Ç""&È""&É""&Ê""&Ë""&Ì""&Í""&Î""&Ï""&Ð""&Ñ""&Ò""&Ó""&Ô""&Õ""&Ö""&×""&Ø""&Ù""&Ú";
x="&Û""&Ü""&Ý""&Þ""&ß""&à""&á""&â""&ã""&ä""&å""&æ""&ç""&è""&é""&ê""&ë""&ì""&í""&î""&ï""&ð""&ñ""&ò""&ó""&ô""&õ""&ö""&÷""&ø""&ù""&ú""&û""&ü""&ý""&þ""&ÿ""'""'""'""'""'""'""'""'""'	""'""'""'""'""'""'""'""'""'""'""'""'""'""'""'""'""'""'""'""'""' ""'!""'#""'$""'%""'&""''""'(""')""'*""'+""',""'-""'.""'/""'0""'1""'2""'3""'4""'5""'6""'7""'8""'9""':""';""'<""'=""'>""'?""'@""'A""'B""'C""'D""'E""'F""'G""'H""'I""'J""'K""'L""'M""'N""'O""'P""'Q""'R""'S""'T""'U""'V""'W""'X""'Y""'Z""'[""']""'^""'_""'`""'a""'b""'c""'d""'e""'f""'g""'h""'i""'j""'k""'l""'m""'n""'o""'p""'q""'r""'s""'t""'u""'v""'w""'x""'y""'z""'{""'|""'}""'~""'""'€""'""'‚""'ƒ""'„""'…""'†""'‡""'ˆ""'‰""'Š""'‹""'Œ""'""'Ž""'""'""'‘""'’""'“""'”""'•""'–""'—""'˜""'™""'š""'›""'œ""'""'ž""'Ÿ""' ""'¡""'¢""'£""'¤""'¥""'¦""'§""'¨""'©""'ª""'«""'¬""'­""'®""'¯""'°""'±""'²""'³""'´""'µ""'¶""'·""'¸""'¹""'º""'»""'¼""'½""'¾""'¿""'À""'Á""'Â""'Ã""'Ä""'Å""'Æ""'Ç""'È""'É""'Ê""'Ë""'Ì""'Í""'Î""'Ï""'Ð""'Ñ""'Ò""'Ó""'Ô""'Õ""'Ö""'×""'Ø""'Ù";
x="'Ú""'Û""'Ü""'Ý""'Þ""'ß""'à""'á""'â""'ã""'ä""'å""'æ""'ç""'è""'é""'ê""'ë""'ì""'í""'î""'ï""'ð""'ñ""'ò""'ó""'ô""'õ""'ö""'÷""'ø""'ù""'ú""'û""'ü""'ý""'þ""'ÿ""(""(""(""(""(""(""(""(""(	""(""(""(""(""(""(""(""(""(""(""(""(""(""(""(""(""(""(""(""(""( ""(!""(#""($""(%""(&""('""((""()""(*""(+""(,""(-""(.""(/""(0""(1""(2""(3""(4""(5""(6""(7""(8""(9""(:""(;""(<""(=""(>""(?""(@""(A""(B""(C""(D""(E""(F""(G""(H""(I""(J""(K""(L""(M""(N""(O""(P""(Q""(R""(S""(T""(U""(V""(W""(X""(Y""(Z""([""(]""(^""(_""(`""(a""(b""(c""(d""(e""(f""(g""(h""(i""(j""(k""(l""(m""(n""(o""(p""(q""(r""(s""(t""(u""(v""(w""(x""(y""(z""({""(|""(}""(~""(""(€""(""(‚""(ƒ""(„""(…""(†""(‡""(ˆ""(‰""(Š""(‹""(Œ""(""(Ž""(""(""(‘""(’""(“""(”""(•""(–""(—""(˜""(™""(š""(›""(œ""(""(ž""(Ÿ""( ""(¡""(¢""(£""(¤""(¥""(¦""(§""(¨""(©""(ª""(«""(¬""(­""(®""(¯""(°""(±""(²""(³""(´""(µ""(¶""(·""(¸""(¹""(º""(»""(¼""(½""(¾""(¿""(À""(Á""(Â""(Ã""(Ä""(Å""(Æ""(Ç""(È""(É""(Ê""(Ë""(Ì""(Í""(Î""(Ï""(Ð""(Ñ""(Ò""(Ó""(Ô""(Õ""(Ö""(×""(Ø";
x="(Ù""(Ú""(Û""(Ü""(Ý""(Þ""(ß""(à""(á""(â""(ã""(ä""(å""(æ""(ç""(è""(é""(ê""(ë""(ì""(í""(î""(ï""(ð""(ñ""(ò""(ó""(ô""(õ""(ö""(÷""(ø""(ù""(ú""(û""(ü""(ý""(þ""(ÿ"")"")"")"")"")"")"")"")"")	"")"")"")"")"")"")"")"")"")"")"")"")"")"")"")"")"")"")"")"")"") "")!"")#"")$"")%"")&"")'"")(""))"")*"")+""),"")-"")."")/"")0"")1"")2"")3"")4"")5"")6"")7"")8"")9""):"");"")<"")="")>"")?"")@"")A"")B"")C"")D"")E"")F"")G"")H"")I"")J"")K"")L"")M"")N"")O"")P"")Q"")R"")S"")T"")U"")V"")W"")X"")Y"")Z"")["")]"")^"")_"")`"")a"")b"")c"")d"")e"")f"")g"")h"")i"")j"")k"")l"")m"")n"")o"")p"")q"")r"")s"")t"")u"")v"")w"")x"")y"")z""){"")|"")}"")~"")"")€"")"")‚"")ƒ"")„"")…"")†"")‡"")ˆ"")‰"")Š"")‹"")Œ"")"")Ž"")"")"")‘"")’"")“"")”"")•"")–"")—"")˜"")™"")š"")›"")œ"")"")ž"")Ÿ"") "")¡"")¢"")£"")¤"")¥"")¦"")§"")¨"")©"")ª"")«"")¬"")­"")®"")¯"")°"")±"")²"")³"")´"")µ"")¶"")·"")¸"")¹"")º"")»"")¼"")½"")¾"")¿"")À"")Á"")Â"")Ã"")Ä"")Å"")Æ"")Ç"")È"")É"")Ê"")Ë"")Ì"")Í"")Î"")Ï"")Ð"")Ñ"")Ò"")Ó"")Ô"")Õ"")Ö"")×";
x=")Ø"")Ù"")Ú"")Û"")Ü"")Ý"")Þ"")ß"")à"")á"")â"")ã"")ä"")å"")æ"")ç"")è"")é"")ê"")ë"")ì"")í"")î"")ï"")ð"")ñ"")ò"")ó"")ô"")õ"")ö"")÷"")ø"")ù"")ú"")û"")ü"")ý"")þ"")ÿ""*""*""*""*""*""*""*""*""*	""*""*""*""*""*""*""*""*""*""*""*""*""*""*""*""*""*""*""*""*""* ""*!""*#""*$""*%""*&""*'""*(""*)""**""*+""*,""*-""*.""*/""*0""*1""*2""*3""*4""*5""*6""*7""*8""*9""*:""*;""*<""*=""*>""*?""*@""*A""*B""*C""*D""*E""*F""*G""*H""*I""*J""*K""*L""*M""*N""*O""*P""*Q""*R""*S""*T""*U""*V""*W""*X""*Y""*Z""*[""*]""*^""*_""*`""*a""*b""*c""*d""*e""*f""*g""*h""*i""*j""*k""*l""*m""*n""*o""*p""*q""*r""*s""*t""*u""*v""*w""*x""*y""*z""*{""*|""*}""*~""*""*€""*""*‚""*ƒ""*„""*…""*†""*‡""*ˆ""*‰""*Š""*‹""*Œ""*""*Ž""*""*""*‘""*’""*“""*”""*•""*–""*—""*˜""*™""*š""*›""*œ""*""*ž""*Ÿ""* ""*¡""*¢""*£""*¤""*¥""*¦""*§""*¨""*©""*ª""*«""*¬""*­""*®""*¯""*°""*±""*²""*³""*´""*µ""*¶""*·""*¸""*¹""*º""*»""*¼""*½""*¾""*¿""*À""*Á""*Â""*Ã""*Ä""*Å""*Æ""*Ç""*È""*É""*Ê""*Ë""*Ì""*Í""*Î""*Ï""*Ð""*Ñ""*Ò""*Ó""*Ô""*Õ""*Ö";
x="*×""*Ø""*Ù""*Ú""*Û""*Ü""*Ý""*Þ""*ß""*à""*á""*â""*ã""*ä""*å""*æ""*ç""*è""*é""*ê""*ë""*ì""*í""*î""*ï""*ð""*ñ""*ò""*ó""*ô""*õ""*ö""*÷""*ø""*ù""*ú""*û""*ü""*ý""*þ""*ÿ""+""+""+""+""+""+""+""+""+	""+""+""+""+""+""+""+""+""+""+""+""+""+""+""+""+""+""+""+""+""+ ""+!""+#""+$""+%""+&""+'""+(""+)""+*""++""+,""+-""+.""+/""+0""+1""+2""+3""+4""+5""+6""+7""+8""+9""+:""+;""+<""+=""+>""+?""+@""+A""+B""+C""+D""+E""+F""+G""+H""+I""+J""+K""+L""+M""+N""+O""+P""+Q""+R""+S""+T""+U""+V""+W""+X""+Y""+Z""+[""+]""+^""+_""+`""+a""+b""+c""+d""+e""+f""+g""+h""+i""+j""+k""+l""+m""+n""+o""+p""+q""+r""+s""+t""+u""+v""+w""+x""+y""+z""+{""+|""+}""+~""+""+€""+""+‚""+ƒ""+„""+…""+†""+‡""+ˆ""+‰""+Š""+‹""+Œ""+""+Ž""+""+""+‘""+’""+“""+”""+•""+–""+—""+˜""+™""+š""+›""+œ""+""+ž""+Ÿ""+ ""+¡""+¢""+£""+¤""+¥""+¦""+§""+¨""+©""+ª""+«""+¬""+­""+®""+¯""+°""+±""+²""+³""+´""+µ""+¶""+·""+¸""+¹""+º""+»""+¼""+½""+¾""+¿""+À""+Á""+Â""+Ã""+Ä""+Å""+Æ""+Ç""+È""+É""+Ê""+Ë""+Ì""+Í""+Î""+Ï""+Ð""+Ñ""+Ò""+Ó""+Ô""+Õ";
x="+Ö""+×""+Ø""+Ù""+Ú""+Û""+Ü""+Ý""+Þ""+ß""+à""+á""+â""+ã""+ä""+å""+æ""+ç""+è""+é""+ê""+ë""+ì""+í""+î""+ï""+ð""+ñ""+ò""+ó""+ô""+õ""+ö""+÷""+ø""+ù""+ú""+û""+ü""+ý""+þ""+ÿ"","","","","","","","","",	"","","","","","","","","","","","","","","","","","","","","", "",!"",#"",$"",%"",&"",'"",("",)"",*"",+"",,"",-"",."",/"",0"",1"",2"",3"",4"",5"",6"",7"",8"",9"",:"",;"",<"",="",>"",?"",@"",A"",B"",C"",D"",E"",F"",G"",H"",I"",J"",K"",L"",M"",N"",O"",P"",Q"",R"",S"",T"",U"",V"",W"",X"",Y"",Z"",["",]"",^"",_"",`"",a"",b"",c"",d"",e"",f"",g"",h"",i"",j"",k"",l"",m"",n"",o"",p"",q"",r"",s"",t"",u"",v"",w"",x"",y"",z"",{"",|"",}"",~"","",€"","",‚"",ƒ"",„"",…"",†"",‡"",ˆ"",‰"",Š"",‹"",Œ"","",Ž"","","",‘"",’"",“"",”"",•"",–"",—"",˜"",™"",š"",›"",œ"","",ž"",Ÿ"", "",¡"",¢"",£"",¤"",¥"",¦"",§"",¨"",©"",ª"",«"",¬"",­"",®"",¯"",°"",±"",²"",³"",´"",µ"",¶"",·"",¸"",¹"",º"",»"",¼"",½"",¾"",¿"",À"",Á"",Â"",Ã"",Ä"",Å"",Æ"",Ç"",È"",É"",Ê"",Ë"",Ì"",Í"",Î"",Ï"",Ð"",Ñ"",Ò"",Ó"",Ô";
x=",Õ"",Ö"",×"",Ø"",Ù"",Ú"",Û"",Ü"",Ý"",Þ"",ß"",à"",á"",â"",ã"",ä"",å"",æ"",ç"",è"",é"",ê"",ë"",ì"",í"",î"",ï"",ð"",ñ"",ò"",ó"",ô"",õ"",ö"",÷"",ø"",ù"",ú"",û"",ü"",ý"",þ"",ÿ""-""-""-""-""-""-""-""-""-	""-""-""-""-""-""-""-""-""-""-""-""-""-""-""-""-""-""-""-""-""- ""-!""-#""-$""-%""-&""-'""-(""-)""-*""-+""-,""--""-.""-/""-0""-1""-2""-3""-4""-5""-6""-7""-8""-9""-:""-;""-<""-=""->""-?""-@""-A""-B""-C""-D""-E""-F""-G""-H""-I""-J""-K""-L""-M""-N""-O""-P""-Q""-R""-S""-T""-U""-V""-W""-X""-Y""-Z""-[""-]""-^""-_""-`""-a""-b""-c""-d""-e""-f""-g""-h""-i""-j""-k""-l""-m""-n""-o""-p""-q""-r""-s""-t""-u""-v""-w""-x""-y""-z""-{""-|""-}""-~""-""-€""-""-‚""-ƒ""-„""-…""-†""-‡""-ˆ""-‰""-Š""-‹""-Œ""-""-Ž""-""-""-‘""-’""-“""-”""-•""-–""-—""-˜""-™""-š""-›""-œ""-""-ž""-Ÿ""- ""-¡""-¢""-£""-¤""-¥""-¦""-§""-¨""-©""-ª""-«""-¬""-­""-®""-¯""-°""-±""-²""-³""-´""-µ""-¶""-·""-¸""-¹""-º""-»""-¼""-½""-¾""-¿""-À""-Á""-Â""-Ã""-Ä""-Å""-Æ""-Ç""-È""-É""-Ê""-Ë""-Ì""-Í""-Î""-Ï""-Ð""-Ñ""-Ò""-Ó";
x="-Ô""-Õ""-Ö""-×""-Ø""-Ù""-Ú""-Û""-Ü""-Ý""-Þ""-ß""-à""-á""-â""-ã""-ä""-å""-æ""-ç""-è""-é""-ê""-ë""-ì""-í""-î""-ï""-ð""-ñ""-ò""-ó""-ô""-õ""-ö""-÷""-ø""-ù""-ú""-û""-ü""-ý""-þ""-ÿ"".""."".""."".""."".""."".	"".""."".""."".""."".""."".""."".""."".""."".""."".""."".""."". "".!"".#"".$"".%"".&"".'"".("".)"".*"".+"".,"".-""..""./"".0"".1"".2"".3"".4"".5"".6"".7"".8"".9"".:"".;"".<"".="".>"".?"".@"".A"".B"".C"".D"".E"".F"".G"".H"".I"".J"".K"".L"".M"".N"".O"".P"".Q"".R"".S"".T"".U"".V"".W"".X"".Y"".Z"".["".]"".^""._"".`"".a"".b"".c"".d"".e"".f"".g"".h"".i"".j"".k"".l"".m"".n"".o"".p"".q"".r"".s"".t"".u"".v"".w"".x"".y"".z"".{"".|"".}"".~""."".€""."".‚"".ƒ"".„"".…"".†"".‡"".ˆ"".‰"".Š"".‹"".Œ""."".Ž"".""."".‘"".’"".“"".”"".•"".–"".—"".˜"".™"".š"".›"".œ""."".ž"".Ÿ"". "".¡"".¢"".£"".¤"".¥"".¦"".§"".¨"".©"".ª"".«"".¬"".­"".®"".¯"".°"".±"".²"".³"".´"".µ"".¶"".·"".¸"".¹"".º"".»"".¼"".½"".¾"".¿"".À"".Á"".Â"".Ã"".Ä"".Å"".Æ"".Ç"".È"".É"".Ê"".Ë"".Ì"".Í"".Î"".Ï"".Ð"".Ñ"".Ò";
x=".Ó"".Ô"".Õ"".Ö"".×"".Ø"".Ù"".Ú"".Û"".Ü"".Ý"".Þ"".ß"".à"".á"".â"".ã"".ä"".å"".æ"".ç"".è"".é"".ê"".ë"".ì"".í"".î"".ï"".ð"".ñ"".ò"".ó"".ô"".õ"".ö"".÷"".ø"".ù"".ú"".û"".ü"".ý"".þ"".ÿ""/""/""/""/""/""/""/""/""/	""/""/""/""/""/""/""/""/""/""/""/""/""/""/""/""/""/""/""/""/""/ ""/!""/#""/$""/%""/&""/'""/(""/)""/*""/+""/,""/-""/.""//""/0""/1""/2""/3""/4""/5""/6""/7""/8""/9""/:""/;""/<""/=""/>""/?""/@""/A""/B""/C""/D""/E""/F""/G""/H""/I""/J""/K""/L""/M""/N""/O""/P""/Q""/R""/S""/T""/U""/V""/W""/X""/Y""/Z""/[""/]""/^""/_""/`""/a""/b""/c""/d""/e""/f""/g""/h""/i""/j""/k""/l""/m""/n""/o""/p""/q""/r""/s""/t""/u""/v""/w""/x""/y""/z""/{""/|""/}""/~""/""/€""/""/‚""/ƒ""/„""/…""/†""/‡""/ˆ""/‰""/Š""/‹""/Œ""/""/Ž""/""/""/‘""/’""/“""/”""/•""/–""/—""/˜""/™""/š""/›""/œ""/""/ž""/Ÿ""/ ""/¡""/¢""/£""/¤""/¥""/¦""/§""/¨""/©""/ª""/«""/¬""/­""/®""/¯""/°""/±""/²""/³""/´""/µ""/¶""/·""/¸""/¹""/º""/»""/¼""/½""/¾""/¿""/À""/Á""/Â""/Ã""/Ä""/Å""/Æ""/Ç""/È""/É""/Ê""/Ë""/Ì""/Í""/Î""/Ï""/Ð""/Ñ";
x="/Ò""/Ó""/Ô""/Õ""/Ö""/×""/Ø""/Ù""/Ú""/Û""/Ü""/Ý""/Þ""/ß""/à""/á""/â""/ã""/ä""/å""/æ""/ç""/è""/é""/ê""/ë""/ì""/í""/î""/ï""/ð""/ñ""/ò""/ó""/ô""/õ""/ö""/÷""/ø""/ù""/ú""/û""/ü""/ý""/þ""/ÿ""0""0""0""0""0""0""0""0""0	""0""0""0""0""0""0""0""0""0""0""0""0""0""0""0""0""0""0""0""0""0 ""0!""0#""0$""0%""0&""0'""0(""0)""0*""0+""0,""0-""0.""0/""00""01""02""03""04""05""06""07""08""09""0:""0;""0<""0=""0>""0?""0@""0A""0B""0C""0D""0E""0F""0G""0H""0I""0J""0K""0L""0M""0N""0O""0P""0Q""0R""0S""0T""0U""0V""0W""0X""0Y""0Z""0[""0]""0^""0_""0`""0a""0b""0c""0d""0e""0f""0g""0h""0i""0j""0k""0l""0m""0n""0o""0p""0q""0r""0s""0t""0u""0v""0w""0x""0y""0z""0{""0|""0}""0~""0""0€""0""0‚""0ƒ""0„""0…""0†""0‡""0ˆ""0‰""0Š""0‹""0Œ""0""0Ž""0""0""0‘""0’""0“""0”""0•""0–""0—""0˜""0™""0š""0›""0œ""0""0ž""0Ÿ""0 ""0¡""0¢""0£""0¤""0¥""0¦""0§""0¨""0©""0ª""0«""0¬""0­""0®""0¯""0°""0±""0²""0³""0´""0µ""0¶""0·""0¸""0¹""0º""0»""0¼""0½""0¾""0¿""0À""0Á""0Â""0Ã""0Ä""0Å""0Æ""0Ç""0È""0É""0Ê""0Ë""0Ì""0Í""0Î""0Ï""0Ð";
x="0Ñ""0Ò""0Ó""0Ô""0Õ""0Ö""0×""0Ø""0Ù""0Ú""0Û""0Ü""0Ý""0Þ""0ß""0à""0á""0â""0ã""0ä""0å""0æ""0ç""0è""0é""0ê""0ë""0ì""0í""0î""0ï""0ð""0ñ""0ò""0ó""0ô""0õ""0ö""0÷""0ø""0ù""0ú""0û""0ü""0ý""0þ""0ÿ""1""1""1""1""1""1""1""1""1	""1""1""1""1""1""1""1""1""1""1""1""1""1""1""1""1""1""1""1""1""1 ""1!""1#""1$""1%""1&""1'""1(""1)""1*""1+""1,""1-""1.""1/""10""11""12""13""14""15""16""17""18""19""1:""1;""1<""1=""1>""1?""1@""1A""1B""1C""1D""1E""1F""1G""1H""1I""1J""1K""1L""1M""1N""1O""1P""1Q""1R""1S""1T""1U""1V""1W""1X""1Y""1Z""1[""1]""1^""1_""1`""1a""1b""1c""1d""1e""1f""1g""1h""1i""1j""1k""1l""1m""1n""1o""1p""1q""1r""1s""1t""1u""1v""1w""1x""1y""1z""1{""1|""1}""1~""1""1€""1""1‚""1ƒ""1„""1…""1†""1‡""1ˆ""1‰""1Š""1‹""1Œ""1""1Ž""1""1""1‘""1’""1“""1”""1•""1–""1—""1˜""1™""1š""1›""1œ""1""1ž""1Ÿ""1 ""1¡""1¢""1£""1¤""1¥""1¦""1§""1¨""1©""1ª""1«""1¬""1­""1®""1¯""1°""1±""1²""1³""1´""1µ""1¶""1·""1¸""1¹""1º""1»""1¼""1½""1¾""1¿""1À""1Á""1Â""1Ã""1Ä""1Å""1Æ""1Ç""1È""1É""1Ê""1Ë""1Ì""1Í""1Î""1Ï";
x="1Ð""1Ñ""1Ò""1Ó""1Ô""1Õ""1Ö""1×""1Ø""1Ù""1Ú""1Û""1Ü""1Ý""1Þ""1ß""1à""1á""1â""1ã""1ä""1å""1æ""1ç""1è""1é""1ê""1ë""1ì""1í""1î""1ï""1ð""1ñ""1ò""1ó""1ô""1õ""1ö""1÷""1ø""1ù""1ú""1û""1ü""1ý""1þ""1ÿ""2""2""2""2""2""2""2""2""2	""2""2""2""2""2""2""2""2""2""2""2""2""2""2""2""2""2""2""2""2""2 ""2!""2#""2$""2%""2&""2'""2(""2)""2*""2+""2,""2-""2.""2/""20""21""22""23""24""25""26""27""28""29""2:""2;""2<""2=""2>""2?""2@""2A""2B""2C""2D""2E""2F""2G""2H""2I""2J""2K""2L""2M""2N""2O""2P""2Q""2R""2S""2T""2U""2V""2W""2X""2Y""2Z""2[""2]""2^""2_""2`""2a""2b""2c""2d""2e""2f""2g""2h""2i""2j""2k""2l""2m""2n""2o""2p""2q""2r""2s""2t""2u""2v""2w""2x""2y""2z""2{""2|""2}""2~""2""2€""2""2‚""2ƒ""2„""2…""2†""2‡""2ˆ""2‰""2Š""2‹""2Œ""2""2Ž""2""2""2‘""2’""2“""2”""2•""2–""2—""2˜""2™""2š""2›""2œ""2""2ž""2Ÿ""2 ""2¡""2¢""2£""2¤""2¥""2¦""2§""2¨""2©""2ª""2«""2¬""2­""2®""2¯""2°""2±""2²""2³""2´""2µ""2¶""2·""2¸""2¹""2º""2»""2¼""2½""2¾""2¿""2À""2Á""2Â""2Ã""2Ä""2Å""2Æ""2Ç""2È""2É""2Ê""2Ë""2Ì""2Í""2Î";
x="2Ï""2Ð""2Ñ""2Ò""2Ó""2Ô""2Õ""2Ö""2×""2Ø""2Ù""2Ú""2Û""2Ü""2Ý""2Þ""2ß""2à""2á""2â""2ã""2ä""2å""2æ""2ç""2è""2é""2ê""2ë""2ì""2í""2î""2ï""2ð""2ñ""2ò""2ó""2ô""2õ""2ö""2÷""2ø""2ù""2ú""2û""2ü""2ý""2þ""2ÿ""3""3""3""3""3""3""3""3""3	""3""3""3""3""3""3""3""3""3""3""3""3""3""3""3""3""3""3""3""3""3 ""3!""3#""3$""3%""3&""3'""3(""3)""3*""3+""3,""3-""3.""3/""30""31""32""33""34""35""36""37""38""39""3:""3;""3<""3=""3>""3?""3@""3A""3B""3C""3D""3E""3F""3G""3H""3I""3J""3K""3L""3M""3N""3O""3P""3Q""3R""3S""3T""3U""3V""3W""3X""3Y""3Z""3[""3]""3^""3_""3`""3a""3b""3c""3d""3e""3f""3g""3h""3i""3j""3k""3l""3m""3n""3o""3p""3q""3r""3s""3t""3u""3v""3w""3x""3y""3z""3{""3|""3}""3~""3""3€""3""3‚""3ƒ""3„""3…""3†""3‡""3ˆ""3‰""3Š""3‹""3Œ""3""3Ž""3""3""3‘""3’""3“""3”""3•""3–""3—""3˜""3™""3š""3›""3œ""3""3ž""3Ÿ""3 ""3¡""3¢""3£""3¤""3¥""3¦""3§""3¨""3©""3ª""3«""3¬""3­""3®""3¯""3°""3±""3²""3³""3´""3µ""3¶""3·""3¸""3¹""3º""3»""3¼""3½""3¾""3¿""3À""3Á""3Â""3Ã""3Ä""3Å""3Æ""3Ç""3È""3É""3Ê""3Ë""3Ì""3Í";
x="3Î""3Ï""3Ð""3Ñ""3Ò""3Ó""3Ô""3Õ""3Ö""3×""3Ø""3Ù""3Ú""3Û""3Ü""3Ý""3Þ""3ß""3à""3á""3â""3ã""3ä""3å""3æ""3ç""3è""3é""3ê""3ë""3ì""3í""3î""3ï""3ð""3ñ""3ò""3ó""3ô""3õ""3ö""3÷""3ø""3ù""3ú""3û""3ü""3ý""3þ""3ÿ""4""4""4""4""4""4""4""4""4	""4""4""4""4""4""4""4""4""4""4""4""4""4""4""4""4""4""4""4""4""4 ""4!""4#""4$""4%""4&""4'""4(""4)""4*""4+""4,""4-""4.""4/""40""41""42""43""44""45""46""47""48""49""4:""4;""4<""4=""4>""4?""4@""4A""4B""4C""4D""4E""4F""4G""4H""4I""4J""4K""4L""4M""4N""4O""4P""4Q""4R""4S""4T""4U""4V""4W""4X""4Y""4Z""4[""4]""4^""4_""4`""4a""4b""4c""4d""4e""4f""4g""4h""4i""4j""4k""4l""4m""4n""4o""4p""4q""4r""4s""4t""4u""4v""4w""4x""4y""4z""4{""4|""4}""4~""4""4€""4""4‚""4ƒ""4„""4…""4†""4‡""4ˆ""4‰""4Š""4‹""4Œ""4""4Ž""4""4""4‘""4’""4“""4”""4•""4–""4—""4˜""4™""4š""4›""4œ""4""4ž""4Ÿ""4 ""4¡""4¢""4£""4¤""4¥""4¦""4§""4¨""4©""4ª""4«""4¬""4­""4®""4¯""4°""4±""4²""4³""4´""4µ""4¶""4·""4¸""4¹""4º""4»""4¼""4½""4¾""4¿""4À""4Á""4Â""4Ã""4Ä""4Å""4Æ""4Ç""4È""4É""4Ê""4Ë""4Ì";
x="4Í""4Î""4Ï""4Ð""4Ñ""4Ò""4Ó""4Ô""4Õ""4Ö""4×""4Ø""4Ù""4Ú""4Û""4Ü""4Ý""4Þ""4ß""4à""4á""4â""4ã""4ä""4å""4æ""4ç""4è""4é""4ê""4ë""4ì""4í""4î""4ï""4ð""4ñ""4ò""4ó""4ô""4õ""4ö""4÷""4ø""4ù""4ú""4û""4ü""4ý""4þ""4ÿ""5""5""5""5""5""5""5""5""5	""5""5""5""5""5""5""5""5""5""5""5""5""5""5""5""5""5""5""5""5""5 ""5!""5#""5$""5%""5&""5'""5(""5)""5*""5+""5,""5-""5.""5/""50""51""52""53""54""55""56""57""58""59""5:""5;""5<""5=""5>""5?""5@""5A""5B""5C""5D""5E""5F""5G""5H""5I""5J""5K""5L""5M""5N""5O""5P""5Q""5R""5S""5T""5U""5V""5W""5X""5Y""5Z""5[""5]""5^""5_""5`""5a""5b""5c""5d""5e""5f""5g""5h""5i""5j""5k""5l""5m""5n""5o""5p""5q""5r""5s""5t""5u""5v""5w""5x""5y""5z""5{""5|""5}""5~""5""5€""5""5‚""5ƒ""5„""5…""5†""5‡""5ˆ""5‰""5Š""5‹""5Œ""5""5Ž""5""5""5‘""5’""5“""5”""5•""5–""5—""5˜""5™""5š""5›""5œ""5""5ž""5Ÿ""5 ""5¡""5¢""5£""5¤""5¥""5¦""5§""5¨""5©""5ª""5«""5¬""5­""5®""5¯""5°""5±""5²""5³""5´""5µ""5¶""5·""5¸""5¹""5º""5»""5¼""5½""5¾""5¿""5À""5Á""5Â""5Ã""5Ä""5Å""5Æ""5Ç""5È""5É""5Ê""5Ë";
x="5Ì""5Í""5Î""5Ï""5Ð""5Ñ""5Ò""5Ó""5Ô""5Õ""5Ö""5×""5Ø""5Ù""5Ú""5Û""5Ü""5Ý""5Þ""5ß""5à""5á""5â""5ã""5ä""5å""5æ""5ç""5è""5é""5ê""5ë""5ì""5í""5î""5ï""5ð""5ñ""5ò""5ó""5ô""5õ""5ö""5÷""5ø""5ù""5ú""5û""5ü""5ý""5þ""5ÿ""6""6""6""6""6""6""6""6""6	""6""6""6""6""6""6""6""6""6""6""6""6""6""6""6""6""6""6""6""6""6 ""6!""6#""6$""6%""6&""6'""6(""6)""6*""6+""6,""6-""6.""6/""60""61""62""63""64""65""66""67""68""69""6:""6;""6<""6=""6>""6?""6@""6A""6B""6C""6D""6E""6F""6G""6H""6I""6J""6K""6L""6M""6N""6O""6P""6Q""6R""6S""6T""6U""6V""6W""6X""6Y""6Z""6[""6]""6^""6_""6`""6a""6b""6c""6d""6e""6f""6g""6h""6i""6j""6k""6l""6m""6n""6o""6p""6q""6r""6s""6t""6u""6v""6w""6x""6y""6z""6{""6|""6}""6~""6""6€""6""6‚""6ƒ""6„""6…""6†""6‡""6ˆ""6‰""6Š""6‹""6Œ""6""6Ž""6""6""6‘""6’""6“""6”""6•""6–""6—""6˜""6™""6š""6›""6œ""6""6ž""6Ÿ""6 ""6¡""6¢""6£""6¤""6¥""6¦""6§""6¨""6©""6ª""6«""6¬""6­""6®""6¯""6°""6±""6²""6³""6´""6µ""6¶""6·""6¸""6¹""6º""6»""6¼""6½""6¾""6¿""6À""6Á""6Â""6Ã""6Ä""6Å""6Æ""6Ç""6È""6É""6Ê";
x="6Ë""6Ì""6Í""6Î""6Ï""6Ð""6Ñ""6Ò""6Ó""6Ô""6Õ""6Ö""6×""6Ø""6Ù""6Ú""6Û""6Ü""6Ý""6Þ""6ß""6à""6á""6â""6ã""6ä""6å""6æ""6ç""6è""6é""6ê""6ë""6ì""6í""6î""6ï""6ð""6ñ""6ò""6ó""6ô""6õ""6ö""6÷""6ø""6ù""6ú""6û""6ü""6ý""6þ""6ÿ""7""7""7""7""7""7""7""7""7	""7""7""7""7""7""7""7""7""7""7""7""7""7""7""7""7""7""7""7""7""7 ""7!""7#""7$""7%""7&""7'""7(""7)""7*""7+""7,""7-""7.""7/""70""71""72""73""74""75""76""77""78""79""7:""7;""7<""7=""7>""7?""7@""7A""7B""7C""7D""7E""7F""7G""7H""7I""7J""7K""7L""7M""7N""7O""7P""7Q""7R""7S""7T""7U""7V""7W""7X""7Y""7Z""7[""7]""7^""7_""7`""7a""7b""7c""7d""7e""7f""7g""7h""7i""7j""7k""7l""7m""7n""7o""7p""7q""7r""7s""7t""7u""7v""7w""7x""7y""7z""7{""7|""7}""7~""7""7€""7""7‚""7ƒ""7„""7…""7†""7‡""7ˆ""7‰""7Š""7‹""7Œ""7""7Ž""7""7""7‘""7’""7“""7”""7•""7–""7—""7˜""7™""7š""7›""7œ""7""7ž""7Ÿ""7 ""7¡""7¢""7£""7¤""7¥""7¦""7§""7¨""7©""7ª""7«""7¬""7­""7®""7¯""7°""7±""7²""7³""7´""7µ""7¶""7·""7¸""7¹""7º""7»""7¼""7½""7¾""7¿""7À""7Á""7Â""7Ã""7Ä""7Å""7Æ""7Ç""7È""7É";
x="7Ê""7Ë""7Ì""7Í""7Î""7Ï""7Ð""7Ñ""7Ò""7Ó""7Ô""7Õ""7Ö""7×""7Ø""7Ù""7Ú""7Û""7Ü""7Ý""7Þ""7ß""7à""7á""7â""7ã""7ä""7å""7æ""7ç""7è""7é""7ê""7ë""7ì""7í""7î""7ï""7ð""7ñ""7ò""7ó""7ô""7õ""7ö""7÷""7ø""7ù""7ú""7û""7ü""7ý""7þ""7ÿ""8""8""8""8""8""8""8""8""8	""8""8""8""8""8""8""8""8""8""8""8""8""8""8""8""8""8""8""8""8""8 ""8!""8#""8$""8%""8&""8'""8(""8)""8*""8+""8,""8-""8.""8/""80""81""82""83""84""85""86""87""88""89""8:""8;""8<""8=""8>""8?""8@""8A""8B""8C""8D""8E""8F""8G""8H""8I""8J""8K""8L""8M""8N""8O""8P""8Q""8R""8S""8T""8U""8V""8W""8X""8Y""8Z""8[""8]""8^""8_""8`""8a""8b""8c""8d""8e""8f""8g""8h""8i""8j""8k""8l""8m""8n""8o""8p""8q""8r""8s""8t""8u""8v""8w""8x""8y""8z""8{""8|""8}""8~""8""8€""8""8‚""8ƒ""8„""8…""8†""8‡""8ˆ""8‰""8Š""8‹""8Œ""8""8Ž""8""8""8‘""8’""8“""8”""8•""8–""8—""8˜""8™""8š""8›""8œ""8""8ž""8Ÿ""8 ""8¡""8¢""8£""8¤""8¥""8¦""8§""8¨""8©""8ª""8«""8¬""8­""8®""8¯""8°""8±""8²""8³""8´""8µ""8¶""8·""8¸""8¹""8º""8»""8¼""8½""8¾""8¿""8À""8Á""8Â""8Ã""8Ä""8Å""8Æ""8Ç""8È";
x="8É""8Ê""8Ë""8Ì""8Í""8Î""8Ï""8Ð""8Ñ""8Ò""8Ó""8Ô""8Õ""8Ö""8×""8Ø""8Ù""8Ú""8Û""8Ü""8Ý""8Þ""8ß""8à""8á""8â""8ã""8ä""8å""8æ""8ç""8è""8é""8ê""8ë""8ì""8í""8î""8ï""8ð""8ñ""8ò""8ó""8ô""8õ""8ö""8÷""8ø""8ù""8ú""8û""8ü""8ý""8þ""8ÿ""9""9""9""9""9""9""9""9""9	""9""9""9""9""9""9""9""9""9""9""9""9""9""9""9""9""9""9""9""9""9 ""9!""9#""9$""9%""9&""9'""9(""9)""9*""9+""9,""9-""9.""9/""90""91""92""93""94""95""96""97""98""99""9:""9;""9<""9=""9>""9?""9@""9A""9B""9C""9D""9E""9F""9G""9H""9I""9J""9K""9L""9M""9N""9O""9P""9Q""9R""9S""9T""9U""9V""9W""9X""9Y""9Z""9[""9]""9^""9_""9`""9a""9b""9c""9d""9e""9f""9g""9h""9i""9j""9k""9l""9m""9n""9o""9p""9q""9r""9s""9t""9u""9v""9w""9x""9y""9z""9{""9|""9}""9~""9""9€""9""9‚""9ƒ""9„""9…""9†""9‡""9ˆ""9‰""9Š""9‹""9Œ""9""9Ž""9""9""9‘""9’""9“""9”""9•""9–""9—""9˜""9™""9š""9›""9œ""9""9ž""9Ÿ""9 ""9¡""9¢""9£""9¤""9¥""9¦""9§""9¨""9©""9ª""9«""9¬""9­""9®""9¯""9°""9±""9²""9³""9´""9µ""9¶""9·""9¸""9¹""9º""9»""9¼""9½""9¾""9¿""9À""9Á""9Â""9Ã""9Ä""9Å""9Æ""9Ç";
x="9È""9É""9Ê""9Ë""9Ì""9Í""9Î""9Ï""9Ð""9Ñ""9Ò""9Ó""9Ô""9Õ""9Ö""9×""9Ø""9Ù""9Ú""9Û""9Ü""9Ý""9Þ""9ß""9à""9á""9â""9ã""9ä""9å""9æ""9ç""9è""9é""9ê""9ë""9ì""9í""9î""9ï""9ð""9ñ""9ò""9ó""9ô""9õ""9ö""9÷""9ø""9ù""9ú""9û""9ü""9ý""9þ""9ÿ"":"":"":"":"":"":"":"":"":	"":"":"":"":"":"":"":"":"":"":"":"":"":"":"":"":"":"":"":"":"": "":!"":#"":$"":%"":&"":'"":("":)"":*"":+"":,"":-"":."":/"":0"":1"":2"":3"":4"":5"":6"":7"":8"":9""::"":;"":<"":="":>"":?"":@"":A"":B"":C"":D"":E"":F"":G"":H"":I"":J"":K"":L"":M"":N"":O"":P"":Q"":R"":S"":T"":U"":V"":W"":X"":Y"":Z"":["":]"":^"":_"":`"":a"":b"":c"":d"":e"":f"":g"":h"":i"":j"":k"":l"":m"":n"":o"":p"":q"":r"":s"":t"":u"":v"":w"":x"":y"":z"":{"":|"":}"":~"":"":€"":"":‚"":ƒ"":„"":…"":†"":‡"":ˆ"":‰"":Š"":‹"":Œ"":"":Ž"":"":"":‘"":’"":“"":”"":•"":–"":—"":˜"":™"":š"":›"":œ"":"":ž"":Ÿ"": "":¡"":¢"":£"":¤"":¥"":¦"":§"":¨"":©"":ª"":«"":¬"":­"":®"":¯"":°"":±"":²"":³"":´"":µ"":¶"":·"":¸"":¹"":º"":»"":¼"":½"":¾"":¿"":À"":Á"":Â"":Ã"":Ä"":Å"":Æ";
x=":Ç"":È"":É"":Ê"":Ë"":Ì"":Í"":Î"":Ï"":Ð"":Ñ"":Ò"":Ó"":Ô"":Õ"":Ö"":×"":Ø"":Ù"":Ú"":Û"":Ü"":Ý"":Þ"":ß"":à"":á"":â"":ã"":ä"":å"":æ"":ç"":è"":é"":ê"":ë"":ì"":í"":î"":ï"":ð"":ñ"":ò"":ó"":ô"":õ"":ö"":÷"":ø"":ù"":ú"":û"":ü"":ý"":þ"":ÿ"";"";"";"";"";"";"";"";"";	"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";"";""; "";!"";#"";$"";%"";&"";'"";("";)"";*"";+"";,"";-"";."";/"";0"";1"";2"";3"";4"";5"";6"";7"";8"";9"";:"";;"";<"";="";>"";?"";@"";A"";B"";C"";D"";E"";F"";G"";H"";I"";J"";K"";L"";M"";N"";O"";P"";Q"";R"";S"";T"";U"";V"";W"";X"";Y"";Z"";["";]"";^"";_"";`"";a"";b"";c"";d"";e"";f"";g"";h"";i"";j"";k"";l"";m"";n"";o"";p"";q"";r"";s"";t"";u"";v"";w"";x"";y"";z"";{"";|"";}"";~"";"";€"";"";‚"";ƒ"";„"";…"";†"";‡"";ˆ"";‰"";Š"";‹"";Œ"";"";Ž"";"";"";‘"";’"";“"";”"";•"";–"";—"";˜"";™"";š"";›"";œ"";"";ž"";Ÿ""; "";¡"";¢"";£"";¤"";¥"";¦"";§"";¨"";©"";ª"";«"";¬"";­"";®"";¯"";°"";±"";²"";³"";´"";µ"";¶"";·"";¸"";¹"";º"";»"";¼"";½"";¾"";¿"";À"";Á"";Â"";Ã"";Ä"";Å";
x=";Æ"";Ç"";È"";É"";Ê"";Ë"";Ì"";Í"";Î"";Ï"";Ð"";Ñ"";Ò"";Ó"";Ô"";Õ"";Ö"";×"";Ø"";Ù"";Ú"";Û"";Ü"";Ý"";Þ"";ß"";à"";á"";â"";ã"";ä"";å"";æ"";ç"";è"";é"";ê"";ë"";ì"";í"";î"";ï"";ð"";ñ"";ò"";ó"";ô"";õ"";ö"";÷"";ø"";ù"";ú"";û"";ü"";ý"";þ"";ÿ""<""<""<""<""<""<""<""<""<	""<""<""<""<""<""<""<""<""<""<""<""<""<""<""<""<""<""<""<""<""< ""<!""<#""<$""<%""<&""<'""<(""<)""<*""<+""<,""<-""<.""</""<0""<1""<2""<3""<4""<5""<6""<7""<8""<9""<:""<;""<<""<=""<>""<?""<@""<A""<B""<C""<D""<E""<F""<G""<H""<I""<J""<K""<L""<M""<N""<O""<P""<Q""<R""<S""<T""<U""<V""<W""<X""<Y""<Z""<[""<]""<^""<_""<`""<a""<b""<c""<d""<e""<f""<g""<h""<i""<j""<k""<l""<m""<n""<o""<p""<q""<r""<s""<t""<u""<v""<w""<x""<y""<z""<{""<|""<}""<~""<""<€""<""<‚""<ƒ""<„""<…""<†""<‡""<ˆ""<‰""<Š""<‹""<Œ""<""<Ž""<""<""<‘""<’""<“""<”""<•""<–""<—""<˜""<™""<š""<›""<œ""<""<ž""<Ÿ""< ""<¡""<¢""<£""<¤""<¥""<¦""<§""<¨""<©""<ª""<«""<¬""<­""<®""<¯""<°""<±""<²""<³""<´""<µ""<¶""<·""<¸""<¹""<º""<»""<¼""<½""<¾""<¿""<À""<Á""<Â""<Ã""<Ä";
x="<Å""<Æ""<Ç""<È""<É""<Ê""<Ë""<Ì""<Í""<Î""<Ï""<Ð""<Ñ""<Ò""<Ó""<Ô""<Õ""<Ö""<×""<Ø""<Ù""<Ú""<Û""<Ü""<Ý""<Þ""<ß""<à""<á""<â""<ã""<ä""<å""<æ""<ç""<è""<é""<ê""<ë""<ì""<í""<î""<ï""<ð""<ñ""<ò""<ó""<ô""<õ""<ö""<÷""<ø""<ù""<ú""<û""<ü""<ý""<þ""<ÿ""=""=""=""=""=""=""=""=""=	""=""=""=""=""=""=""=""=""=""=""=""=""=""=""=""=""=""=""=""=""= ""=!""=#""=$""=%""=&""='""=(""=)""=*""=+""=,""=-""=.""=/""=0""=1""=2""=3""=4""=5""=6""=7""=8""=9""=:""=;""=<""==""=>""=?""=@""=A""=B""=C""=D""=E""=F""=G""=H""=I""=J""=K""=L""=M""=N""=O""=P""=Q""=R""=S""=T""=U""=V""=W""=X""=Y""=Z""=[""=]""=^""=_""=`""=a""=b""=c""=d""=e""=f""=g""=h""=i""=j""=k""=l""=m""=n""=o""=p""=q""=r""=s""=t""=u""=v""=w""=x""=y""=z""={""=|""=}""=~""=""=€""=""=‚""=ƒ""=„""=…""=†""=‡""=ˆ""=‰""=Š""=‹""=Œ""=""=Ž""=""=""=‘""=’""=“""=”""=•""=–""=—""=˜""=™""=š""=›""=œ""=""=ž""=Ÿ""= ""=¡""=¢""=£""=¤""=¥""=¦""=§""=¨""=©""=ª""=«""=¬""=­""=®""=¯""=°""=±""=²""=³""=´""=µ""=¶""=·""=¸""=¹""=º""=»""=¼""=½""=¾""=¿""=À""=Á""=Â""=Ã";
x="=Ä""=Å""=Æ""=Ç""=È""=É""=Ê""=Ë""=Ì""=Í""=Î""=Ï""=Ð""=Ñ""=Ò""=Ó""=Ô""=Õ""=Ö""=×""=Ø""=Ù""=Ú""=Û""=Ü""=Ý""=Þ""=ß""=à""=á""=â""=ã""=ä""=å""=æ""=ç""=è""=é""=ê""=ë""=ì""=í""=î""=ï""=ð""=ñ""=ò""=ó""=ô""=õ""=ö""=÷""=ø""=ù""=ú""=û""=ü""=ý""=þ""=ÿ"">"">"">"">"">"">"">"">"">	"">"">"">"">"">"">"">"">"">"">"">"">"">"">"">"">"">"">"">"">""> "">!"">#"">$"">%"">&"">'"">("">)"">*"">+"">,"">-"">."">/"">0"">1"">2"">3"">4"">5"">6"">7"">8"">9"">:"">;""><"">="">>"">?"">@"">A"">B"">C"">D"">E"">F"">G"">H"">I"">J"">K"">L"">M"">N"">O"">P"">Q"">R"">S"">T"">U"">V"">W"">X"">Y"">Z"">["">]"">^"">_"">`"">a"">b"">c"">d"">e"">f"">g"">h"">i"">j"">k"">l"">m"">n"">o"">p"">q"">r"">s"">t"">u"">v"">w"">x"">y"">z"">{"">|"">}"">~"">"">€"">"">‚"">ƒ"">„"">…"">†"">‡"">ˆ"">‰"">Š"">‹"">Œ"">"">Ž"">"">"">‘"">’"">“"">”"">•"">–"">—"">˜"">™"">š"">›"">œ"">"">ž"">Ÿ""> "">¡"">¢"">£"">¤"">¥"">¦"">§"">¨"">©"">ª"">«"">¬"">­"">®"">¯"">°"">±"">²"">³"">´"">µ"">¶"">·"">¸"">¹"">º"">»"">¼"">½"">¾"">¿"">À"">Á"">Â";
x=">Ã"">Ä"">Å"">Æ"">Ç"">È"">É"">Ê"">Ë"">Ì"">Í"">Î"">Ï"">Ð"">Ñ"">Ò"">Ó"">Ô"">Õ"">Ö"">×"">Ø"">Ù"">Ú"">Û"">Ü"">Ý"">Þ"">ß"">à"">á"">â"">ã"">ä"">å"">æ"">ç"">è"">é"">ê"">ë"">ì"">í"">î"">ï"">ð"">ñ"">ò"">ó"">ô"">õ"">ö"">÷"">ø"">ù"">ú"">û"">ü"">ý"">þ"">ÿ""?""?""?""?""?""?""?""?""?	""?""?""?""?""?""?""?""?""?""?""?""?""?""?""?""?""?""?""?""?""? ""?!""?#""?$""?%""?&""?'""?(""?)""?*""?+""?,""?-""?.""?/""?0""?1""?2""?3""?4""?5""?6""?7""?8""?9""?:""?;""?<""?=""?>""??""?@""?A""?B""?C""?D""?E""?F""?G""?H""?I""?J""?K""?L""?M""?N""?O""?P""?Q""?R""?S""?T""?U""?V""?W""?X""?Y""?Z""?[""?]""?^""?_""?`""?a""?b""?c""?d""?e""?f""?g""?h""?i""?j""?k""?l""?m""?n""?o""?p""?q""?r""?s""?t""?u""?v""?w""?x""?y""?z""?{""?|""?}""?~""?""?€""?""?‚""?ƒ""?„""?…""?†""?‡""?ˆ""?‰""?Š""?‹""?Œ""?""?Ž""?""?""?‘""?’""?“""?”""?•""?–""?—""?˜""?™""?š""?›""?œ""?""?ž""?Ÿ""? ""?¡""?¢""?£""?¤""?¥""?¦""?§""?¨""?©""?ª""?«""?¬""?­""?®""?¯""?°""?±""?²""?³""?´""?µ""?¶""?·""?¸""?¹""?º""?»""?¼""?½""?¾""?¿""?À""?Á";
x="?Â""?Ã""?Ä""?Å""?Æ""?Ç""?È""?É""?Ê""?Ë""?Ì""?Í""?Î""?Ï""?Ð""?Ñ""?Ò""?Ó""?Ô""?Õ""?Ö""?×""?Ø""?Ù""?Ú""?Û""?Ü""?Ý""?Þ""?ß""?à""?á""?â""?ã""?ä""?å""?æ""?ç""?è""?é""?ê""?ë""?ì""?í""?î""?ï""?ð""?ñ""?ò""?ó""?ô""?õ""?ö""?÷""?ø""?ù""?ú""?û""?ü""?ý""?þ""?ÿ""@""@""@""@""@""@""@""@""@	""@""@""@""@""@""@""@""@""@""@""@""@""@""@""@""@""@""@""@""@""@ ""@!""@#""@$""@%""@&""@'""@(""@)""@*""@+""@,""@-""@.""@/""@0""@1""@2""@3""@4""@5""@6""@7""@8""@9""@:""@;""@<""@=""@>""@?""@@""@A""@B""@C""@D""@E""@F""@G""@H""@I""@J""@K""@L""@M""@N""@O""@P""@Q""@R""@S""@T""@U""@V""@W""@X""@Y""@Z""@[""@]""@^""@_""@`""@a""@b""@c""@d""@e""@f""@g""@h""@i""@j""@k""@l""@m""@n""@o""@p""@q""@r""@s""@t""@u""@v""@w""@x""@y""@z""@{""@|""@}""@~""@""@€""@""@‚""@ƒ""@„""@…""@†""@‡""@ˆ""@‰""@Š""@‹""@Œ""@""@Ž""@""@""@‘""@’""@“""@”""@•""@–""@—""@˜""@™""@š""@›""@œ""@""@ž""@Ÿ""@ ""@¡""@¢""@£""@¤""@¥""@¦""@§""@¨""@©""@ª""@«""@¬""@­""@®""@¯""@°""@±""@²""@³""@´""@µ""@¶""@·""@¸""@¹""@º""@»""@¼""@½""@¾""@¿""@À";
x="@Á""@Â""@Ã""@Ä""@Å""@Æ""@Ç""@È""@É""@Ê""@Ë""@Ì""@Í""@Î""@Ï""@Ð""@Ñ""@Ò""@Ó""@Ô""@Õ""@Ö""@×""@Ø""@Ù""@Ú""@Û""@Ü""@Ý""@Þ""@ß""@à""@á""@â""@ã""@ä""@å""@æ""@ç""@è""@é""@ê""@ë""@ì""@í""@î""@ï""@ð""@ñ""@ò""@ó""@ô""@õ""@ö""@÷""@ø""@ù""@ú""@û""@ü""@ý""@þ""@ÿ""A""A""A""A""A""A""A""A""A	""A""A""A""A""A""A""A""A""A""A""A""A""A""A""A""A""A""A""A""A""A ""A!""A#""A$""A%""A&""A'""A(""A)""A*""A+""A,""A-""A.""A/""A0""A1""A2""A3""A4""A5""A6""A7""A8""A9""A:""A;""A<""A=""A>""A?""A@""AA""AB""AC""AD""AE""AF""AG""AH""AI""AJ""AK""AL""AM""AN""AO""AP""AQ""AR""AS""AT""AU""AV""AW""AX""AY""AZ""A[""A]""A^""A_""A`""Aa""Ab""Ac""Ad""Ae""Af""Ag""Ah""Ai""Aj""Ak""Al""Am""An""Ao""Ap""Aq""Ar""As""At""Au""Av""Aw""Ax""Ay""Az""A{""A|""A}""A~""A""A€""A""A‚""Aƒ""A„""A…""A†""A‡""Aˆ""A‰""AŠ""A‹""AŒ""A""AŽ""A""A""A‘""A’""A“""A”""A•""A–""A—""A˜""A™""Aš""A›""Aœ""A""Až""AŸ""A ""A¡""A¢""A£""A¤""A¥""A¦""A§""A¨""A©""Aª""A«""A¬""A­""A®""A¯""A°""A±""A²""A³""A´""Aµ""A¶""A·""A¸""A¹""Aº""A»""A¼""A½""A¾""A¿";
x="AÀ""AÁ""AÂ""AÃ""AÄ""AÅ""AÆ""AÇ""AÈ""AÉ""AÊ""AË""AÌ""AÍ""AÎ""AÏ""AÐ""AÑ""AÒ""AÓ""AÔ""AÕ""AÖ""A×""AØ""AÙ""AÚ""AÛ""AÜ""AÝ""AÞ""Aß""Aà""Aá""Aâ""Aã""Aä""Aå""Aæ""Aç""Aè""Aé""Aê""Aë""Aì""Aí""Aî""Aï""Að""Añ""Aò""Aó""Aô""Aõ""Aö""A÷""Aø""Aù""Aú""Aû""Aü""Aý""Aþ""Aÿ""B""B""B""B""B""B""B""B""B	""B""B""B""B""B""B""B""B""B""B""B""B""B""B""B""B""B""B""B""B""B ""B!""B#""B$""B%""B&""B'""B(""B)""B*""B+""B,""B-""B.""B/""B0""B1""B2""B3""B4""B5""B6""B7""B8""B9""B:""B;""B<""B=""B>""B?""B@""BA""BB""BC""BD""BE""BF""BG""BH""BI""BJ""BK""BL""BM""BN""BO""BP""BQ""BR""BS""BT""BU""BV""BW""BX""BY""BZ""B[""B]""B^""B_""B`""Ba""Bb""Bc""Bd""Be""Bf""Bg""Bh""Bi""Bj""Bk""Bl""Bm""Bn""Bo""Bp""Bq""Br""Bs""Bt""Bu""Bv""Bw""Bx""By""Bz""B{""B|""B}""B~""B""B€""B""B‚""Bƒ""B„""B…""B†""B‡""Bˆ""B‰""BŠ""B‹""BŒ""B""BŽ""B""B""B‘""B’""B“""B”""B•""B–""B—""B˜""B™""Bš""B›""Bœ""B""Bž""BŸ""B ""B¡""B¢""B£""B¤""B¥""B¦""B§""B¨""B©""Bª""B«""B¬""B­""B®""B¯""B°""B±""B²""B³""B´""Bµ""B¶""B·""B¸""B¹""Bº""B»""B¼""B½""B¾";
x="B¿""BÀ""BÁ""BÂ""BÃ""BÄ""BÅ""BÆ""BÇ""BÈ""BÉ""BÊ""BË""BÌ""BÍ""BÎ""BÏ""BÐ""BÑ""BÒ""BÓ""BÔ""BÕ""BÖ""B×""BØ""BÙ""BÚ""BÛ""BÜ""BÝ""BÞ""Bß""Bà""Bá""Bâ""Bã""Bä""Bå""Bæ""Bç""Bè""Bé""Bê""Bë""Bì""Bí""Bî""Bï""Bð""Bñ""Bò""Bó""Bô""Bõ""Bö""B÷""Bø""Bù""Bú""Bû""Bü""Bý""Bþ""Bÿ""C""C""C""C""C""C""C""C""C	""C""C""C""C""C""C""C""C""C""C""C""C""C""C""C""C""C""C""C""C""C ""C!""C#""C$""C%""C&""C'""C(""C)""C*""C+""C,""C-""C.""C/""C0""C1""C2""C3""C4""C5""C6""C7""C8""C9""C:""C;""C<""C=""C>""C?""C@""CA""CB""CC""CD""CE""CF""CG""CH""CI""CJ""CK""CL""CM""CN""CO""CP""CQ""CR""CS""CT""CU""CV""CW""CX""CY""CZ""C[""C]""C^""C_""C`""Ca""Cb""Cc""Cd""Ce""Cf""Cg""Ch""Ci""Cj""Ck""Cl""Cm""Cn""Co""Cp""Cq""Cr""Cs""Ct""Cu""Cv""Cw""Cx""Cy""Cz""C{""C|""C}""C~""C""C€""C""C‚""Cƒ""C„""C…""C†""C‡""Cˆ""C‰""CŠ""C‹""CŒ""C""CŽ""C""C""C‘""C’""C“""C”""C•""C–""C—""C˜""C™""Cš""C›""Cœ""C""Cž""CŸ""C ""C¡""C¢""C£""C¤""C¥""C¦""C§""C¨""C©""Cª""C«""C¬""C­""C®""C¯""C°""C±""C²""C³""C´""Cµ""C¶""C·""C¸""C¹""Cº""C»""C¼""C½";
x="C¾""C¿""CÀ""CÁ""CÂ""CÃ""CÄ""CÅ""CÆ""CÇ""CÈ""CÉ""CÊ""CË""CÌ""CÍ""CÎ""CÏ""CÐ""CÑ""CÒ""CÓ""CÔ""CÕ""CÖ""C×""CØ""CÙ""CÚ""CÛ""CÜ""CÝ""CÞ""Cß""Cà""Cá""Câ""Cã""Cä""Cå""Cæ""Cç""Cè""Cé""Cê""Cë""Cì""Cí""Cî""Cï""Cð""Cñ""Cò""Có""Cô""Cõ""Cö""C÷""Cø""Cù""Cú""Cû""Cü""Cý""Cþ""Cÿ""D""D""D""D""D""D""D""D""D	""D""D""D""D""D""D""D""D""D""D""D""D""D""D""D""D""D""D""D""D""D ""D!""D#""D$""D%""D&""D'""D(""D)""D*""D+""D,""D-""D.""D/""D0""D1""D2""D3""D4""D5""D6""D7""D8""D9""D:""D;""D<""D=""D>""D?""D@""DA""DB""DC""DD""DE""DF""DG""DH""DI""DJ""DK""DL""DM""DN""DO""DP""DQ""DR""DS""DT""DU""DV""DW""DX""DY""DZ""D[""D]""D^""D_""D`""Da""Db""Dc""Dd""De""Df""Dg""Dh""Di""Dj""Dk""Dl""Dm""Dn""Do""Dp""Dq""Dr""Ds""Dt""Du""Dv""Dw""Dx""Dy""Dz""D{""D|""D}""D~""D""D€""D""D‚""Dƒ""D„""D…""D†""D‡""Dˆ""D‰""DŠ""D‹""DŒ""D""DŽ""D""D""D‘""D’""D“""D”""D•""D–""D—""D˜""D™""Dš""D›""Dœ""D""Dž""DŸ""D ""D¡""D¢""D£""D¤""D¥""D¦""D§""D¨""D©""Dª""D«""D¬""D­""D®""D¯""D°""D±""D²""D³""D´""Dµ""D¶""D·""D¸""D¹""Dº""D»""D¼";
x="D½""D¾""D¿""DÀ""DÁ""DÂ""DÃ""DÄ""DÅ""DÆ""DÇ""DÈ""DÉ""DÊ""DË""DÌ""DÍ""DÎ""DÏ""DÐ""DÑ""DÒ""DÓ""DÔ""DÕ""DÖ""D×""DØ""DÙ""DÚ""DÛ""DÜ""DÝ""DÞ""Dß""Dà""Dá""Dâ""Dã""Dä""Då""Dæ""Dç""Dè""Dé""Dê""Dë""Dì""Dí""Dî""Dï""Dð""Dñ""Dò""Dó""Dô""Dõ""Dö""D÷""Dø""Dù""Dú""Dû""Dü""Dý""Dþ""Dÿ""E""E""E""E""E""E""E""E""E	""E""E""E""E""E""E""E""E""E""E""E""E""E""E""E""E""E""E""E""E""E ""E!""E#""E$""E%""E&""E'""E(""E)""E*""E+""E,""E-""E.""E/""E0""E1""E2""E3""E4""E5""E6""E7""E8""E9""E:""E;""E<""E=""E>""E?""E@""EA""EB""EC""ED""EE""EF""EG""EH""EI""EJ""EK""EL""EM""EN""EO""EP""EQ""ER""ES""ET""EU""EV""EW""EX""EY""EZ""E[""E]""E^""E_""E`""Ea""Eb""Ec""Ed""Ee""Ef""Eg""Eh""Ei""Ej""Ek""El""Em""En""Eo""Ep""Eq""Er""Es""Et""Eu""Ev""Ew""Ex""Ey""Ez""E{""E|""E}""E~""E""E€""E""E‚""Eƒ""E„""E…""E†""E‡""Eˆ""E‰""EŠ""E‹""EŒ""E""EŽ""E""E""E‘""E’""E“""E”""E•""E–""E—""E˜""E™""Eš""E›""Eœ""E""Ež""EŸ""E ""E¡""E¢""E£""E¤""E¥""E¦""E§""E¨""E©""Eª""E«""E¬""E­""E®""E¯""E°""E±""E²""E³""E´""Eµ""E¶""E·""E¸""E¹""Eº""E»";
x="E¼""E½""E¾""E¿""EÀ""EÁ""EÂ""EÃ""EÄ""EÅ""EÆ""EÇ""EÈ""EÉ""EÊ""EË""EÌ""EÍ""EÎ""EÏ""EÐ""EÑ""EÒ""EÓ""EÔ""EÕ""EÖ""E×""EØ""EÙ""EÚ""EÛ""EÜ""EÝ""EÞ""Eß""Eà""Eá""Eâ""Eã""Eä""Eå""Eæ""Eç""Eè""Eé""Eê""Eë""Eì""Eí""Eî""Eï""Eð""Eñ""Eò""Eó""Eô""Eõ""Eö""E÷""Eø""Eù""Eú""Eû""Eü""Eý""Eþ""Eÿ""F""F""F""F""F""F""F""F""F	""F""F""F""F""F""F""F""F""F""F""F""F""F""F""F""F""F""F""F""F""F ""F!""F#""F$""F%""F&""F'""F(""F)""F*""F+""F,""F-""F.""F/""F0""F1""F2""F3""F4""F5""F6""F7""F8""F9""F:""F;""F<""F=""F>""F?""F@""FA""FB""FC""FD""FE""FF""FG""FH""FI""FJ""FK""FL""FM""FN""FO""FP""FQ""FR""FS""FT""FU""FV""FW""FX""FY""FZ""F[""F]""F^""F_""F`""Fa""Fb""Fc""Fd""Fe""Ff""Fg""Fh""Fi""Fj""Fk""Fl""Fm""Fn""Fo""Fp""Fq""Fr""Fs""Ft""Fu""Fv""Fw""Fx""Fy""Fz""F{""F|""F}""F~""F""F€""F""F‚""Fƒ""F„""F…""F†""F‡""Fˆ""F‰""FŠ""F‹""FŒ""F""FŽ""F""F""F‘""F’""F“""F”""F•""F–""F—""F˜""F™""Fš""F›""Fœ""F""Fž""FŸ""F ""F¡""F¢""F£""F¤""F¥""F¦""F§""F¨""F©""Fª""F«""F¬""F­""F®""F¯""F°""F±""F²""F³""F´""Fµ""F¶""F·""F¸""F¹""Fº";
x="F»""F¼""F½""F¾""F¿""FÀ""FÁ""FÂ""FÃ""FÄ""FÅ""FÆ""FÇ""FÈ""FÉ""FÊ""FË""FÌ""FÍ""FÎ""FÏ""FÐ""FÑ""FÒ""FÓ""FÔ""FÕ""FÖ""F×""FØ""FÙ""FÚ""FÛ""FÜ""FÝ""FÞ""Fß""Fà""Fá""Fâ""Fã""Fä""Få""Fæ""Fç""Fè""Fé""Fê""Fë""Fì""Fí""Fî""Fï""Fð""Fñ""Fò""Fó""Fô""Fõ""Fö""F÷""Fø""Fù""Fú""Fû""Fü""Fý""Fþ""Fÿ""G""G""G""G""G""G""G""G""G	""G""G""G""G""G""G""G""G""G""G""G""G""G""G""G""G""G""G""G""G""G ""G!""G#""G$""G%""G&""G'""G(""G)""G*""G+""G,""G-""G.""G/""G0""G1""G2""G3""G4""G5""G6""G7""G8""G9""G:""G;""G<""G=""G>""G?""G@""GA""GB""GC""GD""GE""GF""GG""GH""GI""GJ""GK""GL""GM""GN""GO""GP""GQ""GR""GS""GT""GU""GV""GW""GX""GY""GZ""G[""G]""G^""G_""G`""Ga""Gb""Gc""Gd""Ge""Gf""Gg""Gh""Gi""Gj""Gk""Gl""Gm""Gn""Go""Gp""Gq""Gr""Gs""Gt""Gu""Gv""Gw""Gx""Gy""Gz""G{""G|""G}""G~""G""G€""G""G‚""Gƒ""G„""G…""G†""G‡""Gˆ""G‰""GŠ""G‹""GŒ""G""GŽ""G""G""G‘""G’""G“""G”""G•""G–""G—""G˜""G™""Gš""G›""Gœ""G""Gž""GŸ""G ""G¡""G¢""G£""G¤""G¥""G¦""G§""G¨""G©""Gª""G«""G¬""G­""G®""G¯""G°""G±""G²""G³""G´""Gµ""G¶""G·""G¸""G¹";
x="Gº""G»""G¼""G½""G¾""G¿""GÀ""GÁ""GÂ""GÃ""GÄ""GÅ""GÆ""GÇ""GÈ""GÉ""GÊ""GË""GÌ""GÍ""GÎ""GÏ""GÐ""GÑ""GÒ""GÓ""GÔ""GÕ""GÖ""G×""GØ""GÙ""GÚ""GÛ""GÜ""GÝ""GÞ""Gß""Gà""Gá""Gâ""Gã""Gä""Gå""Gæ""Gç""Gè""Gé""Gê""Gë""Gì""Gí""Gî""Gï""Gð""Gñ""Gò""Gó""Gô""Gõ""Gö""G÷""Gø""Gù""Gú""Gû""Gü""Gý""Gþ""Gÿ""H""H""H""H""H""H""H""H""H	""H""H""H""H""H""H""H""H""H""H""H""H""H""H""H""H""H""H""H""H""H ""H!""H#""H$""H%""H&""H'""H(""H)""H*""H+""H,""H-""H.""H/""H0""H1""H2""H3""H4""H5""H6""H7""H8""H9""H:""H;""H<""H=""H>""H?""H@""HA""HB""HC""HD""HE""HF""HG""HH""HI""HJ""HK""HL""HM""HN""HO""HP""HQ""HR""HS""HT""HU""HV""HW""HX""HY""HZ""H[""H]""H^""H_""H`""Ha""Hb""Hc""Hd""He""Hf""Hg""Hh""Hi""Hj""Hk""Hl""Hm""Hn""Ho""Hp""Hq""Hr""Hs""Ht""Hu""Hv""Hw""Hx""Hy""Hz""H{""H|""H}""H~""H""H€""H""H‚""Hƒ""H„""H…""H†""H‡""Hˆ""H‰""HŠ""H‹""HŒ""H""HŽ""H""H""H‘""H’""H“""H”""H•""H–""H—""H˜""H™""Hš""H›""Hœ""H""Hž""HŸ""H ""H¡""H¢""H£""H¤""H¥""H¦""H§""H¨""H©""Hª""H«""H¬""H­""H®""H¯""H°""H±""H²""H³""H´""Hµ""H¶""H·""H¸";
x="H¹""Hº""H»""H¼""H½""H¾""H¿""HÀ""HÁ""HÂ""HÃ""HÄ""HÅ""HÆ""HÇ""HÈ""HÉ""HÊ""HË""HÌ""HÍ""HÎ""HÏ""HÐ""HÑ""HÒ""HÓ""HÔ""HÕ""HÖ""H×""HØ""HÙ""HÚ""HÛ""HÜ""HÝ""HÞ""Hß""Hà""Há""Hâ""Hã""Hä""Hå""Hæ""Hç""Hè""Hé""Hê""Hë""Hì""Hí""Hî""Hï""Hð""Hñ""Hò""Hó""Hô""Hõ""Hö""H÷""Hø""Hù""Hú""Hû""Hü""Hý""Hþ""Hÿ""I""I""I""I""I""I""I""I""I	""I""I""I""I""I""I""I""I""I""I""I""I""I""I""I""I""I""I""I""I""I ""I!""I#""I$""I%""I&""I'""I(""I)""I*""I+""I,""I-""I.""I/""I0""I1""I2""I3""I4""I5""I6""I7""I8""I9""I:""I;""I<""I=""I>""I?""I@""IA""IB""IC""ID""IE""IF""IG""IH""II""IJ""IK""IL""IM""IN""IO""IP""IQ""IR""IS""IT""IU""IV""IW""IX""IY""IZ""I[""I]""I^""I_""I`""Ia""Ib""Ic""Id""Ie""If""Ig""Ih""Ii""Ij""Ik""Il""Im""In""Io""Ip""Iq""Ir""Is""It""Iu""Iv""Iw""Ix""Iy""Iz""I{""I|""I}""I~""I""I€""I""I‚""Iƒ""I„""I…""I†""I‡""Iˆ""I‰""IŠ""I‹""IŒ""I""IŽ""I""I""I‘""I’""I“""I”""I•""I–""I—""I˜""I™""Iš""I›""Iœ""I""Iž""IŸ""I ""I¡""I¢""I£""I¤""I¥""I¦""I§""I¨""I©""Iª""I«""I¬""I­""I®""I¯""I°""I±""I²""I³""I´""Iµ""I¶""I·";
x="I¸""I¹""Iº""I»""I¼""I½""I¾""I¿""IÀ""IÁ""IÂ""IÃ""IÄ""IÅ""IÆ""IÇ""IÈ""IÉ""IÊ""IË""IÌ""IÍ""IÎ""IÏ""IÐ""IÑ""IÒ""IÓ""IÔ""IÕ""IÖ""I×""IØ""IÙ""IÚ""IÛ""IÜ""IÝ""IÞ""Iß""Ià""Iá""Iâ""Iã""Iä""Iå""Iæ""Iç""Iè""Ié""Iê""Ië""Iì""Ií""Iî""Iï""Ið""Iñ""Iò""Ió""Iô""Iõ""Iö""I÷""Iø""Iù""Iú""Iû""Iü""Iý""Iþ""Iÿ""J""J""J""J""J""J""J""J""J	""J""J""J""J""J""J""J""J""J""J""J""J""J""J""J""J""J""J""J""J""J ""J!""J#""J$""J%""J&""J'""J(""J)""J*""J+""J,""J-""J.""J/""J0""J1""J2""J3""J4""J5""J6""J7""J8""J9""J:""J;""J<""J=""J>""J?""J@""JA""JB""JC""JD""JE""JF""JG""JH""JI""JJ""JK""JL""JM""JN""JO""JP""JQ""JR""JS""JT""JU""JV""JW""JX""JY""JZ""J[""J]""J^""J_""J`""Ja""Jb""Jc""Jd""Je""Jf""Jg""Jh""Ji""Jj""Jk""Jl""Jm""Jn""Jo""Jp""Jq""Jr""Js""Jt""Ju""Jv""Jw""Jx""Jy""Jz""J{""J|""J}""J~""J""J€""J""J‚""Jƒ""J„""J…""J†""J‡""Jˆ""J‰""JŠ""J‹""JŒ""J""JŽ""J""J""J‘""J’""J“""J”""J•""J–""J—""J˜""J™""Jš""J›""Jœ""J""Jž""JŸ""J ""J¡""J¢""J£""J¤""J¥""J¦""J§""J¨""J©""Jª""J«""J¬""J­""J®""J¯""J°""J±""J²""J³""J´""Jµ""J¶";
x="J·""J¸""J¹""Jº""J»""J¼""J½""J¾""J¿""JÀ""JÁ""JÂ""JÃ""JÄ""JÅ""JÆ""JÇ""JÈ""JÉ""JÊ""JË""JÌ""JÍ""JÎ""JÏ""JÐ""JÑ""JÒ""JÓ""JÔ""JÕ""JÖ""J×""JØ""JÙ""JÚ""JÛ""JÜ""JÝ""JÞ""Jß""Jà""Já""Jâ""Jã""Jä""Jå""Jæ""Jç""Jè""Jé""Jê""Jë""Jì""Jí""Jî""Jï""Jð""Jñ""Jò""Jó""Jô""Jõ""Jö""J÷""Jø""Jù""Jú""Jû""Jü""Jý""Jþ""Jÿ""K""K""K""K""K""K""K""K""K	""K""K""K""K""K""K""K""K""K""K""K""K""K""K""K""K""K""K""K""K""K ""K!""K#""K$""K%""K&""K'""K(""K)""K*""K+""K,""K-""K.""K/""K0""K1""K2""K3""K4""K5""K6""K7""K8""K9""K:""K;""K<""K=""K>""K?""K@""KA""KB""KC""KD""KE""KF""KG""KH""KI""KJ""KK""KL""KM""KN""KO""KP""KQ""KR""KS""KT""KU""KV""KW""KX""KY""KZ""K[""K]""K^""K_""K`""Ka""Kb""Kc""Kd""Ke""Kf""Kg""Kh""Ki""Kj""Kk""Kl""Km""Kn""Ko""Kp""Kq""Kr""Ks""Kt""Ku""Kv""Kw""Kx""Ky""Kz""K{""K|""K}""K~""K""K€""K""K‚""Kƒ""K„""K…""K†""K‡""Kˆ""K‰""KŠ""K‹""KŒ""K""KŽ""K""K""K‘""K’""K“""K”""K•""K–""K—""K˜""K™""Kš""K›""Kœ""K""Kž""KŸ""K ""K¡""K¢""K£""K¤""K¥""K¦""K§""K¨""K©""Kª""K«""K¬""K­""K®""K¯""K°""K±""K²""K³""K´""Kµ";
x="K¶""K·""K¸""K¹""Kº""K»""K¼""K½""K¾""K¿""KÀ""KÁ""KÂ""KÃ""KÄ""KÅ""KÆ""KÇ""KÈ""KÉ""KÊ""KË""KÌ""KÍ""KÎ""KÏ""KÐ""KÑ""KÒ""KÓ""KÔ""KÕ""KÖ""K×""KØ""KÙ""KÚ""KÛ""KÜ""KÝ""KÞ""Kß""Kà""Ká""Kâ""Kã""Kä""Kå""Kæ""Kç""Kè""Ké""Kê""Kë""Kì""Kí""Kî""Kï""Kð""Kñ""Kò""Kó""Kô""Kõ""Kö""K÷""Kø""Kù""Kú""Kû""Kü""Ký""Kþ""Kÿ""L""L""L""L""L""L""L""L""L	""L""L""L""L""L""L""L""L""L""L""L""L""L""L""L""L""L""L""L""L""L ""L!""L#""L$""L%""L&""L'""L(""L)""L*""L+""L,""L-""L.""L/""L0""L1""L2""L3""L4""L5""L6""L7""L8""L9""L:""L;""L<""L=""L>""L?""L@""LA""LB""LC""LD""LE""LF""LG""LH""LI""LJ""LK""LL""LM""LN""LO""LP""LQ""LR""LS""LT""LU""LV""LW""LX""LY""LZ""L[""L]""L^""L_""L`""La""Lb""Lc""Ld""Le""Lf""Lg""Lh""Li""Lj""Lk""Ll""Lm""Ln""Lo""Lp""Lq""Lr""Ls""Lt""Lu""Lv""Lw""Lx""Ly""Lz""L{""L|""L}""L~""L""L€""L""L‚""Lƒ""L„""L…""L†""L‡""Lˆ""L‰""LŠ""L‹""LŒ""L""LŽ""L""L""L‘""L’""L“""L”""L•""L–""L—""L˜""L™""Lš""L›""Lœ""L""Lž""LŸ""L ""L¡""L¢""L£""L¤""L¥""L¦""L§""L¨""L©""Lª""L«""L¬""L­""L®""L¯""L°""L±""L²""L³""L´";
x="Lµ""L¶""L·""L¸""L¹""Lº""L»""L¼""L½""L¾""L¿""LÀ""LÁ""LÂ""LÃ""LÄ""LÅ""LÆ""LÇ""LÈ""LÉ""LÊ""LË""LÌ""LÍ""LÎ""LÏ""LÐ""LÑ""LÒ""LÓ""LÔ""LÕ""LÖ""L×""LØ""LÙ""LÚ""LÛ""LÜ""LÝ""LÞ""Lß""Là""Lá""Lâ""Lã""Lä""Lå""Læ""Lç""Lè""Lé""Lê""Lë""Lì""Lí""Lî""Lï""Lð""Lñ""Lò""Ló""Lô""Lõ""Lö""L÷""Lø""Lù""Lú""Lû""Lü""Lý""Lþ""Lÿ""M""M""M""M""M""M""M""M""M	""M""M""M""M""M""M""M""M""M""M""M""M""M""M""M""M""M""M""M""M""M ""M!""M#""M$""M%""M&""M'""M(""M)""M*""M+""M,""M-""M.""M/""M0""M1""M2""M3""M4""M5""M6""M7""M8""M9""M:""M;""M<""M=""M>""M?""M@""MA""MB""MC""MD""ME""MF""MG""MH""MI""MJ""MK""ML""MM""MN""MO""MP""MQ""MR""MS""MT""MU""MV""MW""MX""MY""MZ""M[""M]""M^""M_""M`""Ma""Mb""Mc""Md""Me""Mf""Mg""Mh""Mi""Mj""Mk""Ml""Mm""Mn""Mo""Mp""Mq""Mr""Ms""Mt""Mu""Mv""Mw""Mx""My""Mz""M{""M|""M}""M~""M""M€""M""M‚""Mƒ""M„""M…""M†""M‡""Mˆ""M‰""MŠ""M‹""MŒ""M""MŽ""M""M""M‘""M’""M“""M”""M•""M–""M—""M˜""M™""Mš""M›""Mœ""M""Mž""MŸ""M ""M¡""M¢""M£""M¤""M¥""M¦""M§""M¨""M©""Mª""M«""M¬""M­""M®""M¯""M°""M±""M²""M³";
x="M´""Mµ""M¶""M·""M¸""M¹""Mº""M»""M¼""M½""M¾""M¿""MÀ""MÁ""MÂ""MÃ""MÄ""MÅ""MÆ""MÇ""MÈ""MÉ""MÊ""MË""MÌ""MÍ""MÎ""MÏ""MÐ""MÑ""MÒ""MÓ""MÔ""MÕ""MÖ""M×""MØ""MÙ""MÚ""MÛ""MÜ""MÝ""MÞ""Mß""Mà""Má""Mâ""Mã""Mä""Må""Mæ""Mç""Mè""Mé""Mê""Më""Mì""Mí""Mî""Mï""Mð""Mñ""Mò""Mó""Mô""Mõ""Mö""M÷""Mø""Mù""Mú""Mû""Mü""Mý""Mþ""Mÿ""N""N""N""N""N""N""N""N""N	""N""N""N""N""N""N""N""N""N""N""N""N""N""N""N""N""N""N""N""N""N ""N!""N#""N$""N%""N&""N'""N(""N)""N*""N+""N,""N-""N.""N/""N0""N1""N2""N3""N4""N5""N6""N7""N8""N9""N:""N;""N<""N=""N>""N?""N@""NA""NB""NC""ND""NE""NF""NG""NH""NI""NJ""NK""NL""NM""NN""NO""NP""NQ""NR""NS""NT""NU""NV""NW""NX""NY""NZ""N[""N]""N^""N_""N`""Na""Nb""Nc""Nd""Ne""Nf""Ng""Nh""Ni""Nj""Nk""Nl""Nm""Nn""No""Np""Nq""Nr""Ns""Nt""Nu""Nv""Nw""Nx""Ny""Nz""N{""N|""N}""N~""N""N€""N""N‚""Nƒ""N„""N…""N†""N‡""Nˆ""N‰""NŠ""N‹""NŒ""N""NŽ""N""N""N‘""N’""N“""N”""N•""N–""N—""N˜""N™""Nš""N›""Nœ""N""Nž""NŸ""N ""N¡""N¢""N£""N¤""N¥""N¦""N§""N¨""N©""Nª""N«""N¬""N­""N®""N¯""N°""N±""N²";
x="N³""N´""Nµ""N¶""N·""N¸""N¹""Nº""N»""N¼""N½""N¾""N¿""NÀ""NÁ""NÂ""NÃ""NÄ""NÅ""NÆ""NÇ""NÈ""NÉ""NÊ""NË""NÌ""NÍ""NÎ""NÏ""NÐ""NÑ""NÒ""NÓ""NÔ""NÕ""NÖ""N×""NØ""NÙ""NÚ""NÛ""NÜ""NÝ""NÞ""Nß""Nà""Ná""Nâ""Nã""Nä""Nå""Næ""Nç""Nè""Né""Nê""Në""Nì""Ní""Nî""Nï""Nð""Nñ""Nò""Nó""Nô""Nõ""Nö""N÷""Nø""Nù""Nú""Nû""Nü""Ný""Nþ""Nÿ""O""O""O""O""O""O""O""O""O	""O""O""O""O""O""O""O""O""O""O""O""O""O""O""O""O""O""O""O""O""O ""O!""O#""O$""O%""O&""O'""O(""O)""O*""O+""O,""O-""O.""O/""O0""O1""O2""O3""O4""O5""O6""O7""O8""O9""O:""O;""O<""O=""O>""O?""O@""OA""OB""OC""OD""OE""OF""OG""OH""OI""OJ""OK""OL""OM""ON""OO""OP""OQ""OR""OS""OT""OU""OV""OW""OX""OY""OZ""O[""O]""O^""O_""O`""Oa""Ob""Oc""Od""Oe""Of""Og""Oh""Oi""Oj""Ok""Ol""Om""On""Oo""Op""Oq""Or""Os""Ot""Ou""Ov""Ow""Ox""Oy""Oz""O{""O|""O}""O~""O""O€""O""O‚""Oƒ""O„""O…""O†""O‡""Oˆ""O‰""OŠ""O‹""OŒ""O""OŽ""O""O""O‘""O’""O“""O”""O•""O–""O—""O˜""O™""Oš""O›""Oœ""O""Ož""OŸ""O ""O¡""O¢""O£""O¤""O¥""O¦""O§""O¨""O©""Oª""O«""O¬""O­""O®""O¯""O°""O±";
x="O²""O³""O´""Oµ""O¶""O·""O¸""O¹""Oº""O»""O¼""O½""O¾""O¿""OÀ""OÁ""OÂ""OÃ""OÄ""OÅ""OÆ""OÇ""OÈ""OÉ""OÊ""OË""OÌ""OÍ""OÎ""OÏ""OÐ""OÑ""OÒ""OÓ""OÔ""OÕ""OÖ""O×""OØ""OÙ""OÚ""OÛ""OÜ""OÝ""OÞ""Oß""Oà""Oá""Oâ""Oã""Oä""Oå""Oæ""Oç""Oè""Oé""Oê""Oë""Oì""Oí""Oî""Oï""Oð""Oñ""Oò""Oó""Oô""Oõ""Oö""O÷""Oø""Où""Oú""Oû""Oü""Oý""Oþ""Oÿ""P""P""P""P""P""P""P""P""P	""P""P""P""P""P""P""P""P""P""P""P""P""P""P""P""P""P""P""P""P""P ""P!""P#""P$""P%""P&""P'""P(""P)""P*""P+""P,""P-""P.""P/""P0""P1""P2""P3""P4""P5""P6""P7""P8""P9""P:""P;""P<""P=""P>""P?""P@""PA""PB""PC""PD""PE""PF""PG""PH""PI""PJ""PK""PL""PM""PN""PO""PP""PQ""PR""PS""PT""PU""PV""PW""PX""PY""PZ""P[""P]""P^""P_""P`""Pa""Pb""Pc""Pd""Pe""Pf""Pg""Ph""Pi""Pj""Pk""Pl""Pm""Pn""Po""Pp""Pq""Pr""Ps""Pt""Pu""Pv""Pw""Px""Py""Pz""P{""P|""P}""P~""P""P€""P""P‚""Pƒ""P„""P…""P†""P‡""Pˆ""P‰""PŠ""P‹""PŒ""P""PŽ""P""P""P‘""P’""P“""P”""P•""P–""P—""P˜""P™""Pš""P›""Pœ""P""Pž""PŸ""P ""P¡""P¢""P£""P¤""P¥""P¦""P§""P¨""P©""Pª""P«""P¬""P­""P®""P¯""P°";
x="P±""P²""P³""P´""Pµ""P¶""P·""P¸""P¹""Pº""P»""P¼""P½""P¾""P¿""PÀ""PÁ""PÂ""PÃ""PÄ""PÅ""PÆ""PÇ""PÈ""PÉ""PÊ""PË""PÌ""PÍ""PÎ""PÏ""PÐ""PÑ""PÒ""PÓ""PÔ""PÕ""PÖ""P×""PØ""PÙ""PÚ""PÛ""PÜ""PÝ""PÞ""Pß""Pà""Pá""Pâ""Pã""Pä""På""Pæ""Pç""Pè""Pé""Pê""Pë""Pì""Pí""Pî""Pï""Pð""Pñ""Pò""Pó""Pô""Põ""Pö""P÷""Pø""Pù""Pú""Pû""Pü""Pý""Pþ""Pÿ""Q""Q""Q""Q""Q""Q""Q""Q""Q	""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q""Q ""Q!""Q#""Q$""Q%""Q&""Q'""Q(""Q)""Q*""Q+""Q,""Q-""Q.""Q/""Q0""Q1""Q2""Q3""Q4""Q5""Q6""Q7""Q8""Q9""Q:""Q;""Q<""Q=""Q>""Q?""Q@""QA""QB""QC""QD""QE""QF""QG""QH""QI""QJ""QK""QL""QM""QN""QO""QP""QQ""QR""QS""QT""QU""QV""QW""QX""QY""QZ""Q[""Q]""Q^""Q_""Q`""Qa""Qb""Qc""Qd""Qe""Qf""Qg""Qh""Qi""Qj""Qk""Ql""Qm""Qn""Qo""Qp""Qq""Qr""Qs""Qt""Qu""Qv""Qw""Qx""Qy""Qz""Q{""Q|""Q}""Q~""Q""Q€""Q""Q‚""Qƒ""Q„""Q…""Q†""Q‡""Qˆ""Q‰""QŠ""Q‹""QŒ""Q""QŽ""Q""Q""Q‘""Q’""Q“""Q”""Q•""Q–""Q—""Q˜""Q™""Qš""Q›""Qœ""Q""Qž""QŸ""Q ""Q¡""Q¢""Q£""Q¤""Q¥""Q¦""Q§""Q¨""Q©""Qª""Q«""Q¬""Q­""Q®""Q¯";
x="Q°""Q±""Q²""Q³""Q´""Qµ""Q¶""Q·""Q¸""Q¹""Qº""Q»""Q¼""Q½""Q¾""Q¿""QÀ""QÁ""QÂ""QÃ""QÄ""QÅ""QÆ""QÇ""QÈ""QÉ""QÊ""QË""QÌ""QÍ""QÎ""QÏ""QÐ""QÑ""QÒ""QÓ""QÔ""QÕ""QÖ""Q×""QØ""QÙ""QÚ""QÛ""QÜ""QÝ""QÞ""Qß""Qà""Qá""Qâ""Qã""Qä""Qå""Qæ""Qç""Qè""Qé""Qê""Që""Qì""Qí""Qî""Qï""Qð""Qñ""Qò""Qó""Qô""Qõ""Qö""Q÷""Qø""Qù""Qú""Qû""Qü""Qý""Qþ""Qÿ""R""R""R""R""R""R""R""R""R	""R""R""R""R""R""R""R""R""R""R""R""R""R""R""R""R""R""R""R""R""R ""R!""R#""R$""R%""R&""R'""R(""R)""R*""R+""R,""R-""R.""R/""R0""R1""R2""R3""R4""R5""R6""R7""R8""R9""R:""R;""R<""R=""R>""R?""R@""RA""RB""RC""RD""RE""RF""RG""RH""RI""RJ""RK""RL""RM""RN""RO""RP""RQ""RR""RS""RT""RU""RV""RW""RX""RY""RZ""R[""R]""R^""R_""R`""Ra""Rb""Rc""Rd""Re""Rf""Rg""Rh""Ri""Rj""Rk""Rl""Rm""Rn""Ro""Rp""Rq""Rr""Rs""Rt""Ru""Rv""Rw""Rx""Ry""Rz""R{""R|""R}""R~""R""R€""R""R‚""Rƒ""R„""R…""R†""R‡""Rˆ""R‰""RŠ""R‹""RŒ""R""RŽ""R""R""R‘""R’""R“""R”""R•""R–""R—""R˜""R™""Rš""R›""Rœ""R""Rž""RŸ""R ""R¡""R¢""R£""R¤""R¥""R¦""R§""R¨""R©""Rª""R«""R¬""R­""R®";
x="R¯""R°""R±""R²""R³""R´""Rµ""R¶""R·""R¸""R¹""Rº""R»""R¼""R½""R¾""R¿""RÀ""RÁ""RÂ""RÃ""RÄ""RÅ""RÆ""RÇ""RÈ""RÉ""RÊ""RË""RÌ""RÍ""RÎ""RÏ""RÐ""RÑ""RÒ""RÓ""RÔ""RÕ""RÖ""R×""RØ""RÙ""RÚ""RÛ""RÜ""RÝ""RÞ""Rß""Rà""Rá""Râ""Rã""Rä""Rå""Ræ""Rç""Rè""Ré""Rê""Rë""Rì""Rí""Rî""Rï""Rð""Rñ""Rò""Ró""Rô""Rõ""Rö""R÷""Rø""Rù""Rú""Rû""Rü""Rý""Rþ""Rÿ""S""S""S""S""S""S""S""S""S	""S""S""S""S""S""S""S""S""S""S""S""S""S""S""S""S""S""S""S""S""S ""S!""S#""S$""S%""S&""S'""S(""S)""S*""S+""S,""S-""S.""S/""S0""S1""S2""S3""S4""S5""S6""S7""S8""S9""S:""S;""S<""S=""S>""S?""S@""SA""SB""SC""SD""SE""SF""SG""SH""SI""SJ""SK""SL""SM""SN""SO""SP""SQ""SR""SS""ST""SU""SV""SW""SX""SY""SZ""S[""S]""S^""S_""S`""Sa""Sb""Sc""Sd""Se""Sf""Sg""Sh""Si""Sj""Sk""Sl""Sm""Sn""So""Sp""Sq""Sr""Ss""St""Su""Sv""Sw""Sx""Sy""Sz""S{""S|""S}""S~""S""S€""S""S‚""Sƒ""S„""S…""S†""S‡""Sˆ""S‰""SŠ""S‹""SŒ""S""SŽ""S""S""S‘""S’""S“""S”""S•""S–""S—""S˜""S™""Sš""S›""Sœ""S""Sž""SŸ""S ""S¡""S¢""S£""S¤""S¥""S¦""S§""S¨""S©""Sª""S«""S¬""S­";
x="S®""S¯""S°""S±""S²""S³""S´""Sµ""S¶""S·""S¸""S¹""Sº""S»""S¼""S½""S¾""S¿""SÀ""SÁ""SÂ""SÃ""SÄ""SÅ""SÆ""SÇ""SÈ""SÉ""SÊ""SË""SÌ""SÍ""SÎ""SÏ""SÐ""SÑ""SÒ""SÓ""SÔ""SÕ""SÖ""S×""SØ""SÙ""SÚ""SÛ""SÜ""SÝ""SÞ""Sß""Sà""Sá""Sâ""Sã""Sä""Så""Sæ""Sç""Sè""Sé""Sê""Së""Sì""Sí""Sî""Sï""Sð""Sñ""Sò""Só""Sô""Sõ""Sö""S÷""Sø""Sù""Sú""Sû""Sü""Sý""Sþ""Sÿ""T""T""T""T""T""T""T""T""T	""T""T""T""T""T""T""T""T""T""T""T""T""T""T""T""T""T""T""T""T""T ""T!""T#""T$""T%""T&""T'""T(""T)""T*""T+""T,""T-""T.""T/""T0""T1""T2""T3""T4""T5""T6""T7""T8""T9""T:""T;""T<""T=""T>""T?""T@""TA""TB""TC""TD""TE""TF""TG""TH""TI""TJ""TK""TL""TM""TN""TO""TP""TQ""TR""TS""TT""TU""TV""TW""TX""TY""TZ""T[""T]""T^""T_""T`""Ta""Tb""Tc""Td""Te""Tf""Tg""Th""Ti""Tj""Tk""Tl""Tm""Tn""To""Tp""Tq""Tr""Ts""Tt""Tu""Tv""Tw""Tx""Ty""Tz""T{""T|""T}""T~""T""T€""T""T‚""Tƒ""T„""T…""T†""T‡""Tˆ""T‰""TŠ""T‹""TŒ""T""TŽ""T""T""T‘""T’""T“""T”""T•""T–""T—""T˜""T™""Tš""T›""Tœ""T""Tž""TŸ""T ""T¡""T¢""T£""T¤""T¥""T¦""T§""T¨""T©""Tª""T«""T¬";
x="T­""T®""T¯""T°""T±""T²""T³""T´""Tµ""T¶""T·""T¸""T¹""Tº""T»""T¼""T½""T¾""T¿""TÀ""TÁ""TÂ""TÃ""TÄ""TÅ""TÆ""TÇ""TÈ""TÉ""TÊ""TË""TÌ""TÍ""TÎ""TÏ""TÐ""TÑ""TÒ""TÓ""TÔ""TÕ""TÖ""T×""TØ""TÙ""TÚ""TÛ""TÜ""TÝ""TÞ""Tß""Tà""Tá""Tâ""Tã""Tä""Tå""Tæ""Tç""Tè""Té""Tê""Të""Tì""Tí""Tî""Tï""Tð""Tñ""Tò""Tó""Tô""Tõ""Tö""T÷""Tø""Tù""Tú""Tû""Tü""Tý""Tþ""Tÿ""U""U""U""U""U""U""U""U""U	""U""U""U""U""U""U""U""U""U""U""U""U""U""U""U""U""U""U""U""U""U ""U!""U#""U$""U%""U&""U'""U(""U)""U*""U+""U,""U-""U.""U/""U0""U1""U2""U3""U4""U5""U6""U7""U8""U9""U:""U;""U<""U=""U>""U?""U@""UA""UB""UC""UD""UE""UF""UG""UH""UI""UJ""UK""UL""UM""UN""UO""UP""UQ""UR""US""UT""UU""UV""UW""UX""UY""UZ""U[""U]""U^""U_""U`""Ua""Ub""Uc""Ud""Ue""Uf""Ug""Uh""Ui""Uj""Uk""Ul""Um""Un""Uo""Up""Uq""Ur""Us""Ut""Uu""Uv""Uw""Ux""Uy""Uz""U{""U|""U}""U~""U""U€""U""U‚""Uƒ""U„""U…""U†""U‡""Uˆ""U‰""UŠ""U‹""UŒ""U""UŽ""U""U""U‘""U’""U“""U”""U•""U–""U—""U˜""U™""Uš""U›""Uœ""U""Už""UŸ""U ""U¡""U¢""U£""U¤""U¥""U¦""U§""U¨""U©""Uª""U«";
x="U¬""U­""U®""U¯""U°""U±""U²""U³""U´""Uµ""U¶""U·""U¸""U¹""Uº""U»""U¼""U½""U¾""U¿""UÀ""UÁ""UÂ""UÃ""UÄ""UÅ""UÆ""UÇ""UÈ""UÉ""UÊ""UË""UÌ""UÍ""UÎ""UÏ""UÐ""UÑ""UÒ""UÓ""UÔ""UÕ""UÖ""U×""UØ""UÙ""UÚ""UÛ""UÜ""UÝ""UÞ""Uß""Uà""Uá""Uâ""Uã""Uä""Uå""Uæ""Uç""Uè""Ué""Uê""Uë""Uì""Uí""Uî""Uï""Uð""Uñ""Uò""Uó""Uô""Uõ""Uö""U÷""Uø""Uù""Uú""Uû""Uü""Uý""Uþ""Uÿ""V""V""V""V""V""V""V""V""V	""V""V""V""V""V""V""V""V""V""V""V""V""V""V""V""V""V""V""V""V""V ""V!""V#""V$""V%""V&""V'""V(""V)""V*""V+""V,""V-""V.""V/""V0""V1""V2""V3""V4""V5""V6""V7""V8""V9""V:""V;""V<""V=""V>""V?""V@""VA""VB""VC""VD""VE""VF""VG""VH""VI""VJ""VK""VL""VM""VN""VO""VP""VQ""VR""VS""VT""VU""VV""VW""VX""VY""VZ""V[""V]""V^""V_""V`""Va""Vb""Vc""Vd""Ve""Vf""Vg""Vh""Vi""Vj""Vk""Vl""Vm""Vn""Vo""Vp""Vq""Vr""Vs""Vt""Vu""Vv""Vw""Vx""Vy""Vz""V{""V|""V}""V~""V""V€""V""V‚""Vƒ""V„""V…""V†""V‡""Vˆ""V‰""VŠ""V‹""VŒ""V""VŽ""V""V""V‘""V’""V“""V”""V•""V–""V—""V˜""V™""Vš""V›""Vœ""V""Vž""VŸ""V ""V¡""V¢""V£""V¤""V¥""V¦""V§""V¨""V©""Vª";
x="V«""V¬""V­""V®""V¯""V°""V±""V²""V³""V´""Vµ""V¶""V·""V¸""V¹""Vº""V»""V¼""V½""V¾""V¿""VÀ""VÁ""VÂ""VÃ""VÄ""VÅ""VÆ""VÇ""VÈ""VÉ""VÊ""VË""VÌ""VÍ""VÎ""VÏ""VÐ""VÑ""VÒ""VÓ""VÔ""VÕ""VÖ""V×""VØ""VÙ""VÚ""VÛ""VÜ""VÝ""VÞ""Vß""Và""Vá""Vâ""Vã""Vä""Vå""Væ""Vç""Vè""Vé""Vê""Vë""Vì""Ví""Vî""Vï""Vð""Vñ""Vò""Vó""Vô""Võ""Vö""V÷""Vø""Vù""Vú""Vû""Vü""Vý""Vþ""Vÿ""W""W""W""W""W""W""W""W""W	""W""W""W""W""W""W""W""W""W""W""W""W""W""W""W""W""W""W""W""W""W ""W!""W#""W$""W%""W&""W'""W(""W)""W*""W+""W,""W-""W.""W/""W0""W1""W2""W3""W4""W5""W6""W7""W8""W9""W:""W;""W<""W=""W>""W?""W@""WA""WB""WC""WD""WE""WF""WG""WH""WI""WJ""WK""WL""WM""WN""WO""WP""WQ""WR""WS""WT""WU""WV""WW""WX""WY""WZ""W[""W]""W^""W_""W`""Wa""Wb""Wc""Wd""We""Wf""Wg""Wh""Wi""Wj""Wk""Wl""Wm""Wn""Wo""Wp""Wq""Wr""Ws""Wt""Wu""Wv""Ww""Wx""Wy""Wz""W{""W|""W}""W~""W""W€""W""W‚""Wƒ""W„""W…""W†""W‡""Wˆ""W‰""WŠ""W‹""WŒ""W""WŽ""W""W""W‘""W’""W“""W”""W•""W–""W—""W˜""W™""Wš""W›""Wœ""W""Wž""WŸ""W ""W¡""W¢""W£""W¤""W¥""W¦""W§""W¨""W©";
x="Wª""W«""W¬""W­""W®""W¯""W°""W±""W²""W³""W´""Wµ""W¶""W·""W¸""W¹""Wº""W»""W¼""W½""W¾""W¿""WÀ""WÁ""WÂ""WÃ""WÄ""WÅ""WÆ""WÇ""WÈ""WÉ""WÊ""WË""WÌ""WÍ""WÎ""WÏ""WÐ""WÑ""WÒ""WÓ""WÔ""WÕ""WÖ""W×""WØ""WÙ""WÚ""WÛ""WÜ""WÝ""WÞ""Wß""Wà""Wá""Wâ""Wã""Wä""Wå""Wæ""Wç""Wè""Wé""Wê""Wë""Wì""Wí""Wî""Wï""Wð""Wñ""Wò""Wó""Wô""Wõ""Wö""W÷""Wø""Wù""Wú""Wû""Wü""Wý""Wþ""Wÿ""X""X""X""X""X""X""X""X""X	""X""X""X""X""X""X""X""X""X""X""X""X""X""X""X""X""X""X""X""X""X ""X!""X#""X$""X%""X&""X'""X(""X)""X*""X+""X,""X-""X.""X/""X0""X1""X2""X3""X4""X5""X6""X7""X8""X9""X:""X;""X<""X=""X>""X?""X@""XA""XB""XC""XD""XE""XF""XG""XH""XI""XJ""XK""XL""XM""XN""XO""XP""XQ""XR""XS""XT""XU""XV""XW""XX""XY""XZ""X[""X]""X^""X_""X`""Xa""Xb""Xc""Xd""Xe""Xf""Xg""Xh""Xi""Xj""Xk""Xl""Xm""Xn""Xo""Xp""Xq""Xr""Xs""Xt""Xu""Xv""Xw""Xx""Xy""Xz""X{""X|""X}""X~""X""X€""X""X‚""Xƒ""X„""X…""X†""X‡""Xˆ""X‰""XŠ""X‹""XŒ""X""XŽ""X""X""X‘""X’""X“""X”""X•""X–""X—""X˜""X™""Xš""X›""Xœ""X""Xž""XŸ""X ""X¡""X¢""X£""X¤""X¥""X¦""X§""X¨";
x="X©""Xª""X«""X¬""X­""X®""X¯""X°""X±""X²""X³""X´""Xµ""X¶""X·""X¸""X¹""Xº""X»""X¼""X½""X¾""X¿""XÀ""XÁ""XÂ""XÃ""XÄ""XÅ""XÆ""XÇ""XÈ""XÉ""XÊ""XË""XÌ""XÍ""XÎ""XÏ""XÐ""XÑ""XÒ""XÓ""XÔ""XÕ""XÖ""X×""XØ""XÙ""XÚ""XÛ""XÜ""XÝ""XÞ""Xß""Xà""Xá""Xâ""Xã""Xä""Xå""Xæ""Xç""Xè""Xé""Xê""Xë""Xì""Xí""Xî""Xï""Xð""Xñ""Xò""Xó""Xô""Xõ""Xö""X÷""Xø""Xù""Xú""Xû""Xü""Xý""Xþ""Xÿ""Y""Y""Y""Y""Y""Y""Y""Y""Y	""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y""Y ""Y!""Y#""Y$""Y%""Y&""Y'""Y(""Y)""Y*""Y+""Y,""Y-""Y.""Y/""Y0""Y1""Y2""Y3""Y4""Y5""Y6""Y7""Y8""Y9""Y:""Y;""Y<""Y=""Y>""Y?""Y@""YA""YB""YC""YD""YE""YF""YG""YH""YI""YJ""YK""YL""YM""YN""YO""YP""YQ""YR""YS""YT""YU""YV""YW""YX""YY""YZ""Y[""Y]""Y^""Y_""Y`""Ya""Yb""Yc""Yd""Ye""Yf""Yg""Yh""Yi""Yj""Yk""Yl""Ym""Yn""Yo""Yp""Yq""Yr""Ys""Yt""Yu""Yv""Yw""Yx""Yy""Yz""Y{""Y|""Y}""Y~""Y""Y€""Y""Y‚""Yƒ""Y„""Y…""Y†""Y‡""Yˆ""Y‰""YŠ""Y‹""YŒ""Y""YŽ""Y""Y""Y‘""Y’""Y“""Y”""Y•""Y–""Y—""Y˜""Y™""Yš""Y›""Yœ""Y""Yž""YŸ""Y ""Y¡""Y¢""Y£""Y¤""Y¥""Y¦""Y§";
x="Y¨""Y©""Yª""Y«""Y¬""Y­""Y®""Y¯""Y°""Y±""Y²""Y³""Y´""Yµ""Y¶""Y·""Y¸""Y¹""Yº""Y»""Y¼""Y½""Y¾""Y¿""YÀ""YÁ""YÂ""YÃ""YÄ""YÅ""YÆ""YÇ""YÈ""YÉ""YÊ""YË""YÌ""YÍ""YÎ""YÏ""YÐ""YÑ""YÒ""YÓ""YÔ""YÕ""YÖ""Y×""YØ""YÙ""YÚ""YÛ""YÜ""YÝ""YÞ""Yß""Yà""Yá""Yâ""Yã""Yä""Yå""Yæ""Yç""Yè""Yé""Yê""Yë""Yì""Yí""Yî""Yï""Yð""Yñ""Yò""Yó""Yô""Yõ""Yö""Y÷""Yø""Yù""Yú""Yû""Yü""Yý""Yþ""Yÿ""Z""Z""Z""Z""Z""Z""Z""Z""Z	""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z""Z ""Z!""Z#""Z$""Z%""Z&""Z'""Z(""Z)""Z*""Z+""Z,""Z-""Z.""Z/""Z0""Z1""Z2""Z3""Z4""Z5""Z6""Z7""Z8""Z9""Z:""Z;""Z<""Z=""Z>""Z?""Z@""ZA""ZB""ZC""ZD""ZE""ZF""ZG""ZH""ZI""ZJ""ZK""ZL""ZM""ZN""ZO""ZP""ZQ""ZR""ZS""ZT""ZU""ZV""ZW""ZX""ZY""ZZ""Z[""Z]""Z^""Z_""Z`""Za""Zb""Zc""Zd""Ze""Zf""Zg""Zh""Zi""Zj""Zk""Zl""Zm""Zn""Zo""Zp""Zq""Zr""Zs""Zt""Zu""Zv""Zw""Zx""Zy""Zz""Z{""Z|""Z}""Z~""Z""Z€""Z""Z‚""Zƒ""Z„""Z…""Z†""Z‡""Zˆ""Z‰""ZŠ""Z‹""ZŒ""Z""ZŽ""Z""Z""Z‘""Z’""Z“""Z”""Z•""Z–""Z—""Z˜""Z™""Zš""Z›""Zœ""Z""Zž""ZŸ""Z ""Z¡""Z¢""Z£""Z¤""Z¥""Z¦";
x="Z§""Z¨""Z©""Zª""Z«""Z¬""Z­""Z®""Z¯""Z°""Z±""Z²""Z³""Z´""Zµ""Z¶""Z·""Z¸""Z¹""Zº""Z»""Z¼""Z½""Z¾""Z¿""ZÀ""ZÁ""ZÂ""ZÃ""ZÄ""ZÅ""ZÆ""ZÇ""ZÈ""ZÉ""ZÊ""ZË""ZÌ""ZÍ""ZÎ""ZÏ""ZÐ""ZÑ""ZÒ""ZÓ""ZÔ""ZÕ""ZÖ""Z×""ZØ""ZÙ""ZÚ""ZÛ""ZÜ""ZÝ""ZÞ""Zß""Zà""Zá""Zâ""Zã""Zä""Zå""Zæ""Zç""Zè""Zé""Zê""Zë""Zì""Zí""Zî""Zï""Zð""Zñ""Zò""Zó""Zô""Zõ""Zö""Z÷""Zø""Zù""Zú""Zû""Zü""Zý""Zþ""Zÿ""[""[""[""[""[""[""[""[""[	""[""[""[""[""[""[""[""[""[""[""[""[""[""[""[""[""[""[""[""[""[ ""[!""[#""[$""[%""[&""['""[(""[)""[*""[+""[,""[-""[.""[/""[0""[1""[2""[3""[4""[5""[6""[7""[8""[9""[:""[;""[<""[=""[>""[?""[@""[A""[B""[C""[D""[E""[F""[G""[H""[I""[J""[K""[L""[M""[N""[O""[P""[Q""[R""[S""[T""[U""[V""[W""[X""[Y""[Z""[[""[]""[^""[_""[`""[a""[b""[c""[d""[e""[f""[g""[h""[i""[j""[k""[l""[m""[n""[o""[p""[q""[r""[s""[t""[u""[v""[w""[x""[y""[z""[{""[|""[}""[~""[""[€""[""[‚""[ƒ""[„""[…""[†""[‡""[ˆ""[‰""[Š""[‹""[Œ""[""[Ž""[""[""[‘""[’""[“""[”""[•""[–""[—""[˜""[™""[š""[›""[œ""[""[ž""[Ÿ""[ ""[¡""[¢""[£""[¤""[¥";
x="[¦""[§""[¨""[©""[ª""[«""[¬""[­""[®""[¯""[°""[±""[²""[³""[´""[µ""[¶""[·""[¸""[¹""[º""[»""[¼""[½""[¾""[¿""[À""[Á""[Â""[Ã""[Ä""[Å""[Æ""[Ç""[È""[É""[Ê""[Ë""[Ì""[Í""[Î""[Ï""[Ð""[Ñ""[Ò""[Ó""[Ô""[Õ""[Ö""[×""[Ø""[Ù""[Ú""[Û""[Ü""[Ý""[Þ""[ß""[à""[á""[â""[ã""[ä""[å""[æ""[ç""[è""[é""[ê""[ë""[ì""[í""[î""[ï""[ð""[ñ""[ò""[ó""[ô""[õ""[ö""[÷""[ø""[ù""[ú""[û""[ü""[ý""[þ""[ÿ""]""]""]""]""]""]""]""]""]	""]""]""]""]""]""]""]""]""]""]""]""]""]""]""]""]""]""]""]""]""] ""]!""]#""]$""]%""]&""]'""](""])""]*""]+""],""]-""].""]/""]0""]1""]2""]3""]4""]5""]6""]7""]8""]9""]:""];""]<""]=""]>""]?""]@""]A""]B""]C""]D""]E""]F""]G""]H""]I""]J""]K""]L""]M""]N""]O""]P""]Q""]R""]S""]T""]U""]V""]W""]X""]Y""]Z""][""]]""]^""]_""]`""]a""]b""]c""]d""]e""]f""]g""]h""]i""]j""]k""]l""]m""]n""]o""]p""]q""]r""]s""]t""]u""]v""]w""]x""]y""]z""]{""]|""]}""]~""]""]€""]""]‚""]ƒ""]„""]…""]†""]‡""]ˆ""]‰""]Š""]‹""]Œ""]""]Ž""]""]""]‘""]’""]“""]”""]•""]–""]—""]˜""]™""]š""]›""]œ""]""]ž""]Ÿ""] ""]¡""]¢""]£""]¤";
x="]¥""]¦""]§""]¨""]©""]ª""]«""]¬""]­""]®""]¯""]°""]±""]²""]³""]´""]µ""]¶""]·""]¸""]¹""]º""]»""]¼""]½""]¾""]¿""]À""]Á""]Â""]Ã""]Ä""]Å""]Æ""]Ç""]È""]É""]Ê""]Ë""]Ì""]Í""]Î""]Ï""]Ð""]Ñ""]Ò""]Ó""]Ô""]Õ""]Ö""]×""]Ø""]Ù""]Ú""]Û""]Ü""]Ý""]Þ""]ß""]à""]á""]â""]ã""]ä""]å""]æ""]ç""]è""]é""]ê""]ë""]ì""]í""]î""]ï""]ð""]ñ""]ò""]ó""]ô""]õ""]ö""]÷""]ø""]ù""]ú""]û""]ü""]ý""]þ""]ÿ""^""^""^""^""^""^""^""^""^	""^""^""^""^""^""^""^""^""^""^""^""^""^""^""^""^""^""^""^""^""^ ""^!""^#""^$""^%""^&""^'""^(""^)""^*""^+""^,""^-""^.""^/""^0""^1""^2""^3""^4""^5""^6""^7""^8""^9""^:""^;""^<""^=""^>""^?""^@""^A""^B""^C""^D""^E""^F""^G""^H""^I""^J""^K""^L""^M""^N""^O""^P""^Q""^R""^S""^T""^U""^V""^W""^X""^Y""^Z""^[""^]""^^""^_""^`""^a""^b""^c""^d""^e""^f""^g""^h""^i""^j""^k""^l""^m""^n""^o""^p""^q""^r""^s""^t""^u""^v""^w""^x""^y""^z""^{""^|""^}""^~""^""^€""^""^‚""^ƒ""^„""^…""^†""^‡""^ˆ""^‰""^Š""^‹""^Œ""^""^Ž""^""^""^‘""^’""^“""^”""^•""^–""^—""^˜""^™""^š""^›""^œ""^""^ž""^Ÿ""^ ""^¡""^¢""^£";
x="^¤""^¥""^¦""^§""^¨""^©""^ª""^«""^¬""^­""^®""^¯""^°""^±""^²""^³""^´""^µ""^¶""^·""^¸""^¹""^º""^»""^¼""^½""^¾""^¿""^À""^Á""^Â""^Ã""^Ä""^Å""^Æ""^Ç""^È""^É""^Ê""^Ë""^Ì""^Í""^Î""^Ï""^Ð""^Ñ""^Ò""^Ó""^Ô""^Õ""^Ö""^×""^Ø""^Ù""^Ú""^Û""^Ü""^Ý""^Þ""^ß""^à""^á""^â""^ã""^ä""^å""^æ""^ç""^è""^é""^ê""^ë""^ì""^í""^î""^ï""^ð""^ñ""^ò""^ó""^ô""^õ""^ö""^÷""^ø""^ù""^ú""^û""^ü""^ý""^þ""^ÿ""_""_""_""_""_""_""_""_""_	""_""_""_""_""_""_""_""_""_""_""_""_""_""_""_""_""_""_""_""_""_ ""_!""_#""_$""_%""_&""_'""_(""_)""_*""_+""_,""_-""_.""_/""_0""_1""_2""_3""_4""_5""_6""_7""_8""_9""_:""_;""_<""_=""_>""_?""_@""_A""_B""_C""_D""_E""_F""_G""_H""_I""_J""_K""_L""_M""_N""_O""_P""_Q""_R""_S""_T""_U""_V""_W""_X""_Y""_Z""_[""_]""_^""__""_`""_a""_b""_c""_d""_e""_f""_g""_h""_i""_j""_k""_l""_m""_n""_o""_p""_q""_r""_s""_t""_u""_v""_w""_x""_y""_z""_{""_|""_}""_~""_""_€""_""_‚""_ƒ""_„""_…""_†""_‡""_ˆ""_‰""_Š""_‹""_Œ""_""_Ž""_""_""_‘""_’""_“""_”""_•""_–""_—""_˜""_™""_š""_›""_œ""_""_ž""_Ÿ""_ ""_¡""_¢";
x="_£""_¤""_¥""_¦""_§""_¨""_©""_ª""_«""_¬""_­""_®""_¯""_°""_±""_²""_³""_´""_µ""_¶""_·""_¸""_¹""_º""_»""_¼""_½""_¾""_¿""_À""_Á""_Â""_Ã""_Ä""_Å""_Æ""_Ç""_È""_É""_Ê""_Ë""_Ì""_Í""_Î""_Ï""_Ð""_Ñ""_Ò""_Ó""_Ô""_Õ""_Ö""_×""_Ø""_Ù""_Ú""_Û""_Ü""_Ý""_Þ""_ß""_à""_á""_â""_ã""_ä""_å""_æ""_ç""_è""_é""_ê""_ë""_ì""_í""_î""_ï""_ð""_ñ""_ò""_ó""_ô""_õ""_ö""_÷""_ø""_ù""_ú""_û""_ü""_ý""_þ""_ÿ""`""`""`""`""`""`""`""`""`	""`""`""`""`""`""`""`""`""`""`""`""`""`""`""`""`""`""`""`""`""` ""`!""`#""`$""`%""`&""`'""`(""`)""`*""`+""`,""`-""`.""`/""`0""`1""`2""`3""`4""`5""`6""`7""`8""`9""`:""`;""`<""`=""`>""`?""`@""`A""`B""`C""`D""`E""`F""`G""`H""`I""`J""`K""`L""`M""`N""`O""`P""`Q""`R""`S""`T""`U""`V""`W""`X""`Y""`Z""`[""`]""`^""`_""``""`a""`b""`c""`d""`e""`f""`g""`h""`i""`j""`k""`l""`m""`n""`o""`p""`q""`r""`s""`t""`u""`v""`w""`x""`y""`z""`{""`|""`}""`~""`""`€""`""`‚""`ƒ""`„""`…""`†""`‡""`ˆ""`‰""`Š""`‹""`Œ""`""`Ž""`""`""`‘""`’""`“""`”""`•""`–""`—""`˜""`™""`š""`›""`œ""`""`ž""`Ÿ""` ""`¡";
x="`¢""`£""`¤""`¥""`¦""`§""`¨""`©""`ª""`«""`¬""`­""`®""`¯""`°""`±""`²""`³""`´""`µ""`¶""`·""`¸""`¹""`º""`»""`¼""`½""`¾""`¿""`À""`Á""`Â""`Ã""`Ä""`Å""`Æ""`Ç""`È""`É""`Ê""`Ë""`Ì""`Í""`Î""`Ï""`Ð""`Ñ""`Ò""`Ó""`Ô""`Õ""`Ö""`×""`Ø""`Ù""`Ú""`Û""`Ü""`Ý""`Þ""`ß""`à""`á""`â""`ã""`ä""`å""`æ""`ç""`è""`é""`ê""`ë""`ì""`í""`î""`ï""`ð""`ñ""`ò""`ó""`ô""`õ""`ö""`÷""`ø""`ù""`ú""`û""`ü""`ý""`þ""`ÿ""a""a""a""a""a""a""a""a""a	""a""a""a""a""a""a""a""a""a""a""a""a""a""a""a""a""a""a""a""a""a ""a!""a#""a$""a%""a&""a'""a(""a)""a*""a+""a,""a-""a.""a/""a0""a1""a2""a3""a4""a5""a6""a7""a8""a9""a:""a;""a<""a=""a>""a?""a@""aA""aB""aC""aD""aE""aF""aG""aH""aI""aJ""aK""aL""aM""aN""aO""aP""aQ""aR""aS""aT""aU""aV""aW""aX""aY""aZ""a[""a]""a^""a_""a`""aa""ab""ac""ad""ae""af""ag""ah""ai""aj""ak""al""am""an""ao""ap""aq""ar""as""at""au""av""aw""ax""ay""az""a{""a|""a}""a~""a""a€""a""a‚""aƒ""a„""a…""a†""a‡""aˆ""a‰""aŠ""a‹""aŒ""a""aŽ""a""a""a‘""a’""a“""a”""a•""a–""a—""a˜""a™""aš""a›""aœ""a""až""aŸ""a ";
x="a¡""a¢""a£""a¤""a¥""a¦""a§""a¨""a©""aª""a«""a¬""a­""a®""a¯""a°""a±""a²""a³""a´""aµ""a¶""a·""a¸""a¹""aº""a»""a¼""a½""a¾""a¿""aÀ""aÁ""aÂ""aÃ""aÄ""aÅ""aÆ""aÇ""aÈ""aÉ""aÊ""aË""aÌ""aÍ""aÎ""aÏ""aÐ""aÑ""aÒ""aÓ""aÔ""aÕ""aÖ""a×""aØ""aÙ""aÚ""aÛ""aÜ""aÝ""aÞ""aß""aà""aá""aâ""aã""aä""aå""aæ""aç""aè""aé""aê""aë""aì""aí""aî""aï""að""añ""aò""aó""aô""aõ""aö""a÷""aø""aù""aú""aû""aü""aý""aþ""aÿ""b""b""b""b""b""b""b""b""b	""b""b""b""b""b""b""b""b""b""b""b""b""b""b""b""b""b""b""b""b""b ""b!""b#""b$""b%""b&""b'""b(""b)""b*""b+""b,""b-""b.""b/""b0""b1""b2""b3""b4""b5""b6""b7""b8""b9""b:""b;""b<""b=""b>""b?""b@""bA""bB""bC""bD""bE""bF""bG""bH""bI""bJ""bK""bL""bM""bN""bO""bP""bQ""bR""bS""bT""bU""bV""bW""bX""bY""bZ""b[""b]""b^""b_""b`""ba""bb""bc""bd""be""bf""bg""bh""bi""bj""bk""bl""bm""bn""bo""bp""bq""br""bs""bt""bu""bv""bw""bx""by""bz""b{""b|""b}""b~""b""b€""b""b‚""bƒ""b„""b…""b†""b‡""bˆ""b‰""bŠ""b‹""bŒ""b""bŽ""b""b""b‘""b’""b“""b”""b•""b–""b—""b˜""b™""bš""b›""bœ""b""bž""bŸ";
x="b ""b¡""b¢""b£""b¤""b¥""b¦""b§""b¨""b©""bª""b«""b¬""b­""b®""b¯""b°""b±""b²""b³""b´""bµ""b¶""b·""b¸""b¹""bº""b»""b¼""b½""b¾""b¿""bÀ""bÁ""bÂ""bÃ""bÄ""bÅ""bÆ""bÇ""bÈ""bÉ""bÊ""bË""bÌ""bÍ""bÎ""bÏ""bÐ""bÑ""bÒ""bÓ""bÔ""bÕ""bÖ""b×""bØ""bÙ""bÚ""bÛ""bÜ""bÝ""bÞ""bß""bà""bá""bâ""bã""bä""bå""bæ""bç""bè""bé""bê""bë""bì""bí""bî""bï""bð""bñ""bò""bó""bô""bõ""bö""b÷""bø""bù""bú""bû""bü""bý""bþ""bÿ""c""c""c""c""c""c""c""c""c	""c""c""c""c""c""c""c""c""c""c""c""c""c""c""c""c""c""c""c""c""c ""c!""c#""c$""c%""c&""c'""c(""c)""c*""c+""c,""c-""c.""c/""c0""c1""c2""c3""c4""c5""c6""c7""c8""c9""c:""c;""c<""c=""c>""c?""c@""cA""cB""cC""cD""cE""cF""cG""cH""cI""cJ""cK""cL""cM""cN""cO""cP""cQ""cR""cS""cT""cU""cV""cW""cX""cY""cZ""c[""c]""c^""c_""c`""ca""cb""cc""cd""ce""cf""cg""ch""ci""cj""ck""cl""cm""cn""co""cp""cq""cr""cs""ct""cu""cv""cw""cx""cy""cz""c{""c|""c}""c~""c""c€""c""c‚""cƒ""c„""c…""c†""c‡""cˆ""c‰""cŠ""c‹""cŒ""c""cŽ""c""c""c‘""c’""c“""c”""c•""c–""c—""c˜""c™""cš""c›""cœ""c""cž";
x="cŸ""c ""c¡""c¢""c£""c¤""c¥""c¦""c§""c¨""c©""cª""c«""c¬""c­""c®""c¯""c°""c±""c²""c³""c´""cµ""c¶""c·""c¸""c¹""cº""c»""c¼""c½""c¾""c¿""cÀ""cÁ""cÂ""cÃ""cÄ""cÅ""cÆ""cÇ""cÈ""cÉ""cÊ""cË""cÌ""cÍ""cÎ""cÏ""cÐ""cÑ""cÒ""cÓ""cÔ""cÕ""cÖ""c×""cØ""cÙ""cÚ""cÛ""cÜ""cÝ""cÞ""cß""cà""cá""câ""cã""cä""cå""cæ""cç""cè""cé""cê""cë""cì""cí""cî""cï""cð""cñ""cò""có""cô""cõ""cö""c÷""cø""cù""cú""cû""cü""cý""cþ""cÿ""d""d""d""d""d""d""d""d""d	""d""d""d""d""d""d""d""d""d""d""d""d""d""d""d""d""d""d""d""d""d ""d!""d#""d$""d%""d&""d'""d(""d)""d*""d+""d,""d-""d.""d/""d0""d1""d2""d3""d4""d5""d6""d7""d8""d9""d:""d;""d<""d=""d>""d?""d@""dA""dB""dC""dD""dE""dF""dG""dH""dI""dJ""dK""dL""dM""dN""dO""dP""dQ""dR""dS""dT""dU""dV""dW""dX""dY""dZ""d[""d]""d^""d_""d`""da""db""dc""dd""de""df""dg""dh""di""dj""dk""dl""dm""dn""do""dp""dq""dr""ds""dt""du""dv""dw""dx""dy""dz""d{""d|""d}""d~""d""d€""d""d‚""dƒ""d„""d…""d†""d‡""dˆ""d‰""dŠ""d‹""dŒ""d""dŽ""d""d""d‘""d’""d“""d”""d•""d–""d—""d˜""d™""dš""d›""dœ""d";
x="dž""dŸ""d ""d¡""d¢""d£""d¤""d¥""d¦""d§""d¨""d©""dª""d«""d¬""d­""d®""d¯""d°""d±""d²""d³""d´""dµ""d¶""d·""d¸""d¹""dº""d»""d¼""d½""d¾""d¿""dÀ""dÁ""dÂ""dÃ""dÄ""dÅ""dÆ""dÇ""dÈ""dÉ""dÊ""dË""dÌ""dÍ""dÎ""dÏ""dÐ""dÑ""dÒ""dÓ""dÔ""dÕ""dÖ""d×""dØ""dÙ""dÚ""dÛ""dÜ""dÝ""dÞ""dß""dà""dá""dâ""dã""dä""då""dæ""dç""dè""dé""dê""dë""dì""dí""dî""dï""dð""dñ""dò""dó""dô""dõ""dö""d÷""dø""dù""dú""dû""dü""dý""dþ""dÿ""e""e""e""e""e""e""e""e""e	""e""e""e""e""e""e""e""e""e""e""e""e""e""e""e""e""e""e""e""e""e ""e!""e#""e$""e%""e&""e'""e(""e)""e*""e+""e,""e-""e.""e/""e0""e1""e2""e3""e4""e5""e6""e7""e8""e9""e:""e;""e<""e=""e>""e?""e@""eA""eB""eC""eD""eE""eF""eG""eH""eI""eJ""eK""eL""eM""eN""eO""eP""eQ""eR""eS""eT""eU""eV""eW""eX""eY""eZ""e[""e]""e^""e_""e`""ea""eb""ec""ed""ee""ef""eg""eh""ei""ej""ek""el""em""en""eo""ep""eq""er""es""et""eu""ev""ew""ex""ey""ez""e{""e|""e}""e~""e""e€""e""e‚""eƒ""e„""e…""e†""e‡""eˆ""e‰""eŠ""e‹""eŒ""e""eŽ""e""e""e‘""e’""e“""e”""e•""e–""e—""e˜""e™""eš""e›""eœ";
x="e""ež""eŸ""e ""e¡""e¢""e£""e¤""e¥""e¦""e§""e¨""e©""eª""e«""e¬""e­""e®""e¯""e°""e±""e²""e³""e´""eµ""e¶""e·""e¸""e¹""eº""e»""e¼""e½""e¾""e¿""eÀ""eÁ""eÂ""eÃ""eÄ""eÅ""eÆ""eÇ""eÈ""eÉ""eÊ""eË""eÌ""eÍ""eÎ""eÏ""eÐ""eÑ""eÒ""eÓ""eÔ""eÕ""eÖ""e×""eØ""eÙ""eÚ""eÛ""eÜ""eÝ""eÞ""eß""eà""eá""eâ""eã""eä""eå""eæ""eç""eè""eé""eê""eë""eì""eí""eî""eï""eð""eñ""eò""eó""eô""eõ""eö""e÷""eø""eù""eú""eû""eü""eý""eþ""eÿ""f""f""f""f""f""f""f""f""f	""f""f""f""f""f""f""f""f""f""f""f""f""f""f""f""f""f""f""f""f""f ""f!""f#""f$""f%""f&""f'""f(""f)""f*""f+""f,""f-""f.""f/""f0""f1""f2""f3""f4""f5""f6""f7""f8""f9""f:""f;""f<""f=""f>""f?""f@""fA""fB""fC""fD""fE""fF""fG""fH""fI""fJ""fK""fL""fM""fN""fO""fP""fQ""fR""fS""fT""fU""fV""fW""fX""fY""fZ""f[""f]""f^""f_""f`""fa""fb""fc""fd""fe""ff""fg""fh""fi""fj""fk""fl""fm""fn""fo""fp""fq""fr""fs""ft""fu""fv""fw""fx""fy""fz""f{""f|""f}""f~""f""f€""f""f‚""fƒ""f„""f…""f†""f‡""fˆ""f‰""fŠ""f‹""fŒ""f""fŽ""f""f""f‘""f’""f“""f”""f•""f–""f—""f˜""f™""fš""f›";
x="fœ""f""fž""fŸ""f ""f¡""f¢""f£""f¤""f¥""f¦""f§""f¨""f©""fª""f«""f¬""f­""f®""f¯""f°""f±""f²""f³""f´""fµ""f¶""f·""f¸""f¹""fº""f»""f¼""f½""f¾""f¿""fÀ""fÁ""fÂ""fÃ""fÄ""fÅ""fÆ""fÇ""fÈ""fÉ""fÊ""fË""fÌ""fÍ""fÎ""fÏ""fÐ""fÑ""fÒ""fÓ""fÔ""fÕ""fÖ""f×""fØ""fÙ""fÚ""fÛ""fÜ""fÝ""fÞ""fß""fà""fá""fâ""fã""fä""få""fæ""fç""fè""fé""fê""fë""fì""fí""fî""fï""fð""fñ""fò""fó""fô""fõ""fö""f÷""fø""fù""fú""fû""fü""fý""fþ""fÿ""g""g""g""g""g""g""g""g""g	""g""g""g""g""g""g""g""g""g""g""g""g""g""g""g""g""g""g""g""g""g ""g!""g#""g$""g%""g&""g'""g(""g)""g*""g+""g,""g-""g.""g/""g0""g1""g2""g3""g4""g5""g6""g7""g8""g9""g:""g;""g<""g=""g>""g?""g@""gA""gB""gC""gD""gE""gF""gG""gH""gI""gJ""gK""gL""gM""gN""gO""gP""gQ""gR""gS""gT""gU""gV""gW""gX""gY""gZ""g[""g]""g^""g_""g`""ga""gb""gc""gd""ge""gf""gg""gh""gi""gj""gk""gl""gm""gn""go""gp""gq""gr""gs""gt""gu""gv""gw""gx""gy""gz""g{""g|""g}""g~""g""g€""g""g‚""gƒ""g„""g…""g†""g‡""gˆ""g‰""gŠ""g‹""gŒ""g""gŽ""g""g""g‘""g’""g“""g”""g•""g–""g—""g˜""g™""gš";
x="g›""gœ""g""gž""gŸ""g ""g¡""g¢""g£""g¤""g¥""g¦""g§""g¨""g©""gª""g«""g¬""g­""g®""g¯""g°""g±""g²""g³""g´""gµ""g¶""g·""g¸""g¹""gº""g»""g¼""g½""g¾""g¿""gÀ""gÁ""gÂ""gÃ""gÄ""gÅ""gÆ""gÇ""gÈ""gÉ""gÊ""gË""gÌ""gÍ""gÎ""gÏ""gÐ""gÑ""gÒ""gÓ""gÔ""gÕ""gÖ""g×""gØ""gÙ""gÚ""gÛ""gÜ""gÝ""gÞ""gß""gà""gá""gâ""gã""gä""gå""gæ""gç""gè""gé""gê""gë""gì""gí""gî""gï""gð""gñ""gò""gó""gô""gõ""gö""g÷""gø""gù""gú""gû""gü""gý""gþ""gÿ""h""h""h""h""h""h""h""h""h	""h""h""h""h""h""h""h""h""h""h""h""h""h""h""h""h""h""h""h""h""h ""h!""h#""h$""h%""h&""h'""h(""h)""h*""h+""h,""h-""h.""h/""h0""h1""h2""h3""h4""h5""h6""h7""h8""h9""h:""h;""h<""h=""h>""h?""h@""hA""hB""hC""hD""hE""hF""hG""hH""hI""hJ""hK""hL""hM""hN""hO""hP""hQ""hR""hS""hT""hU""hV""hW""hX""hY""hZ""h[""h]""h^""h_""h`""ha""hb""hc""hd""he""hf""hg""hh""hi""hj""hk""hl""hm""hn""ho""hp""hq""hr""hs""ht""hu""hv""hw""hx""hy""hz""h{""h|""h}""h~""h""h€""h""h‚""hƒ""h„""h…""h†""h‡""hˆ""h‰""hŠ""h‹""hŒ""h""hŽ""h""h""h‘""h’""h“""h”""h•""h–""h—""h˜""h™";
x="hš""h›""hœ""h""hž""hŸ""h ""h¡""h¢""h£""h¤""h¥""h¦""h§""h¨""h©""hª""h«""h¬""h­""h®""h¯""h°""h±""h²""h³""h´""hµ""h¶""h·""h¸""h¹""hº""h»""h¼""h½""h¾""h¿""hÀ""hÁ""hÂ""hÃ""hÄ""hÅ""hÆ""hÇ""hÈ""hÉ""hÊ""hË""hÌ""hÍ""hÎ""hÏ""hÐ""hÑ""hÒ""hÓ""hÔ""hÕ""hÖ""h×""hØ""hÙ""hÚ""hÛ""hÜ""hÝ""hÞ""hß""hà""há""hâ""hã""hä""hå""hæ""hç""hè""hé""hê""hë""hì""hí""hî""hï""hð""hñ""hò""hó""hô""hõ""hö""h÷""hø""hù""hú""hû""hü""hý""hþ""hÿ""i""i""i""i""i""i""i""i""i	""i""i""i""i""i""i""i""i""i""i""i""i""i""i""i""i""i""i""i""i""i ""i!""i#""i$""i%""i&""i'""i(""i)""i*""i+""i,""i-""i.""i/""i0""i1""i2""i3""i4""i5""i6""i7""i8""i9""i:""i;""i<""i=""i>""i?""i@""iA""iB""iC""iD""iE""iF""iG""iH""iI""iJ""iK""iL""iM""iN""iO""iP""iQ""iR""iS""iT""iU""iV""iW""iX""iY""iZ""i[""i]""i^""i_""i`""ia""ib""ic""id""ie""if""ig""ih""ii""ij""ik""il""im""in""io""ip""iq""ir""is""it""iu""iv""iw""ix""iy""iz""i{""i|""i}""i~""i""i€""i""i‚""iƒ""i„""i…""i†""i‡""iˆ""i‰""iŠ""i‹""iŒ""i""iŽ""i""i""i‘""i’""i“""i”""i•""i–""i—""i˜";
x="i™""iš""i›""iœ""i""iž""iŸ""i ""i¡""i¢""i£""i¤""i¥""i¦""i§""i¨""i©""iª""i«""i¬""i­""i®""i¯""i°""i±""i²""i³""i´""iµ""i¶""i·""i¸""i¹""iº""i»""i¼""i½""i¾""i¿""iÀ""iÁ""iÂ""iÃ""iÄ""iÅ""iÆ""iÇ""iÈ""iÉ""iÊ""iË""iÌ""iÍ""iÎ""iÏ""iÐ""iÑ""iÒ""iÓ""iÔ""iÕ""iÖ""i×""iØ""iÙ""iÚ""iÛ""iÜ""iÝ""iÞ""iß""ià""iá""iâ""iã""iä""iå""iæ""iç""iè""ié""iê""ië""iì""ií""iî""iï""ið""iñ""iò""ió""iô""iõ""iö""i÷""iø""iù""iú""iû""iü""iý""iþ""iÿ""j""j""j""j""j""j""j""j""j	""j""j""j""j""j""j""j""j""j""j""j""j""j""j""j""j""j""j""j""j""j ""j!""j#""j$""j%""j&""j'""j(""j)""j*""j+""j,""j-""j.""j/""j0""j1""j2""j3""j4""j5""j6""j7""j8""j9""j:""j;""j<""j=""j>""j?""j@""jA""jB""jC""jD""jE""jF""jG""jH""jI""jJ""jK""jL""jM""jN""jO""jP""jQ""jR""jS""jT""jU""jV""jW""jX""jY""jZ""j[""j]""j^""j_""j`""ja""jb""jc""jd""je""jf""jg""jh""ji""jj""jk""jl""jm""jn""jo""jp""jq""jr""js""jt""ju""jv""jw""jx""jy""jz""j{""j|""j}""j~""j""j€""j""j‚""jƒ""j„""j…""j†""j‡""jˆ""j‰""jŠ""j‹""jŒ""j""jŽ""j""j""j‘""j’""j“""j”""j•""j–""j—";
x="j˜""j™""jš""j›""jœ""j""jž""jŸ""j ""j¡""j¢""j£""j¤""j¥""j¦""j§""j¨""j©""jª""j«""j¬""j­""j®""j¯""j°""j±""j²""j³""j´""jµ""j¶""j·""j¸""j¹""jº""j»""j¼""j½""j¾""j¿""jÀ""jÁ""jÂ""jÃ""jÄ""jÅ""jÆ""jÇ""jÈ""jÉ""jÊ""jË""jÌ""jÍ""jÎ""jÏ""jÐ""jÑ""jÒ""jÓ""jÔ""jÕ""jÖ""j×""jØ""jÙ""jÚ""jÛ""jÜ""jÝ""jÞ""jß""jà""já""jâ""jã""jä""jå""jæ""jç""jè""jé""jê""jë""jì""jí""jî""jï""jð""jñ""jò""jó""jô""jõ""jö""j÷""jø""jù""jú""jû""jü""jý""jþ""jÿ""k""k""k""k""k""k""k""k""k	""k""k""k""k""k""k""k""k""k""k""k""k""k""k""k""k""k""k""k""k""k ""k!""k#""k$""k%""k&""k'""k(""k)""k*""k+""k,""k-""k.""k/""k0""k1""k2""k3""k4""k5""k6""k7""k8""k9""k:""k;""k<""k=""k>""k?""k@""kA""kB""kC""kD""kE""kF""kG""kH""kI""kJ""kK""kL""kM""kN""kO""kP""kQ""kR""kS""kT""kU""kV""kW""kX""kY""kZ""k[""k]""k^""k_""k`""ka""kb""kc""kd""ke""kf""kg""kh""ki""kj""kk""kl""km""kn""ko""kp""kq""kr""ks""kt""ku""kv""kw""kx""ky""kz""k{""k|""k}""k~""k""k€""k""k‚""kƒ""k„""k…""k†""k‡""kˆ""k‰""kŠ""k‹""kŒ""k""kŽ""k""k""k‘""k’""k“""k”""k•""k–";
x="k—""k˜""k™""kš""k›""kœ""k""kž""kŸ""k ""k¡""k¢""k£""k¤""k¥""k¦""k§""k¨""k©""kª""k«""k¬""k­""k®""k¯""k°""k±""k²""k³""k´""kµ""k¶""k·""k¸""k¹""kº""k»""k¼""k½""k¾""k¿""kÀ""kÁ""kÂ""kÃ""kÄ""kÅ""kÆ""kÇ""kÈ""kÉ""kÊ""kË""kÌ""kÍ""kÎ""kÏ""kÐ""kÑ""kÒ""kÓ""kÔ""kÕ""kÖ""k×""kØ""kÙ""kÚ""kÛ""kÜ""kÝ""kÞ""kß""kà""ká""kâ""kã""kä""kå""kæ""kç""kè""ké""kê""kë""kì""kí""kî""kï""kð""kñ""kò""kó""kô""kõ""kö""k÷""kø""kù""kú""kû""kü""ký""kþ""kÿ""l""l""l""l""l""l""l""l""l	""l""l""l""l""l""l""l""l""l""l""l""l""l""l""l""l""l""l""l""l""l ""l!""l#""l$""l%""l&""l'""l(""l)""l*""l+""l,""l-""l.""l/""l0""l1""l2""l3""l4""l5""l6""l7""l8""l9""l:""l;""l<""l=""l>""l?""l@""lA""lB""lC""lD""lE""lF""lG""lH""lI""lJ""lK""lL""lM""lN""lO""lP""lQ""lR""lS""lT""lU""lV""lW""lX""lY""lZ""l[""l]""l^""l_""l`""la""lb""lc""ld""le""lf""lg""lh""li""lj""lk""ll""lm""ln""lo""lp""lq""lr""ls""lt""lu""lv""lw""lx""ly""lz""l{""l|""l}""l~""l""l€""l""l‚""lƒ""l„""l…""l†""l‡""lˆ""l‰""lŠ""l‹""lŒ""l""lŽ""l""l""l‘""l’""l“""l”""l•";
x="l–""l—""l˜""l™""lš""l›""lœ""l""lž""lŸ""l ""l¡""l¢""l£""l¤""l¥""l¦""l§""l¨""l©""lª""l«""l¬""l­""l®""l¯""l°""l±""l²""l³""l´""lµ""l¶""l·""l¸""l¹""lº""l»""l¼""l½""l¾""l¿""lÀ""lÁ""lÂ""lÃ""lÄ""lÅ""lÆ""lÇ""lÈ""lÉ""lÊ""lË""lÌ""lÍ""lÎ""lÏ""lÐ""lÑ""lÒ""lÓ""lÔ""lÕ""lÖ""l×""lØ""lÙ""lÚ""lÛ""lÜ""lÝ""lÞ""lß""là""lá""lâ""lã""lä""lå""læ""lç""lè""lé""lê""lë""lì""lí""lî""lï""lð""lñ""lò""ló""lô""lõ""lö""l÷""lø""lù""lú""lû""lü""lý""lþ""lÿ""m""m""m""m""m""m""m""m""m	""m""m""m""m""m""m""m""m""m""m""m""m""m""m""m""m""m""m""m""m""m ""m!""m#""m$""m%""m&""m'""m(""m)""m*""m+""m,""m-""m.""m/""m0""m1""m2""m3""m4""m5""m6""m7""m8""m9""m:""m;""m<""m=""m>""m?""m@""mA""mB""mC""mD""mE""mF""mG""mH""mI""mJ""mK""mL""mM""mN""mO""mP""mQ""mR""mS""mT""mU""mV""mW""mX""mY""mZ""m[""m]""m^""m_""m`""ma""mb""mc""md""me""mf""mg""mh""mi""mj""mk""ml""mm""mn""mo""mp""mq""mr""ms""mt""mu""mv""mw""mx""my""mz""m{""m|""m}""m~""m""m€""m""m‚""mƒ""m„""m…""m†""m‡""mˆ""m‰""mŠ""m‹""mŒ""m""mŽ""m""m""m‘""m’""m“""m”";
x="m•""m–""m—""m˜""m™""mš""m›""mœ""m""mž""mŸ""m ""m¡""m¢""m£""m¤""m¥""m¦""m§""m¨""m©""mª""m«""m¬""m­""m®""m¯""m°""m±""m²""m³""m´""mµ""m¶""m·""m¸""m¹""mº""m»""m¼""m½""m¾""m¿""mÀ""mÁ""mÂ""mÃ""mÄ""mÅ""mÆ""mÇ""mÈ""mÉ""mÊ""mË""mÌ""mÍ""mÎ""mÏ""mÐ""mÑ""mÒ""mÓ""mÔ""mÕ""mÖ""m×""mØ""mÙ""mÚ""mÛ""mÜ""mÝ""mÞ""mß""mà""má""mâ""mã""mä""må""mæ""mç""mè""mé""mê""më""mì""mí""mî""mï""mð""mñ""mò""mó""mô""mõ""mö""m÷""mø""mù""mú""mû""mü""mý""mþ""mÿ""n""n""n""n""n""n""n""n""n	""n""n""n""n""n""n""n""n""n""n""n""n""n""n""n""n""n""n""n""n""n ""n!""n#""n$""n%""n&""n'""n(""n)""n*""n+""n,""n-""n.""n/""n0""n1""n2""n3""n4""n5""n6""n7""n8""n9""n:""n;""n<""n=""n>""n?""n@""nA""nB""nC""nD""nE""nF""nG""nH""nI""nJ""nK""nL""nM""nN""nO""nP""nQ""nR""nS""nT""nU""nV""nW""nX""nY""nZ""n[""n]""n^""n_""n`""na""nb""nc""nd""ne""nf""ng""nh""ni""nj""nk""nl""nm""nn""no""np""nq""nr""ns""nt""nu""nv""nw""nx""ny""nz""n{""n|""n}""n~""n""n€""n""n‚""nƒ""n„""n…""n†""n‡""nˆ""n‰""nŠ""n‹""nŒ""n""nŽ""n""n""n‘""n’""n“";
x="n”""n•""n–""n—""n˜""n™""nš""n›""nœ""n""nž""nŸ""n ""n¡""n¢""n£""n¤""n¥""n¦""n§""n¨""n©""nª""n«""n¬""n­""n®""n¯""n°""n±""n²""n³""n´""nµ""n¶""n·""n¸""n¹""nº""n»""n¼""n½""n¾""n¿""nÀ""nÁ""nÂ""nÃ""nÄ""nÅ""nÆ""nÇ""nÈ""nÉ""nÊ""nË""nÌ""nÍ""nÎ""nÏ""nÐ""nÑ""nÒ""nÓ""nÔ""nÕ""nÖ""n×""nØ""nÙ""nÚ""nÛ""nÜ""nÝ""nÞ""nß""nà""ná""nâ""nã""nä""nå""næ""nç""nè""né""nê""në""nì""ní""nî""nï""nð""nñ""nò""nó""nô""nõ""nö""n÷""nø""nù""nú""nû""nü""ný""nþ""nÿ""o""o""o""o""o""o""o""o""o	""o""o""o""o""o""o""o""o""o""o""o""o""o""o""o""o""o""o""o""o""o ""o!""o#""o$""o%""o&""o'""o(""o)""o*""o+""o,""o-""o.""o/""o0""o1""o2""o3""o4""o5""o6""o7""o8""o9""o:""o;""o<""o=""o>""o?""o@""oA""oB""oC""oD""oE""oF""oG""oH""oI""oJ""oK""oL""oM""oN""oO""oP""oQ""oR""oS""oT""oU""oV""oW""oX""oY""oZ""o[""o]""o^""o_""o`""oa""ob""oc""od""oe""of""og""oh""oi""oj""ok""ol""om""on""oo""op""oq""or""os""ot""ou""ov""ow""ox""oy""oz""o{""o|""o}""o~""o""o€""o""o‚""oƒ""o„""o…""o†""o‡""oˆ""o‰""oŠ""o‹""oŒ""o""oŽ""o""o""o‘""o’";
x="o“""o”""o•""o–""o—""o˜""o™""oš""o›""oœ""o""ož""oŸ""o ""o¡""o¢""o£""o¤""o¥""o¦""o§""o¨""o©""oª""o«""o¬""o­""o®""o¯""o°""o±""o²""o³""o´""oµ""o¶""o·""o¸""o¹""oº""o»""o¼""o½""o¾""o¿""oÀ""oÁ""oÂ""oÃ""oÄ""oÅ""oÆ""oÇ""oÈ""oÉ""oÊ""oË""oÌ""oÍ""oÎ""oÏ""oÐ""oÑ""oÒ""oÓ""oÔ""oÕ""oÖ""o×""oØ""oÙ""oÚ""oÛ""oÜ""oÝ""oÞ""oß""oà""oá""oâ""oã""oä""oå""oæ""oç""oè""oé""oê""oë""oì""oí""oî""oï""oð""oñ""oò""oó""oô""oõ""oö""o÷""oø""où""oú""oû""oü""oý""oþ""oÿ""p""p""p""p""p""p""p""p""p	""p""p""p""p""p""p""p""p""p""p""p""p""p""p""p""p""p""p""p""p""p ""p!""p#""p$""p%""p&""p'""p(""p)""p*""p+""p,""p-""p.""p/""p0""p1""p2""p3""p4""p5""p6""p7""p8""p9""p:""p;""p<""p=""p>""p?""p@""pA""pB""pC""pD""pE""pF""pG""pH""pI""pJ""pK""pL""pM""pN""pO""pP""pQ""pR""pS""pT""pU""pV""pW""pX""pY""pZ""p[""p]""p^""p_""p`""pa""pb""pc""pd""pe""pf""pg""ph""pi""pj""pk""pl""pm""pn""po""pp""pq""pr""ps""pt""pu""pv""pw""px""py""pz""p{""p|""p}""p~""p""p€""p""p‚""pƒ""p„""p…""p†""p‡""pˆ""p‰""pŠ""p‹""pŒ""p""pŽ""p""p""p‘";
x="p’""p“""p”""p•""p–""p—""p˜""p™""pš""p›""pœ""p""pž""pŸ""p ""p¡""p¢""p£""p¤""p¥""p¦""p§""p¨""p©""pª""p«""p¬""p­""p®""p¯""p°""p±""p²""p³""p´""pµ""p¶""p·""p¸""p¹""pº""p»""p¼""p½""p¾""p¿""pÀ""pÁ""pÂ""pÃ""pÄ""pÅ""pÆ""pÇ""pÈ""pÉ""pÊ""pË""pÌ""pÍ""pÎ""pÏ""pÐ""pÑ""pÒ""pÓ""pÔ""pÕ""pÖ""p×""pØ""pÙ""pÚ""pÛ""pÜ""pÝ""pÞ""pß""pà""pá""pâ""pã""pä""på""pæ""pç""pè""pé""pê""pë""pì""pí""pî""pï""pð""pñ""pò""pó""pô""põ""pö""p÷""pø""pù""pú""pû""pü""pý""pþ""pÿ""q""q""q""q""q""q""q""q""q	""q""q""q""q""q""q""q""q""q""q""q""q""q""q""q""q""q""q""q""q""q ""q!""q#""q$""q%""q&""q'""q(""q)""q*""q+""q,""q-""q.""q/""q0""q1""q2""q3""q4""q5""q6""q7""q8""q9""q:""q;""q<""q=""q>""q?""q@""qA""qB""qC""qD""qE""qF""qG""qH""qI""qJ""qK""qL""qM""qN""qO""qP""qQ""qR""qS""qT""qU""qV""qW""qX""qY""qZ""q[""q]""q^""q_""q`""qa""qb""qc""qd""qe""qf""qg""qh""qi""qj""qk""ql""qm""qn""qo""qp""qq""qr""qs""qt""qu""qv""qw""qx""qy""qz""q{""q|""q}""q~""q""q€""q""q‚""qƒ""q„""q…""q†""q‡""qˆ""q‰""qŠ""q‹""qŒ""q""qŽ""q""q";
x="q‘""q’""q“""q”""q•""q–""q—""q˜""q™""qš""q›""qœ""q""qž""qŸ""q ""q¡""q¢""q£""q¤""q¥""q¦""q§""q¨""q©""qª""q«""q¬""q­""q®""q¯""q°""q±""q²""q³""q´""qµ""q¶""q·""q¸""q¹""qº""q»""q¼""q½""q¾""q¿""qÀ""qÁ""qÂ""qÃ""qÄ""qÅ""qÆ""qÇ""qÈ""qÉ""qÊ""qË""qÌ""qÍ""qÎ""qÏ""qÐ""qÑ""qÒ""qÓ""qÔ""qÕ""qÖ""q×""qØ""qÙ""qÚ""qÛ""qÜ""qÝ""qÞ""qß""qà""qá""qâ""qã""qä""qå""qæ""qç""qè""qé""qê""që""qì""qí""qî""qï""qð""qñ""qò""qó""qô""qõ""qö""q÷""qø""qù""qú""qû""qü""qý""qþ""qÿ""r""r""r""r""r""r""r""r""r	""r""r""r""r""r""r""r""r""r""r""r""r""r""r""r""r""r""r""r""r""r ""r!""r#""r$""r%""r&""r'""r(""r)""r*""r+""r,""r-""r.""r/""r0""r1""r2""r3""r4""r5""r6""r7""r8""r9""r:""r;""r<""r=""r>""r?""r@""rA""rB""rC""rD""rE""rF""rG""rH""rI""rJ""rK""rL""rM""rN""rO""rP""rQ""rR""rS""rT""rU""rV""rW""rX""rY""rZ""r[""r]""r^""r_""r`""ra""rb""rc""rd""re""rf""rg""rh""ri""rj""rk""rl""rm""rn""ro""rp""rq""rr""rs""rt""ru""rv""rw""rx""ry""rz""r{""r|""r}""r~""r""r€""r""r‚""rƒ""r„""r…""r†""r‡""rˆ""r‰""rŠ""r‹""rŒ""r""rŽ""r";
x="r""r‘""r’""r“""r”""r•""r–""r—""r˜""r™""rš""r›""rœ""r""rž""rŸ""r ""r¡""r¢""r£""r¤""r¥""r¦""r§""r¨""r©""rª""r«""r¬""r­""r®""r¯""r°""r±""r²""r³""r´""rµ""r¶""r·""r¸""r¹""rº""r»""r¼""r½""r¾""r¿""rÀ""rÁ""rÂ""rÃ""rÄ""rÅ""rÆ""rÇ""rÈ""rÉ""rÊ""rË""rÌ""rÍ""rÎ""rÏ""rÐ""rÑ""rÒ""rÓ""rÔ""rÕ""rÖ""r×""rØ""rÙ""rÚ""rÛ""rÜ""rÝ""rÞ""rß""rà""rá""râ""rã""rä""rå""ræ""rç""rè""ré""rê""rë""rì""rí""rî""rï""rð""rñ""rò""ró""rô""rõ""rö""r÷""rø""rù""rú""rû""rü""rý""rþ""rÿ""s""s""s""s""s""s""s""s""s	""s""s""s""s""s""s""s""s""s""s""s""s""s""s""s""s""s""s""s""s""s ""s!""s#""s$""s%""s&""s'""s(""s)""s*""s+""s,""s-""s.""s/""s0""s1""s2""s3""s4""s5""s6""s7""s8""s9""s:""s;""s<""s=""s>""s?""s@""sA""sB""sC""sD""sE""sF""sG""sH""sI""sJ""sK""sL""sM""sN""sO""sP""sQ""sR""sS""sT""sU""sV""sW""sX""sY""sZ""s[""s]""s^""s_""s`""sa""sb""sc""sd""se""sf""sg""sh""si""sj""sk""sl""sm""sn""so""sp""sq""sr""ss""st""su""sv""sw""sx""sy""sz""s{""s|""s}""s~""s""s€""s""s‚""sƒ""s„""s…""s†""s‡""sˆ""s‰""sŠ""s‹""sŒ""s""sŽ";
x="s""s""s‘""s’""s“""s”""s•""s–""s—""s˜""s™""sš""s›""sœ""s""sž""sŸ""s ""s¡""s¢""s£""s¤""s¥""s¦""s§""s¨""s©""sª""s«""s¬""s­""s®""s¯""s°""s±""s²""s³""s´""sµ""s¶""s·""s¸""s¹""sº""s»""s¼""s½""s¾""s¿""sÀ""sÁ""sÂ""sÃ""sÄ""sÅ""sÆ""sÇ""sÈ""sÉ""sÊ""sË""sÌ""sÍ""sÎ""sÏ""sÐ""sÑ""sÒ""sÓ""sÔ""sÕ""sÖ""s×""sØ""sÙ""sÚ""sÛ""sÜ""sÝ""sÞ""sß""sà""sá""sâ""sã""sä""så""sæ""sç""sè""sé""sê""së""sì""sí""sî""sï""sð""sñ""sò""só""sô""sõ""sö""s÷""sø""sù""sú""sû""sü""sý""sþ""sÿ""t""t""t""t""t""t""t""t""t	""t""t""t""t""t""t""t""t""t""t""t""t""t""t""t""t""t""t""t""t""t ""t!""t#""t$""t%""t&""t'""t(""t)""t*""t+""t,""t-""t.""t/""t0""t1""t2""t3""t4""t5""t6""t7""t8""t9""t:""t;""t<""t=""t>""t?""t@""tA""tB""tC""tD""tE""tF""tG""tH""tI""tJ""tK""tL""tM""tN""tO""tP""tQ""tR""tS""tT""tU""tV""tW""tX""tY""tZ""t[""t]""t^""t_""t`""ta""tb""tc""td""te""tf""tg""th""ti""tj""tk""tl""tm""tn""to""tp""tq""tr""ts""tt""tu""tv""tw""tx""ty""tz""t{""t|""t}""t~""t""t€""t""t‚""tƒ""t„""t…""t†""t‡""tˆ""t‰""tŠ""t‹""tŒ""t";
x="tŽ""t""t""t‘""t’""t“""t”""t•""t–""t—""t˜""t™""tš""t›""tœ""t""tž""tŸ""t ""t¡""t¢""t£""t¤""t¥""t¦""t§""t¨""t©""tª""t«""t¬""t­""t®""t¯""t°""t±""t²""t³""t´""tµ""t¶""t·""t¸""t¹""tº""t»""t¼""t½""t¾""t¿""tÀ""tÁ""tÂ""tÃ""tÄ""tÅ""tÆ""tÇ""tÈ""tÉ""tÊ""tË""tÌ""tÍ""tÎ""tÏ""tÐ""tÑ""tÒ""tÓ""tÔ""tÕ""tÖ""t×""tØ""tÙ""tÚ""tÛ""tÜ""tÝ""tÞ""tß""tà""tá""tâ""tã""tä""tå""tæ""tç""tè""té""tê""të""tì""tí""tî""tï""tð""tñ""tò""tó""tô""tõ""tö""t÷""tø""tù""tú""tû""tü""tý""tþ""tÿ""u""u""u""u""u""u""u""u""u	""u""u""u""u""u""u""u""u""u""u""u""u""u""u""u""u""u""u""u""u""u ""u!""u#""u$""u%""u&""u'""u(""u)""u*""u+""u,""u-""u.""u/""u0""u1""u2""u3""u4""u5""u6""u7""u8""u9""u:""u;""u<""u=""u>""u?""u@""uA""uB""uC""uD""uE""uF""uG""uH""uI""uJ""uK""uL""uM""uN""uO""uP""uQ""uR""uS""uT""uU""uV""uW""uX""uY""uZ""u[""u]""u^""u_""u`""ua""ub""uc""ud""ue""uf""ug""uh""ui""uj""uk""ul""um""un""uo""up""uq""ur""us""ut""uu""uv""uw""ux""uy""uz""u{""u|""u}""u~""u""u€""u""u‚""uƒ""u„""u…""u†""u‡""uˆ""u‰""uŠ""u‹""uŒ";
x="u""uŽ""u""u""u‘""u’""u“""u”""u•""u–""u—""u˜""u™""uš""u›""uœ""u""už""uŸ""u ""u¡""u¢""u£""u¤""u¥""u¦""u§""u¨""u©""uª""u«""u¬""u­""u®""u¯""u°""u±""u²""u³""u´""uµ""u¶""u·""u¸""u¹""uº""u»""u¼""u½""u¾""u¿""uÀ""uÁ""uÂ""uÃ""uÄ""uÅ""uÆ""uÇ""uÈ""uÉ""uÊ""uË""uÌ""uÍ""uÎ""uÏ""uÐ""uÑ""uÒ""uÓ""uÔ""uÕ""uÖ""u×""uØ""uÙ""uÚ""uÛ""uÜ""uÝ""uÞ""uß""uà""uá""uâ""uã""uä""uå""uæ""uç""uè""ué""uê""uë""uì""uí""uî""uï""uð""uñ""uò""uó""uô""uõ""uö""u÷""uø""uù""uú""uû""uü""uý""uþ""uÿ""v""v""v""v""v""v""v""v""v	""v""v""v""v""v""v""v""v""v""v""v""v""v""v""v""v""v""v""v""v""v ""v!""v#""v$""v%""v&""v'""v(""v)""v*""v+""v,""v-""v.""v/""v0""v1""v2""v3""v4""v5""v6""v7""v8""v9""v:""v;""v<""v=""v>""v?""v@""vA""vB""vC""vD""vE""vF""vG""vH""vI""vJ""vK""vL""vM""vN""vO""vP""vQ""vR""vS""vT""vU""vV""vW""vX""vY""vZ""v[""v]""v^""v_""v`""va""vb""vc""vd""ve""vf""vg""vh""vi""vj""vk""vl""vm""vn""vo""vp""vq""vr""vs""vt""vu""vv""vw""vx""vy""vz""v{""v|""v}""v~""v""v€""v""v‚""vƒ""v„""v…""v†""v‡""vˆ""v‰""vŠ""v‹";
x="vŒ""v""vŽ""v""v""v‘""v’""v“""v”""v•""v–""v—""v˜""v™""vš""v›""vœ""v""vž""vŸ""v ""v¡""v¢""v£""v¤""v¥""v¦""v§""v¨""v©""vª""v«""v¬""v­""v®""v¯""v°""v±""v²""v³""v´""vµ""v¶""v·""v¸""v¹""vº""v»""v¼""v½""v¾""v¿""vÀ""vÁ""vÂ""vÃ""vÄ""vÅ""vÆ""vÇ""vÈ""vÉ""vÊ""vË""vÌ""vÍ""vÎ""vÏ""vÐ""vÑ""vÒ""vÓ""vÔ""vÕ""vÖ""v×""vØ""vÙ""vÚ""vÛ""vÜ""vÝ""vÞ""vß""và""vá""vâ""vã""vä""vå""væ""vç""vè""vé""vê""vë""vì""ví""vî""vï""vð""vñ""vò""vó""vô""võ""vö""v÷""vø""vù""vú""vû""vü""vý""vþ""vÿ""w""w""w""w""w""w""w""w""w	""w""w""w""w""w""w""w""w""w""w""w""w""w""w""w""w""w""w""w""w""w ""w!""w#""w$""w%""w&""w'""w(""w)""w*""w+""w,""w-""w.""w/""w0""w1""w2""w3""w4""w5""w6""w7""w8""w9""w:""w;""w<""w=""w>""w?""w@""wA""wB""wC""wD""wE""wF""wG""wH""wI""wJ""wK""wL""wM""wN""wO""wP""wQ""wR""wS""wT""wU""wV""wW""wX""wY""wZ""w[""w]""w^""w_""w`""wa""wb""wc""wd""we""wf""wg""wh""wi""wj""wk""wl""wm""wn""wo""wp""wq""wr""ws""wt""wu""wv""ww""wx""wy""wz""w{""w|""w}""w~""w""w€""w""w‚""wƒ""w„""w…""w†""w‡""wˆ""w‰""wŠ";
x="w‹""wŒ""w""wŽ""w""w""w‘""w’""w“""w”""w•""w–""w—""w˜""w™""wš""w›""wœ""w""wž""wŸ""w ""w¡""w¢""w£""w¤""w¥""w¦""w§""w¨""w©""wª""w«""w¬""w­""w®""w¯""w°""w±""w²""w³""w´""wµ""w¶""w·""w¸""w¹""wº""w»""w¼""w½""w¾""w¿""wÀ""wÁ""wÂ""wÃ""wÄ""wÅ""wÆ""wÇ""wÈ""wÉ""wÊ""wË""wÌ""wÍ""wÎ""wÏ""wÐ""wÑ""wÒ""wÓ""wÔ""wÕ""wÖ""w×""wØ""wÙ""wÚ""wÛ""wÜ""wÝ""wÞ""wß""wà""wá""wâ""wã""wä""wå""wæ""wç""wè""wé""wê""wë""wì""wí""wî""wï""wð""wñ""wò""wó""wô""wõ""wö""w÷""wø""wù""wú""wû""wü""wý""wþ""wÿ""x""x""x""x""x""x""x""x""x	""x""x""x""x""x""x""x""x""x""x""x""x""x""x""x""x""x""x""x""x""x ""x!""x#""x$""x%""x&""x'""x(""x)""x*""x+""x,""x-""x.""x/""x0""x1""x2""x3""x4""x5""x6""x7""x8""x9""x:""x;""x<""x=""x>""x?""x@""xA""xB""xC""xD""xE""xF""xG""xH""xI""xJ""xK""xL""xM""xN""xO""xP""xQ""xR""xS""xT""xU""xV""xW""xX""xY""xZ""x[""x]""x^""x_""x`""xa""xb""xc""xd""xe""xf""xg""xh""xi""xj""xk""xl""xm""xn""xo""xp""xq""xr""xs""xt""xu""xv""xw""xx""xy""xz""x{""x|""x}""x~""x""x€""x""x‚""xƒ""x„""x…""x†""x‡""xˆ""x‰";
x="xŠ""x‹""xŒ""x""xŽ""x""x""x‘""x’""x“""x”""x•""x–""x—""x˜""x™""xš""x›""xœ""x""xž""xŸ""x ""x¡""x¢""x£""x¤""x¥""x¦""x§""x¨""x©""xª""x«""x¬""x­""x®""x¯""x°""x±""x²""x³""x´""xµ""x¶""x·""x¸""x¹""xº""x»""x¼""x½""x¾""x¿""xÀ""xÁ""xÂ""xÃ""xÄ""xÅ""xÆ""xÇ""xÈ""xÉ""xÊ""xË""xÌ""xÍ""xÎ""xÏ""xÐ""xÑ""xÒ""xÓ""xÔ""xÕ""xÖ""x×""xØ""xÙ""xÚ""xÛ""xÜ""xÝ""xÞ""xß""xà""xá""xâ""xã""xä""xå""xæ""xç""xè""xé""xê""xë""xì""xí""xî""xï""xð""xñ""xò""xó""xô""xõ""xö""x÷""xø""xù""xú""xû""xü""xý""xþ""xÿ""y""y""y""y""y""y""y""y""y	""y""y""y""y""y""y""y""y""y""y""y""y""y""y""y""y""y""y""y""y""y ""y!""y#""y$""y%""y&""y'""y(""y)""y*""y+""y,""y-""y.""y/""y0""y1""y2""y3""y4""y5""y6""y7""y8""y9""y:""y;""y<""y=""y>""y?""y@""yA""yB""yC""yD""yE""yF""yG""yH""yI""yJ""yK""yL""yM""yN""yO""yP""yQ""yR""yS""yT""yU""yV""yW""yX""yY""yZ""y[""y]""y^""y_""y`""ya""yb""yc""yd""ye""yf""yg""yh""yi""yj""yk""yl""ym""yn""yo""yp""yq""yr""ys""yt""yu""yv""yw""yx""yy""yz""y{""y|""y}""y~""y""y€""y""y‚""yƒ""y„""y…""y†""y‡""yˆ";
x="y‰""yŠ""y‹""yŒ""y""yŽ""y""y""y‘""y’""y“""y”""y•""y–""y—""y˜""y™""yš""y›""yœ""y""yž""yŸ""y ""y¡""y¢""y£""y¤""y¥""y¦""y§""y¨""y©""yª""y«""y¬""y­""y®""y¯""y°""y±""y²""y³""y´""yµ""y¶""y·""y¸""y¹""yº""y»""y¼""y½""y¾""y¿""yÀ""yÁ""yÂ""yÃ""yÄ""yÅ""yÆ""yÇ""yÈ""yÉ""yÊ""yË""yÌ""yÍ""yÎ""yÏ""yÐ""yÑ""yÒ""yÓ""yÔ""yÕ""yÖ""y×""yØ""yÙ""yÚ""yÛ""yÜ""yÝ""yÞ""yß""yà""yá""yâ""yã""yä""yå""yæ""yç""yè""yé""yê""yë""yì""yí""yî""yï""yð""yñ""yò""yó""yô""yõ""yö""y÷""yø""yù""yú""yû""yü""yý""yþ""yÿ""z""z""z""z""z""z""z""z""z	""z""z""z""z""z""z""z""z""z""z""z""z""z""z""z""z""z""z""z""z""z ""z!""z#""z$""z%""z&""z'""z(""z)""z*""z+""z,""z-""z.""z/""z0""z1""z2""z3""z4""z5""z6""z7""z8""z9""z:""z;""z<""z=""z>""z?""z@""zA""zB""zC""zD""zE""zF""zG""zH""zI""zJ""zK""zL""zM""zN""zO""zP""zQ""zR""zS""zT""zU""zV""zW""zX""zY""zZ""z[""z]""z^""z_""z`""za""zb""zc""zd""ze""zf""zg""zh""zi""zj""zk""zl""zm""zn""zo""zp""zq""zr""zs""zt""zu""zv""zw""zx""zy""zz""z{""z|""z}""z~""z""z€""z""z‚""zƒ""z„""z…""z†""z‡";
x="zˆ""z‰""zŠ""z‹""zŒ""z""zŽ""z""z""z‘""z’""z“""z”""z•""z–""z—""z˜""z™""zš""z›""zœ""z""zž""zŸ""z ""z¡""z¢""z£""z¤""z¥""z¦""z§""z¨""z©""zª""z«""z¬""z­""z®""z¯""z°""z±""z²""z³""z´""zµ""z¶""z·""z¸""z¹""zº""z»""z¼""z½""z¾""z¿""zÀ""zÁ""zÂ""zÃ""zÄ""zÅ""zÆ""zÇ""zÈ""zÉ""zÊ""zË""zÌ""zÍ""zÎ""zÏ""zÐ""zÑ""zÒ""zÓ""zÔ""zÕ""zÖ""z×""zØ""zÙ""zÚ""zÛ""zÜ""zÝ""zÞ""zß""zà""zá""zâ""zã""zä""zå""zæ""zç""zè""zé""zê""zë""zì""zí""zî""zï""zð""zñ""zò""zó""zô""zõ""zö""z÷""zø""zù""zú""zû""zü""zý""zþ""zÿ""{""{""{""{""{""{""{""{""{	""{""{""{""{""{""{""{""{""{""{""{""{""{""{""{""{""{""{""{""{""{ ""{!""{#""{$""{%""{&""{'""{(""{)""{*""{+""{,""{-""{.""{/""{0""{1""{2""{3""{4""{5""{6""{7""{8""{9""{:""{;""{<""{=""{>""{?""{@""{A""{B""{C""{D""{E""{F""{G""{H""{I""{J""{K""{L""{M""{N""{O""{P""{Q""{R""{S""{T""{U""{V""{W""{X""{Y""{Z""{[""{]""{^""{_""{`""{a""{b""{c""{d""{e""{f""{g""{h""{i""{j""{k""{l""{m""{n""{o""{p""{q""{r""{s""{t""{u""{v""{w""{x""{y""{z""{{""{|""{}""{~""{""{€""{""{‚""{ƒ""{„""{…""{†";
x="{‡""{ˆ""{‰""{Š""{‹""{Œ""{""{Ž""{""{""{‘""{’""{“""{”""{•""{–""{—""{˜""{™""{š""{›""{œ""{""{ž""{Ÿ""{ ""{¡""{¢""{£""{¤""{¥""{¦""{§""{¨""{©""{ª""{«""{¬""{­""{®""{¯""{°""{±""{²""{³""{´""{µ""{¶""{·""{¸""{¹""{º""{»""{¼""{½""{¾""{¿""{À""{Á""{Â""{Ã""{Ä""{Å""{Æ""{Ç""{È""{É""{Ê""{Ë""{Ì""{Í""{Î""{Ï""{Ð""{Ñ""{Ò""{Ó""{Ô""{Õ""{Ö""{×""{Ø""{Ù""{Ú""{Û""{Ü""{Ý""{Þ""{ß""{à""{á""{â""{ã""{ä""{å""{æ""{ç""{è""{é""{ê""{ë""{ì""{í""{î""{ï""{ð""{ñ""{ò""{ó""{ô""{õ""{ö""{÷""{ø""{ù""{ú""{û""{ü""{ý""{þ""{ÿ""|""|""|""|""|""|""|""|""|	""|""|""|""|""|""|""|""|""|""|""|""|""|""|""|""|""|""|""|""|""| ""|!""|#""|$""|%""|&""|'""|(""|)""|*""|+""|,""|-""|.""|/""|0""|1""|2""|3""|4""|5""|6""|7""|8""|9""|:""|;""|<""|=""|>""|?""|@""|A""|B""|C""|D""|E""|F""|G""|H""|I""|J""|K""|L""|M""|N""|O""|P""|Q""|R""|S""|T""|U""|V""|W""|X""|Y""|Z""|[""|]""|^""|_""|`""|a""|b""|c""|d""|e""|f""|g""|h""|i""|j""|k""|l""|m""|n""|o""|p""|q""|r""|s""|t""|u""|v""|w""|x""|y""|z""|{""||""|}""|~""|""|€""|""|‚""|ƒ""|„""|…";
x="|†""|‡""|ˆ""|‰""|Š""|‹""|Œ""|""|Ž""|""|""|‘""|’""|“""|”""|•""|–""|—""|˜""|™""|š""|›""|œ""|""|ž""|Ÿ""| ""|¡""|¢""|£""|¤""|¥""|¦""|§""|¨""|©""|ª""|«""|¬""|­""|®""|¯""|°""|±""|²""|³""|´""|µ""|¶""|·""|¸""|¹""|º""|»""|¼""|½""|¾""|¿""|À""|Á""|Â""|Ã""|Ä""|Å""|Æ""|Ç""|È""|É""|Ê""|Ë""|Ì""|Í""|Î""|Ï""|Ð""|Ñ""|Ò""|Ó""|Ô""|Õ""|Ö""|×""|Ø""|Ù""|Ú""|Û""|Ü""|Ý""|Þ""|ß""|à""|á""|â""|ã""|ä""|å""|æ""|ç""|è""|é""|ê""|ë""|ì""|í""|î""|ï""|ð""|ñ""|ò""|ó""|ô""|õ""|ö""|÷""|ø""|ù""|ú""|û""|ü""|ý""|þ""|ÿ""}""}""}""}""}""}""}""}""}	""}""}""}""}""}""}""}""}""}""}""}""}""}""}""}""}""}""}""}""}""} ""}!""}#""}$""}%""}&""}'""}(""})""}*""}+""},""}-""}.""}/""}0""}1""}2""}3""}4""}5""}6""}7""}8""}9""}:""};""}<""}=""}>""}?""}@""}A""}B""}C""}D""}E""}F""}G""}H""}I""}J""}K""}L""}M""}N""}O""}P""}Q""}R""}S""}T""}U""}V""}W""}X""}Y""}Z""}[""}]""}^""}_""}`""}a""}b""}c""}d""}e""}f""}g""}h""}i""}j""}k""}l""}m""}n""}o""}p""}q""}r""}s""}t""}u""}v""}w""}x""}y""}z""}{""}|""}}""}~""}""}€""}""}‚""}ƒ""}„";
x="}…""}†""}‡""}ˆ""}‰""}Š""}‹""}Œ""}""}Ž""}""}""}‘""}’""}“""}”""}•""}–""}—""}˜""}™""}š""}›""}œ""}""}ž""}Ÿ""} ""}¡""}¢""}£""}¤""}¥""}¦""}§""}¨""}©""}ª""}«""}¬""}­""}®""}¯""}°""}±""}²""}³""}´""}µ""}¶""}·""}¸""}¹""}º""}»""}¼""}½""}¾""}¿""}À""}Á""}Â""}Ã""}Ä""}Å""}Æ""}Ç""}È""}É""}Ê""}Ë""}Ì""}Í""}Î""}Ï""}Ð""}Ñ""}Ò""}Ó""}Ô""}Õ""}Ö""}×""}Ø""}Ù""}Ú""}Û""}Ü""}Ý""}Þ""}ß""}à""}á""}â""}ã""}ä""}å""}æ""}ç""}è""}é""}ê""}ë""}ì""}í""}î""}ï""}ð""}ñ""}ò""}ó""}ô""}õ""}ö""}÷""}ø""}ù""}ú""}û""}ü""}ý""}þ""}ÿ""~""~""~""~""~""~""~""~""~	""~""~""~""~""~""~""~""~""~""~""~""~""~""~""~""~""~""~""~""~""~ ""~!""~#""~$""~%""~&""~'""~(""~)""~*""~+""~,""~-""~.""~/""~0""~1""~2""~3""~4""~5""~6""~7""~8""~9""~:""~;""~<""~=""~>""~?""~@""~A""~B""~C""~D""~E""~F""~G""~H""~I""~J""~K""~L""~M""~N""~O""~P""~Q""~R""~S""~T""~U""~V""~W""~X""~Y""~Z""~[""~]""~^""~_""~`""~a""~b""~c""~d""~e""~f""~g""~h""~i""~j""~k""~l""~m""~n""~o""~p""~q""~r""~s""~t""~u""~v""~w""~x""~y""~z""~{""~|""~}""~~""~""~€""~""~‚""~ƒ";
x="~„""~…""~†""~‡""~ˆ""~‰""~Š""~‹""~Œ""~""~Ž""~""~""~‘""~’""~“""~”""~•""~–""~—""~˜""~™""~š""~›""~œ""~""~ž""~Ÿ""~ ""~¡""~¢""~£""~¤""~¥""~¦""~§""~¨""~©""~ª""~«""~¬""~­""~®""~¯""~°""~±""~²""~³""~´""~µ""~¶""~·""~¸""~¹""~º""~»""~¼""~½""~¾""~¿""~À""~Á""~Â""~Ã""~Ä""~Å""~Æ""~Ç""~È""~É""~Ê""~Ë""~Ì""~Í""~Î""~Ï""~Ð""~Ñ""~Ò""~Ó""~Ô""~Õ""~Ö""~×""~Ø""~Ù""~Ú""~Û""~Ü""~Ý""~Þ""~ß""~à""~á""~â""~ã""~ä""~å""~æ""~ç""~è""~é""~ê""~ë""~ì""~í""~î""~ï""~ð""~ñ""~ò""~ó""~ô""~õ""~ö""~÷""~ø""~ù""~ú""~û""~ü""~ý""~þ""~ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚";
x="ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""€""€""€""€""€""€""€""€""€	""€""€""€""€""€""€""€""€""€""€""€""€""€""€""€""€""€""€""€""€""€ ""€!""€#""€$""€%""€&""€'""€(""€)""€*""€+""€,""€-""€.""€/""€0""€1""€2""€3""€4""€5""€6""€7""€8""€9""€:""€;""€<""€=""€>""€?""€@""€A""€B""€C""€D""€E""€F""€G""€H""€I""€J""€K""€L""€M""€N""€O""€P""€Q""€R""€S""€T""€U""€V""€W""€X""€Y""€Z""€[""€]""€^""€_""€`""€a""€b""€c""€d""€e""€f""€g""€h""€i""€j""€k""€l""€m""€n""€o""€p""€q""€r""€s""€t""€u""€v""€w""€x""€y""€z""€{""€|""€}""€~""€""€€""€";
x="€‚""€ƒ""€„""€…""€†""€‡""€ˆ""€‰""€Š""€‹""€Œ""€""€Ž""€""€""€‘""€’""€“""€”""€•""€–""€—""€˜""€™""€š""€›""€œ""€""€ž""€Ÿ""€ ""€¡""€¢""€£""€¤""€¥""€¦""€§""€¨""€©""€ª""€«""€¬""€­""€®""€¯""€°""€±""€²""€³""€´""€µ""€¶""€·""€¸""€¹""€º""€»""€¼""€½""€¾""€¿""€À""€Á""€Â""€Ã""€Ä""€Å""€Æ""€Ç""€È""€É""€Ê""€Ë""€Ì""€Í""€Î""€Ï""€Ð""€Ñ""€Ò""€Ó""€Ô""€Õ""€Ö""€×""€Ø""€Ù""€Ú""€Û""€Ü""€Ý""€Þ""€ß""€à""€á""€â""€ã""€ä""€å""€æ""€ç""€è""€é""€ê""€ë""€ì""€í""€î""€ï""€ð""€ñ""€ò""€ó""€ô""€õ""€ö""€÷""€ø""€ù""€ú""€û""€ü""€ý""€þ""€ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€";
x="""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""‚""‚""‚""‚""‚""‚""‚""‚""‚	""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚""‚ ""‚!""‚#""‚$""‚%""‚&""‚'""‚(""‚)""‚*""‚+""‚,""‚-""‚.""‚/""‚0""‚1""‚2""‚3""‚4""‚5""‚6""‚7""‚8""‚9""‚:""‚;""‚<""‚=""‚>""‚?""‚@""‚A""‚B""‚C""‚D""‚E""‚F""‚G""‚H""‚I""‚J""‚K""‚L""‚M""‚N""‚O""‚P""‚Q""‚R""‚S""‚T""‚U""‚V""‚W""‚X""‚Y""‚Z""‚[""‚]""‚^""‚_""‚`""‚a""‚b""‚c""‚d""‚e""‚f""‚g""‚h""‚i""‚j""‚k""‚l""‚m""‚n""‚o""‚p""‚q""‚r""‚s""‚t""‚u""‚v""‚w""‚x""‚y""‚z""‚{""‚|""‚}""‚~""‚";
x="‚€""‚""‚‚""‚ƒ""‚„""‚…""‚†""‚‡""‚ˆ""‚‰""‚Š""‚‹""‚Œ""‚""‚Ž""‚""‚""‚‘""‚’""‚“""‚”""‚•""‚–""‚—""‚˜""‚™""‚š""‚›""‚œ""‚""‚ž""‚Ÿ""‚ ""‚¡""‚¢""‚£""‚¤""‚¥""‚¦""‚§""‚¨""‚©""‚ª""‚«""‚¬""‚­""‚®""‚¯""‚°""‚±""‚²""‚³""‚´""‚µ""‚¶""‚·""‚¸""‚¹""‚º""‚»""‚¼""‚½""‚¾""‚¿""‚À""‚Á""‚Â""‚Ã""‚Ä""‚Å""‚Æ""‚Ç""‚È""‚É""‚Ê""‚Ë""‚Ì""‚Í""‚Î""‚Ï""‚Ð""‚Ñ""‚Ò""‚Ó""‚Ô""‚Õ""‚Ö""‚×""‚Ø""‚Ù""‚Ú""‚Û""‚Ü""‚Ý""‚Þ""‚ß""‚à""‚á""‚â""‚ã""‚ä""‚å""‚æ""‚ç""‚è""‚é""‚ê""‚ë""‚ì""‚í""‚î""‚ï""‚ð""‚ñ""‚ò""‚ó""‚ô""‚õ""‚ö""‚÷""‚ø""‚ù""‚ú""‚û""‚ü""‚ý""‚þ""‚ÿ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ	""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ""ƒ ""ƒ!""ƒ#""ƒ$""ƒ%""ƒ&""ƒ'""ƒ(""ƒ)""ƒ*""ƒ+""ƒ,""ƒ-""ƒ.""ƒ/""ƒ0""ƒ1""ƒ2""ƒ3""ƒ4""ƒ5""ƒ6""ƒ7""ƒ8""ƒ9""ƒ:""ƒ;""ƒ<""ƒ=""ƒ>""ƒ?""ƒ@""ƒA""ƒB""ƒC""ƒD""ƒE""ƒF""ƒG""ƒH""ƒI""ƒJ""ƒK""ƒL""ƒM""ƒN""ƒO""ƒP""ƒQ""ƒR""ƒS""ƒT""ƒU""ƒV""ƒW""ƒX""ƒY""ƒZ""ƒ[""ƒ]""ƒ^""ƒ_""ƒ`""ƒa""ƒb""ƒc""ƒd""ƒe""ƒf""ƒg""ƒh""ƒi""ƒj""ƒk""ƒl""ƒm""ƒn""ƒo""ƒp""ƒq""ƒr""ƒs""ƒt""ƒu""ƒv""ƒw""ƒx""ƒy""ƒz""ƒ{""ƒ|""ƒ}""ƒ~";
x="ƒ""ƒ€""ƒ""ƒ‚""ƒƒ""ƒ„""ƒ…""ƒ†""ƒ‡""ƒˆ""ƒ‰""ƒŠ""ƒ‹""ƒŒ""ƒ""ƒŽ""ƒ""ƒ""ƒ‘""ƒ’""ƒ“""ƒ”""ƒ•""ƒ–""ƒ—""ƒ˜""ƒ™""ƒš""ƒ›""ƒœ""ƒ""ƒž""ƒŸ""ƒ ""ƒ¡""ƒ¢""ƒ£""ƒ¤""ƒ¥""ƒ¦""ƒ§""ƒ¨""ƒ©""ƒª""ƒ«""ƒ¬""ƒ­""ƒ®""ƒ¯""ƒ°""ƒ±""ƒ²""ƒ³""ƒ´""ƒµ""ƒ¶""ƒ·""ƒ¸""ƒ¹""ƒº""ƒ»""ƒ¼""ƒ½""ƒ¾""ƒ¿""ƒÀ""ƒÁ""ƒÂ""ƒÃ""ƒÄ""ƒÅ""ƒÆ""ƒÇ""ƒÈ""ƒÉ""ƒÊ""ƒË""ƒÌ""ƒÍ""ƒÎ""ƒÏ""ƒÐ""ƒÑ""ƒÒ""ƒÓ""ƒÔ""ƒÕ""ƒÖ""ƒ×""ƒØ""ƒÙ""ƒÚ""ƒÛ""ƒÜ""ƒÝ""ƒÞ""ƒß""ƒà""ƒá""ƒâ""ƒã""ƒä""ƒå""ƒæ""ƒç""ƒè""ƒé""ƒê""ƒë""ƒì""ƒí""ƒî""ƒï""ƒð""ƒñ""ƒò""ƒó""ƒô""ƒõ""ƒö""ƒ÷""ƒø""ƒù""ƒú""ƒû""ƒü""ƒý""ƒþ""ƒÿ""„""„""„""„""„""„""„""„""„	""„""„""„""„""„""„""„""„""„""„""„""„""„""„""„""„""„""„""„""„""„ ""„!""„#""„$""„%""„&""„'""„(""„)""„*""„+""„,""„-""„.""„/""„0""„1""„2""„3""„4""„5""„6""„7""„8""„9""„:""„;""„<""„=""„>""„?""„@""„A""„B""„C""„D""„E""„F""„G""„H""„I""„J""„K""„L""„M""„N""„O""„P""„Q""„R""„S""„T""„U""„V""„W""„X""„Y""„Z""„[""„]""„^""„_""„`""„a""„b""„c""„d""„e""„f""„g""„h""„i""„j""„k""„l""„m""„n""„o""„p""„q""„r""„s""„t""„u""„v""„w""„x""„y""„z""„{""„|""„}";
x="„~""„""„€""„""„‚""„ƒ""„„""„…""„†""„‡""„ˆ""„‰""„Š""„‹""„Œ""„""„Ž""„""„""„‘""„’""„“""„”""„•""„–""„—""„˜""„™""„š""„›""„œ""„""„ž""„Ÿ""„ ""„¡""„¢""„£""„¤""„¥""„¦""„§""„¨""„©""„ª""„«""„¬""„­""„®""„¯""„°""„±""„²""„³""„´""„µ""„¶""„·""„¸""„¹""„º""„»""„¼""„½""„¾""„¿""„À""„Á""„Â""„Ã""„Ä""„Å""„Æ""„Ç""„È""„É""„Ê""„Ë""„Ì""„Í""„Î""„Ï""„Ð""„Ñ""„Ò""„Ó""„Ô""„Õ""„Ö""„×""„Ø""„Ù""„Ú""„Û""„Ü""„Ý""„Þ""„ß""„à""„á""„â""„ã""„ä""„å""„æ""„ç""„è""„é""„ê""„ë""„ì""„í""„î""„ï""„ð""„ñ""„ò""„ó""„ô""„õ""„ö""„÷""„ø""„ù""„ú""„û""„ü""„ý""„þ""„ÿ""…""…""…""…""…""…""…""…""…	""…""…""…""…""…""…""…""…""…""…""…""…""…""…""…""…""…""…""…""…""… ""…!""…#""…$""…%""…&""…'""…(""…)""…*""…+""…,""…-""….""…/""…0""…1""…2""…3""…4""…5""…6""…7""…8""…9""…:""…;""…<""…=""…>""…?""…@""…A""…B""…C""…D""…E""…F""…G""…H""…I""…J""…K""…L""…M""…N""…O""…P""…Q""…R""…S""…T""…U""…V""…W""…X""…Y""…Z""…[""…]""…^""…_""…`""…a""…b""…c""…d""…e""…f""…g""…h""…i""…j""…k""…l""…m""…n""…o""…p""…q""…r""…s""…t""…u""…v""…w""…x""…y""…z""…{""…|";
x="…}""…~""…""…€""…""…‚""…ƒ""…„""……""…†""…‡""…ˆ""…‰""…Š""…‹""…Œ""…""…Ž""…""…""…‘""…’""…“""…”""…•""…–""…—""…˜""…™""…š""…›""…œ""…""…ž""…Ÿ""… ""…¡""…¢""…£""…¤""…¥""…¦""…§""…¨""…©""…ª""…«""…¬""…­""…®""…¯""…°""…±""…²""…³""…´""…µ""…¶""…·""…¸""…¹""…º""…»""…¼""…½""…¾""…¿""…À""…Á""…Â""…Ã""…Ä""…Å""…Æ""…Ç""…È""…É""…Ê""…Ë""…Ì""…Í""…Î""…Ï""…Ð""…Ñ""…Ò""…Ó""…Ô""…Õ""…Ö""…×""…Ø""…Ù""…Ú""…Û""…Ü""…Ý""…Þ""…ß""…à""…á""…â""…ã""…ä""…å""…æ""…ç""…è""…é""…ê""…ë""…ì""…í""…î""…ï""…ð""…ñ""…ò""…ó""…ô""…õ""…ö""…÷""…ø""…ù""…ú""…û""…ü""…ý""…þ""…ÿ""†""†""†""†""†""†""†""†""†	""†""†""†""†""†""†""†""†""†""†""†""†""†""†""†""†""†""†""†""†""† ""†!""†#""†$""†%""†&""†'""†(""†)""†*""†+""†,""†-""†.""†/""†0""†1""†2""†3""†4""†5""†6""†7""†8""†9""†:""†;""†<""†=""†>""†?""†@""†A""†B""†C""†D""†E""†F""†G""†H""†I""†J""†K""†L""†M""†N""†O""†P""†Q""†R""†S""†T""†U""†V""†W""†X""†Y""†Z""†[""†]""†^""†_""†`""†a""†b""†c""†d""†e""†f""†g""†h""†i""†j""†k""†l""†m""†n""†o""†p""†q""†r""†s""†t""†u""†v""†w""†x""†y""†z""†{";
x="†|""†}""†~""†""†€""†""†‚""†ƒ""†„""†…""††""†‡""†ˆ""†‰""†Š""†‹""†Œ""†""†Ž""†""†""†‘""†’""†“""†”""†•""†–""†—""†˜""†™""†š""†›""†œ""†""†ž""†Ÿ""† ""†¡""†¢""†£""†¤""†¥""†¦""†§""†¨""†©""†ª""†«""†¬""†­""†®""†¯""†°""†±""†²""†³""†´""†µ""†¶""†·""†¸""†¹""†º""†»""†¼""†½""†¾""†¿""†À""†Á""†Â""†Ã""†Ä""†Å""†Æ""†Ç""†È""†É""†Ê""†Ë""†Ì""†Í""†Î""†Ï""†Ð""†Ñ""†Ò""†Ó""†Ô""†Õ""†Ö""†×""†Ø""†Ù""†Ú""†Û""†Ü""†Ý""†Þ""†ß""†à""†á""†â""†ã""†ä""†å""†æ""†ç""†è""†é""†ê""†ë""†ì""†í""†î""†ï""†ð""†ñ""†ò""†ó""†ô""†õ""†ö""†÷""†ø""†ù""†ú""†û""†ü""†ý""†þ""†ÿ""‡""‡""‡""‡""‡""‡""‡""‡""‡	""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡""‡ ""‡!""‡#""‡$""‡%""‡&""‡'""‡(""‡)""‡*""‡+""‡,""‡-""‡.""‡/""‡0""‡1""‡2""‡3""‡4""‡5""‡6""‡7""‡8""‡9""‡:""‡;""‡<""‡=""‡>""‡?""‡@""‡A""‡B""‡C""‡D""‡E""‡F""‡G""‡H""‡I""‡J""‡K""‡L""‡M""‡N""‡O""‡P""‡Q""‡R""‡S""‡T""‡U""‡V""‡W""‡X""‡Y""‡Z""‡[""‡]""‡^""‡_""‡`""‡a""‡b""‡c""‡d""‡e""‡f""‡g""‡h""‡i""‡j""‡k""‡l""‡m""‡n""‡o""‡p""‡q""‡r""‡s""‡t""‡u""‡v""‡w""‡x""‡y""‡z";
x="‡{""‡|""‡}""‡~""‡""‡€""‡""‡‚""‡ƒ""‡„""‡…""‡†""‡‡""‡ˆ""‡‰""‡Š""‡‹""‡Œ""‡""‡Ž""‡""‡""‡‘""‡’""‡“""‡”""‡•""‡–""‡—""‡˜""‡™""‡š""‡›""‡œ""‡""‡ž""‡Ÿ""‡ ""‡¡""‡¢""‡£""‡¤""‡¥""‡¦""‡§""‡¨""‡©""‡ª""‡«""‡¬""‡­""‡®""‡¯""‡°""‡±""‡²""‡³""‡´""‡µ""‡¶""‡·""‡¸""‡¹""‡º""‡»""‡¼""‡½""‡¾""‡¿""‡À""‡Á""‡Â""‡Ã""‡Ä""‡Å""‡Æ""‡Ç""‡È""‡É""‡Ê""‡Ë""‡Ì""‡Í""‡Î""‡Ï""‡Ð""‡Ñ""‡Ò""‡Ó""‡Ô""‡Õ""‡Ö""‡×""‡Ø""‡Ù""‡Ú""‡Û""‡Ü""‡Ý""‡Þ""‡ß""‡à""‡á""‡â""‡ã""‡ä""‡å""‡æ""‡ç""‡è""‡é""‡ê""‡ë""‡ì""‡í""‡î""‡ï""‡ð""‡ñ""‡ò""‡ó""‡ô""‡õ""‡ö""‡÷""‡ø""‡ù""‡ú""‡û""‡ü""‡ý""‡þ""‡ÿ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ	""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ""ˆ ""ˆ!""ˆ#""ˆ$""ˆ%""ˆ&""ˆ'""ˆ(""ˆ)""ˆ*""ˆ+""ˆ,""ˆ-""ˆ.""ˆ/""ˆ0""ˆ1""ˆ2""ˆ3""ˆ4""ˆ5""ˆ6""ˆ7""ˆ8""ˆ9""ˆ:""ˆ;""ˆ<""ˆ=""ˆ>""ˆ?""ˆ@""ˆA""ˆB""ˆC""ˆD""ˆE""ˆF""ˆG""ˆH""ˆI""ˆJ""ˆK""ˆL""ˆM""ˆN""ˆO""ˆP""ˆQ""ˆR""ˆS""ˆT""ˆU""ˆV""ˆW""ˆX""ˆY""ˆZ""ˆ[""ˆ]""ˆ^""ˆ_""ˆ`""ˆa""ˆb""ˆc""ˆd""ˆe""ˆf""ˆg""ˆh""ˆi""ˆj""ˆk""ˆl""ˆm""ˆn""ˆo""ˆp""ˆq""ˆr""ˆs""ˆt""ˆu""ˆv""ˆw""ˆx""ˆy";
x="ˆz""ˆ{""ˆ|""ˆ}""ˆ~""ˆ""ˆ€""ˆ""ˆ‚""ˆƒ""ˆ„""ˆ…""ˆ†""ˆ‡""ˆˆ""ˆ‰""ˆŠ""ˆ‹""ˆŒ""ˆ""ˆŽ""ˆ""ˆ""ˆ‘""ˆ’""ˆ“""ˆ”""ˆ•""ˆ–""ˆ—""ˆ˜""ˆ™""ˆš""ˆ›""ˆœ""ˆ""ˆž""ˆŸ""ˆ ""ˆ¡""ˆ¢""ˆ£""ˆ¤""ˆ¥""ˆ¦""ˆ§""ˆ¨""ˆ©""ˆª""ˆ«""ˆ¬""ˆ­""ˆ®""ˆ¯""ˆ°""ˆ±""ˆ²""ˆ³""ˆ´""ˆµ""ˆ¶""ˆ·""ˆ¸""ˆ¹""ˆº""ˆ»""ˆ¼""ˆ½""ˆ¾""ˆ¿""ˆÀ""ˆÁ""ˆÂ""ˆÃ""ˆÄ""ˆÅ""ˆÆ""ˆÇ""ˆÈ""ˆÉ""ˆÊ""ˆË""ˆÌ""ˆÍ""ˆÎ""ˆÏ""ˆÐ""ˆÑ""ˆÒ""ˆÓ""ˆÔ""ˆÕ""ˆÖ""ˆ×""ˆØ""ˆÙ""ˆÚ""ˆÛ""ˆÜ""ˆÝ""ˆÞ""ˆß""ˆà""ˆá""ˆâ""ˆã""ˆä""ˆå""ˆæ""ˆç""ˆè""ˆé""ˆê""ˆë""ˆì""ˆí""ˆî""ˆï""ˆð""ˆñ""ˆò""ˆó""ˆô""ˆõ""ˆö""ˆ÷""ˆø""ˆù""ˆú""ˆû""ˆü""ˆý""ˆþ""ˆÿ""‰""‰""‰""‰""‰""‰""‰""‰""‰	""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰""‰ ""‰!""‰#""‰$""‰%""‰&""‰'""‰(""‰)""‰*""‰+""‰,""‰-""‰.""‰/""‰0""‰1""‰2""‰3""‰4""‰5""‰6""‰7""‰8""‰9""‰:""‰;""‰<""‰=""‰>""‰?""‰@""‰A""‰B""‰C""‰D""‰E""‰F""‰G""‰H""‰I""‰J""‰K""‰L""‰M""‰N""‰O""‰P""‰Q""‰R""‰S""‰T""‰U""‰V""‰W""‰X""‰Y""‰Z""‰[""‰]""‰^""‰_""‰`""‰a""‰b""‰c""‰d""‰e""‰f""‰g""‰h""‰i""‰j""‰k""‰l""‰m""‰n""‰o""‰p""‰q""‰r""‰s""‰t""‰u""‰v""‰w""‰x";
x="‰y""‰z""‰{""‰|""‰}""‰~""‰""‰€""‰""‰‚""‰ƒ""‰„""‰…""‰†""‰‡""‰ˆ""‰‰""‰Š""‰‹""‰Œ""‰""‰Ž""‰""‰""‰‘""‰’""‰“""‰”""‰•""‰–""‰—""‰˜""‰™""‰š""‰›""‰œ""‰""‰ž""‰Ÿ""‰ ""‰¡""‰¢""‰£""‰¤""‰¥""‰¦""‰§""‰¨""‰©""‰ª""‰«""‰¬""‰­""‰®""‰¯""‰°""‰±""‰²""‰³""‰´""‰µ""‰¶""‰·""‰¸""‰¹""‰º""‰»""‰¼""‰½""‰¾""‰¿""‰À""‰Á""‰Â""‰Ã""‰Ä""‰Å""‰Æ""‰Ç""‰È""‰É""‰Ê""‰Ë""‰Ì""‰Í""‰Î""‰Ï""‰Ð""‰Ñ""‰Ò""‰Ó""‰Ô""‰Õ""‰Ö""‰×""‰Ø""‰Ù""‰Ú""‰Û""‰Ü""‰Ý""‰Þ""‰ß""‰à""‰á""‰â""‰ã""‰ä""‰å""‰æ""‰ç""‰è""‰é""‰ê""‰ë""‰ì""‰í""‰î""‰ï""‰ð""‰ñ""‰ò""‰ó""‰ô""‰õ""‰ö""‰÷""‰ø""‰ù""‰ú""‰û""‰ü""‰ý""‰þ""‰ÿ""Š""Š""Š""Š""Š""Š""Š""Š""Š	""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š""Š ""Š!""Š#""Š$""Š%""Š&""Š'""Š(""Š)""Š*""Š+""Š,""Š-""Š.""Š/""Š0""Š1""Š2""Š3""Š4""Š5""Š6""Š7""Š8""Š9""Š:""Š;""Š<""Š=""Š>""Š?""Š@""ŠA""ŠB""ŠC""ŠD""ŠE""ŠF""ŠG""ŠH""ŠI""ŠJ""ŠK""ŠL""ŠM""ŠN""ŠO""ŠP""ŠQ""ŠR""ŠS""ŠT""ŠU""ŠV""ŠW""ŠX""ŠY""ŠZ""Š[""Š]""Š^""Š_""Š`""Ša""Šb""Šc""Šd""Še""Šf""Šg""Šh""Ši""Šj""Šk""Šl""Šm""Šn""Šo""Šp""Šq""Šr""Šs""Št""Šu""Šv""Šw";
x="Šx""Šy""Šz""Š{""Š|""Š}""Š~""Š""Š€""Š""Š‚""Šƒ""Š„""Š…""Š†""Š‡""Šˆ""Š‰""ŠŠ""Š‹""ŠŒ""Š""ŠŽ""Š""Š""Š‘""Š’""Š“""Š”""Š•""Š–""Š—""Š˜""Š™""Šš""Š›""Šœ""Š""Šž""ŠŸ""Š ""Š¡""Š¢""Š£""Š¤""Š¥""Š¦""Š§""Š¨""Š©""Šª""Š«""Š¬""Š­""Š®""Š¯""Š°""Š±""Š²""Š³""Š´""Šµ""Š¶""Š·""Š¸""Š¹""Šº""Š»""Š¼""Š½""Š¾""Š¿""ŠÀ""ŠÁ""ŠÂ""ŠÃ""ŠÄ""ŠÅ""ŠÆ""ŠÇ""ŠÈ""ŠÉ""ŠÊ""ŠË""ŠÌ""ŠÍ""ŠÎ""ŠÏ""ŠÐ""ŠÑ""ŠÒ""ŠÓ""ŠÔ""ŠÕ""ŠÖ""Š×""ŠØ""ŠÙ""ŠÚ""ŠÛ""ŠÜ""ŠÝ""ŠÞ""Šß""Šà""Šá""Šâ""Šã""Šä""Šå""Šæ""Šç""Šè""Šé""Šê""Šë""Šì""Ší""Šî""Šï""Šð""Šñ""Šò""Šó""Šô""Šõ""Šö""Š÷""Šø""Šù""Šú""Šû""Šü""Šý""Šþ""Šÿ""‹""‹""‹""‹""‹""‹""‹""‹""‹	""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹""‹ ""‹!""‹#""‹$""‹%""‹&""‹'""‹(""‹)""‹*""‹+""‹,""‹-""‹.""‹/""‹0""‹1""‹2""‹3""‹4""‹5""‹6""‹7""‹8""‹9""‹:""‹;""‹<""‹=""‹>""‹?""‹@""‹A""‹B""‹C""‹D""‹E""‹F""‹G""‹H""‹I""‹J""‹K""‹L""‹M""‹N""‹O""‹P""‹Q""‹R""‹S""‹T""‹U""‹V""‹W""‹X""‹Y""‹Z""‹[""‹]""‹^""‹_""‹`""‹a""‹b""‹c""‹d""‹e""‹f""‹g""‹h""‹i""‹j""‹k""‹l""‹m""‹n""‹o""‹p""‹q""‹r""‹s""‹t""‹u""‹v";
x="‹w""‹x""‹y""‹z""‹{""‹|""‹}""‹~""‹""‹€""‹""‹‚""‹ƒ""‹„""‹…""‹†""‹‡""‹ˆ""‹‰""‹Š""‹‹""‹Œ""‹""‹Ž""‹""‹""‹‘""‹’""‹“""‹”""‹•""‹–""‹—""‹˜""‹™""‹š""‹›""‹œ""‹""‹ž""‹Ÿ""‹ ""‹¡""‹¢""‹£""‹¤""‹¥""‹¦""‹§""‹¨""‹©""‹ª""‹«""‹¬""‹­""‹®""‹¯""‹°""‹±""‹²""‹³""‹´""‹µ""‹¶""‹·""‹¸""‹¹""‹º""‹»""‹¼""‹½""‹¾""‹¿""‹À""‹Á""‹Â""‹Ã""‹Ä""‹Å""‹Æ""‹Ç""‹È""‹É""‹Ê""‹Ë""‹Ì""‹Í""‹Î""‹Ï""‹Ð""‹Ñ""‹Ò""‹Ó""‹Ô""‹Õ""‹Ö""‹×""‹Ø""‹Ù""‹Ú""‹Û""‹Ü""‹Ý""‹Þ""‹ß""‹à""‹á""‹â""‹ã""‹ä""‹å""‹æ""‹ç""‹è""‹é""‹ê""‹ë""‹ì""‹í""‹î""‹ï""‹ð""‹ñ""‹ò""‹ó""‹ô""‹õ""‹ö""‹÷""‹ø""‹ù""‹ú""‹û""‹ü""‹ý""‹þ""‹ÿ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ	""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ""Œ ""Œ!""Œ#""Œ$""Œ%""Œ&""Œ'""Œ(""Œ)""Œ*""Œ+""Œ,""Œ-""Œ.""Œ/""Œ0""Œ1""Œ2""Œ3""Œ4""Œ5""Œ6""Œ7""Œ8""Œ9""Œ:""Œ;""Œ<""Œ=""Œ>""Œ?""Œ@""ŒA""ŒB""ŒC""ŒD""ŒE""ŒF""ŒG""ŒH""ŒI""ŒJ""ŒK""ŒL""ŒM""ŒN""ŒO""ŒP""ŒQ""ŒR""ŒS""ŒT""ŒU""ŒV""ŒW""ŒX""ŒY""ŒZ""Œ[""Œ]""Œ^""Œ_""Œ`""Œa""Œb""Œc""Œd""Œe""Œf""Œg""Œh""Œi""Œj""Œk""Œl""Œm""Œn""Œo""Œp""Œq""Œr""Œs""Œt""Œu";
x="Œv""Œw""Œx""Œy""Œz""Œ{""Œ|""Œ}""Œ~""Œ""Œ€""Œ""Œ‚""Œƒ""Œ„""Œ…""Œ†""Œ‡""Œˆ""Œ‰""ŒŠ""Œ‹""ŒŒ""Œ""ŒŽ""Œ""Œ""Œ‘""Œ’""Œ“""Œ”""Œ•""Œ–""Œ—""Œ˜""Œ™""Œš""Œ›""Œœ""Œ""Œž""ŒŸ""Œ ""Œ¡""Œ¢""Œ£""Œ¤""Œ¥""Œ¦""Œ§""Œ¨""Œ©""Œª""Œ«""Œ¬""Œ­""Œ®""Œ¯""Œ°""Œ±""Œ²""Œ³""Œ´""Œµ""Œ¶""Œ·""Œ¸""Œ¹""Œº""Œ»""Œ¼""Œ½""Œ¾""Œ¿""ŒÀ""ŒÁ""ŒÂ""ŒÃ""ŒÄ""ŒÅ""ŒÆ""ŒÇ""ŒÈ""ŒÉ""ŒÊ""ŒË""ŒÌ""ŒÍ""ŒÎ""ŒÏ""ŒÐ""ŒÑ""ŒÒ""ŒÓ""ŒÔ""ŒÕ""ŒÖ""Œ×""ŒØ""ŒÙ""ŒÚ""ŒÛ""ŒÜ""ŒÝ""ŒÞ""Œß""Œà""Œá""Œâ""Œã""Œä""Œå""Œæ""Œç""Œè""Œé""Œê""Œë""Œì""Œí""Œî""Œï""Œð""Œñ""Œò""Œó""Œô""Œõ""Œö""Œ÷""Œø""Œù""Œú""Œû""Œü""Œý""Œþ""Œÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t";
x="u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž	""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž""Ž ""Ž!""Ž#""Ž$""Ž%""Ž&""Ž'""Ž(""Ž)""Ž*""Ž+""Ž,""Ž-""Ž.""Ž/""Ž0""Ž1""Ž2""Ž3""Ž4""Ž5""Ž6""Ž7""Ž8""Ž9""Ž:""Ž;""Ž<""Ž=""Ž>""Ž?""Ž@""ŽA""ŽB""ŽC""ŽD""ŽE""ŽF""ŽG""ŽH""ŽI""ŽJ""ŽK""ŽL""ŽM""ŽN""ŽO""ŽP""ŽQ""ŽR""ŽS""ŽT""ŽU""ŽV""ŽW""ŽX""ŽY""ŽZ""Ž[""Ž]""Ž^""Ž_""Ž`""Ža""Žb""Žc""Žd""Že""Žf""Žg""Žh""Ži""Žj""Žk""Žl""Žm""Žn""Žo""Žp""Žq""Žr""Žs";
x="Žt""Žu""Žv""Žw""Žx""Žy""Žz""Ž{""Ž|""Ž}""Ž~""Ž""Ž€""Ž""Ž‚""Žƒ""Ž„""Ž…""Ž†""Ž‡""Žˆ""Ž‰""ŽŠ""Ž‹""ŽŒ""Ž""ŽŽ""Ž""Ž""Ž‘""Ž’""Ž“""Ž”""Ž•""Ž–""Ž—""Ž˜""Ž™""Žš""Ž›""Žœ""Ž""Žž""ŽŸ""Ž ""Ž¡""Ž¢""Ž£""Ž¤""Ž¥""Ž¦""Ž§""Ž¨""Ž©""Žª""Ž«""Ž¬""Ž­""Ž®""Ž¯""Ž°""Ž±""Ž²""Ž³""Ž´""Žµ""Ž¶""Ž·""Ž¸""Ž¹""Žº""Ž»""Ž¼""Ž½""Ž¾""Ž¿""ŽÀ""ŽÁ""ŽÂ""ŽÃ""ŽÄ""ŽÅ""ŽÆ""ŽÇ""ŽÈ""ŽÉ""ŽÊ""ŽË""ŽÌ""ŽÍ""ŽÎ""ŽÏ""ŽÐ""ŽÑ""ŽÒ""ŽÓ""ŽÔ""ŽÕ""ŽÖ""Ž×""ŽØ""ŽÙ""ŽÚ""ŽÛ""ŽÜ""ŽÝ""ŽÞ""Žß""Žà""Žá""Žâ""Žã""Žä""Žå""Žæ""Žç""Žè""Žé""Žê""Žë""Žì""Ží""Žî""Žï""Žð""Žñ""Žò""Žó""Žô""Žõ""Žö""Ž÷""Žø""Žù""Žú""Žû""Žü""Žý""Žþ""Žÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r";
x="s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q";
x="r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""‘""‘""‘""‘""‘""‘""‘""‘""‘	""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘""‘ ""‘!""‘#""‘$""‘%""‘&""‘'""‘(""‘)""‘*""‘+""‘,""‘-""‘.""‘/""‘0""‘1""‘2""‘3""‘4""‘5""‘6""‘7""‘8""‘9""‘:""‘;""‘<""‘=""‘>""‘?""‘@""‘A""‘B""‘C""‘D""‘E""‘F""‘G""‘H""‘I""‘J""‘K""‘L""‘M""‘N""‘O""‘P""‘Q""‘R""‘S""‘T""‘U""‘V""‘W""‘X""‘Y""‘Z""‘[""‘]""‘^""‘_""‘`""‘a""‘b""‘c""‘d""‘e""‘f""‘g""‘h""‘i""‘j""‘k""‘l""‘m""‘n""‘o""‘p";
x="‘q""‘r""‘s""‘t""‘u""‘v""‘w""‘x""‘y""‘z""‘{""‘|""‘}""‘~""‘""‘€""‘""‘‚""‘ƒ""‘„""‘…""‘†""‘‡""‘ˆ""‘‰""‘Š""‘‹""‘Œ""‘""‘Ž""‘""‘""‘‘""‘’""‘“""‘”""‘•""‘–""‘—""‘˜""‘™""‘š""‘›""‘œ""‘""‘ž""‘Ÿ""‘ ""‘¡""‘¢""‘£""‘¤""‘¥""‘¦""‘§""‘¨""‘©""‘ª""‘«""‘¬""‘­""‘®""‘¯""‘°""‘±""‘²""‘³""‘´""‘µ""‘¶""‘·""‘¸""‘¹""‘º""‘»""‘¼""‘½""‘¾""‘¿""‘À""‘Á""‘Â""‘Ã""‘Ä""‘Å""‘Æ""‘Ç""‘È""‘É""‘Ê""‘Ë""‘Ì""‘Í""‘Î""‘Ï""‘Ð""‘Ñ""‘Ò""‘Ó""‘Ô""‘Õ""‘Ö""‘×""‘Ø""‘Ù""‘Ú""‘Û""‘Ü""‘Ý""‘Þ""‘ß""‘à""‘á""‘â""‘ã""‘ä""‘å""‘æ""‘ç""‘è""‘é""‘ê""‘ë""‘ì""‘í""‘î""‘ï""‘ð""‘ñ""‘ò""‘ó""‘ô""‘õ""‘ö""‘÷""‘ø""‘ù""‘ú""‘û""‘ü""‘ý""‘þ""‘ÿ""’""’""’""’""’""’""’""’""’	""’""’""’""’""’""’""’""’""’""’""’""’""’""’""’""’""’""’""’""’""’ ""’!""’#""’$""’%""’&""’'""’(""’)""’*""’+""’,""’-""’.""’/""’0""’1""’2""’3""’4""’5""’6""’7""’8""’9""’:""’;""’<""’=""’>""’?""’@""’A""’B""’C""’D""’E""’F""’G""’H""’I""’J""’K""’L""’M""’N""’O""’P""’Q""’R""’S""’T""’U""’V""’W""’X""’Y""’Z""’[""’]""’^""’_""’`""’a""’b""’c""’d""’e""’f""’g""’h""’i""’j""’k""’l""’m""’n""’o";
x="’p""’q""’r""’s""’t""’u""’v""’w""’x""’y""’z""’{""’|""’}""’~""’""’€""’""’‚""’ƒ""’„""’…""’†""’‡""’ˆ""’‰""’Š""’‹""’Œ""’""’Ž""’""’""’‘""’’""’“""’”""’•""’–""’—""’˜""’™""’š""’›""’œ""’""’ž""’Ÿ""’ ""’¡""’¢""’£""’¤""’¥""’¦""’§""’¨""’©""’ª""’«""’¬""’­""’®""’¯""’°""’±""’²""’³""’´""’µ""’¶""’·""’¸""’¹""’º""’»""’¼""’½""’¾""’¿""’À""’Á""’Â""’Ã""’Ä""’Å""’Æ""’Ç""’È""’É""’Ê""’Ë""’Ì""’Í""’Î""’Ï""’Ð""’Ñ""’Ò""’Ó""’Ô""’Õ""’Ö""’×""’Ø""’Ù""’Ú""’Û""’Ü""’Ý""’Þ""’ß""’à""’á""’â""’ã""’ä""’å""’æ""’ç""’è""’é""’ê""’ë""’ì""’í""’î""’ï""’ð""’ñ""’ò""’ó""’ô""’õ""’ö""’÷""’ø""’ù""’ú""’û""’ü""’ý""’þ""’ÿ""“""“""“""“""“""“""“""“""“	""“""“""“""“""“""“""“""“""“""“""“""“""“""“""“""“""“""“""“""“""“ ""“!""“#""“$""“%""“&""“'""“(""“)""“*""“+""“,""“-""“.""“/""“0""“1""“2""“3""“4""“5""“6""“7""“8""“9""“:""“;""“<""“=""“>""“?""“@""“A""“B""“C""“D""“E""“F""“G""“H""“I""“J""“K""“L""“M""“N""“O""“P""“Q""“R""“S""“T""“U""“V""“W""“X""“Y""“Z""“[""“]""“^""“_""“`""“a""“b""“c""“d""“e""“f""“g""“h""“i""“j""“k""“l""“m""“n";
x="“o""“p""“q""“r""“s""“t""“u""“v""“w""“x""“y""“z""“{""“|""“}""“~""“""“€""“""“‚""“ƒ""“„""“…""“†""“‡""“ˆ""“‰""“Š""“‹""“Œ""“""“Ž""“""“""“‘""“’""““""“”""“•""“–""“—""“˜""“™""“š""“›""“œ""“""“ž""“Ÿ""“ ""“¡""“¢""“£""“¤""“¥""“¦""“§""“¨""“©""“ª""“«""“¬""“­""“®""“¯""“°""“±""“²""“³""“´""“µ""“¶""“·""“¸""“¹""“º""“»""“¼""“½""“¾""“¿""“À""“Á""“Â""“Ã""“Ä""“Å""“Æ""“Ç""“È""“É""“Ê""“Ë""“Ì""“Í""“Î""“Ï""“Ð""“Ñ""“Ò""“Ó""“Ô""“Õ""“Ö""“×""“Ø""“Ù""“Ú""“Û""“Ü""“Ý""“Þ""“ß""“à""“á""“â""“ã""“ä""“å""“æ""“ç""“è""“é""“ê""“ë""“ì""“í""“î""“ï""“ð""“ñ""“ò""“ó""“ô""“õ""“ö""“÷""“ø""“ù""“ú""“û""“ü""“ý""“þ""“ÿ""”""”""”""”""”""”""”""”""”	""”""”""”""”""”""”""”""”""”""”""”""”""”""”""”""”""”""”""”""”""” ""”!""”#""”$""”%""”&""”'""”(""”)""”*""”+""”,""”-""”.""”/""”0""”1""”2""”3""”4""”5""”6""”7""”8""”9""”:""”;""”<""”=""”>""”?""”@""”A""”B""”C""”D""”E""”F""”G""”H""”I""”J""”K""”L""”M""”N""”O""”P""”Q""”R""”S""”T""”U""”V""”W""”X""”Y""”Z""”[""”]""”^""”_""”`""”a""”b""”c""”d""”e""”f""”g""”h""”i""”j""”k""”l""”m";
x="”n""”o""”p""”q""”r""”s""”t""”u""”v""”w""”x""”y""”z""”{""”|""”}""”~""”""”€""”""”‚""”ƒ""”„""”…""”†""”‡""”ˆ""”‰""”Š""”‹""”Œ""”""”Ž""”""”""”‘""”’""”“""””""”•""”–""”—""”˜""”™""”š""”›""”œ""”""”ž""”Ÿ""” ""”¡""”¢""”£""”¤""”¥""”¦""”§""”¨""”©""”ª""”«""”¬""”­""”®""”¯""”°""”±""”²""”³""”´""”µ""”¶""”·""”¸""”¹""”º""”»""”¼""”½""”¾""”¿""”À""”Á""”Â""”Ã""”Ä""”Å""”Æ""”Ç""”È""”É""”Ê""”Ë""”Ì""”Í""”Î""”Ï""”Ð""”Ñ""”Ò""”Ó""”Ô""”Õ""”Ö""”×""”Ø""”Ù""”Ú""”Û""”Ü""”Ý""”Þ""”ß""”à""”á""”â""”ã""”ä""”å""”æ""”ç""”è""”é""”ê""”ë""”ì""”í""”î""”ï""”ð""”ñ""”ò""”ó""”ô""”õ""”ö""”÷""”ø""”ù""”ú""”û""”ü""”ý""”þ""”ÿ""•""•""•""•""•""•""•""•""•	""•""•""•""•""•""•""•""•""•""•""•""•""•""•""•""•""•""•""•""•""• ""•!""•#""•$""•%""•&""•'""•(""•)""•*""•+""•,""•-""•.""•/""•0""•1""•2""•3""•4""•5""•6""•7""•8""•9""•:""•;""•<""•=""•>""•?""•@""•A""•B""•C""•D""•E""•F""•G""•H""•I""•J""•K""•L""•M""•N""•O""•P""•Q""•R""•S""•T""•U""•V""•W""•X""•Y""•Z""•[""•]""•^""•_""•`""•a""•b""•c""•d""•e""•f""•g""•h""•i""•j""•k""•l";
x="•m""•n""•o""•p""•q""•r""•s""•t""•u""•v""•w""•x""•y""•z""•{""•|""•}""•~""•""•€""•""•‚""•ƒ""•„""•…""•†""•‡""•ˆ""•‰""•Š""•‹""•Œ""•""•Ž""•""•""•‘""•’""•“""•”""••""•–""•—""•˜""•™""•š""•›""•œ""•""•ž""•Ÿ""• ""•¡""•¢""•£""•¤""•¥""•¦""•§""•¨""•©""•ª""•«""•¬""•­""•®""•¯""•°""•±""•²""•³""•´""•µ""•¶""•·""•¸""•¹""•º""•»""•¼""•½""•¾""•¿""•À""•Á""•Â""•Ã""•Ä""•Å""•Æ""•Ç""•È""•É""•Ê""•Ë""•Ì""•Í""•Î""•Ï""•Ð""•Ñ""•Ò""•Ó""•Ô""•Õ""•Ö""•×""•Ø""•Ù""•Ú""•Û""•Ü""•Ý""•Þ""•ß""•à""•á""•â""•ã""•ä""•å""•æ""•ç""•è""•é""•ê""•ë""•ì""•í""•î""•ï""•ð""•ñ""•ò""•ó""•ô""•õ""•ö""•÷""•ø""•ù""•ú""•û""•ü""•ý""•þ""•ÿ""–""–""–""–""–""–""–""–""–	""–""–""–""–""–""–""–""–""–""–""–""–""–""–""–""–""–""–""–""–""– ""–!""–#""–$""–%""–&""–'""–(""–)""–*""–+""–,""–-""–.""–/""–0""–1""–2""–3""–4""–5""–6""–7""–8""–9""–:""–;""–<""–=""–>""–?""–@""–A""–B""–C""–D""–E""–F""–G""–H""–I""–J""–K""–L""–M""–N""–O""–P""–Q""–R""–S""–T""–U""–V""–W""–X""–Y""–Z""–[""–]""–^""–_""–`""–a""–b""–c""–d""–e""–f""–g""–h""–i""–j""–k";
x="–l""–m""–n""–o""–p""–q""–r""–s""–t""–u""–v""–w""–x""–y""–z""–{""–|""–}""–~""–""–€""–""–‚""–ƒ""–„""–…""–†""–‡""–ˆ""–‰""–Š""–‹""–Œ""–""–Ž""–""–""–‘""–’""–“""–”""–•""––""–—""–˜""–™""–š""–›""–œ""–""–ž""–Ÿ""– ""–¡""–¢""–£""–¤""–¥""–¦""–§""–¨""–©""–ª""–«""–¬""–­""–®""–¯""–°""–±""–²""–³""–´""–µ""–¶""–·""–¸""–¹""–º""–»""–¼""–½""–¾""–¿""–À""–Á""–Â""–Ã""–Ä""–Å""–Æ""–Ç""–È""–É""–Ê""–Ë""–Ì""–Í""–Î""–Ï""–Ð""–Ñ""–Ò""–Ó""–Ô""–Õ""–Ö""–×""–Ø""–Ù""–Ú""–Û""–Ü""–Ý""–Þ""–ß""–à""–á""–â""–ã""–ä""–å""–æ""–ç""–è""–é""–ê""–ë""–ì""–í""–î""–ï""–ð""–ñ""–ò""–ó""–ô""–õ""–ö""–÷""–ø""–ù""–ú""–û""–ü""–ý""–þ""–ÿ""—""—""—""—""—""—""—""—""—	""—""—""—""—""—""—""—""—""—""—""—""—""—""—""—""—""—""—""—""—""— ""—!""—#""—$""—%""—&""—'""—(""—)""—*""—+""—,""—-""—.""—/""—0""—1""—2""—3""—4""—5""—6""—7""—8""—9""—:""—;""—<""—=""—>""—?""—@""—A""—B""—C""—D""—E""—F""—G""—H""—I""—J""—K""—L""—M""—N""—O""—P""—Q""—R""—S""—T""—U""—V""—W""—X""—Y""—Z""—[""—]""—^""—_""—`""—a""—b""—c""—d""—e""—f""—g""—h""—i""—j";
x="—k""—l""—m""—n""—o""—p""—q""—r""—s""—t""—u""—v""—w""—x""—y""—z""—{""—|""—}""—~""—""—€""—""—‚""—ƒ""—„""—…""—†""—‡""—ˆ""—‰""—Š""—‹""—Œ""—""—Ž""—""—""—‘""—’""—“""—”""—•""—–""——""—˜""—™""—š""—›""—œ""—""—ž""—Ÿ""— ""—¡""—¢""—£""—¤""—¥""—¦""—§""—¨""—©""—ª""—«""—¬""—­""—®""—¯""—°""—±""—²""—³""—´""—µ""—¶""—·""—¸""—¹""—º""—»""—¼""—½""—¾""—¿""—À""—Á""—Â""—Ã""—Ä""—Å""—Æ""—Ç""—È""—É""—Ê""—Ë""—Ì""—Í""—Î""—Ï""—Ð""—Ñ""—Ò""—Ó""—Ô""—Õ""—Ö""—×""—Ø""—Ù""—Ú""—Û""—Ü""—Ý""—Þ""—ß""—à""—á""—â""—ã""—ä""—å""—æ""—ç""—è""—é""—ê""—ë""—ì""—í""—î""—ï""—ð""—ñ""—ò""—ó""—ô""—õ""—ö""—÷""—ø""—ù""—ú""—û""—ü""—ý""—þ""—ÿ""˜""˜""˜""˜""˜""˜""˜""˜""˜	""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜""˜ ""˜!""˜#""˜$""˜%""˜&""˜'""˜(""˜)""˜*""˜+""˜,""˜-""˜.""˜/""˜0""˜1""˜2""˜3""˜4""˜5""˜6""˜7""˜8""˜9""˜:""˜;""˜<""˜=""˜>""˜?""˜@""˜A""˜B""˜C""˜D""˜E""˜F""˜G""˜H""˜I""˜J""˜K""˜L""˜M""˜N""˜O""˜P""˜Q""˜R""˜S""˜T""˜U""˜V""˜W""˜X""˜Y""˜Z""˜[""˜]""˜^""˜_""˜`""˜a""˜b""˜c""˜d""˜e""˜f""˜g""˜h""˜i";
x="˜j""˜k""˜l""˜m""˜n""˜o""˜p""˜q""˜r""˜s""˜t""˜u""˜v""˜w""˜x""˜y""˜z""˜{""˜|""˜}""˜~""˜""˜€""˜""˜‚""˜ƒ""˜„""˜…""˜†""˜‡""˜ˆ""˜‰""˜Š""˜‹""˜Œ""˜""˜Ž""˜""˜""˜‘""˜’""˜“""˜”""˜•""˜–""˜—""˜˜""˜™""˜š""˜›""˜œ""˜""˜ž""˜Ÿ""˜ ""˜¡""˜¢""˜£""˜¤""˜¥""˜¦""˜§""˜¨""˜©""˜ª""˜«""˜¬""˜­""˜®""˜¯""˜°""˜±""˜²""˜³""˜´""˜µ""˜¶""˜·""˜¸""˜¹""˜º""˜»""˜¼""˜½""˜¾""˜¿""˜À""˜Á""˜Â""˜Ã""˜Ä""˜Å""˜Æ""˜Ç""˜È""˜É""˜Ê""˜Ë""˜Ì""˜Í""˜Î""˜Ï""˜Ð""˜Ñ""˜Ò""˜Ó""˜Ô""˜Õ""˜Ö""˜×""˜Ø""˜Ù""˜Ú""˜Û""˜Ü""˜Ý""˜Þ""˜ß""˜à""˜á""˜â""˜ã""˜ä""˜å""˜æ""˜ç""˜è""˜é""˜ê""˜ë""˜ì""˜í""˜î""˜ï""˜ð""˜ñ""˜ò""˜ó""˜ô""˜õ""˜ö""˜÷""˜ø""˜ù""˜ú""˜û""˜ü""˜ý""˜þ""˜ÿ""™""™""™""™""™""™""™""™""™	""™""™""™""™""™""™""™""™""™""™""™""™""™""™""™""™""™""™""™""™""™ ""™!""™#""™$""™%""™&""™'""™(""™)""™*""™+""™,""™-""™.""™/""™0""™1""™2""™3""™4""™5""™6""™7""™8""™9""™:""™;""™<""™=""™>""™?""™@""™A""™B""™C""™D""™E""™F""™G""™H""™I""™J""™K""™L""™M""™N""™O""™P""™Q""™R""™S""™T""™U""™V""™W""™X""™Y""™Z""™[""™]""™^""™_""™`""™a""™b""™c""™d""™e""™f""™g""™h";
x="™i""™j""™k""™l""™m""™n""™o""™p""™q""™r""™s""™t""™u""™v""™w""™x""™y""™z""™{""™|""™}""™~""™""™€""™""™‚""™ƒ""™„""™…""™†""™‡""™ˆ""™‰""™Š""™‹""™Œ""™""™Ž""™""™""™‘""™’""™“""™”""™•""™–""™—""™˜""™™""™š""™›""™œ""™""™ž""™Ÿ""™ ""™¡""™¢""™£""™¤""™¥""™¦""™§""™¨""™©""™ª""™«""™¬""™­""™®""™¯""™°""™±""™²""™³""™´""™µ""™¶""™·""™¸""™¹""™º""™»""™¼""™½""™¾""™¿""™À""™Á""™Â""™Ã""™Ä""™Å""™Æ""™Ç""™È""™É""™Ê""™Ë""™Ì""™Í""™Î""™Ï""™Ð""™Ñ""™Ò""™Ó""™Ô""™Õ""™Ö""™×""™Ø""™Ù""™Ú""™Û""™Ü""™Ý""™Þ""™ß""™à""™á""™â""™ã""™ä""™å""™æ""™ç""™è""™é""™ê""™ë""™ì""™í""™î""™ï""™ð""™ñ""™ò""™ó""™ô""™õ""™ö""™÷""™ø""™ù""™ú""™û""™ü""™ý""™þ""™ÿ""š""š""š""š""š""š""š""š""š	""š""š""š""š""š""š""š""š""š""š""š""š""š""š""š""š""š""š""š""š""š ""š!""š#""š$""š%""š&""š'""š(""š)""š*""š+""š,""š-""š.""š/""š0""š1""š2""š3""š4""š5""š6""š7""š8""š9""š:""š;""š<""š=""š>""š?""š@""šA""šB""šC""šD""šE""šF""šG""šH""šI""šJ""šK""šL""šM""šN""šO""šP""šQ""šR""šS""šT""šU""šV""šW""šX""šY""šZ""š[""š]""š^""š_""š`""ša""šb""šc""šd""še""šf""šg";
x="šh""ši""šj""šk""šl""šm""šn""šo""šp""šq""šr""šs""št""šu""šv""šw""šx""šy""šz""š{""š|""š}""š~""š""š€""š""š‚""šƒ""š„""š…""š†""š‡""šˆ""š‰""šŠ""š‹""šŒ""š""šŽ""š""š""š‘""š’""š“""š”""š•""š–""š—""š˜""š™""šš""š›""šœ""š""šž""šŸ""š ""š¡""š¢""š£""š¤""š¥""š¦""š§""š¨""š©""šª""š«""š¬""š­""š®""š¯""š°""š±""š²""š³""š´""šµ""š¶""š·""š¸""š¹""šº""š»""š¼""š½""š¾""š¿""šÀ""šÁ""šÂ""šÃ""šÄ""šÅ""šÆ""šÇ""šÈ""šÉ""šÊ""šË""šÌ""šÍ""šÎ""šÏ""šÐ""šÑ""šÒ""šÓ""šÔ""šÕ""šÖ""š×""šØ""šÙ""šÚ""šÛ""šÜ""šÝ""šÞ""šß""šà""šá""šâ""šã""šä""šå""šæ""šç""šè""šé""šê""šë""šì""ší""šî""šï""šð""šñ""šò""šó""šô""šõ""šö""š÷""šø""šù""šú""šû""šü""šý""šþ""šÿ""›""›""›""›""›""›""›""›""›	""›""›""›""›""›""›""›""›""›""›""›""›""›""›""›""›""›""›""›""›""› ""›!""›#""›$""›%""›&""›'""›(""›)""›*""›+""›,""›-""›.""›/""›0""›1""›2""›3""›4""›5""›6""›7""›8""›9""›:""›;""›<""›=""›>""›?""›@""›A""›B""›C""›D""›E""›F""›G""›H""›I""›J""›K""›L""›M""›N""›O""›P""›Q""›R""›S""›T""›U""›V""›W""›X""›Y""›Z""›[""›]""›^""›_""›`""›a""›b""›c""›d""›e""›f";
x="›g""›h""›i""›j""›k""›l""›m""›n""›o""›p""›q""›r""›s""›t""›u""›v""›w""›x""›y""›z""›{""›|""›}""›~""›""›€""›""›‚""›ƒ""›„""›…""›†""›‡""›ˆ""›‰""›Š""›‹""›Œ""›""›Ž""›""›""›‘""›’""›“""›”""›•""›–""›—""›˜""›™""›š""››""›œ""›""›ž""›Ÿ""› ""›¡""›¢""›£""›¤""›¥""›¦""›§""›¨""›©""›ª""›«""›¬""›­""›®""›¯""›°""›±""›²""›³""›´""›µ""›¶""›·""›¸""›¹""›º""›»""›¼""›½""›¾""›¿""›À""›Á""›Â""›Ã""›Ä""›Å""›Æ""›Ç""›È""›É""›Ê""›Ë""›Ì""›Í""›Î""›Ï""›Ð""›Ñ""›Ò""›Ó""›Ô""›Õ""›Ö""›×""›Ø""›Ù""›Ú""›Û""›Ü""›Ý""›Þ""›ß""›à""›á""›â""›ã""›ä""›å""›æ""›ç""›è""›é""›ê""›ë""›ì""›í""›î""›ï""›ð""›ñ""›ò""›ó""›ô""›õ""›ö""›÷""›ø""›ù""›ú""›û""›ü""›ý""›þ""›ÿ""œ""œ""œ""œ""œ""œ""œ""œ""œ	""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ""œ ""œ!""œ#""œ$""œ%""œ&""œ'""œ(""œ)""œ*""œ+""œ,""œ-""œ.""œ/""œ0""œ1""œ2""œ3""œ4""œ5""œ6""œ7""œ8""œ9""œ:""œ;""œ<""œ=""œ>""œ?""œ@""œA""œB""œC""œD""œE""œF""œG""œH""œI""œJ""œK""œL""œM""œN""œO""œP""œQ""œR""œS""œT""œU""œV""œW""œX""œY""œZ""œ[""œ]""œ^""œ_""œ`""œa""œb""œc""œd""œe";
x="œf""œg""œh""œi""œj""œk""œl""œm""œn""œo""œp""œq""œr""œs""œt""œu""œv""œw""œx""œy""œz""œ{""œ|""œ}""œ~""œ""œ€""œ""œ‚""œƒ""œ„""œ…""œ†""œ‡""œˆ""œ‰""œŠ""œ‹""œŒ""œ""œŽ""œ""œ""œ‘""œ’""œ“""œ”""œ•""œ–""œ—""œ˜""œ™""œš""œ›""œœ""œ""œž""œŸ""œ ""œ¡""œ¢""œ£""œ¤""œ¥""œ¦""œ§""œ¨""œ©""œª""œ«""œ¬""œ­""œ®""œ¯""œ°""œ±""œ²""œ³""œ´""œµ""œ¶""œ·""œ¸""œ¹""œº""œ»""œ¼""œ½""œ¾""œ¿""œÀ""œÁ""œÂ""œÃ""œÄ""œÅ""œÆ""œÇ""œÈ""œÉ""œÊ""œË""œÌ""œÍ""œÎ""œÏ""œÐ""œÑ""œÒ""œÓ""œÔ""œÕ""œÖ""œ×""œØ""œÙ""œÚ""œÛ""œÜ""œÝ""œÞ""œß""œà""œá""œâ""œã""œä""œå""œæ""œç""œè""œé""œê""œë""œì""œí""œî""œï""œð""œñ""œò""œó""œô""œõ""œö""œ÷""œø""œù""œú""œû""œü""œý""œþ""œÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d";
x="e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""ž""ž""ž""ž""ž""ž""ž""ž""ž	""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž""ž ""ž!""ž#""ž$""ž%""ž&""ž'""ž(""ž)""ž*""ž+""ž,""ž-""ž.""ž/""ž0""ž1""ž2""ž3""ž4""ž5""ž6""ž7""ž8""ž9""ž:""ž;""ž<""ž=""ž>""ž?""ž@""žA""žB""žC""žD""žE""žF""žG""žH""žI""žJ""žK""žL""žM""žN""žO""žP""žQ""žR""žS""žT""žU""žV""žW""žX""žY""žZ""ž[""ž]""ž^""ž_""ž`""ža""žb""žc";
x="žd""že""žf""žg""žh""ži""žj""žk""žl""žm""žn""žo""žp""žq""žr""žs""žt""žu""žv""žw""žx""žy""žz""ž{""ž|""ž}""ž~""ž""ž€""ž""ž‚""žƒ""ž„""ž…""ž†""ž‡""žˆ""ž‰""žŠ""ž‹""žŒ""ž""žŽ""ž""ž""ž‘""ž’""ž“""ž”""ž•""ž–""ž—""ž˜""ž™""žš""ž›""žœ""ž""žž""žŸ""ž ""ž¡""ž¢""ž£""ž¤""ž¥""ž¦""ž§""ž¨""ž©""žª""ž«""ž¬""ž­""ž®""ž¯""ž°""ž±""ž²""ž³""ž´""žµ""ž¶""ž·""ž¸""ž¹""žº""ž»""ž¼""ž½""ž¾""ž¿""žÀ""žÁ""žÂ""žÃ""žÄ""žÅ""žÆ""žÇ""žÈ""žÉ""žÊ""žË""žÌ""žÍ""žÎ""žÏ""žÐ""žÑ""žÒ""žÓ""žÔ""žÕ""žÖ""ž×""žØ""žÙ""žÚ""žÛ""žÜ""žÝ""žÞ""žß""žà""žá""žâ""žã""žä""žå""žæ""žç""žè""žé""žê""žë""žì""ží""žî""žï""žð""žñ""žò""žó""žô""žõ""žö""ž÷""žø""žù""žú""žû""žü""žý""žþ""žÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ	""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ""Ÿ ""Ÿ!""Ÿ#""Ÿ$""Ÿ%""Ÿ&""Ÿ'""Ÿ(""Ÿ)""Ÿ*""Ÿ+""Ÿ,""Ÿ-""Ÿ.""Ÿ/""Ÿ0""Ÿ1""Ÿ2""Ÿ3""Ÿ4""Ÿ5""Ÿ6""Ÿ7""Ÿ8""Ÿ9""Ÿ:""Ÿ;""Ÿ<""Ÿ=""Ÿ>""Ÿ?""Ÿ@""ŸA""ŸB""ŸC""ŸD""ŸE""ŸF""ŸG""ŸH""ŸI""ŸJ""ŸK""ŸL""ŸM""ŸN""ŸO""ŸP""ŸQ""ŸR""ŸS""ŸT""ŸU""ŸV""ŸW""ŸX""ŸY""ŸZ""Ÿ[""Ÿ]""Ÿ^""Ÿ_""Ÿ`""Ÿa""Ÿb";
x="Ÿc""Ÿd""Ÿe""Ÿf""Ÿg""Ÿh""Ÿi""Ÿj""Ÿk""Ÿl""Ÿm""Ÿn""Ÿo""Ÿp""Ÿq""Ÿr""Ÿs""Ÿt""Ÿu""Ÿv""Ÿw""Ÿx""Ÿy""Ÿz""Ÿ{""Ÿ|""Ÿ}""Ÿ~""Ÿ""Ÿ€""Ÿ""Ÿ‚""Ÿƒ""Ÿ„""Ÿ…""Ÿ†""Ÿ‡""Ÿˆ""Ÿ‰""ŸŠ""Ÿ‹""ŸŒ""Ÿ""ŸŽ""Ÿ""Ÿ""Ÿ‘""Ÿ’""Ÿ“""Ÿ”""Ÿ•""Ÿ–""Ÿ—""Ÿ˜""Ÿ™""Ÿš""Ÿ›""Ÿœ""Ÿ""Ÿž""ŸŸ""Ÿ ""Ÿ¡""Ÿ¢""Ÿ£""Ÿ¤""Ÿ¥""Ÿ¦""Ÿ§""Ÿ¨""Ÿ©""Ÿª""Ÿ«""Ÿ¬""Ÿ­""Ÿ®""Ÿ¯""Ÿ°""Ÿ±""Ÿ²""Ÿ³""Ÿ´""Ÿµ""Ÿ¶""Ÿ·""Ÿ¸""Ÿ¹""Ÿº""Ÿ»""Ÿ¼""Ÿ½""Ÿ¾""Ÿ¿""ŸÀ""ŸÁ""ŸÂ""ŸÃ""ŸÄ""ŸÅ""ŸÆ""ŸÇ""ŸÈ""ŸÉ""ŸÊ""ŸË""ŸÌ""ŸÍ""ŸÎ""ŸÏ""ŸÐ""ŸÑ""ŸÒ""ŸÓ""ŸÔ""ŸÕ""ŸÖ""Ÿ×""ŸØ""ŸÙ""ŸÚ""ŸÛ""ŸÜ""ŸÝ""ŸÞ""Ÿß""Ÿà""Ÿá""Ÿâ""Ÿã""Ÿä""Ÿå""Ÿæ""Ÿç""Ÿè""Ÿé""Ÿê""Ÿë""Ÿì""Ÿí""Ÿî""Ÿï""Ÿð""Ÿñ""Ÿò""Ÿó""Ÿô""Ÿõ""Ÿö""Ÿ÷""Ÿø""Ÿù""Ÿú""Ÿû""Ÿü""Ÿý""Ÿþ""Ÿÿ"" "" "" "" "" "" "" "" "" 	"" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "" ""  "" !"" #"" $"" %"" &"" '"" ("" )"" *"" +"" ,"" -"" ."" /"" 0"" 1"" 2"" 3"" 4"" 5"" 6"" 7"" 8"" 9"" :"" ;"" <"" ="" >"" ?"" @"" A"" B"" C"" D"" E"" F"" G"" H"" I"" J"" K"" L"" M"" N"" O"" P"" Q"" R"" S"" T"" U"" V"" W"" X"" Y"" Z"" ["" ]"" ^"" _"" `"" a";
x=" b"" c"" d"" e"" f"" g"" h"" i"" j"" k"" l"" m"" n"" o"" p"" q"" r"" s"" t"" u"" v"" w"" x"" y"" z"" {"" |"" }"" ~"" "" €"" "" ‚"" ƒ"" „"" …"" †"" ‡"" ˆ"" ‰"" Š"" ‹"" Œ"" "" Ž"" "" "" ‘"" ’"" “"" ”"" •"" –"" —"" ˜"" ™"" š"" ›"" œ"" "" ž"" Ÿ""  "" ¡"" ¢"" £"" ¤"" ¥"" ¦"" §"" ¨"" ©"" ª"" «"" ¬"" ­"" ®"" ¯"" °"" ±"" ²"" ³"" ´"" µ"" ¶"" ·"" ¸"" ¹"" º"" »"" ¼"" ½"" ¾"" ¿"" À"" Á"" Â"" Ã"" Ä"" Å"" Æ"" Ç"" È"" É"" Ê"" Ë"" Ì"" Í"" Î"" Ï"" Ð"" Ñ"" Ò"" Ó"" Ô"" Õ"" Ö"" ×"" Ø"" Ù"" Ú"" Û"" Ü"" Ý"" Þ"" ß"" à"" á"" â"" ã"" ä"" å"" æ"" ç"" è"" é"" ê"" ë"" ì"" í"" î"" ï"" ð"" ñ"" ò"" ó"" ô"" õ"" ö"" ÷"" ø"" ù"" ú"" û"" ü"" ý"" þ"" ÿ""¡""¡""¡""¡""¡""¡""¡""¡""¡	""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡""¡ ""¡!""¡#""¡$""¡%""¡&""¡'""¡(""¡)""¡*""¡+""¡,""¡-""¡.""¡/""¡0""¡1""¡2""¡3""¡4""¡5""¡6""¡7""¡8""¡9""¡:""¡;""¡<""¡=""¡>""¡?""¡@""¡A""¡B""¡C""¡D""¡E""¡F""¡G""¡H""¡I""¡J""¡K""¡L""¡M""¡N""¡O""¡P""¡Q""¡R""¡S""¡T""¡U""¡V""¡W""¡X""¡Y""¡Z""¡[""¡]""¡^""¡_""¡`";
x="¡a""¡b""¡c""¡d""¡e""¡f""¡g""¡h""¡i""¡j""¡k""¡l""¡m""¡n""¡o""¡p""¡q""¡r""¡s""¡t""¡u""¡v""¡w""¡x""¡y""¡z""¡{""¡|""¡}""¡~""¡""¡€""¡""¡‚""¡ƒ""¡„""¡…""¡†""¡‡""¡ˆ""¡‰""¡Š""¡‹""¡Œ""¡""¡Ž""¡""¡""¡‘""¡’""¡“""¡”""¡•""¡–""¡—""¡˜""¡™""¡š""¡›""¡œ""¡""¡ž""¡Ÿ""¡ ""¡¡""¡¢""¡£""¡¤""¡¥""¡¦""¡§""¡¨""¡©""¡ª""¡«""¡¬""¡­""¡®""¡¯""¡°""¡±""¡²""¡³""¡´""¡µ""¡¶""¡·""¡¸""¡¹""¡º""¡»""¡¼""¡½""¡¾""¡¿""¡À""¡Á""¡Â""¡Ã""¡Ä""¡Å""¡Æ""¡Ç""¡È""¡É""¡Ê""¡Ë""¡Ì""¡Í""¡Î""¡Ï""¡Ð""¡Ñ""¡Ò""¡Ó""¡Ô""¡Õ""¡Ö""¡×""¡Ø""¡Ù""¡Ú""¡Û""¡Ü""¡Ý""¡Þ""¡ß""¡à""¡á""¡â""¡ã""¡ä""¡å""¡æ""¡ç""¡è""¡é""¡ê""¡ë""¡ì""¡í""¡î""¡ï""¡ð""¡ñ""¡ò""¡ó""¡ô""¡õ""¡ö""¡÷""¡ø""¡ù""¡ú""¡û""¡ü""¡ý""¡þ""¡ÿ""¢""¢""¢""¢""¢""¢""¢""¢""¢	""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢""¢ ""¢!""¢#""¢$""¢%""¢&""¢'""¢(""¢)""¢*""¢+""¢,""¢-""¢.""¢/""¢0""¢1""¢2""¢3""¢4""¢5""¢6""¢7""¢8""¢9""¢:""¢;""¢<""¢=""¢>""¢?""¢@""¢A""¢B""¢C""¢D""¢E""¢F""¢G""¢H""¢I""¢J""¢K""¢L""¢M""¢N""¢O""¢P""¢Q""¢R""¢S""¢T""¢U""¢V""¢W""¢X""¢Y""¢Z""¢[""¢]""¢^""¢_";
x="¢`""¢a""¢b""¢c""¢d""¢e""¢f""¢g""¢h""¢i""¢j""¢k""¢l""¢m""¢n""¢o""¢p""¢q""¢r""¢s""¢t""¢u""¢v""¢w""¢x""¢y""¢z""¢{""¢|""¢}""¢~""¢""¢€""¢""¢‚""¢ƒ""¢„""¢…""¢†""¢‡""¢ˆ""¢‰""¢Š""¢‹""¢Œ""¢""¢Ž""¢""¢""¢‘""¢’""¢“""¢”""¢•""¢–""¢—""¢˜""¢™""¢š""¢›""¢œ""¢""¢ž""¢Ÿ""¢ ""¢¡""¢¢""¢£""¢¤""¢¥""¢¦""¢§""¢¨""¢©""¢ª""¢«""¢¬""¢­""¢®""¢¯""¢°""¢±""¢²""¢³""¢´""¢µ""¢¶""¢·""¢¸""¢¹""¢º""¢»""¢¼""¢½""¢¾""¢¿""¢À""¢Á""¢Â""¢Ã""¢Ä""¢Å""¢Æ""¢Ç""¢È""¢É""¢Ê""¢Ë""¢Ì""¢Í""¢Î""¢Ï""¢Ð""¢Ñ""¢Ò""¢Ó""¢Ô""¢Õ""¢Ö""¢×""¢Ø""¢Ù""¢Ú""¢Û""¢Ü""¢Ý""¢Þ""¢ß""¢à""¢á""¢â""¢ã""¢ä""¢å""¢æ""¢ç""¢è""¢é""¢ê""¢ë""¢ì""¢í""¢î""¢ï""¢ð""¢ñ""¢ò""¢ó""¢ô""¢õ""¢ö""¢÷""¢ø""¢ù""¢ú""¢û""¢ü""¢ý""¢þ""¢ÿ""£""£""£""£""£""£""£""£""£	""£""£""£""£""£""£""£""£""£""£""£""£""£""£""£""£""£""£""£""£""£ ""£!""£#""£$""£%""£&""£'""£(""£)""£*""£+""£,""£-""£.""£/""£0""£1""£2""£3""£4""£5""£6""£7""£8""£9""£:""£;""£<""£=""£>""£?""£@""£A""£B""£C""£D""£E""£F""£G""£H""£I""£J""£K""£L""£M""£N""£O""£P""£Q""£R""£S""£T""£U""£V""£W""£X""£Y""£Z""£[""£]""£^";
x="£_""£`""£a""£b""£c""£d""£e""£f""£g""£h""£i""£j""£k""£l""£m""£n""£o""£p""£q""£r""£s""£t""£u""£v""£w""£x""£y""£z""£{""£|""£}""£~""£""£€""£""£‚""£ƒ""£„""£…""£†""£‡""£ˆ""£‰""£Š""£‹""£Œ""£""£Ž""£""£""£‘""£’""£“""£”""£•""£–""£—""£˜""£™""£š""£›""£œ""£""£ž""£Ÿ""£ ""£¡""£¢""££""£¤""£¥""£¦""£§""£¨""£©""£ª""£«""£¬""£­""£®""£¯""£°""£±""£²""£³""£´""£µ""£¶""£·""£¸""£¹""£º""£»""£¼""£½""£¾""£¿""£À""£Á""£Â""£Ã""£Ä""£Å""£Æ""£Ç""£È""£É""£Ê""£Ë""£Ì""£Í""£Î""£Ï""£Ð""£Ñ""£Ò""£Ó""£Ô""£Õ""£Ö""£×""£Ø""£Ù""£Ú""£Û""£Ü""£Ý""£Þ""£ß""£à""£á""£â""£ã""£ä""£å""£æ""£ç""£è""£é""£ê""£ë""£ì""£í""£î""£ï""£ð""£ñ""£ò""£ó""£ô""£õ""£ö""£÷""£ø""£ù""£ú""£û""£ü""£ý""£þ""£ÿ""¤""¤""¤""¤""¤""¤""¤""¤""¤	""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤""¤ ""¤!""¤#""¤$""¤%""¤&""¤'""¤(""¤)""¤*""¤+""¤,""¤-""¤.""¤/""¤0""¤1""¤2""¤3""¤4""¤5""¤6""¤7""¤8""¤9""¤:""¤;""¤<""¤=""¤>""¤?""¤@""¤A""¤B""¤C""¤D""¤E""¤F""¤G""¤H""¤I""¤J""¤K""¤L""¤M""¤N""¤O""¤P""¤Q""¤R""¤S""¤T""¤U""¤V""¤W""¤X""¤Y""¤Z""¤[""¤]";
x="¤^""¤_""¤`""¤a""¤b""¤c""¤d""¤e""¤f""¤g""¤h""¤i""¤j""¤k""¤l""¤m""¤n""¤o""¤p""¤q""¤r""¤s""¤t""¤u""¤v""¤w""¤x""¤y""¤z""¤{""¤|""¤}""¤~""¤""¤€""¤""¤‚""¤ƒ""¤„""¤…""¤†""¤‡""¤ˆ""¤‰""¤Š""¤‹""¤Œ""¤""¤Ž""¤""¤""¤‘""¤’""¤“""¤”""¤•""¤–""¤—""¤˜""¤™""¤š""¤›""¤œ""¤""¤ž""¤Ÿ""¤ ""¤¡""¤¢""¤£""¤¤""¤¥""¤¦""¤§""¤¨""¤©""¤ª""¤«""¤¬""¤­""¤®""¤¯""¤°""¤±""¤²""¤³""¤´""¤µ""¤¶""¤·""¤¸""¤¹""¤º""¤»""¤¼""¤½""¤¾""¤¿""¤À""¤Á""¤Â""¤Ã""¤Ä""¤Å""¤Æ""¤Ç""¤È""¤É""¤Ê""¤Ë""¤Ì""¤Í""¤Î""¤Ï""¤Ð""¤Ñ""¤Ò""¤Ó""¤Ô""¤Õ""¤Ö""¤×""¤Ø""¤Ù""¤Ú""¤Û""¤Ü""¤Ý""¤Þ""¤ß""¤à""¤á""¤â""¤ã""¤ä""¤å""¤æ""¤ç""¤è""¤é""¤ê""¤ë""¤ì""¤í""¤î""¤ï""¤ð""¤ñ""¤ò""¤ó""¤ô""¤õ""¤ö""¤÷""¤ø""¤ù""¤ú""¤û""¤ü""¤ý""¤þ""¤ÿ""¥""¥""¥""¥""¥""¥""¥""¥""¥	""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥""¥ ""¥!""¥#""¥$""¥%""¥&""¥'""¥(""¥)""¥*""¥+""¥,""¥-""¥.""¥/""¥0""¥1""¥2""¥3""¥4""¥5""¥6""¥7""¥8""¥9""¥:""¥;""¥<""¥=""¥>""¥?""¥@""¥A""¥B""¥C""¥D""¥E""¥F""¥G""¥H""¥I""¥J""¥K""¥L""¥M""¥N""¥O""¥P""¥Q""¥R""¥S""¥T""¥U""¥V""¥W""¥X""¥Y""¥Z""¥[";
x="¥]""¥^""¥_""¥`""¥a""¥b""¥c""¥d""¥e""¥f""¥g""¥h""¥i""¥j""¥k""¥l""¥m""¥n""¥o""¥p""¥q""¥r""¥s""¥t""¥u""¥v""¥w""¥x""¥y""¥z""¥{""¥|""¥}""¥~""¥""¥€""¥""¥‚""¥ƒ""¥„""¥…""¥†""¥‡""¥ˆ""¥‰""¥Š""¥‹""¥Œ""¥""¥Ž""¥""¥""¥‘""¥’""¥“""¥”""¥•""¥–""¥—""¥˜""¥™""¥š""¥›""¥œ""¥""¥ž""¥Ÿ""¥ ""¥¡""¥¢""¥£""¥¤""¥¥""¥¦""¥§""¥¨""¥©""¥ª""¥«""¥¬""¥­""¥®""¥¯""¥°""¥±""¥²""¥³""¥´""¥µ""¥¶""¥·""¥¸""¥¹""¥º""¥»""¥¼""¥½""¥¾""¥¿""¥À""¥Á""¥Â""¥Ã""¥Ä""¥Å""¥Æ""¥Ç""¥È""¥É""¥Ê""¥Ë""¥Ì""¥Í""¥Î""¥Ï""¥Ð""¥Ñ""¥Ò""¥Ó""¥Ô""¥Õ""¥Ö""¥×""¥Ø""¥Ù""¥Ú""¥Û""¥Ü""¥Ý""¥Þ""¥ß""¥à""¥á""¥â""¥ã""¥ä""¥å""¥æ""¥ç""¥è""¥é""¥ê""¥ë""¥ì""¥í""¥î""¥ï""¥ð""¥ñ""¥ò""¥ó""¥ô""¥õ""¥ö""¥÷""¥ø""¥ù""¥ú""¥û""¥ü""¥ý""¥þ""¥ÿ""¦""¦""¦""¦""¦""¦""¦""¦""¦	""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦""¦ ""¦!""¦#""¦$""¦%""¦&""¦'""¦(""¦)""¦*""¦+""¦,""¦-""¦.""¦/""¦0""¦1""¦2""¦3""¦4""¦5""¦6""¦7""¦8""¦9""¦:""¦;""¦<""¦=""¦>""¦?""¦@""¦A""¦B""¦C""¦D""¦E""¦F""¦G""¦H""¦I""¦J""¦K""¦L""¦M""¦N""¦O""¦P""¦Q""¦R""¦S""¦T""¦U""¦V""¦W""¦X""¦Y""¦Z";
x="¦[""¦]""¦^""¦_""¦`""¦a""¦b""¦c""¦d""¦e""¦f""¦g""¦h""¦i""¦j""¦k""¦l""¦m""¦n""¦o""¦p""¦q""¦r""¦s""¦t""¦u""¦v""¦w""¦x""¦y""¦z""¦{""¦|""¦}""¦~""¦""¦€""¦""¦‚""¦ƒ""¦„""¦…""¦†""¦‡""¦ˆ""¦‰""¦Š""¦‹""¦Œ""¦""¦Ž""¦""¦""¦‘""¦’""¦“""¦”""¦•""¦–""¦—""¦˜""¦™""¦š""¦›""¦œ""¦""¦ž""¦Ÿ""¦ ""¦¡""¦¢""¦£""¦¤""¦¥""¦¦""¦§""¦¨""¦©""¦ª""¦«""¦¬""¦­""¦®""¦¯""¦°""¦±""¦²""¦³""¦´""¦µ""¦¶""¦·""¦¸""¦¹""¦º""¦»""¦¼""¦½""¦¾""¦¿""¦À""¦Á""¦Â""¦Ã""¦Ä""¦Å""¦Æ""¦Ç""¦È""¦É""¦Ê""¦Ë""¦Ì""¦Í""¦Î""¦Ï""¦Ð""¦Ñ""¦Ò""¦Ó""¦Ô""¦Õ""¦Ö""¦×""¦Ø""¦Ù""¦Ú""¦Û""¦Ü""¦Ý""¦Þ""¦ß""¦à""¦á""¦â""¦ã""¦ä""¦å""¦æ""¦ç""¦è""¦é""¦ê""¦ë""¦ì""¦í""¦î""¦ï""¦ð""¦ñ""¦ò""¦ó""¦ô""¦õ""¦ö""¦÷""¦ø""¦ù""¦ú""¦û""¦ü""¦ý""¦þ""¦ÿ""§""§""§""§""§""§""§""§""§	""§""§""§""§""§""§""§""§""§""§""§""§""§""§""§""§""§""§""§""§""§ ""§!""§#""§$""§%""§&""§'""§(""§)""§*""§+""§,""§-""§.""§/""§0""§1""§2""§3""§4""§5""§6""§7""§8""§9""§:""§;""§<""§=""§>""§?""§@""§A""§B""§C""§D""§E""§F""§G""§H""§I""§J""§K""§L""§M""§N""§O""§P""§Q""§R""§S""§T""§U""§V""§W""§X""§Y";
x="§Z""§[""§]""§^""§_""§`""§a""§b""§c""§d""§e""§f""§g""§h""§i""§j""§k""§l""§m""§n""§o""§p""§q""§r""§s""§t""§u""§v""§w""§x""§y""§z""§{""§|""§}""§~""§""§€""§""§‚""§ƒ""§„""§…""§†""§‡""§ˆ""§‰""§Š""§‹""§Œ""§""§Ž""§""§""§‘""§’""§“""§”""§•""§–""§—""§˜""§™""§š""§›""§œ""§""§ž""§Ÿ""§ ""§¡""§¢""§£""§¤""§¥""§¦""§§""§¨""§©""§ª""§«""§¬""§­""§®""§¯""§°""§±""§²""§³""§´""§µ""§¶""§·""§¸""§¹""§º""§»""§¼""§½""§¾""§¿""§À""§Á""§Â""§Ã""§Ä""§Å""§Æ""§Ç""§È""§É""§Ê""§Ë""§Ì""§Í""§Î""§Ï""§Ð""§Ñ""§Ò""§Ó""§Ô""§Õ""§Ö""§×""§Ø""§Ù""§Ú""§Û""§Ü""§Ý""§Þ""§ß""§à""§á""§â""§ã""§ä""§å""§æ""§ç""§è""§é""§ê""§ë""§ì""§í""§î""§ï""§ð""§ñ""§ò""§ó""§ô""§õ""§ö""§÷""§ø""§ù""§ú""§û""§ü""§ý""§þ""§ÿ""¨""¨""¨""¨""¨""¨""¨""¨""¨	""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨""¨ ""¨!""¨#""¨$""¨%""¨&""¨'""¨(""¨)""¨*""¨+""¨,""¨-""¨.""¨/""¨0""¨1""¨2""¨3""¨4""¨5""¨6""¨7""¨8""¨9""¨:""¨;""¨<""¨=""¨>""¨?""¨@""¨A""¨B""¨C""¨D""¨E""¨F""¨G""¨H""¨I""¨J""¨K""¨L""¨M""¨N""¨O""¨P""¨Q""¨R""¨S""¨T""¨U""¨V""¨W""¨X";
x="¨Y""¨Z""¨[""¨]""¨^""¨_""¨`""¨a""¨b""¨c""¨d""¨e""¨f""¨g""¨h""¨i""¨j""¨k""¨l""¨m""¨n""¨o""¨p""¨q""¨r""¨s""¨t""¨u""¨v""¨w""¨x""¨y""¨z""¨{""¨|""¨}""¨~""¨""¨€""¨""¨‚""¨ƒ""¨„""¨…""¨†""¨‡""¨ˆ""¨‰""¨Š""¨‹""¨Œ""¨""¨Ž""¨""¨""¨‘""¨’""¨“""¨”""¨•""¨–""¨—""¨˜""¨™""¨š""¨›""¨œ""¨""¨ž""¨Ÿ""¨ ""¨¡""¨¢""¨£""¨¤""¨¥""¨¦""¨§""¨¨""¨©""¨ª""¨«""¨¬""¨­""¨®""¨¯""¨°""¨±""¨²""¨³""¨´""¨µ""¨¶""¨·""¨¸""¨¹""¨º""¨»""¨¼""¨½""¨¾""¨¿""¨À""¨Á""¨Â""¨Ã""¨Ä""¨Å""¨Æ""¨Ç""¨È""¨É""¨Ê""¨Ë""¨Ì""¨Í""¨Î""¨Ï""¨Ð""¨Ñ""¨Ò""¨Ó""¨Ô""¨Õ""¨Ö""¨×""¨Ø""¨Ù""¨Ú""¨Û""¨Ü""¨Ý""¨Þ""¨ß""¨à""¨á""¨â""¨ã""¨ä""¨å""¨æ""¨ç""¨è""¨é""¨ê""¨ë""¨ì""¨í""¨î""¨ï""¨ð""¨ñ""¨ò""¨ó""¨ô""¨õ""¨ö""¨÷""¨ø""¨ù""¨ú""¨û""¨ü""¨ý""¨þ""¨ÿ""©""©""©""©""©""©""©""©""©	""©""©""©""©""©""©""©""©""©""©""©""©""©""©""©""©""©""©""©""©""© ""©!""©#""©$""©%""©&""©'""©(""©)""©*""©+""©,""©-""©.""©/""©0""©1""©2""©3""©4""©5""©6""©7""©8""©9""©:""©;""©<""©=""©>""©?""©@""©A""©B""©C""©D""©E""©F""©G""©H""©I""©J""©K""©L""©M""©N""©O""©P""©Q""©R""©S""©T""©U""©V""©W";
x="©X""©Y""©Z""©[""©]""©^""©_""©`""©a""©b""©c""©d""©e""©f""©g""©h""©i""©j""©k""©l""©m""©n""©o""©p""©q""©r""©s""©t""©u""©v""©w""©x""©y""©z""©{""©|""©}""©~""©""©€""©""©‚""©ƒ""©„""©…""©†""©‡""©ˆ""©‰""©Š""©‹""©Œ""©""©Ž""©""©""©‘""©’""©“""©”""©•""©–""©—""©˜""©™""©š""©›""©œ""©""©ž""©Ÿ""© ""©¡""©¢""©£""©¤""©¥""©¦""©§""©¨""©©""©ª""©«""©¬""©­""©®""©¯""©°""©±""©²""©³""©´""©µ""©¶""©·""©¸""©¹""©º""©»""©¼""©½""©¾""©¿""©À""©Á""©Â""©Ã""©Ä""©Å""©Æ""©Ç""©È""©É""©Ê""©Ë""©Ì""©Í""©Î""©Ï""©Ð""©Ñ""©Ò""©Ó""©Ô""©Õ""©Ö""©×""©Ø""©Ù""©Ú""©Û""©Ü""©Ý""©Þ""©ß""©à""©á""©â""©ã""©ä""©å""©æ""©ç""©è""©é""©ê""©ë""©ì""©í""©î""©ï""©ð""©ñ""©ò""©ó""©ô""©õ""©ö""©÷""©ø""©ù""©ú""©û""©ü""©ý""©þ""©ÿ""ª""ª""ª""ª""ª""ª""ª""ª""ª	""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª""ª ""ª!""ª#""ª$""ª%""ª&""ª'""ª(""ª)""ª*""ª+""ª,""ª-""ª.""ª/""ª0""ª1""ª2""ª3""ª4""ª5""ª6""ª7""ª8""ª9""ª:""ª;""ª<""ª=""ª>""ª?""ª@""ªA""ªB""ªC""ªD""ªE""ªF""ªG""ªH""ªI""ªJ""ªK""ªL""ªM""ªN""ªO""ªP""ªQ""ªR""ªS""ªT""ªU""ªV";
x="ªW""ªX""ªY""ªZ""ª[""ª]""ª^""ª_""ª`""ªa""ªb""ªc""ªd""ªe""ªf""ªg""ªh""ªi""ªj""ªk""ªl""ªm""ªn""ªo""ªp""ªq""ªr""ªs""ªt""ªu""ªv""ªw""ªx""ªy""ªz""ª{""ª|""ª}""ª~""ª""ª€""ª""ª‚""ªƒ""ª„""ª…""ª†""ª‡""ªˆ""ª‰""ªŠ""ª‹""ªŒ""ª""ªŽ""ª""ª""ª‘""ª’""ª“""ª”""ª•""ª–""ª—""ª˜""ª™""ªš""ª›""ªœ""ª""ªž""ªŸ""ª ""ª¡""ª¢""ª£""ª¤""ª¥""ª¦""ª§""ª¨""ª©""ªª""ª«""ª¬""ª­""ª®""ª¯""ª°""ª±""ª²""ª³""ª´""ªµ""ª¶""ª·""ª¸""ª¹""ªº""ª»""ª¼""ª½""ª¾""ª¿""ªÀ""ªÁ""ªÂ""ªÃ""ªÄ""ªÅ""ªÆ""ªÇ""ªÈ""ªÉ""ªÊ""ªË""ªÌ""ªÍ""ªÎ""ªÏ""ªÐ""ªÑ""ªÒ""ªÓ""ªÔ""ªÕ""ªÖ""ª×""ªØ""ªÙ""ªÚ""ªÛ""ªÜ""ªÝ""ªÞ""ªß""ªà""ªá""ªâ""ªã""ªä""ªå""ªæ""ªç""ªè""ªé""ªê""ªë""ªì""ªí""ªî""ªï""ªð""ªñ""ªò""ªó""ªô""ªõ""ªö""ª÷""ªø""ªù""ªú""ªû""ªü""ªý""ªþ""ªÿ""«""«""«""«""«""«""«""«""«	""«""«""«""«""«""«""«""«""«""«""«""«""«""«""«""«""«""«""«""«""« ""«!""«#""«$""«%""«&""«'""«(""«)""«*""«+""«,""«-""«.""«/""«0""«1""«2""«3""«4""«5""«6""«7""«8""«9""«:""«;""«<""«=""«>""«?""«@""«A""«B""«C""«D""«E""«F""«G""«H""«I""«J""«K""«L""«M""«N""«O""«P""«Q""«R""«S""«T""«U";
x="«V""«W""«X""«Y""«Z""«[""«]""«^""«_""«`""«a""«b""«c""«d""«e""«f""«g""«h""«i""«j""«k""«l""«m""«n""«o""«p""«q""«r""«s""«t""«u""«v""«w""«x""«y""«z""«{""«|""«}""«~""«""«€""«""«‚""«ƒ""«„""«…""«†""«‡""«ˆ""«‰""«Š""«‹""«Œ""«""«Ž""«""«""«‘""«’""«“""«”""«•""«–""«—""«˜""«™""«š""«›""«œ""«""«ž""«Ÿ""« ""«¡""«¢""«£""«¤""«¥""«¦""«§""«¨""«©""«ª""««""«¬""«­""«®""«¯""«°""«±""«²""«³""«´""«µ""«¶""«·""«¸""«¹""«º""«»""«¼""«½""«¾""«¿""«À""«Á""«Â""«Ã""«Ä""«Å""«Æ""«Ç""«È""«É""«Ê""«Ë""«Ì""«Í""«Î""«Ï""«Ð""«Ñ""«Ò""«Ó""«Ô""«Õ""«Ö""«×""«Ø""«Ù""«Ú""«Û""«Ü""«Ý""«Þ""«ß""«à""«á""«â""«ã""«ä""«å""«æ""«ç""«è""«é""«ê""«ë""«ì""«í""«î""«ï""«ð""«ñ""«ò""«ó""«ô""«õ""«ö""«÷""«ø""«ù""«ú""«û""«ü""«ý""«þ""«ÿ""¬""¬""¬""¬""¬""¬""¬""¬""¬	""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬""¬ ""¬!""¬#""¬$""¬%""¬&""¬'""¬(""¬)""¬*""¬+""¬,""¬-""¬.""¬/""¬0""¬1""¬2""¬3""¬4""¬5""¬6""¬7""¬8""¬9""¬:""¬;""¬<""¬=""¬>""¬?""¬@""¬A""¬B""¬C""¬D""¬E""¬F""¬G""¬H""¬I""¬J""¬K""¬L""¬M""¬N""¬O""¬P""¬Q""¬R""¬S""¬T";
x="¬U""¬V""¬W""¬X""¬Y""¬Z""¬[""¬]""¬^""¬_""¬`""¬a""¬b""¬c""¬d""¬e""¬f""¬g""¬h""¬i""¬j""¬k""¬l""¬m""¬n""¬o""¬p""¬q""¬r""¬s""¬t""¬u""¬v""¬w""¬x""¬y""¬z""¬{""¬|""¬}""¬~""¬""¬€""¬""¬‚""¬ƒ""¬„""¬…""¬†""¬‡""¬ˆ""¬‰""¬Š""¬‹""¬Œ""¬""¬Ž""¬""¬""¬‘""¬’""¬“""¬”""¬•""¬–""¬—""¬˜""¬™""¬š""¬›""¬œ""¬""¬ž""¬Ÿ""¬ ""¬¡""¬¢""¬£""¬¤""¬¥""¬¦""¬§""¬¨""¬©""¬ª""¬«""¬¬""¬­""¬®""¬¯""¬°""¬±""¬²""¬³""¬´""¬µ""¬¶""¬·""¬¸""¬¹""¬º""¬»""¬¼""¬½""¬¾""¬¿""¬À""¬Á""¬Â""¬Ã""¬Ä""¬Å""¬Æ""¬Ç""¬È""¬É""¬Ê""¬Ë""¬Ì""¬Í""¬Î""¬Ï""¬Ð""¬Ñ""¬Ò""¬Ó""¬Ô""¬Õ""¬Ö""¬×""¬Ø""¬Ù""¬Ú""¬Û""¬Ü""¬Ý""¬Þ""¬ß""¬à""¬á""¬â""¬ã""¬ä""¬å""¬æ""¬ç""¬è""¬é""¬ê""¬ë""¬ì""¬í""¬î""¬ï""¬ð""¬ñ""¬ò""¬ó""¬ô""¬õ""¬ö""¬÷""¬ø""¬ù""¬ú""¬û""¬ü""¬ý""¬þ""¬ÿ""­""­""­""­""­""­""­""­""­	""­""­""­""­""­""­""­""­""­""­""­""­""­""­""­""­""­""­""­""­""­ ""­!""­#""­$""­%""­&""­'""­(""­)""­*""­+""­,""­-""­.""­/""­0""­1""­2""­3""­4""­5""­6""­7""­8""­9""­:""­;""­<""­=""­>""­?""­@""­A""­B""­C""­D""­E""­F""­G""­H""­I""­J""­K""­L""­M""­N""­O""­P""­Q""­R""­S";
x="­T""­U""­V""­W""­X""­Y""­Z""­[""­]""­^""­_""­`""­a""­b""­c""­d""­e""­f""­g""­h""­i""­j""­k""­l""­m""­n""­o""­p""­q""­r""­s""­t""­u""­v""­w""­x""­y""­z""­{""­|""­}""­~""­""­€""­""­‚""­ƒ""­„""­…""­†""­‡""­ˆ""­‰""­Š""­‹""­Œ""­""­Ž""­""­""­‘""­’""­“""­”""­•""­–""­—""­˜""­™""­š""­›""­œ""­""­ž""­Ÿ""­ ""­¡""­¢""­£""­¤""­¥""­¦""­§""­¨""­©""­ª""­«""­¬""­­""­®""­¯""­°""­±""­²""­³""­´""­µ""­¶""­·""­¸""­¹""­º""­»""­¼""­½""­¾""­¿""­À""­Á""­Â""­Ã""­Ä""­Å""­Æ""­Ç""­È""­É""­Ê""­Ë""­Ì""­Í""­Î""­Ï""­Ð""­Ñ""­Ò""­Ó""­Ô""­Õ""­Ö""­×""­Ø""­Ù""­Ú""­Û""­Ü""­Ý""­Þ""­ß""­à""­á""­â""­ã""­ä""­å""­æ""­ç""­è""­é""­ê""­ë""­ì""­í""­î""­ï""­ð""­ñ""­ò""­ó""­ô""­õ""­ö""­÷""­ø""­ù""­ú""­û""­ü""­ý""­þ""­ÿ""®""®""®""®""®""®""®""®""®	""®""®""®""®""®""®""®""®""®""®""®""®""®""®""®""®""®""®""®""®""® ""®!""®#""®$""®%""®&""®'""®(""®)""®*""®+""®,""®-""®.""®/""®0""®1""®2""®3""®4""®5""®6""®7""®8""®9""®:""®;""®<""®=""®>""®?""®@""®A""®B""®C""®D""®E""®F""®G""®H""®I""®J""®K""®L""®M""®N""®O""®P""®Q""®R";
x="®S""®T""®U""®V""®W""®X""®Y""®Z""®[""®]""®^""®_""®`""®a""®b""®c""®d""®e""®f""®g""®h""®i""®j""®k""®l""®m""®n""®o""®p""®q""®r""®s""®t""®u""®v""®w""®x""®y""®z""®{""®|""®}""®~""®""®€""®""®‚""®ƒ""®„""®…""®†""®‡""®ˆ""®‰""®Š""®‹""®Œ""®""®Ž""®""®""®‘""®’""®“""®”""®•""®–""®—""®˜""®™""®š""®›""®œ""®""®ž""®Ÿ""® ""®¡""®¢""®£""®¤""®¥""®¦""®§""®¨""®©""®ª""®«""®¬""®­""®®""®¯""®°""®±""®²""®³""®´""®µ""®¶""®·""®¸""®¹""®º""®»""®¼""®½""®¾""®¿""®À""®Á""®Â""®Ã""®Ä""®Å""®Æ""®Ç""®È""®É""®Ê""®Ë""®Ì""®Í""®Î""®Ï""®Ð""®Ñ""®Ò""®Ó""®Ô""®Õ""®Ö""®×""®Ø""®Ù""®Ú""®Û""®Ü""®Ý""®Þ""®ß""®à""®á""®â""®ã""®ä""®å""®æ""®ç""®è""®é""®ê""®ë""®ì""®í""®î""®ï""®ð""®ñ""®ò""®ó""®ô""®õ""®ö""®÷""®ø""®ù""®ú""®û""®ü""®ý""®þ""®ÿ""¯""¯""¯""¯""¯""¯""¯""¯""¯	""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯""¯ ""¯!""¯#""¯$""¯%""¯&""¯'""¯(""¯)""¯*""¯+""¯,""¯-""¯.""¯/""¯0""¯1""¯2""¯3""¯4""¯5""¯6""¯7""¯8""¯9""¯:""¯;""¯<""¯=""¯>""¯?""¯@""¯A""¯B""¯C""¯D""¯E""¯F""¯G""¯H""¯I""¯J""¯K""¯L""¯M""¯N""¯O""¯P""¯Q";
x="¯R""¯S""¯T""¯U""¯V""¯W""¯X""¯Y""¯Z""¯[""¯]""¯^""¯_""¯`""¯a""¯b""¯c""¯d""¯e""¯f""¯g""¯h""¯i""¯j""¯k""¯l""¯m""¯n""¯o""¯p""¯q""¯r""¯s""¯t""¯u""¯v""¯w""¯x""¯y""¯z""¯{""¯|""¯}""¯~""¯""¯€""¯""¯‚""¯ƒ""¯„""¯…""¯†""¯‡""¯ˆ""¯‰""¯Š""¯‹""¯Œ""¯""¯Ž""¯""¯""¯‘""¯’""¯“""¯”""¯•""¯–""¯—""¯˜""¯™""¯š""¯›""¯œ""¯""¯ž""¯Ÿ""¯ ""¯¡""¯¢""¯£""¯¤""¯¥""¯¦""¯§""¯¨""¯©""¯ª""¯«""¯¬""¯­""¯®""¯¯""¯°""¯±""¯²""¯³""¯´""¯µ""¯¶""¯·""¯¸""¯¹""¯º""¯»""¯¼""¯½""¯¾""¯¿""¯À""¯Á""¯Â""¯Ã""¯Ä""¯Å""¯Æ""¯Ç""¯È""¯É""¯Ê""¯Ë""¯Ì""¯Í""¯Î""¯Ï""¯Ð""¯Ñ""¯Ò""¯Ó""¯Ô""¯Õ""¯Ö""¯×""¯Ø""¯Ù""¯Ú""¯Û""¯Ü""¯Ý""¯Þ""¯ß""¯à""¯á""¯â""¯ã""¯ä""¯å""¯æ""¯ç""¯è""¯é""¯ê""¯ë""¯ì""¯í""¯î""¯ï""¯ð""¯ñ""¯ò""¯ó""¯ô""¯õ""¯ö""¯÷""¯ø""¯ù""¯ú""¯û""¯ü""¯ý""¯þ""¯ÿ""°""°""°""°""°""°""°""°""°	""°""°""°""°""°""°""°""°""°""°""°""°""°""°""°""°""°""°""°""°""° ""°!""°#""°$""°%""°&""°'""°(""°)""°*""°+""°,""°-""°.""°/""°0""°1""°2""°3""°4""°5""°6""°7""°8""°9""°:""°;""°<""°=""°>""°?""°@""°A""°B""°C""°D""°E""°F""°G""°H""°I""°J""°K""°L""°M""°N""°O""°P";
x="°Q""°R""°S""°T""°U""°V""°W""°X""°Y""°Z""°[""°]""°^""°_""°`""°a""°b""°c""°d""°e""°f""°g""°h""°i""°j""°k""°l""°m""°n""°o""°p""°q""°r""°s""°t""°u""°v""°w""°x""°y""°z""°{""°|""°}""°~""°""°€""°""°‚""°ƒ""°„""°…""°†""°‡""°ˆ""°‰""°Š""°‹""°Œ""°""°Ž""°""°""°‘""°’""°“""°”""°•""°–""°—""°˜""°™""°š""°›""°œ""°""°ž""°Ÿ""° ""°¡""°¢""°£""°¤""°¥""°¦""°§""°¨""°©""°ª""°«""°¬""°­""°®""°¯""°°""°±""°²""°³""°´""°µ""°¶""°·""°¸""°¹""°º""°»""°¼""°½""°¾""°¿""°À""°Á""°Â""°Ã""°Ä""°Å""°Æ""°Ç""°È""°É""°Ê""°Ë""°Ì""°Í""°Î""°Ï""°Ð""°Ñ""°Ò""°Ó""°Ô""°Õ""°Ö""°×""°Ø""°Ù""°Ú""°Û""°Ü""°Ý""°Þ""°ß""°à""°á""°â""°ã""°ä""°å""°æ""°ç""°è""°é""°ê""°ë""°ì""°í""°î""°ï""°ð""°ñ""°ò""°ó""°ô""°õ""°ö""°÷""°ø""°ù""°ú""°û""°ü""°ý""°þ""°ÿ""±""±""±""±""±""±""±""±""±	""±""±""±""±""±""±""±""±""±""±""±""±""±""±""±""±""±""±""±""±""± ""±!""±#""±$""±%""±&""±'""±(""±)""±*""±+""±,""±-""±.""±/""±0""±1""±2""±3""±4""±5""±6""±7""±8""±9""±:""±;""±<""±=""±>""±?""±@""±A""±B""±C""±D""±E""±F""±G""±H""±I""±J""±K""±L""±M""±N""±O";
x="±P""±Q""±R""±S""±T""±U""±V""±W""±X""±Y""±Z""±[""±]""±^""±_""±`""±a""±b""±c""±d""±e""±f""±g""±h""±i""±j""±k""±l""±m""±n""±o""±p""±q""±r""±s""±t""±u""±v""±w""±x""±y""±z""±{""±|""±}""±~""±""±€""±""±‚""±ƒ""±„""±…""±†""±‡""±ˆ""±‰""±Š""±‹""±Œ""±""±Ž""±""±""±‘""±’""±“""±”""±•""±–""±—""±˜""±™""±š""±›""±œ""±""±ž""±Ÿ""± ""±¡""±¢""±£""±¤""±¥""±¦""±§""±¨""±©""±ª""±«""±¬""±­""±®""±¯""±°""±±""±²""±³""±´""±µ""±¶""±·""±¸""±¹""±º""±»""±¼""±½""±¾""±¿""±À""±Á""±Â""±Ã""±Ä""±Å""±Æ""±Ç""±È""±É""±Ê""±Ë""±Ì""±Í""±Î""±Ï""±Ð""±Ñ""±Ò""±Ó""±Ô""±Õ""±Ö""±×""±Ø""±Ù""±Ú""±Û""±Ü""±Ý""±Þ""±ß""±à""±á""±â""±ã""±ä""±å""±æ""±ç""±è""±é""±ê""±ë""±ì""±í""±î""±ï""±ð""±ñ""±ò""±ó""±ô""±õ""±ö""±÷""±ø""±ù""±ú""±û""±ü""±ý""±þ""±ÿ""²""²""²""²""²""²""²""²""²	""²""²""²""²""²""²""²""²""²""²""²""²""²""²""²""²""²""²""²""²""² ""²!""²#""²$""²%""²&""²'""²(""²)""²*""²+""²,""²-""².""²/""²0""²1""²2""²3""²4""²5""²6""²7""²8""²9""²:""²;""²<""²=""²>""²?""²@""²A""²B""²C""²D""²E""²F""²G""²H""²I""²J""²K""²L""²M""²N";
x="²O""²P""²Q""²R""²S""²T""²U""²V""²W""²X""²Y""²Z""²[""²]""²^""²_""²`""²a""²b""²c""²d""²e""²f""²g""²h""²i""²j""²k""²l""²m""²n""²o""²p""²q""²r""²s""²t""²u""²v""²w""²x""²y""²z""²{""²|""²}""²~""²""²€""²""²‚""²ƒ""²„""²…""²†""²‡""²ˆ""²‰""²Š""²‹""²Œ""²""²Ž""²""²""²‘""²’""²“""²”""²•""²–""²—""²˜""²™""²š""²›""²œ""²""²ž""²Ÿ""² ""²¡""²¢""²£""²¤""²¥""²¦""²§""²¨""²©""²ª""²«""²¬""²­""²®""²¯""²°""²±""²²""²³""²´""²µ""²¶""²·""²¸""²¹""²º""²»""²¼""²½""²¾""²¿""²À""²Á""²Â""²Ã""²Ä""²Å""²Æ""²Ç""²È""²É""²Ê""²Ë""²Ì""²Í""²Î""²Ï""²Ð""²Ñ""²Ò""²Ó""²Ô""²Õ""²Ö""²×""²Ø""²Ù""²Ú""²Û""²Ü""²Ý""²Þ""²ß""²à""²á""²â""²ã""²ä""²å""²æ""²ç""²è""²é""²ê""²ë""²ì""²í""²î""²ï""²ð""²ñ""²ò""²ó""²ô""²õ""²ö""²÷""²ø""²ù""²ú""²û""²ü""²ý""²þ""²ÿ""³""³""³""³""³""³""³""³""³	""³""³""³""³""³""³""³""³""³""³""³""³""³""³""³""³""³""³""³""³""³ ""³!""³#""³$""³%""³&""³'""³(""³)""³*""³+""³,""³-""³.""³/""³0""³1""³2""³3""³4""³5""³6""³7""³8""³9""³:""³;""³<""³=""³>""³?""³@""³A""³B""³C""³D""³E""³F""³G""³H""³I""³J""³K""³L""³M";
x="³N""³O""³P""³Q""³R""³S""³T""³U""³V""³W""³X""³Y""³Z""³[""³]""³^""³_""³`""³a""³b""³c""³d""³e""³f""³g""³h""³i""³j""³k""³l""³m""³n""³o""³p""³q""³r""³s""³t""³u""³v""³w""³x""³y""³z""³{""³|""³}""³~""³""³€""³""³‚""³ƒ""³„""³…""³†""³‡""³ˆ""³‰""³Š""³‹""³Œ""³""³Ž""³""³""³‘""³’""³“""³”""³•""³–""³—""³˜""³™""³š""³›""³œ""³""³ž""³Ÿ""³ ""³¡""³¢""³£""³¤""³¥""³¦""³§""³¨""³©""³ª""³«""³¬""³­""³®""³¯""³°""³±""³²""³³""³´""³µ""³¶""³·""³¸""³¹""³º""³»""³¼""³½""³¾""³¿""³À""³Á""³Â""³Ã""³Ä""³Å""³Æ""³Ç""³È""³É""³Ê""³Ë""³Ì""³Í""³Î""³Ï""³Ð""³Ñ""³Ò""³Ó""³Ô""³Õ""³Ö""³×""³Ø""³Ù""³Ú""³Û""³Ü""³Ý""³Þ""³ß""³à""³á""³â""³ã""³ä""³å""³æ""³ç""³è""³é""³ê""³ë""³ì""³í""³î""³ï""³ð""³ñ""³ò""³ó""³ô""³õ""³ö""³÷""³ø""³ù""³ú""³û""³ü""³ý""³þ""³ÿ""´""´""´""´""´""´""´""´""´	""´""´""´""´""´""´""´""´""´""´""´""´""´""´""´""´""´""´""´""´""´ ""´!""´#""´$""´%""´&""´'""´(""´)""´*""´+""´,""´-""´.""´/""´0""´1""´2""´3""´4""´5""´6""´7""´8""´9""´:""´;""´<""´=""´>""´?""´@""´A""´B""´C""´D""´E""´F""´G""´H""´I""´J""´K""´L";
x="´M""´N""´O""´P""´Q""´R""´S""´T""´U""´V""´W""´X""´Y""´Z""´[""´]""´^""´_""´`""´a""´b""´c""´d""´e""´f""´g""´h""´i""´j""´k""´l""´m""´n""´o""´p""´q""´r""´s""´t""´u""´v""´w""´x""´y""´z""´{""´|""´}""´~""´""´€""´""´‚""´ƒ""´„""´…""´†""´‡""´ˆ""´‰""´Š""´‹""´Œ""´""´Ž""´""´""´‘""´’""´“""´”""´•""´–""´—""´˜""´™""´š""´›""´œ""´""´ž""´Ÿ""´ ""´¡""´¢""´£""´¤""´¥""´¦""´§""´¨""´©""´ª""´«""´¬""´­""´®""´¯""´°""´±""´²""´³""´´""´µ""´¶""´·""´¸""´¹""´º""´»""´¼""´½""´¾""´¿""´À""´Á""´Â""´Ã""´Ä""´Å""´Æ""´Ç""´È""´É""´Ê""´Ë""´Ì""´Í""´Î""´Ï""´Ð""´Ñ""´Ò""´Ó""´Ô""´Õ""´Ö""´×""´Ø""´Ù""´Ú""´Û""´Ü""´Ý""´Þ""´ß""´à""´á""´â""´ã""´ä""´å""´æ""´ç""´è""´é""´ê""´ë""´ì""´í""´î""´ï""´ð""´ñ""´ò""´ó""´ô""´õ""´ö""´÷""´ø""´ù""´ú""´û""´ü""´ý""´þ""´ÿ""µ""µ""µ""µ""µ""µ""µ""µ""µ	""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ""µ ""µ!""µ#""µ$""µ%""µ&""µ'""µ(""µ)""µ*""µ+""µ,""µ-""µ.""µ/""µ0""µ1""µ2""µ3""µ4""µ5""µ6""µ7""µ8""µ9""µ:""µ;""µ<""µ=""µ>""µ?""µ@""µA""µB""µC""µD""µE""µF""µG""µH""µI""µJ""µK";
x="µL""µM""µN""µO""µP""µQ""µR""µS""µT""µU""µV""µW""µX""µY""µZ""µ[""µ]""µ^""µ_""µ`""µa""µb""µc""µd""µe""µf""µg""µh""µi""µj""µk""µl""µm""µn""µo""µp""µq""µr""µs""µt""µu""µv""µw""µx""µy""µz""µ{""µ|""µ}""µ~""µ""µ€""µ""µ‚""µƒ""µ„""µ…""µ†""µ‡""µˆ""µ‰""µŠ""µ‹""µŒ""µ""µŽ""µ""µ""µ‘""µ’""µ“""µ”""µ•""µ–""µ—""µ˜""µ™""µš""µ›""µœ""µ""µž""µŸ""µ ""µ¡""µ¢""µ£""µ¤""µ¥""µ¦""µ§""µ¨""µ©""µª""µ«""µ¬""µ­""µ®""µ¯""µ°""µ±""µ²""µ³""µ´""µµ""µ¶""µ·""µ¸""µ¹""µº""µ»""µ¼""µ½""µ¾""µ¿""µÀ""µÁ""µÂ""µÃ""µÄ""µÅ""µÆ""µÇ""µÈ""µÉ""µÊ""µË""µÌ""µÍ""µÎ""µÏ""µÐ""µÑ""µÒ""µÓ""µÔ""µÕ""µÖ""µ×""µØ""µÙ""µÚ""µÛ""µÜ""µÝ""µÞ""µß""µà""µá""µâ""µã""µä""µå""µæ""µç""µè""µé""µê""µë""µì""µí""µî""µï""µð""µñ""µò""µó""µô""µõ""µö""µ÷""µø""µù""µú""µû""µü""µý""µþ""µÿ""¶""¶""¶""¶""¶""¶""¶""¶""¶	""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶""¶ ""¶!""¶#""¶$""¶%""¶&""¶'""¶(""¶)""¶*""¶+""¶,""¶-""¶.""¶/""¶0""¶1""¶2""¶3""¶4""¶5""¶6""¶7""¶8""¶9""¶:""¶;""¶<""¶=""¶>""¶?""¶@""¶A""¶B""¶C""¶D""¶E""¶F""¶G""¶H""¶I""¶J";
x="¶K""¶L""¶M""¶N""¶O""¶P""¶Q""¶R""¶S""¶T""¶U""¶V""¶W""¶X""¶Y""¶Z""¶[""¶]""¶^""¶_""¶`""¶a""¶b""¶c""¶d""¶e""¶f""¶g""¶h""¶i""¶j""¶k""¶l""¶m""¶n""¶o""¶p""¶q""¶r""¶s""¶t""¶u""¶v""¶w""¶x""¶y""¶z""¶{""¶|""¶}""¶~""¶""¶€""¶""¶‚""¶ƒ""¶„""¶…""¶†""¶‡""¶ˆ""¶‰""¶Š""¶‹""¶Œ""¶""¶Ž""¶""¶""¶‘""¶’""¶“""¶”""¶•""¶–""¶—""¶˜""¶™""¶š""¶›""¶œ""¶""¶ž""¶Ÿ""¶ ""¶¡""¶¢""¶£""¶¤""¶¥""¶¦""¶§""¶¨""¶©""¶ª""¶«""¶¬""¶­""¶®""¶¯""¶°""¶±""¶²""¶³""¶´""¶µ""¶¶""¶·""¶¸""¶¹""¶º""¶»""¶¼""¶½""¶¾""¶¿""¶À""¶Á""¶Â""¶Ã""¶Ä""¶Å""¶Æ""¶Ç""¶È""¶É""¶Ê""¶Ë""¶Ì""¶Í""¶Î""¶Ï""¶Ð""¶Ñ""¶Ò""¶Ó""¶Ô""¶Õ""¶Ö""¶×""¶Ø""¶Ù""¶Ú""¶Û""¶Ü""¶Ý""¶Þ""¶ß""¶à""¶á""¶â""¶ã""¶ä""¶å""¶æ""¶ç""¶è""¶é""¶ê""¶ë""¶ì""¶í""¶î""¶ï""¶ð""¶ñ""¶ò""¶ó""¶ô""¶õ""¶ö""¶÷""¶ø""¶ù""¶ú""¶û""¶ü""¶ý""¶þ""¶ÿ""·""·""·""·""·""·""·""·""·	""·""·""·""·""·""·""·""·""·""·""·""·""·""·""·""·""·""·""·""·""· ""·!""·#""·$""·%""·&""·'""·(""·)""·*""·+""·,""·-""·.""·/""·0""·1""·2""·3""·4""·5""·6""·7""·8""·9""·:""·;""·<""·=""·>""·?""·@""·A""·B""·C""·D""·E""·F""·G""·H""·I";
x="·J""·K""·L""·M""·N""·O""·P""·Q""·R""·S""·T""·U""·V""·W""·X""·Y""·Z""·[""·]""·^""·_""·`""·a""·b""·c""·d""·e""·f""·g""·h""·i""·j""·k""·l""·m""·n""·o""·p""·q""·r""·s""·t""·u""·v""·w""·x""·y""·z""·{""·|""·}""·~""·""·€""·""·‚""·ƒ""·„""·…""·†""·‡""·ˆ""·‰""·Š""·‹""·Œ""·""·Ž""·""·""·‘""·’""·“""·”""·•""·–""·—""·˜""·™""·š""·›""·œ""·""·ž""·Ÿ""· ""·¡""·¢""·£""·¤""·¥""·¦""·§""·¨""·©""·ª""·«""·¬""·­""·®""·¯""·°""·±""·²""·³""·´""·µ""·¶""··""·¸""·¹""·º""·»""·¼""·½""·¾""·¿""·À""·Á""·Â""·Ã""·Ä""·Å""·Æ""·Ç""·È""·É""·Ê""·Ë""·Ì""·Í""·Î""·Ï""·Ð""·Ñ""·Ò""·Ó""·Ô""·Õ""·Ö""·×""·Ø""·Ù""·Ú""·Û""·Ü""·Ý""·Þ""·ß""·à""·á""·â""·ã""·ä""·å""·æ""·ç""·è""·é""·ê""·ë""·ì""·í""·î""·ï""·ð""·ñ""·ò""·ó""·ô""·õ""·ö""·÷""·ø""·ù""·ú""·û""·ü""·ý""·þ""·ÿ""¸""¸""¸""¸""¸""¸""¸""¸""¸	""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸""¸ ""¸!""¸#""¸$""¸%""¸&""¸'""¸(""¸)""¸*""¸+""¸,""¸-""¸.""¸/""¸0""¸1""¸2""¸3""¸4""¸5""¸6""¸7""¸8""¸9""¸:""¸;""¸<""¸=""¸>""¸?""¸@""¸A""¸B""¸C""¸D""¸E""¸F""¸G""¸H";
x="¸I""¸J""¸K""¸L""¸M""¸N""¸O""¸P""¸Q""¸R""¸S""¸T""¸U""¸V""¸W""¸X""¸Y""¸Z""¸[""¸]""¸^""¸_""¸`""¸a""¸b""¸c""¸d""¸e""¸f""¸g""¸h""¸i""¸j""¸k""¸l""¸m""¸n""¸o""¸p""¸q""¸r""¸s""¸t""¸u""¸v""¸w""¸x""¸y""¸z""¸{""¸|""¸}""¸~""¸""¸€""¸""¸‚""¸ƒ""¸„""¸…""¸†""¸‡""¸ˆ""¸‰""¸Š""¸‹""¸Œ""¸""¸Ž""¸""¸""¸‘""¸’""¸“""¸”""¸•""¸–""¸—""¸˜""¸™""¸š""¸›""¸œ""¸""¸ž""¸Ÿ""¸ ""¸¡""¸¢""¸£""¸¤""¸¥""¸¦""¸§""¸¨""¸©""¸ª""¸«""¸¬""¸­""¸®""¸¯""¸°""¸±""¸²""¸³""¸´""¸µ""¸¶""¸·""¸¸""¸¹""¸º""¸»""¸¼""¸½""¸¾""¸¿""¸À""¸Á""¸Â""¸Ã""¸Ä""¸Å""¸Æ""¸Ç""¸È""¸É""¸Ê""¸Ë""¸Ì""¸Í""¸Î""¸Ï""¸Ð""¸Ñ""¸Ò""¸Ó""¸Ô""¸Õ""¸Ö""¸×""¸Ø""¸Ù""¸Ú""¸Û""¸Ü""¸Ý""¸Þ""¸ß""¸à""¸á""¸â""¸ã""¸ä""¸å""¸æ""¸ç""¸è""¸é""¸ê""¸ë""¸ì""¸í""¸î""¸ï""¸ð""¸ñ""¸ò""¸ó""¸ô""¸õ""¸ö""¸÷""¸ø""¸ù""¸ú""¸û""¸ü""¸ý""¸þ""¸ÿ""¹""¹""¹""¹""¹""¹""¹""¹""¹	""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹""¹ ""¹!""¹#""¹$""¹%""¹&""¹'""¹(""¹)""¹*""¹+""¹,""¹-""¹.""¹/""¹0""¹1""¹2""¹3""¹4""¹5""¹6""¹7""¹8""¹9""¹:""¹;""¹<""¹=""¹>""¹?""¹@""¹A""¹B""¹C""¹D""¹E""¹F""¹G";
x="¹H""¹I""¹J""¹K""¹L""¹M""¹N""¹O""¹P""¹Q""¹R""¹S""¹T""¹U""¹V""¹W""¹X""¹Y""¹Z""¹[""¹]""¹^""¹_""¹`""¹a""¹b""¹c""¹d""¹e""¹f""¹g""¹h""¹i""¹j""¹k""¹l""¹m""¹n""¹o""¹p""¹q""¹r""¹s""¹t""¹u""¹v""¹w""¹x""¹y""¹z""¹{""¹|""¹}""¹~""¹""¹€""¹""¹‚""¹ƒ""¹„""¹…""¹†""¹‡""¹ˆ""¹‰""¹Š""¹‹""¹Œ""¹""¹Ž""¹""¹""¹‘""¹’""¹“""¹”""¹•""¹–""¹—""¹˜""¹™""¹š""¹›""¹œ""¹""¹ž""¹Ÿ""¹ ""¹¡""¹¢""¹£""¹¤""¹¥""¹¦""¹§""¹¨""¹©""¹ª""¹«""¹¬""¹­""¹®""¹¯""¹°""¹±""¹²""¹³""¹´""¹µ""¹¶""¹·""¹¸""¹¹""¹º""¹»""¹¼""¹½""¹¾""¹¿""¹À""¹Á""¹Â""¹Ã""¹Ä""¹Å""¹Æ""¹Ç""¹È""¹É""¹Ê""¹Ë""¹Ì""¹Í""¹Î""¹Ï""¹Ð""¹Ñ""¹Ò""¹Ó""¹Ô""¹Õ""¹Ö""¹×""¹Ø""¹Ù""¹Ú""¹Û""¹Ü""¹Ý""¹Þ""¹ß""¹à""¹á""¹â""¹ã""¹ä""¹å""¹æ""¹ç""¹è""¹é""¹ê""¹ë""¹ì""¹í""¹î""¹ï""¹ð""¹ñ""¹ò""¹ó""¹ô""¹õ""¹ö""¹÷""¹ø""¹ù""¹ú""¹û""¹ü""¹ý""¹þ""¹ÿ""º""º""º""º""º""º""º""º""º	""º""º""º""º""º""º""º""º""º""º""º""º""º""º""º""º""º""º""º""º""º ""º!""º#""º$""º%""º&""º'""º(""º)""º*""º+""º,""º-""º.""º/""º0""º1""º2""º3""º4""º5""º6""º7""º8""º9""º:""º;""º<""º=""º>""º?""º@""ºA""ºB""ºC""ºD""ºE""ºF";
x="ºG""ºH""ºI""ºJ""ºK""ºL""ºM""ºN""ºO""ºP""ºQ""ºR""ºS""ºT""ºU""ºV""ºW""ºX""ºY""ºZ""º[""º]""º^""º_""º`""ºa""ºb""ºc""ºd""ºe""ºf""ºg""ºh""ºi""ºj""ºk""ºl""ºm""ºn""ºo""ºp""ºq""ºr""ºs""ºt""ºu""ºv""ºw""ºx""ºy""ºz""º{""º|""º}""º~""º""º€""º""º‚""ºƒ""º„""º…""º†""º‡""ºˆ""º‰""ºŠ""º‹""ºŒ""º""ºŽ""º""º""º‘""º’""º“""º”""º•""º–""º—""º˜""º™""ºš""º›""ºœ""º""ºž""ºŸ""º ""º¡""º¢""º£""º¤""º¥""º¦""º§""º¨""º©""ºª""º«""º¬""º­""º®""º¯""º°""º±""º²""º³""º´""ºµ""º¶""º·""º¸""º¹""ºº""º»""º¼""º½""º¾""º¿""ºÀ""ºÁ""ºÂ""ºÃ""ºÄ""ºÅ""ºÆ""ºÇ""ºÈ""ºÉ""ºÊ""ºË""ºÌ""ºÍ""ºÎ""ºÏ""ºÐ""ºÑ""ºÒ""ºÓ""ºÔ""ºÕ""ºÖ""º×""ºØ""ºÙ""ºÚ""ºÛ""ºÜ""ºÝ""ºÞ""ºß""ºà""ºá""ºâ""ºã""ºä""ºå""ºæ""ºç""ºè""ºé""ºê""ºë""ºì""ºí""ºî""ºï""ºð""ºñ""ºò""ºó""ºô""ºõ""ºö""º÷""ºø""ºù""ºú""ºû""ºü""ºý""ºþ""ºÿ""»""»""»""»""»""»""»""»""»	""»""»""»""»""»""»""»""»""»""»""»""»""»""»""»""»""»""»""»""»""» ""»!""»#""»$""»%""»&""»'""»(""»)""»*""»+""»,""»-""».""»/""»0""»1""»2""»3""»4""»5""»6""»7""»8""»9""»:""»;""»<""»=""»>""»?""»@""»A""»B""»C""»D""»E";
x="»F""»G""»H""»I""»J""»K""»L""»M""»N""»O""»P""»Q""»R""»S""»T""»U""»V""»W""»X""»Y""»Z""»[""»]""»^""»_""»`""»a""»b""»c""»d""»e""»f""»g""»h""»i""»j""»k""»l""»m""»n""»o""»p""»q""»r""»s""»t""»u""»v""»w""»x""»y""»z""»{""»|""»}""»~""»""»€""»""»‚""»ƒ""»„""»…""»†""»‡""»ˆ""»‰""»Š""»‹""»Œ""»""»Ž""»""»""»‘""»’""»“""»”""»•""»–""»—""»˜""»™""»š""»›""»œ""»""»ž""»Ÿ""» ""»¡""»¢""»£""»¤""»¥""»¦""»§""»¨""»©""»ª""»«""»¬""»­""»®""»¯""»°""»±""»²""»³""»´""»µ""»¶""»·""»¸""»¹""»º""»»""»¼""»½""»¾""»¿""»À""»Á""»Â""»Ã""»Ä""»Å""»Æ""»Ç""»È""»É""»Ê""»Ë""»Ì""»Í""»Î""»Ï""»Ð""»Ñ""»Ò""»Ó""»Ô""»Õ""»Ö""»×""»Ø""»Ù""»Ú""»Û""»Ü""»Ý""»Þ""»ß""»à""»á""»â""»ã""»ä""»å""»æ""»ç""»è""»é""»ê""»ë""»ì""»í""»î""»ï""»ð""»ñ""»ò""»ó""»ô""»õ""»ö""»÷""»ø""»ù""»ú""»û""»ü""»ý""»þ""»ÿ""¼""¼""¼""¼""¼""¼""¼""¼""¼	""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼""¼ ""¼!""¼#""¼$""¼%""¼&""¼'""¼(""¼)""¼*""¼+""¼,""¼-""¼.""¼/""¼0""¼1""¼2""¼3""¼4""¼5""¼6""¼7""¼8""¼9""¼:""¼;""¼<""¼=""¼>""¼?""¼@""¼A""¼B""¼C""¼D";
x="¼E""¼F""¼G""¼H""¼I""¼J""¼K""¼L""¼M""¼N""¼O""¼P""¼Q""¼R""¼S""¼T""¼U""¼V""¼W""¼X""¼Y""¼Z""¼[""¼]""¼^""¼_""¼`""¼a""¼b""¼c""¼d""¼e""¼f""¼g""¼h""¼i""¼j""¼k""¼l""¼m""¼n""¼o""¼p""¼q""¼r""¼s""¼t""¼u""¼v""¼w""¼x""¼y""¼z""¼{""¼|""¼}""¼~""¼""¼€""¼""¼‚""¼ƒ""¼„""¼…""¼†""¼‡""¼ˆ""¼‰""¼Š""¼‹""¼Œ""¼""¼Ž""¼""¼""¼‘""¼’""¼“""¼”""¼•""¼–""¼—""¼˜""¼™""¼š""¼›""¼œ""¼""¼ž""¼Ÿ""¼ ""¼¡""¼¢""¼£""¼¤""¼¥""¼¦""¼§""¼¨""¼©""¼ª""¼«""¼¬""¼­""¼®""¼¯""¼°""¼±""¼²""¼³""¼´""¼µ""¼¶""¼·""¼¸""¼¹""¼º""¼»""¼¼""¼½""¼¾""¼¿""¼À""¼Á""¼Â""¼Ã""¼Ä""¼Å""¼Æ""¼Ç""¼È""¼É""¼Ê""¼Ë""¼Ì""¼Í""¼Î""¼Ï""¼Ð""¼Ñ""¼Ò""¼Ó""¼Ô""¼Õ""¼Ö""¼×""¼Ø""¼Ù""¼Ú""¼Û""¼Ü""¼Ý""¼Þ""¼ß""¼à""¼á""¼â""¼ã""¼ä""¼å""¼æ""¼ç""¼è""¼é""¼ê""¼ë""¼ì""¼í""¼î""¼ï""¼ð""¼ñ""¼ò""¼ó""¼ô""¼õ""¼ö""¼÷""¼ø""¼ù""¼ú""¼û""¼ü""¼ý""¼þ""¼ÿ""½""½""½""½""½""½""½""½""½	""½""½""½""½""½""½""½""½""½""½""½""½""½""½""½""½""½""½""½""½""½ ""½!""½#""½$""½%""½&""½'""½(""½)""½*""½+""½,""½-""½.""½/""½0""½1""½2""½3""½4""½5""½6""½7""½8""½9""½:""½;""½<""½=""½>""½?""½@""½A""½B""½C";
x="½D""½E""½F""½G""½H""½I""½J""½K""½L""½M""½N""½O""½P""½Q""½R""½S""½T""½U""½V""½W""½X""½Y""½Z""½[""½]""½^""½_""½`""½a""½b""½c""½d""½e""½f""½g""½h""½i""½j""½k""½l""½m""½n""½o""½p""½q""½r""½s""½t""½u""½v""½w""½x""½y""½z""½{""½|""½}""½~""½""½€""½""½‚""½ƒ""½„""½…""½†""½‡""½ˆ""½‰""½Š""½‹""½Œ""½""½Ž""½""½""½‘""½’""½“""½”""½•""½–""½—""½˜""½™""½š""½›""½œ""½""½ž""½Ÿ""½ ""½¡""½¢""½£""½¤""½¥""½¦""½§""½¨""½©""½ª""½«""½¬""½­""½®""½¯""½°""½±""½²""½³""½´""½µ""½¶""½·""½¸""½¹""½º""½»""½¼""½½""½¾""½¿""½À""½Á""½Â""½Ã""½Ä""½Å""½Æ""½Ç""½È""½É""½Ê""½Ë""½Ì""½Í""½Î""½Ï""½Ð""½Ñ""½Ò""½Ó""½Ô""½Õ""½Ö""½×""½Ø""½Ù""½Ú""½Û""½Ü""½Ý""½Þ""½ß""½à""½á""½â""½ã""½ä""½å""½æ""½ç""½è""½é""½ê""½ë""½ì""½í""½î""½ï""½ð""½ñ""½ò""½ó""½ô""½õ""½ö""½÷""½ø""½ù""½ú""½û""½ü""½ý""½þ""½ÿ""¾""¾""¾""¾""¾""¾""¾""¾""¾	""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾""¾ ""¾!""¾#""¾$""¾%""¾&""¾'""¾(""¾)""¾*""¾+""¾,""¾-""¾.""¾/""¾0""¾1""¾2""¾3""¾4""¾5""¾6""¾7""¾8""¾9""¾:""¾;""¾<""¾=""¾>""¾?""¾@""¾A""¾B";
x="¾C""¾D""¾E""¾F""¾G""¾H""¾I""¾J""¾K""¾L""¾M""¾N""¾O""¾P""¾Q""¾R""¾S""¾T""¾U""¾V""¾W""¾X""¾Y""¾Z""¾[""¾]""¾^""¾_""¾`""¾a""¾b""¾c""¾d""¾e""¾f""¾g""¾h""¾i""¾j""¾k""¾l""¾m""¾n""¾o""¾p""¾q""¾r""¾s""¾t""¾u""¾v""¾w""¾x""¾y""¾z""¾{""¾|""¾}""¾~""¾""¾€""¾""¾‚""¾ƒ""¾„""¾…""¾†""¾‡""¾ˆ""¾‰""¾Š""¾‹""¾Œ""¾""¾Ž""¾""¾""¾‘""¾’""¾“""¾”""¾•""¾–""¾—""¾˜""¾™""¾š""¾›""¾œ""¾""¾ž""¾Ÿ""¾ ""¾¡""¾¢""¾£""¾¤""¾¥""¾¦""¾§""¾¨""¾©""¾ª""¾«""¾¬""¾­""¾®""¾¯""¾°""¾±""¾²""¾³""¾´""¾µ""¾¶""¾·""¾¸""¾¹""¾º""¾»""¾¼""¾½""¾¾""¾¿""¾À""¾Á""¾Â""¾Ã""¾Ä""¾Å""¾Æ""¾Ç""¾È""¾É""¾Ê""¾Ë""¾Ì""¾Í""¾Î""¾Ï""¾Ð""¾Ñ""¾Ò""¾Ó""¾Ô""¾Õ""¾Ö""¾×""¾Ø""¾Ù""¾Ú""¾Û""¾Ü""¾Ý""¾Þ""¾ß""¾à""¾á""¾â""¾ã""¾ä""¾å""¾æ""¾ç""¾è""¾é""¾ê""¾ë""¾ì""¾í""¾î""¾ï""¾ð""¾ñ""¾ò""¾ó""¾ô""¾õ""¾ö""¾÷""¾ø""¾ù""¾ú""¾û""¾ü""¾ý""¾þ""¾ÿ""¿""¿""¿""¿""¿""¿""¿""¿""¿	""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿""¿ ""¿!""¿#""¿$""¿%""¿&""¿'""¿(""¿)""¿*""¿+""¿,""¿-""¿.""¿/""¿0""¿1""¿2""¿3""¿4""¿5""¿6""¿7""¿8""¿9""¿:""¿;""¿<""¿=""¿>""¿?""¿@""¿A";
x="¿B""¿C""¿D""¿E""¿F""¿G""¿H""¿I""¿J""¿K""¿L""¿M""¿N""¿O""¿P""¿Q""¿R""¿S""¿T""¿U""¿V""¿W""¿X""¿Y""¿Z""¿[""¿]""¿^""¿_""¿`""¿a""¿b""¿c""¿d""¿e""¿f""¿g""¿h""¿i""¿j""¿k""¿l""¿m""¿n""¿o""¿p""¿q""¿r""¿s""¿t""¿u""¿v""¿w""¿x""¿y""¿z""¿{""¿|""¿}""¿~""¿""¿€""¿""¿‚""¿ƒ""¿„""¿…""¿†""¿‡""¿ˆ""¿‰""¿Š""¿‹""¿Œ""¿""¿Ž""¿""¿""¿‘""¿’""¿“""¿”""¿•""¿–""¿—""¿˜""¿™""¿š""¿›""¿œ""¿""¿ž""¿Ÿ""¿ ""¿¡""¿¢""¿£""¿¤""¿¥""¿¦""¿§""¿¨""¿©""¿ª""¿«""¿¬""¿­""¿®""¿¯""¿°""¿±""¿²""¿³""¿´""¿µ""¿¶""¿·""¿¸""¿¹""¿º""¿»""¿¼""¿½""¿¾""¿¿""¿À""¿Á""¿Â""¿Ã""¿Ä""¿Å""¿Æ""¿Ç""¿È""¿É""¿Ê""¿Ë""¿Ì""¿Í""¿Î""¿Ï""¿Ð""¿Ñ""¿Ò""¿Ó""¿Ô""¿Õ""¿Ö""¿×""¿Ø""¿Ù""¿Ú""¿Û""¿Ü""¿Ý""¿Þ""¿ß""¿à""¿á""¿â""¿ã""¿ä""¿å""¿æ""¿ç""¿è""¿é""¿ê""¿ë""¿ì""¿í""¿î""¿ï""¿ð""¿ñ""¿ò""¿ó""¿ô""¿õ""¿ö""¿÷""¿ø""¿ù""¿ú""¿û""¿ü""¿ý""¿þ""¿ÿ""À""À""À""À""À""À""À""À""À	""À""À""À""À""À""À""À""À""À""À""À""À""À""À""À""À""À""À""À""À""À ""À!""À#""À$""À%""À&""À'""À(""À)""À*""À+""À,""À-""À.""À/""À0""À1""À2""À3""À4""À5""À6""À7""À8""À9""À:""À;""À<""À=""À>""À?""À@";
x="ÀA""ÀB""ÀC""ÀD""ÀE""ÀF""ÀG""ÀH""ÀI""ÀJ""ÀK""ÀL""ÀM""ÀN""ÀO""ÀP""ÀQ""ÀR""ÀS""ÀT""ÀU""ÀV""ÀW""ÀX""ÀY""ÀZ""À[""À]""À^""À_""À`""Àa""Àb""Àc""Àd""Àe""Àf""Àg""Àh""Ài""Àj""Àk""Àl""Àm""Àn""Ào""Àp""Àq""Àr""Às""Àt""Àu""Àv""Àw""Àx""Ày""Àz""À{""À|""À}""À~""À""À€""À""À‚""Àƒ""À„""À…""À†""À‡""Àˆ""À‰""ÀŠ""À‹""ÀŒ""À""ÀŽ""À""À""À‘""À’""À“""À”""À•""À–""À—""À˜""À™""Àš""À›""Àœ""À""Àž""ÀŸ""À ""À¡""À¢""À£""À¤""À¥""À¦""À§""À¨""À©""Àª""À«""À¬""À­""À®""À¯""À°""À±""À²""À³""À´""Àµ""À¶""À·""À¸""À¹""Àº""À»""À¼""À½""À¾""À¿""ÀÀ""ÀÁ""ÀÂ""ÀÃ""ÀÄ""ÀÅ""ÀÆ""ÀÇ""ÀÈ""ÀÉ""ÀÊ""ÀË""ÀÌ""ÀÍ""ÀÎ""ÀÏ""ÀÐ""ÀÑ""ÀÒ""ÀÓ""ÀÔ""ÀÕ""ÀÖ""À×""ÀØ""ÀÙ""ÀÚ""ÀÛ""ÀÜ""ÀÝ""ÀÞ""Àß""Àà""Àá""Àâ""Àã""Àä""Àå""Àæ""Àç""Àè""Àé""Àê""Àë""Àì""Àí""Àî""Àï""Àð""Àñ""Àò""Àó""Àô""Àõ""Àö""À÷""Àø""Àù""Àú""Àû""Àü""Àý""Àþ""Àÿ""Á""Á""Á""Á""Á""Á""Á""Á""Á	""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á""Á ""Á!""Á#""Á$""Á%""Á&""Á'""Á(""Á)""Á*""Á+""Á,""Á-""Á.""Á/""Á0""Á1""Á2""Á3""Á4""Á5""Á6""Á7""Á8""Á9""Á:""Á;""Á<""Á=""Á>""Á?";
x="Á@""ÁA""ÁB""ÁC""ÁD""ÁE""ÁF""ÁG""ÁH""ÁI""ÁJ""ÁK""ÁL""ÁM""ÁN""ÁO""ÁP""ÁQ""ÁR""ÁS""ÁT""ÁU""ÁV""ÁW""ÁX""ÁY""ÁZ""Á[""Á]""Á^""Á_""Á`""Áa""Áb""Ác""Ád""Áe""Áf""Ág""Áh""Ái""Áj""Ák""Ál""Ám""Án""Áo""Áp""Áq""Ár""Ás""Át""Áu""Áv""Áw""Áx""Áy""Áz""Á{""Á|""Á}""Á~""Á""Á€""Á""Á‚""Áƒ""Á„""Á…""Á†""Á‡""Áˆ""Á‰""ÁŠ""Á‹""ÁŒ""Á""ÁŽ""Á""Á""Á‘""Á’""Á“""Á”""Á•""Á–""Á—""Á˜""Á™""Áš""Á›""Áœ""Á""Áž""ÁŸ""Á ""Á¡""Á¢""Á£""Á¤""Á¥""Á¦""Á§""Á¨""Á©""Áª""Á«""Á¬""Á­""Á®""Á¯""Á°""Á±""Á²""Á³""Á´""Áµ""Á¶""Á·""Á¸""Á¹""Áº""Á»""Á¼""Á½""Á¾""Á¿""ÁÀ""ÁÁ""ÁÂ""ÁÃ""ÁÄ""ÁÅ""ÁÆ""ÁÇ""ÁÈ""ÁÉ""ÁÊ""ÁË""ÁÌ""ÁÍ""ÁÎ""ÁÏ""ÁÐ""ÁÑ""ÁÒ""ÁÓ""ÁÔ""ÁÕ""ÁÖ""Á×""ÁØ""ÁÙ""ÁÚ""ÁÛ""ÁÜ""ÁÝ""ÁÞ""Áß""Áà""Áá""Áâ""Áã""Áä""Áå""Áæ""Áç""Áè""Áé""Áê""Áë""Áì""Áí""Áî""Áï""Áð""Áñ""Áò""Áó""Áô""Áõ""Áö""Á÷""Áø""Áù""Áú""Áû""Áü""Áý""Áþ""Áÿ""Â""Â""Â""Â""Â""Â""Â""Â""Â	""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â""Â ""Â!""Â#""Â$""Â%""Â&""Â'""Â(""Â)""Â*""Â+""Â,""Â-""Â.""Â/""Â0""Â1""Â2""Â3""Â4""Â5""Â6""Â7""Â8""Â9""Â:""Â;""Â<""Â=""Â>";
x="Â?""Â@""ÂA""ÂB""ÂC""ÂD""ÂE""ÂF""ÂG""ÂH""ÂI""ÂJ""ÂK""ÂL""ÂM""ÂN""ÂO""ÂP""ÂQ""ÂR""ÂS""ÂT""ÂU""ÂV""ÂW""ÂX""ÂY""ÂZ""Â[""Â]""Â^""Â_""Â`""Âa""Âb""Âc""Âd""Âe""Âf""Âg""Âh""Âi""Âj""Âk""Âl""Âm""Ân""Âo""Âp""Âq""Âr""Âs""Ât""Âu""Âv""Âw""Âx""Ây""Âz""Â{""Â|""Â}""Â~""Â""Â€""Â""Â‚""Âƒ""Â„""Â…""Â†""Â‡""Âˆ""Â‰""ÂŠ""Â‹""ÂŒ""Â""ÂŽ""Â""Â""Â‘""Â’""Â“""Â”""Â•""Â–""Â—""Â˜""Â™""Âš""Â›""Âœ""Â""Âž""ÂŸ""Â ""Â¡""Â¢""Â£""Â¤""Â¥""Â¦""Â§""Â¨""Â©""Âª""Â«""Â¬""Â­""Â®""Â¯""Â°""Â±""Â²""Â³""Â´""Âµ""Â¶""Â·""Â¸""Â¹""Âº""Â»""Â¼""Â½""Â¾""Â¿""ÂÀ""ÂÁ""ÂÂ""ÂÃ""ÂÄ""ÂÅ""ÂÆ""ÂÇ""ÂÈ""ÂÉ""ÂÊ""ÂË""ÂÌ""ÂÍ""ÂÎ""ÂÏ""ÂÐ""ÂÑ""ÂÒ""ÂÓ""ÂÔ""ÂÕ""ÂÖ""Â×""ÂØ""ÂÙ""ÂÚ""ÂÛ""ÂÜ""ÂÝ""ÂÞ""Âß""Âà""Âá""Ââ""Âã""Âä""Âå""Âæ""Âç""Âè""Âé""Âê""Âë""Âì""Âí""Âî""Âï""Âð""Âñ""Âò""Âó""Âô""Âõ""Âö""Â÷""Âø""Âù""Âú""Âû""Âü""Âý""Âþ""Âÿ""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã	""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã""Ã ""Ã!""Ã#""Ã$""Ã%""Ã&""Ã'""Ã(""Ã)""Ã*""Ã+""Ã,""Ã-""Ã.""Ã/""Ã0""Ã1""Ã2""Ã3""Ã4""Ã5""Ã6""Ã7""Ã8""Ã9""Ã:""Ã;""Ã<""Ã=";
x="Ã>""Ã?""Ã@""ÃA""ÃB""ÃC""ÃD""ÃE""ÃF""ÃG""ÃH""ÃI""ÃJ""ÃK""ÃL""ÃM""ÃN""ÃO""ÃP""ÃQ""ÃR""ÃS""ÃT""ÃU""ÃV""ÃW""ÃX""ÃY""ÃZ""Ã[""Ã]""Ã^""Ã_""Ã`""Ãa""Ãb""Ãc""Ãd""Ãe""Ãf""Ãg""Ãh""Ãi""Ãj""Ãk""Ãl""Ãm""Ãn""Ão""Ãp""Ãq""Ãr""Ãs""Ãt""Ãu""Ãv""Ãw""Ãx""Ãy""Ãz""Ã{""Ã|""Ã}""Ã~""Ã""Ã€""Ã""Ã‚""Ãƒ""Ã„""Ã…""Ã†""Ã‡""Ãˆ""Ã‰""ÃŠ""Ã‹""ÃŒ""Ã""ÃŽ""Ã""Ã""Ã‘""Ã’""Ã“""Ã”""Ã•""Ã–""Ã—""Ã˜""Ã™""Ãš""Ã›""Ãœ""Ã""Ãž""ÃŸ""Ã ""Ã¡""Ã¢""Ã£""Ã¤""Ã¥""Ã¦""Ã§""Ã¨""Ã©""Ãª""Ã«""Ã¬""Ã­""Ã®""Ã¯""Ã°""Ã±""Ã²""Ã³""Ã´""Ãµ""Ã¶""Ã·""Ã¸""Ã¹""Ãº""Ã»""Ã¼""Ã½""Ã¾""Ã¿""ÃÀ""ÃÁ""ÃÂ""ÃÃ""ÃÄ""ÃÅ""ÃÆ""ÃÇ""ÃÈ""ÃÉ""ÃÊ""ÃË""ÃÌ""ÃÍ""ÃÎ""ÃÏ""ÃÐ""ÃÑ""ÃÒ""ÃÓ""ÃÔ""ÃÕ""ÃÖ""Ã×""ÃØ""ÃÙ""ÃÚ""ÃÛ""ÃÜ""ÃÝ""ÃÞ""Ãß""Ãà""Ãá""Ãâ""Ãã""Ãä""Ãå""Ãæ""Ãç""Ãè""Ãé""Ãê""Ãë""Ãì""Ãí""Ãî""Ãï""Ãð""Ãñ""Ãò""Ãó""Ãô""Ãõ""Ãö""Ã÷""Ãø""Ãù""Ãú""Ãû""Ãü""Ãý""Ãþ""Ãÿ""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä	""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä""Ä ""Ä!""Ä#""Ä$""Ä%""Ä&""Ä'""Ä(""Ä)""Ä*""Ä+""Ä,""Ä-""Ä.""Ä/""Ä0""Ä1""Ä2""Ä3""Ä4""Ä5""Ä6""Ä7""Ä8""Ä9""Ä:""Ä;""Ä<";
x="Ä=""Ä>""Ä?""Ä@""ÄA""ÄB""ÄC""ÄD""ÄE""ÄF""ÄG""ÄH""ÄI""ÄJ""ÄK""ÄL""ÄM""ÄN""ÄO""ÄP""ÄQ""ÄR""ÄS""ÄT""ÄU""ÄV""ÄW""ÄX""ÄY""ÄZ""Ä[""Ä]""Ä^""Ä_""Ä`""Äa""Äb""Äc""Äd""Äe""Äf""Äg""Äh""Äi""Äj""Äk""Äl""Äm""Än""Äo""Äp""Äq""Är""Äs""Ät""Äu""Äv""Äw""Äx""Äy""Äz""Ä{""Ä|""Ä}""Ä~""Ä""Ä€""Ä""Ä‚""Äƒ""Ä„""Ä…""Ä†""Ä‡""Äˆ""Ä‰""ÄŠ""Ä‹""ÄŒ""Ä""ÄŽ""Ä""Ä""Ä‘""Ä’""Ä“""Ä”""Ä•""Ä–""Ä—""Ä˜""Ä™""Äš""Ä›""Äœ""Ä""Äž""ÄŸ""Ä ""Ä¡""Ä¢""Ä£""Ä¤""Ä¥""Ä¦""Ä§""Ä¨""Ä©""Äª""Ä«""Ä¬""Ä­""Ä®""Ä¯""Ä°""Ä±""Ä²""Ä³""Ä´""Äµ""Ä¶""Ä·""Ä¸""Ä¹""Äº""Ä»""Ä¼""Ä½""Ä¾""Ä¿""ÄÀ""ÄÁ""ÄÂ""ÄÃ""ÄÄ""ÄÅ""ÄÆ""ÄÇ""ÄÈ""ÄÉ""ÄÊ""ÄË""ÄÌ""ÄÍ""ÄÎ""ÄÏ""ÄÐ""ÄÑ""ÄÒ""ÄÓ""ÄÔ""ÄÕ""ÄÖ""Ä×""ÄØ""ÄÙ""ÄÚ""ÄÛ""ÄÜ""ÄÝ""ÄÞ""Äß""Äà""Äá""Äâ""Äã""Ää""Äå""Äæ""Äç""Äè""Äé""Äê""Äë""Äì""Äí""Äî""Äï""Äð""Äñ""Äò""Äó""Äô""Äõ""Äö""Ä÷""Äø""Äù""Äú""Äû""Äü""Äý""Äþ""Äÿ""Å""Å""Å""Å""Å""Å""Å""Å""Å	""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å""Å ""Å!""Å#""Å$""Å%""Å&""Å'""Å(""Å)""Å*""Å+""Å,""Å-""Å.""Å/""Å0""Å1""Å2""Å3""Å4""Å5""Å6""Å7""Å8""Å9""Å:""Å;";
x="Å<""Å=""Å>""Å?""Å@""ÅA""ÅB""ÅC""ÅD""ÅE""ÅF""ÅG""ÅH""ÅI""ÅJ""ÅK""ÅL""ÅM""ÅN""ÅO""ÅP""ÅQ""ÅR""ÅS""ÅT""ÅU""ÅV""ÅW""ÅX""ÅY""ÅZ""Å[""Å]""Å^""Å_""Å`""Åa""Åb""Åc""Åd""Åe""Åf""Åg""Åh""Åi""Åj""Åk""Ål""Åm""Ån""Åo""Åp""Åq""År""Ås""Åt""Åu""Åv""Åw""Åx""Åy""Åz""Å{""Å|""Å}""Å~""Å""Å€""Å""Å‚""Åƒ""Å„""Å…""Å†""Å‡""Åˆ""Å‰""ÅŠ""Å‹""ÅŒ""Å""ÅŽ""Å""Å""Å‘""Å’""Å“""Å”""Å•""Å–""Å—""Å˜""Å™""Åš""Å›""Åœ""Å""Åž""ÅŸ""Å ""Å¡""Å¢""Å£""Å¤""Å¥""Å¦""Å§""Å¨""Å©""Åª""Å«""Å¬""Å­""Å®""Å¯""Å°""Å±""Å²""Å³""Å´""Åµ""Å¶""Å·""Å¸""Å¹""Åº""Å»""Å¼""Å½""Å¾""Å¿""ÅÀ""ÅÁ""ÅÂ""ÅÃ""ÅÄ""ÅÅ""ÅÆ""ÅÇ""ÅÈ""ÅÉ""ÅÊ""ÅË""ÅÌ""ÅÍ""ÅÎ""ÅÏ""ÅÐ""ÅÑ""ÅÒ""ÅÓ""ÅÔ""ÅÕ""ÅÖ""Å×""ÅØ""ÅÙ""ÅÚ""ÅÛ""ÅÜ""ÅÝ""ÅÞ""Åß""Åà""Åá""Åâ""Åã""Åä""Åå""Åæ""Åç""Åè""Åé""Åê""Åë""Åì""Åí""Åî""Åï""Åð""Åñ""Åò""Åó""Åô""Åõ""Åö""Å÷""Åø""Åù""Åú""Åû""Åü""Åý""Åþ""Åÿ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ	""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ""Æ ""Æ!""Æ#""Æ$""Æ%""Æ&""Æ'""Æ(""Æ)""Æ*""Æ+""Æ,""Æ-""Æ.""Æ/""Æ0""Æ1""Æ2""Æ3""Æ4""Æ5""Æ6""Æ7""Æ8""Æ9""Æ:";
x="Æ;""Æ<""Æ=""Æ>""Æ?""Æ@""ÆA""ÆB""ÆC""ÆD""ÆE""ÆF""ÆG""ÆH""ÆI""ÆJ""ÆK""ÆL""ÆM""ÆN""ÆO""ÆP""ÆQ""ÆR""ÆS""ÆT""ÆU""ÆV""ÆW""ÆX""ÆY""ÆZ""Æ[""Æ]""Æ^""Æ_""Æ`""Æa""Æb""Æc""Æd""Æe""Æf""Æg""Æh""Æi""Æj""Æk""Æl""Æm""Æn""Æo""Æp""Æq""Ær""Æs""Æt""Æu""Æv""Æw""Æx""Æy""Æz""Æ{""Æ|""Æ}""Æ~""Æ""Æ€""Æ""Æ‚""Æƒ""Æ„""Æ…""Æ†""Æ‡""Æˆ""Æ‰""ÆŠ""Æ‹""ÆŒ""Æ""ÆŽ""Æ""Æ""Æ‘""Æ’""Æ“""Æ”""Æ•""Æ–""Æ—""Æ˜""Æ™""Æš""Æ›""Æœ""Æ""Æž""ÆŸ""Æ ""Æ¡""Æ¢""Æ£""Æ¤""Æ¥""Æ¦""Æ§""Æ¨""Æ©""Æª""Æ«""Æ¬""Æ­""Æ®""Æ¯""Æ°""Æ±""Æ²""Æ³""Æ´""Æµ""Æ¶""Æ·""Æ¸""Æ¹""Æº""Æ»""Æ¼""Æ½""Æ¾""Æ¿""ÆÀ""ÆÁ""ÆÂ""ÆÃ""ÆÄ""ÆÅ""ÆÆ""ÆÇ""ÆÈ""ÆÉ""ÆÊ""ÆË""ÆÌ""ÆÍ""ÆÎ""ÆÏ""ÆÐ""ÆÑ""ÆÒ""ÆÓ""ÆÔ""ÆÕ""ÆÖ""Æ×""ÆØ""ÆÙ""ÆÚ""ÆÛ""ÆÜ""ÆÝ""ÆÞ""Æß""Æà""Æá""Æâ""Æã""Æä""Æå""Ææ""Æç""Æè""Æé""Æê""Æë""Æì""Æí""Æî""Æï""Æð""Æñ""Æò""Æó""Æô""Æõ""Æö""Æ÷""Æø""Æù""Æú""Æû""Æü""Æý""Æþ""Æÿ""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç	""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç""Ç ""Ç!""Ç#""Ç$""Ç%""Ç&""Ç'""Ç(""Ç)""Ç*""Ç+""Ç,""Ç-""Ç.""Ç/""Ç0""Ç1""Ç2""Ç3""Ç4""Ç5""Ç6""Ç7""Ç8""Ç9";
x="Ç:""Ç;""Ç<""Ç=""Ç>""Ç?""Ç@""ÇA""ÇB""ÇC""ÇD""ÇE""ÇF""ÇG""ÇH""ÇI""ÇJ""ÇK""ÇL""ÇM""ÇN""ÇO""ÇP""ÇQ""ÇR""ÇS""ÇT""ÇU""ÇV""ÇW""ÇX""ÇY""ÇZ""Ç[""Ç]""Ç^""Ç_""Ç`""Ça""Çb""Çc""Çd""Çe""Çf""Çg""Çh""Çi""Çj""Çk""Çl""Çm""Çn""Ço""Çp""Çq""Çr""Çs""Çt""Çu""Çv""Çw""Çx""Çy""Çz""Ç{""Ç|""Ç}""Ç~""Ç""Ç€""Ç""Ç‚""Çƒ""Ç„""Ç…""Ç†""Ç‡""Çˆ""Ç‰""ÇŠ""Ç‹""ÇŒ""Ç""ÇŽ""Ç""Ç""Ç‘""Ç’""Ç“""Ç”""Ç•""Ç–""Ç—""Ç˜""Ç™""Çš""Ç›""Çœ""Ç""Çž""ÇŸ""Ç ""Ç¡""Ç¢""Ç£""Ç¤""Ç¥""Ç¦""Ç§""Ç¨""Ç©""Çª""Ç«""Ç¬""Ç­""Ç®""Ç¯""Ç°""Ç±""Ç²""Ç³""Ç´""Çµ""Ç¶""Ç·""Ç¸""Ç¹""Çº""Ç»""Ç¼""Ç½""Ç¾""Ç¿""ÇÀ""ÇÁ""ÇÂ""ÇÃ""ÇÄ""ÇÅ""ÇÆ""ÇÇ""ÇÈ""ÇÉ""ÇÊ""ÇË""ÇÌ""ÇÍ""ÇÎ""ÇÏ""ÇÐ""ÇÑ""ÇÒ""ÇÓ""ÇÔ""ÇÕ""ÇÖ""Ç×""ÇØ""ÇÙ""ÇÚ""ÇÛ""ÇÜ""ÇÝ""ÇÞ""Çß""Çà""Çá""Çâ""Çã""Çä""Çå""Çæ""Çç""Çè""Çé""Çê""Çë""Çì""Çí""Çî""Çï""Çð""Çñ""Çò""Çó""Çô""Çõ""Çö""Ç÷""Çø""Çù""Çú""Çû""Çü""Çý""Çþ""Çÿ""È""È""È""È""È""È""È""È""È	""È""È""È""È""È""È""È""È""È""È""È""È""È""È""È""È""È""È""È""È""È ""È!""È#""È$""È%""È&""È'""È(""È)""È*""È+""È,""È-""È.""È/""È0""È1""È2""È3""È4""È5""È6""È7""È8";
x="È9""È:""È;""È<""È=""È>""È?""È@""ÈA""ÈB""ÈC""ÈD""ÈE""ÈF""ÈG""ÈH""ÈI""ÈJ""ÈK""ÈL""ÈM""ÈN""ÈO""ÈP""ÈQ""ÈR""ÈS""ÈT""ÈU""ÈV""ÈW""ÈX""ÈY""ÈZ""È[""È]""È^""È_""È`""Èa""Èb""Èc""Èd""Èe""Èf""Èg""Èh""Èi""Èj""Èk""Èl""Èm""Èn""Èo""Èp""Èq""Èr""Ès""Èt""Èu""Èv""Èw""Èx""Èy""Èz""È{""È|""È}""È~""È""È€""È""È‚""Èƒ""È„""È…""È†""È‡""Èˆ""È‰""ÈŠ""È‹""ÈŒ""È""ÈŽ""È""È""È‘""È’""È“""È”""È•""È–""È—""È˜""È™""Èš""È›""Èœ""È""Èž""ÈŸ""È ""È¡""È¢""È£""È¤""È¥""È¦""È§""È¨""È©""Èª""È«""È¬""È­""È®""È¯""È°""È±""È²""È³""È´""Èµ""È¶""È·""È¸""È¹""Èº""È»""È¼""È½""È¾""È¿""ÈÀ""ÈÁ""ÈÂ""ÈÃ""ÈÄ""ÈÅ""ÈÆ""ÈÇ""ÈÈ""ÈÉ""ÈÊ""ÈË""ÈÌ""ÈÍ""ÈÎ""ÈÏ""ÈÐ""ÈÑ""ÈÒ""ÈÓ""ÈÔ""ÈÕ""ÈÖ""È×""ÈØ""ÈÙ""ÈÚ""ÈÛ""ÈÜ""ÈÝ""ÈÞ""Èß""Èà""Èá""Èâ""Èã""Èä""Èå""Èæ""Èç""Èè""Èé""Èê""Èë""Èì""Èí""Èî""Èï""Èð""Èñ""Èò""Èó""Èô""Èõ""Èö""È÷""Èø""Èù""Èú""Èû""Èü""Èý""Èþ""Èÿ""É""É""É""É""É""É""É""É""É	""É""É""É""É""É""É""É""É""É""É""É""É""É""É""É""É""É""É""É""É""É ""É!""É#""É$""É%""É&""É'""É(""É)""É*""É+""É,""É-""É.""É/""É0""É1""É2""É3""É4""É5""É6""É7";
x="É8""É9""É:""É;""É<""É=""É>""É?""É@""ÉA""ÉB""ÉC""ÉD""ÉE""ÉF""ÉG""ÉH""ÉI""ÉJ""ÉK""ÉL""ÉM""ÉN""ÉO""ÉP""ÉQ""ÉR""ÉS""ÉT""ÉU""ÉV""ÉW""ÉX""ÉY""ÉZ""É[""É]""É^""É_""É`""Éa""Éb""Éc""Éd""Ée""Éf""Ég""Éh""Éi""Éj""Ék""Él""Ém""Én""Éo""Ép""Éq""Ér""És""Ét""Éu""Év""Éw""Éx""Éy""Éz""É{""É|""É}""É~""É""É€""É""É‚""Éƒ""É„""É…""É†""É‡""Éˆ""É‰""ÉŠ""É‹""ÉŒ""É""ÉŽ""É""É""É‘""É’""É“""É”""É•""É–""É—""É˜""É™""Éš""É›""Éœ""É""Éž""ÉŸ""É ""É¡""É¢""É£""É¤""É¥""É¦""É§""É¨""É©""Éª""É«""É¬""É­""É®""É¯""É°""É±""É²""É³""É´""Éµ""É¶""É·""É¸""É¹""Éº""É»""É¼""É½""É¾""É¿""ÉÀ""ÉÁ""ÉÂ""ÉÃ""ÉÄ""ÉÅ""ÉÆ""ÉÇ""ÉÈ""ÉÉ""ÉÊ""ÉË""ÉÌ""ÉÍ""ÉÎ""ÉÏ""ÉÐ""ÉÑ""ÉÒ""ÉÓ""ÉÔ""ÉÕ""ÉÖ""É×""ÉØ""ÉÙ""ÉÚ""ÉÛ""ÉÜ""ÉÝ""ÉÞ""Éß""Éà""Éá""Éâ""Éã""Éä""Éå""Éæ""Éç""Éè""Éé""Éê""Éë""Éì""Éí""Éî""Éï""Éð""Éñ""Éò""Éó""Éô""Éõ""Éö""É÷""Éø""Éù""Éú""Éû""Éü""Éý""Éþ""Éÿ""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê	""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê""Ê ""Ê!""Ê#""Ê$""Ê%""Ê&""Ê'""Ê(""Ê)""Ê*""Ê+""Ê,""Ê-""Ê.""Ê/""Ê0""Ê1""Ê2""Ê3""Ê4""Ê5""Ê6";
x="Ê7""Ê8""Ê9""Ê:""Ê;""Ê<""Ê=""Ê>""Ê?""Ê@""ÊA""ÊB""ÊC""ÊD""ÊE""ÊF""ÊG""ÊH""ÊI""ÊJ""ÊK""ÊL""ÊM""ÊN""ÊO""ÊP""ÊQ""ÊR""ÊS""ÊT""ÊU""ÊV""ÊW""ÊX""ÊY""ÊZ""Ê[""Ê]""Ê^""Ê_""Ê`""Êa""Êb""Êc""Êd""Êe""Êf""Êg""Êh""Êi""Êj""Êk""Êl""Êm""Ên""Êo""Êp""Êq""Êr""Ês""Êt""Êu""Êv""Êw""Êx""Êy""Êz""Ê{""Ê|""Ê}""Ê~""Ê""Ê€""Ê""Ê‚""Êƒ""Ê„""Ê…""Ê†""Ê‡""Êˆ""Ê‰""ÊŠ""Ê‹""ÊŒ""Ê""ÊŽ""Ê""Ê""Ê‘""Ê’""Ê“""Ê”""Ê•""Ê–""Ê—""Ê˜""Ê™""Êš""Ê›""Êœ""Ê""Êž""ÊŸ""Ê ""Ê¡""Ê¢""Ê£""Ê¤""Ê¥""Ê¦""Ê§""Ê¨""Ê©""Êª""Ê«""Ê¬""Ê­""Ê®""Ê¯""Ê°""Ê±""Ê²""Ê³""Ê´""Êµ""Ê¶""Ê·""Ê¸""Ê¹""Êº""Ê»""Ê¼""Ê½""Ê¾""Ê¿""ÊÀ""ÊÁ""ÊÂ""ÊÃ""ÊÄ""ÊÅ""ÊÆ""ÊÇ""ÊÈ""ÊÉ""ÊÊ""ÊË""ÊÌ""ÊÍ""ÊÎ""ÊÏ""ÊÐ""ÊÑ""ÊÒ""ÊÓ""ÊÔ""ÊÕ""ÊÖ""Ê×""ÊØ""ÊÙ""ÊÚ""ÊÛ""ÊÜ""ÊÝ""ÊÞ""Êß""Êà""Êá""Êâ""Êã""Êä""Êå""Êæ""Êç""Êè""Êé""Êê""Êë""Êì""Êí""Êî""Êï""Êð""Êñ""Êò""Êó""Êô""Êõ""Êö""Ê÷""Êø""Êù""Êú""Êû""Êü""Êý""Êþ""Êÿ""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë	""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë""Ë ""Ë!""Ë#""Ë$""Ë%""Ë&""Ë'""Ë(""Ë)""Ë*""Ë+""Ë,""Ë-""Ë.""Ë/""Ë0""Ë1""Ë2""Ë3""Ë4""Ë5";
x="Ë6""Ë7""Ë8""Ë9""Ë:""Ë;""Ë<""Ë=""Ë>""Ë?""Ë@""ËA""ËB""ËC""ËD""ËE""ËF""ËG""ËH""ËI""ËJ""ËK""ËL""ËM""ËN""ËO""ËP""ËQ""ËR""ËS""ËT""ËU""ËV""ËW""ËX""ËY""ËZ""Ë[""Ë]""Ë^""Ë_""Ë`""Ëa""Ëb""Ëc""Ëd""Ëe""Ëf""Ëg""Ëh""Ëi""Ëj""Ëk""Ël""Ëm""Ën""Ëo""Ëp""Ëq""Ër""Ës""Ët""Ëu""Ëv""Ëw""Ëx""Ëy""Ëz""Ë{""Ë|""Ë}""Ë~""Ë""Ë€""Ë""Ë‚""Ëƒ""Ë„""Ë…""Ë†""Ë‡""Ëˆ""Ë‰""ËŠ""Ë‹""ËŒ""Ë""ËŽ""Ë""Ë""Ë‘""Ë’""Ë“""Ë”""Ë•""Ë–""Ë—""Ë˜""Ë™""Ëš""Ë›""Ëœ""Ë""Ëž""ËŸ""Ë ""Ë¡""Ë¢""Ë£""Ë¤""Ë¥""Ë¦""Ë§""Ë¨""Ë©""Ëª""Ë«""Ë¬""Ë­""Ë®""Ë¯""Ë°""Ë±""Ë²""Ë³""Ë´""Ëµ""Ë¶""Ë·""Ë¸""Ë¹""Ëº""Ë»""Ë¼""Ë½""Ë¾""Ë¿""ËÀ""ËÁ""ËÂ""ËÃ""ËÄ""ËÅ""ËÆ""ËÇ""ËÈ""ËÉ""ËÊ""ËË""ËÌ""ËÍ""ËÎ""ËÏ""ËÐ""ËÑ""ËÒ""ËÓ""ËÔ""ËÕ""ËÖ""Ë×""ËØ""ËÙ""ËÚ""ËÛ""ËÜ""ËÝ""ËÞ""Ëß""Ëà""Ëá""Ëâ""Ëã""Ëä""Ëå""Ëæ""Ëç""Ëè""Ëé""Ëê""Ëë""Ëì""Ëí""Ëî""Ëï""Ëð""Ëñ""Ëò""Ëó""Ëô""Ëõ""Ëö""Ë÷""Ëø""Ëù""Ëú""Ëû""Ëü""Ëý""Ëþ""Ëÿ""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì	""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì""Ì ""Ì!""Ì#""Ì$""Ì%""Ì&""Ì'""Ì(""Ì)""Ì*""Ì+""Ì,""Ì-""Ì.""Ì/""Ì0""Ì1""Ì2""Ì3""Ì4";
x="Ì5""Ì6""Ì7""Ì8""Ì9""Ì:""Ì;""Ì<""Ì=""Ì>""Ì?""Ì@""ÌA""ÌB""ÌC""ÌD""ÌE""ÌF""ÌG""ÌH""ÌI""ÌJ""ÌK""ÌL""ÌM""ÌN""ÌO""ÌP""ÌQ""ÌR""ÌS""ÌT""ÌU""ÌV""ÌW""ÌX""ÌY""ÌZ""Ì[""Ì]""Ì^""Ì_""Ì`""Ìa""Ìb""Ìc""Ìd""Ìe""Ìf""Ìg""Ìh""Ìi""Ìj""Ìk""Ìl""Ìm""Ìn""Ìo""Ìp""Ìq""Ìr""Ìs""Ìt""Ìu""Ìv""Ìw""Ìx""Ìy""Ìz""Ì{""Ì|""Ì}""Ì~""Ì""Ì€""Ì""Ì‚""Ìƒ""Ì„""Ì…""Ì†""Ì‡""Ìˆ""Ì‰""ÌŠ""Ì‹""ÌŒ""Ì""ÌŽ""Ì""Ì""Ì‘""Ì’""Ì“""Ì”""Ì•""Ì–""Ì—""Ì˜""Ì™""Ìš""Ì›""Ìœ""Ì""Ìž""ÌŸ""Ì ""Ì¡""Ì¢""Ì£""Ì¤""Ì¥""Ì¦""Ì§""Ì¨""Ì©""Ìª""Ì«""Ì¬""Ì­""Ì®""Ì¯""Ì°""Ì±""Ì²""Ì³""Ì´""Ìµ""Ì¶""Ì·""Ì¸""Ì¹""Ìº""Ì»""Ì¼""Ì½""Ì¾""Ì¿""ÌÀ""ÌÁ""ÌÂ""ÌÃ""ÌÄ""ÌÅ""ÌÆ""ÌÇ""ÌÈ""ÌÉ""ÌÊ""ÌË""ÌÌ""ÌÍ""ÌÎ""ÌÏ""ÌÐ""ÌÑ""ÌÒ""ÌÓ""ÌÔ""ÌÕ""ÌÖ""Ì×""ÌØ""ÌÙ""ÌÚ""ÌÛ""ÌÜ""ÌÝ""ÌÞ""Ìß""Ìà""Ìá""Ìâ""Ìã""Ìä""Ìå""Ìæ""Ìç""Ìè""Ìé""Ìê""Ìë""Ìì""Ìí""Ìî""Ìï""Ìð""Ìñ""Ìò""Ìó""Ìô""Ìõ""Ìö""Ì÷""Ìø""Ìù""Ìú""Ìû""Ìü""Ìý""Ìþ""Ìÿ""Í""Í""Í""Í""Í""Í""Í""Í""Í	""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í""Í ""Í!""Í#""Í$""Í%""Í&""Í'""Í(""Í)""Í*""Í+""Í,""Í-""Í.""Í/""Í0""Í1""Í2""Í3";
x="Í4""Í5""Í6""Í7""Í8""Í9""Í:""Í;""Í<""Í=""Í>""Í?""Í@""ÍA""ÍB""ÍC""ÍD""ÍE""ÍF""ÍG""ÍH""ÍI""ÍJ""ÍK""ÍL""ÍM""ÍN""ÍO""ÍP""ÍQ""ÍR""ÍS""ÍT""ÍU""ÍV""ÍW""ÍX""ÍY""ÍZ""Í[""Í]""Í^""Í_""Í`""Ía""Íb""Íc""Íd""Íe""Íf""Íg""Íh""Íi""Íj""Ík""Íl""Ím""Ín""Ío""Íp""Íq""Ír""Ís""Ít""Íu""Ív""Íw""Íx""Íy""Íz""Í{""Í|""Í}""Í~""Í""Í€""Í""Í‚""Íƒ""Í„""Í…""Í†""Í‡""Íˆ""Í‰""ÍŠ""Í‹""ÍŒ""Í""ÍŽ""Í""Í""Í‘""Í’""Í“""Í”""Í•""Í–""Í—""Í˜""Í™""Íš""Í›""Íœ""Í""Íž""ÍŸ""Í ""Í¡""Í¢""Í£""Í¤""Í¥""Í¦""Í§""Í¨""Í©""Íª""Í«""Í¬""Í­""Í®""Í¯""Í°""Í±""Í²""Í³""Í´""Íµ""Í¶""Í·""Í¸""Í¹""Íº""Í»""Í¼""Í½""Í¾""Í¿""ÍÀ""ÍÁ""ÍÂ""ÍÃ""ÍÄ""ÍÅ""ÍÆ""ÍÇ""ÍÈ""ÍÉ""ÍÊ""ÍË""ÍÌ""ÍÍ""ÍÎ""ÍÏ""ÍÐ""ÍÑ""ÍÒ""ÍÓ""ÍÔ""ÍÕ""ÍÖ""Í×""ÍØ""ÍÙ""ÍÚ""ÍÛ""ÍÜ""ÍÝ""ÍÞ""Íß""Íà""Íá""Íâ""Íã""Íä""Íå""Íæ""Íç""Íè""Íé""Íê""Íë""Íì""Íí""Íî""Íï""Íð""Íñ""Íò""Íó""Íô""Íõ""Íö""Í÷""Íø""Íù""Íú""Íû""Íü""Íý""Íþ""Íÿ""Î""Î""Î""Î""Î""Î""Î""Î""Î	""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î""Î ""Î!""Î#""Î$""Î%""Î&""Î'""Î(""Î)""Î*""Î+""Î,""Î-""Î.""Î/""Î0""Î1""Î2";
x="Î3""Î4""Î5""Î6""Î7""Î8""Î9""Î:""Î;""Î<""Î=""Î>""Î?""Î@""ÎA""ÎB""ÎC""ÎD""ÎE""ÎF""ÎG""ÎH""ÎI""ÎJ""ÎK""ÎL""ÎM""ÎN""ÎO""ÎP""ÎQ""ÎR""ÎS""ÎT""ÎU""ÎV""ÎW""ÎX""ÎY""ÎZ""Î[""Î]""Î^""Î_""Î`""Îa""Îb""Îc""Îd""Îe""Îf""Îg""Îh""Îi""Îj""Îk""Îl""Îm""În""Îo""Îp""Îq""Îr""Îs""Ît""Îu""Îv""Îw""Îx""Îy""Îz""Î{""Î|""Î}""Î~""Î""Î€""Î""Î‚""Îƒ""Î„""Î…""Î†""Î‡""Îˆ""Î‰""ÎŠ""Î‹""ÎŒ""Î""ÎŽ""Î""Î""Î‘""Î’""Î“""Î”""Î•""Î–""Î—""Î˜""Î™""Îš""Î›""Îœ""Î""Îž""ÎŸ""Î ""Î¡""Î¢""Î£""Î¤""Î¥""Î¦""Î§""Î¨""Î©""Îª""Î«""Î¬""Î­""Î®""Î¯""Î°""Î±""Î²""Î³""Î´""Îµ""Î¶""Î·""Î¸""Î¹""Îº""Î»""Î¼""Î½""Î¾""Î¿""ÎÀ""ÎÁ""ÎÂ""ÎÃ""ÎÄ""ÎÅ""ÎÆ""ÎÇ""ÎÈ""ÎÉ""ÎÊ""ÎË""ÎÌ""ÎÍ""ÎÎ""ÎÏ""ÎÐ""ÎÑ""ÎÒ""ÎÓ""ÎÔ""ÎÕ""ÎÖ""Î×""ÎØ""ÎÙ""ÎÚ""ÎÛ""ÎÜ""ÎÝ""ÎÞ""Îß""Îà""Îá""Îâ""Îã""Îä""Îå""Îæ""Îç""Îè""Îé""Îê""Îë""Îì""Îí""Îî""Îï""Îð""Îñ""Îò""Îó""Îô""Îõ""Îö""Î÷""Îø""Îù""Îú""Îû""Îü""Îý""Îþ""Îÿ""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï	""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï""Ï ""Ï!""Ï#""Ï$""Ï%""Ï&""Ï'""Ï(""Ï)""Ï*""Ï+""Ï,""Ï-""Ï.""Ï/""Ï0""Ï1";
x="Ï2""Ï3""Ï4""Ï5""Ï6""Ï7""Ï8""Ï9""Ï:""Ï;""Ï<""Ï=""Ï>""Ï?""Ï@""ÏA""ÏB""ÏC""ÏD""ÏE""ÏF""ÏG""ÏH""ÏI""ÏJ""ÏK""ÏL""ÏM""ÏN""ÏO""ÏP""ÏQ""ÏR""ÏS""ÏT""ÏU""ÏV""ÏW""ÏX""ÏY""ÏZ""Ï[""Ï]""Ï^""Ï_""Ï`""Ïa""Ïb""Ïc""Ïd""Ïe""Ïf""Ïg""Ïh""Ïi""Ïj""Ïk""Ïl""Ïm""Ïn""Ïo""Ïp""Ïq""Ïr""Ïs""Ït""Ïu""Ïv""Ïw""Ïx""Ïy""Ïz""Ï{""Ï|""Ï}""Ï~""Ï""Ï€""Ï""Ï‚""Ïƒ""Ï„""Ï…""Ï†""Ï‡""Ïˆ""Ï‰""ÏŠ""Ï‹""ÏŒ""Ï""ÏŽ""Ï""Ï""Ï‘""Ï’""Ï“""Ï”""Ï•""Ï–""Ï—""Ï˜""Ï™""Ïš""Ï›""Ïœ""Ï""Ïž""ÏŸ""Ï ""Ï¡""Ï¢""Ï£""Ï¤""Ï¥""Ï¦""Ï§""Ï¨""Ï©""Ïª""Ï«""Ï¬""Ï­""Ï®""Ï¯""Ï°""Ï±""Ï²""Ï³""Ï´""Ïµ""Ï¶""Ï·""Ï¸""Ï¹""Ïº""Ï»""Ï¼""Ï½""Ï¾""Ï¿""ÏÀ""ÏÁ""ÏÂ""ÏÃ""ÏÄ""ÏÅ""ÏÆ""ÏÇ""ÏÈ""ÏÉ""ÏÊ""ÏË""ÏÌ""ÏÍ""ÏÎ""ÏÏ""ÏÐ""ÏÑ""ÏÒ""ÏÓ""ÏÔ""ÏÕ""ÏÖ""Ï×""ÏØ""ÏÙ""ÏÚ""ÏÛ""ÏÜ""ÏÝ""ÏÞ""Ïß""Ïà""Ïá""Ïâ""Ïã""Ïä""Ïå""Ïæ""Ïç""Ïè""Ïé""Ïê""Ïë""Ïì""Ïí""Ïî""Ïï""Ïð""Ïñ""Ïò""Ïó""Ïô""Ïõ""Ïö""Ï÷""Ïø""Ïù""Ïú""Ïû""Ïü""Ïý""Ïþ""Ïÿ""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð	""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð""Ð ""Ð!""Ð#""Ð$""Ð%""Ð&""Ð'""Ð(""Ð)""Ð*""Ð+""Ð,""Ð-""Ð.""Ð/""Ð0";
x="Ð1""Ð2""Ð3""Ð4""Ð5""Ð6""Ð7""Ð8""Ð9""Ð:""Ð;""Ð<""Ð=""Ð>""Ð?""Ð@""ÐA""ÐB""ÐC""ÐD""ÐE""ÐF""ÐG""ÐH""ÐI""ÐJ""ÐK""ÐL""ÐM""ÐN""ÐO""ÐP""ÐQ""ÐR""ÐS""ÐT""ÐU""ÐV""ÐW""ÐX""ÐY""ÐZ""Ð[""Ð]""Ð^""Ð_""Ð`""Ða""Ðb""Ðc""Ðd""Ðe""Ðf""Ðg""Ðh""Ði""Ðj""Ðk""Ðl""Ðm""Ðn""Ðo""Ðp""Ðq""Ðr""Ðs""Ðt""Ðu""Ðv""Ðw""Ðx""Ðy""Ðz""Ð{""Ð|""Ð}""Ð~""Ð""Ð€""Ð""Ð‚""Ðƒ""Ð„""Ð…""Ð†""Ð‡""Ðˆ""Ð‰""ÐŠ""Ð‹""ÐŒ""Ð""ÐŽ""Ð""Ð""Ð‘""Ð’""Ð“""Ð”""Ð•""Ð–""Ð—""Ð˜""Ð™""Ðš""Ð›""Ðœ""Ð""Ðž""ÐŸ""Ð ""Ð¡""Ð¢""Ð£""Ð¤""Ð¥""Ð¦""Ð§""Ð¨""Ð©""Ðª""Ð«""Ð¬""Ð­""Ð®""Ð¯""Ð°""Ð±""Ð²""Ð³""Ð´""Ðµ""Ð¶""Ð·""Ð¸""Ð¹""Ðº""Ð»""Ð¼""Ð½""Ð¾""Ð¿""ÐÀ""ÐÁ""ÐÂ""ÐÃ""ÐÄ""ÐÅ""ÐÆ""ÐÇ""ÐÈ""ÐÉ""ÐÊ""ÐË""ÐÌ""ÐÍ""ÐÎ""ÐÏ""ÐÐ""ÐÑ""ÐÒ""ÐÓ""ÐÔ""ÐÕ""ÐÖ""Ð×""ÐØ""ÐÙ""ÐÚ""ÐÛ""ÐÜ""ÐÝ""ÐÞ""Ðß""Ðà""Ðá""Ðâ""Ðã""Ðä""Ðå""Ðæ""Ðç""Ðè""Ðé""Ðê""Ðë""Ðì""Ðí""Ðî""Ðï""Ðð""Ðñ""Ðò""Ðó""Ðô""Ðõ""Ðö""Ð÷""Ðø""Ðù""Ðú""Ðû""Ðü""Ðý""Ðþ""Ðÿ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ	""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ""Ñ ""Ñ!""Ñ#""Ñ$""Ñ%""Ñ&""Ñ'""Ñ(""Ñ)""Ñ*""Ñ+""Ñ,""Ñ-""Ñ.""Ñ/";
x="Ñ0""Ñ1""Ñ2""Ñ3""Ñ4""Ñ5""Ñ6""Ñ7""Ñ8""Ñ9""Ñ:""Ñ;""Ñ<""Ñ=""Ñ>""Ñ?""Ñ@""ÑA""ÑB""ÑC""ÑD""ÑE""ÑF""ÑG""ÑH""ÑI""ÑJ""ÑK""ÑL""ÑM""ÑN""ÑO""ÑP""ÑQ""ÑR""ÑS""ÑT""ÑU""ÑV""ÑW""ÑX""ÑY""ÑZ""Ñ[""Ñ]""Ñ^""Ñ_""Ñ`""Ña""Ñb""Ñc""Ñd""Ñe""Ñf""Ñg""Ñh""Ñi""Ñj""Ñk""Ñl""Ñm""Ñn""Ño""Ñp""Ñq""Ñr""Ñs""Ñt""Ñu""Ñv""Ñw""Ñx""Ñy""Ñz""Ñ{""Ñ|""Ñ}""Ñ~""Ñ""Ñ€""Ñ""Ñ‚""Ñƒ""Ñ„""Ñ…""Ñ†""Ñ‡""Ñˆ""Ñ‰""ÑŠ""Ñ‹""ÑŒ""Ñ""ÑŽ""Ñ""Ñ""Ñ‘""Ñ’""Ñ“""Ñ”""Ñ•""Ñ–""Ñ—""Ñ˜""Ñ™""Ñš""Ñ›""Ñœ""Ñ""Ñž""ÑŸ""Ñ ""Ñ¡""Ñ¢""Ñ£""Ñ¤""Ñ¥""Ñ¦""Ñ§""Ñ¨""Ñ©""Ñª""Ñ«""Ñ¬""Ñ­""Ñ®""Ñ¯""Ñ°""Ñ±""Ñ²""Ñ³""Ñ´""Ñµ""Ñ¶""Ñ·""Ñ¸""Ñ¹""Ñº""Ñ»""Ñ¼""Ñ½""Ñ¾""Ñ¿""ÑÀ""ÑÁ""ÑÂ""ÑÃ""ÑÄ""ÑÅ""ÑÆ""ÑÇ""ÑÈ""ÑÉ""ÑÊ""ÑË""ÑÌ""ÑÍ""ÑÎ""ÑÏ""ÑÐ""ÑÑ""ÑÒ""ÑÓ""ÑÔ""ÑÕ""ÑÖ""Ñ×""ÑØ""ÑÙ""ÑÚ""ÑÛ""ÑÜ""ÑÝ""ÑÞ""Ñß""Ñà""Ñá""Ñâ""Ñã""Ñä""Ñå""Ñæ""Ñç""Ñè""Ñé""Ñê""Ñë""Ñì""Ñí""Ñî""Ñï""Ñð""Ññ""Ñò""Ñó""Ñô""Ñõ""Ñö""Ñ÷""Ñø""Ñù""Ñú""Ñû""Ñü""Ñý""Ñþ""Ñÿ""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò	""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò""Ò ""Ò!""Ò#""Ò$""Ò%""Ò&""Ò'""Ò(""Ò)""Ò*""Ò+""Ò,""Ò-""Ò.";
x="Ò/""Ò0""Ò1""Ò2""Ò3""Ò4""Ò5""Ò6""Ò7""Ò8""Ò9""Ò:""Ò;""Ò<""Ò=""Ò>""Ò?""Ò@""ÒA""ÒB""ÒC""ÒD""ÒE""ÒF""ÒG""ÒH""ÒI""ÒJ""ÒK""ÒL""ÒM""ÒN""ÒO""ÒP""ÒQ""ÒR""ÒS""ÒT""ÒU""ÒV""ÒW""ÒX""ÒY""ÒZ""Ò[""Ò]""Ò^""Ò_""Ò`""Òa""Òb""Òc""Òd""Òe""Òf""Òg""Òh""Òi""Òj""Òk""Òl""Òm""Òn""Òo""Òp""Òq""Òr""Òs""Òt""Òu""Òv""Òw""Òx""Òy""Òz""Ò{""Ò|""Ò}""Ò~""Ò""Ò€""Ò""Ò‚""Òƒ""Ò„""Ò…""Ò†""Ò‡""Òˆ""Ò‰""ÒŠ""Ò‹""ÒŒ""Ò""ÒŽ""Ò""Ò""Ò‘""Ò’""Ò“""Ò”""Ò•""Ò–""Ò—""Ò˜""Ò™""Òš""Ò›""Òœ""Ò""Òž""ÒŸ""Ò ""Ò¡""Ò¢""Ò£""Ò¤""Ò¥""Ò¦""Ò§""Ò¨""Ò©""Òª""Ò«""Ò¬""Ò­""Ò®""Ò¯""Ò°""Ò±""Ò²""Ò³""Ò´""Òµ""Ò¶""Ò·""Ò¸""Ò¹""Òº""Ò»""Ò¼""Ò½""Ò¾""Ò¿""ÒÀ""ÒÁ""ÒÂ""ÒÃ""ÒÄ""ÒÅ""ÒÆ""ÒÇ""ÒÈ""ÒÉ""ÒÊ""ÒË""ÒÌ""ÒÍ""ÒÎ""ÒÏ""ÒÐ""ÒÑ""ÒÒ""ÒÓ""ÒÔ""ÒÕ""ÒÖ""Ò×""ÒØ""ÒÙ""ÒÚ""ÒÛ""ÒÜ""ÒÝ""ÒÞ""Òß""Òà""Òá""Òâ""Òã""Òä""Òå""Òæ""Òç""Òè""Òé""Òê""Òë""Òì""Òí""Òî""Òï""Òð""Òñ""Òò""Òó""Òô""Òõ""Òö""Ò÷""Òø""Òù""Òú""Òû""Òü""Òý""Òþ""Òÿ""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó	""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó""Ó ""Ó!""Ó#""Ó$""Ó%""Ó&""Ó'""Ó(""Ó)""Ó*""Ó+""Ó,""Ó-";
x="Ó.""Ó/""Ó0""Ó1""Ó2""Ó3""Ó4""Ó5""Ó6""Ó7""Ó8""Ó9""Ó:""Ó;""Ó<""Ó=""Ó>""Ó?""Ó@""ÓA""ÓB""ÓC""ÓD""ÓE""ÓF""ÓG""ÓH""ÓI""ÓJ""ÓK""ÓL""ÓM""ÓN""ÓO""ÓP""ÓQ""ÓR""ÓS""ÓT""ÓU""ÓV""ÓW""ÓX""ÓY""ÓZ""Ó[""Ó]""Ó^""Ó_""Ó`""Óa""Ób""Óc""Ód""Óe""Óf""Óg""Óh""Ói""Ój""Ók""Ól""Óm""Ón""Óo""Óp""Óq""Ór""Ós""Ót""Óu""Óv""Ów""Óx""Óy""Óz""Ó{""Ó|""Ó}""Ó~""Ó""Ó€""Ó""Ó‚""Óƒ""Ó„""Ó…""Ó†""Ó‡""Óˆ""Ó‰""ÓŠ""Ó‹""ÓŒ""Ó""ÓŽ""Ó""Ó""Ó‘""Ó’""Ó“""Ó”""Ó•""Ó–""Ó—""Ó˜""Ó™""Óš""Ó›""Óœ""Ó""Óž""ÓŸ""Ó ""Ó¡""Ó¢""Ó£""Ó¤""Ó¥""Ó¦""Ó§""Ó¨""Ó©""Óª""Ó«""Ó¬""Ó­""Ó®""Ó¯""Ó°""Ó±""Ó²""Ó³""Ó´""Óµ""Ó¶""Ó·""Ó¸""Ó¹""Óº""Ó»""Ó¼""Ó½""Ó¾""Ó¿""ÓÀ""ÓÁ""ÓÂ""ÓÃ""ÓÄ""ÓÅ""ÓÆ""ÓÇ""ÓÈ""ÓÉ""ÓÊ""ÓË""ÓÌ""ÓÍ""ÓÎ""ÓÏ""ÓÐ""ÓÑ""ÓÒ""ÓÓ""ÓÔ""ÓÕ""ÓÖ""Ó×""ÓØ""ÓÙ""ÓÚ""ÓÛ""ÓÜ""ÓÝ""ÓÞ""Óß""Óà""Óá""Óâ""Óã""Óä""Óå""Óæ""Óç""Óè""Óé""Óê""Óë""Óì""Óí""Óî""Óï""Óð""Óñ""Óò""Óó""Óô""Óõ""Óö""Ó÷""Óø""Óù""Óú""Óû""Óü""Óý""Óþ""Óÿ""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô	""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô""Ô ""Ô!""Ô#""Ô$""Ô%""Ô&""Ô'""Ô(""Ô)""Ô*""Ô+""Ô,";
x="Ô-""Ô.""Ô/""Ô0""Ô1""Ô2""Ô3""Ô4""Ô5""Ô6""Ô7""Ô8""Ô9""Ô:""Ô;""Ô<""Ô=""Ô>""Ô?""Ô@""ÔA""ÔB""ÔC""ÔD""ÔE""ÔF""ÔG""ÔH""ÔI""ÔJ""ÔK""ÔL""ÔM""ÔN""ÔO""ÔP""ÔQ""ÔR""ÔS""ÔT""ÔU""ÔV""ÔW""ÔX""ÔY""ÔZ""Ô[""Ô]""Ô^""Ô_""Ô`""Ôa""Ôb""Ôc""Ôd""Ôe""Ôf""Ôg""Ôh""Ôi""Ôj""Ôk""Ôl""Ôm""Ôn""Ôo""Ôp""Ôq""Ôr""Ôs""Ôt""Ôu""Ôv""Ôw""Ôx""Ôy""Ôz""Ô{""Ô|""Ô}""Ô~""Ô""Ô€""Ô""Ô‚""Ôƒ""Ô„""Ô…""Ô†""Ô‡""Ôˆ""Ô‰""ÔŠ""Ô‹""ÔŒ""Ô""ÔŽ""Ô""Ô""Ô‘""Ô’""Ô“""Ô”""Ô•""Ô–""Ô—""Ô˜""Ô™""Ôš""Ô›""Ôœ""Ô""Ôž""ÔŸ""Ô ""Ô¡""Ô¢""Ô£""Ô¤""Ô¥""Ô¦""Ô§""Ô¨""Ô©""Ôª""Ô«""Ô¬""Ô­""Ô®""Ô¯""Ô°""Ô±""Ô²""Ô³""Ô´""Ôµ""Ô¶""Ô·""Ô¸""Ô¹""Ôº""Ô»""Ô¼""Ô½""Ô¾""Ô¿""ÔÀ""ÔÁ""ÔÂ""ÔÃ""ÔÄ""ÔÅ""ÔÆ""ÔÇ""ÔÈ""ÔÉ""ÔÊ""ÔË""ÔÌ""ÔÍ""ÔÎ""ÔÏ""ÔÐ""ÔÑ""ÔÒ""ÔÓ""ÔÔ""ÔÕ""ÔÖ""Ô×""ÔØ""ÔÙ""ÔÚ""ÔÛ""ÔÜ""ÔÝ""ÔÞ""Ôß""Ôà""Ôá""Ôâ""Ôã""Ôä""Ôå""Ôæ""Ôç""Ôè""Ôé""Ôê""Ôë""Ôì""Ôí""Ôî""Ôï""Ôð""Ôñ""Ôò""Ôó""Ôô""Ôõ""Ôö""Ô÷""Ôø""Ôù""Ôú""Ôû""Ôü""Ôý""Ôþ""Ôÿ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ	""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ""Õ ""Õ!""Õ#""Õ$""Õ%""Õ&""Õ'""Õ(""Õ)""Õ*""Õ+";
x="Õ,""Õ-""Õ.""Õ/""Õ0""Õ1""Õ2""Õ3""Õ4""Õ5""Õ6""Õ7""Õ8""Õ9""Õ:""Õ;""Õ<""Õ=""Õ>""Õ?""Õ@""ÕA""ÕB""ÕC""ÕD""ÕE""ÕF""ÕG""ÕH""ÕI""ÕJ""ÕK""ÕL""ÕM""ÕN""ÕO""ÕP""ÕQ""ÕR""ÕS""ÕT""ÕU""ÕV""ÕW""ÕX""ÕY""ÕZ""Õ[""Õ]""Õ^""Õ_""Õ`""Õa""Õb""Õc""Õd""Õe""Õf""Õg""Õh""Õi""Õj""Õk""Õl""Õm""Õn""Õo""Õp""Õq""Õr""Õs""Õt""Õu""Õv""Õw""Õx""Õy""Õz""Õ{""Õ|""Õ}""Õ~""Õ""Õ€""Õ""Õ‚""Õƒ""Õ„""Õ…""Õ†""Õ‡""Õˆ""Õ‰""ÕŠ""Õ‹""ÕŒ""Õ""ÕŽ""Õ""Õ""Õ‘""Õ’""Õ“""Õ”""Õ•""Õ–""Õ—""Õ˜""Õ™""Õš""Õ›""Õœ""Õ""Õž""ÕŸ""Õ ""Õ¡""Õ¢""Õ£""Õ¤""Õ¥""Õ¦""Õ§""Õ¨""Õ©""Õª""Õ«""Õ¬""Õ­""Õ®""Õ¯""Õ°""Õ±""Õ²""Õ³""Õ´""Õµ""Õ¶""Õ·""Õ¸""Õ¹""Õº""Õ»""Õ¼""Õ½""Õ¾""Õ¿""ÕÀ""ÕÁ""ÕÂ""ÕÃ""ÕÄ""ÕÅ""ÕÆ""ÕÇ""ÕÈ""ÕÉ""ÕÊ""ÕË""ÕÌ""ÕÍ""ÕÎ""ÕÏ""ÕÐ""ÕÑ""ÕÒ""ÕÓ""ÕÔ""ÕÕ""ÕÖ""Õ×""ÕØ""ÕÙ""ÕÚ""ÕÛ""ÕÜ""ÕÝ""ÕÞ""Õß""Õà""Õá""Õâ""Õã""Õä""Õå""Õæ""Õç""Õè""Õé""Õê""Õë""Õì""Õí""Õî""Õï""Õð""Õñ""Õò""Õó""Õô""Õõ""Õö""Õ÷""Õø""Õù""Õú""Õû""Õü""Õý""Õþ""Õÿ""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö	""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö""Ö ""Ö!""Ö#""Ö$""Ö%""Ö&""Ö'""Ö(""Ö)""Ö*";
x="Ö+""Ö,""Ö-""Ö.""Ö/""Ö0""Ö1""Ö2""Ö3""Ö4""Ö5""Ö6""Ö7""Ö8""Ö9""Ö:""Ö;""Ö<""Ö=""Ö>""Ö?""Ö@""ÖA""ÖB""ÖC""ÖD""ÖE""ÖF""ÖG""ÖH""ÖI""ÖJ""ÖK""ÖL""ÖM""ÖN""ÖO""ÖP""ÖQ""ÖR""ÖS""ÖT""ÖU""ÖV""ÖW""ÖX""ÖY""ÖZ""Ö[""Ö]""Ö^""Ö_""Ö`""Öa""Öb""Öc""Öd""Öe""Öf""Ög""Öh""Öi""Öj""Ök""Öl""Öm""Ön""Öo""Öp""Öq""Ör""Ös""Öt""Öu""Öv""Öw""Öx""Öy""Öz""Ö{""Ö|""Ö}""Ö~""Ö""Ö€""Ö""Ö‚""Öƒ""Ö„""Ö…""Ö†""Ö‡""Öˆ""Ö‰""ÖŠ""Ö‹""ÖŒ""Ö""ÖŽ""Ö""Ö""Ö‘""Ö’""Ö“""Ö”""Ö•""Ö–""Ö—""Ö˜""Ö™""Öš""Ö›""Öœ""Ö""Öž""ÖŸ""Ö ""Ö¡""Ö¢""Ö£""Ö¤""Ö¥""Ö¦""Ö§""Ö¨""Ö©""Öª""Ö«""Ö¬""Ö­""Ö®""Ö¯""Ö°""Ö±""Ö²""Ö³""Ö´""Öµ""Ö¶""Ö·""Ö¸""Ö¹""Öº""Ö»""Ö¼""Ö½""Ö¾""Ö¿""ÖÀ""ÖÁ""ÖÂ""ÖÃ""ÖÄ""ÖÅ""ÖÆ""ÖÇ""ÖÈ""ÖÉ""ÖÊ""ÖË""ÖÌ""ÖÍ""ÖÎ""ÖÏ""ÖÐ""ÖÑ""ÖÒ""ÖÓ""ÖÔ""ÖÕ""ÖÖ""Ö×""ÖØ""ÖÙ""ÖÚ""ÖÛ""ÖÜ""ÖÝ""ÖÞ""Öß""Öà""Öá""Öâ""Öã""Öä""Öå""Öæ""Öç""Öè""Öé""Öê""Öë""Öì""Öí""Öî""Öï""Öð""Öñ""Öò""Öó""Öô""Öõ""Öö""Ö÷""Öø""Öù""Öú""Öû""Öü""Öý""Öþ""Öÿ""×""×""×""×""×""×""×""×""×	""×""×""×""×""×""×""×""×""×""×""×""×""×""×""×""×""×""×""×""×""× ""×!""×#""×$""×%""×&""×'""×(""×)";
x="×*""×+""×,""×-""×.""×/""×0""×1""×2""×3""×4""×5""×6""×7""×8""×9""×:""×;""×<""×=""×>""×?""×@""×A""×B""×C""×D""×E""×F""×G""×H""×I""×J""×K""×L""×M""×N""×O""×P""×Q""×R""×S""×T""×U""×V""×W""×X""×Y""×Z""×[""×]""×^""×_""×`""×a""×b""×c""×d""×e""×f""×g""×h""×i""×j""×k""×l""×m""×n""×o""×p""×q""×r""×s""×t""×u""×v""×w""×x""×y""×z""×{""×|""×}""×~""×""×€""×""×‚""×ƒ""×„""×…""×†""×‡""×ˆ""×‰""×Š""×‹""×Œ""×""×Ž""×""×""×‘""×’""×“""×”""×•""×–""×—""×˜""×™""×š""×›""×œ""×""×ž""×Ÿ""× ""×¡""×¢""×£""×¤""×¥""×¦""×§""×¨""×©""×ª""×«""×¬""×­""×®""×¯""×°""×±""×²""×³""×´""×µ""×¶""×·""×¸""×¹""×º""×»""×¼""×½""×¾""×¿""×À""×Á""×Â""×Ã""×Ä""×Å""×Æ""×Ç""×È""×É""×Ê""×Ë""×Ì""×Í""×Î""×Ï""×Ð""×Ñ""×Ò""×Ó""×Ô""×Õ""×Ö""××""×Ø""×Ù""×Ú""×Û""×Ü""×Ý""×Þ""×ß""×à""×á""×â""×ã""×ä""×å""×æ""×ç""×è""×é""×ê""×ë""×ì""×í""×î""×ï""×ð""×ñ""×ò""×ó""×ô""×õ""×ö""×÷""×ø""×ù""×ú""×û""×ü""×ý""×þ""×ÿ""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø	""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø""Ø ""Ø!""Ø#""Ø$""Ø%""Ø&""Ø'""Ø(";
x="Ø)""Ø*""Ø+""Ø,""Ø-""Ø.""Ø/""Ø0""Ø1""Ø2""Ø3""Ø4""Ø5""Ø6""Ø7""Ø8""Ø9""Ø:""Ø;""Ø<""Ø=""Ø>""Ø?""Ø@""ØA""ØB""ØC""ØD""ØE""ØF""ØG""ØH""ØI""ØJ""ØK""ØL""ØM""ØN""ØO""ØP""ØQ""ØR""ØS""ØT""ØU""ØV""ØW""ØX""ØY""ØZ""Ø[""Ø]""Ø^""Ø_""Ø`""Øa""Øb""Øc""Ød""Øe""Øf""Øg""Øh""Øi""Øj""Øk""Øl""Øm""Øn""Øo""Øp""Øq""Ør""Øs""Øt""Øu""Øv""Øw""Øx""Øy""Øz""Ø{""Ø|""Ø}""Ø~""Ø""Ø€""Ø""Ø‚""Øƒ""Ø„""Ø…""Ø†""Ø‡""Øˆ""Ø‰""ØŠ""Ø‹""ØŒ""Ø""ØŽ""Ø""Ø""Ø‘""Ø’""Ø“""Ø”""Ø•""Ø–""Ø—""Ø˜""Ø™""Øš""Ø›""Øœ""Ø""Øž""ØŸ""Ø ""Ø¡""Ø¢""Ø£""Ø¤""Ø¥""Ø¦""Ø§""Ø¨""Ø©""Øª""Ø«""Ø¬""Ø­""Ø®""Ø¯""Ø°""Ø±""Ø²""Ø³""Ø´""Øµ""Ø¶""Ø·""Ø¸""Ø¹""Øº""Ø»""Ø¼""Ø½""Ø¾""Ø¿""ØÀ""ØÁ""ØÂ""ØÃ""ØÄ""ØÅ""ØÆ""ØÇ""ØÈ""ØÉ""ØÊ""ØË""ØÌ""ØÍ""ØÎ""ØÏ""ØÐ""ØÑ""ØÒ""ØÓ""ØÔ""ØÕ""ØÖ""Ø×""ØØ""ØÙ""ØÚ""ØÛ""ØÜ""ØÝ""ØÞ""Øß""Øà""Øá""Øâ""Øã""Øä""Øå""Øæ""Øç""Øè""Øé""Øê""Øë""Øì""Øí""Øî""Øï""Øð""Øñ""Øò""Øó""Øô""Øõ""Øö""Ø÷""Øø""Øù""Øú""Øû""Øü""Øý""Øþ""Øÿ""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù	""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù""Ù ""Ù!""Ù#""Ù$""Ù%""Ù&""Ù'";
x="Ù(""Ù)""Ù*""Ù+""Ù,""Ù-""Ù.""Ù/""Ù0""Ù1""Ù2""Ù3""Ù4""Ù5""Ù6""Ù7""Ù8""Ù9""Ù:""Ù;""Ù<""Ù=""Ù>""Ù?""Ù@""ÙA""ÙB""ÙC""ÙD""ÙE""ÙF""ÙG""ÙH""ÙI""ÙJ""ÙK""ÙL""ÙM""ÙN""ÙO""ÙP""ÙQ""ÙR""ÙS""ÙT""ÙU""ÙV""ÙW""ÙX""ÙY""ÙZ""Ù[""Ù]""Ù^""Ù_""Ù`""Ùa""Ùb""Ùc""Ùd""Ùe""Ùf""Ùg""Ùh""Ùi""Ùj""Ùk""Ùl""Ùm""Ùn""Ùo""Ùp""Ùq""Ùr""Ùs""Ùt""Ùu""Ùv""Ùw""Ùx""Ùy""Ùz""Ù{""Ù|""Ù}""Ù~""Ù""Ù€""Ù""Ù‚""Ùƒ""Ù„""Ù…""Ù†""Ù‡""Ùˆ""Ù‰""ÙŠ""Ù‹""ÙŒ""Ù""ÙŽ""Ù""Ù""Ù‘""Ù’""Ù“""Ù”""Ù•""Ù–""Ù—""Ù˜""Ù™""Ùš""Ù›""Ùœ""Ù""Ùž""ÙŸ""Ù ""Ù¡""Ù¢""Ù£""Ù¤""Ù¥""Ù¦""Ù§""Ù¨""Ù©""Ùª""Ù«""Ù¬""Ù­""Ù®""Ù¯""Ù°""Ù±""Ù²""Ù³""Ù´""Ùµ""Ù¶""Ù·""Ù¸""Ù¹""Ùº""Ù»""Ù¼""Ù½""Ù¾""Ù¿""ÙÀ""ÙÁ""ÙÂ""ÙÃ""ÙÄ""ÙÅ""ÙÆ""ÙÇ""ÙÈ""ÙÉ""ÙÊ""ÙË""ÙÌ""ÙÍ""ÙÎ""ÙÏ""ÙÐ""ÙÑ""ÙÒ""ÙÓ""ÙÔ""ÙÕ""ÙÖ""Ù×""ÙØ""ÙÙ""ÙÚ""ÙÛ""ÙÜ""ÙÝ""ÙÞ""Ùß""Ùà""Ùá""Ùâ""Ùã""Ùä""Ùå""Ùæ""Ùç""Ùè""Ùé""Ùê""Ùë""Ùì""Ùí""Ùî""Ùï""Ùð""Ùñ""Ùò""Ùó""Ùô""Ùõ""Ùö""Ù÷""Ùø""Ùù""Ùú""Ùû""Ùü""Ùý""Ùþ""Ùÿ""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú	""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú""Ú ""Ú!""Ú#""Ú$""Ú%""Ú&";
x="Ú'""Ú(""Ú)""Ú*""Ú+""Ú,""Ú-""Ú.""Ú/""Ú0""Ú1""Ú2""Ú3""Ú4""Ú5""Ú6""Ú7""Ú8""Ú9""Ú:""Ú;""Ú<""Ú=""Ú>""Ú?""Ú@""ÚA""ÚB""ÚC""ÚD""ÚE""ÚF""ÚG""ÚH""ÚI""ÚJ""ÚK""ÚL""ÚM""ÚN""ÚO""ÚP""ÚQ""ÚR""ÚS""ÚT""ÚU""ÚV""ÚW""ÚX""ÚY""ÚZ""Ú[""Ú]""Ú^""Ú_""Ú`""Úa""Úb""Úc""Úd""Úe""Úf""Úg""Úh""Úi""Új""Úk""Úl""Úm""Ún""Úo""Úp""Úq""Úr""Ús""Út""Úu""Úv""Úw""Úx""Úy""Úz""Ú{""Ú|""Ú}""Ú~""Ú""Ú€""Ú""Ú‚""Úƒ""Ú„""Ú…""Ú†""Ú‡""Úˆ""Ú‰""ÚŠ""Ú‹""ÚŒ""Ú""ÚŽ""Ú""Ú""Ú‘""Ú’""Ú“""Ú”""Ú•""Ú–""Ú—""Ú˜""Ú™""Úš""Ú›""Úœ""Ú""Úž""ÚŸ""Ú ""Ú¡""Ú¢""Ú£""Ú¤""Ú¥""Ú¦""Ú§""Ú¨""Ú©""Úª""Ú«""Ú¬""Ú­""Ú®""Ú¯""Ú°""Ú±""Ú²""Ú³""Ú´""Úµ""Ú¶""Ú·""Ú¸""Ú¹""Úº""Ú»""Ú¼""Ú½""Ú¾""Ú¿""ÚÀ""ÚÁ""ÚÂ""ÚÃ""ÚÄ""ÚÅ""ÚÆ""ÚÇ""ÚÈ""ÚÉ""ÚÊ""ÚË""ÚÌ""ÚÍ""ÚÎ""ÚÏ""ÚÐ""ÚÑ""ÚÒ""ÚÓ""ÚÔ""ÚÕ""ÚÖ""Ú×""ÚØ""ÚÙ""ÚÚ""ÚÛ""ÚÜ""ÚÝ""ÚÞ""Úß""Úà""Úá""Úâ""Úã""Úä""Úå""Úæ""Úç""Úè""Úé""Úê""Úë""Úì""Úí""Úî""Úï""Úð""Úñ""Úò""Úó""Úô""Úõ""Úö""Ú÷""Úø""Úù""Úú""Úû""Úü""Úý""Úþ""Úÿ""Û""Û""Û""Û""Û""Û""Û""Û""Û	""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û""Û ""Û!""Û#""Û$""Û%";
x="Û&""Û'""Û(""Û)""Û*""Û+""Û,""Û-""Û.""Û/""Û0""Û1""Û2""Û3""Û4""Û5""Û6""Û7""Û8""Û9""Û:""Û;""Û<""Û=""Û>""Û?""Û@""ÛA""ÛB""ÛC""ÛD""ÛE""ÛF""ÛG""ÛH""ÛI""ÛJ""ÛK""ÛL""ÛM""ÛN""ÛO""ÛP""ÛQ""ÛR""ÛS""ÛT""ÛU""ÛV""ÛW""ÛX""ÛY""ÛZ""Û[""Û]""Û^""Û_""Û`""Ûa""Ûb""Ûc""Ûd""Ûe""Ûf""Ûg""Ûh""Ûi""Ûj""Ûk""Ûl""Ûm""Ûn""Ûo""Ûp""Ûq""Ûr""Ûs""Ût""Ûu""Ûv""Ûw""Ûx""Ûy""Ûz""Û{""Û|""Û}""Û~""Û""Û€""Û""Û‚""Ûƒ""Û„""Û…""Û†""Û‡""Ûˆ""Û‰""ÛŠ""Û‹""ÛŒ""Û""ÛŽ""Û""Û""Û‘""Û’""Û“""Û”""Û•""Û–""Û—""Û˜""Û™""Ûš""Û›""Ûœ""Û""Ûž""ÛŸ""Û ""Û¡""Û¢""Û£""Û¤""Û¥""Û¦""Û§""Û¨""Û©""Ûª""Û«""Û¬""Û­""Û®""Û¯""Û°""Û±""Û²""Û³""Û´""Ûµ""Û¶""Û·""Û¸""Û¹""Ûº""Û»""Û¼""Û½""Û¾""Û¿""ÛÀ""ÛÁ""ÛÂ""ÛÃ""ÛÄ""ÛÅ""ÛÆ""ÛÇ""ÛÈ""ÛÉ""ÛÊ""ÛË""ÛÌ""ÛÍ""ÛÎ""ÛÏ""ÛÐ""ÛÑ""ÛÒ""ÛÓ""ÛÔ""ÛÕ""ÛÖ""Û×""ÛØ""ÛÙ""ÛÚ""ÛÛ""ÛÜ""ÛÝ""ÛÞ""Ûß""Ûà""Ûá""Ûâ""Ûã""Ûä""Ûå""Ûæ""Ûç""Ûè""Ûé""Ûê""Ûë""Ûì""Ûí""Ûî""Ûï""Ûð""Ûñ""Ûò""Ûó""Ûô""Ûõ""Ûö""Û÷""Ûø""Ûù""Ûú""Ûû""Ûü""Ûý""Ûþ""Ûÿ""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü	""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü""Ü ""Ü!""Ü#""Ü$";
x="Ü%""Ü&""Ü'""Ü(""Ü)""Ü*""Ü+""Ü,""Ü-""Ü.""Ü/""Ü0""Ü1""Ü2""Ü3""Ü4""Ü5""Ü6""Ü7""Ü8""Ü9""Ü:""Ü;""Ü<""Ü=""Ü>""Ü?""Ü@""ÜA""ÜB""ÜC""ÜD""ÜE""ÜF""ÜG""ÜH""ÜI""ÜJ""ÜK""ÜL""ÜM""ÜN""ÜO""ÜP""ÜQ""ÜR""ÜS""ÜT""ÜU""ÜV""ÜW""ÜX""ÜY""ÜZ""Ü[""Ü]""Ü^""Ü_""Ü`""Üa""Üb""Üc""Üd""Üe""Üf""Üg""Üh""Üi""Üj""Ük""Ül""Üm""Ün""Üo""Üp""Üq""Ür""Üs""Üt""Üu""Üv""Üw""Üx""Üy""Üz""Ü{""Ü|""Ü}""Ü~""Ü""Ü€""Ü""Ü‚""Üƒ""Ü„""Ü…""Ü†""Ü‡""Üˆ""Ü‰""ÜŠ""Ü‹""ÜŒ""Ü""ÜŽ""Ü""Ü""Ü‘""Ü’""Ü“""Ü”""Ü•""Ü–""Ü—""Ü˜""Ü™""Üš""Ü›""Üœ""Ü""Üž""ÜŸ""Ü ""Ü¡""Ü¢""Ü£""Ü¤""Ü¥""Ü¦""Ü§""Ü¨""Ü©""Üª""Ü«""Ü¬""Ü­""Ü®""Ü¯""Ü°""Ü±""Ü²""Ü³""Ü´""Üµ""Ü¶""Ü·""Ü¸""Ü¹""Üº""Ü»""Ü¼""Ü½""Ü¾""Ü¿""ÜÀ""ÜÁ""ÜÂ""ÜÃ""ÜÄ""ÜÅ""ÜÆ""ÜÇ""ÜÈ""ÜÉ""ÜÊ""ÜË""ÜÌ""ÜÍ""ÜÎ""ÜÏ""ÜÐ""ÜÑ""ÜÒ""ÜÓ""ÜÔ""ÜÕ""ÜÖ""Ü×""ÜØ""ÜÙ""ÜÚ""ÜÛ""ÜÜ""ÜÝ""ÜÞ""Üß""Üà""Üá""Üâ""Üã""Üä""Üå""Üæ""Üç""Üè""Üé""Üê""Üë""Üì""Üí""Üî""Üï""Üð""Üñ""Üò""Üó""Üô""Üõ""Üö""Ü÷""Üø""Üù""Üú""Üû""Üü""Üý""Üþ""Üÿ""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý	""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý""Ý ""Ý!""Ý#";
x="Ý$""Ý%""Ý&""Ý'""Ý(""Ý)""Ý*""Ý+""Ý,""Ý-""Ý.""Ý/""Ý0""Ý1""Ý2""Ý3""Ý4""Ý5""Ý6""Ý7""Ý8""Ý9""Ý:""Ý;""Ý<""Ý=""Ý>""Ý?""Ý@""ÝA""ÝB""ÝC""ÝD""ÝE""ÝF""ÝG""ÝH""ÝI""ÝJ""ÝK""ÝL""ÝM""ÝN""ÝO""ÝP""ÝQ""ÝR""ÝS""ÝT""ÝU""ÝV""ÝW""ÝX""ÝY""ÝZ""Ý[""Ý]""Ý^""Ý_""Ý`""Ýa""Ýb""Ýc""Ýd""Ýe""Ýf""Ýg""Ýh""Ýi""Ýj""Ýk""Ýl""Ým""Ýn""Ýo""Ýp""Ýq""Ýr""Ýs""Ýt""Ýu""Ýv""Ýw""Ýx""Ýy""Ýz""Ý{""Ý|""Ý}""Ý~""Ý""Ý€""Ý""Ý‚""Ýƒ""Ý„""Ý…""Ý†""Ý‡""Ýˆ""Ý‰""ÝŠ""Ý‹""ÝŒ""Ý""ÝŽ""Ý""Ý""Ý‘""Ý’""Ý“""Ý”""Ý•""Ý–""Ý—""Ý˜""Ý™""Ýš""Ý›""Ýœ""Ý""Ýž""ÝŸ""Ý ""Ý¡""Ý¢""Ý£""Ý¤""Ý¥""Ý¦""Ý§""Ý¨""Ý©""Ýª""Ý«""Ý¬""Ý­""Ý®""Ý¯""Ý°""Ý±""Ý²""Ý³""Ý´""Ýµ""Ý¶""Ý·""Ý¸""Ý¹""Ýº""Ý»""Ý¼""Ý½""Ý¾""Ý¿""ÝÀ""ÝÁ""ÝÂ""ÝÃ""ÝÄ""ÝÅ""ÝÆ""ÝÇ""ÝÈ""ÝÉ""ÝÊ""ÝË""ÝÌ""ÝÍ""ÝÎ""ÝÏ""ÝÐ""ÝÑ""ÝÒ""ÝÓ""ÝÔ""ÝÕ""ÝÖ""Ý×""ÝØ""ÝÙ""ÝÚ""ÝÛ""ÝÜ""ÝÝ""ÝÞ""Ýß""Ýà""Ýá""Ýâ""Ýã""Ýä""Ýå""Ýæ""Ýç""Ýè""Ýé""Ýê""Ýë""Ýì""Ýí""Ýî""Ýï""Ýð""Ýñ""Ýò""Ýó""Ýô""Ýõ""Ýö""Ý÷""Ýø""Ýù""Ýú""Ýû""Ýü""Ýý""Ýþ""Ýÿ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ	""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ""Þ ""Þ!";
x="Þ#""Þ$""Þ%""Þ&""Þ'""Þ(""Þ)""Þ*""Þ+""Þ,""Þ-""Þ.""Þ/""Þ0""Þ1""Þ2""Þ3""Þ4""Þ5""Þ6""Þ7""Þ8""Þ9""Þ:""Þ;""Þ<""Þ=""Þ>""Þ?""Þ@""ÞA""ÞB""ÞC""ÞD""ÞE""ÞF""ÞG""ÞH""ÞI""ÞJ""ÞK""ÞL""ÞM""ÞN""ÞO""ÞP""ÞQ""ÞR""ÞS""ÞT""ÞU""ÞV""ÞW""ÞX""ÞY""ÞZ""Þ[""Þ]""Þ^""Þ_""Þ`""Þa""Þb""Þc""Þd""Þe""Þf""Þg""Þh""Þi""Þj""Þk""Þl""Þm""Þn""Þo""Þp""Þq""Þr""Þs""Þt""Þu""Þv""Þw""Þx""Þy""Þz""Þ{""Þ|""Þ}""Þ~""Þ""Þ€""Þ""Þ‚""Þƒ""Þ„""Þ…""Þ†""Þ‡""Þˆ""Þ‰""ÞŠ""Þ‹""ÞŒ""Þ""ÞŽ""Þ""Þ""Þ‘""Þ’""Þ“""Þ”""Þ•""Þ–""Þ—""Þ˜""Þ™""Þš""Þ›""Þœ""Þ""Þž""ÞŸ""Þ ""Þ¡""Þ¢""Þ£""Þ¤""Þ¥""Þ¦""Þ§""Þ¨""Þ©""Þª""Þ«""Þ¬""Þ­""Þ®""Þ¯""Þ°""Þ±""Þ²""Þ³""Þ´""Þµ""Þ¶""Þ·""Þ¸""Þ¹""Þº""Þ»""Þ¼""Þ½""Þ¾""Þ¿""ÞÀ""ÞÁ""ÞÂ""ÞÃ""ÞÄ""ÞÅ""ÞÆ""ÞÇ""ÞÈ""ÞÉ""ÞÊ""ÞË""ÞÌ""ÞÍ""ÞÎ""ÞÏ""ÞÐ""ÞÑ""ÞÒ""ÞÓ""ÞÔ""ÞÕ""ÞÖ""Þ×""ÞØ""ÞÙ""ÞÚ""ÞÛ""ÞÜ""ÞÝ""ÞÞ""Þß""Þà""Þá""Þâ""Þã""Þä""Þå""Þæ""Þç""Þè""Þé""Þê""Þë""Þì""Þí""Þî""Þï""Þð""Þñ""Þò""Þó""Þô""Þõ""Þö""Þ÷""Þø""Þù""Þú""Þû""Þü""Þý""Þþ""Þÿ""ß""ß""ß""ß""ß""ß""ß""ß""ß	""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß""ß ";
x="ß!""ß#""ß$""ß%""ß&""ß'""ß(""ß)""ß*""ß+""ß,""ß-""ß.""ß/""ß0""ß1""ß2""ß3""ß4""ß5""ß6""ß7""ß8""ß9""ß:""ß;""ß<""ß=""ß>""ß?""ß@""ßA""ßB""ßC""ßD""ßE""ßF""ßG""ßH""ßI""ßJ""ßK""ßL""ßM""ßN""ßO""ßP""ßQ""ßR""ßS""ßT""ßU""ßV""ßW""ßX""ßY""ßZ""ß[""ß]""ß^""ß_""ß`""ßa""ßb""ßc""ßd""ße""ßf""ßg""ßh""ßi""ßj""ßk""ßl""ßm""ßn""ßo""ßp""ßq""ßr""ßs""ßt""ßu""ßv""ßw""ßx""ßy""ßz""ß{""ß|""ß}""ß~""ß""ß€""ß""ß‚""ßƒ""ß„""ß…""ß†""ß‡""ßˆ""ß‰""ßŠ""ß‹""ßŒ""ß""ßŽ""ß""ß""ß‘""ß’""ß“""ß”""ß•""ß–""ß—""ß˜""ß™""ßš""ß›""ßœ""ß""ßž""ßŸ""ß ""ß¡""ß¢""ß£""ß¤""ß¥""ß¦""ß§""ß¨""ß©""ßª""ß«""ß¬""ß­""ß®""ß¯""ß°""ß±""ß²""ß³""ß´""ßµ""ß¶""ß·""ß¸""ß¹""ßº""ß»""ß¼""ß½""ß¾""ß¿""ßÀ""ßÁ""ßÂ""ßÃ""ßÄ""ßÅ""ßÆ""ßÇ""ßÈ""ßÉ""ßÊ""ßË""ßÌ""ßÍ""ßÎ""ßÏ""ßÐ""ßÑ""ßÒ""ßÓ""ßÔ""ßÕ""ßÖ""ß×""ßØ""ßÙ""ßÚ""ßÛ""ßÜ""ßÝ""ßÞ""ßß""ßà""ßá""ßâ""ßã""ßä""ßå""ßæ""ßç""ßè""ßé""ßê""ßë""ßì""ßí""ßî""ßï""ßð""ßñ""ßò""ßó""ßô""ßõ""ßö""ß÷""ßø""ßù""ßú""ßû""ßü""ßý""ßþ""ßÿ""à""à""à""à""à""à""à""à""à	""à""à""à""à""à""à""à""à""à""à""à""à""à""à""à""à""à""à""à""à";
x="à ""à!""à#""à$""à%""à&""à'""à(""à)""à*""à+""à,""à-""à.""à/""à0""à1""à2""à3""à4""à5""à6""à7""à8""à9""à:""à;""à<""à=""à>""à?""à@""àA""àB""àC""àD""àE""àF""àG""àH""àI""àJ""àK""àL""àM""àN""àO""àP""àQ""àR""àS""àT""àU""àV""àW""àX""àY""àZ""à[""à]""à^""à_""à`""àa""àb""àc""àd""àe""àf""àg""àh""ài""àj""àk""àl""àm""àn""ào""àp""àq""àr""às""àt""àu""àv""àw""àx""ày""àz""à{""à|""à}""à~""à""à€""à""à‚""àƒ""à„""à…""à†""à‡""àˆ""à‰""àŠ""à‹""àŒ""à""àŽ""à""à""à‘""à’""à“""à”""à•""à–""à—""à˜""à™""àš""à›""àœ""à""àž""àŸ""à ""à¡""à¢""à£""à¤""à¥""à¦""à§""à¨""à©""àª""à«""à¬""à­""à®""à¯""à°""à±""à²""à³""à´""àµ""à¶""à·""à¸""à¹""àº""à»""à¼""à½""à¾""à¿""àÀ""àÁ""àÂ""àÃ""àÄ""àÅ""àÆ""àÇ""àÈ""àÉ""àÊ""àË""àÌ""àÍ""àÎ""àÏ""àÐ""àÑ""àÒ""àÓ""àÔ""àÕ""àÖ""à×""àØ""àÙ""àÚ""àÛ""àÜ""àÝ""àÞ""àß""àà""àá""àâ""àã""àä""àå""àæ""àç""àè""àé""àê""àë""àì""àí""àî""àï""àð""àñ""àò""àó""àô""àõ""àö""à÷""àø""àù""àú""àû""àü""àý""àþ""àÿ""á""á""á""á""á""á""á""á""á	""á""á""á""á""á""á""á""á""á""á""á""á""á""á""á""á""á""á""á";
x="á""á ""á!""á#""á$""á%""á&""á'""á(""á)""á*""á+""á,""á-""á.""á/""á0""á1""á2""á3""á4""á5""á6""á7""á8""á9""á:""á;""á<""á=""á>""á?""á@""áA""áB""áC""áD""áE""áF""áG""áH""áI""áJ""áK""áL""áM""áN""áO""áP""áQ""áR""áS""áT""áU""áV""áW""áX""áY""áZ""á[""á]""á^""á_""á`""áa""áb""ác""ád""áe""áf""ág""áh""ái""áj""ák""ál""ám""án""áo""áp""áq""ár""ás""át""áu""áv""áw""áx""áy""áz""á{""á|""á}""á~""á""á€""á""á‚""áƒ""á„""á…""á†""á‡""áˆ""á‰""áŠ""á‹""áŒ""á""áŽ""á""á""á‘""á’""á“""á”""á•""á–""á—""á˜""á™""áš""á›""áœ""á""áž""áŸ""á ""á¡""á¢""á£""á¤""á¥""á¦""á§""á¨""á©""áª""á«""á¬""á­""á®""á¯""á°""á±""á²""á³""á´""áµ""á¶""á·""á¸""á¹""áº""á»""á¼""á½""á¾""á¿""áÀ""áÁ""áÂ""áÃ""áÄ""áÅ""áÆ""áÇ""áÈ""áÉ""áÊ""áË""áÌ""áÍ""áÎ""áÏ""áÐ""áÑ""áÒ""áÓ""áÔ""áÕ""áÖ""á×""áØ""áÙ""áÚ""áÛ""áÜ""áÝ""áÞ""áß""áà""áá""áâ""áã""áä""áå""áæ""áç""áè""áé""áê""áë""áì""áí""áî""áï""áð""áñ""áò""áó""áô""áõ""áö""á÷""áø""áù""áú""áû""áü""áý""áþ""áÿ""â""â""â""â""â""â""â""â""â	""â""â""â""â""â""â""â""â""â""â""â""â""â""â""â""â""â""â";
x="â""â""â ""â!""â#""â$""â%""â&""â'""â(""â)""â*""â+""â,""â-""â.""â/""â0""â1""â2""â3""â4""â5""â6""â7""â8""â9""â:""â;""â<""â=""â>""â?""â@""âA""âB""âC""âD""âE""âF""âG""âH""âI""âJ""âK""âL""âM""âN""âO""âP""âQ""âR""âS""âT""âU""âV""âW""âX""âY""âZ""â[""â]""â^""â_""â`""âa""âb""âc""âd""âe""âf""âg""âh""âi""âj""âk""âl""âm""ân""âo""âp""âq""âr""âs""ât""âu""âv""âw""âx""ây""âz""â{""â|""â}""â~""â""â€""â""â‚""âƒ""â„""â…""â†""â‡""âˆ""â‰""âŠ""â‹""âŒ""â""âŽ""â""â""â‘""â’""â“""â”""â•""â–""â—""â˜""â™""âš""â›""âœ""â""âž""âŸ""â ""â¡""â¢""â£""â¤""â¥""â¦""â§""â¨""â©""âª""â«""â¬""â­""â®""â¯""â°""â±""â²""â³""â´""âµ""â¶""â·""â¸""â¹""âº""â»""â¼""â½""â¾""â¿""âÀ""âÁ""âÂ""âÃ""âÄ""âÅ""âÆ""âÇ""âÈ""âÉ""âÊ""âË""âÌ""âÍ""âÎ""âÏ""âÐ""âÑ""âÒ""âÓ""âÔ""âÕ""âÖ""â×""âØ""âÙ""âÚ""âÛ""âÜ""âÝ""âÞ""âß""âà""âá""ââ""âã""âä""âå""âæ""âç""âè""âé""âê""âë""âì""âí""âî""âï""âð""âñ""âò""âó""âô""âõ""âö""â÷""âø""âù""âú""âû""âü""âý""âþ""âÿ""ã""ã""ã""ã""ã""ã""ã""ã""ã	""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã""ã";
x="ã""ã""ã""ã ""ã!""ã#""ã$""ã%""ã&""ã'""ã(""ã)""ã*""ã+""ã,""ã-""ã.""ã/""ã0""ã1""ã2""ã3""ã4""ã5""ã6""ã7""ã8""ã9""ã:""ã;""ã<""ã=""ã>""ã?""ã@""ãA""ãB""ãC""ãD""ãE""ãF""ãG""ãH""ãI""ãJ""ãK""ãL""ãM""ãN""ãO""ãP""ãQ""ãR""ãS""ãT""ãU""ãV""ãW""ãX""ãY""ãZ""ã[""ã]""ã^""ã_""ã`""ãa""ãb""ãc""ãd""ãe""ãf""ãg""ãh""ãi""ãj""ãk""ãl""ãm""ãn""ão""ãp""ãq""ãr""ãs""ãt""ãu""ãv""ãw""ãx""ãy""ãz""ã{""ã|""ã}""ã~""ã""ã€""ã""ã‚""ãƒ""ã„""ã…""ã†""ã‡""ãˆ""ã‰""ãŠ""ã‹""ãŒ""ã""ãŽ""ã""ã""ã‘""ã’""ã“""ã”""ã•""ã–""ã—""ã˜""ã™""ãš""ã›""ãœ""ã""ãž""ãŸ""ã ""ã¡""ã¢""ã£""ã¤""ã¥""ã¦""ã§""ã¨""ã©""ãª""ã«""ã¬""ã­""ã®""ã¯""ã°""ã±""ã²""ã³""ã´""ãµ""ã¶""ã·""ã¸""ã¹""ãº""ã»""ã¼""ã½""ã¾""ã¿""ãÀ""ãÁ""ãÂ""ãÃ""ãÄ""ãÅ""ãÆ""ãÇ""ãÈ""ãÉ""ãÊ""ãË""ãÌ""ãÍ""ãÎ""ãÏ""ãÐ""ãÑ""ãÒ""ãÓ""ãÔ""ãÕ""ãÖ""ã×""ãØ""ãÙ""ãÚ""ãÛ""ãÜ""ãÝ""ãÞ""ãß""ãà""ãá""ãâ""ãã""ãä""ãå""ãæ""ãç""ãè""ãé""ãê""ãë""ãì""ãí""ãî""ãï""ãð""ãñ""ãò""ãó""ãô""ãõ""ãö""ã÷""ãø""ãù""ãú""ãû""ãü""ãý""ãþ""ãÿ""ä""ä""ä""ä""ä""ä""ä""ä""ä	""ä""ä""ä""ä""ä""ä""ä""ä""ä""ä""ä""ä""ä""ä""ä""ä";
x="ä""ä""ä""ä""ä ""ä!""ä#""ä$""ä%""ä&""ä'""ä(""ä)""ä*""ä+""ä,""ä-""ä.""ä/""ä0""ä1""ä2""ä3""ä4""ä5""ä6""ä7""ä8""ä9""ä:""ä;""ä<""ä=""ä>""ä?""ä@""äA""äB""äC""äD""äE""äF""äG""äH""äI""äJ""äK""äL""äM""äN""äO""äP""äQ""äR""äS""äT""äU""äV""äW""äX""äY""äZ""ä[""ä]""ä^""ä_""ä`""äa""äb""äc""äd""äe""äf""äg""äh""äi""äj""äk""äl""äm""än""äo""äp""äq""är""äs""ät""äu""äv""äw""äx""äy""äz""ä{""ä|""ä}""ä~""ä""ä€""ä""ä‚""äƒ""ä„""ä…""ä†""ä‡""äˆ""ä‰""äŠ""ä‹""äŒ""ä""äŽ""ä""ä""ä‘""ä’""ä“""ä”""ä•""ä–""ä—""ä˜""ä™""äš""ä›""äœ""ä""äž""äŸ""ä ""ä¡""ä¢""ä£""ä¤""ä¥""ä¦""ä§""ä¨""ä©""äª""ä«""ä¬""ä­""ä®""ä¯""ä°""ä±""ä²""ä³""ä´""äµ""ä¶""ä·""ä¸""ä¹""äº""ä»""ä¼""ä½""ä¾""ä¿""äÀ""äÁ""äÂ""äÃ""äÄ""äÅ""äÆ""äÇ""äÈ""äÉ""äÊ""äË""äÌ""äÍ""äÎ""äÏ""äÐ""äÑ""äÒ""äÓ""äÔ""äÕ""äÖ""ä×""äØ""äÙ""äÚ""äÛ""äÜ""äÝ""äÞ""äß""äà""äá""äâ""äã""ää""äå""äæ""äç""äè""äé""äê""äë""äì""äí""äî""äï""äð""äñ""äò""äó""äô""äõ""äö""ä÷""äø""äù""äú""äû""äü""äý""äþ""äÿ""å""å""å""å""å""å""å""å""å	""å""å""å""å""å""å""å""å""å""å""å""å""å""å""å";
x="å""å""å""å""å""å ""å!""å#""å$""å%""å&""å'""å(""å)""å*""å+""å,""å-""å.""å/""å0""å1""å2""å3""å4""å5""å6""å7""å8""å9""å:""å;""å<""å=""å>""å?""å@""åA""åB""åC""åD""åE""åF""åG""åH""åI""åJ""åK""åL""åM""åN""åO""åP""åQ""åR""åS""åT""åU""åV""åW""åX""åY""åZ""å[""å]""å^""å_""å`""åa""åb""åc""åd""åe""åf""åg""åh""åi""åj""åk""ål""åm""ån""åo""åp""åq""år""ås""åt""åu""åv""åw""åx""åy""åz""å{""å|""å}""å~""å""å€""å""å‚""åƒ""å„""å…""å†""å‡""åˆ""å‰""åŠ""å‹""åŒ""å""åŽ""å""å""å‘""å’""å“""å”""å•""å–""å—""å˜""å™""åš""å›""åœ""å""åž""åŸ""å ""å¡""å¢""å£""å¤""å¥""å¦""å§""å¨""å©""åª""å«""å¬""å­""å®""å¯""å°""å±""å²""å³""å´""åµ""å¶""å·""å¸""å¹""åº""å»""å¼""å½""å¾""å¿""åÀ""åÁ""åÂ""åÃ""åÄ""åÅ""åÆ""åÇ""åÈ""åÉ""åÊ""åË""åÌ""åÍ""åÎ""åÏ""åÐ""åÑ""åÒ""åÓ""åÔ""åÕ""åÖ""å×""åØ""åÙ""åÚ""åÛ""åÜ""åÝ""åÞ""åß""åà""åá""åâ""åã""åä""åå""åæ""åç""åè""åé""åê""åë""åì""åí""åî""åï""åð""åñ""åò""åó""åô""åõ""åö""å÷""åø""åù""åú""åû""åü""åý""åþ""åÿ""æ""æ""æ""æ""æ""æ""æ""æ""æ	""æ""æ""æ""æ""æ""æ""æ""æ""æ""æ""æ""æ""æ""æ";
x="æ""æ""æ""æ""æ""æ""æ ""æ!""æ#""æ$""æ%""æ&""æ'""æ(""æ)""æ*""æ+""æ,""æ-""æ.""æ/""æ0""æ1""æ2""æ3""æ4""æ5""æ6""æ7""æ8""æ9""æ:""æ;""æ<""æ=""æ>""æ?""æ@""æA""æB""æC""æD""æE""æF""æG""æH""æI""æJ""æK""æL""æM""æN""æO""æP""æQ""æR""æS""æT""æU""æV""æW""æX""æY""æZ""æ[""æ]""æ^""æ_""æ`""æa""æb""æc""æd""æe""æf""æg""æh""æi""æj""æk""æl""æm""æn""æo""æp""æq""ær""æs""æt""æu""æv""æw""æx""æy""æz""æ{""æ|""æ}""æ~""æ""æ€""æ""æ‚""æƒ""æ„""æ…""æ†""æ‡""æˆ""æ‰""æŠ""æ‹""æŒ""æ""æŽ""æ""æ""æ‘""æ’""æ“""æ”""æ•""æ–""æ—""æ˜""æ™""æš""æ›""æœ""æ""æž""æŸ""æ ""æ¡""æ¢""æ£""æ¤""æ¥""æ¦""æ§""æ¨""æ©""æª""æ«""æ¬""æ­""æ®""æ¯""æ°""æ±""æ²""æ³""æ´""æµ""æ¶""æ·""æ¸""æ¹""æº""æ»""æ¼""æ½""æ¾""æ¿""æÀ""æÁ""æÂ""æÃ""æÄ""æÅ""æÆ""æÇ""æÈ""æÉ""æÊ""æË""æÌ""æÍ""æÎ""æÏ""æÐ""æÑ""æÒ""æÓ""æÔ""æÕ""æÖ""æ×""æØ""æÙ""æÚ""æÛ""æÜ""æÝ""æÞ""æß""æà""æá""æâ""æã""æä""æå""ææ""æç""æè""æé""æê""æë""æì""æí""æî""æï""æð""æñ""æò""æó""æô""æõ""æö""æ÷""æø""æù""æú""æû""æü""æý""æþ""æÿ""ç""ç""ç""ç""ç""ç""ç""ç""ç	""ç""ç""ç""ç""ç""ç""ç""ç""ç""ç""ç""ç""ç";
x="ç""ç""ç""ç""ç""ç""ç""ç ""ç!""ç#""ç$""ç%""ç&""ç'""ç(""ç)""ç*""ç+""ç,""ç-""ç.""ç/""ç0""ç1""ç2""ç3""ç4""ç5""ç6""ç7""ç8""ç9""ç:""ç;""ç<""ç=""ç>""ç?""ç@""çA""çB""çC""çD""çE""çF""çG""çH""çI""çJ""çK""çL""çM""çN""çO""çP""çQ""çR""çS""çT""çU""çV""çW""çX""çY""çZ""ç[""ç]""ç^""ç_""ç`""ça""çb""çc""çd""çe""çf""çg""çh""çi""çj""çk""çl""çm""çn""ço""çp""çq""çr""çs""çt""çu""çv""çw""çx""çy""çz""ç{""ç|""ç}""ç~""ç""ç€""ç""ç‚""çƒ""ç„""ç…""ç†""ç‡""çˆ""ç‰""çŠ""ç‹""çŒ""ç""çŽ""ç""ç""ç‘""ç’""ç“""ç”""ç•""ç–""ç—""ç˜""ç™""çš""ç›""çœ""ç""çž""çŸ""ç ""ç¡""ç¢""ç£""ç¤""ç¥""ç¦""ç§""ç¨""ç©""çª""ç«""ç¬""ç­""ç®""ç¯""ç°""ç±""ç²""ç³""ç´""çµ""ç¶""ç·""ç¸""ç¹""çº""ç»""ç¼""ç½""ç¾""ç¿""çÀ""çÁ""çÂ""çÃ""çÄ""çÅ""çÆ""çÇ""çÈ""çÉ""çÊ""çË""çÌ""çÍ""çÎ""çÏ""çÐ""çÑ""çÒ""çÓ""çÔ""çÕ""çÖ""ç×""çØ""çÙ""çÚ""çÛ""çÜ""çÝ""çÞ""çß""çà""çá""çâ""çã""çä""çå""çæ""çç""çè""çé""çê""çë""çì""çí""çî""çï""çð""çñ""çò""çó""çô""çõ""çö""ç÷""çø""çù""çú""çû""çü""çý""çþ""çÿ""è""è""è""è""è""è""è""è""è	""è""è""è""è""è""è""è""è""è""è""è""è";
x="è""è""è""è""è""è""è""è""è ""è!""è#""è$""è%""è&""è'""è(""è)""è*""è+""è,""è-""è.""è/""è0""è1""è2""è3""è4""è5""è6""è7""è8""è9""è:""è;""è<""è=""è>""è?""è@""èA""èB""èC""èD""èE""èF""èG""èH""èI""èJ""èK""èL""èM""èN""èO""èP""èQ""èR""èS""èT""èU""èV""èW""èX""èY""èZ""è[""è]""è^""è_""è`""èa""èb""èc""èd""èe""èf""èg""èh""èi""èj""èk""èl""èm""èn""èo""èp""èq""èr""ès""èt""èu""èv""èw""èx""èy""èz""è{""è|""è}""è~""è""è€""è""è‚""èƒ""è„""è…""è†""è‡""èˆ""è‰""èŠ""è‹""èŒ""è""èŽ""è""è""è‘""è’""è“""è”""è•""è–""è—""è˜""è™""èš""è›""èœ""è""èž""èŸ""è ""è¡""è¢""è£""è¤""è¥""è¦""è§""è¨""è©""èª""è«""è¬""è­""è®""è¯""è°""è±""è²""è³""è´""èµ""è¶""è·""è¸""è¹""èº""è»""è¼""è½""è¾""è¿""èÀ""èÁ""èÂ""èÃ""èÄ""èÅ""èÆ""èÇ""èÈ""èÉ""èÊ""èË""èÌ""èÍ""èÎ""èÏ""èÐ""èÑ""èÒ""èÓ""èÔ""èÕ""èÖ""è×""èØ""èÙ""èÚ""èÛ""èÜ""èÝ""èÞ""èß""èà""èá""èâ""èã""èä""èå""èæ""èç""èè""èé""èê""èë""èì""èí""èî""èï""èð""èñ""èò""èó""èô""èõ""èö""è÷""èø""èù""èú""èû""èü""èý""èþ""èÿ""é""é""é""é""é""é""é""é""é	""é""é""é""é""é""é""é""é""é""é""é";
x="é""é""é""é""é""é""é""é""é""é ""é!""é#""é$""é%""é&""é'""é(""é)""é*""é+""é,""é-""é.""é/""é0""é1""é2""é3""é4""é5""é6""é7""é8""é9""é:""é;""é<""é=""é>""é?""é@""éA""éB""éC""éD""éE""éF""éG""éH""éI""éJ""éK""éL""éM""éN""éO""éP""éQ""éR""éS""éT""éU""éV""éW""éX""éY""éZ""é[""é]""é^""é_""é`""éa""éb""éc""éd""ée""éf""ég""éh""éi""éj""ék""él""ém""én""éo""ép""éq""ér""és""ét""éu""év""éw""éx""éy""éz""é{""é|""é}""é~""é""é€""é""é‚""éƒ""é„""é…""é†""é‡""éˆ""é‰""éŠ""é‹""éŒ""é""éŽ""é""é""é‘""é’""é“""é”""é•""é–""é—""é˜""é™""éš""é›""éœ""é""éž""éŸ""é ""é¡""é¢""é£""é¤""é¥""é¦""é§""é¨""é©""éª""é«""é¬""é­""é®""é¯""é°""é±""é²""é³""é´""éµ""é¶""é·""é¸""é¹""éº""é»""é¼""é½""é¾""é¿""éÀ""éÁ""éÂ""éÃ""éÄ""éÅ""éÆ""éÇ""éÈ""éÉ""éÊ""éË""éÌ""éÍ""éÎ""éÏ""éÐ""éÑ""éÒ""éÓ""éÔ""éÕ""éÖ""é×""éØ""éÙ""éÚ""éÛ""éÜ""éÝ""éÞ""éß""éà""éá""éâ""éã""éä""éå""éæ""éç""éè""éé""éê""éë""éì""éí""éî""éï""éð""éñ""éò""éó""éô""éõ""éö""é÷""éø""éù""éú""éû""éü""éý""éþ""éÿ""ê""ê""ê""ê""ê""ê""ê""ê""ê	""ê""ê""ê""ê""ê""ê""ê""ê""ê""ê";
x="ê""ê""ê""ê""ê""ê""ê""ê""ê""ê""ê ""ê!""ê#""ê$""ê%""ê&""ê'""ê(""ê)""ê*""ê+""ê,""ê-""ê.""ê/""ê0""ê1""ê2""ê3""ê4""ê5""ê6""ê7""ê8""ê9""ê:""ê;""ê<""ê=""ê>""ê?""ê@""êA""êB""êC""êD""êE""êF""êG""êH""êI""êJ""êK""êL""êM""êN""êO""êP""êQ""êR""êS""êT""êU""êV""êW""êX""êY""êZ""ê[""ê]""ê^""ê_""ê`""êa""êb""êc""êd""êe""êf""êg""êh""êi""êj""êk""êl""êm""ên""êo""êp""êq""êr""ês""êt""êu""êv""êw""êx""êy""êz""ê{""ê|""ê}""ê~""ê""ê€""ê""ê‚""êƒ""ê„""ê…""ê†""ê‡""êˆ""ê‰""êŠ""ê‹""êŒ""ê""êŽ""ê""ê""ê‘""ê’""ê“""ê”""ê•""ê–""ê—""ê˜""ê™""êš""ê›""êœ""ê""êž""êŸ""ê ""ê¡""ê¢""ê£""ê¤""ê¥""ê¦""ê§""ê¨""ê©""êª""ê«""ê¬""ê­""ê®""ê¯""ê°""ê±""ê²""ê³""ê´""êµ""ê¶""ê·""ê¸""ê¹""êº""ê»""ê¼""ê½""ê¾""ê¿""êÀ""êÁ""êÂ""êÃ""êÄ""êÅ""êÆ""êÇ""êÈ""êÉ""êÊ""êË""êÌ""êÍ""êÎ""êÏ""êÐ""êÑ""êÒ""êÓ""êÔ""êÕ""êÖ""ê×""êØ""êÙ""êÚ""êÛ""êÜ""êÝ""êÞ""êß""êà""êá""êâ""êã""êä""êå""êæ""êç""êè""êé""êê""êë""êì""êí""êî""êï""êð""êñ""êò""êó""êô""êõ""êö""ê÷""êø""êù""êú""êû""êü""êý""êþ""êÿ""ë""ë""ë""ë""ë""ë""ë""ë""ë	""ë""ë""ë""ë""ë""ë""ë""ë""ë";
x="ë""ë""ë""ë""ë""ë""ë""ë""ë""ë""ë""ë ""ë!""ë#""ë$""ë%""ë&""ë'""ë(""ë)""ë*""ë+""ë,""ë-""ë.""ë/""ë0""ë1""ë2""ë3""ë4""ë5""ë6""ë7""ë8""ë9""ë:""ë;""ë<""ë=""ë>""ë?""ë@""ëA""ëB""ëC""ëD""ëE""ëF""ëG""ëH""ëI""ëJ""ëK""ëL""ëM""ëN""ëO""ëP""ëQ""ëR""ëS""ëT""ëU""ëV""ëW""ëX""ëY""ëZ""ë[""ë]""ë^""ë_""ë`""ëa""ëb""ëc""ëd""ëe""ëf""ëg""ëh""ëi""ëj""ëk""ël""ëm""ën""ëo""ëp""ëq""ër""ës""ët""ëu""ëv""ëw""ëx""ëy""ëz""ë{""ë|""ë}""ë~""ë""ë€""ë""ë‚""ëƒ""ë„""ë…""ë†""ë‡""ëˆ""ë‰""ëŠ""ë‹""ëŒ""ë""ëŽ""ë""ë""ë‘""ë’""ë“""ë”""ë•""ë–""ë—""ë˜""ë™""ëš""ë›""ëœ""ë""ëž""ëŸ""ë ""ë¡""ë¢""ë£""ë¤""ë¥""ë¦""ë§""ë¨""ë©""ëª""ë«""ë¬""ë­""ë®""ë¯""ë°""ë±""ë²""ë³""ë´""ëµ""ë¶""ë·""ë¸""ë¹""ëº""ë»""ë¼""ë½""ë¾""ë¿""ëÀ""ëÁ""ëÂ""ëÃ""ëÄ""ëÅ""ëÆ""ëÇ""ëÈ""ëÉ""ëÊ""ëË""ëÌ""ëÍ""ëÎ""ëÏ""ëÐ""ëÑ""ëÒ""ëÓ""ëÔ""ëÕ""ëÖ""ë×""ëØ""ëÙ""ëÚ""ëÛ""ëÜ""ëÝ""ëÞ""ëß""ëà""ëá""ëâ""ëã""ëä""ëå""ëæ""ëç""ëè""ëé""ëê""ëë""ëì""ëí""ëî""ëï""ëð""ëñ""ëò""ëó""ëô""ëõ""ëö""ë÷""ëø""ëù""ëú""ëû""ëü""ëý""ëþ""ëÿ""ì""ì""ì""ì""ì""ì""ì""ì""ì	""ì""ì""ì""ì""ì""ì""ì""ì";
x="ì""ì""ì""ì""ì""ì""ì""ì""ì""ì""ì""ì""ì ""ì!""ì#""ì$""ì%""ì&""ì'""ì(""ì)""ì*""ì+""ì,""ì-""ì.""ì/""ì0""ì1""ì2""ì3""ì4""ì5""ì6""ì7""ì8""ì9""ì:""ì;""ì<""ì=""ì>""ì?""ì@""ìA""ìB""ìC""ìD""ìE""ìF""ìG""ìH""ìI""ìJ""ìK""ìL""ìM""ìN""ìO""ìP""ìQ""ìR""ìS""ìT""ìU""ìV""ìW""ìX""ìY""ìZ""ì[""ì]""ì^""ì_""ì`""ìa""ìb""ìc""ìd""ìe""ìf""ìg""ìh""ìi""ìj""ìk""ìl""ìm""ìn""ìo""ìp""ìq""ìr""ìs""ìt""ìu""ìv""ìw""ìx""ìy""ìz""ì{""ì|""ì}""ì~""ì""ì€""ì""ì‚""ìƒ""ì„""ì…""ì†""ì‡""ìˆ""ì‰""ìŠ""ì‹""ìŒ""ì""ìŽ""ì""ì""ì‘""ì’""ì“""ì”""ì•""ì–""ì—""ì˜""ì™""ìš""ì›""ìœ""ì""ìž""ìŸ""ì ""ì¡""ì¢""ì£""ì¤""ì¥""ì¦""ì§""ì¨""ì©""ìª""ì«""ì¬""ì­""ì®""ì¯""ì°""ì±""ì²""ì³""ì´""ìµ""ì¶""ì·""ì¸""ì¹""ìº""ì»""ì¼""ì½""ì¾""ì¿""ìÀ""ìÁ""ìÂ""ìÃ""ìÄ""ìÅ""ìÆ""ìÇ""ìÈ""ìÉ""ìÊ""ìË""ìÌ""ìÍ""ìÎ""ìÏ""ìÐ""ìÑ""ìÒ""ìÓ""ìÔ""ìÕ""ìÖ""ì×""ìØ""ìÙ""ìÚ""ìÛ""ìÜ""ìÝ""ìÞ""ìß""ìà""ìá""ìâ""ìã""ìä""ìå""ìæ""ìç""ìè""ìé""ìê""ìë""ìì""ìí""ìî""ìï""ìð""ìñ""ìò""ìó""ìô""ìõ""ìö""ì÷""ìø""ìù""ìú""ìû""ìü""ìý""ìþ""ìÿ""í""í""í""í""í""í""í""í""í	""í""í""í""í""í""í""í";
x="í""í""í""í""í""í""í""í""í""í""í""í""í""í ""í!""í#""í$""í%""í&""í'""í(""í)""í*""í+""í,""í-""í.""í/""í0""í1""í2""í3""í4""í5""í6""í7""í8""í9""í:""í;""í<""í=""í>""í?""í@""íA""íB""íC""íD""íE""íF""íG""íH""íI""íJ""íK""íL""íM""íN""íO""íP""íQ""íR""íS""íT""íU""íV""íW""íX""íY""íZ""í[""í]""í^""í_""í`""ía""íb""íc""íd""íe""íf""íg""íh""íi""íj""ík""íl""ím""ín""ío""íp""íq""ír""ís""ít""íu""ív""íw""íx""íy""íz""í{""í|""í}""í~""í""í€""í""í‚""íƒ""í„""í…""í†""í‡""íˆ""í‰""íŠ""í‹""íŒ""í""íŽ""í""í""í‘""í’""í“""í”""í•""í–""í—""í˜""í™""íš""í›""íœ""í""íž""íŸ""í ""í¡""í¢""í£""í¤""í¥""í¦""í§""í¨""í©""íª""í«""í¬""í­""í®""í¯""í°""í±""í²""í³""í´""íµ""í¶""í·""í¸""í¹""íº""í»""í¼""í½""í¾""í¿""íÀ""íÁ""íÂ""íÃ""íÄ""íÅ""íÆ""íÇ""íÈ""íÉ""íÊ""íË""íÌ""íÍ""íÎ""íÏ""íÐ""íÑ""íÒ""íÓ""íÔ""íÕ""íÖ""í×""íØ""íÙ""íÚ""íÛ""íÜ""íÝ""íÞ""íß""íà""íá""íâ""íã""íä""íå""íæ""íç""íè""íé""íê""íë""íì""íí""íî""íï""íð""íñ""íò""íó""íô""íõ""íö""í÷""íø""íù""íú""íû""íü""íý""íþ""íÿ""î""î""î""î""î""î""î""î""î	""î""î""î""î""î""î";
x="î""î""î""î""î""î""î""î""î""î""î""î""î""î""î ""î!""î#""î$""î%""î&""î'""î(""î)""î*""î+""î,""î-""î.""î/""î0""î1""î2""î3""î4""î5""î6""î7""î8""î9""î:""î;""î<""î=""î>""î?""î@""îA""îB""îC""îD""îE""îF""îG""îH""îI""îJ""îK""îL""îM""îN""îO""îP""îQ""îR""îS""îT""îU""îV""îW""îX""îY""îZ""î[""î]""î^""î_""î`""îa""îb""îc""îd""îe""îf""îg""îh""îi""îj""îk""îl""îm""în""îo""îp""îq""îr""îs""ît""îu""îv""îw""îx""îy""îz""î{""î|""î}""î~""î""î€""î""î‚""îƒ""î„""î…""î†""î‡""îˆ""î‰""îŠ""î‹""îŒ""î""îŽ""î""î""î‘""î’""î“""î”""î•""î–""î—""î˜""î™""îš""î›""îœ""î""îž""îŸ""î ""î¡""î¢""î£""î¤""î¥""î¦""î§""î¨""î©""îª""î«""î¬""î­""î®""î¯""î°""î±""î²""î³""î´""îµ""î¶""î·""î¸""î¹""îº""î»""î¼""î½""î¾""î¿""îÀ""îÁ""îÂ""îÃ""îÄ""îÅ""îÆ""îÇ""îÈ""îÉ""îÊ""îË""îÌ""îÍ""îÎ""îÏ""îÐ""îÑ""îÒ""îÓ""îÔ""îÕ""îÖ""î×""îØ""îÙ""îÚ""îÛ""îÜ""îÝ""îÞ""îß""îà""îá""îâ""îã""îä""îå""îæ""îç""îè""îé""îê""îë""îì""îí""îî""îï""îð""îñ""îò""îó""îô""îõ""îö""î÷""îø""îù""îú""îû""îü""îý""îþ""îÿ""ï""ï""ï""ï""ï""ï""ï""ï""ï	""ï""ï""ï""ï""ï";
x="ï""ï""ï""ï""ï""ï""ï""ï""ï""ï""ï""ï""ï""ï""ï""ï ""ï!""ï#""ï$""ï%""ï&""ï'""ï(""ï)""ï*""ï+""ï,""ï-""ï.""ï/""ï0""ï1""ï2""ï3""ï4""ï5""ï6""ï7""ï8""ï9""ï:""ï;""ï<""ï=""ï>""ï?""ï@""ïA""ïB""ïC""ïD""ïE""ïF""ïG""ïH""ïI""ïJ""ïK""ïL""ïM""ïN""ïO""ïP""ïQ""ïR""ïS""ïT""ïU""ïV""ïW""ïX""ïY""ïZ""ï[""ï]""ï^""ï_""ï`""ïa""ïb""ïc""ïd""ïe""ïf""ïg""ïh""ïi""ïj""ïk""ïl""ïm""ïn""ïo""ïp""ïq""ïr""ïs""ït""ïu""ïv""ïw""ïx""ïy""ïz""ï{""ï|""ï}""ï~""ï""ï€""ï""ï‚""ïƒ""ï„""ï…""ï†""ï‡""ïˆ""ï‰""ïŠ""ï‹""ïŒ""ï""ïŽ""ï""ï""ï‘""ï’""ï“""ï”""ï•""ï–""ï—""ï˜""ï™""ïš""ï›""ïœ""ï""ïž""ïŸ""ï ""ï¡""ï¢""ï£""ï¤""ï¥""ï¦""ï§""ï¨""ï©""ïª""ï«""ï¬""ï­""ï®""ï¯""ï°""ï±""ï²""ï³""ï´""ïµ""ï¶""ï·""ï¸""ï¹""ïº""ï»""ï¼""ï½""ï¾""ï¿""ïÀ""ïÁ""ïÂ""ïÃ""ïÄ""ïÅ""ïÆ""ïÇ""ïÈ""ïÉ""ïÊ""ïË""ïÌ""ïÍ""ïÎ""ïÏ""ïÐ""ïÑ""ïÒ""ïÓ""ïÔ""ïÕ""ïÖ""ï×""ïØ""ïÙ""ïÚ""ïÛ""ïÜ""ïÝ""ïÞ""ïß""ïà""ïá""ïâ""ïã""ïä""ïå""ïæ""ïç""ïè""ïé""ïê""ïë""ïì""ïí""ïî""ïï""ïð""ïñ""ïò""ïó""ïô""ïõ""ïö""ï÷""ïø""ïù""ïú""ïû""ïü""ïý""ïþ""ïÿ""ð""ð""ð""ð""ð""ð""ð""ð""ð	""ð""ð""ð""ð";
x="ð""ð""ð""ð""ð""ð""ð""ð""ð""ð""ð""ð""ð""ð""ð""ð""ð ""ð!""ð#""ð$""ð%""ð&""ð'""ð(""ð)""ð*""ð+""ð,""ð-""ð.""ð/""ð0""ð1""ð2""ð3""ð4""ð5""ð6""ð7""ð8""ð9""ð:""ð;""ð<""ð=""ð>""ð?""ð@""ðA""ðB""ðC""ðD""ðE""ðF""ðG""ðH""ðI""ðJ""ðK""ðL""ðM""ðN""ðO""ðP""ðQ""ðR""ðS""ðT""ðU""ðV""ðW""ðX""ðY""ðZ""ð[""ð]""ð^""ð_""ð`""ða""ðb""ðc""ðd""ðe""ðf""ðg""ðh""ði""ðj""ðk""ðl""ðm""ðn""ðo""ðp""ðq""ðr""ðs""ðt""ðu""ðv""ðw""ðx""ðy""ðz""ð{""ð|""ð}""ð~""ð""ð€""ð""ð‚""ðƒ""ð„""ð…""ð†""ð‡""ðˆ""ð‰""ðŠ""ð‹""ðŒ""ð""ðŽ""ð""ð""ð‘""ð’""ð“""ð”""ð•""ð–""ð—""ð˜""ð™""ðš""ð›""ðœ""ð""ðž""ðŸ""ð ""ð¡""ð¢""ð£""ð¤""ð¥""ð¦""ð§""ð¨""ð©""ðª""ð«""ð¬""ð­""ð®""ð¯""ð°""ð±""ð²""ð³""ð´""ðµ""ð¶""ð·""ð¸""ð¹""ðº""ð»""ð¼""ð½""ð¾""ð¿""ðÀ""ðÁ""ðÂ""ðÃ""ðÄ""ðÅ""ðÆ""ðÇ""ðÈ""ðÉ""ðÊ""ðË""ðÌ""ðÍ""ðÎ""ðÏ""ðÐ""ðÑ""ðÒ""ðÓ""ðÔ""ðÕ""ðÖ""ð×""ðØ""ðÙ""ðÚ""ðÛ""ðÜ""ðÝ""ðÞ""ðß""ðà""ðá""ðâ""ðã""ðä""ðå""ðæ""ðç""ðè""ðé""ðê""ðë""ðì""ðí""ðî""ðï""ðð""ðñ""ðò""ðó""ðô""ðõ""ðö""ð÷""ðø""ðù""ðú""ðû""ðü""ðý""ðþ""ðÿ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ	""ñ""ñ""ñ";
x="ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ""ñ ""ñ!""ñ#""ñ$""ñ%""ñ&""ñ'""ñ(""ñ)""ñ*""ñ+""ñ,""ñ-""ñ.""ñ/""ñ0""ñ1""ñ2""ñ3""ñ4""ñ5""ñ6""ñ7""ñ8""ñ9""ñ:""ñ;""ñ<""ñ=""ñ>""ñ?""ñ@""ñA""ñB""ñC""ñD""ñE""ñF""ñG""ñH""ñI""ñJ""ñK""ñL""ñM""ñN""ñO""ñP""ñQ""ñR""ñS""ñT""ñU""ñV""ñW""ñX""ñY""ñZ""ñ[""ñ]""ñ^""ñ_""ñ`""ña""ñb""ñc""ñd""ñe""ñf""ñg""ñh""ñi""ñj""ñk""ñl""ñm""ñn""ño""ñp""ñq""ñr""ñs""ñt""ñu""ñv""ñw""ñx""ñy""ñz""ñ{""ñ|""ñ}""ñ~""ñ""ñ€""ñ""ñ‚""ñƒ""ñ„""ñ…""ñ†""ñ‡""ñˆ""ñ‰""ñŠ""ñ‹""ñŒ""ñ""ñŽ""ñ""ñ""ñ‘""ñ’""ñ“""ñ”""ñ•""ñ–""ñ—""ñ˜""ñ™""ñš""ñ›""ñœ""ñ""ñž""ñŸ""ñ ""ñ¡""ñ¢""ñ£""ñ¤""ñ¥""ñ¦""ñ§""ñ¨""ñ©""ñª""ñ«""ñ¬""ñ­""ñ®""ñ¯""ñ°""ñ±""ñ²""ñ³""ñ´""ñµ""ñ¶""ñ·""ñ¸""ñ¹""ñº""ñ»""ñ¼""ñ½""ñ¾""ñ¿""ñÀ""ñÁ""ñÂ""ñÃ""ñÄ""ñÅ""ñÆ""ñÇ""ñÈ""ñÉ""ñÊ""ñË""ñÌ""ñÍ""ñÎ""ñÏ""ñÐ""ñÑ""ñÒ""ñÓ""ñÔ""ñÕ""ñÖ""ñ×""ñØ""ñÙ""ñÚ""ñÛ""ñÜ""ñÝ""ñÞ""ñß""ñà""ñá""ñâ""ñã""ñä""ñå""ñæ""ñç""ñè""ñé""ñê""ñë""ñì""ñí""ñî""ñï""ñð""ññ""ñò""ñó""ñô""ñõ""ñö""ñ÷""ñø""ñù""ñú""ñû""ñü""ñý""ñþ""ñÿ""ò""ò""ò""ò""ò""ò""ò""ò""ò	""ò""ò";
x="ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò""ò ""ò!""ò#""ò$""ò%""ò&""ò'""ò(""ò)""ò*""ò+""ò,""ò-""ò.""ò/""ò0""ò1""ò2""ò3""ò4""ò5""ò6""ò7""ò8""ò9""ò:""ò;""ò<""ò=""ò>""ò?""ò@""òA""òB""òC""òD""òE""òF""òG""òH""òI""òJ""òK""òL""òM""òN""òO""òP""òQ""òR""òS""òT""òU""òV""òW""òX""òY""òZ""ò[""ò]""ò^""ò_""ò`""òa""òb""òc""òd""òe""òf""òg""òh""òi""òj""òk""òl""òm""òn""òo""òp""òq""òr""òs""òt""òu""òv""òw""òx""òy""òz""ò{""ò|""ò}""ò~""ò""ò€""ò""ò‚""òƒ""ò„""ò…""ò†""ò‡""òˆ""ò‰""òŠ""ò‹""òŒ""ò""òŽ""ò""ò""ò‘""ò’""ò“""ò”""ò•""ò–""ò—""ò˜""ò™""òš""ò›""òœ""ò""òž""òŸ""ò ""ò¡""ò¢""ò£""ò¤""ò¥""ò¦""ò§""ò¨""ò©""òª""ò«""ò¬""ò­""ò®""ò¯""ò°""ò±""ò²""ò³""ò´""òµ""ò¶""ò·""ò¸""ò¹""òº""ò»""ò¼""ò½""ò¾""ò¿""òÀ""òÁ""òÂ""òÃ""òÄ""òÅ""òÆ""òÇ""òÈ""òÉ""òÊ""òË""òÌ""òÍ""òÎ""òÏ""òÐ""òÑ""òÒ""òÓ""òÔ""òÕ""òÖ""ò×""òØ""òÙ""òÚ""òÛ""òÜ""òÝ""òÞ""òß""òà""òá""òâ""òã""òä""òå""òæ""òç""òè""òé""òê""òë""òì""òí""òî""òï""òð""òñ""òò""òó""òô""òõ""òö""ò÷""òø""òù""òú""òû""òü""òý""òþ""òÿ""ó""ó""ó""ó""ó""ó""ó""ó""ó	""ó";
x="ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó""ó ""ó!""ó#""ó$""ó%""ó&""ó'""ó(""ó)""ó*""ó+""ó,""ó-""ó.""ó/""ó0""ó1""ó2""ó3""ó4""ó5""ó6""ó7""ó8""ó9""ó:""ó;""ó<""ó=""ó>""ó?""ó@""óA""óB""óC""óD""óE""óF""óG""óH""óI""óJ""óK""óL""óM""óN""óO""óP""óQ""óR""óS""óT""óU""óV""óW""óX""óY""óZ""ó[""ó]""ó^""ó_""ó`""óa""ób""óc""ód""óe""óf""óg""óh""ói""ój""ók""ól""óm""ón""óo""óp""óq""ór""ós""ót""óu""óv""ów""óx""óy""óz""ó{""ó|""ó}""ó~""ó""ó€""ó""ó‚""óƒ""ó„""ó…""ó†""ó‡""óˆ""ó‰""óŠ""ó‹""óŒ""ó""óŽ""ó""ó""ó‘""ó’""ó“""ó”""ó•""ó–""ó—""ó˜""ó™""óš""ó›""óœ""ó""óž""óŸ""ó ""ó¡""ó¢""ó£""ó¤""ó¥""ó¦""ó§""ó¨""ó©""óª""ó«""ó¬""ó­""ó®""ó¯""ó°""ó±""ó²""ó³""ó´""óµ""ó¶""ó·""ó¸""ó¹""óº""ó»""ó¼""ó½""ó¾""ó¿""óÀ""óÁ""óÂ""óÃ""óÄ""óÅ""óÆ""óÇ""óÈ""óÉ""óÊ""óË""óÌ""óÍ""óÎ""óÏ""óÐ""óÑ""óÒ""óÓ""óÔ""óÕ""óÖ""ó×""óØ""óÙ""óÚ""óÛ""óÜ""óÝ""óÞ""óß""óà""óá""óâ""óã""óä""óå""óæ""óç""óè""óé""óê""óë""óì""óí""óî""óï""óð""óñ""óò""óó""óô""óõ""óö""ó÷""óø""óù""óú""óû""óü""óý""óþ""óÿ""ô""ô""ô""ô""ô""ô""ô""ô""ô	";
x="ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô""ô ""ô!""ô#""ô$""ô%""ô&""ô'""ô(""ô)""ô*""ô+""ô,""ô-""ô.""ô/""ô0""ô1""ô2""ô3""ô4""ô5""ô6""ô7""ô8""ô9""ô:""ô;""ô<""ô=""ô>""ô?""ô@""ôA""ôB""ôC""ôD""ôE""ôF""ôG""ôH""ôI""ôJ""ôK""ôL""ôM""ôN""ôO""ôP""ôQ""ôR""ôS""ôT""ôU""ôV""ôW""ôX""ôY""ôZ""ô[""ô]""ô^""ô_""ô`""ôa""ôb""ôc""ôd""ôe""ôf""ôg""ôh""ôi""ôj""ôk""ôl""ôm""ôn""ôo""ôp""ôq""ôr""ôs""ôt""ôu""ôv""ôw""ôx""ôy""ôz""ô{""ô|""ô}""ô~""ô""ô€""ô""ô‚""ôƒ""ô„""ô…""ô†""ô‡""ôˆ""ô‰""ôŠ""ô‹""ôŒ""ô""ôŽ""ô""ô""ô‘""ô’""ô“""ô”""ô•""ô–""ô—""ô˜""ô™""ôš""ô›""ôœ""ô""ôž""ôŸ""ô ""ô¡""ô¢""ô£""ô¤""ô¥""ô¦""ô§""ô¨""ô©""ôª""ô«""ô¬""ô­""ô®""ô¯""ô°""ô±""ô²""ô³""ô´""ôµ""ô¶""ô·""ô¸""ô¹""ôº""ô»""ô¼""ô½""ô¾""ô¿""ôÀ""ôÁ""ôÂ""ôÃ""ôÄ""ôÅ""ôÆ""ôÇ""ôÈ""ôÉ""ôÊ""ôË""ôÌ""ôÍ""ôÎ""ôÏ""ôÐ""ôÑ""ôÒ""ôÓ""ôÔ""ôÕ""ôÖ""ô×""ôØ""ôÙ""ôÚ""ôÛ""ôÜ""ôÝ""ôÞ""ôß""ôà""ôá""ôâ""ôã""ôä""ôå""ôæ""ôç""ôè""ôé""ôê""ôë""ôì""ôí""ôî""ôï""ôð""ôñ""ôò""ôó""ôô""ôõ""ôö""ô÷""ôø""ôù""ôú""ôû""ôü""ôý""ôþ""ôÿ""õ""õ""õ""õ""õ""õ""õ""õ";
x="õ	""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ""õ ""õ!""õ#""õ$""õ%""õ&""õ'""õ(""õ)""õ*""õ+""õ,""õ-""õ.""õ/""õ0""õ1""õ2""õ3""õ4""õ5""õ6""õ7""õ8""õ9""õ:""õ;""õ<""õ=""õ>""õ?""õ@""õA""õB""õC""õD""õE""õF""õG""õH""õI""õJ""õK""õL""õM""õN""õO""õP""õQ""õR""õS""õT""õU""õV""õW""õX""õY""õZ""õ[""õ]""õ^""õ_""õ`""õa""õb""õc""õd""õe""õf""õg""õh""õi""õj""õk""õl""õm""õn""õo""õp""õq""õr""õs""õt""õu""õv""õw""õx""õy""õz""õ{""õ|""õ}""õ~""õ""õ€""õ""õ‚""õƒ""õ„""õ…""õ†""õ‡""õˆ""õ‰""õŠ""õ‹""õŒ""õ""õŽ""õ""õ""õ‘""õ’""õ“""õ”""õ•""õ–""õ—""õ˜""õ™""õš""õ›""õœ""õ""õž""õŸ""õ ""õ¡""õ¢""õ£""õ¤""õ¥""õ¦""õ§""õ¨""õ©""õª""õ«""õ¬""õ­""õ®""õ¯""õ°""õ±""õ²""õ³""õ´""õµ""õ¶""õ·""õ¸""õ¹""õº""õ»""õ¼""õ½""õ¾""õ¿""õÀ""õÁ""õÂ""õÃ""õÄ""õÅ""õÆ""õÇ""õÈ""õÉ""õÊ""õË""õÌ""õÍ""õÎ""õÏ""õÐ""õÑ""õÒ""õÓ""õÔ""õÕ""õÖ""õ×""õØ""õÙ""õÚ""õÛ""õÜ""õÝ""õÞ""õß""õà""õá""õâ""õã""õä""õå""õæ""õç""õè""õé""õê""õë""õì""õí""õî""õï""õð""õñ""õò""õó""õô""õõ""õö""õ÷""õø""õù""õú""õû""õü""õý""õþ""õÿ""ö""ö""ö""ö""ö""ö""ö";
x="ö""ö	""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö""ö ""ö!""ö#""ö$""ö%""ö&""ö'""ö(""ö)""ö*""ö+""ö,""ö-""ö.""ö/""ö0""ö1""ö2""ö3""ö4""ö5""ö6""ö7""ö8""ö9""ö:""ö;""ö<""ö=""ö>""ö?""ö@""öA""öB""öC""öD""öE""öF""öG""öH""öI""öJ""öK""öL""öM""öN""öO""öP""öQ""öR""öS""öT""öU""öV""öW""öX""öY""öZ""ö[""ö]""ö^""ö_""ö`""öa""öb""öc""öd""öe""öf""ög""öh""öi""öj""ök""öl""öm""ön""öo""öp""öq""ör""ös""öt""öu""öv""öw""öx""öy""öz""ö{""ö|""ö}""ö~""ö""ö€""ö""ö‚""öƒ""ö„""ö…""ö†""ö‡""öˆ""ö‰""öŠ""ö‹""öŒ""ö""öŽ""ö""ö""ö‘""ö’""ö“""ö”""ö•""ö–""ö—""ö˜""ö™""öš""ö›""öœ""ö""öž""öŸ""ö ""ö¡""ö¢""ö£""ö¤""ö¥""ö¦""ö§""ö¨""ö©""öª""ö«""ö¬""ö­""ö®""ö¯""ö°""ö±""ö²""ö³""ö´""öµ""ö¶""ö·""ö¸""ö¹""öº""ö»""ö¼""ö½""ö¾""ö¿""öÀ""öÁ""öÂ""öÃ""öÄ""öÅ""öÆ""öÇ""öÈ""öÉ""öÊ""öË""öÌ""öÍ""öÎ""öÏ""öÐ""öÑ""öÒ""öÓ""öÔ""öÕ""öÖ""ö×""öØ""öÙ""öÚ""öÛ""öÜ""öÝ""öÞ""öß""öà""öá""öâ""öã""öä""öå""öæ""öç""öè""öé""öê""öë""öì""öí""öî""öï""öð""öñ""öò""öó""öô""öõ""öö""ö÷""öø""öù""öú""öû""öü""öý""öþ""öÿ""÷""÷""÷""÷""÷""÷";
x="÷""÷""÷	""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷""÷ ""÷!""÷#""÷$""÷%""÷&""÷'""÷(""÷)""÷*""÷+""÷,""÷-""÷.""÷/""÷0""÷1""÷2""÷3""÷4""÷5""÷6""÷7""÷8""÷9""÷:""÷;""÷<""÷=""÷>""÷?""÷@""÷A""÷B""÷C""÷D""÷E""÷F""÷G""÷H""÷I""÷J""÷K""÷L""÷M""÷N""÷O""÷P""÷Q""÷R""÷S""÷T""÷U""÷V""÷W""÷X""÷Y""÷Z""÷[""÷]""÷^""÷_""÷`""÷a""÷b""÷c""÷d""÷e""÷f""÷g""÷h""÷i""÷j""÷k""÷l""÷m""÷n""÷o""÷p""÷q""÷r""÷s""÷t""÷u""÷v""÷w""÷x""÷y""÷z""÷{""÷|""÷}""÷~""÷""÷€""÷""÷‚""÷ƒ""÷„""÷…""÷†""÷‡""÷ˆ""÷‰""÷Š""÷‹""÷Œ""÷""÷Ž""÷""÷""÷‘""÷’""÷“""÷”""÷•""÷–""÷—""÷˜""÷™""÷š""÷›""÷œ""÷""÷ž""÷Ÿ""÷ ""÷¡""÷¢""÷£""÷¤""÷¥""÷¦""÷§""÷¨""÷©""÷ª""÷«""÷¬""÷­""÷®""÷¯""÷°""÷±""÷²""÷³""÷´""÷µ""÷¶""÷·""÷¸""÷¹""÷º""÷»""÷¼""÷½""÷¾""÷¿""÷À""÷Á""÷Â""÷Ã""÷Ä""÷Å""÷Æ""÷Ç""÷È""÷É""÷Ê""÷Ë""÷Ì""÷Í""÷Î""÷Ï""÷Ð""÷Ñ""÷Ò""÷Ó""÷Ô""÷Õ""÷Ö""÷×""÷Ø""÷Ù""÷Ú""÷Û""÷Ü""÷Ý""÷Þ""÷ß""÷à""÷á""÷â""÷ã""÷ä""÷å""÷æ""÷ç""÷è""÷é""÷ê""÷ë""÷ì""÷í""÷î""÷ï""÷ð""÷ñ""÷ò""÷ó""÷ô""÷õ""÷ö""÷÷""÷ø""÷ù""÷ú""÷û""÷ü""÷ý""÷þ""÷ÿ""ø""ø""ø""ø""ø";
x="ø""ø""ø""ø	""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø""ø ""ø!""ø#""ø$""ø%""ø&""ø'""ø(""ø)""ø*""ø+""ø,""ø-""ø.""ø/""ø0""ø1""ø2""ø3""ø4""ø5""ø6""ø7""ø8""ø9""ø:""ø;""ø<""ø=""ø>""ø?""ø@""øA""øB""øC""øD""øE""øF""øG""øH""øI""øJ""øK""øL""øM""øN""øO""øP""øQ""øR""øS""øT""øU""øV""øW""øX""øY""øZ""ø[""ø]""ø^""ø_""ø`""øa""øb""øc""ød""øe""øf""øg""øh""øi""øj""øk""øl""øm""øn""øo""øp""øq""ør""øs""øt""øu""øv""øw""øx""øy""øz""ø{""ø|""ø}""ø~""ø""ø€""ø""ø‚""øƒ""ø„""ø…""ø†""ø‡""øˆ""ø‰""øŠ""ø‹""øŒ""ø""øŽ""ø""ø""ø‘""ø’""ø“""ø”""ø•""ø–""ø—""ø˜""ø™""øš""ø›""øœ""ø""øž""øŸ""ø ""ø¡""ø¢""ø£""ø¤""ø¥""ø¦""ø§""ø¨""ø©""øª""ø«""ø¬""ø­""ø®""ø¯""ø°""ø±""ø²""ø³""ø´""øµ""ø¶""ø·""ø¸""ø¹""øº""ø»""ø¼""ø½""ø¾""ø¿""øÀ""øÁ""øÂ""øÃ""øÄ""øÅ""øÆ""øÇ""øÈ""øÉ""øÊ""øË""øÌ""øÍ""øÎ""øÏ""øÐ""øÑ""øÒ""øÓ""øÔ""øÕ""øÖ""ø×""øØ""øÙ""øÚ""øÛ""øÜ""øÝ""øÞ""øß""øà""øá""øâ""øã""øä""øå""øæ""øç""øè""øé""øê""øë""øì""øí""øî""øï""øð""øñ""øò""øó""øô""øõ""øö""ø÷""øø""øù""øú""øû""øü""øý""øþ""øÿ""ù""ù""ù""ù";
x="ù""ù""ù""ù""ù	""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù""ù ""ù!""ù#""ù$""ù%""ù&""ù'""ù(""ù)""ù*""ù+""ù,""ù-""ù.""ù/""ù0""ù1""ù2""ù3""ù4""ù5""ù6""ù7""ù8""ù9""ù:""ù;""ù<""ù=""ù>""ù?""ù@""ùA""ùB""ùC""ùD""ùE""ùF""ùG""ùH""ùI""ùJ""ùK""ùL""ùM""ùN""ùO""ùP""ùQ""ùR""ùS""ùT""ùU""ùV""ùW""ùX""ùY""ùZ""ù[""ù]""ù^""ù_""ù`""ùa""ùb""ùc""ùd""ùe""ùf""ùg""ùh""ùi""ùj""ùk""ùl""ùm""ùn""ùo""ùp""ùq""ùr""ùs""ùt""ùu""ùv""ùw""ùx""ùy""ùz""ù{""ù|""ù}""ù~""ù""ù€""ù""ù‚""ùƒ""ù„""ù…""ù†""ù‡""ùˆ""ù‰""ùŠ""ù‹""ùŒ""ù""ùŽ""ù""ù""ù‘""ù’""ù“""ù”""ù•""ù–""ù—""ù˜""ù™""ùš""ù›""ùœ""ù""ùž""ùŸ""ù ""ù¡""ù¢""ù£""ù¤""ù¥""ù¦""ù§""ù¨""ù©""ùª""ù«""ù¬""ù­""ù®""ù¯""ù°""ù±""ù²""ù³""ù´""ùµ""ù¶""ù·""ù¸""ù¹""ùº""ù»""ù¼""ù½""ù¾""ù¿""ùÀ""ùÁ""ùÂ""ùÃ""ùÄ""ùÅ""ùÆ""ùÇ""ùÈ""ùÉ""ùÊ""ùË""ùÌ""ùÍ""ùÎ""ùÏ""ùÐ""ùÑ""ùÒ""ùÓ""ùÔ""ùÕ""ùÖ""ù×""ùØ""ùÙ""ùÚ""ùÛ""ùÜ""ùÝ""ùÞ""ùß""ùà""ùá""ùâ""ùã""ùä""ùå""ùæ""ùç""ùè""ùé""ùê""ùë""ùì""ùí""ùî""ùï""ùð""ùñ""ùò""ùó""ùô""ùõ""ùö""ù÷""ùø""ùù""ùú""ùû""ùü""ùý""ùþ""ùÿ""ú""ú""ú";
x="ú""ú""ú""ú""ú""ú	""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú""ú ""ú!""ú#""ú$""ú%""ú&""ú'""ú(""ú)""ú*""ú+""ú,""ú-""ú.""ú/""ú0""ú1""ú2""ú3""ú4""ú5""ú6""ú7""ú8""ú9""ú:""ú;""ú<""ú=""ú>""ú?""ú@""úA""úB""úC""úD""úE""úF""úG""úH""úI""úJ""úK""úL""úM""úN""úO""úP""úQ""úR""úS""úT""úU""úV""úW""úX""úY""úZ""ú[""ú]""ú^""ú_""ú`""úa""úb""úc""úd""úe""úf""úg""úh""úi""új""úk""úl""úm""ún""úo""úp""úq""úr""ús""út""úu""úv""úw""úx""úy""úz""ú{""ú|""ú}""ú~""ú""ú€""ú""ú‚""úƒ""ú„""ú…""ú†""ú‡""úˆ""ú‰""úŠ""ú‹""úŒ""ú""úŽ""ú""ú""ú‘""ú’""ú“""ú”""ú•""ú–""ú—""ú˜""ú™""úš""ú›""úœ""ú""úž""úŸ""ú ""ú¡""ú¢""ú£""ú¤""ú¥""ú¦""ú§""ú¨""ú©""úª""ú«""ú¬""ú­""ú®""ú¯""ú°""ú±""ú²""ú³""ú´""úµ""ú¶""ú·""ú¸""ú¹""úº""ú»""ú¼""ú½""ú¾""ú¿""úÀ""úÁ""úÂ""úÃ""úÄ""úÅ""úÆ""úÇ""úÈ""úÉ""úÊ""úË""úÌ""úÍ""úÎ""úÏ""úÐ""úÑ""úÒ""úÓ""úÔ""úÕ""úÖ""ú×""úØ""úÙ""úÚ""úÛ""úÜ""úÝ""úÞ""úß""úà""úá""úâ""úã""úä""úå""úæ""úç""úè""úé""úê""úë""úì""úí""úî""úï""úð""úñ""úò""úó""úô""úõ""úö""ú÷""úø""úù""úú""úû""úü""úý""úþ""úÿ""û""û";
x="û""û""û""û""û""û""û	""û""û""û""û""û""û""û""û""û""û""û""û""û""û""û""û""û""û""û""û""û ""û!""û#""û$""û%""û&""û'""û(""û)""û*""û+""û,""û-""û.""û/""û0""û1""û2""û3""û4""û5""û6""û7""û8""û9""û:""û;""û<""û=""û>""û?""û@""ûA""ûB""ûC""ûD""ûE""ûF""ûG""ûH""ûI""ûJ""ûK""ûL""ûM""ûN""ûO""ûP""ûQ""ûR""ûS""ûT""ûU""ûV""ûW""ûX""ûY""ûZ""û[""û]""û^""û_""û`""ûa""ûb""ûc""ûd""ûe""ûf""ûg""ûh""ûi""ûj""ûk""ûl""ûm""ûn""ûo""ûp""ûq""ûr""ûs""ût""ûu""ûv""ûw""ûx""ûy""ûz""û{""û|""û}""û~""û""û€""û""û‚""ûƒ""û„""û…""û†""û‡""ûˆ""û‰""ûŠ""û‹""ûŒ""û""ûŽ""û""û""û‘""û’""û“""û”""û•""û–""û—""û˜""û™""ûš""û›""ûœ""û""ûž""ûŸ""û ""û¡""û¢""û£""û¤""û¥""û¦""û§""û¨""û©""ûª""û«""û¬""û­""û®""û¯""û°""û±""û²""û³""û´""ûµ""û¶""û·""û¸""û¹""ûº""û»""û¼""û½""û¾""û¿""ûÀ""ûÁ""ûÂ""ûÃ""ûÄ""ûÅ""ûÆ""ûÇ""ûÈ""ûÉ""ûÊ""ûË""ûÌ""ûÍ""ûÎ""ûÏ""ûÐ""ûÑ""ûÒ""ûÓ""ûÔ""ûÕ""ûÖ""û×""ûØ""ûÙ""ûÚ""ûÛ""ûÜ""ûÝ""ûÞ""ûß""ûà""ûá""ûâ""ûã""ûä""ûå""ûæ""ûç""ûè""ûé""ûê""ûë""ûì""ûí""ûî""ûï""ûð""ûñ""ûò""ûó""ûô""ûõ""ûö""û÷""ûø""ûù""ûú""ûû""ûü""ûý""ûþ""ûÿ""ü";
x="ü""ü""ü""ü""ü""ü""ü""ü	""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü""ü ""ü!""ü#""ü$""ü%""ü&""ü'""ü(""ü)""ü*""ü+""ü,""ü-""ü.""ü/""ü0""ü1""ü2""ü3""ü4""ü5""ü6""ü7""ü8""ü9""ü:""ü;""ü<""ü=""ü>""ü?""ü@""üA""üB""üC""üD""üE""üF""üG""üH""üI""üJ""üK""üL""üM""üN""üO""üP""üQ""üR""üS""üT""üU""üV""üW""üX""üY""üZ""ü[""ü]""ü^""ü_""ü`""üa""üb""üc""üd""üe""üf""üg""üh""üi""üj""ük""ül""üm""ün""üo""üp""üq""ür""üs""üt""üu""üv""üw""üx""üy""üz""ü{""ü|""ü}""ü~""ü""ü€""ü""ü‚""üƒ""ü„""ü…""ü†""ü‡""üˆ""ü‰""üŠ""ü‹""üŒ""ü""üŽ""ü""ü""ü‘""ü’""ü“""ü”""ü•""ü–""ü—""ü˜""ü™""üš""ü›""üœ""ü""üž""üŸ""ü ""ü¡""ü¢""ü£""ü¤""ü¥""ü¦""ü§""ü¨""ü©""üª""ü«""ü¬""ü­""ü®""ü¯""ü°""ü±""ü²""ü³""ü´""üµ""ü¶""ü·""ü¸""ü¹""üº""ü»""ü¼""ü½""ü¾""ü¿""üÀ""üÁ""üÂ""üÃ""üÄ""üÅ""üÆ""üÇ""üÈ""üÉ""üÊ""üË""üÌ""üÍ""üÎ""üÏ""üÐ""üÑ""üÒ""üÓ""üÔ""üÕ""üÖ""ü×""üØ""üÙ""üÚ""üÛ""üÜ""üÝ""üÞ""üß""üà""üá""üâ""üã""üä""üå""üæ""üç""üè""üé""üê""üë""üì""üí""üî""üï""üð""üñ""üò""üó""üô""üõ""üö""ü÷""üø""üù""üú""üû""üü""üý""üþ""üÿ";
x="ý""ý""ý""ý""ý""ý""ý""ý""ý	""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý""ý ""ý!""ý#""ý$""ý%""ý&""ý'""ý(""ý)""ý*""ý+""ý,""ý-""ý.""ý/""ý0""ý1""ý2""ý3""ý4""ý5""ý6""ý7""ý8""ý9""ý:""ý;""ý<""ý=""ý>""ý?""ý@""ýA""ýB""ýC""ýD""ýE""ýF""ýG""ýH""ýI""ýJ""ýK""ýL""ýM""ýN""ýO""ýP""ýQ""ýR""ýS""ýT""ýU""ýV""ýW""ýX""ýY""ýZ""ý[""ý]""ý^""ý_""ý`""ýa""ýb""ýc""ýd""ýe""ýf""ýg""ýh""ýi""ýj""ýk""ýl""ým""ýn""ýo""ýp""ýq""ýr""ýs""ýt""ýu""ýv""ýw""ýx""ýy""ýz""ý{""ý|""ý}""ý~""ý""ý€""ý""ý‚""ýƒ""ý„""ý…""ý†""ý‡""ýˆ""ý‰""ýŠ""ý‹""ýŒ""ý""ýŽ""ý""ý""ý‘""ý’""ý“""ý”""ý•""ý–""ý—""ý˜""ý™""ýš""ý›""ýœ""ý""ýž""ýŸ""ý ""ý¡""ý¢""ý£""ý¤""ý¥""ý¦""ý§""ý¨""ý©""ýª""ý«""ý¬""ý­""ý®""ý¯""ý°""ý±""ý²""ý³""ý´""ýµ""ý¶""ý·""ý¸""ý¹""ýº""ý»""ý¼""ý½""ý¾""ý¿""ýÀ""ýÁ""ýÂ""ýÃ""ýÄ""ýÅ""ýÆ""ýÇ""ýÈ""ýÉ""ýÊ""ýË""ýÌ""ýÍ""ýÎ""ýÏ""ýÐ""ýÑ""ýÒ""ýÓ""ýÔ""ýÕ""ýÖ""ý×""ýØ""ýÙ""ýÚ""ýÛ""ýÜ""ýÝ""ýÞ""ýß""ýà""ýá""ýâ""ýã""ýä""ýå""ýæ""ýç""ýè""ýé""ýê""ýë""ýì""ýí""ýî""ýï""ýð""ýñ""ýò""ýó""ýô""ýõ""ýö""ý÷""ýø""ýù""ýú""ýû""ýü""ýý""ýþ";
x="ýÿ""þ""þ""þ""þ""þ""þ""þ""þ""þ	""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ""þ ""þ!""þ#""þ$""þ%""þ&""þ'""þ(""þ)""þ*""þ+""þ,""þ-""þ.""þ/""þ0""þ1""þ2""þ3""þ4""þ5""þ6""þ7""þ8""þ9""þ:""þ;""þ<""þ=""þ>""þ?""þ@""þA""þB""þC""þD""þE""þF""þG""þH""þI""þJ""þK""þL""þM""þN""þO""þP""þQ""þR""þS""þT""þU""þV""þW""þX""þY""þZ""þ[""þ]""þ^""þ_""þ`""þa""þb""þc""þd""þe""þf""þg""þh""þi""þj""þk""þl""þm""þn""þo""þp""þq""þr""þs""þt""þu""þv""þw""þx""þy""þz""þ{""þ|""þ}""þ~""þ""þ€""þ""þ‚""þƒ""þ„""þ…""þ†""þ‡""þˆ""þ‰""þŠ""þ‹""þŒ""þ""þŽ""þ""þ""þ‘""þ’""þ“""þ”""þ•""þ–""þ—""þ˜""þ™""þš""þ›""þœ""þ""þž""þŸ""þ ""þ¡""þ¢""þ£""þ¤""þ¥""þ¦""þ§""þ¨""þ©""þª""þ«""þ¬""þ­""þ®""þ¯""þ°""þ±""þ²""þ³""þ´""þµ""þ¶""þ·""þ¸""þ¹""þº""þ»""þ¼""þ½""þ¾""þ¿""þÀ""þÁ""þÂ""þÃ""þÄ""þÅ""þÆ""þÇ""þÈ""þÉ""þÊ""þË""þÌ""þÍ""þÎ""þÏ""þÐ""þÑ""þÒ""þÓ""þÔ""þÕ""þÖ""þ×""þØ""þÙ""þÚ""þÛ""þÜ""þÝ""þÞ""þß""þà""þá""þâ""þã""þä""þå""þæ""þç""þè""þé""þê""þë""þì""þí""þî""þï""þð""þñ""þò""þó""þô""þõ""þö""þ÷""þø""þù""þú""þû""þü""þý";
x="þþ""þÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ	""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ""ÿ ""ÿ!""ÿ#""ÿ$""ÿ%""ÿ&""ÿ'""ÿ(""ÿ)""ÿ*""ÿ+""ÿ,""ÿ-""ÿ.""ÿ/""ÿ0""ÿ1""ÿ2""ÿ3""ÿ4""ÿ5""ÿ6""ÿ7""ÿ8""ÿ9""ÿ:""ÿ;""ÿ<""ÿ=""ÿ>""ÿ?""ÿ@""ÿA""ÿB""ÿC""ÿD""ÿE""ÿF""ÿG""ÿH""ÿI""ÿJ""ÿK""ÿL""ÿM""ÿN""ÿO""ÿP""ÿQ""ÿR""ÿS""ÿT""ÿU""ÿV""ÿW""ÿX""ÿY""ÿZ""ÿ[""ÿ]""ÿ^""ÿ_""ÿ`""ÿa""ÿb""ÿc""ÿd""ÿe""ÿf""ÿg""ÿh""ÿi""ÿj""ÿk""ÿl""ÿm""ÿn""ÿo""ÿp""ÿq""ÿr""ÿs""ÿt""ÿu""ÿv""ÿw""ÿx""ÿy""ÿz""ÿ{""ÿ|""ÿ}""ÿ~""ÿ""ÿ€""ÿ""ÿ‚""ÿƒ""ÿ„""ÿ…""ÿ†""ÿ‡""ÿˆ""ÿ‰""ÿŠ""ÿ‹""ÿŒ""ÿ""ÿŽ""ÿ""ÿ""ÿ‘""ÿ’""ÿ“""ÿ”""ÿ•""ÿ–""ÿ—""ÿ˜""ÿ™""ÿš""ÿ›""ÿœ""ÿ""ÿž""ÿŸ""ÿ ""ÿ¡""ÿ¢""ÿ£""ÿ¤""ÿ¥""ÿ¦""ÿ§""ÿ¨""ÿ©""ÿª""ÿ«""ÿ¬""ÿ­""ÿ®""ÿ¯""ÿ°""ÿ±""ÿ²""ÿ³""ÿ´""ÿµ""ÿ¶""ÿ·""ÿ¸""ÿ¹""ÿº""ÿ»""ÿ¼""ÿ½""ÿ¾""ÿ¿""ÿÀ""ÿÁ""ÿÂ""ÿÃ""ÿÄ""ÿÅ""ÿÆ""ÿÇ""ÿÈ""ÿÉ""ÿÊ""ÿË""ÿÌ""ÿÍ""ÿÎ""ÿÏ""ÿÐ""ÿÑ""ÿÒ""ÿÓ""ÿÔ""ÿÕ""ÿÖ""ÿ×""ÿØ""ÿÙ""ÿÚ""ÿÛ""ÿÜ""ÿÝ""ÿÞ""ÿß""ÿà""ÿá""ÿâ""ÿã""ÿä""ÿå""ÿæ""ÿç""ÿè""ÿé""ÿê""ÿë""ÿì""ÿí""ÿî""ÿï""ÿð""ÿñ""ÿò""ÿó""ÿô""ÿõ""ÿö""ÿ÷""ÿø""ÿù""ÿú""ÿû""ÿü";
x="ÿý""ÿþ""ÿÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú""û";
x="ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù""ú";
x="û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø""ù";
x="ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷""ø";
x="ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö""÷";
x="ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ""ö";
x="÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô""õ";
x="ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""""""""""""""""""	"""""""""""""""""""""""""""""""""""""""""" ""!""#""$""%""&""'""("")""*""+"",""-"".""/""0""1""2""3""4""5""6""7""8""9"":"";""<""="">""?""@""A""B""C""D""E""F""G""H""I""J""K""L""M""N""O""P""Q""R""S""T""U""V""W""X""Y""Z""[""]""^""_""`""a""b""c""d""e""f""g""h""i""j""k""l""m""n""o""p""q""r""s""t""u""v""w""x""y""z""{""|""}""~""""€""""‚""ƒ""„""…""†""‡""ˆ""‰""Š""‹""Œ""""Ž""""""‘""’""“""”""•""–""—""˜""™""š""›""œ""""ž""Ÿ"" ""¡""¢""£""¤""¥""¦""§""¨""©""ª""«""¬""­""®""¯""°""±""²""³""´""µ""¶""·""¸""¹""º""»""¼""½""¾""¿""À""Á""Â""Ã""Ä""Å""Æ""Ç""È""É""Ê""Ë""Ì""Í""Î""Ï""Ð""Ñ""Ò""Ó""Ô""Õ""Ö""×""Ø""Ù""Ú""Û""Ü""Ý""Þ""ß""à""á""â""ã""ä""å""æ""ç""è""é""ê""ë""ì""í""î""ï""ð""ñ""ò""ó""ô";
x="õ""ö""÷""ø""ù""ú""û""ü""ý""þ""ÿ""	""	""	""	""	""	""	""	""		""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	""	 ""	!""	#""	$""	%""	&""	'""	(""	)""	*""	+""	,""	-""	.""	/""	0""	1""	2""	3""	4""	5""	6""	7""	8""	9""	:""	;""	<""	=""	>""	?""	@""	A""	B""	C""	D""	E""	F""	G""	H""	I""	J""	K""	L""	M""	N""	O""	P""	Q""	R""	S""	T""	U""	V""	W""	X""	Y""	Z""	[""	]""	^""	_""	`""	a""	b""	c""	d""	e""	f""	g""	h""	i""	j""	k""	l""	m""	n""	o""	p""	q""	r""	s""	t""	u""	v""	w""	x""	y""	z""	{""	|""	}""	~""	""	€""	""	‚""	ƒ""	„""	…""	†""	‡""	ˆ""	‰""	Š""	‹""	Œ""	""	Ž""	""	""	‘""	’""	“""	”""	•""	–""	—""	˜""	™""	š""	›""	œ""	""	ž""	Ÿ""	 ""	¡""	¢""	£""	¤""	¥""	¦""	§""	¨""	©""	ª""	«""	¬""	­""	®""	¯""	°""	±""	²""	³""	´""	µ""	¶""	·""	¸""	¹""	º""	»""	¼""	½""	¾""	¿""	À""	Á""	Â""	Ã""	Ä""	Å""	Æ""	Ç""	È""	É""	Ê""	Ë""	Ì""	Í""	Î""	Ï""	Ð""	Ñ""	Ò""	Ó""	Ô""	Õ""	Ö""	×""	Ø""	Ù""	Ú""	Û""	Ü""	Ý""	Þ""	ß""	à""	á""	â""	ã""	ä""	å""	æ""	ç""	è""	é""	ê""	ë""	ì""	í""	î""	ï""	ð""	ñ""	ò""	ó";
x="	ô""	õ""	ö""	÷""	ø""	ù""	ú""	û""	ü""	ý""	þ""	ÿ""""""""""""""""""	""""""""""""""""""""""""""""""""";
}
--- stderr
Error: Out of Memory
Line: 264
Record: 0
--- status
6

