// Matching and search: leftmost, longest or first, anchors, the match-end marker, paired
// classes, zero-length matches, and searches that continue inside a text.
#include <gtest/gtest.h>

#include "../case_printing.h"
#include "regex_test_util.h"

namespace vorin::regex {
namespace {

using testing::Found;
using testing::Search;

// Runs patterns through compilation and search and compares start, length and accept number with
// literals. The table covers single patterns on subjects that start their text; the separate tests
// below cover what it cannot express, namely anchored programs, subjects that continue a text,
// several patterns in one program, and single steps. Expected values are written as {start,
// length, accept}, and with one pattern the accept number of a match is 1.
struct SearchCase {
  const char* pattern;
  const char* subject;
  bool longest;
  Found expected;  // start -1 when there is no match
};

// /b+/ on "abbbc", longest
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << test_printing::Quoted(c.pattern) << " on " << test_printing::Quoted(c.subject) << ", "
      << (c.longest ? "longest" : "first");
}

// The comparison covers all three fields, so a failed search must also report length 0 and accept
// 0.
constexpr Found kNone{-1, 0, 0};

class SearchTable : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTable, FindsTheSpecifiedMatch) {
  const SearchCase& c = GetParam();
  // No expansion source is given, so {nosuchvar} stays literal text while {_d} still resolves.
  ProgramPtr p = CompileExpression(c.pattern, nullptr);
  // Has to stop the test here, since the lines below dereference the program.
  ASSERT_TRUE(p) << c.pattern;
  // The transition listing is part of the message because the order of transitions often explains
  // a wrong result.
  EXPECT_EQ(Search(*p, c.subject, c.longest), c.expected)
      << "/" << c.pattern << "/ on \"" << c.subject << "\" longest " << c.longest << "\n"
      << DescribeProgram(*p);
}

// The search takes the first fitting transition and does not come back to try another. In
// [a-m]x|[h-z]y the letter j is in both classes, and [a-m] is listed first and leads only to x, so
// "jx" matches and "jy" does not. The end of the subject adds nothing to a length: x$ on "axbx"
// gives {3, 1, 1}. With ab@cd the text behind the marker must be there but is not counted, so
// "xabcd" gives length 2. In "(a} {a}" the pair remembered from the failed first attempt must be
// forgotten before the match at 4.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchTable,
    ::testing::Values(
        // Longest and first.
        SearchCase{"b+", "abbbc", true, {1, 3, 1}}, SearchCase{"b+", "abbbc", false, {1, 1, 1}},
        SearchCase{"ab*", "abbbc", false, {0, 1, 1}}, SearchCase{"ab*", "abbbc", true, {0, 4, 1}},
        // End anchors and zero-length matches.
        SearchCase{"x$", "axbx", true, {3, 1, 1}}, SearchCase{"$", "abc", true, {3, 0, 1}},
        SearchCase{"$", "", true, {0, 0, 1}}, SearchCase{"a*", "bbb", true, kNone},
        SearchCase{"a*", "baa", true, {1, 2, 1}}, SearchCase{"a.", "a", true, kNone},
        SearchCase{"x.$", "ax", true, kNone}, SearchCase{"a$", "a", true, {0, 1, 1}},
        SearchCase{"a$", "ab", true, kNone}, SearchCase{"b$|a", "ab", true, {0, 1, 1}},
        // Start anchors: first step of the first attempt only, and the same-position retry.
        SearchCase{"^b", "abc", true, kNone}, SearchCase{"^a|b", "abc", true, {0, 1, 1}},
        SearchCase{"^ab|a", "ac", true, {0, 1, 1}}, SearchCase{"^", "abc", true, {0, 1, 1}},
        SearchCase{"^", "", true, {0, 0, 1}}, SearchCase{"^ab|b", "ab", true, {0, 2, 1}},
        SearchCase{"(^a|b)c", "bc", true, {0, 2, 1}}, SearchCase{"(^a|b)c", "xac", true, kNone},
        SearchCase{"x(^a)", "x^a", true, {0, 3, 1}}, SearchCase{"a^b", "a^b", true, {0, 3, 1}},
        SearchCase{"a$b", "a$b", true, {0, 3, 1}}, SearchCase{"x((^a))", "xa", true, kNone},
        // The match-end marker: trailing context.
        SearchCase{"ab@cd", "xabcd", true, {1, 2, 1}}, SearchCase{"ab@cd", "xabce", true, kNone},
        SearchCase{"ab@cd", "xabcd", false, {1, 2, 1}},
        SearchCase{"(a@b)", "xa@b", true, {1, 3, 1}}, SearchCase{"@ab", "xab", true, {1, 2, 1}},
        SearchCase{"ab@$", "ab", true, {0, 2, 1}},
        // Paired classes.
        SearchCase{"[#({]a[#)}]", "(a)", true, {0, 3, 1}},
        SearchCase{"[#({]a[#)}]", "{a}", true, {0, 3, 1}},
        SearchCase{"[#({]a[#)}]", "(a}", true, kNone},
        SearchCase{"[#({]a[#)}]", "(a} {a}", true, {4, 3, 1}},
        // Transition order decides between overlapping labels.
        SearchCase{"ax|.y", "ay", true, {0, 2, 1}},
        SearchCase{"[a-z]x|[^0-9]y", "By", true, {0, 2, 1}},
        SearchCase{"[^a]x|[^ab]y", "cy", true, {0, 2, 1}},
        SearchCase{"[^a]x|[^ab]y", "cx", true, {0, 2, 1}},
        SearchCase{"[a-m]x|[h-z]y", "jx", true, {0, 2, 1}},
        SearchCase{"[a-m]x|[h-z]y", "jy", true, kNone},
        SearchCase{"[a-m]x|[h-z]y", "zy", true, {0, 2, 1}},
        // Escapes and any-character.
        SearchCase{"\\.", "a.b", true, {1, 1, 1}}, SearchCase{"\\x2e", "ab.", true, {2, 1, 1}},
        SearchCase{"\\056", "a.", true, {1, 1, 1}}, SearchCase{"[.]", "ab.", true, {2, 1, 1}},
        SearchCase{"\\.", "ab", true, kNone}, SearchCase{"\\s", "a\tb c", true, {3, 1, 1}},
        SearchCase{".", "\n", true, kNone}, SearchCase{"\\n", "a\n", true, {1, 1, 1}},
        SearchCase{"[^]", "\n", true, {0, 1, 1}}, SearchCase{"[]", "abc", true, kNone},
        // Alternation, newlines as alternatives, groups and postfix operators.
        SearchCase{"a|b\nc", "xxc", true, {2, 1, 1}}, SearchCase{"(a\nb)c", "bc", true, {0, 2, 1}},
        SearchCase{"a**", "baab", true, {1, 2, 1}}, SearchCase{"(ab)+", "xababa", true, {1, 4, 1}},
        SearchCase{"(a|b)?c", "xbc", true, {1, 2, 1}},
        SearchCase{"colou?r", "color", true, {0, 5, 1}}, SearchCase{"a||b", "b", true, {0, 1, 1}},
        SearchCase{"|a", "a", true, {0, 1, 1}}, SearchCase{"(ab|a)(bc|c)?", "abc", true, {0, 3, 1}},
        SearchCase{"a)", "a)", true, {0, 2, 1}}, SearchCase{"{x},\"", "{x},\"", true, {0, 5, 1}},
        // Unknown references stay literal text.
        SearchCase{"{nosuchvar}", "a{nosuchvar}", true, {1, 11, 1}},
        SearchCase{"\\{_d}", "{_d}", true, {0, 4, 1}}, SearchCase{"\\{_d}", "5", true, kNone},
        SearchCase{"a{0,3}", "a{0,3}", true, {0, 6, 1}}, SearchCase{"a{3,2}", "aaa", true, kNone},
        SearchCase{"a{2,4}", "aaaaa", true, {0, 4, 1}}, SearchCase{"a{2,4}", "ab", true, kNone},
        SearchCase{"(ab){1,2}", "ababab", true, {0, 4, 1}},
        SearchCase{"{_d}{1,3}", "x12345", true, {1, 3, 1}},
        SearchCase{"\"ab\"{2,3}", "\"ababab\"", true, {0, 8, 1}}));

TEST(Search, AnchoredProgramStopsAfterTheFirstAttempt) {
  ProgramPtr p = CompileExpression("^a", nullptr);
  ASSERT_TRUE(p);
  EXPECT_TRUE(IsAnchored(*p));
  // The 'a' at position 1 is not found, because '^' can hold only at the start and an anchored
  // search gives up after its first attempt.
  EXPECT_EQ(Search(*p, "ba", true), kNone);
  EXPECT_EQ(Search(*p, "ab", true), (Found{0, 1, 1}));
  ProgramPtr q = CompileExpression("^a|b", nullptr);
  // The branch b may match at any position, so a single anchored branch is not enough to stop the
  // search early.
  EXPECT_FALSE(IsAnchored(*q));
}

TEST(Search, StartAnchorsMatchOnlyWhenTheSubjectStartsTheText) {
  ProgramPtr p = CompileExpression("^x", nullptr);
  ASSERT_TRUE(p);
  EXPECT_EQ(Search(*p, "xxx", true, true), (Found{0, 1, 1}));
  // The last argument says that the subject continues a text, so its first character is not a
  // start and '^' fails even at position 0.
  EXPECT_EQ(Search(*p, "xx", true, false), kNone);
  ProgramPtr q = CompileExpression("^ab|a", nullptr);
  // ^ab is ruled out here, which leaves the branch a with length 1; at the start of a text the
  // same subject would give length 2.
  EXPECT_EQ(Search(*q, "ab", true, false), (Found{0, 1, 1}));
}

TEST(Search, SeveralTextsReportWhichOneMatched) {
  std::string_view texts[] = {"a", "b", "ab"};
  ProgramPtr p = CompileExpressions(texts, nullptr);
  ASSERT_TRUE(p);
  // The accept number is the place of the matching text in the list, counted from 1. The longest
  // search passes "a" (1) and goes on to "ab" (3), while the first search below stops at "a".
  EXPECT_EQ(Search(*p, "ab", true), (Found{0, 2, 3}));
  EXPECT_EQ(Search(*p, "b", true), (Found{0, 1, 2}));
  EXPECT_EQ(Search(*p, "ab", false), (Found{0, 1, 1}));
  EXPECT_EQ(Search(*p, "xa", true), (Found{1, 1, 1}));
  std::string_view group[] = {"[0-9]+", "[a-z]+"};
  ProgramPtr g = CompileExpressions(group, nullptr);
  ASSERT_TRUE(g);
  // A first search ends at the first accepting state, so [a-z]+ takes only one letter of "abc".
  EXPECT_EQ(Search(*g, "abc 12", false), (Found{0, 1, 2}));
  EXPECT_EQ(Search(*g, "12abc", true), (Found{0, 2, 1}));
}

TEST(Search, AnchorLoopsEndWithoutRunningAway) {
  // An anchor under '*' leads back into itself; the step must still end.
  ProgramPtr p = CompileExpression("(^)*a", nullptr);
  ASSERT_TRUE(p);
  // The match at position 1 needs zero rounds of the loop, since '^' cannot hold there.
  EXPECT_EQ(Search(*p, "ba", true), (Found{1, 1, 1}));
}

TEST(Search, StepProgramFollowsTheOrderedTransitions) {
  ProgramPtr p = CompileExpression("[#ab]x[#cd]", nullptr);
  ASSERT_TRUE(p);
  // Carries the chosen pair from one step to the next, so the same object has to go through all
  // steps of an attempt.
  StepMemory m;
  uint32_t s = StepProgram(*p, 0, 'b', true, m);
  ASSERT_NE(s, kNoState);
  // 'b' is the second member of [#ab], so [#cd] now accepts only its own second member, 'd'.
  EXPECT_EQ(m.pair, 2);
  s = StepProgram(*p, s, 'x', false, m);
  ASSERT_NE(s, kNoState);
  // The state is not assigned here, so that 'c' and 'd' are both tried from the same place. The
  // failed step must leave the remembered pair intact, or the step on 'd' would fail too.
  EXPECT_EQ(StepProgram(*p, s, 'c', false, m), kNoState);
  EXPECT_NE(StepProgram(*p, s, 'd', false, m), kNoState);
  // The start state has no transition for the end of the subject, because the pattern has no '$'
  // there.
  EXPECT_EQ(StepProgram(*p, 0, kEndOfSubject, true, m), kNoState);
}

}  // namespace
}  // namespace vorin::regex
