// The search's speed-ups (next-state tables, the start-character skip, memchr, the fixed-string
// search, the scan of all origins at once) must never change a match: compare SearchProgram with
// a plain transcription of the search rules that steps only through the ordered transition lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "reference_search.h"
#include "regex/search_scan.h"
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

// Patterns for the scan: no paired classes (the scan never runs with them), more loops, and
// labels that step on the end of the subject (end anchors in groups, the NUL literal, which
// matches the end) so that failed attempts spend the end budget.
std::string RandomScanPattern(std::mt19937& rng, int depth = 0) {
  static const char* atoms[] = {"a",   "b",     "c",     ".",  "[ab]",  "[^a]", "[^ab]", "[bc]",
                                "^",   "$",     "\\n",   "ab", "ba",    "@",    "($)",   "(a|$)",
                                "\\0", "[a-c]", "(b|$)", "a*", "[^c]*", ".*"};
  std::uniform_int_distribution<int> pick(0, 99);
  std::string out;
  int n = 1 + pick(rng) % 5;
  for (int k = 0; k < n; ++k) {
    int r = pick(rng);
    if (r < 14 && depth < 2) {
      out += "(" + RandomScanPattern(rng, depth + 1) + ")";
    } else if (r < 20) {
      out += "|";
    } else {
      out += atoms[pick(rng) % (sizeof atoms / sizeof atoms[0])];
    }
    int q = pick(rng);
    if (q < 18)
      out += "*";
    else if (q < 26)
      out += "+";
    else if (q < 32)
      out += "?";
  }
  return out;
}

// Subjects made of runs: long attempts that fail late are what the scan is for.
std::string RandomRunSubject(std::mt19937& rng, size_t maxLength, const char* alphabet) {
  std::uniform_int_distribution<int> pick(0, 999);
  size_t letters = std::strlen(alphabet);
  size_t length = static_cast<size_t>(pick(rng)) % (maxLength + 1);
  std::string s;
  while (s.size() < length) {
    char c = alphabet[static_cast<size_t>(pick(rng)) % letters];
    size_t run = pick(rng) < 700 ? 1 + pick(rng) % 3 : 1 + static_cast<size_t>(pick(rng)) % 60;
    s.append(std::min(run, length - s.size()), c);
  }
  return s;
}

std::string Show(std::string_view pattern, std::string_view subject, bool longest, bool anchored,
                 bool atStart) {
  std::string out = "/" + std::string(pattern) + "/ on \"";
  for (char c : subject) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\" longest " + std::to_string(longest) + " anchored " + std::to_string(anchored) +
         " atStart " + std::to_string(atStart);
}

// The search as callers make it, and with the scan started at once and after some steps (the
// failed attempts before it may have spent part of the end budget), all agree with the reference.
void ExpectAgreement(const RegexProgram& p, std::string_view subject, bool longest, bool anchored,
                     bool atStart, std::initializer_list<size_t> scanAfter,
                     const std::string& what) {
  SearchResult want = ReferenceSearch(p, subject, longest, anchored, atStart);
  auto check = [&](const SearchResult& got, const char* how) {
    ASSERT_EQ(got.start, want.start) << what << how;
    ASSERT_EQ(got.length, want.length) << what << how;
    ASSERT_EQ(got.accept, want.accept) << what << how;
  };
  check(SearchProgram(p, subject, longest, anchored, atStart), "");
  check(SearchProgramPresenceFirst(p, subject, longest, anchored, atStart), " yes/no pass first");
  for (size_t after : scanAfter) {
    check(SearchProgramScanAfter(p, subject, longest, anchored, atStart, after),
          (" scan after " + std::to_string(after)).c_str());
  }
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
        ASSERT_NO_FATAL_FAILURE(ExpectAgreement(
            *p, subject, longest, anchored, atStart, {0, static_cast<size_t>(pick(rng) % 8)},
            Show(pattern, subject, longest, anchored, atStart)));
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
      ASSERT_NO_FATAL_FAILURE(ExpectAgreement(*p, subject, longest, IsAnchored(*p), true,
                                              {0, static_cast<size_t>(pick(rng) % 8)},
                                              a + " | " + b + " | " + c + " on " + subject));
    }
  }
}

// The scan on long subjects, against the reference's one attempt after another: longest and
// first match, anchored or not, start anchors allowed or not, the scan starting at once or
// after some attempts (when a failed attempt may already have spent part of the end budget).
TEST(Differential, ScanOfAllOriginsAgreesOnLongSubjects) {
  std::mt19937 rng(4242);
  std::uniform_int_distribution<int> pick(0, 999);
  int compiled = 0, budgetEnded = 0, failedAtTheEnd = 0, longFailures = 0;
  for (int k = 0; k < 3000; ++k) {
    std::string pattern = RandomScanPattern(rng);
    ProgramPtr p = CompileExpression(pattern, nullptr);
    if (!p) continue;
    ++compiled;
    for (int j = 0; j < 10; ++j) {
      std::string subject = RandomRunSubject(rng, j < 7 ? 40 : 400, j % 2 ? "abc" : "aab\nc");
      bool longest = pick(rng) & 1;
      bool atStart = pick(rng) % 4 != 0;
      bool anchored = pick(rng) % 3 == 0 ? IsAnchored(*p) : false;
      ReferenceTrace trace;
      ReferenceSearch(*p, subject, longest, anchored, atStart, &trace);
      budgetEnded += trace.budgetEnded;
      failedAtTheEnd += trace.failedAtTheEnd > 0;
      longFailures += trace.attemptSteps > 4 * subject.size();
      ASSERT_NO_FATAL_FAILURE(ExpectAgreement(*p, subject, longest, anchored, atStart,
                                              {0, static_cast<size_t>(pick(rng) % 64)},
                                              Show(pattern, subject, longest, anchored, atStart)));
    }
  }
  EXPECT_GT(compiled, 1500);
  // The cases that need the scan's bookkeeping did come up.
  EXPECT_GT(budgetEnded, 200);
  EXPECT_GT(failedAtTheEnd, 200);
  EXPECT_GT(longFailures, 500);
}

TEST(Differential, ScanOfSeveralTextsKeepsTheirAcceptNumbers) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> pick(0, 999);
  for (int k = 0; k < 1000; ++k) {
    std::string a = RandomScanPattern(rng), b = RandomScanPattern(rng), c = RandomScanPattern(rng);
    std::string_view texts[] = {a, b, c};
    ProgramPtr p = CompileExpressions(texts, nullptr);
    if (!p) continue;
    for (int j = 0; j < 6; ++j) {
      std::string subject = RandomRunSubject(rng, 200, "abc\n");
      bool longest = pick(rng) & 1;
      bool atStart = pick(rng) & 1;
      ASSERT_NO_FATAL_FAILURE(ExpectAgreement(*p, subject, longest, false, atStart,
                                              {0, static_cast<size_t>(pick(rng) % 32)},
                                              a + " | " + b + " | " + c + " on " + subject));
    }
  }
}

// Texts the yes/no pass takes (no paired classes, no step on the end that does not accept), with
// start anchors, anchors inside groups, match-end marks, loops back into the start state and
// several texts, on long subjects: the pass runs attempts from all origins side by side, and the
// search that follows starts where none of them was alive.
std::string RandomPresencePattern(std::mt19937& rng, int depth = 0) {
  static const char* atoms[] = {"a",  "b",    "c",     ".",  "[ab]",  "[^a]",  "[^ab]", "[bc]",
                                "^",  "$",    "\n",    "ab", "ba",    "@",     "a*",    "[^c]*",
                                ".*", "(^a)", "x(^a)", "c$", "[a-c]", "(ab)*", "(b|c)"};
  std::uniform_int_distribution<int> pick(0, 99);
  std::string out;
  int n = 1 + pick(rng) % 5;
  for (int k = 0; k < n; ++k) {
    int r = pick(rng);
    if (r < 14 && depth < 2) {
      out += "(" + RandomPresencePattern(rng, depth + 1) + ")";
    } else if (r < 20) {
      out += "|";
    } else {
      out += atoms[pick(rng) % (sizeof atoms / sizeof atoms[0])];
    }
    int q = pick(rng);
    if (q < 18)
      out += "*";
    else if (q < 26)
      out += "+";
    else if (q < 32)
      out += "?";
  }
  return out;
}

TEST(Differential, YesNoPassThenSearchAgreesWithTheTransitionWalk) {
  std::mt19937 rng(8086);
  std::uniform_int_distribution<int> pick(0, 999);
  int taken = 0, found = 0, missed = 0;
  for (int k = 0; k < 3000; ++k) {
    int count = 1 + (pick(rng) < 200) * (1 + pick(rng) % 2);
    std::string texts[3];
    std::string_view views[3];
    std::string what;
    for (int t = 0; t < count; ++t) {
      texts[t] = RandomPresencePattern(rng);
      views[t] = texts[t];
      what += (t ? " , " : "") + texts[t];
    }
    ProgramPtr p = CompileExpressions(std::span<const std::string_view>(views, count), nullptr);
    if (!p) continue;
    for (int j = 0; j < 10; ++j) {
      std::string subject = RandomRunSubject(rng, j < 6 ? 30 : 300, j % 2 ? "abc" : "aab\nc");
      bool longest = pick(rng) & 1;
      bool atStart = pick(rng) % 4 != 0;
      bool anchored = pick(rng) % 4 == 0 ? IsAnchored(*p) : false;
      ASSERT_NO_FATAL_FAILURE(ExpectAgreement(*p, subject, longest, anchored, atStart, {},
                                              Show(what, subject, longest, anchored, atStart)));
      if (!anchored && !subject.empty()) {
        bool hit = ReferenceSearch(*p, subject, longest, false, atStart).found();
        found += hit;
        missed += !hit;
      }
    }
    taken += p->presence.status == PresenceCache::Status::Usable;
  }
  // The pass did run, on subjects with and without a match.
  EXPECT_GT(taken, 1500);
  EXPECT_GT(found, 3000);
  EXPECT_GT(missed, 3000);
}

// A program whose sets of live attempts outgrow the cache gives the pass up, in the middle of a
// search, and the searches still agree.
TEST(Differential, YesNoPassGivesUpWhenTheCacheIsFull) {
  // The live attempts remember the last ten letters: up to 2^10 sets.
  ProgramPtr p = CompileExpression("a[ab][ab][ab][ab][ab][ab][ab][ab][ab]c", nullptr);
  ASSERT_TRUE(p);
  std::mt19937 rng(5);
  for (int j = 0; j < 40; ++j) {
    std::string subject;
    for (int i = 0; i < 300; ++i) subject += "ab"[rng() & 1];
    if (j % 3 == 0) subject += 'c';
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(*p, subject, true, false, true, {},
                                            Show("a[ab]{9}c", subject, true, false, true)));
  }
  EXPECT_EQ(p->presence.status, PresenceCache::Status::Unusable);
}

// Small texts over two letters, heavy with labels that step on the end: attempts from many
// origins reach the end in few distinct states, and the order in which they spend the end
// budget decides between a match, another match and none.
std::string RandomEndPattern(std::mt19937& rng, int depth = 0) {
  static const char* atoms[] = {"a", "b", "[ab]", ".", "$", "($)", "(a|$)", "($)($)", "\\0", "@"};
  std::uniform_int_distribution<int> pick(0, 99);
  std::string out;
  int n = 1 + pick(rng) % 4;
  for (int k = 0; k < n; ++k) {
    int r = pick(rng);
    if (r < 15 && depth < 2) {
      out += "(" + RandomEndPattern(rng, depth + 1) + ")";
    } else if (r < 22) {
      out += "|";
    } else {
      out += atoms[pick(rng) % (sizeof atoms / sizeof atoms[0])];
    }
    int q = pick(rng);
    if (q < 25)
      out += "*";
    else if (q < 32)
      out += "+";
    else if (q < 38)
      out += "?";
  }
  return out;
}

TEST(Differential, ScanSpendsTheEndBudgetAsTheAttemptsWould) {
  std::mt19937 rng(31337);
  std::uniform_int_distribution<int> pick(0, 999);
  for (int k = 0; k < 6000; ++k) {
    int count = 1 + pick(rng) % 3;
    std::string texts[3];
    std::string_view views[3];
    std::string what;
    for (int t = 0; t < count; ++t) {
      texts[t] = RandomEndPattern(rng);
      views[t] = texts[t];
      what += (t ? " , " : "") + texts[t];
    }
    ProgramPtr p = CompileExpressions(std::span<const std::string_view>(views, count), nullptr);
    if (!p) continue;
    for (int j = 0; j < 6; ++j) {
      std::string subject = RandomRunSubject(rng, 14, j % 3 ? "ab" : "a");
      bool longest = pick(rng) & 1;
      bool atStart = pick(rng) & 1;
      ASSERT_NO_FATAL_FAILURE(ExpectAgreement(*p, subject, longest, false, atStart,
                                              {0, 1, 2, 3, 5, 8},
                                              Show(what, subject, longest, false, atStart)));
    }
  }
}

// Hand-picked cases where failed attempts reach the end of the subject: the end budget, twins
// in one state, zero-length matches at the end, match-end marks, start anchors.
TEST(Differential, ScanAgreesWhereAttemptsReachTheEnd) {
  const char* patterns[] = {
      "a*b", "a*($)x|b", "a.($)($)q|b", "a*($)($)x|c", "[ab]*($)x|b$", "a*\\0x|b", "(a|$)*x",
      "a*($)*x|ab", "a+$|b", "a*b@c|a", "^a*b|a*c", "(^|a)a*b", "[^b]*b|a$", "a*b|c|a*(a|$)@x",
      "(ab|a)*c", "a*\\0\\0x|$", "[a-c]*d|b", ".*x|a@b", "a*(b|$)(c|$)z", "(a|b)*ab(a|b)*c",
      // The loop leads back into the start state, or where the attempt
      // from a later origin goes, so that attempts from two origins go on
      // as one: on xaac and xababc the two reach the end together and
      // spend the whole end budget there, so the empty match at the end is
      // never reached. With the b alternatives, on xababc, the attempt from
      // the b between the two origins matches first (bab before the end;
      // babc at the end, where it takes the last unit of the budget).
      "a*(c($)b|$)", "(ab)*(c($)b|$)", "(ab)*(c($)b|$)|bab", "(ab)*(c($)b|$)|b[abc]*($)"};
  const char* subjects[] = {"",      "a",   "aa",      "aaa",  "ab",    "ba",  "aab",
                            "aaab",  "bbb", "aaaa\na", "abab", "aaaac", "abc", "aabab",
                            "ababc", "cab", "aaaab",   "xaac", "xababc"};
  for (const char* pattern : patterns) {
    ProgramPtr p = CompileExpression(pattern, nullptr);
    ASSERT_TRUE(p) << pattern;
    for (const char* base : subjects) {
      for (size_t run : {0, 1, 30, 300}) {
        std::string subject = std::string(run, 'a') + base;
        std::string tail = base + std::string(run, 'a');
        for (const std::string& subj : {subject, tail}) {
          for (bool longest : {true, false}) {
            for (bool atStart : {true, false}) {
              ASSERT_NO_FATAL_FAILURE(
                  ExpectAgreement(*p, subj, longest, false, atStart, {0, 1, 2, 5, 40},
                                  Show(pattern, subj, longest, false, atStart)));
            }
          }
        }
      }
    }
  }
}

// A large automaton: states past the table limit take the ordered walk, in the scan as well.
TEST(Differential, ScanThroughStatesWithoutTables) {
  // The state remembers the last fifteen letters: 2^15 states, about twice the table limit.
  ProgramPtr p =
      CompileExpression("[ab]*a[ab][ab][ab][ab][ab][ab][ab][ab][ab][ab][ab][ab][ab][ab]c", nullptr);
  ASSERT_TRUE(p);
  ASSERT_GT(p->states.size(), kMaxTabledStates);
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pick(0, 999);
  for (int j = 0; j < 60; ++j) {
    std::string subject = RandomRunSubject(rng, 300, "ab");
    if (j % 3 == 0) subject += 'c';
    bool longest = pick(rng) & 1;
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(
        *p, subject, longest, false, true, {0, static_cast<size_t>(pick(rng) % 200)},
        Show("[ab]*a[ab]{14}c", subject, longest, false, true)));
  }
}

// What the scan is for: a search whose failed attempts would take the square of the subject's
// length finishes in one pass. 4 MB of a with /a*b/ would take hours one attempt at a time.
TEST(Differential, LongFailedAttemptsCostOnePass) {
  ProgramPtr p = CompileExpression("a*b", nullptr);
  ASSERT_TRUE(p);
  std::string subject(4u << 20, 'a');
  EXPECT_FALSE(SearchProgram(*p, subject, true, false, true).found());
  subject.back() = 'b';
  SearchResult r = SearchProgram(*p, subject, true, false, true);
  EXPECT_EQ(r.start, 0);
  EXPECT_EQ(r.length, subject.size());
  subject[subject.size() / 2] = 'c';
  r = SearchProgram(*p, subject, false, false, true);
  EXPECT_EQ(r.start, static_cast<long>(subject.size() / 2 + 1));
  EXPECT_EQ(r.length, subject.size() / 2 - 1);
}

}  // namespace
}  // namespace vorin::regex
