// The cores the dispatcher runs directly: index's search against the library's, and the texts
// that substr and split write again in place, which must never change a text someone else holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "builtins/builtin_call.h"
#include "builtins/site_cache.h"
#include "values/text.h"
#include "values/value_cell.h"

namespace vorin::builtins {
namespace {

using values::Text;
using values::TextRep;
using values::ValueCell;
using values::ValueKind;

int32_t Expected(std::string_view s, std::string_view t) {
  size_t at = s.find(t);
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1;
}

// Every place of a word in texts from shorter than the word to several blocks of sixteen, with
// near misses (first and last character right, middle wrong) before and after it, so that the
// blockwise search, its last overlapping block and the short-text search are all compared.
TEST(IndexOf, AgreesWithTheLibrarySearchAtEveryPlace) {
  const std::string_view words[] = {"q", "qz", "qrz", "qrsz", "qrstuvwxyz0123456789"};
  for (std::string_view word : words) {
    std::string miss(word);
    if (miss.size() >= 3) miss[1] = '.';
    for (size_t n = 0; n <= 70; ++n) {
      std::string plain(n, 'a');
      SCOPED_TRACE("word " + std::string(word) + ", length " + std::to_string(n));
      EXPECT_EQ(IndexOf(plain, word), Expected(plain, word));
      for (size_t at = 0; at + word.size() <= n; ++at) {
        std::string s = plain;
        s.replace(at, word.size(), word);
        ASSERT_EQ(IndexOf(s, word), Expected(s, word)) << s;
        // A near miss before the word, and the word twice: the first place counts.
        if (at >= miss.size()) {
          std::string m = s;
          m.replace(0, miss.size(), miss);
          ASSERT_EQ(IndexOf(m, word), Expected(m, word)) << m;
        }
        std::string twice = s + s;
        ASSERT_EQ(IndexOf(twice, word), Expected(twice, word)) << twice;
        // Only a near miss at this place.
        if (miss != word) {
          std::string only = plain;
          only.replace(at, miss.size(), miss);
          ASSERT_EQ(IndexOf(only, word), 0) << only;
        }
      }
    }
  }
  EXPECT_EQ(IndexOf("", ""), 1);
  EXPECT_EQ(IndexOf("abc", ""), 1);
  EXPECT_EQ(IndexOf("", "a"), 0);
}

// A text the test holds a reference to: `refs` counts them.
TEST(ResultText, WritesAgainOnlyWhatNobodyElseHolds) {
  ResultText site;
  TextRep* first = site.make("abcdefgh");
  EXPECT_EQ(first->view(), "abcdefgh");
  ValueCell kept;
  kept.adoptText(first);  // a variable keeps the first result
  TextRep* second = site.make("ijklmnop");
  EXPECT_NE(second, first);
  EXPECT_EQ(kept.textView(), "abcdefgh");
  // The second result is dropped: the next one reuses its block, with the new length.
  second->release();
  TextRep* third = site.make("qrs");
  EXPECT_EQ(third, second);
  EXPECT_EQ(third->view(), "qrs");
  EXPECT_EQ(third->bytes()[3], '\0');
  // A longer result than the block holds takes a new one.
  third->release();
  const std::string longer(200, 'x');
  TextRep* fourth = site.make(longer);
  EXPECT_EQ(fourth->view(), longer);
  fourth->release();
  // Every length from the short copies to the library's.
  for (size_t n = 2; n <= 40; ++n) {
    const std::string s = longer.substr(0, n - 1) + "y";
    TextRep* r = site.make(s);
    EXPECT_EQ(r->view(), s);
    r->release();
  }
  EXPECT_EQ(kept.textView(), "abcdefgh");
}

TEST(SetTextInPlace, ReusesOnlyASoleReferenceWithRoom) {
  ValueCell cell;
  SetTextInPlace(cell, "12345");  // no text yet: a new one
  ASSERT_EQ(cell.kind, ValueKind::String);
  TextRep* own = cell.value.s;
  SetTextInPlace(cell, "678");
  EXPECT_EQ(cell.value.s, own);
  EXPECT_EQ(cell.textView(), "678");
  EXPECT_EQ(own->bytes()[3], '\0');
  SetTextInPlace(cell, "");
  EXPECT_EQ(cell.textView(), "");

  // Shared: the other holder keeps its characters.
  Text other = cell.text();
  SetTextInPlace(cell, "abc");
  EXPECT_NE(cell.value.s, other.rep());
  EXPECT_EQ(other.view(), "");
  EXPECT_EQ(cell.textView(), "abc");

  // No room: a new text.
  const std::string big(300, 'z');
  SetTextInPlace(cell, big);
  EXPECT_EQ(cell.textView(), big);

  // A number is replaced by a text.
  ValueCell number;
  number.setInt(7);
  SetTextInPlace(number, "seven");
  EXPECT_EQ(number.kind, ValueKind::String);
  EXPECT_EQ(number.textView(), "seven");
}

}  // namespace
}  // namespace vorin::builtins
