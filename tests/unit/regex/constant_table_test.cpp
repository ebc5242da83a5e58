// Regular-expression constants (interning, compile at first use with the values of that moment),
// the bounded dynamic-text cache, and the conversion of cells of every kind to an automaton.
#include <gtest/gtest.h>

#include "regex/constant_table.h"
#include "regex_test_util.h"

namespace vorin::regex {
namespace {

using values::ValueCell;

TEST(RegexConstantTable, InternsAndCompilesAtFirstUse) {
  RegexConstantTable table;
  EXPECT_EQ(table.add("a+"), 0);
  EXPECT_EQ(table.add("b{v}"), 1);
  EXPECT_EQ(table.add("a+"), 0);
  EXPECT_EQ(table.add(""), 2);
  ASSERT_EQ(table.sources.size(), 3u);
  EXPECT_EQ(table.sources[1].view(), "b{v}");

  testing::FakeSource source;
  source.vars["v"] = "x";
  ProgramHandle p = table.program(1, &source);
  ASSERT_TRUE(p);
  EXPECT_TRUE(SearchProgram(*p, "bx", true, false, true).found());
  // A constant keeps the automaton of its first use.
  source.vars["v"] = "y";
  ProgramHandle again = table.program(1, &source);
  EXPECT_EQ(again.get(), p.get());
  EXPECT_FALSE(SearchProgram(*again, "by", true, false, true).found());
  EXPECT_FALSE(table.program(2, &source));  // the empty text does not compile
  EXPECT_FALSE(table.program(7, &source));
}

TEST(RegexConstantTable, DynamicTextsExpandAtEveryUse) {
  RegexConstantTable table;
  testing::FakeSource source;
  source.vars["v"] = "x";
  ProgramHandle first = CompileDynamicText("a{v}", table, &source);
  ASSERT_TRUE(first);
  source.vars["v"] = "y";
  ProgramHandle second = CompileDynamicText("a{v}", table, &source);
  ASSERT_TRUE(second);
  EXPECT_TRUE(SearchProgram(*second, "ay", true, false, true).found());
  EXPECT_FALSE(SearchProgram(*second, "ax", true, false, true).found());
  // The same expanded text is compiled once.
  EXPECT_EQ(CompileDynamicText("ay", table, &source).get(), second.get());
  EXPECT_FALSE(CompileDynamicText("", table, &source));
  EXPECT_FALSE(CompileDynamicText("(", table, &source));
  source.vars["e"] = "";
  EXPECT_FALSE(CompileDynamicText("{e}", table, &source));
}

TEST(DynamicRegexCache, IsBounded) {
  DynamicRegexCache cache(4);
  ProgramHandle keep = cache.get("k0");
  for (int k = 1; k < 20; ++k) ASSERT_TRUE(cache.get("k" + std::to_string(k)));
  EXPECT_EQ(cache.size(), 4u);
  // An evicted program stays valid for whoever still holds it.
  EXPECT_TRUE(SearchProgram(*keep, "k0", true, false, true).found());
  ProgramHandle recent = cache.get("k19");
  EXPECT_EQ(cache.get("k19").get(), recent.get());
}

TEST(CompileCellExpression, EveryKind) {
  RegexConstantTable table;
  values::ConvertEnv env;
  env.regexSources = &table.sources;
  table.add("[0-9]+");

  struct Case {
    ValueCell cell;
    const char* matching;
    const char* different;
  };
  std::vector<Case> cases;
  cases.push_back({});
  cases.back().cell.setRegex(0);
  cases.back().matching = "x12";
  cases.back().different = "x";
  cases.push_back({});
  cases.back().cell.setText("b+c");
  cases.back().matching = "abbc";
  cases.back().different = "ac";
  cases.push_back({});
  cases.back().cell.setChar('.');
  cases.back().matching = "a";  // a Char is compiled as its one-character text
  cases.back().different = "";
  cases.push_back({});
  cases.back().cell.setInt(-42);
  cases.back().matching = "x-42";
  cases.back().different = "42";
  cases.push_back({});
  cases.back().cell.setFloat(1.5);
  cases.back().matching = "1.5";  // the point is escaped: it matches only a point
  cases.back().different = "1x5";
  for (Case& c : cases) {
    ProgramHandle p = CompileCellExpression(c.cell, env, table, nullptr);
    ASSERT_TRUE(p) << c.matching;
    EXPECT_TRUE(SearchProgram(*p, c.matching, true, IsAnchored(*p), true).found()) << c.matching;
    EXPECT_FALSE(SearchProgram(*p, c.different, true, IsAnchored(*p), true).found()) << c.different;
  }
  ValueCell empty;
  EXPECT_FALSE(CompileCellExpression(empty, env, table, nullptr));
  ValueCell bad;
  bad.setText("a(");
  EXPECT_FALSE(CompileCellExpression(bad, env, table, nullptr));
  ValueCell regex;
  regex.setRegex(0);
  EXPECT_EQ(CompileCellExpression(regex, env, table, nullptr).get(),
            table.program(0, nullptr).get());
}

}  // namespace
}  // namespace vorin::regex
