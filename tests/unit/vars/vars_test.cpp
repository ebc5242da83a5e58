// The variable table and the evaluation stack.
#include <gtest/gtest.h>

#include <string>

#include "vars/eval_stack.h"
#include "vars/variable_table.h"

namespace vorin::vars {
namespace {

// Each test builds its own ErrorReporter and a fresh table or stack, so no state passes from one
// to the next. The table tests use two ways of counting: name, hasCell, VariableCell and
// RemoveVariable take positions from zero, while the lookups answer positions from one, with 0 for
// a name that is not found. The tests of limits expect a FatalError, tell the cases apart by its
// severity, and where they check the count they expect the failed call to have left it alone.
TEST(VariableTable, BuiltinsHaveTheirNumbersAndInitialValues) {
  ErrorReporter r;
  VariableTable t(r);
  // The built-ins fill positions 0 to 29, which is why the first name a test adds lands at
  // position 30.
  EXPECT_EQ(t.count(), 30);
  EXPECT_EQ(t.name(27), "CSTART");
  EXPECT_EQ(t.name(28), "MLENGTH");
  EXPECT_EQ(t.name(16), "_arg_chk");
  EXPECT_EQ(t.VariableCell(kFS).textView(), "[\\s\\t\\n]");
  EXPECT_EQ(t.VariableCell(kRS).textView(), "\n");
  EXPECT_EQ(t.VariableCell(kOFMT).textView(), "%.6g");
  EXPECT_EQ(t.VariableCell(kMAX_CYCLE).value.i, 100);
  EXPECT_EQ(t.VariableCell(kARGI).value.i, 1);
  EXPECT_EQ(t.VariableCell(kLONGEST_EXP).value.i, 1);
  EXPECT_EQ(t.VariableCell(kFILENAME).kind, values::ValueKind::None);
  EXPECT_EQ(t.VariableCell(kNG).kind, values::ValueKind::None);
  EXPECT_EQ(t.VariableCell(kNR).kind, values::ValueKind::Integer);
  EXPECT_TRUE(t.VariableCell(kNR).persistent);
}

TEST(VariableTable, LookupSkipsBuiltinsOnlyWhenAsked) {
  ErrorReporter r;
  VariableTable t(r);
  EXPECT_EQ(t.LookupGlobal("NR"), kNR + 1);
  t.skipBuiltins = true;
  EXPECT_EQ(t.LookupGlobal("NR"), 0);
  t.AddVariable("x");
  // x sits at position 30, after the built-ins, and the lookup answers 30 + 1.
  EXPECT_EQ(t.LookupGlobal("x"), 31);
  EXPECT_EQ(t.lastNameFound->view(), "x");
}

TEST(VariableTable, GlobalsGetCellsOnFirstUse) {
  ErrorReporter r;
  VariableTable t(r);
  t.AddVariable("late");
  EXPECT_FALSE(t.hasCell(30));
  ValueCell& c = t.VariableCell(30);
  EXPECT_TRUE(t.hasCell(30));
  EXPECT_EQ(c.kind, values::ValueKind::None);
  EXPECT_EQ(c.name->view(), "late");
  // A second request must give the same cell, not a new one, or references already held would miss
  // later changes.
  EXPECT_EQ(&t.VariableCell(30), &c);
}

TEST(VariableTable, LocalsHideGlobalsInnermostFirst) {
  ErrorReporter r;
  VariableTable t(r);
  t.AddVariable("x");
  std::vector<Text> params = {Text("x"), Text("y")};
  std::vector<Text> inner = {Text("y")};
  t.pushLevel(&params);
  t.pushLevel(&inner);
  // y is in both levels and the inner one wins; x is only in the outer level, where it hides the
  // global x; FS is in neither and is found as a global, shown by level 0.
  LookupResult x = t.LookupVariable("x"), y = t.LookupVariable("y"), g = t.LookupVariable("FS");
  EXPECT_EQ(x.index, 1);
  EXPECT_EQ(x.level, 1);
  EXPECT_EQ(y.index, 1);
  EXPECT_EQ(y.level, 2);
  EXPECT_EQ(g.index, kFS + 1);
  EXPECT_EQ(g.level, 0);
  // Levels count from one here but the index from zero, so (1, 1) is the second parameter,
  // reachable by position although the inner y hides its name.
  EXPECT_EQ(t.LocalCell(1, 1).name->view(), "y");

  auto saved = t.saveScopes();  // a call sees none of its caller's locals
  EXPECT_EQ(t.LookupVariable("x").level, 0);
  t.restoreScopes(std::move(saved));
  EXPECT_EQ(t.LookupVariable("x").level, 1);
}

TEST(VariableTable, RemovingAFunctionNameMovesLaterGlobalsDown) {
  ErrorReporter r;
  VariableTable t(r);
  t.AddVariable("a");
  t.AddVariable("f");
  t.AddVariable("b");
  // a, f and b take positions 30, 31 and 32, so this is b; after f is removed, its name and its
  // value must both be found at 31.
  t.VariableCell(32).setInt(5);
  t.RemoveVariable(31);
  EXPECT_EQ(t.count(), 32);
  EXPECT_EQ(t.name(31), "b");
  EXPECT_EQ(t.VariableCell(31).value.i, 5);
}

TEST(VariableTable, The387thNameIsRejected) {
  ErrorReporter r;
  VariableTable t(r);
  // With 30 built-ins this adds 356 names, v30 to v385, and fills the table exactly.
  for (int i = t.count(); i < kMaxVariables; ++i) t.AddVariable("v" + std::to_string(i));
  EXPECT_EQ(t.count(), 386);
  try {
    t.AddVariable("one_too_many");
    // FAIL() returns from the test, so a call that does not throw is reported here.
    FAIL();
  } catch (const values::FatalError& e) {
    EXPECT_EQ(e.severity, 5);
  }
  EXPECT_EQ(t.count(), 386);
}

TEST(EvalStack, PushesUpToTheLimit) {
  ErrorReporter r;
  EvalStack s(r);
  ValueCell home;
  // The same cell may be pushed any number of times up to the limit, because entries are
  // references and each takes a place.
  for (int i = 0; i < kEvalStackSize; ++i) s.PushCell(&home);
  EXPECT_EQ(s.count(), 386);
  try {
    s.PushTemp();
    FAIL();
  } catch (const values::FatalError& e) {
    EXPECT_EQ(e.severity, 6);
  }
  EXPECT_EQ(s.count(), 386);
}

TEST(EvalStack, PopOfTheEmptyStackUnderflows) {
  ErrorReporter r;
  EvalStack s(r);
  try {
    s.PopCell();
    FAIL();
  } catch (const values::FatalError& e) {
    EXPECT_EQ(e.severity, 4);
  }
}

TEST(EvalStack, PopPeekAndTemporaries) {
  ErrorReporter r;
  EvalStack s(r);
  ValueCell home;
  home.setInt(9);
  s.PushCell(&home);
  s.PushCell(&home);  // the same variable twice: two references to one cell
  s.PushTemp().setText("t");
  ValueCell* out = nullptr;
  // Depth counts down from the top: 0 is the temporary, 1 and 2 are the two references to home.
  s.PeekCell(out, 2);
  EXPECT_EQ(out, &home);
  s.PeekCell(out, 0);
  EXPECT_EQ(out->textView(), "t");
  EXPECT_EQ(s.PopCell()->textView(), "t");
  EXPECT_EQ(s.entry(2), nullptr);  // the vacated entry is null
  EXPECT_EQ(s.PopCell(), &home);
  EXPECT_EQ(s.PopCell(), &home);
  EXPECT_EQ(home.value.i, 9);

  // Beyond the height the caller's cell is emptied and its reference kept.
  ValueCell callers;
  callers.setInt(4);
  ValueCell* ref = &callers;
  // Three pushes and three pops have left the stack empty, so even depth 0 is beyond its height.
  s.PeekCell(ref, 0);
  EXPECT_EQ(ref, &callers);
  EXPECT_EQ(callers.kind, values::ValueKind::None);
}

}  // namespace
}  // namespace vorin::vars
