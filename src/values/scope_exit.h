// A clean-up that runs when a scope ends, however it ends. Errors are reported by exception
// (ErrorReporter::fatal, the trap of `execute`), so whatever a scope changed in shared state (the
// stack height, the local scopes, a depth count, the line in force) is put back by one of these
// rather than by code after the work, which an error would skip.
#pragma once

#include <utility>

namespace vorin::values {

// values::ScopeExit restore{[&] { ... }};  The lambda runs in the destructor; it must not throw.
template <class F>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { f_(); }

 private:
  F f_;
};

// auto restore = values::Restoring(flag);  Puts `flag` back to its present value when the scope
// ends (the parser's statement flags: inside a loop, inside a switch, ...).
template <class T>
auto Restoring(T& variable) {
  return ScopeExit([&variable, saved = variable] { variable = saved; });
}

}  // namespace vorin::values
