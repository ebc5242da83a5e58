// Tables for the substitution engine (matches, replacement specials, the length limit) and for
// the text, matching and array built-ins run through the built-in table: results and kinds, and
// the boundaries of their limits.
#include "builtins/dispatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/builtin_names.h"
#include "interp/interpreter.h"
#include "regex/program.h"
#include "regex/substitute.h"
#include "test_cells.h"
#include "values/array.h"

namespace vorin::builtins {
namespace {

using namespace testing_support;
using values::ValueCell;
using values::ValueKind;

// Variables for `$$name`: present names with their integer values.
struct FakeNames final : regex::ExpansionSource {
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, int32_t, std::less<>> values;
  // Text and field lookups find nothing, so only integer variables can affect a replacement here.
  bool variableText(std::string_view, std::string&) override { return false; }
  // The return value tells a missing name from one whose value is 0; out is left untouched when
  // the name is missing.
  bool variableInteger(std::string_view name, int32_t& out) override {
    auto it = values.find(name);
    if (it == values.end()) return false;
    out = it->second;
    return true;
  }
  bool fieldText(int, std::string&) override { return false; }
};

// One row of the table. With global false only the leftmost match is replaced. With longest false
// a match takes as little as it can: "a+" on "baaac" then matches three times instead of once.
struct SubstituteCase {
  const char* pattern;
  const char* replacement;
  const char* text;
  bool global;
  bool longest;
  int count;
  const char* result;  // the text after substitution (the original when nothing matched)
};

TEST(SubstituteMatches, MatchesAndSpecials) {
  // The patterns and replacements are C++ literals, so "\\" is one backslash. One backslash before
  // & keeps it from expanding and stays in the text itself: x\&y is inserted unchanged. Two
  // backslashes cancel out, both stay, and & becomes the match. An empty match at the end counts
  // as well: "c|$" on "abc" replaces the c and then the end, giving "ab!!".
  const SubstituteCase cases[] = {
      {"o", "0", "foo boo", true, true, 4, "f00 b00"},
      {"o", "0", "foo boo", false, true, 1, "f0o boo"},
      {"a+", "<&>", "baaac", true, true, 1, "b<aaa>c"},
      {"a+", "<&>", "baaac", true, false, 3, "b<a><a><a>c"},
      {"^x", "y", "xxx", true, true, 1, "yxx"},
      {"$", "!", "abc", true, true, 1, "abc!"},
      {"c|$", "!", "abc", true, true, 2, "ab!!"},
      {"z", "y", "abc", true, true, 0, "abc"},
      {"b", "", "abcb", true, true, 2, "ac"},
      // Specials: both forms of the match, doubled, escaped, and inside the matched text.
      {"b", "[$$0]", "abc", true, true, 1, "a[b]c"},
      {"b", "&&", "abc", true, true, 1, "abbc"},
      {"b", "&$$0&", "abc", true, true, 1, "abbbc"},
      {"b", "x\\&y", "abc", true, true, 1, "ax\\&yc"},
      {"b", "x\\\\&y", "abc", true, true, 1, "ax\\\\byc"},
      {"&", "[&]", "a&b", true, true, 1, "a[&]b"},
      {"\\$\\$0", "&", "a$$0b", true, true, 1, "a$$0b"},
      {"b", "$", "abc", true, true, 1, "a$c"},
      {"b", "$$", "abc", true, true, 1, "a$$c"},
      // $$name: the match when the variable exists and reads 0, else the special as written.
      {"b", "<$$zero>", "abc", true, true, 1, "a<b>c"},
      {"b", "<$$one>", "abc", true, true, 1, "a<$$one>c"},
      {"b", "<$$none>", "abc", true, true, 1, "a<$$none>c"},
      {"b", "<$$zero1>", "abc", true, true, 1, "a<$$zero1>c"},
      {"b", "\\$$zero", "abc", true, true, 1, "a\\$$zeroc"},
  };
  FakeNames names;
  // Only these two names exist. "zero1" is therefore missing, which shows that a name is read to
  // its full length and does not stop at "zero".
  names.values = {{"zero", 0}, {"one", 1}};
  for (const SubstituteCase& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " -> " + c.replacement + " on " + c.text);
    regex::ProgramPtr p = regex::CompileExpression(c.pattern, nullptr);
    ASSERT_TRUE(p);
    // The plan is given a pointer to names, so names is declared outside the loop and lives
    // longer.
    regex::ReplacementPlan plan(c.replacement, &names);
    regex::SubstituteOutcome out = regex::SubstituteMatches(c.text, plan, *p, c.global, c.longest);
    EXPECT_EQ(out.count, c.count);
    EXPECT_FALSE(out.overLimit);
    // The outcome's text is looked at only when something was replaced; at a count of 0 the
    // original stands.
    EXPECT_EQ(out.count > 0 ? std::string(out.text.view()) : std::string(c.text), c.result);
  }
}

TEST(SubstituteMatches, LengthLimitCountsEveryStepFromTheLastMatch) {
  // "aaa" shrinks by one, "b" grows by one: the order of the steps decides whether the text
  // reaches the limit on the way, though the final length is the same.
  regex::ProgramPtr p = regex::CompileExpression("a+|b", nullptr);
  ASSERT_TRUE(p);
  // With this plan "aaa" becomes "xx" and loses a byte, while "b" becomes "xx" and gains one. With
  // the next plan "b" keeps its length.
  regex::ReplacementPlan two("xx", nullptr);
  regex::ReplacementPlan one("x", nullptr);
  // The limit counts as exceeded once the length reaches 6, so 5 is the longest text a replacement
  // may leave at any step.
  struct {
    const char* text;
    const regex::ReplacementPlan& plan;
    bool over;
  } cases[] = {
      {"aaabx", two, true},     // b first: 5 -> 6 reaches the limit 6 (the end would be 5)
      {"baaax", two, false},    // aaa first: 5 -> 4 -> 5
      {"xxxxxxb", one, true},   // a text already beyond the limit cannot be changed
      {"xxxxxxx", one, false},  // ... but without a match it is left as it is
      {"xxxxbb", one, true},    // the same length is still the limit
      {"xxxbb", two, true},     // 5 -> 6
      {"xxxaa", two, false},    // 5 -> 5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The two flags ask for global and longest matching; the last argument is the limit, passed
    // here in place of the default.
    regex::SubstituteOutcome out = regex::SubstituteMatches(c.text, c.plan, *p, true, true, 6);
    EXPECT_EQ(out.overLimit, c.over);
  }
}

// --- the built-ins through their entry point ---

struct Outcome {
  // None is also the kind of a cell in which nothing has been stored, as after a built-in without
  // a value.
  ValueKind kind = ValueKind::None;
  std::string text;
  int32_t number = 0;
  int severity = -1;  // set when the call ended the run
  std::string message;
};

// Runs one built-in by its number through Builtins::run and flattens the ending and the result
// into an Outcome. The interpreter belongs to the caller, so a table can share one across its
// rows.
Outcome CallBuiltin(interp::Interpreter& in, int number, const std::vector<Arg>& args) {
  // Owns the cells that the list refers to, so it has to live until the call is over.
  Cells cells(args);
  ArgList list = cells.list();
  Outcome o;
  ValueCell result;
  Builtins builtins(in);
  const compiler::CallSite site;
  // Successful calls go through ExpectFatal too; they come back with severity -1. The assertion
  // inside leaves only the lambda, so the copying below still happens.
  Failure f = ExpectFatal([&] {
    ASSERT_EQ(builtins.run(number, list.data(), static_cast<int>(list.size()), site, result),
              nullptr);
  });
  o.severity = f.severity;
  o.message = f.stderrText;
  o.kind = result.kind;
  if (result.kind == ValueKind::String) o.text = result.textView();
  // A character is turned into a text of one byte, so that the tables can compare it like a
  // string.
  if (result.kind == ValueKind::Char) o.text = std::string(1, static_cast<char>(result.value.ch));
  if (result.kind == ValueKind::Integer) o.number = result.value.i;
  return o;
}

// The kind is listed next to the text because the text alone cannot tell them apart: substr
// returns a Char when one character is cut out and a String for two.
struct TextCase {
  int number;
  std::vector<Arg> args;
  ValueKind kind;
  std::string text;
};

TEST(StringBuiltins, ResultsAndKinds) {
  using namespace frontend;
  // 4095 characters is the longest text accepted or returned in these tables; 4096 is refused.
  const std::string big(4095, 'a');
  std::string abs;
  // 2047 copies of two characters make 4094, the most that stays within 4095.
  for (int i = 0; i < 2047; ++i) abs += "ab";
  // A start of 2.9 is cut to 2, so substr gives "bcdef". In stran, a and b are replaced by x and
  // y, while the dash has no partner and becomes a blank; for a character listed more than once
  // the first entry counts. center splits 4093 blanks into 2046 and 2047, with the odd one on the
  // right. overlay fills the gap before position 3 with two blanks and treats -9 as position 1.
  // srange takes integers as character codes.
  const TextCase cases[] = {
      {ksubstr, {S("abcdef"), I(3), I(2)}, ValueKind::String, "cd"},
      {ksubstr, {S("abcdef"), I(3), I(1)}, ValueKind::Char, "c"},
      {ksubstr, {S("abcdef"), F(2.9)}, ValueKind::String, "bcdef"},
      {ksubstr, {S("abcdef"), I(6)}, ValueKind::Char, "f"},
      {ksubstr, {S("abcdef"), I(7)}, ValueKind::String, ""},
      {ksubstr, {S("abcdef"), I(65536), I(65535)}, ValueKind::String, ""},
      {ksubstr, {I(-42), I(1), I(2)}, ValueKind::String, "-4"},
      {ksrev, {C('x')}, ValueKind::String, "x"},
      {kstrupr, {N}, ValueKind::String, ""},
      {kstran, {S("a-b"), S("xy"), S("ab-")}, ValueKind::String, "x y"},
      {kstran, {S("aaa"), S("xyz"), S("aaa")}, ValueKind::String, "xxx"},
      {kcenter, {S("abc"), I(4), S("")}, ValueKind::String, "abc "},
      {kcenter,
       {S("ab"), I(4095)},
       ValueKind::String,
       std::string(2046, ' ') + "ab" + std::string(2047, ' ')},
      {kcopies, {S("ab"), I(2047)}, ValueKind::String, abs},
      {kdeletec, {S("abcdef"), I(6), I(65535)}, ValueKind::String, "abcde"},
      {kinsert, {S(big.substr(1)), S("X"), I(65535)}, ValueKind::String, big.substr(1) + "X"},
      {koverlay, {S(""), S("ab"), I(3)}, ValueKind::String, "  ab"},
      {koverlay, {S("abcdef"), S("X"), I(-9)}, ValueKind::String, "Xbcdef"},
      {kremove, {S("a.b.c"), C('.')}, ValueKind::String, "abc"},
      {ksrange, {C('\x01'), C('\x03')}, ValueKind::String, "\x01\x02\x03"},
      {ksrange, {I(254), I(255)}, ValueKind::String, "\xfe\xff"},
      {kreplace, {S("[{_o}]{2,2}")}, ValueKind::String, "[[0-7]][[0-7]]"},
  };
  // Shared by all rows, so a row also runs with whatever the rows before it left behind.
  interp::Interpreter in;
  for (const TextCase& c : cases) {
    SCOPED_TRACE(std::string(BuiltinFunctionName(c.number)));
    Outcome o = CallBuiltin(in, c.number, c.args);
    // Checked first, so that a call that ended the run shows its message and not a puzzling
    // mismatch of kinds.
    ASSERT_EQ(o.severity, -1) << o.message;
    EXPECT_EQ(o.kind, c.kind);
    EXPECT_EQ(o.text, c.text);
  }
}

// The message is stored without the "Error: " in front and the newline behind, which the
// comparison adds.
struct LimitCase {
  int number;
  std::vector<Arg> args;
  const char* message;  // null: the call succeeds
};

TEST(StringBuiltins, LimitsStopAtTheirBoundary) {
  using namespace frontend;
  const std::string s4095(4095, 'a'), s4096(4096, 'a');
  // Rows come mostly in pairs around a boundary. A function can have separate limits for a number
  // and for the length: copies refuses a count of 65536 as such, but 2048 copies of "ab" because
  // the result would have 4096 characters. insert refuses a text of 4096 even when nothing is
  // inserted. overlay at position 4096 with an empty text only pads to 4095 and passes, while one
  // more character there, or position 4097, makes 4096.
  const LimitCase cases[] = {
      {ksubstr, {S("a"), I(1), I(65535)}, nullptr},
      {ksubstr, {S("a"), I(1), I(65536)}, "Excessive Length Specified 'substr' Function."},
      {ksubstr, {S("a"), I(65537)}, "Start Position Specified Too Great, 'substr' Function."},
      {kstrim, {S(s4095)}, nullptr},
      {kstrim, {S(s4096)}, "'strim' Function Result Exceeds Limits."},
      {kcenter, {S("a"), I(4095)}, nullptr},
      {kcenter, {S("a"), I(4096)}, "Excessive Width Specified 'center' Function."},
      {kcopies, {S("a"), I(4095)}, nullptr},
      {kcopies, {S("a"), I(65536)}, "Excessive Copies Specified 'copies' Function."},
      {kcopies, {S("ab"), I(2048)}, "'copies' Function Return Exceeds Limits."},
      {kdeletec, {S(s4095), I(65535), I(1)}, nullptr},
      {kdeletec, {S(s4095), I(1), I(65536)}, "Excessive Characters Specified 'deletec' Function."},
      {kdeletec, {S(s4096), I(1), I(1)}, "'deletec' Intermediate Result Exceeds Limits."},
      {kinsert, {S(s4095), S(""), I(1)}, nullptr},
      {kinsert, {S(s4095), S("b"), I(1)}, "'insert' Function Return Exceeds Limits."},
      {kinsert, {S(s4096), S(""), I(1)}, "'insert' Function Intermediate Result Exceeds Limits."},
      {kinsert,
       {S("a"), S("b"), I(65536)},
       "Start Position Specified Too Great, 'insert' Function."},
      {koverlay, {S("a"), S(""), I(4096)}, nullptr},
      {koverlay, {S("a"), S(""), I(4097)}, "'overlay' Function Result Exceeds Limits."},
      {koverlay, {S("a"), S("b"), I(4096)}, "'overlay' Function Result Exceeds Limits."},
      {koverlay, {S(s4096), S(""), I(1)}, "'overlay' Function Intermediate Result Exceeds Limits."},
      {koverlay,
       {S("a"), S(""), I(65537)},
       "Start Position Specified Too Great, 'overlay' Function."},
      {kremove, {S(s4095), S("a")}, nullptr},
      {kremove, {S(s4096), S("a")}, "'remove' Function Intermediate Result Exceeds Limits."},
      {kstime, {I(65541)}, "Incorrect Time Format."},
      {ksdate, {I(17)}, "Incorrect Date Format."},
      {kmatch, {S("abc"), S("")}, "Unable to compile regular Expression"},
  };
  interp::Interpreter in;
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::string(BuiltinFunctionName(c.number)) + " " +
                 (c.message ? c.message : "(no error)"));
    Outcome o = CallBuiltin(in, c.number, c.args);
    // For these rows only the absence of an error is checked; the result itself is not compared.
    if (!c.message) {
      EXPECT_EQ(o.severity, -1) << o.message;
      continue;
    }
    EXPECT_EQ(o.severity, 4);
    EXPECT_EQ(o.message, "Error: " + std::string(c.message) + "\n");
  }
}

TEST(StringBuiltins, JustifyAlternatesPerInterpreter) {
  interp::Interpreter in;
  ValueCell words;
  const char* texts[] = {"a", "bb", "cc"};
  // The words are stored under the keys 1 to 3, as justify counts them from 1.
  for (int i = 0; i < 3; ++i) {
    values::GetElement(words, values::KeyRef::integer(i + 1), in.arrays).setText(texts[i]);
  }
  Builtins builtins(in);
  // A reference to the live state, so that assigning to it below changes what the next call sees.
  StringState& state = builtins.strings();
  const compiler::CallSite site;
  // Takes the number of words and the line width. All calls use the same Builtins, so the side
  // that gets the extra blank carries over from one to the next.
  auto call = [&](int n, int w) {
    ValueCell count, width, result;
    count.setInt(n);
    width.setInt(w);
    const ValueCell* args[] = {&words, &count, &width};
    EXPECT_EQ(builtins.run(frontend::kjustify, args, 3, site, result), nullptr);
    return std::string(result.textView());
  };
  // The words have 5 characters, which leaves 5 blanks for two gaps. The first line puts the extra
  // one on the right (2 and 3), the next justified line on the left (3 and 2).
  EXPECT_EQ(call(3, 10), "a  bb   cc");
  EXPECT_EQ(call(1, 4), " a  ");  // centring does not flip the side
  EXPECT_EQ(call(3, 10), "a   bb  cc");
  // "a bb" already needs 4 columns, so a width of 3 gives an empty text.
  EXPECT_EQ(call(3, 3), "");  // fewer than two words fit: no flip either
  EXPECT_EQ(call(3, 10), "a  bb   cc");
  state = StringState{};  // a fresh run starts with the first side again
  // Uses up the first side, so the check below has to see the second.
  call(3, 10);
  EXPECT_EQ(call(3, 10), "a   bb  cc");
}

}  // namespace
}  // namespace vorin::builtins

namespace vorin::builtins {
namespace {

// rotate turns the chain of the level its argument was written with: r[i][j] the second level,
// r[i] and r[i, j] the first.
TEST(StringBuiltins, RotateFollowsTheWrittenLevel) {
  // The elements start as 11 12 21 22. Written with two groups, r[1][1] swaps 11 and 12 within
  // r[1]. With one group it swaps 11 and 21 across the first level, as the bare name does, and
  // r[1, 2] swaps 12 and 21. Without a group count, {1, 2} leaves the order as it was.
  struct Case {
    std::vector<int16_t> keys;  // the argument element; empty: the bare array name
    uint8_t groups;             // bracket groups as written; 0: not given by the caller
    const char* after;          // r[1][1] r[1][2] r[2][1] r[2][2]
  } cases[] = {
      {{1, 1}, 2, "12 11 21 22"}, {{1, 1}, 1, "21 12 11 22"}, {{1, 2}, 1, "11 21 12 22"},
      {{1, 2}, 0, "11 12 21 22"}, {{2, 1}, 2, "11 12 22 21"}, {{}, 0, "21 12 11 22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keys.size()) + " keys, " + std::to_string(c.groups) + " groups");
    interp::Interpreter in;
    // AddVariable returns a number one above the index that VariableCell takes.
    int index = in.variables.AddVariable("r") - 1;
    ValueCell& r = in.variables.VariableCell(index);
    for (int16_t i = 1; i <= 2; ++i) {
      for (int16_t j = 1; j <= 2; ++j) {
        values::KeyRef k[] = {values::KeyRef::integer(i), values::KeyRef::integer(j)};
        // The value spells the element's first place, so 21 found elsewhere is known to come from
        // r[2][1].
        values::GetElement(r, k, in.arrays).setInt(i * 10 + j);
      }
    }
    const ValueCell* arg = &r;
    if (!c.keys.empty()) {
      // Reads two keys, so a row must give either none or exactly two.
      values::KeyRef k[] = {values::KeyRef::integer(c.keys[0]), values::KeyRef::integer(c.keys[1])};
      arg = values::FindElement(r, k);
    }
    ValueCell result;
    Builtins builtins(in);
    compiler::CallSite site;
    // A count of 0 leaves the list empty, which is how a caller without this information looks.
    if (c.groups) site.argSubscripts.push_back(c.groups);
    EXPECT_EQ(builtins.run(frontend::krotate, &arg, 1, site, result), nullptr);
    // rotate works on the array in place and stores no result.
    EXPECT_EQ(result.kind, ValueKind::None);
    std::string after;
    // Walks the elements in the order of their keys and joins the values with blanks, so one
    // string shows where each value ended up.
    values::VisitElements(r, [&](ValueCell& e, std::span<const values::KeyRef>) {
      after += (after.empty() ? "" : " ") + std::to_string(e.value.i);
    });
    EXPECT_EQ(after, c.after);
  }
}

}  // namespace
}  // namespace vorin::builtins
