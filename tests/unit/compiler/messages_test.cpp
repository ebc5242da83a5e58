// Every compile-time message of rules, function headers, statements, expressions and built-in
// calls, with its severity, and the nearby texts that must compile.
#include <gtest/gtest.h>

#include <string>

#include "../case_printing.h"
#include "compiler_test_util.h"
#include "frontend/builtin_names.h"

namespace vorin::compiler::testing {
namespace {

// Compiles small programs and compares the first line of standard error and the severity with what
// is expected. The tables of MessageCase rows feed one parameterized test, which passes the
// program to CompileFailure and checks both results. Plain tests beside it take the opposite side,
// programs that must compile (severity -1), and generate long programs that sit at a limit and
// just past it. CompileFailure builds a fresh CompileEnv per call, so no functions, locals or
// constants carry over between programs and the cases can run in any order.
struct MessageCase {
  const char* program;
  // The whole first line after the "Error: " prefix, which CompileFailure strips: "Error:
  // Undefined Symbol." is written here as "Undefined Symbol.". The comparison is exact, so quotes,
  // capitals and a final full stop count.
  const char* message;
  // The severity carried by the FatalError that ended the compilation; the tables below expect 3,
  // 4 or 5, and -1 would mean that nothing was thrown.
  int severity;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase. With the limit of 60, a longer program shows its first 30 bytes and its total
// length.
void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << test_printing::Quoted(c.program, 60);
}

// The four tables below instantiate this one fixture under different prefixes, giving suites such
// as "Rules/CompileMessage". That keeps them apart from the plain TEST(CompileMessage, ...) cases,
// which do not use the fixture.
class CompileMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CompileMessage, IsReported) {
  const MessageCase& c = GetParam();
  Failure f = CompileFailure(c.program);
  // Both checks are EXPECT, so a wrong message does not hide a wrong severity. A program that
  // unexpectedly compiles shows up as severity -1 in the second check.
  EXPECT_EQ(f.message, c.message) << c.program;
  EXPECT_EQ(f.severity, c.severity) << c.program;
}

// Several rows depend on how far the parser reads before it gives up. `k in a + 1` ends its
// expression after `a`, so the `+` is reported as a missing ';'. In `++x++` the operand of the
// first `++` is already an increment and no longer a variable, while `++x = 3` compiles. In `"a"
// /y/` both slashes divide, and the second has no right operand, hence the underflow.
INSTANTIATE_TEST_SUITE_P(
    Expressions, CompileMessage,
    ::testing::Values(
        MessageCase{"BEGIN { x = ; }", "Underflow Internal Stack on Scan.", 5},
        MessageCase{"BEGIN { x = -; }", "Underflow Internal Stack on Scan.", 5},
        MessageCase{"BEGIN { x + 1 = 3; }", "Need Variable On Left Side Of Assignment.", 5},
        MessageCase{"BEGIN { x++ = 3; }", "Need Variable On Left Side Of Assignment.", 5},
        MessageCase{"BEGIN { x = c ? 1 2; }", "Conditional Expression Error - Missing ':'", 5},
        MessageCase{"BEGIN { \"k\" in a; }", "'in' Operator Needs Variable As Left Operand", 5},
        MessageCase{"BEGIN { k in 3; }", "'in' Operator Needs Array As Right Operand", 5},
        MessageCase{"BEGIN { k in a + 1; }", "No ';' Terminating Statement.", 5},
        MessageCase{"BEGIN { x = (1; }", "Missing ')' in Expression Grouping.", 5},
        MessageCase{"BEGIN { ++3; }", "Pre-Increment/Decrement Operators Need Variable.", 5},
        MessageCase{"BEGIN { ++x++; }", "Pre-Increment/Decrement Operators Need Variable.", 5},
        MessageCase{"BEGIN { 3++; }", "Post-Increment/Decrement Operators Need Variable.", 5},
        MessageCase{"BEGIN { x = ); }", "Undefined Symbol.", 5},
        MessageCase{"BEGIN { if () x; }", "Undefined Symbol.", 5},
        MessageCase{"BEGIN { a[]; }", "Missing Index For Array", 5},
        MessageCase{"BEGIN { a[1; }", "Missing ']' Terminating array index.", 5},
        MessageCase{"BEGIN { 3[1]; }", "Need Variable for Array Reference", 5},
        MessageCase{"BEGIN { (1)[1]; }", "Need Variable for Array Reference", 5},
        // After `a[` and `$` an operator is expected: `/` divides.
        MessageCase{"BEGIN { a[/x/]; }", "Undefined Symbol.", 5},
        MessageCase{"BEGIN { x = \"a\" /y/; }", "Underflow Internal Stack on Scan.", 5}));

// An absent argument list differs from an empty one: `x = length` compiles, but `length()` is
// refused for its count, and `x = rand` is refused for having no list at all. Where an argument
// must be a variable, that check can win over the count, as `split("s")` shows. The last row
// refuses assignment to a substr call, although the expression tests accept `pd_sym(1, v) = 5`.
INSTANTIATE_TEST_SUITE_P(
    BuiltinCalls, CompileMessage,
    ::testing::Values(
        MessageCase{"BEGIN { printf; }",
                    "printf and 'sprintf' Functions Take A Minimum Of 1 Argument.", 5},
        MessageCase{"BEGIN { x = sprintf(); }",
                    "printf and 'sprintf' Functions Take A Minimum Of 1 Argument.", 5},
        MessageCase{"BEGIN { fprint; }", "'fprint' Function Takes A minimum Of 1 Argument.", 5},
        MessageCase{"BEGIN { fprintf(\"f\"); }",
                    "'fprintf' Function Needs A Minimum of Two Arguments.", 5},
        MessageCase{"BEGIN { length(); }", "Improper Number Of Arguments, strlen Function.", 5},
        MessageCase{"BEGIN { length(a, b); }", "Improper Number Of Arguments, strlen Function.", 5},
        MessageCase{"BEGIN { x = rand; }", "Function Call Without Parenthisized Argument List.", 5},
        MessageCase{"BEGIN { substr(s); }", "Improper Number Of Arguments, substr Function.", 5},
        MessageCase{"BEGIN { x = substr(s, 1; }", "Missing ')' For Function Call.", 5},
        MessageCase{"BEGIN { split(s, \"x\"); }",
                    "split Function Needs Variable Name As Second Argument.", 5},
        MessageCase{"BEGIN { split(\"s\"); }",
                    "split Function Needs Variable Name As Second Argument.", 5},
        MessageCase{"BEGIN { split(s, a, 1, 2); }", "Improper Number Of Arguments, split Function.",
                    5},
        MessageCase{"BEGIN { getline(\"f\"); }", "Argument Of 'getline' Has To Be A Variable.", 5},
        MessageCase{"BEGIN { rotate(1); }", "'rotate' Function Needs Variable As Argument.", 5},
        MessageCase{"BEGIN { justify(\"a\", 1, 2); }",
                    "'justify' Function Needs Variable As First Argument.", 5},
        MessageCase{"BEGIN { fgetline(\"f\", \"x\"); }",
                    "Second Argument Of 'fgetline' Has To Be A Variable.", 5},
        MessageCase{"BEGIN { pd_sym(1, 2); }",
                    "'[pu]_sym' Function Needs Variable As Second Argument.", 5},
        MessageCase{"BEGIN { ud_sym(1, 2, 3); }",
                    "Improper Number Of Arguments, [pu]_sym Function.", 5},
        MessageCase{"BEGIN { x = pi(1); }", "Improper Number Of Arguments, pi Function.", 5},
        MessageCase{"BEGIN { x = sub(1); }", "Improper Number Of Arguments, (g)sub Function.", 5},
        MessageCase{"BEGIN { x = srev(); }", "Improper Number Of Arguments, strrev Function.", 5},
        MessageCase{"BEGIN { x = substr(s, 1) = 2; }", "Need Variable On Left Side Of Assignment.",
                    5}));

// The missing '(' has severity 4 after `while` and `switch` but 5 after `for`. In `if (x) x; ;
// else y;` the extra empty statement ends the `if`, so `else` arrives as an undefined symbol. A
// switch alone accepts `break` but not `continue`, which needs a loop around it. A `case` inside a
// nested block is refused even within a switch: labels belong directly to the switch's own block.
INSTANTIATE_TEST_SUITE_P(
    Statements, CompileMessage,
    ::testing::Values(
        MessageCase{"{ x = 1 }", "No ';' Terminating Statement.", 5},
        MessageCase{"{ x = 1;", "No ';' Terminating Statement.", 5},
        MessageCase{"{ if x; }", "'if' Keyword - No Expression To Test.", 5},
        MessageCase{"{ if (x ; }", "'if' Keyword - No Terminating ')' On Test Expression.", 5},
        MessageCase{"{ if (x) x; ; else y; }", "Undefined Symbol.", 5},
        MessageCase{"{ while x; }", "Missing Opening Parenthesis On 'while'.", 4},
        MessageCase{"{ while (x ; }", "'while' Keyword - No Terminating ')' On Test Expression.",
                    5},
        MessageCase{"{ do x++; x; }", "Missing 'while' Part Of 'do'.", 5},
        MessageCase{"{ do x++; while x; }", "Missing '(' On 'while' Part Of 'do'.", 5},
        MessageCase{"{ do x++; while (x ; }", "Missing ')' On 'while' Part Of 'do'.", 5},
        MessageCase{"{ do x++; while (x) }", "Missing ';' Terminating 'do - while'.", 5},
        MessageCase{"{ for x; }", "Missing Opening Parenthesis On 'for'.", 5},
        MessageCase{"{ for (k) ; }", "Improper Syntax - 'for' Conditional.", 5},
        MessageCase{"{ for (;; x ; }", "Improper Syntax - 'for' Conditional.", 5},
        MessageCase{"{ for (; x) ; }", "Improper Syntax - 'for' Conditional.", 5},
        MessageCase{"{ break; }", "break/continue Keyword Outside Of Loop.", 5},
        MessageCase{"{ switch (1) { case 1: continue; } }",
                    "break/continue Keyword Outside Of Loop.", 5},
        MessageCase{"{ return; }", "'return' Statement Outside Of User Function.", 5},
        MessageCase{"{ local ; }", "No Variables Defined With 'local' Keyword.", 5},
        MessageCase{"{ local 3; }", "No Variables Defined With 'local' Keyword.", 5},
        MessageCase{"{ local NR; }", "Local Variable With Reserved Name.", 5},
        MessageCase{"{ local if; }", "Local Variable With Reserved Name.", 5},
        MessageCase{"{ delete 3; }", "Need Variable For 'delete' Reference", 5},
        MessageCase{"{ deletea a[1]; }", "'deletea' Statement Variable Cannot Be Indexed.", 5},
        MessageCase{"{ switch x; }", "Missing Opening Parenthesis On 'switch'.", 4},
        MessageCase{"{ switch (x ; }", "'switch' Keyword - No Terminating ')' On Expression.", 5},
        MessageCase{"{ case 1: x; }", "'case/default Statement Without Switch Statement.", 5},
        MessageCase{"{ switch (x) { default: a; default: b; } }",
                    "Multiple 'default' Statements in 'switch'.", 5},
        MessageCase{"{ switch (x) { case 1 x; } }",
                    "Missing ':' Following Expression On Case Label.", 5},
        MessageCase{"{ switch (x) { case 1: { case 2: y; } } }",
                    "'case/default Statement Without Switch Statement.", 5},
        MessageCase{"{ BEGIN; }", "Improper Use of Keyword.", 5}));

// A stop pattern needs a start pattern before it, and both mistakes with stop patterns have
// severity 3. The action of BEGIN, END or a function header must open on the same line, so `BEGIN`
// followed by a newline and a block fails, whereas `/a/` followed by the same block compiles. A
// function header used as a stop pattern gives error #3 when its action follows, and #2 when the
// line ends and BEGIN comes next.
INSTANTIATE_TEST_SUITE_P(
    Rules, CompileMessage,
    ::testing::Values(
        MessageCase{", /x/", "Stop pattern without a start", 3},
        MessageCase{"{ x; }\n, /x/", "Stop pattern without a start", 3},
        MessageCase{"/a/, /b/, /c/", "Already have a stop pattern", 3},
        MessageCase{"/a/, /b/ { x; }, /c/", "Already have a stop pattern", 3},
        MessageCase{"BEGIN\n{ x; }",
                    "BEGIN/END/NOMATCH/INITIAL/FINAL Patterns or User Function Require An Action.",
                    5},
        MessageCase{"END",
                    "BEGIN/END/NOMATCH/INITIAL/FINAL Patterns or User Function Require An Action.",
                    5},
        MessageCase{"function f(a)\n{ }",
                    "BEGIN/END/NOMATCH/INITIAL/FINAL Patterns or User Function Require An Action.",
                    5},
        MessageCase{"GROUP \"x\"", "GROUP Patterns Only Accept Regular Expressions.", 5},
        MessageCase{"$1 )", "Improper Syntax - Improper Ending For Pattern", 5},
        MessageCase{"$1 ; { }", "Improper Syntax - Improper Ending For Pattern", 5},
        MessageCase{"/a/, function f(x) { }", "Internal Error #3.", 5},
        MessageCase{"/a/, function f(x)\nBEGIN { }", "Internal Error #2.", 5}));

// Built-in names, built-in variables and keywords get the same reserved-name message, whether they
// stand as the function's name or as a parameter. The last row defines a function first and then
// uses `vargc` in BEGIN: the state of being inside a function must end with its body, or the other
// `vargc` message would appear.
INSTANTIATE_TEST_SUITE_P(
    FunctionHeaders, CompileMessage,
    ::testing::Values(
        MessageCase{"function (a) { }",
                    "Expecting Function Name To Follow 'function' Keyword In Pattern.", 5},
        MessageCase{"function substr(a) { }", "Local Variable With Reserved Name.", 5},
        MessageCase{"function NR(a) { }", "Local Variable With Reserved Name.", 5},
        MessageCase{"function f(a, while) { }", "Local Variable With Reserved Name.", 5},
        MessageCase{"function f(a) { }\nfunction f(b) { }", "Multi-Defined Function Name.", 5},
        MessageCase{"function f { }",
                    "Expecting Parenthesized Argument Definition List For Function.", 5},
        MessageCase{"function f(a,) { }", "Unexpected Symbol - Function Argument List Definition.",
                    5},
        MessageCase{"function f(a b) { }", "Unexpected Symbol - Function Argument List Definition.",
                    5},
        MessageCase{"function f(3) { }", "Unexpected Symbol - Function Argument List Definition.",
                    5},
        MessageCase{"function f(a, ... b) { }",
                    "Expecting ')' To Terminate Function Parameter List.", 5},
        MessageCase{"function f(a) { return vargc; }",
                    "Variable Argument Keyword In User Function Defined Without Variable Number Of "
                    "Arguments.",
                    5},
        MessageCase{"BEGIN { x = vargv[1]; }",
                    "User Function Variable Argument Keyword Outside Of User Function.", 5},
        MessageCase{"function f(a) { }\nBEGIN { x = vargc; }",
                    "User Function Variable Argument Keyword Outside Of User Function.", 5}));

// Every built-in with an upper argument limit names itself in the count message.
TEST(CompileMessage, CountMessageNamesEveryBuiltin) {
  struct Name {
    int number;
    const char* shown;
  };
  // Built-ins whose message shows something other than the name a program uses. A built-in not
  // listed here is expected under its own name, so a changed message text needs a row here too.
  const Name renamed[] = {{frontend::klength, "strlen"},   {frontend::ksub, "(g)sub"},
                          {frontend::kgsub, "(g)sub"},     {frontend::ksrev, "strrev"},
                          {frontend::kpd_sym, "[pu]_sym"}, {frontend::kud_sym, "[pu]_sym"}};
  // The count doubles as the last number, hence `<=`. Numbers below kgetline are left out. A
  // built-in in this range that accepted five arguments would compile and fail the test with
  // severity -1.
  for (int n = frontend::kgetline; n <= frontend::kBuiltinFunctionCount; ++n) {
    std::string name(frontend::BuiltinFunctionName(n));
    std::string shown = name;
    for (const Name& r : renamed) {
      if (r.number == n) shown = r.shown;
    }
    // Five arguments exceed the upper limit of the built-ins in this range; justify, for one,
    // takes four. They are all plain variables, so checks such as split's demand for a variable as
    // second argument find nothing to report before the count does. For klength the expected text
    // becomes "Improper Number Of Arguments, strlen Function.".
    Failure f = CompileFailure("BEGIN { x = " + name + "(a, b, c, d, e); }");
    EXPECT_EQ(f.message, "Improper Number Of Arguments, " + shown + " Function.") << name;
    EXPECT_EQ(f.severity, 5);
  }
}

// Texts close to the failing ones that compile.
TEST(CompileMessage, NearMissesCompile) {
  // Many entries are counterparts of rows in the tables above, such as `continue` in a switch that
  // stands inside a loop, or a second `default` that belongs to an inner switch. `myfunc(x)`
  // compiles without a definition because an unknown name is read as a variable followed by a
  // grouping.
  const char* programs[] = {
      "{ x = 1; }",
      "{ if (a) { x = 1; } else y = 2; }",
      "{ do x++; while (x < 3); }",
      "{ switch (1) { case 1: break; } }",
      "{ while (1) switch (1) { case 1: continue; } }",
      "{ switch (x) { case 1: switch (y) { default: a; } default: b; } }",
      "{ print; print $1, $2; print($1); x = length; x = pi; x = pi(); srand; }",
      "{ getline(x); getline; fgetline(\"f\", x); fgetline(\"f\"); split(s, a, \",\"); }",
      "{ x = pd_sym(1, v); x = ud_sym(\"n\"); rotate(a[1]); justify(a, 1, 2, 3); }",
      "{ x = myfunc(x); k in a; (x) = 3; ++x = 3; x = y = 3; }",
      "{ local a; local b = a, c; }",
      "function f(a, b, ...) { return vargc + vargv[1]; }",
      "function g() { }",
      "/a/\n{ x; }",
      "BEGIN { x; }\nINITIALIZE { x; }\nFINALIZE { x; }\nNOMATCH { }\nEND { }",
      "/a/ { x; }, /b/",
      "/a/\n, /b/ { x; }",
      "index($0, \"b\") > 0 { x; }",
      "a[i, j] { x; }",
      "GROUP /a/\nGROUP /b/ { x; }",
      "# comment\n\n/a/ # another\n",
  };
  for (const char* program : programs) {
    Failure f = CompileFailure(program);
    // Severity -1 means that no FatalError was thrown. The message is printed along with the
    // program so that a failure tells what the compiler objected to.
    EXPECT_EQ(f.severity, -1) << program << ": " << f.message;
  }
}

// Limits: the ScanStack, nesting depth, local lists and functions.
std::string Repeat(const std::string& s, int n) {
  // Repeat("x = ", 2) gives "x = x = "; a count of zero gives an empty text.
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// 385 pending targets and the final `1` make 386 operands, which just fit. One more assignment
// makes 387 and is refused.
TEST(CompileLimits, ScanStackHolds386Operands) {
  // Each pending assignment keeps its target's kind on the stack.
  EXPECT_EQ(CompileFailure("BEGIN { " + Repeat("x = ", 385) + "1; }").severity, -1);
  Failure f = CompileFailure("BEGIN { " + Repeat("x = ", 386) + "1; }");
  EXPECT_EQ(f.message, "Exceeded Internal Stack Size on Scan.");
  EXPECT_EQ(f.severity, 5);
}

TEST(CompileLimits, NestingDeeperThanAThousandIsRefused) {
  EXPECT_EQ(
      CompileFailure("BEGIN { " + Repeat("(", 1000) + "1" + Repeat(")", 1000) + "; }").severity,
      -1);
  // This stays a little below the limit; the exact boundary is tested with parentheses, where 1000
  // pass and 1001 do not. For blocks the refusal is tested at 5000.
  EXPECT_EQ(CompileFailure("BEGIN " + Repeat("{ ", 999) + Repeat("} ", 999)).severity, -1);
  // Each text nests through a different construct: groupings, unary signs, subscripts, false
  // branches, the right-associative `^`, blocks and `if` bodies. A recursive parse that did not
  // count depth in one of them could exhaust the process's stack and crash the test program
  // instead of reporting. The expected message is the one for a full ScanStack, so this test does
  // not tell which of the two limits stopped a text.
  for (const std::string& deep :
       {"BEGIN { " + Repeat("(", 1001) + "1" + Repeat(")", 1001) + "; }",
        "BEGIN { x = " + Repeat("-", 100000) + "1; }",
        "BEGIN { x = " + Repeat("a[", 5000) + "1" + Repeat("]", 5000) + "; }",
        "BEGIN { x = " + Repeat("c ? 1 : ", 5000) + "1; }",
        "BEGIN { x = " + Repeat("2 ^ ", 5000) + "1; }",
        "BEGIN " + Repeat("{ ", 5000) + Repeat("} ", 5000),
        "BEGIN { " + Repeat("if (x) ", 5000) + "; }"}) {
    Failure f = CompileFailure(deep);
    // The generated texts run to 100000 characters and more, so a failure shows just the first 40.
    EXPECT_EQ(f.message, "Exceeded Internal Stack Size on Scan.") << deep.substr(0, 40);
    EXPECT_EQ(f.severity, 5);
  }
}

TEST(CompileLimits, LocalListsAndFunctions) {
  // Each `local` statement makes a list of its own, even when it declares the same name again. The
  // 386th such statement is refused with "(1)"; a function header that goes over the limit reports
  // "(2)". An empty parameter list still counts as a list.
  const std::string locals385 = "BEGIN { " + Repeat("local a; ", 385) + "}\n";
  EXPECT_EQ(CompileFailure(locals385).severity, -1);
  Failure f = CompileFailure("BEGIN { " + Repeat("local a; ", 386) + "}\n");
  EXPECT_EQ(f.message, "Exceeded Limits on Number of Local Variable Definitions (1).");
  EXPECT_EQ(f.severity, 5);
  // A header may make the 386th list but not the 387th.
  EXPECT_EQ(CompileFailure(locals385 + "function f() { }\n").severity, -1);
  f = CompileFailure(locals385 + "function f() { }\nfunction g() { }\n");
  EXPECT_EQ(f.message, "Exceeded Limits on Number of Local Variable Definitions (2).");

  // The names f0 to f385 must differ, or the multi-defined message would come first. The 387th
  // header would also go over the limit on lists, so the expected text shows that the number of
  // functions is checked before the lists.
  std::string functions;
  for (int i = 0; i < 386; ++i) functions += "function f" + std::to_string(i) + "() { }\n";
  EXPECT_EQ(CompileFailure(functions).severity, -1);
  f = CompileFailure(functions + "function g() { }\n");
  EXPECT_EQ(f.message, "Too Many User Functions Defined.");
  EXPECT_EQ(f.severity, 5);
}

// Declarations longer than their lists can hold are refused.
TEST(CompileLimits, LongDeclarationLists) {
  // Builds distinct names joined by commas: names(3) gives "p0, p1, p2". The first has no comma in
  // front, since a stray comma in a header is an error of its own.
  auto names = [](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? ", p" : "p") + std::to_string(i);
    return out;
  };
  // A header holds 771 names. The 772nd is refused with the same "(2)" text that a header gets
  // when there are too many lists, so the message alone does not tell the two apart.
  EXPECT_EQ(CompileFailure("function f(" + names(771) + ") { }").severity, -1);
  Failure f = CompileFailure("function f(" + names(772) + ") { }");
  EXPECT_EQ(f.message, "Exceeded Limits on Number of Local Variable Definitions (2).");
  EXPECT_EQ(CompileFailure("BEGIN { local " + names(386) + "; }").severity, -1);
  // Every item of a list keeps its operand kind until the list ends, so the ScanStack is full
  // before a `local` statement could declare a 387th name.
  f = CompileFailure("BEGIN { local " + names(387) + "; }");
  EXPECT_EQ(f.message, "Exceeded Internal Stack Size on Scan.");
  EXPECT_EQ(f.severity, 5);
}

TEST(CompileLimits, SingleLineModeNeedsNoFurtherLine) {
  // With singleLine set, the text goes in through ProgramSource::programText instead of as split
  // lines. A comment at the end then asks for a line that does not exist and is refused, while the
  // same program without the comment compiles. In the last case below, the comment is followed by
  // further lines and is accepted.
  Failure f = CompileFailure("BEGIN { x = 1; } # comment", /*singleLine=*/true);
  EXPECT_EQ(f.message, "Error On Single Line Action. No Termination.");
  EXPECT_EQ(f.severity, 5);
  EXPECT_EQ(CompileFailure("BEGIN { x = 1; }", true).severity, -1);
  // A program text that holds newlines is read line by line.
  EXPECT_EQ(CompileFailure("BEGIN {\n x = 1; # c\n}\n/a/", true).severity, -1);
}

}  // namespace
}  // namespace vorin::compiler::testing
