// Reference-counted texts: sharing, capacity, and reuse of released storage.
#include "values/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorin::values {
namespace {

TEST(Text, CopiesShareOneRepresentation) {
  Text a("hello");
  Text b = a;
  EXPECT_EQ(a.rep(), b.rep());
  EXPECT_EQ(a.rep()->refs, 2u);
  b = Text("other");
  EXPECT_EQ(a.rep()->refs, 1u);
  EXPECT_EQ(a.view(), "hello");
  EXPECT_EQ(b.view(), "other");
}

TEST(Text, CapacityCoversTheLengthAndTheTerminator) {
  for (uint32_t n : {0u, 1u, 15u, 16u, 100u, 111u, 112u, 200u, 5000u}) {
    TextRep* r = TextRep::allocate(n);
    EXPECT_GE(r->capacity, n) << n;
    EXPECT_EQ(r->bytes()[n], '\0') << n;
    TextRep::destroy(r);
  }
  TextRep* r = TextRep::allocate(3, 64);
  EXPECT_GE(r->capacity, 64u);
  EXPECT_EQ(r->length, 3u);
  TextRep::destroy(r);
}

// Storage given back is handed out again; texts made afterwards must hold exactly their own
// bytes whatever the block held before.
TEST(Text, ReleasedStorageIsReusedCleanly) {
  std::vector<Text> texts;
  for (int round = 0; round < 3; ++round) {
    texts.clear();
    for (int i = 0; i < 500; ++i) {
      std::string s(static_cast<size_t>(i % 120), static_cast<char>('a' + (i + round) % 26));
      texts.emplace_back(s);
    }
    for (int i = 0; i < 500; ++i) {
      std::string expected(static_cast<size_t>(i % 120), static_cast<char>('a' + (i + round) % 26));
      ASSERT_EQ(texts[i].view(), expected) << round << " " << i;
      ASSERT_EQ(texts[i].c_str()[expected.size()], '\0');
    }
  }
}

}  // namespace
}  // namespace vorin::values
