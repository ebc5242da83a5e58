// The program's string constants by index: every distinct decoded text is stored once, as a
// permanent text, and compiled code refers to it by its 16-bit index.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "values/diagnostics.h"
#include "values/text.h"

namespace vorin::frontend {

class StringConstantTable {
 public:
  // Indices are 16-bit, so the table holds at most this many texts.
  static constexpr int kMaxConstants = 65536;

  explicit StringConstantTable(values::ErrorReporter& reporter) : reporter_(reporter) {}
  StringConstantTable(const StringConstantTable&) = delete;
  StringConstantTable& operator=(const StringConstantTable&) = delete;

  // The index of `text`, adding it when it is new. Equal texts share one index. A table that
  // cannot grow any more reports "Out of Memory" (severity 6).
  uint16_t internString(std::string_view text);

  int size() const { return static_cast<int>(texts_.size()); }
  const values::Text& text(uint16_t index) const { return texts_[index]; }

 private:
  values::ErrorReporter& reporter_;
  values::PermanentTexts storage_;  // declared first: it outlives the handles below
  std::vector<values::Text> texts_;
  // Keys view the permanent texts in texts_, which never move their bytes.
  std::unordered_map<std::string_view, uint16_t> index_;
};

}  // namespace vorin::frontend
