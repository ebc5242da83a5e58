// The local levels of running calls: levels and cells are reused from call to call, so what one
// call leaves in them must never show in the next, and a cell must stay where it is while its
// level is open.
#include <gtest/gtest.h>

#include <vector>

#include "values/array.h"
#include "vars/variable_table.h"

namespace vorin::vars {
namespace {

using values::KeyRef;
using values::ValueKind;

TEST(LocalLevels, AReusedFrameStartsEmptyWithTheNewNames) {
  ErrorReporter r;
  VariableTable t(r);
  std::vector<Text> first = {Text("a"), Text("b"), Text("c")};
  std::vector<Text> second = {Text("x"), Text("y")};

  VariableTable::ScopeMark outer = t.saveScopes();
  VariableTable::Level::Slot* slots = t.pushFrame(&first);
  slots[0].cell->setText(Text("left behind"));
  values::GetElement(*slots[1].cell, KeyRef::integer(1), values::ArrayContext{r}).setInt(7);
  t.LocalCell(1, 2).setFloat(2.5);
  // A level opened inside the function is reused as well.
  t.pushLevel(&second);
  t.LocalCell(2, 1).setInt(9);
  t.restoreScopes(outer);
  EXPECT_EQ(t.levelCount(), 0);

  outer = t.saveScopes();
  t.pushFrame(&second);
  t.pushLevel(&first);
  for (int level = 1; level <= 2; ++level) {
    const std::vector<Text>& names = level == 1 ? second : first;
    for (size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "level " << level << " local " << i);
      const ValueCell& c = t.LocalCell(level, static_cast<int>(i));
      EXPECT_EQ(c.kind, ValueKind::None);
      EXPECT_EQ(c.keys, nullptr);
      EXPECT_EQ(c.dims, 0);
      ASSERT_NE(c.name, nullptr);
      EXPECT_EQ(c.name->view(), names[i].view());
    }
  }
  // An index beyond the level's names gets a cell without a name.
  EXPECT_EQ(t.LocalCell(1, 5).name, nullptr);
  t.restoreScopes(outer);
}

TEST(LocalLevels, ACallerCellBoundByReferenceOutlivesTheCall) {
  ErrorReporter r;
  VariableTable t(r);
  t.AddVariable("g");
  ValueCell& g = t.VariableCell(30);
  values::GetElement(g, KeyRef::integer(3), values::ArrayContext{r}).setInt(30);
  std::vector<Text> names = {Text("p")};

  VariableTable::ScopeMark outer = t.saveScopes();
  t.pushFrame(&names);
  t.bindLocal(1, 0, &g);
  bool own = true;
  EXPECT_EQ(t.existingLocal(1, 0, &own), &g);
  EXPECT_FALSE(own);
  t.restoreScopes(outer);

  ASSERT_NE(g.keys, nullptr);
  EXPECT_EQ(values::ElementCount(g), 1u);
  // The next frame at that place has a cell of its own again.
  outer = t.saveScopes();
  t.pushFrame(&names);
  ValueCell* p = t.existingLocal(1, 0, &own);
  EXPECT_NE(p, &g);
  EXPECT_TRUE(own);
  EXPECT_EQ(p->kind, ValueKind::None);
  t.restoreScopes(outer);
}

TEST(LocalLevels, CellsStayPutWhileDeeperCallsComeAndGo) {
  ErrorReporter r;
  VariableTable t(r);
  std::vector<Text> names = {Text("n")};
  std::vector<VariableTable::ScopeMark> marks;
  std::vector<ValueCell*> cells;
  // Deep enough that the stack of levels grows several times.
  for (int depth = 0; depth < 200; ++depth) {
    marks.push_back(t.saveScopes());
    t.pushFrame(&names);
    ValueCell& n = t.LocalCell(1, 0);
    n.setInt(depth);
    cells.push_back(&n);
  }
  for (int depth = 199; depth >= 0; --depth) {
    SCOPED_TRACE(depth);
    ASSERT_EQ(&t.LocalCell(1, 0), cells[depth]);
    EXPECT_EQ(cells[depth]->value.i, depth);
    t.restoreScopes(marks[depth]);
  }
  EXPECT_EQ(t.levelCount(), 0);
}

TEST(LocalLevels, OpeningALevelAboveASkippedOneLeavesAnEmptyPlaceholder) {
  ErrorReporter r;
  VariableTable t(r);
  std::vector<Text> params = {Text("a")};
  std::vector<Text> inner = {Text("b")};
  std::vector<Text> placeholder = {Text("skipped")};
  VariableTable::ScopeMark outer = t.saveScopes();
  t.pushFrame(&params);
  t.pushLevel(&inner);
  t.LocalCell(2, 0).setInt(1);
  t.popLevel();
  // A `local` at level 3 whose level 2 never ran this time.
  t.openLevel(2, &inner);
  EXPECT_EQ(t.levelCount(), 3);
  const ValueCell& b = t.LocalCell(3, 0);
  EXPECT_EQ(b.kind, ValueKind::None);
  EXPECT_EQ(b.name->view(), "b");
  const ValueCell& skipped = t.LocalCell(2, 0, &placeholder);
  EXPECT_EQ(skipped.kind, ValueKind::None);
  EXPECT_EQ(skipped.name->view(), "skipped");
  EXPECT_EQ(t.LookupLocal("skipped").level, 2);
  t.restoreScopes(outer);
  EXPECT_EQ(t.levelCount(), 0);
}

}  // namespace
}  // namespace vorin::vars
