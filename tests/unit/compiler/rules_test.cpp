// The rule level: default actions, ranges, GROUP runs, the rule lists across several sources,
// user functions with their parameters, and the renumbering of globals after function names
// leave the variable table.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../case_printing.h"
#include "compiler_test_util.h"

namespace vorin::compiler::testing {
namespace {

// One row of the table: a program text and the complete dump expected for it. The dump is compared
// as a whole, so the order of the lists and of the rules within them is checked too.
struct RulesCase {
  const char* program;
  const char* rules;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of RulesCase; without it the struct would show as raw bytes.
void PrintTo(const RulesCase& c, std::ostream* os) {
  *os << test_printing::Quoted(c.program, 60);
}

// Carries the parameter for the TEST_P below. The plain TEST(RuleLists, ...) cases share the name
// but not this class; the parameterized suite registers as Rules/RuleLists, so the two do not
// collide.
class RuleLists : public ::testing::TestWithParam<RulesCase> {};

TEST_P(RuleLists, Shape) {
  CompileEnv env;
  Program p = env.compileFile(GetParam().program);
  // Without a variable table the printer shows globals by number, as in g30; with one it shows
  // name and number, as in a#30.
  EXPECT_EQ(PrintProgram(p, nullptr), GetParam().rules) << GetParam().program;
}

// User globals count up from 30 in order of appearance in the text, whatever list their rule lands
// in. In the rule keyword case a to f get 30 to 35 as read, yet the dump starts with g31 because
// both BEGIN rules print first and END prints last. In a GROUP line, "-" marks a member that
// shares the action of a later one.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleLists,
    ::testing::Values(
        // A pattern alone on its line, or at the end, prints the record.
        RulesCase{"/a/", "RULE r0 default\n"},
        RulesCase{"/a/\n{ x; }", "RULE r0 default\nRULE - (block (expr g30))\n"},
        RulesCase{"/a/ { x; }\n{ y; }", "RULE r0 (block (expr g30))\nRULE - (block (expr g31))\n"},
        RulesCase{"$1 == 2", "RULE (== ($ 1) 2) default\n"},
        // Ranges: the comma may follow on the next line or after the action.
        RulesCase{"/a/, /b/ { x; }", "RULE r0 , r1 (block (expr g30))\n"},
        RulesCase{"/a/\n, /b/", "RULE r0 , r1 default\n"},
        RulesCase{"/a/ { x; }, /b/", "RULE r0 , r1 (block (expr g30))\n"},
        RulesCase{"index($0, \"b\") > 0, a[i, j] { x; }",
                  "RULE (> (call:index ($ 0) s0) 0) , (index g30 (list g31 g32)) (block (expr "
                  "g33))\n"},
        // A rule keyword where the stop pattern belongs cannot be evaluated.
        RulesCase{"/a/, BEGIN", "RULE r0 , (error \"Undefined Symbol.\" 4) default\n"},
        // GROUP runs: members without action use the next one's; the last gets the default.
        RulesCase{"GROUP /a/\nGROUP /b/\nGROUP /c/ { x; }\n/d/",
                  "GROUP /a/ - /b/ - /c/ (block (expr g30))\nRULE r0 default\n"},
        RulesCase{"GROUP /a/ { x; }\nGROUP /b/", "GROUP /a/ (block (expr g30)) /b/ default\n"},
        RulesCase{"GROUP /a/\nBEGIN { }\nGROUP /b/",
                  "BEGIN (block)\nGROUP /a/ default\nGROUP /b/ default\n"},
        RulesCase{"GROUP /a/\n{ x; }", "GROUP /a/ default\nRULE - (block (expr g30))\n"},
        // Rule keywords go to their lists in program order.
        RulesCase{"END { a; }\nBEGIN { b; }\nINITIALIZE { c; }\nFINAL { d; }\nNOMATCH { e; }\n"
                  "BEGIN { f; }",
                  "BEGIN (block (expr g31))\nBEGIN (block (expr g35))\nNOMATCH (block (expr "
                  "g34))\nINITIAL (block (expr g32))\nFINAL (block (expr g33))\nEND (block (expr "
                  "g30))\n"},
        RulesCase{"# only a comment\n\n", ""}));

// A pending GROUP run survives the end of its source: /g/ ends the first text without an action,
// /h/ opens the second, and both print as one group. The pattern /y/ on the same line then starts
// a rule of its own. The group keeps its place between r0 and r1, while both BEGIN rules go to
// their own list.
TEST(RuleLists, SourcesFollowEachOtherInEveryList) {
  CompileEnv env;
  std::vector<ProgramSource> sources;
  sources.push_back(ProgramSource::fromLines(
      frontend::SplitProgramLines("BEGIN { a = 1; }\n/x/ { b; }\nGROUP /g/\n")));
  sources.push_back(ProgramSource::programText("GROUP /h/ /y/"));
  sources.push_back(ProgramSource::programText("BEGIN { c = 2; }"));
  Program p = compileProgram(env.ctx, std::move(sources));
  EXPECT_EQ(PrintProgram(p, &env.variables),
            "BEGIN (block (expr (= a#30 1)))\nBEGIN (block (expr (= c#32 2)))\n"
            "RULE r0 (block (expr b#31))\nGROUP /g/ - /h/ default\nRULE r1 default\n");
  // The third source's BEGIN would have closed a group still pending.
}

TEST(RuleLists, LineCounterRunsOnAcrossSources) {
  CompileEnv env;
  std::vector<ProgramSource> sources;
  sources.push_back(ProgramSource::fromLines(frontend::SplitProgramLines("\n\n/a/\n")));
  sources.push_back(ProgramSource::fromLines(frontend::SplitProgramLines("\n/b/ {\n x; }\n")));
  Program p = compileProgram(env.ctx, std::move(sources));
  ASSERT_EQ(p.rules.ruleList.size(), 2u);
  EXPECT_EQ(p.rules.ruleList[0].startLine, 3);
  EXPECT_EQ(p.rules.ruleList[1].startLine, 5);
  EXPECT_EQ(p.rules.ruleList[1].action->stmts[0]->line, 6);
}

TEST(RuleLists, DefaultActionPrintsTheRecord) {
  CompileEnv env;
  Program p = env.compileFile("/a/");
  EXPECT_EQ(PrintStmt(p.defaultAction), "(block (expr (call:print* ($ 0))))");
  // Compares pointers, not contents: a rule without an action refers to the program's shared
  // default action.
  EXPECT_EQ(p.rules.ruleList[0].action, p.defaultAction);
}

TEST(UserFunctions, HeadersRecordParametersAndArrayUse) {
  CompileEnv env;
  Program p = env.compileFile(
      "function f(a, b, ...) { a[1] = vargc; return vargv[2]; }\n"
      "function g(x, y, z) { if (k in y) return x; z = 1; }\n"
      "function h() { }\n");
  ASSERT_EQ(p.functions.size(), 3);
  const frontend::UserFunction& f = p.functions[0];
  EXPECT_EQ(f.name.view(), "f");
  // The "..." adds two hidden parameters, vargc and vargv, after the named ones, so a and b become
  // four.
  EXPECT_EQ(f.paramCount, 4);
  EXPECT_TRUE(f.varargs);
  // One flag per parameter plus a trailing entry, hence five for four parameters. Subscripting a
  // sets its flag, but vargv stays 0 although the body subscripts it. In g below, `k in y` is
  // enough to mark y.
  EXPECT_EQ(f.arrayParam, (std::vector<uint8_t>{1, 0, 0, 0, 0}));
  const std::vector<values::Text>& names = p.localLists[f.localList];
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[2].view(), "vargc");
  EXPECT_EQ(names[3].view(), "vargv");
  EXPECT_EQ(PrintStmt(f.body), "(block (expr (= (index L0.0 1) L0.2)) (return (index L0.3 2)))");
  EXPECT_EQ(p.functions[1].arrayParam, (std::vector<uint8_t>{0, 1, 0, 0}));
  EXPECT_FALSE(p.functions[1].varargs);
  EXPECT_EQ(p.functions[2].paramCount, 0);
  EXPECT_EQ(PrintStmt(p.functions[2].body), "(block)");
}

// The call in BEGIN is read before twice is defined and still becomes ucall:0, a call by function
// index. The x inside twice is the parameter, not global x#30.
TEST(UserFunctions, ParameterHidesGlobalAndCallsMayPrecedeDefinitions) {
  CompileEnv env;
  Program p = env.compileFile(
      "BEGIN { x = 1; r = twice(x); }\n"
      "function twice(x) { local y = x * 2; return y; }\n");
  EXPECT_EQ(PrintStmt(p.rules.beginList[0], &env.variables),
            "(block (expr (= x#30 1)) (expr (= r#31 (ucall:0 x#30))))");
  // L1.0 means level 1, slot 0. Parameters occupy level 0, so the local y opens level 1, and its
  // initial value reads x as L0.0.
  EXPECT_EQ(PrintStmt(p.functions[0].body),
            "(block (local list1 n1 level1 (= L1.0 (* L0.0 2))) (return L1.0))");
}

TEST(UserFunctions, LocalsWinOverFunctionNames) {
  CompileEnv env;
  Program p = env.compileFile("function f(g) { return g(1); }\nfunction g(a) { }\n");
  // Since g is a parameter here, g(1) is no call: it concatenates the parameter with the
  // parenthesized 1, even though a function g exists.
  EXPECT_EQ(PrintStmt(p.functions[0].body), "(block (return (cat L0.0 (group 1))))");
}

TEST(UserFunctions, FunctionNamesLeaveTheVariableTable) {
  CompileEnv env;
  Program p = env.compileFile(
      "BEGIN { a = 1; f(2); b = 3; x = g; c = 4; }\n"
      "function f(p) { d = p; }\n"
      "function g() { return 1; }\n");
  // a, f, b, x, g, c, d in order of appearance; f and g leave, the others move down.
  ASSERT_EQ(env.variables.count(), 35);
  const char* names[] = {"a", "b", "x", "c", "d"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(env.variables.name(30 + i), names[i]);
  // References already compiled must follow the renumbering. As read, the numbers are a 30, f 31,
  // b 32, x 33, g 34, c 35, d 36; without f and g, b drops to 31, x to 32, c to 33 and d to 34.
  // The star in ucall:1* marks a call written without parentheses.
  EXPECT_EQ(PrintStmt(p.rules.beginList[0]),
            "(block (expr (= g30 1)) (expr (ucall:0 2)) (expr (= g31 3)) (expr (= g32 "
            "(ucall:1*))) (expr (= g33 4)))");
  EXPECT_EQ(PrintStmt(p.functions[0].body), "(block (expr (= g34 L0.0)))");
}

// With no definition of f anywhere, f(2) is the variable f concatenated with (2). So f stays in
// the table as 30 next to b as 31, giving a count of 32.
TEST(UserFunctions, ProgramsWithoutFunctionsKeepTheirNumbers) {
  CompileEnv env;
  Program p = env.compileFile("BEGIN { f(2); b = 3; }\n");
  EXPECT_EQ(env.variables.count(), 32);
  EXPECT_EQ(PrintStmt(p.rules.beginList[0], &env.variables),
            "(block (expr (cat f#30 (group 2))) (expr (= b#31 3)))");
}

TEST(UserFunctions, DefinedTwiceAcrossSources) {
  CompileEnv env;
  std::vector<ProgramSource> sources;
  sources.push_back(ProgramSource::fromLines({"function f() { }\n"}));
  sources.push_back(ProgramSource::fromLines({"function f() { }\n"}));
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(compileProgram(env.ctx, std::move(sources)), values::FatalError);
  // The prefix length equals the expected line including its newline, so whatever the error prints
  // after that line is not compared.
  EXPECT_EQ(::testing::internal::GetCapturedStderr().substr(0, 36),
            "Error: Multi-Defined Function Name.\n");
}

// A generated program of 10,000 lines: every line a rule with an action, and a function, so
// that both parses run.
TEST(CompileSpeed, TenThousandLines) {
  std::string text = "function f(v) { return v + 1; }\n";
  for (int i = 1; i < 10000; ++i) {
    const std::string n = std::to_string(i % 50);
    text += "$" + n + " ~~ /x" + n + "/ && NR > " + std::to_string(i) + " { s" + n +
            " += $2 * (i + " + n + "); a[$1, " + n + "]++; if (s" + n +
            " > 10) print \"big\", f(s" + n + "); else { n++; } }\n";
  }
  CompileEnv env;
  // The clock starts after the text is built and the environment set up, so the time covers
  // compilation alone.
  auto start = std::chrono::steady_clock::now();
  Program p = env.compileFile(text);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(p.rules.ruleList.size(), 9999u);
  // i % 50 yields 50 different patterns, /x0/ to /x49/, so the 9,999 rules must share stored
  // expressions instead of adding one each.
  EXPECT_EQ(env.regexes.sources.size(), 50u);
  EXPECT_EQ(p.functions.size(), 1);
  // Generous enough for sanitizer builds; a release build takes a small fraction of this.
  EXPECT_LT(seconds, 5.0);
  std::printf("10,000 lines compiled in %.3f s\n", seconds);
}

}  // namespace
}  // namespace vorin::compiler::testing

namespace vorin::compiler::testing {
namespace {

// The steps depend on their order: all of them compile against the same program and variable
// table, and globals added by one step keep their numbers in the next. With y at 30, x becomes 31
// and z 32.
TEST(ExecuteText, StatementsExpressionsAndCalls) {
  CompileEnv env;
  Program p = env.compileFile("BEGIN { y = 1; }\nfunction f(a) { return a; }\n");
  const int globals = env.variables.count();

  ExecuteUnit u = compileExecute(env.ctx, p, "x = 5");
  EXPECT_EQ(PrintStmt(u.body, &env.variables), "(seq (expr (= x#31 5)))");
  EXPECT_EQ(env.variables.count(), globals + 1);  // x stays

  // The text also yields an expression, which ends at the first semicolon: the trailing y is not
  // part of it.
  u = compileExecute(env.ctx, p, "2 * 3; y");
  EXPECT_EQ(PrintExpr(u.expression), "(* 2 3)");

  u = compileExecute(env.ctx, p, "z = f(2) + y");
  EXPECT_EQ(PrintStmt(u.body, &env.variables), "(seq (expr (= z#32 (+ (ucall:0 2) y#30))))");
  EXPECT_EQ(env.variables.count(), globals + 2);  // z, but not f

  // Text that is a statement but no expression does not throw. The body is usable, and the
  // expression holds an error node instead.
  u = compileExecute(env.ctx, p, "if (1) y = 2");
  EXPECT_EQ(PrintStmt(u.body), "(seq (if 1 (expr (= g30 2))))");
  EXPECT_EQ(PrintExpr(u.expression), "(error \"Undefined Symbol.\" 4)");

  u = compileExecute(env.ctx, p, "", {"local a = 1;\n", "y = a"});
  // No parameters surround this text, so its local sits at level 0, unlike the local in a function
  // body. The y after it is still global 30.
  EXPECT_EQ(PrintStmt(u.body), "(seq (local list1 n1 level0 (= L0.0 1)) (expr (= g30 L0.0)))");
  // List 0 already belongs to the parameters of f, so the lists of this unit start at 1.
  EXPECT_EQ(u.firstLocalList, 1);
  EXPECT_EQ(PrintExpr(compileExecute(env.ctx, p, "").expression), "<empty>");

  ::testing::internal::CaptureStderr();
  // The missing semicolon is found while the level opened by `local q` is still active, so the
  // throw has to unwind it.
  EXPECT_THROW(compileExecute(env.ctx, p, "local q; { x = 1"), values::FatalError);
  EXPECT_EQ(::testing::internal::GetCapturedStderr().substr(0, 37),
            "Error: No ';' Terminating Statement.\n");
  EXPECT_EQ(env.variables.levelCount(), 0);  // the level of `local q` is closed again
}

}  // namespace
}  // namespace vorin::compiler::testing
