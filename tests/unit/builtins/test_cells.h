// Helpers for the built-in tests: argument cells made from short literals, and running a call
// that is expected to end the run, keeping what the error reporter printed.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "builtins/format.h"
#include "values/diagnostics.h"
#include "values/value_cell.h"

namespace vorin::builtins::testing_support {

struct NoneValue {};
struct CharValue {
  unsigned char c;
};
// One argument as a test writes it: I(…) integer, F(…) float, S(…) text, C(…) char, N none.
using Arg = std::variant<NoneValue, int32_t, double, std::string, CharValue>;
inline Arg I(int32_t v) {
  return v;
}
inline Arg F(double v) {
  return v;
}
inline Arg S(std::string v) {
  return v;
}
inline Arg C(char c) {
  return CharValue{static_cast<unsigned char>(c)};
}
inline const Arg N = NoneValue{};

inline void SetCell(values::ValueCell& cell, const Arg& a) {
  if (std::holds_alternative<int32_t>(a))
    cell.setInt(std::get<int32_t>(a));
  else if (std::holds_alternative<double>(a))
    cell.setFloat(std::get<double>(a));
  else if (std::holds_alternative<std::string>(a))
    cell.setText(std::get<std::string>(a));
  else if (std::holds_alternative<CharValue>(a))
    cell.setChar(std::get<CharValue>(a).c);
  else
    cell.setNone();
}

// Owns the cells of one call and the pointer list the built-ins take.
class Cells {
 public:
  Cells() = default;
  explicit Cells(const std::vector<Arg>& args) {
    for (const Arg& a : args) add(a);
  }
  values::ValueCell& add(const Arg& a) {
    values::ValueCell& c = cells_.emplace_back();
    SetCell(c, a);
    pointers_.push_back(&c);
    return c;
  }
  ArgList list() const { return {pointers_.data(), pointers_.size()}; }

 private:
  std::deque<values::ValueCell> cells_;
  std::vector<const values::ValueCell*> pointers_;
};

// What a call that ends the run left behind: the severity and the reporter's output.
struct Failure {
  int severity = -1;  // -1: the call returned
  std::string stderrText;
};

inline Failure ExpectFatal(const std::function<void()>& call) {
  Failure f;
  ::testing::internal::CaptureStderr();
  try {
    call();
  } catch (const values::FatalError& e) {
    f.severity = e.severity;
  }
  f.stderrText = ::testing::internal::GetCapturedStderr();
  return f;
}

}  // namespace vorin::builtins::testing_support
