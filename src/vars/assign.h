// Assignment and the language's arithmetic: `=`, every compound assignment, and every two-operand
// arithmetic, bitwise, shift, power and concatenation operator, on single values and whole arrays.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "values/codes.h"
#include "values/convert.h"
#include "values/diagnostics.h"
#include "values/value_cell.h"
#include "vars/eval_stack.h"

namespace vorin::vars {

class VariableTable;

using values::ValueKind;

// The operator of an assignment or of a two-operand operator: plain `=`, or the operator's own
// code (compiled code names a compound assignment and a two-operand operator by that code).
enum class AssignOp : uint8_t {
  Assign = 0,
  Mul = values::CodeNumber(values::Code::Mul),
  Div = values::CodeNumber(values::Code::Div),
  Mod = values::CodeNumber(values::Code::Mod),
  Plus = values::CodeNumber(values::Code::Plus),
  Minus = values::CodeNumber(values::Code::Minus),
  ShiftLeft = values::CodeNumber(values::Code::ShiftLeft),
  ShiftRight = values::CodeNumber(values::Code::ShiftRight),
  BitAnd = values::CodeNumber(values::Code::BitAnd),
  BitXor = values::CodeNumber(values::Code::BitXor),  // @
  BitOr = values::CodeNumber(values::Code::BitOr),
  Power = values::CodeNumber(values::Code::Power),
  Concat = values::CodeNumber(values::Code::Concat),
};

// The messages of assignment and arithmetic (severity 4 each).
inline constexpr std::string_view kNeedsVariable = "Assignment Operator needs a Variable on left.";
inline constexpr std::string_view kArrayToElement = "Cannot Assign Array To Array Element.";
inline constexpr std::string_view kArrayOnScalar = "Array Cannot Operate on Scalar.";
inline constexpr std::string_view kDivisionByZero = "Division By Zero.";
inline constexpr std::string_view kFloatOverflow = "Floating Point Overflow.";
inline constexpr std::string_view kFloatDomain = "Floating Point Domain Error.";

// The side effects of assigning to the record, a field, the matched text `$$0`, FS, RS, FILENAME
// and NF belong to input; input implements this and decides by the target's name and identity.
class AssignHooks {
 public:
  virtual void afterAssign(values::ValueCell& target) = 0;

 protected:
  ~AssignHooks() = default;
};

// Home cells whose assignment has side effects carry this bit in `persistent` (beside the home
// bit 1), so that an ordinary variable pays one flag test and no name comparison. The field cells
// are recognised by `isField` and need not be marked (the `$$0` cell must be, unless it is a field
// cell).
inline constexpr uint8_t kAssignHookBit = 0x80;
inline void MarkAssignHook(values::ValueCell& cell) {
  cell.persistent |= kAssignHookBit;
}
inline bool HasAssignHook(const values::ValueCell& cell) {
  return ((cell.persistent & kAssignHookBit) | cell.isField) != 0;
}
// Marks the home cells of FS, RS, FILENAME and NF.
void MarkAssignHooks(VariableTable& table);

// What assignment reads (OFMT and the regular-expression sources for conversions), where it
// reports, and who carries out the side effects (none: no side effects, as in unit tests).
struct AssignContext {
  values::ConvertEnv env;
  values::ErrorReporter& reporter;
  AssignHooks* hooks = nullptr;
};

// The single-value rules. Plain `=` shares R's value (texts by count). Concatenation makes L the
// text of L followed by the text of R. Any other operator computes in the working kind: the larger
// kind code of the two, after making both numeric when neither is Char, Integer or Float, and
// always Float for `^`. Both operands are converted in place to that kind, R included: a variable
// given as R keeps its new kind, so R must never be a constant's shared cell.
// L and R may be the same cell.
void AssignScalar(AssignOp op, values::ValueCell& L, values::ValueCell& R,
                  const AssignContext& ctx);

// Assignment of cell R to cell L with everything but the stack: the target check (unless
// allowUnnamed), whole-array copy, move and element-by-element operation, the scalar rules, the
// release of an unnamed R, and the side effects of a named L. `leftLevel` and `rightLevel` are
// the subscript counts of the two operands (non-zero for an array element).
void AssignCells(const AssignContext& ctx, AssignOp op, values::ValueCell& L, int leftLevel,
                 values::ValueCell& R, int rightLevel, bool allowUnnamed);

// `Assign`: pops the value R and the target L, assigns, and pushes L (the value of an assignment
// is its target). Returns L.
values::ValueCell& Assign(const AssignContext& ctx, EvalStack& stack, AssignOp op, int leftLevel,
                          int rightLevel, bool allowUnnamed);

// A two-operand operator `left op right` (also how the VM evaluates `a + b`): a home-cell left
// operand is first copied into `scratch` (a temporary, so the variable keeps its value); a
// temporary left operand is worked on itself. Returns the cell that holds the result. An unnamed
// `right` is released afterwards; a named one may have been converted in place.
values::ValueCell& BinaryOperatorStep(const AssignContext& ctx, AssignOp op,
                                      values::ValueCell& left, int leftLevel,
                                      values::ValueCell& right, int rightLevel,
                                      values::ValueCell& scratch);

// The side effects of a named target: the hook for the marked cells and the fields.
inline void AfterAssign(values::ValueCell& L, const AssignContext& ctx) {
  if (HasAssignHook(L) && ctx.hooks) ctx.hooks->afterAssign(L);
}

// --- the operations of one kind, for callers that already know both operands' kind ---
// Char: 8-bit unsigned, results wrap at 8 bits. `/` and `%` by zero report "Division By Zero.".
unsigned char CharOperation(AssignOp op, unsigned char a, unsigned char b,
                            const AssignContext& ctx);
// Integer: 32-bit signed with wrap-around.
int32_t IntegerOperation(AssignOp op, int32_t a, int32_t b, const AssignContext& ctx);
// Float: doubles; bitwise operators and shifts on the operands truncated to 32-bit integers.
// Division by zero, overflow and domain errors stop the run.
double FloatOperation(AssignOp op, double a, double b, const AssignContext& ctx);

// --- arithmetic on numbers, without the general steps ---
// Loops spend their time in `s += i * 0.5` and `i < n`: operands that already are numbers, where
// AssignScalar's rules reduce to a kind comparison and one machine operation. These functions are
// those rules for that case, inline, with the same results, conversions and errors.

// Whether QuickArithmetic may do `L op R`: an arithmetic operator (not `=`, not concatenation),
// and L a number, or unset beside a number. Then no text has to be made numeric first: the
// working kind is the larger kind code (Float for `^`), and R, whatever it holds, converts to it.
inline bool QuickArithmeticApplies(AssignOp op, ValueKind l, ValueKind r) {
  if (op == AssignOp::Assign || op == AssignOp::Concat) return false;
  return l >= ValueKind::Integer || (l == ValueKind::None && r >= ValueKind::Integer);
}

// `a op b` for + - * on two numbers held in registers, with QuickArithmetic's rules: an unset
// left operand reads as 0 of the right one's kind, two Integers give an Integer (wrapping), else a
// Float. False when the general rules are needed (another operator or kind, or a Float result
// that is not a finite number, which they report).
[[gnu::always_inline]] inline bool NumberOperation(AssignOp op, ValueKind ka,
                                                   values::ValueCell::Payload a, ValueKind kb,
                                                   values::ValueCell::Payload b, ValueKind& k,
                                                   values::ValueCell::Payload& r) {
  if (op != AssignOp::Plus && op != AssignOp::Minus && op != AssignOp::Mul) return false;
  if (kb != ValueKind::Integer && kb != ValueKind::Float) return false;
  if (ka == ValueKind::None) {
    ka = kb;
    a.raw = 0;
  } else if (ka != ValueKind::Integer && ka != ValueKind::Float) {
    return false;
  }
  if (ka == ValueKind::Integer && kb == ValueKind::Integer) {
    const uint32_t x = static_cast<uint32_t>(a.i), y = static_cast<uint32_t>(b.i);
    const uint32_t z = op == AssignOp::Plus ? x + y : op == AssignOp::Minus ? x - y : x * y;
    k = ValueKind::Integer;
    r = values::ValueCell::IntegerPayload(static_cast<int32_t>(z));
    return true;
  }
  const double x = ka == ValueKind::Integer ? static_cast<double>(a.i) : a.f;
  const double y = kb == ValueKind::Integer ? static_cast<double>(b.i) : b.f;
  const double z = op == AssignOp::Plus ? x + y : op == AssignOp::Minus ? x - y : x * y;
  if (!std::isfinite(z)) return false;
  k = ValueKind::Float;
  r.f = z;
  return true;
}

// QuickArithmetic's right operand in the working kind k, converted in place.
inline void ToWorkingKind(values::ValueCell& R, ValueKind k, const values::ConvertEnv& env) {
  if (R.kind == k) return;
  if (R.kind == ValueKind::Integer && k == ValueKind::Float) {
    R.value.f = static_cast<double>(R.value.i);
    R.kind = ValueKind::Float;
  } else {
    values::ConvertInPlace(R, k, env);
  }
}

// AssignScalar(op, L, R) for operands that QuickArithmeticApplies to, neither holding a key table:
// L and then R are converted in place to the working kind, then L takes the result. `+`, `-`, `*`
// and a Float `/` are worked out here; the rest, and every result that is not a finite number,
// go to the operations of one kind, which report the errors.
[[gnu::always_inline]] inline void QuickArithmetic(AssignOp op, values::ValueCell& L,
                                                   values::ValueCell& R, const AssignContext& ctx) {
  {
    ValueKind k;
    values::ValueCell::Payload r;
    if (NumberOperation(op, L.kind, L.value, R.kind, R.value, k, r)) {
      ToWorkingKind(R, k, ctx.env);
      L.kind = k;
      L.value = r;
      return;
    }
  }
  ValueKind k = L.kind > R.kind ? L.kind : R.kind;
  if (op == AssignOp::Power) k = ValueKind::Float;
  if (L.kind != k) {
    // L holds nothing (all zero bytes) or an Integer that becomes a Float.
    if (k == ValueKind::Float) {
      L.value.f = L.kind == ValueKind::Integer ? static_cast<double>(L.value.i) : 0.0;
    } else {
      L.value.raw = 0;
    }
    L.kind = k;
  }
  ToWorkingKind(R, k, ctx.env);
  if (k == ValueKind::Integer) {
    const uint32_t a = static_cast<uint32_t>(L.value.i), b = static_cast<uint32_t>(R.value.i);
    switch (op) {
      case AssignOp::Plus:
        L.value = values::ValueCell::IntegerPayload(static_cast<int32_t>(a + b));
        return;
      case AssignOp::Minus:
        L.value = values::ValueCell::IntegerPayload(static_cast<int32_t>(a - b));
        return;
      case AssignOp::Mul:
        L.value = values::ValueCell::IntegerPayload(static_cast<int32_t>(a * b));
        return;
      default:
        L.value =
            values::ValueCell::IntegerPayload(IntegerOperation(op, L.value.i, R.value.i, ctx));
        return;
    }
  }
  const double a = L.value.f, b = R.value.f;
  double r;
  switch (op) {
    case AssignOp::Plus:
      r = a + b;
      break;
    case AssignOp::Minus:
      r = a - b;
      break;
    case AssignOp::Mul:
      r = a * b;
      break;
    case AssignOp::Div:
      if (b == 0.0) {
        r = FloatOperation(op, a, b, ctx);  // reports the division by zero
        break;
      }
      r = a / b;
      break;
    default:
      L.value.f = FloatOperation(op, a, b, ctx);
      return;
  }
  // Overflow (or an infinite operand, which the general rule lets through) is its business.
  if (!std::isfinite(r)) r = FloatOperation(op, a, b, ctx);
  L.value.f = r;
}

}  // namespace vorin::vars
