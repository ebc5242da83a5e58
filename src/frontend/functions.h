// User functions as their headers define them (the UserFunctionTable and FunctionNameList), and
// the table of local-name lists made by function headers and `local` statements.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "values/text.h"

namespace vorin::compiler {
struct Stmt;
}

namespace vorin::frontend {

constexpr int kMaxUserFunctions = 386;
constexpr int kMaxLocalLists = 386;
// A `local` statement may make lists only up to this number; a function header the last one.
constexpr int kMaxLocalStatementLists = 385;

struct UserFunction {
  values::Text name;
  const compiler::Stmt* body = nullptr;  // the action compiled after the header
  uint16_t localList = 0;                // the LocalList holding the parameter names
  uint16_t paramCount = 0;               // declared names, vargc and vargv included
  bool varargs = false;                  // the list ended with `...`
  // One byte per parameter name plus one: non-zero when the body uses the parameter as an array.
  std::vector<uint8_t> arrayParam;
  int declaredParams() const { return varargs ? paramCount - 2 : paramCount; }
};

class UserFunctionTable {
 public:
  int size() const { return static_cast<int>(functions_.size()); }
  bool empty() const { return functions_.empty(); }
  UserFunction& operator[](int i) { return functions_[i]; }
  const UserFunction& operator[](int i) const { return functions_[i]; }
  // The FunctionNameList: names in definition order.
  const std::vector<values::Text>& names() const { return names_; }
  // 0-based number of the function called `name`, -1 when none is.
  int find(std::string_view name) const;
  UserFunction& add(values::Text name);

 private:
  std::vector<UserFunction> functions_;
  std::vector<values::Text> names_;
};

// The LocalList table. Lists never move once made, so the variable table's scope stack can
// point at them while a body is compiled and while it runs.
class LocalListTable {
 public:
  int size() const { return static_cast<int>(lists_.size()); }
  const std::vector<values::Text>& operator[](int i) const { return *lists_[i]; }
  // Returns the new list's number.
  int add(std::vector<values::Text> names);
  // Drops the lists from number `n` on (those made for one `execute` text).
  void truncate(int n) {
    if (n < size()) lists_.resize(n);
  }

 private:
  std::vector<std::unique_ptr<const std::vector<values::Text>>> lists_;
};

}  // namespace vorin::frontend
