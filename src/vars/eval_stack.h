// The evaluation stack: 386 references to value cells. A slot refers either to a home cell (a
// variable or field, so that an operator can assign to it) or to the slot's own inline temporary,
// so pushing never allocates.
#pragma once

#include <array>
#include <cstdint>

#include "values/diagnostics.h"
#include "values/value_cell.h"

namespace vorin::vars {

using values::ErrorReporter;
using values::ValueCell;

constexpr int kEvalStackSize = 386;

class EvalStack {
 public:
  explicit EvalStack(ErrorReporter& reporter) : reporter_(reporter) {}
  EvalStack(const EvalStack&) = delete;
  EvalStack& operator=(const EvalStack&) = delete;

  int count() const { return count_; }

  // Pushes a reference to `cell` (which the stack does not own). "Stack Overflow" (6) when full.
  [[gnu::always_inline]] void PushCell(ValueCell* cell) {
    if (count_ == kEvalStackSize) overflow();
    slots_[count_++].ref = cell;
  }
  // Pushes the slot's own temporary, emptied, and returns it for the caller to fill.
  [[gnu::always_inline]] ValueCell& PushTemp() {
    if (count_ == kEvalStackSize) overflow();
    Slot& s = slots_[count_++];
    s.temp.clearValue();
    s.ref = &s.temp;
    return s.temp;
  }
  // Pushes a temporary holding a copy of the scalar `c`, which must not be a slot's temporary
  // (a constant, say): PushTemp().copyScalarFrom(c) without its checks for sharing one cell.
  [[gnu::always_inline]] void PushCopy(const ValueCell& c) {
    if (count_ == kEvalStackSize) overflow();
    Slot& s = slots_[count_++];
    s.temp.clearValue();
    if (c.kind == values::ValueKind::String) c.value.s->retain();
    s.temp.kind = c.kind;
    s.temp.value = c.value;
    s.ref = &s.temp;
  }
  // Takes the top reference off. "Stack Underflow" (4) when empty. A popped temporary stays
  // valid until the next push. Slots above the height are never read (entry and PeekCell check
  // the height), so what a popped slot still refers to needs no clearing.
  [[gnu::always_inline]] ValueCell* PopCell() {
    if (count_ == 0) underflow();
    return slots_[--count_].ref;
  }
  // The reference `depth` entries below the top. Beyond the height the cell `out` refers to is
  // emptied and `out` is left as it is, so the caller reads an empty value.
  void PeekCell(ValueCell*& out, int depth) {
    if (count_ != 0 && count_ > depth) {
      out = slots_[count_ - 1 - depth].ref;
    } else if (out) {
      out->clearValue();
    }
  }
  // The entry at absolute position `index` (0 = bottom), or null when above the height. Below
  // the bottom is "Stack Underflow".
  ValueCell* entry(int index) {
    if (index < 0) underflow();
    return index < count_ ? slots_[index].ref : nullptr;
  }
  // Pops back to an earlier height (after an abandoned expression or an `execute` call).
  void truncate(int height) {
    if (height < 0) underflow();
    if (count_ > height) count_ = height;
  }

 private:
  [[noreturn]] void overflow();
  [[noreturn]] void underflow();

  struct Slot {
    ValueCell* ref = nullptr;
    ValueCell temp;
  };
  ErrorReporter& reporter_;
  int count_ = 0;
  std::array<Slot, kEvalStackSize> slots_;
};

}  // namespace vorin::vars
