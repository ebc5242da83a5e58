// Interning of string constants.
#include "frontend/constant_tables.h"

namespace vorin::frontend {

// Interns a text by hash lookup before checking the limit, so a known text still gets its index
// when the table is full.
uint16_t StringConstantTable::internString(std::string_view text) {
  auto found = index_.find(text);
  if (found != index_.end()) return found->second;
  if (static_cast<int>(texts_.size()) >= kMaxConstants) reporter_.fatal("Out of Memory", 6);
  auto index = static_cast<uint16_t>(texts_.size());
  texts_.push_back(storage_.make(text));
  // The key views the stored copy, as the caller's `text` may not outlive the call.
  index_.emplace(texts_.back().view(), index);
  return index;
}

}  // namespace vorin::frontend
