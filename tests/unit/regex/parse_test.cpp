// Parsing and construction: what fails, what the class syntax holds, where anchors and the
// match-end marker are, and the transition order of the built automaton.
#include <gtest/gtest.h>

#include "regex_test_util.h"

namespace vorin::regex {
namespace {

TEST(Parse, TextsThatDoNotCompile) {
  const char* failing[] = {
      "",
      "*a",
      "(+a)",
      "^*",
      "^+",
      "(^?)",
      "a|*b",
      "()",
      "(a|)",
      "(|a)",
      "(a||b)",
      "a(",
      "(a",
      "((a)",
      "[abc",
      "[",
      "[^",
      "a\\",
      "[a\\",
      "[z-a]",
      "[a--]",
      "|",
      "||",
      "@",
      "@*",
      "a(\n)",
      "[b-a]x",
      "a|^?",
      "x(+)",
      "\n",
      "[\\x01-\\xff\\x01]",  // 256 members
  };
  for (const char* text : failing) EXPECT_FALSE(CompileExpression(text, nullptr)) << text;
}

TEST(Parse, TextsThatCompile) {
  const char* compiling[] = {"a**", "[-a]",          "[a-]", "a)",  "[]",    "[^]",  "[#]",
                             "a^*", "x(^*)",         "$*",   "a|",  "|a",    "a||b", "{",
                             "}",   "[\\x01-\\xff]", "(^)*", "a@*", "[\\0]", "\\0"};
  for (const char* text : compiling) EXPECT_TRUE(CompileExpression(text, nullptr)) << text;
}

struct ClassCase {
  const char* pattern;
  const char* members;  // every one of these matches
  const char* others;   // none of these does
};

TEST(Parse, ClassMembers) {
  const ClassCase cases[] = {
      {"[a-c-e]", "abc./0d9AZ`e", "-f{"},  // D27: after the range, '-' starts the next one
      {"[-a]", "-a", "b"},
      {"[a-]", "-a", "b"},
      {"[a\\-c]", "abc", "-"},  // an escaped '-' is a range operator too
      {"[\\-a]", "-a", "b"},
      {"[\\]\\\\]", "]\\", "a"},
      {"[]a]", "", "]a"},  // "[]" ends at once; "a]" follows as text
      {"[a-ce-g]", "abcefg", "d-"},
      {"[.*(|^[]", ".*(|^[", "a"},
      {"[^a-c]", "d-\n", "abc"},
      {"[!a]", "b!", "a"},
      {"[\\x41-\\x43]", "ABC", "D"},
      {"[\\s\\t]", " \t", "s"},
      {"[a-a]", "a", "b"},
      {"[\\0-\\x02]", "\x01\x02", "\x03"},
  };
  for (const ClassCase& c : cases) {
    ProgramPtr p = CompileExpression(std::string("^") + c.pattern + "$", nullptr);
    ASSERT_TRUE(p) << c.pattern;
    for (const char* m = c.members; *m; ++m)
      EXPECT_TRUE(SearchProgram(*p, std::string(1, *m), true, true, true).found())
          << c.pattern << " should hold " << *m;
    for (const char* m = c.others; *m; ++m)
      EXPECT_FALSE(SearchProgram(*p, std::string(1, *m), true, true, true).found())
          << c.pattern << " should not hold " << *m;
  }
  // "[]a]" is the empty class followed by "a]".
  ProgramPtr p = CompileExpression("x[]a]", nullptr);
  ASSERT_TRUE(p);
  EXPECT_FALSE(SearchProgram(*p, "xa]", true, false, true).found());
}

struct ListingCase {
  std::vector<std::string_view> texts;
  const char* listing;
};

TEST(Construction, TransitionOrder) {
  const ListingCase cases[] = {
      {{"[0-9]+"},
       "1: [0123456789]->2\n"
       "2 accept 1: [0123456789]->2\n"},
      // The literal comes first and carries the any-character's follow positions too.
      {{"ax|.y"},
       "1: 'a'->2 .->3\n"
       "2: 'x'->4 'y'->4\n"
       "3: 'y'->4\n"
       "4 accept 1:\n"},
      {{"[a-z]x|[^0-9]y"},
       "1: [abcdefghijklmnopqrstuvwxyz]->2 [^0123456789]->3\n"
       "2: 'x'->4 'y'->4\n"
       "3: 'y'->4\n"
       "4 accept 1:\n"},
      // The negated class that matches fewer characters comes first.
      {{"[^a]x|[^ab]y"},
       "1: [^ab]->2 [^a]->3\n"
       "2: 'y'->4 'x'->4\n"
       "3: 'x'->4\n"
       "4 accept 1:\n"},
      // Overlapping classes without containment keep their own targets.
      {{"[a-m]x|[h-z]y"},
       "1: [abcdefghijklm]->2 [hijklmnopqrstuvwxyz]->3\n"
       "2: 'x'->4\n"
       "3: 'y'->4\n"
       "4 accept 1:\n"},
      // A smaller class before a larger one that contains it.
      {{"[a-z]x|[a-c]y"},
       "1: [abc]->2 [abcdefghijklmnopqrstuvwxyz]->3\n"
       "2: 'y'->4 'x'->4\n"
       "3: 'x'->4\n"
       "4 accept 1:\n"},
      {{"^ab|a"},
       "1: ^->2 'a'->3\n"
       "2: 'a'->4\n"
       "3 accept 1:\n"
       "4: 'b'->3\n"},
      {{"a", "b", "ab"},
       "1: 'a'->2 'b'->3\n"
       "2 accept 1: 'b'->4\n"
       "3 accept 2:\n"
       "4 accept 3:\n"},
      {{"ab@cd"},
       "1: 'a'->2\n"
       "2: 'b'->3\n"
       "3 endmark: 'c'->4\n"
       "4: 'd'->5\n"
       "5 accept 1:\n"},
      // Paired classes keep their own transitions even when they cover each other.
      {{"[#ab]x|[#cd]y"},
       "1: [#ab]->2 [#cd]->3\n"
       "2: 'x'->4 'y'->4\n"
       "3: 'y'->4\n"
       "4 accept 1:\n"},
      {{"a*"}, "1 accept 1: 'a'->1\n"},
  };
  for (const ListingCase& c : cases) {
    ProgramPtr p = CompileExpressions(c.texts, nullptr);
    ASSERT_TRUE(p) << c.texts[0];
    EXPECT_EQ(DescribeProgram(*p), c.listing) << c.texts[0];
  }
}

TEST(Construction, AnchoredWhenTheStartStateHasOnlyStartAnchors) {
  struct Case {
    const char* text;
    bool anchored;
  } cases[] = {{"^a", true}, {"^a|^b", true},  {"(^a|^b)c", true}, {"^a|b", false},
               {"a", false}, {"x(^a)", false}, {"^", true}};
  for (const Case& c : cases) {
    ProgramPtr p = CompileExpression(c.text, nullptr);
    ASSERT_TRUE(p) << c.text;
    EXPECT_EQ(IsAnchored(*p), c.anchored) << c.text;
  }
}

}  // namespace
}  // namespace vorin::regex
