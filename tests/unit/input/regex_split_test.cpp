// Field splitting by compiled expressions: longest matches, leading separators, expressions that
// match the empty text, anchors, rebuilding with their separators, and compile failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../case_printing.h"
#include "input/field_table.h"
#include "regex/constant_table.h"

namespace vorin::input {
namespace {

using values::Text;
using values::ValueKind;

// Binds a FieldTable to cells it owns, so that each test can set a separator, then the record, and
// compare the resulting fields. The separator has to be in place before setRecord, since that is
// what the record is split by. The member order matters: constants is built before the compiler
// that is constructed from it. The table is given the addresses of nf, ofs and retainFs, so a
// copied fixture would still point at the cells of the first.
struct Fixture {
  regex::RegexConstantTable constants;
  RegexSeparatorCompiler compiler{constants, nullptr};
  values::ValueCell nf, ofs, retainFs;
  FieldTable table;
  Fixture() {
    ofs.setText(Text(" "));
    retainFs.setInt(0);
    table.bind({&nf, &ofs, &retainFs, {}});
  }
  std::vector<std::string> fields() {
    std::vector<std::string> out;
    for (int i = 1; i <= table.splitCount(); ++i) out.emplace_back(table.field(i).textView());
    return out;
  }
};

struct Case {
  const char* name;
  std::string fs;
  std::string record;
  std::vector<std::string> fields;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "FS " << test_printing::Quoted(c.fs) << " on " << test_printing::Quoted(c.record);
}

// A leading run of separators is dropped and a trailing one adds no field, so ":+" on ":::a::b:"
// leaves a and b. Between fields every match counts: "[:;]" on "a;b::c" has an empty third field.
std::vector<Case> cases() {
  return {
      {"AllLeadingSeparatorsSkipped", ":+", ":::a::b:", {"a", "b"}},
      {"EverySeparatorOneField", "[:;]", "a;b::c", {"a", "b", "", "c"}},
      {"LongestAlternativeWins", "a|ab", "1ab2", {"1", "2"}},
      {"LongestRepetitionWins", "-|--", "x--y-z", {"x", "y", "z"}},
      {"EmptyMatchIsNoSeparator", "x*", "abc", {"abc"}},
      {"EmptyMatchesBetweenRuns", "x*", "axxbxc", {"a", "b", "c"}},
      {"OptionalOnly", "(,)?", ",a,b", {"a", "b"}},
      {"PositionCountsAsTextStart", "^:", "::a:b", {"a:b"}},
      {"EndAnchorAtRecordEnd", ",$", "a,b,", {"a,b"}},
  };
}

class RegexSplitCases : public ::testing::TestWithParam<Case> {};

TEST_P(RegexSplitCases, Fields) {
  const Case& c = GetParam();
  Fixture f;
  ASSERT_TRUE(f.table.setSeparatorOption(c.fs, f.compiler));
  // Without this check a case could pass by splitting on a plain character and never reach the
  // expression code.
  ASSERT_EQ(f.table.separator().kind, SeparatorKind::Expression);
  f.table.setRecord(c.record);
  EXPECT_EQ(f.fields(), c.fields);
  EXPECT_EQ(f.nf.value.i, static_cast<int32_t>(c.fields.size()));
}

INSTANTIATE_TEST_SUITE_P(Expressions, RegexSplitCases, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegexSplit, RebuildKeepsMatchedSeparators) {
  Fixture f;
  f.retainFs.setInt(1);
  ASSERT_TRUE(f.table.setSeparatorOption(", *", f.compiler));
  f.table.setRecord("a,  b,c");
  // Writing the cell does not tell the table anything; fieldChanged does, and recordText then
  // joins the fields with the kept ",  " and "," instead of the blank in ofs.
  f.table.field(2).setText(Text("X"));
  f.table.fieldChanged(2);
  EXPECT_EQ(f.table.recordText(), "a,  X,c");
}

TEST(RegexSplit, RegexConstantAsSeparator) {
  Fixture f;
  int index = f.constants.add("[0-9]+");
  // A negative index would turn into a large constant number in the cast to uint16_t below.
  ASSERT_GE(index, 0);
  values::ValueCell fs;
  fs.setRegex(static_cast<uint16_t>(index));
  ASSERT_TRUE(f.table.assignSeparator(fs, f.compiler));
  f.table.setRecord("a12b3c");
  EXPECT_EQ(f.fields(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(RegexSplit, TextThatDoesNotCompile) {
  Fixture f;
  // Starts from a known kind, so the last check can show that the failed assignment left it in
  // force.
  f.table.setSeparatorCharacter(';');
  values::ValueCell fs;
  fs.setText(Text("(ab"));
  EXPECT_FALSE(f.table.assignSeparator(fs, f.compiler));
  EXPECT_EQ(f.table.separator().kind, SeparatorKind::Character);
}

}  // namespace
}  // namespace vorin::input
