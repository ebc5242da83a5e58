// Field table: splitting by every separator form, the field limit, rebuilding $0 with OFS and
// RETAIN_FS, NF growth, record assignment, the FS assignment rule, and lazy splitting.
#include "input/field_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../case_printing.h"

namespace vorin::input {
namespace {

using values::Text;
using values::ValueKind;

// A stand-in for a compiled expression: runs of one or more characters of `set`, or, with
// `star`, zero or more (an expression that also matches the empty text).
class SetRunExpression : public SplitExpression {
 public:
  explicit SetRunExpression(std::string set, bool star = false)
      : set_(std::move(set)), star_(star) {}
  bool find(std::string_view text, size_t from, size_t& start, size_t& length) const override {
    ++calls;
    for (size_t p = from; p < text.size(); ++p) {
      if (set_.find(text[p]) == std::string::npos) continue;
      size_t q = p;
      while (q < text.size() && set_.find(text[q]) != std::string::npos) ++q;
      start = p;
      length = q - p;
      return true;
    }
    (void)star_;  // empty matches are never separators, so `star` finds the same
    return false;
  }
  mutable int calls = 0;

 private:
  std::string set_;
  bool star_;
};

class FakeCompiler : public SeparatorCompiler {
 public:
  std::shared_ptr<const SplitExpression> compileText(std::string_view text) override {
    texts.emplace_back(text);
    if (text == "((") return nullptr;
    return std::make_shared<SetRunExpression>(std::string(text));
  }
  std::shared_ptr<const SplitExpression> compileRegexConstant(uint16_t index) override {
    regexIndex = index;
    return std::make_shared<SetRunExpression>(":");
  }
  std::vector<std::string> texts;
  int regexIndex = -1;
};

// The variable cells the table works with.
struct Vars {
  values::ValueCell nf, ofs, retainFs;
  Vars() {
    ofs.setText(Text(" "));
    retainFs.setInt(0);
  }
  FieldEnvironment env() { return {&nf, &ofs, &retainFs, {}}; }
};

std::vector<std::string> fieldsOf(FieldTable& t) {
  std::vector<std::string> out;
  int n = t.splitCount();
  for (int i = 1; i <= n; ++i) {
    ValueCell& c = t.field(i);
    EXPECT_EQ(c.kind, ValueKind::String) << "field " << i;
    out.emplace_back(c.kind == ValueKind::String ? c.textView() : "?");
  }
  return out;
}

enum class Sep { Default, Comma, Blank, Empty, Colons, XStar };

const char* SepName(Sep s) {
  static const char* const names[] = {"default FS", "FS \",\"",       "FS \" \"",
                                      "empty FS",   "FS runs of ':'", "FS runs of 'x' or none"};
  return names[static_cast<int>(s)];
}

void applySeparator(FieldTable& t, Sep s) {
  switch (s) {
    case Sep::Default:
      t.setDefaultSeparator();
      break;
    case Sep::Comma:
      t.setSeparatorCharacter(',');
      break;
    case Sep::Blank:
      t.setSeparatorCharacter(' ');
      break;
    case Sep::Empty:
      t.setSeparatorEmpty();
      break;
    case Sep::Colons:
      t.setSeparatorExpression(std::make_shared<SetRunExpression>(":"));
      break;
    case Sep::XStar:
      t.setSeparatorExpression(std::make_shared<SetRunExpression>("x", true));
      break;
  }
}

struct SplitCase {
  const char* name;
  Sep sep;
  std::string record;
  std::vector<std::string> fields;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << SepName(c.sep) << " on " << test_printing::Quoted(c.record);
}

std::vector<SplitCase> splitCases() {
  return {
      {"DefaultBlankRuns", Sep::Default, "  a   b ", {"a", "b"}},
      {"DefaultTabsAndNewlines", Sep::Default, "a\tb\n\nc", {"a", "b", "c"}},
      {"DefaultOnlyBlanks", Sep::Default, " \t ", {}},
      {"DefaultEmpty", Sep::Default, "", {}},
      {"CommaOneLeadingSkipped", Sep::Comma, ",a,,b,", {"a", "", "b"}},
      {"CommaOnlyOneLeadingSkipped", Sep::Comma, ",,a", {"", "a"}},
      {"CommaAlone", Sep::Comma, ",", {}},
      {"CommaNone", Sep::Comma, "a b", {"a b"}},
      {"CommaEmptyRecord", Sep::Comma, "", {}},
      {"BlankAsCharacter", Sep::Blank, "  a  b", {"", "a", "", "b"}},
      {"EmptyWholeRecord", Sep::Empty, " a b ", {" a b "}},
      {"EmptyOnEmptyRecord", Sep::Empty, "", {}},
      {"ExpressionAllLeadingSkipped", Sep::Colons, ":::a::b:", {"a", "b"}},
      {"ExpressionInner", Sep::Colons, "a:b", {"a", "b"}},
      {"ExpressionOnlySeparators", Sep::Colons, ":::", {}},
      {"ExpressionMatchingEmptyText", Sep::XStar, "abc", {"abc"}},
      {"ExpressionMatchingEmptyTextSplitsAtRuns", Sep::XStar, "axxbxc", {"a", "b", "c"}},
  };
}

class SplitCases : public ::testing::TestWithParam<std::tuple<SplitCase, bool>> {};

TEST_P(SplitCases, Fields) {
  const auto& [c, lazy] = GetParam();
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setLazySplit(lazy);
  applySeparator(t, c.sep);
  t.setRecord(c.record);
  EXPECT_EQ(t.recordText(), c.record);
  EXPECT_EQ(fieldsOf(t), c.fields);
  EXPECT_EQ(v.nf.kind, ValueKind::Integer);
  EXPECT_EQ(v.nf.value.i, static_cast<int32_t>(c.fields.size()));
  EXPECT_EQ(t.field(static_cast<int>(c.fields.size()) + 1).kind, ValueKind::None);
}

INSTANTIATE_TEST_SUITE_P(Separators, SplitCases,
                         ::testing::Combine(::testing::ValuesIn(splitCases()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Lazy" : "_Eager");
                         });

TEST(FieldTable, CellsAreNamedFieldCells) {
  FieldTable t;
  const std::pair<int, const char*> names[] = {{0, "$0"}, {1, "$1"}, {57, "$57"}, {1023, "$1023"}};
  for (const auto& [n, name] : names) {
    const ValueCell& c = t.field(n);
    EXPECT_EQ(c.name->view(), name);
    EXPECT_EQ(c.persistent, 1);
    EXPECT_EQ(c.isField, 1);
  }
  // $0 is the empty text until a record is read; the fields have no value.
  EXPECT_EQ(t.field(0).kind, ValueKind::String);
  EXPECT_EQ(t.recordText(), "");
  EXPECT_EQ(t.field(1).kind, ValueKind::None);
}

TEST(FieldTable, AtMostTheFieldLimit) {
  for (Sep s : {Sep::Default, Sep::Comma, Sep::Colons}) {
    const char sep = s == Sep::Default ? ' ' : s == Sep::Comma ? ',' : ':';
    std::string rec;
    for (int i = 1; i <= 1500; ++i) rec += std::to_string(i % 10) + sep;
    Vars v;
    FieldTable t;
    t.bind(v.env());
    applySeparator(t, s);
    t.setRecord(rec);
    EXPECT_EQ(v.nf.value.i, kMaxFields);
    EXPECT_TRUE(t.droppedFields());
    EXPECT_EQ(t.field(kMaxFields).textView(), std::to_string(kMaxFields % 10));
    EXPECT_EQ(t.recordText(), rec.substr(0, kMaxRecord));
    t.setRecord("a b");
    EXPECT_FALSE(t.droppedFields());
  }
}

TEST(FieldTable, ClearFieldsEmptiesEveryField) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b c d");
  t.field(2);      // one materialized, the others still spans
  v.nf.setInt(2);  // a program may have lowered NF: the fields after it go too
  t.clearFields();
  EXPECT_EQ(v.nf.value.i, 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.field(i).kind, ValueKind::None) << i;
  t.setRecord("x");
  EXPECT_EQ(t.field(2).kind, ValueKind::None);
}

// The record text is reused from record to record, but never while anybody else holds it.
TEST(FieldTable, KeptTextsSurviveTheNextRecord) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("first record");
  Text whole = t.field(0).text();
  Text one = t.field(1).text();
  t.setSeparatorEmpty();
  t.setRecord("second");
  Text single = t.field(1).text();  // a field that is the whole record shares its text
  t.setRecord("third and longer than the second one");
  EXPECT_EQ(whole.view(), "first record");
  EXPECT_EQ(one.view(), "first");
  EXPECT_EQ(single.view(), "second");
  EXPECT_EQ(t.recordText(), "third and longer than the second one");
}

// A field's text is made again over its last one only when nobody holds that one: a program
// that kept a field, turned one into a number or assigned one sees each record's own texts, of
// any length.
TEST(FieldTable, FieldTextsAreWrittenOverOnlyWhenLetGo) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  std::vector<Text> kept;
  std::vector<std::string> keptWant;
  for (int i = 0; i < 40; ++i) {
    const std::string one(static_cast<size_t>(1 + (i * 7) % 130), static_cast<char>('a' + i % 26));
    const std::string two = std::to_string(i * 11);
    t.setRecord(one + " " + two + " end");
    ASSERT_EQ(t.field(1).textView(), one) << i;
    ASSERT_EQ(t.field(2).textView(), two) << i;
    switch (i % 4) {
      case 0:  // kept by the program
        kept.push_back(t.field(1).text());
        keptWant.push_back(one);
        break;
      case 1:  // made a number where it stands
        t.field(2).setInt(i);
        break;
      case 2:  // assigned another text
        t.field(1).setText(std::string_view("other"));
        t.fieldChanged(1);
        break;
      default:
        break;
    }
  }
  for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k].view(), keptWant[k]) << k;
}

struct RebuildCase {
  const char* name;
  Sep sep;
  std::string record;
  int field;
  std::string value;
  std::string ofs;
  int retain;
  std::string expected;
  int32_t nf;
};

// $2 = "X" in "a  b   c", default FS, OFS "-", retained 0
void PrintTo(const RebuildCase& c, std::ostream* os) {
  *os << '$' << c.field << " = " << test_printing::Quoted(c.value) << " in "
      << test_printing::Quoted(c.record) << ", " << SepName(c.sep) << ", OFS "
      << test_printing::Quoted(c.ofs) << ", retained " << c.retain;
}

std::vector<RebuildCase> rebuildCases() {
  return {
      {"OfsBetweenFields", Sep::Default, "a  b   c", 2, "X", "-", 0, "a-X-c", 3},
      {"EmptyFieldAddsNoOfs", Sep::Default, "a b c", 2, "", "-", 0, "a-c", 3},
      {"GrowingNF", Sep::Default, "a b c", 5, "x", " ", 0, "a b c x", 5},
      {"GrowingNFWithOfs", Sep::Comma, "a,b,c", 5, "x", ":", 0, "a:b:c:x", 5},
      {"RetainBlankRun", Sep::Default, "a  b", 2, "X", "-", 1, "a  X", 2},
      {"RetainLeadingSeparator", Sep::Default, "  a\tb", 1, "X", "-", 1, "  X\tb", 2},
      {"RetainCharacterWithCopies", Sep::Comma, "a,,b", 3, "X", "-", 1, "a,,X", 3},
      {"RetainRunsOutThenOfs", Sep::Default, "a b", 4, "d", "-", 1, "a b-d", 4},
      {"RetainExpression", Sep::Colons, "a::b:c", 3, "X", "-", 1, "a::b:X", 3},
      {"EmptyOfs", Sep::Default, "a b", 1, "X", "", 0, "Xb", 2},
  };
}

class RebuildCases : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(RebuildCases, Record) {
  const RebuildCase& c = GetParam();
  Vars v;
  v.ofs.setText(Text(c.ofs));
  v.retainFs.setInt(c.retain);
  FieldTable t;
  t.bind(v.env());
  applySeparator(t, c.sep);
  t.setRecord(c.record);
  t.field(c.field).setText(Text(c.value));
  EXPECT_EQ(t.fieldChanged(c.field), c.nf);
  EXPECT_EQ(v.nf.value.i, c.nf);
  EXPECT_EQ(t.recordText(), c.expected);
  EXPECT_EQ(t.field(0).kind, ValueKind::String);
}

INSTANTIATE_TEST_SUITE_P(Forms, RebuildCases, ::testing::ValuesIn(rebuildCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldTable, RebuildUsesEveryKindsText) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b c d");
  t.field(1).setInt(-5);
  t.field(2).setFloat(2.5);
  t.field(3).setChar('z');
  t.fieldChanged(3);
  EXPECT_EQ(t.recordText(), "-5 2.5 z d");
  // The fields keep their own values; a rebuild does not split again.
  EXPECT_EQ(t.field(1).kind, ValueKind::Integer);
  EXPECT_EQ(t.field(4).textView(), "d");
}

// Rebuilt and reassigned records share texts by count; none may be overwritten while held.
TEST(FieldTable, RebuildAfterReassigningARebuiltRecord) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b c");
  t.field(2).setText(Text("X"));
  t.fieldChanged(2);
  Text kept = t.field(0).text();
  EXPECT_EQ(t.recordAssigned(), 3);  // $0 = $0
  t.field(1).setText(Text("Y"));
  t.fieldChanged(1);
  EXPECT_EQ(t.recordText(), "Y X c");
  EXPECT_EQ(kept.view(), "a X c");
  t.setRecord("p q");
  EXPECT_EQ(kept.view(), "a X c");
  EXPECT_EQ(t.field(2).textView(), "q");
}

TEST(FieldTable, RebuildFollowsALoweredNF) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b c d");
  v.nf.setInt(2);
  t.field(1).setText(Text("X"));
  EXPECT_EQ(t.fieldChanged(1), 2);
  EXPECT_EQ(t.recordText(), "X b");
}

TEST(FieldTable, RebuildStopsAtTheRecordLimit) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b c");
  t.field(2).setText(Text(std::string(5000, 'w')));
  t.fieldChanged(2);
  EXPECT_EQ(t.recordText().size(), kMaxRecord);
  EXPECT_EQ(t.recordText().substr(0, 3), "a w");
  EXPECT_EQ(t.field(3).textView(), "c");
}

TEST(FieldTable, AssigningTheRecordSplitsAgain) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b");
  t.field(0).setText(Text(" x  y z "));
  EXPECT_EQ(t.recordAssigned(), 3);
  EXPECT_EQ(fieldsOf(t), (std::vector<std::string>{"x", "y", "z"}));
  // A number assigned to $0 becomes its text.
  t.field(0).setInt(42);
  EXPECT_EQ(t.recordAssigned(), 1);
  EXPECT_EQ(t.field(0).kind, ValueKind::String);
  EXPECT_EQ(t.recordText(), "42");
  // Too long a text is cut to the record limit.
  t.field(0).setText(Text(std::string(5000, 'q')));
  EXPECT_EQ(t.recordAssigned(), 1);
  EXPECT_EQ(t.recordText().size(), kMaxRecord);
}

TEST(FieldTable, RecordFromOneOfItsOwnFields) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b,c d");
  values::NumberText buf;
  EXPECT_EQ(t.assignRecord(t.fieldText(2, buf)), 1);  // a span of the record itself
  EXPECT_EQ(t.recordText(), "b,c");
  t.setSeparatorCharacter(',');
  EXPECT_EQ(t.assignRecord(t.recordText()), 2);  // the record again, now split by commas
  EXPECT_EQ(t.field(2).textView(), "c");
  std::string_view own = t.field(1).textView();  // a text of its own
  EXPECT_EQ(t.assignRecord(own), 1);
  EXPECT_EQ(t.recordText(), "b");
  t.setRecord(t.recordText());
  EXPECT_EQ(t.recordText(), "b");
}

TEST(FieldTable, MatchedTextReplaced) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("hello world");
  EXPECT_EQ(t.matchAssigned(6, 5, "there now"), 3);
  EXPECT_EQ(t.recordText(), "hello there now");
  EXPECT_EQ(t.field(3).textView(), "now");
  EXPECT_EQ(t.matchAssigned(0, 6, ""), 2);
  EXPECT_EQ(t.recordText(), "there now");
  EXPECT_EQ(t.matchAssigned(3, 100, std::string(5000, 'k')), 1);
  EXPECT_EQ(t.recordText().size(), kMaxRecord);
}

TEST(FieldTable, NoFieldBeyondTheTableIsAssigned) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setRecord("a b");
  EXPECT_EQ(t.fieldChanged(5000), 2);
  v.nf.setInt(100000);
  t.field(1).setText(Text("z"));
  t.fieldChanged(1);                  // rebuilds from at most the 1023 fields there are
  EXPECT_EQ(t.recordText(), "z b ");  // b is not the last field, and empty fields add nothing
}

// --- the FS assignment rule ---

struct FsCase {
  const char* name;
  std::function<void(ValueCell&)> assign;
  SeparatorKind kind;
  char ch;
  std::string readsBack;  // FS's text afterwards ("" with kind None: unchanged Regex)
  std::vector<std::string> compiled;
};

// The assignment is code; its name says what it assigns.
void PrintTo(const FsCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<FsCase> fsCases() {
  return {
      {"BlankRestoresDefault",
       [](ValueCell& c) { c.setText(Text(" ")); },
       SeparatorKind::Whitespace,
       0,
       "[\\s\\t\\n]",
       {}},
      {"CharBlankRestoresDefault",
       [](ValueCell& c) { c.setChar(' '); },
       SeparatorKind::Whitespace,
       0,
       "[\\s\\t\\n]",
       {}},
      {"OneCharacter",
       [](ValueCell& c) { c.setText(Text(",")); },
       SeparatorKind::Character,
       ',',
       ",",
       {}},
      {"CharValue", [](ValueCell& c) { c.setChar(':'); }, SeparatorKind::Character, ':', ":", {}},
      {"NumberBecomesText",
       [](ValueCell& c) { c.setInt(5); },
       SeparatorKind::Character,
       '5',
       "5",
       {}},
      {"EmptyText", [](ValueCell& c) { c.setText(Text("")); }, SeparatorKind::Empty, 0, "", {}},
      {"LongerTextCompiled",
       [](ValueCell& c) { c.setText(Text(":;")); },
       SeparatorKind::Expression,
       0,
       ":;",
       {":;"}},
      {"LongerNumberCompiled",
       [](ValueCell& c) { c.setInt(12); },
       SeparatorKind::Expression,
       0,
       "12",
       {"12"}},
  };
}

class FsCases : public ::testing::TestWithParam<FsCase> {};

TEST_P(FsCases, Assign) {
  const FsCase& c = GetParam();
  FieldTable t;
  FakeCompiler compiler;
  ValueCell fs;
  c.assign(fs);
  ASSERT_TRUE(t.assignSeparator(fs, compiler));
  EXPECT_EQ(t.separator().kind, c.kind);
  if (c.kind == SeparatorKind::Character) {
    EXPECT_EQ(t.separator().ch, c.ch);
  }
  ASSERT_EQ(fs.kind, ValueKind::String);
  EXPECT_EQ(fs.textView(), c.readsBack);
  EXPECT_EQ(compiler.texts, c.compiled);
}

INSTANTIATE_TEST_SUITE_P(Values, FsCases, ::testing::ValuesIn(fsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldTable, RegexValueAsSeparator) {
  FieldTable t;
  FakeCompiler compiler;
  ValueCell fs;
  fs.setRegex(7);
  ASSERT_TRUE(t.assignSeparator(fs, compiler));
  EXPECT_EQ(compiler.regexIndex, 7);
  EXPECT_EQ(fs.kind, ValueKind::Regex);
  t.setRecord("::a:b");
  EXPECT_EQ(fieldsOf(t), (std::vector<std::string>{"a", "b"}));
}

TEST(FieldTable, FailedCompileKeepsTheSeparator) {
  FieldTable t;
  FakeCompiler compiler;
  t.setSeparatorCharacter(',');
  ValueCell fs;
  fs.setText(Text("(("));
  EXPECT_FALSE(t.assignSeparator(fs, compiler));
  EXPECT_EQ(t.separator().kind, SeparatorKind::Character);
  EXPECT_FALSE(t.setSeparatorOption("((", compiler));
  EXPECT_EQ(t.separator().ch, ',');
}

TEST(FieldTable, OptionRuleGoesByLengthOnly) {
  FieldTable t;
  FakeCompiler compiler;
  ASSERT_TRUE(t.setSeparatorOption(" ", compiler));
  EXPECT_EQ(t.separator().kind, SeparatorKind::Character);
  EXPECT_EQ(t.separator().ch, ' ');
  ASSERT_TRUE(t.setSeparatorOption("", compiler));
  EXPECT_EQ(t.separator().kind, SeparatorKind::Empty);
  ASSERT_TRUE(t.setSeparatorOption("ab", compiler));
  EXPECT_EQ(t.separator().kind, SeparatorKind::Expression);
}

// A lazy split still uses the separator that was in force when the record came in.
TEST(FieldTable, LazySplitUsesTheSeparatorOfItsRecord) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setLazySplit(true);
  t.setRecord("a,b c");
  t.setSeparatorCharacter(',');
  EXPECT_EQ(fieldsOf(t), (std::vector<std::string>{"a,b", "c"}));
  t.setRecord("a,b c");
  EXPECT_EQ(fieldsOf(t), (std::vector<std::string>{"a", "b c"}));
}

TEST(FieldTable, LazySplitIsSkippedWhenNothingAsks) {
  Vars v;
  FieldTable t;
  t.bind(v.env());
  t.setLazySplit(true);
  auto expr = std::make_shared<SetRunExpression>(":");
  t.setSeparatorExpression(expr);
  for (int i = 0; i < 10; ++i) {
    t.setRecord("a:b:c");
    t.clearFields();
  }
  EXPECT_EQ(expr->calls, 0);
  t.setRecord("a:b:c");
  EXPECT_EQ(t.splitCount(), 3);
  EXPECT_GT(expr->calls, 0);
}

}  // namespace
}  // namespace vorin::input

namespace vorin::input {
namespace {

// The blank splitter comes in a narrow and (where the processor allows) a wide build; the test
// runs with both.
class FieldSplit : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !HaveWideCompares()) GTEST_SKIP() << "no wide instructions here";
    UseWideCompares(GetParam());
  }
  void TearDown() override { UseWideCompares(true); }
};

INSTANTIATE_TEST_SUITE_P(Builds, FieldSplit, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Wide" : "Narrow"; });

// The blank-run splitter works on blocks of characters; around block edges it must give exactly
// what a character-by-character reading of the rule gives.
TEST_P(FieldSplit, BlankRunsAtEveryLengthAndPlace) {
  unsigned seed = 1;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const char alphabet[] = {' ', '\t', '\n', 'a', 'b', '\r', '\v', ','};
  FieldSeparator sep;
  FieldSpan spans[kMaxFields];
  for (int round = 0; round < 3000; ++round) {
    size_t len = round < 300 ? round : next() % 400;
    std::string text;
    for (size_t i = 0; i < len; ++i) text += alphabet[next() % (round % 3 == 0 ? 8 : 4)];
    std::vector<std::string> expected;
    for (size_t p = 0; p < len;) {
      if (text[p] == ' ' || text[p] == '\t' || text[p] == '\n') {
        ++p;
        continue;
      }
      size_t q = p;
      while (q < len && text[q] != ' ' && text[q] != '\t' && text[q] != '\n') ++q;
      expected.push_back(text.substr(p, q - p));
      p = q;
    }
    bool dropped = true;
    int n = SplitFields(text, sep, spans, kMaxFields, dropped);
    std::vector<std::string> got;
    for (int i = 0; i < n; ++i) got.push_back(text.substr(spans[i].start, spans[i].length));
    ASSERT_EQ(got, expected) << "text of length " << len;
    EXPECT_FALSE(dropped);
    // The same text in storage that goes on with other characters, read in place: only the
    // text's own characters make fields.
    const std::string stored = text + std::string(64, 'g');
    n = SplitFields(std::string_view(stored.data(), len), sep, spans, kMaxFields, dropped,
                    stored.size());
    got.clear();
    for (int i = 0; i < n; ++i) got.push_back(stored.substr(spans[i].start, spans[i].length));
    ASSERT_EQ(got, expected) << "text of length " << len << " read in place";
  }
  // A field that ends exactly at a block end, and a limit reached inside a block.
  std::string exact(63, 'x');
  exact = " " + exact;
  bool dropped = false;
  ASSERT_EQ(SplitFields(exact, sep, spans, kMaxFields, dropped), 1);
  EXPECT_EQ(spans[0].start, 1u);
  EXPECT_EQ(spans[0].length, 63u);
  ASSERT_EQ(SplitFields(std::string(128, 'x'), sep, spans, kMaxFields, dropped), 1);
  EXPECT_EQ(spans[0].length, 128u);
  EXPECT_EQ(SplitFields("a b c d", sep, spans, 2, dropped), 2);
  EXPECT_TRUE(dropped);
  EXPECT_EQ(SplitFields("a b ", sep, spans, 2, dropped), 2);
  EXPECT_FALSE(dropped);
}

// The one-character splitter must give what reading the rule one character at a time gives (one
// leading separator skipped, none at the end making an empty field), at every length, limit and
// place, and for callers that allow more fields than a record has (split() on a long text).
TEST(FieldSplitCharacter, AtEveryLengthLimitAndPlace) {
  unsigned seed = 7;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const char alphabet[] = {',', 'a', ',', ' ', 'b', ','};
  FieldSeparator sep;
  sep.kind = SeparatorKind::Character;
  sep.ch = ',';
  std::vector<FieldSpan> spans(5000);
  for (int round = 0; round < 3000; ++round) {
    size_t len = round < 300 ? round : next() % (round % 50 == 0 ? 4000 : 300);
    std::string text;
    for (size_t i = 0; i < len; ++i) text += alphabet[next() % (round % 4 == 0 ? 3 : 6)];
    const int limits[] = {kMaxFields, static_cast<int>(next() % 6), static_cast<int>(len) + 1};
    for (int limit : limits) {
      std::vector<std::string> expected;
      bool over = false;
      for (size_t p = (len > 0 && text[0] == ',') ? 1 : 0; p < len;) {
        if (static_cast<int>(expected.size()) == limit) {
          over = true;
          break;
        }
        size_t q = text.find(',', p);
        if (q == std::string::npos) q = len;
        expected.push_back(text.substr(p, q - p));
        p = q + 1;
      }
      const std::string stored = text + std::string(64, ',');
      for (size_t readable : {size_t{0}, stored.size()}) {
        bool dropped = !over;
        int n = SplitFields(std::string_view(stored.data(), len), sep, spans.data(), limit, dropped,
                            readable);
        std::vector<std::string> got;
        for (int i = 0; i < n; ++i) got.push_back(stored.substr(spans[i].start, spans[i].length));
        ASSERT_EQ(got, expected) << "text of length " << len << ", limit " << limit << ", readable "
                                 << readable << ": " << text;
        EXPECT_EQ(dropped, over) << "text of length " << len << ", limit " << limit;
      }
    }
  }
}

}  // namespace
}  // namespace vorin::input
