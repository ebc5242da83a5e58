// The user-function table and the local-name lists.
#include "frontend/functions.h"

namespace vorin::frontend {

// Numbers functions and local-name lists from 0 in the order they are added; a function is found
// by linear search, the first of equal names winning.
int UserFunctionTable::find(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i].view() == name) return static_cast<int>(i);
  }
  return -1;
}

// The returned reference holds only until the next add, which may reallocate functions_.
UserFunction& UserFunctionTable::add(values::Text name) {
  names_.push_back(name);
  UserFunction& f = functions_.emplace_back();
  f.name = std::move(name);
  return f;
}

int LocalListTable::add(std::vector<values::Text> names) {
  lists_.push_back(std::make_unique<const std::vector<values::Text>>(std::move(names)));
  return size() - 1;
}

}  // namespace vorin::frontend
