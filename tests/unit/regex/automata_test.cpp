// The ready-made automata: accept numbers of the number and numeral automata, and agreement of
// the hand-written recognisers and finders with the automata built from their texts.
#include <gtest/gtest.h>

#include <random>

#include "regex/automata.h"
#include "regex/expand.h"
#include "regex_test_util.h"
#include "values/convert.h"

namespace vorin::regex {
namespace {

using testing::Found;
using testing::Search;

// Compares matches as start, length and accept number, first on tables of fixed texts and then on
// random ones. The fixed tables pin down what each accept number stands for, and the random test
// relies on the same numbers when it holds the hand-written functions against the automata. Those
// functions do not all report the same span as the automaton, so the random test compares whatever
// both sides share: the whole match, its length, its end or the place of a brace.
TEST(Automata, NumberAcceptNumbers) {
  struct Case {
    const char* text;
    size_t length;
    int accept;
  } cases[] = {{"12", 2, 1},      {"1.5", 3, 2},    {".5", 2, 2},     {"1e5", 3, 3},
               {"2.5D-3", 6, 3},  {"12.5", 4, 2},   {"12e", 2, 1},    {"-7", 2, 1},
               {"+.5e+12", 7, 3}, {"5.", 2, 2},     {"1e1234", 5, 3}, {"1.5e+", 3, 2},
               {"12abc", 2, 1},   {"1.5e3x", 5, 3}, {"3d2", 3, 3}};
  // Accept 1 is digits alone, 2 has a point and 3 an exponent. An exponent without digits is given
  // back, so "12e" matches 2 characters with accept 1, and at most three exponent digits are
  // taken, so "1e1234" stops after 5.
  for (const Case& c : cases) {
    EXPECT_EQ(Search(NumberAutomaton(), c.text, true), (Found{0, c.length, c.accept})) << c.text;
    PrefixMatch m = MatchNumberPrefix(c.text);
    EXPECT_EQ(m.length, c.length) << c.text;
    EXPECT_EQ(m.accept, c.accept) << c.text;
  }
  // A sign, a point or an exponent letter needs a digit to go with it; accept 0 is how the prefix
  // matcher reports no number.
  for (const char* none : {"", "-", ".", "+.", "e5", "abc"})
    EXPECT_EQ(MatchNumberPrefix(none).accept, 0) << none;
}

TEST(Automata, NumeralAcceptNumbers) {
  struct Case {
    const char* text;
    size_t length;
    int accept;
  } cases[] = {{"017", 3, 1}, {"0x1F", 4, 2},    {"0X1f", 4, 2}, {"089", 3, 3},
               {"42", 2, 3},  {"0", 1, 3},       {"4.5", 3, 4},  {".5", 2, 4},
               {"1e3", 3, 5}, {"1.5E-2x", 6, 5}, {"0x", 1, 3}};
  // Accept 1 is octal, 2 hexadecimal, 3 decimal, 4 with a point and 5 with an exponent. "089" is
  // decimal because 8 is no octal digit, and "0x" without a hexadecimal digit matches just its
  // zero.
  for (const Case& c : cases)
    EXPECT_EQ(Search(NumeralAutomaton(), c.text, true), (Found{0, c.length, c.accept})) << c.text;
}

TEST(Automata, SmallRecognisers) {
  // The blanks around the equals sign belong to the match, hence start 1 and length 3.
  EXPECT_EQ(Search(AssignmentAutomaton(), "k = 42", true), (Found{1, 3, 1}));
  EXPECT_EQ(Search(AssignmentAutomaton(), "k=42", true), (Found{1, 1, 1}));
  EXPECT_EQ(Search(BlankRunAutomaton(), "a \t\nb", true), (Found{1, 3, 1}));
  EXPECT_EQ(Search(LeadingBlanksAutomaton(), "  \tab ", true), (Found{0, 3, 1}));
  EXPECT_EQ(Search(LeadingBlanksAutomaton(), "ab ", true), (Found{-1, 0, 0}));
  EXPECT_EQ(Search(TrailingBlanksAutomaton(), "a b \t", true), (Found{3, 2, 1}));
  EXPECT_EQ(Search(TrailingBlanksAutomaton(), "a b \t", false), (Found{3, 2, 1}));
  EXPECT_EQ(Search(FieldReferenceAutomaton(), "x$$0", true), (Found{1, 3, 1}));
  EXPECT_EQ(Search(FieldReferenceAutomaton(), "x$12y", true), (Found{1, 3, 2}));
  EXPECT_EQ(Search(ReplacementSpecialsAutomaton(), "&x", false), (Found{0, 1, 1}));
  // The match takes in the character before the special, so it starts at the bracket and is 4
  // long, not 3.
  EXPECT_EQ(Search(ReplacementSpecialsAutomaton(), "[$$0]", true), (Found{0, 4, 2}));
  EXPECT_EQ(Search(ReplacementSpecialsAutomaton(), "a$$k1 ", true), (Found{0, 5, 3}));
  EXPECT_EQ(Search(ReplacementSpecialsAutomaton(), "x\\&y", true), (Found{-1, 0, 0}));
}

TEST(Automata, FormatConversions) {
  struct Case {
    const char* format;
    size_t start;
    size_t length;
    int kind;
  } cases[] = {{"%d", 0, 2, 1},    {"ab%-5.2lf|", 2, 7, 1}, {"%*d|", 0, 3, 2},
               {"%.*s", 0, 4, 3},  {"%*.*e", 0, 5, 4},      {"%%d %x", 4, 2, 1},
               {"x%%%d", 3, 2, 1}, {"% #+8X", 0, 6, 1}};
  // Kind tells which stars the conversion has: 1 none, 2 for the width, 3 for the precision, 4 for
  // both. In "%%d %x" the doubled percent sign uses up the first two characters, so the conversion
  // found is the one at 4.
  for (const Case& c : cases) {
    Special s = FindFormatConversion(c.format);
    EXPECT_EQ(s.start, c.start) << c.format;
    EXPECT_EQ(s.length, c.length) << c.format;
    EXPECT_EQ(s.kind, c.kind) << c.format;
  }
  for (const char* none : {"%%d", "%%%d", "abc", "%.d", "%y"})
    EXPECT_FALSE(FindFormatConversion(none).found()) << none;
}

TEST(Automata, ReplacementSpecialFinder) {
  struct Case {
    const char* text;
    size_t from;
    size_t start;
    size_t length;
    int kind;
  } cases[] = {{"[&]", 0, 1, 1, 1},    {"&", 0, 0, 1, 1},   {"x\\&y", 0, 4, 0, 0},
               {"x\\\\&", 0, 3, 1, 1}, {"$$0", 0, 0, 3, 2}, {"a$$name_1 b", 0, 1, 8, 3},
               {"$$9", 0, 4, 0, 0},    {"&&", 1, 1, 1, 1},  {"\\\\&", 0, 4, 0, 0}};
  for (const Case& c : cases) {
    Special s = FindReplacementSpecial(c.text, c.from);
    // Kind 0 marks a text without a special; the start and length in its row are not checked.
    if (c.kind == 0) {
      EXPECT_FALSE(s.found()) << c.text;
      continue;
    }
    // The start counts from the beginning of the text, not from the given offset: "&&" searched
    // from 1 gives 1. It is the special itself, without the character before it, so "a$$name_1 b"
    // gives start 1 and length 8.
    EXPECT_EQ(s.start, c.start) << c.text;
    EXPECT_EQ(s.length, c.length) << c.text;
    EXPECT_EQ(s.kind, c.kind) << c.text;
  }
}

// Random texts over the characters that matter to each recogniser.
std::string RandomText(std::mt19937& rng, std::string_view alphabet, size_t maxLength) {
  // The alphabet must not be empty, or its size minus one wraps around. Length 0 can be drawn, so
  // empty texts are tried too.
  std::uniform_int_distribution<size_t> len(0, maxLength), pick(0, alphabet.size() - 1);
  std::string s(len(rng), ' ');
  for (char& c : s) c = alphabet[pick(rng)];
  return s;
}

// Where the finder automaton's match puts the '{' (its last one: the prefix may be a '{').
long BracePosition(const RegexProgram& p, std::string_view s, int* accept = nullptr) {
  SearchResult r = SearchProgram(p, s, true, false, true);
  if (accept) *accept = r.accept;
  if (!r.found()) return -1;
  // The brace is found inside the match and moved by the match's start: a match "a{1}" at 2 gives
  // 2 + 1 = 3.
  return static_cast<long>(r.start) + static_cast<long>(s.substr(r.start, r.length).rfind('{'));
}

TEST(Automata, HandWrittenRecognisersAgreeWithTheAutomata) {
  // The fixed seed repeats the same texts on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 rng(12345);
  for (int k = 0; k < 20000; ++k) {
    std::string s = RandomText(rng, "0123456789..+-eEdDx", 10);
    SearchResult r = SearchProgram(NumberAutomaton(), s, true, false, true);
    PrefixMatch m = MatchNumberPrefix(s);
    values::NumberMatch v = values::MatchNumber(s);
    // The automaton searches the whole text while the matcher looks only at its beginning. For
    // "x12" the automaton finds a number at 1, and the matcher has to report accept 0.
    if (r.found() && r.start == 0) {
      EXPECT_EQ(m.length, r.length) << s;
      EXPECT_EQ(m.accept, r.accept) << s;
    } else {
      EXPECT_EQ(m.accept, 0) << s;
    }
    EXPECT_EQ(v.alternative, m.accept) << s;
    EXPECT_EQ(v.length, m.length) << s;

    std::string b = RandomText(rng, " \t\nab", 8);
    SearchResult br = SearchProgram(BlankRunAutomaton(), b, true, false, true);
    SearchResult bh = FindBlankRun(b);
    // Compared without asking whether there was a match, so both sides must also report a miss
    // with the same start and length.
    EXPECT_EQ(bh.start, br.start) << b;
    EXPECT_EQ(bh.length, br.length) << b;
    // Anchored, unlike the other searches here, because only blanks at the very beginning count; a
    // miss has length 0, which is what the function returns then.
    SearchResult lr = SearchProgram(LeadingBlanksAutomaton(), b, true, true, true);
    EXPECT_EQ(LeadingBlankLength(b), lr.length) << b;
    SearchResult tr = SearchProgram(TrailingBlanksAutomaton(), b, true, false, true);
    EXPECT_EQ(TrailingBlankLength(b), tr.length) << b;

    std::string t = RandomText(rng, "{}\\a1,$_", 12);
    FoundSpan count = FindRepetitionCount(t, 0);
    // Both sides become -1 on a miss, so a span found by only one of them fails here.
    EXPECT_EQ(count.found() ? static_cast<long>(count.start) : -1,
              BracePosition(RepetitionFinderAutomaton(), t))
        << t;
    int accept = 0;
    FoundSpan ref = FindReference(t, 0);
    EXPECT_EQ(ref.found() ? static_cast<long>(ref.start) : -1,
              BracePosition(ReferenceFinderAutomaton(), t, &accept))
        << t;
    if (ref.found()) {
      EXPECT_EQ(ref.kind, accept) << t;
    }

    std::string r2 = RandomText(rng, "&$\\0a_", 8);
    Special sp = FindReplacementSpecial(r2, 0);
    SearchResult sr = SearchProgram(ReplacementSpecialsAutomaton(), r2, true, false, true);
    EXPECT_EQ(sp.found(), sr.found()) << r2;
    // A match on one side only has already failed the check above; kind and end mean something
    // only when both found one.
    if (sp.found() && sr.found()) {
      EXPECT_EQ(sp.kind, sr.accept) << r2;
      // Ends are compared, not starts, because the automaton's match may include the character
      // before the special. On "a$$k1" it covers 0 to 5, while the finder starts at 1 with length
      // 4 and ends at 5 as well.
      EXPECT_EQ(sp.start + sp.length, sr.start + sr.length) << r2;
    }
  }
}

}  // namespace
}  // namespace vorin::regex
