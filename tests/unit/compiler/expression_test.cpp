// The expression trees the parser builds: precedence and associativity, the quirks of
// juxtaposition, subscript groups, calls in the second parse, and constant interning.
#include <gtest/gtest.h>

#include "../case_printing.h"
#include "compiler_test_util.h"

namespace vorin::compiler::testing {
namespace {

// The tree of the first statement of `BEGIN { <text>; }` (plus any further program text).
std::string Tree(const std::string& text, const std::string& more = "") {
  CompileEnv env;
  Program p = env.compileFile("BEGIN { " + text + "; }\n" + more);
  const Stmt* block = p.rules.beginList.at(0);
  EXPECT_EQ(block->kind, StmtKind::Block);
  const Stmt* first = block->stmts[0];
  return first->kind == StmtKind::Expression ? PrintExpr(first->expr, &env.variables)
                                             : PrintStmt(first, &env.variables);
}

struct TreeCase {
  const char* text;
  const char* tree;
};

void PrintTo(const TreeCase& c, std::ostream* os) {
  *os << test_printing::Quoted(c.text);
}

class ExpressionTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ExpressionTree, Shape) {
  EXPECT_EQ(Tree(GetParam().text), GetParam().tree) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Precedence, ExpressionTree,
    ::testing::Values(
        // Unary operators bind to a primary only.
        TreeCase{"-x^2", "(^ (- x#30) 2)"}, TreeCase{"!x ~~ y", "(~~ (! x#30) y#31)"},
        // `^` is right associative, everything else left.
        TreeCase{"a^b^c", "(^ a#30 (^ b#31 c#32))"},
        TreeCase{"a - b - c", "(- (- a#30 b#31) c#32)"},
        TreeCase{"1 + 2 * 3 % 4", "(+ 1 (% (* 2 3) 4))"},
        // Juxtaposition: signs and increments do not start an operand, `!` and `~` do.
        TreeCase{"a -1", "(- a#30 1)"}, TreeCase{"a !b", "(cat a#30 (! b#31))"},
        TreeCase{"a ~b", "(cat a#30 (~ b#31))"}, TreeCase{"a b c", "(cat (cat a#30 b#31) c#32)"},
        TreeCase{"a b + c", "(cat a#30 (+ b#31 c#32))"},
        TreeCase{"\"a\" \"b\" == \"ab\"", "(== (cat s0 s1) s2)"},
        TreeCase{"a << 1 < b", "(< (<< a#30 1) b#31)"},
        TreeCase{"a < b == c", "(== (< a#30 b#31) c#32)"},
        TreeCase{"a == b ~~ c", "(~~ (== a#30 b#31) c#32)"},
        TreeCase{"k in a & b", "(& (in k#30 a#31) b#32)"},
        TreeCase{"a | b @ c & d", "(| a#30 (@ b#31 (& c#32 d#33)))"},
        TreeCase{"a || b || c && d", "(|| a#30 b#31 (&& c#32 d#33))"},
        // The branches of `?:` are expression lists; the false branch nests further ones.
        TreeCase{"c ? x = 1, y : z", "(?: c#30 (list (= x#31 1) y#32) z#33)"},
        TreeCase{"c ? x : y ? u : v", "(?: c#30 x#31 (?: y#32 u#33 v#34))"},
        TreeCase{"x = y = 3", "(= x#30 (= y#31 3))"},
        TreeCase{"x += y -= 2", "(+= x#30 (-= y#31 2))"}, TreeCase{"(x) = 3", "(= (group x#30) 3)"},
        TreeCase{"++x = 3", "(= (pre++ x#30) 3)"},
        TreeCase{"x = (1, 2)", "(= x#30 (group (list 1 2)))"},
        TreeCase{"x = ()", "(= x#30 (group))"},
        // Subscripts: groups of brackets, each an expression list.
        TreeCase{"a[i, j]", "(index a#30 (list i#31 j#32))"},
        TreeCase{"a[i][j]", "(index a#30 i#31 j#32)"},
        TreeCase{"k in a[i]", "(in k#30 (index a#31 i#32))"},
        TreeCase{"$x[1]", "($ (index x#30 1))"}, TreeCase{"$i++", "($ (post++ i#30))"},
        TreeCase{"$$0", "($$ 0)"}, TreeCase{"$NF", "($ NF#5)"},
        TreeCase{"--a[1]", "(pre-- (index a#30 1))"},
        // After `x++` an operand is expected: `/re/` is a constant.
        TreeCase{"x++ /re/", "(cat (post++ x#30) r0)"},
        TreeCase{"x / 2 / y", "(/ (/ x#30 2) y#31)"},
        // Built-in calls, with and without parentheses.
        TreeCase{"print $1, $2", "(call:print* ($ 1) ($ 2))"},
        TreeCase{"print($1)", "(call:print ($ 1))"}, TreeCase{"print", "(call:print*)"},
        TreeCase{"x = length", "(= x#30 (call:length*))"},
        TreeCase{"getline x", "(cat (call:getline*) x#30)"},
        TreeCase{"x = substr(s, 1, 2) pi", "(= x#30 (cat (call:substr s#31 1 2) (call:pi*)))"},
        TreeCase{"pd_sym(1, v) = 5", "(= (call:pd_sym 1 v#30) 5)"},
        TreeCase{"x = 'a' 1.5 017 0x1F", "(= x#30 (cat (cat (cat 'a' 1.5f) 15) 31))"},
        // A name not defined as a function is a variable followed by a grouping.
        TreeCase{"f(1) + 2", "(cat f#30 (+ (group 1) 2))"}));

// In the second parse function names are calls that read their own argument lists.
TEST(ExpressionTree, CallsInTheSecondParse) {
  const std::string fn = "function f(a, b) { return a; }\n";
  EXPECT_EQ(Tree("f (1, 2)", fn), "(ucall:0 1 2)");
  EXPECT_EQ(Tree("f(1) + 2", fn), "(+ (ucall:0 1) 2)");
  EXPECT_EQ(Tree("x = f", fn), "(= x#30 (ucall:0*))");
  EXPECT_EQ(Tree("x = f()", fn), "(= x#30 (ucall:0))");
  EXPECT_EQ(Tree("x = f(c ? 1 : 2, 3)", fn), "(= x#30 (ucall:0 (?: c#31 1 (list 2 3))))");
  EXPECT_EQ(Tree("$f (2)", fn), "($ (ucall:0 2))");
}

TEST(ExpressionTree, StatementsKeepTheirShape) {
  EXPECT_EQ(Tree("if (a) { x = 1; } else y = 2"),
            "(if a#30 (block (expr (= x#31 1))) (expr (= y#32 2)))");
  EXPECT_EQ(Tree("do x++; while (x < 3)"), "(do (expr (post++ x#30)) (< x#30 3))");
  EXPECT_EQ(Tree("for (;;) ;"), "(for - - - (empty))");
  EXPECT_EQ(Tree("for (i = 0; i < 3; i++) s += i"),
            "(for (= i#30 0) (< i#30 3) (post++ i#30) (expr (+= s#31 i#30)))");
  EXPECT_EQ(Tree("for (k in a) ;"), "(forin k#30 a#31 (empty))");
  EXPECT_EQ(Tree("for (k in a[1]) print k"),
            "(forin k#30 (index a#31 1) (expr (call:print* k#30)))");
  EXPECT_EQ(Tree("while (1) { break; continue; }"), "(while 1 (block (break) (continue)))");
  EXPECT_EQ(Tree("switch (x) { case 1: case 2, 3: a; break; default: b; }"),
            "(switch x#30 (block (labels (case 1 -) (case (list 2 3) (seq (expr a#31) (break))) "
            "(default (seq (expr b#32))))))");
  EXPECT_EQ(Tree("switch (x) { y; case /a/: }"),
            "(switch x#30 (block (expr y#31) (labels (case r0 -))))");
  EXPECT_EQ(Tree("{ local a = 1, b; a = b; } x = a"),
            "(block (local list0 n2 level0 (list (= L0.0 1) L0.1)) (expr (= L0.0 L0.1)))");
  EXPECT_EQ(Tree("local a = a + 1"), "(local list0 n1 level0 (= L0.0 (+ a#30 1)))");
  EXPECT_EQ(Tree("delete a[1]"), "(delete (index a#30 1))");
  EXPECT_EQ(Tree("deletea a"), "(deletea a#30)");
  EXPECT_EQ(Tree("exit 3"), "(exit 3)");
  EXPECT_EQ(Tree("exit"), "(exit)");
  EXPECT_EQ(Tree("next"), "(next)");
  EXPECT_EQ(Tree("endfile"), "(endfile)");
  EXPECT_EQ(Tree("cycle"), "(cycle)");
  EXPECT_EQ(Tree("{ x; };"), "(block (expr x#30))");
  // A missing operand compiles to nothing when the ScanStack still has an entry for it.
  EXPECT_EQ(Tree("print 1, 2 + "), "(call:print* 1 (+ 2 <empty>))");
}

TEST(ExpressionTree, NodesCarryTheLineOfWhatFollowsThem) {
  CompileEnv env;
  Program p = env.compileFile("BEGIN {\n x = 1 +\n y\n ;\n}\n");
  const Stmt* s = p.rules.beginList[0]->stmts[0];
  EXPECT_EQ(s->line, 2);
  EXPECT_EQ(s->expr->kind, ExprKind::Assign);
  EXPECT_EQ(s->expr->line, 4);        // the `;`
  EXPECT_EQ(s->expr->b->a->line, 2);  // after `1` comes `+`
  EXPECT_EQ(s->expr->b->b->line, 4);  // after `y` comes `;`
}

TEST(ConstantInterning, EqualTextsShareAnIndexInBothParses) {
  CompileEnv env;
  Program p = env.compileFile(
      "BEGIN { f(\"q\"); x = \"a\"; y = \"\\141\"; r = /x/; s = /x/; t = /y/; }\n"
      "function f(p) { return \"a\" ~~ /y/; }\n");
  EXPECT_EQ(PrintStmt(p.rules.beginList[0]),
            "(block (expr (ucall:0 s0)) (expr (= g30 s1)) (expr (= g31 s1)) (expr (= g32 r0)) "
            "(expr (= g33 r0)) (expr (= g34 r1)))");
  EXPECT_EQ(PrintStmt(p.functions[0].body), "(block (return (~~ s1 r1)))");
  EXPECT_EQ(env.strings.size(), 2);
  EXPECT_EQ(env.strings.text(1).view(), "a");
  EXPECT_EQ(env.regexes.sources.size(), 2u);
}

}  // namespace
}  // namespace vorin::compiler::testing
