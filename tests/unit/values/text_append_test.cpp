// Appending to a text: in place for its only holder, into a copy when it is shared, with room that
// grows geometrically, and never beyond the longest text a program may see.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "values/text.h"

namespace vorin::values {
namespace {

TEST(TextAppend, TheOnlyHolderAppendsInPlace) {
  Text t = Text::adopt(TextRep::allocate(0, 64));
  TextRep* before = t.rep();
  ASSERT_TRUE(t.append("abc"));
  ASSERT_TRUE(t.append("de"));
  EXPECT_EQ(t.rep(), before);
  EXPECT_EQ(t.view(), "abcde");
  EXPECT_EQ(t.c_str()[5], '\0');
  EXPECT_EQ(std::strlen(t.c_str()), 5u);
}

TEST(TextAppend, ASharedTextIsLeftAsItWas) {
  Text t = Text::adopt(TextRep::allocate(0, 64));
  ASSERT_TRUE(t.append("abc"));
  Text other = t;  // two holders: appending must not change what `other` sees
  TextRep* shared = t.rep();
  ASSERT_TRUE(t.append("XYZ"));
  EXPECT_NE(t.rep(), shared);
  EXPECT_EQ(t.view(), "abcXYZ");
  EXPECT_EQ(other.view(), "abc");
  EXPECT_EQ(other.rep()->refs, 1u);
  EXPECT_EQ(t.rep()->refs, 1u);
}

TEST(TextAppend, TheSharedEmptyTextIsNeverWritten) {
  Text t;
  ASSERT_TRUE(t.append("x"));
  EXPECT_EQ(t.view(), "x");
  EXPECT_EQ(Text().view(), "");
  EXPECT_EQ(TextRep::empty()->length, 0u);
}

// A text appended to itself reads the bytes it is writing after: both in place and on the way to
// a new rep.
TEST(TextAppend, ATextAppendedToItself) {
  Text t = Text::adopt(TextRep::allocate(0, 64));
  ASSERT_TRUE(t.append("ab"));
  ASSERT_TRUE(t.append(t.view()));  // in place
  EXPECT_EQ(t.view(), "abab");
  Text big = Text::adopt(TextRep::make("0123456789"));  // exactly full: the next append moves
  ASSERT_TRUE(big.append(big.view()));
  EXPECT_EQ(big.view(), "01234567890123456789");
}

// Appends one at a time must not copy the whole text each time: the room at least doubles when
// the text moves, so a long run of appends moves it only a few times.
TEST(TextAppend, RepeatedAppendsMoveTheTextRarely) {
  Text t;
  std::string expected;
  int moves = 0;
  for (int i = 0; i < 100000; ++i) {
    const TextRep* before = t.rep();
    ASSERT_TRUE(t.append("abcdefgh"));
    expected += "abcdefgh";
    moves += t.rep() != before;
  }
  EXPECT_EQ(t.view(), expected);
  EXPECT_LE(moves, 32);
}

// At the limit nothing is written and nothing allocated: the caller reports it. The rep here is
// only a header claiming a full text just short of the limit, so a write or a copy would be
// caught by the sanitizer.
TEST(TextAppend, NoTextGrowsBeyondTheLimit) {
  for (uint32_t refs : {1u, 2u}) {
    alignas(TextRep) unsigned char storage[sizeof(TextRep) + 1] = {};
    TextRep* fake = reinterpret_cast<TextRep*>(storage);
    fake->refs = refs;
    fake->length = static_cast<uint32_t>(kMaxTextLength) - 1;
    fake->capacity = fake->length;
    TextRep* rep = fake;
    EXPECT_FALSE(Text::appendTo(rep, "ab")) << refs;
    EXPECT_EQ(rep, fake);
    EXPECT_EQ(fake->length, kMaxTextLength - 1);
    EXPECT_EQ(fake->refs, refs);
  }
}

}  // namespace
}  // namespace vorin::values
