// Escapes and text expansion: repetition counts, named and predefined references, the
// unescaped-position rule, and the limits of the expression buffer.
#include <gtest/gtest.h>

#include "../case_printing.h"
#include "regex/escape.h"
#include "regex/expand.h"
#include "regex_test_util.h"

namespace vorin::regex {
namespace {

// Tests text rewriting at three depths: the escape decoder alone, the expander on whole texts, and
// compiled programs whose patterns use predefined names. Table rows hold an input with its
// expected result, and the input is streamed into the failure message so that a failing row can be
// found. A backslash in the tested text is written twice in the C++ literal, so four of them stand
// for two. Variables, integers and fields come from a FakeSource; a null source leaves only the
// built-in names.
struct EscapeCase {
  const char* text;
  int byte;
  size_t length;
};

TEST(DecodeEscape, FollowsTheEscapeTable) {
  // The length counts the backslash too. A value above one byte keeps its low eight bits: \x414
  // gives 0x414 & 0xFF = 0x14 with length 5, and \777 is 0x1FF and gives 0xFF. \1234 stops after
  // the third octal digit, so its 4 stays as text. Without a valid digit the letter itself is the
  // result, and a lone backslash at the end decodes to itself with length 1.
  const EscapeCase cases[] = {
      {"\\a", 7, 2},       {"\\b", 8, 2},       {"\\f", 12, 2},     {"\\n", 10, 2},
      {"\\r", 13, 2},      {"\\s", 32, 2},      {"\\t", 9, 2},      {"\\v", 11, 2},
      {"\\N", 10, 2},      {"\\S", 32, 2},      {"\\x41", 0x41, 4}, {"\\X41", 0x41, 4},
      {"\\x414", 0x14, 5}, {"\\x4", 4, 3},      {"\\xg", 'x', 2},   {"\\Xg", 'X', 2},
      {"\\x", 'x', 2},     {"\\1234", 0123, 4}, {"\\056", '.', 4},  {"\\0", 0, 2},
      {"\\777", 0xFF, 4},  {"\\8", '8', 2},     {"\\\\", '\\', 2},  {"\\.", '.', 2},
      {"\\/", '/', 2},     {"\\(", '(', 2},     {"\\", '\\', 1},
  };
  for (const EscapeCase& c : cases) {
    DecodedEscape e = DecodeEscape(c.text, 0);
    EXPECT_EQ(e.byte, c.byte) << c.text;
    EXPECT_EQ(e.length, c.length) << c.text;
  }
  // Index 2 is the backslash, so the position argument names the start of the escape, not the
  // letter after it.
  EXPECT_EQ(DecodeEscape("ab\\tc", 2).byte, '\t');
}

struct ExpandCase {
  const char* text;
  const char* expanded;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExpandCase. Without it a parameter is printed as raw bytes, here two pointers.
void PrintTo(const ExpandCase& c, std::ostream* os) {
  *os << test_printing::Quoted(c.text);
}

class ExpandTable : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(ExpandTable, RewritesTheText) {
  testing::FakeSource source;
  // _d is set here to show that a built-in name wins: {_d} still gives [0-9]. _j is not built in
  // and falls through to the variable. count takes effect only because inserted text is scanned
  // again: a{count} becomes a{2,3} and then aaa?.
  source.vars = {{"v", "a|b"},    {"empty", ""}, {"count", "{2,3}"},
                 {"_d", "never"}, {"NR", "7"},   {"_j", "J"}};
  // Reached through {$name}: n selects field 2, neg has to end up at field 0, and big lies past
  // the last field and gives an empty text.
  source.ints = {{"n", 2}, {"neg", -5}, {"big", 5000}};
  source.fields = {"zero", "one", "two"};
  std::string out;
  ASSERT_TRUE(ExpandExpressionText(GetParam().text, &source, out)) << GetParam().text;
  EXPECT_EQ(out, GetParam().expanded) << GetParam().text;
}

// a{2,4} becomes two required copies and 4 - 2 = 2 optional ones. An optional copy of a class or a
// quoted run is put in parentheses, while a group already has its own. After a rejected count the
// scan goes on, so in a{0,1}b{2,2} the second count still applies.
INSTANTIATE_TEST_SUITE_P(
    Expansion, ExpandTable,
    ::testing::Values(
        // Repetition counts and the choice of the repeated element.
        ExpandCase{"a{2,4}", "aaa?a?"}, ExpandCase{"(ab){1,2}", "(ab)(ab)?"},
        ExpandCase{"[0-9]{2,2}", "[0-9][0-9]"}, ExpandCase{"\"ab\"{2,3}", "\"abab(ab)?\""},
        ExpandCase{"x{_d}{1,3}", "x[0-9]([0-9])?([0-9])?"},
        ExpandCase{"{_d}{1,3}", "[0-9]([0-9])?([0-9])?"},
        ExpandCase{"(a(b)c){2,2}", "(a(b)c)(a(b)c)"}, ExpandCase{"[]]{1,2}", "[]]]]?"},
        ExpandCase{"\\.{2,3}", "\\...?"}, ExpandCase{"\\){2,3}", "\\)\\)\\)?"},
        ExpandCase{"a(\\)){1,2}", "a(\\))(\\))?"}, ExpandCase{"ab{1,1}", "ab"},
        // Counts that do not apply stay as text.
        ExpandCase{"a{0,3}", "a{0,3}"}, ExpandCase{"a{3,2}", "a{3,2}"}, ExpandCase{"a{3}", "a{3}"},
        ExpandCase{"a{2,}", "a{2,}"}, ExpandCase{"{2,3}", "{2,3}"},
        ExpandCase{"a\\{2,3}", "a\\{2,3}"}, ExpandCase{"a{0,1}b{2,2}", "a{0,1}bb"},
        // Predefined, variable and field references.
        ExpandCase{"{_i}", "[-+]?[0-9]+"}, ExpandCase{"{_e}", "[DdEe][-+]?[0-9]([0-9])?([0-9])?"},
        ExpandCase{"{_d}", "[0-9]"}, ExpandCase{"x{v}y", "xa|by"}, ExpandCase{"<{empty}>", "<>"},
        ExpandCase{"{NR}", "7"}, ExpandCase{"{_j}", "J"}, ExpandCase{"{$2}", "two"},
        ExpandCase{"{$0}", "zero"}, ExpandCase{"{$1999}", ""}, ExpandCase{"{$n}", "two"},
        ExpandCase{"{$neg}", "zero"}, ExpandCase{"{$big}", ""}, ExpandCase{"a{count}", "aaa?"},
        ExpandCase{"{{_d}", "{[0-9]"}, ExpandCase{"x{{_d}}", "x{[0-9]}"},
        // Unresolved references and escaped braces stay as they are.
        ExpandCase{"{nosuchvar}", "{nosuchvar}"}, ExpandCase{"{nope}{_d}", "{nope}[0-9]"},
        ExpandCase{"{$nosuch}", "{$nosuch}"}, ExpandCase{"{9x}", "{9x}"},
        ExpandCase{"\\{_d}", "\\{_d}"}, ExpandCase{"x\\\\{_d}", "x\\\\[0-9]"},
        // Backslashes reaching back to the start leave the brace escaped.
        ExpandCase{"\\\\{_d}", "\\\\{_d}"}, ExpandCase{"{_x}", "{_x}"}));

TEST(Expansion, WithoutASourceOnlyPredefinedNamesResolve) {
  std::string out;
  // An unresolved reference is no failure: the call returns true and leaves {v} and {$1} as text.
  ASSERT_TRUE(ExpandExpressionText("{v}{_o}{$1}", nullptr, out));
  EXPECT_EQ(out, "{v}[0-7]{$1}");
}

TEST(Expansion, LimitsEndTheExpansionWithAFailure) {
  testing::FakeSource source;
  source.vars = {{"self", "{self}"}, {"grow", "a{grow}"}};
  std::string out;
  // {self} is replaced by itself without end, and {grow} gains one 'a' each round, so only a limit
  // can stop them.
  EXPECT_FALSE(ExpandExpressionText("{self}", &source, out));
  EXPECT_FALSE(ExpandExpressionText("{grow}", &source, out));
  EXPECT_FALSE(ExpandExpressionText("a{1,5000}", &source, out));
  // This count does not fit in 64 bits; it must not wrap round to a small number that would then
  // be accepted.
  EXPECT_FALSE(ExpandExpressionText("a{1,99999999999999999999}", &source, out));
  EXPECT_FALSE(ExpandExpressionText(std::string(4097, 'a'), &source, out));
  EXPECT_TRUE(ExpandExpressionText(std::string(4096, 'a'), &source, out));
  EXPECT_TRUE(ExpandExpressionText("a{1,2000}", &source, out));
  // One required "a" and 1999 times "a?" make 3999 characters, which stays below the accepted
  // 4096.
  EXPECT_EQ(out.size(), 1 + 2 * 1999u);
}

TEST(Expansion, UnescapedPositionRule) {
  EXPECT_TRUE(IsUnescapedPosition("{", 0));
  EXPECT_TRUE(IsUnescapedPosition("a{", 1));
  EXPECT_FALSE(IsUnescapedPosition("a\\{", 2));
  // An even run of backslashes leaves the brace unescaped only when another character stands
  // before the run; the next check has the same two backslashes at the start of the text and
  // expects the opposite.
  EXPECT_TRUE(IsUnescapedPosition("a\\\\{", 3));
  EXPECT_FALSE(IsUnescapedPosition("\\\\{", 2));
  EXPECT_FALSE(IsUnescapedPosition("\\{", 1));
}

struct PredefinedCase {
  const char* name;
  const char* matching;   // every character matches on its own
  const char* different;  // none of these does
};

TEST(Expansion, PredefinedExpressionsMatchTheirCharacters) {
  const PredefinedCase cases[] = {
      {"{_a}", "azAZ", "09_ "}, {"{_b}", "{}()[]<>", "a/\\"},     {"{_c}", "\x01\x1f\x7f\t", " a"},
      {"{_d}", "0189", "a/:"},  {"{_h}", "09afAF", "gG"},         {"{_n}", "aZ09", "_ -"},
      {"{_o}", "07", "89"},     {"{_t}", " ~a", "\t\x7f"},        {"{_u}", "!~", " \t"},
      {"{_w}", " \t", "\na"},   {"{_z}", "\t\n\v\f\r ", "a\x0e"}, {"{_p}", "!/:@[`{\x7f", "a0 "},
  };
  for (const PredefinedCase& c : cases) {
    // The anchors on both sides make the one-character subject match as a whole or not at all.
    ProgramPtr p = CompileExpression(std::string("^") + c.name + "$", nullptr);
    ASSERT_TRUE(p) << c.name;
    // The loop stops at the terminating zero, so a zero byte cannot be listed in a row. The
    // message prints the character's code because some of them are control characters.
    for (const char* m = c.matching; *m; ++m)
      EXPECT_TRUE(SearchProgram(*p, std::string(1, *m), true, true, true).found())
          << c.name << " " << int(*m);
    for (const char* m = c.different; *m; ++m)
      EXPECT_FALSE(SearchProgram(*p, std::string(1, *m), true, true, true).found())
          << c.name << " " << int(*m);
  }
}

TEST(Expansion, PredefinedNumbersAndQuotes) {
  struct Case {
    const char* pattern;
    const char* subject;
    // The expected result of found(). Only the rows with ^ and $ ask for the whole subject.
    bool whole;
  } cases[] = {
      {"^{_g}$", "1.5e3", true},
      {"^{_g}$", "-.5", true},
      {"^{_g}$", "12", false},
      {"^{_f}$", "3.", true},
      {"^{_r}$", "1e5", true},
      {"^{_r}$", "1.5", false},
      {"^{_i}$", "+12", true},
      {"^{_e}$", "D-123", true},
      {"^{_e}$", "e1234", false},
      // The unescaped position: a backslash run reaching back to the start escapes too.
      {"{_q}", "\"x", true},
      {"{_q}", "a'", true},
      {"{_q}", "\\\"", false},
      {"{_q}", "a\\\\`", true},
      {"{_q}", "\\\\`", false},
      {"{_q}", "a\\\\\\'", false},
      {"{_s}x", "x", true},
  };
  for (const Case& c : cases) {
    ProgramPtr p = CompileExpression(c.pattern, nullptr);
    ASSERT_TRUE(p) << c.pattern;
    // The {_q} rows have no anchor and may match at a later position, so the flag is taken from
    // each program instead of being fixed to true.
    EXPECT_EQ(SearchProgram(*p, c.subject, true, IsAnchored(*p), true).found(), c.whole)
        << c.pattern << " on " << c.subject;
  }
}

}  // namespace
}  // namespace vorin::regex
