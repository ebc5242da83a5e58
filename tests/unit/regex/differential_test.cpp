// The search's speed-ups (next-state tables, the start-character skip, memchr, the fixed-string
// search) must never change a match: compare SearchProgram with a plain transcription of the
// search rules that steps only through the ordered transition lists.
#include <gtest/gtest.h>

#include <random>

#include "reference_search.h"
#include "regex_test_util.h"

namespace vorin::regex {
namespace {

std::string RandomPattern(std::mt19937& rng, int depth = 0) {
  static const char* atoms[] = {"a",     "b", "c", ".",   "[ab]", "[^a]", "[#ab]",
                                "[#bc]", "^", "$", "\\n", "ab",   "abc",  "@"};
  std::uniform_int_distribution<int> pick(0, 99);
  std::string out;
  int n = 1 + pick(rng) % 4;
  for (int k = 0; k < n; ++k) {
    int r = pick(rng);
    if (r < 12 && depth < 2) {
      out += "(" + RandomPattern(rng, depth + 1) + ")";
    } else if (r < 18) {
      out += "|";
    } else {
      out += atoms[pick(rng) % (sizeof atoms / sizeof atoms[0])];
    }
    int q = pick(rng);
    if (q < 10)
      out += "*";
    else if (q < 18)
      out += "+";
    else if (q < 24)
      out += "?";
  }
  return out;
}

TEST(Differential, FastSearchAgreesWithTheTransitionWalk) {
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> pick(0, 99);
  int compiled = 0;
  for (int k = 0; k < 4000; ++k) {
    std::string pattern = RandomPattern(rng);
    ProgramPtr p = CompileExpression(pattern, nullptr);
    if (!p) continue;
    ++compiled;
    for (int j = 0; j < 12; ++j) {
      std::string subject;
      int n = pick(rng) % 12;
      for (int i = 0; i < n; ++i) subject += "abcx\n"[pick(rng) % 5];
      bool longest = pick(rng) & 1;
      bool atStart = pick(rng) % 4 != 0;
      for (bool anchored : {IsAnchored(*p), false}) {
        SearchResult want = ReferenceSearch(*p, subject, longest, anchored, atStart);
        SearchResult got = SearchProgram(*p, subject, longest, anchored, atStart);
        ASSERT_EQ(got.start, want.start) << "/" << pattern << "/ on \"" << subject << "\"";
        ASSERT_EQ(got.length, want.length) << "/" << pattern << "/ on \"" << subject << "\"";
        ASSERT_EQ(got.accept, want.accept) << "/" << pattern << "/ on \"" << subject << "\"";
      }
    }
  }
  EXPECT_GT(compiled, 1000);
}

TEST(Differential, SeveralTextsAgreeToo) {
  std::mt19937 rng(77);
  std::uniform_int_distribution<int> pick(0, 99);
  for (int k = 0; k < 1000; ++k) {
    std::string a = RandomPattern(rng), b = RandomPattern(rng), c = RandomPattern(rng);
    std::string_view texts[] = {a, b, c};
    ProgramPtr p = CompileExpressions(texts, nullptr);
    if (!p) continue;
    for (int j = 0; j < 8; ++j) {
      std::string subject;
      int n = pick(rng) % 10;
      for (int i = 0; i < n; ++i) subject += "abc\n"[pick(rng) % 4];
      bool longest = pick(rng) & 1;
      SearchResult want = ReferenceSearch(*p, subject, longest, IsAnchored(*p), true);
      SearchResult got = SearchProgram(*p, subject, longest, IsAnchored(*p), true);
      ASSERT_EQ(got.start, want.start) << a << " | " << b << " | " << c << " on " << subject;
      ASSERT_EQ(got.length, want.length) << a << " | " << b << " | " << c << " on " << subject;
      ASSERT_EQ(got.accept, want.accept) << a << " | " << b << " | " << c << " on " << subject;
    }
  }
}

}  // namespace
}  // namespace vorin::regex
