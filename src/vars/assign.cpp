// Assignment and arithmetic: the operator table per kind, the working kind, whole arrays.
#include "vars/assign.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "values/array.h"
#include "vars/variable_table.h"

namespace vorin::vars {

using values::ValueCell;

namespace {

[[noreturn]] void ArithmeticError(const AssignContext& ctx, std::string_view message) {
  ctx.reporter.fatal(message, 4);
}

// Shifts move one bit at a time, so a count past the width empties the value (or fills it with
// the sign); only the low 8 bits of the count are used.
int32_t ShiftLeft32(int32_t a, uint32_t count) {
  if (count >= 32) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(a) << count);
}
int32_t ShiftRight32(int32_t a, uint32_t count) {
  if (count >= 31) return a < 0 ? -1 : 0;
  return a >> count;
}

// A Float result that is no longer finite although its operands were: the arithmetic library's
// overflow or domain error.
void CheckFloat(const AssignContext& ctx, double a, double b, double r) {
  if (std::isfinite(r)) return;
  if (std::isnan(r)) {
    if (!std::isnan(a) && !std::isnan(b)) ArithmeticError(ctx, kFloatDomain);
  } else if (std::isfinite(a) && std::isfinite(b)) {
    ArithmeticError(ctx, kFloatOverflow);
  }
}

ValueKind Larger(ValueKind a, ValueKind b) {
  return a > b ? a : b;
}

void Concatenate(ValueCell& L, ValueCell& R, const AssignContext& ctx) {
  values::NumberText leftBuf, rightBuf;
  std::string_view a = values::CellText(L, ctx.env, leftBuf);
  std::string_view b = values::CellText(R, ctx.env, rightBuf);
  const uint64_t total = static_cast<uint64_t>(a.size()) + b.size();
  // A longer text would have a negative length: as impossible as memory running out.
  if (total > values::kMaxTextLength) {
    ctx.reporter.fatal(values::OutOfMemoryMessage(1, total + 1), 6);
  }
  values::TextRep* rep;
  try {
    rep = values::TextRep::allocate(static_cast<uint32_t>(total));
  } catch (const std::bad_alloc&) {
    ctx.reporter.fatal(values::OutOfMemoryMessage(1, total + 1), 6);
  }
  if (!a.empty()) std::memcpy(rep->bytes(), a.data(), a.size());
  if (!b.empty()) std::memcpy(rep->bytes() + a.size(), b.data(), b.size());
  L.adoptText(rep);  // after both views were read: L and R may be the same cell
}

}  // namespace

void MarkAssignHooks(VariableTable& table) {
  for (int index : {kFS, kRS, kFILENAME, kNF}) MarkAssignHook(table.VariableCell(index));
}

namespace {

inline unsigned char CharOp(AssignOp op, unsigned char a, unsigned char b,
                            const AssignContext& ctx) {
  unsigned r = a;
  switch (op) {
    case AssignOp::Mul:
      r = static_cast<unsigned>(a) * b;
      break;
    case AssignOp::Div:
      if (b == 0) ArithmeticError(ctx, kDivisionByZero);
      r = a / b;
      break;
    case AssignOp::Mod:
      if (b == 0) ArithmeticError(ctx, kDivisionByZero);
      r = a % b;
      break;
    case AssignOp::Plus:
      r = static_cast<unsigned>(a) + b;
      break;
    case AssignOp::Minus:
      r = static_cast<unsigned>(a) - b;
      break;
    case AssignOp::ShiftLeft:
      r = b >= 8 ? 0 : static_cast<unsigned>(a) << b;
      break;
    case AssignOp::ShiftRight:
      r = b >= 8 ? 0 : a >> b;
      break;
    case AssignOp::BitAnd:
      r = a & b;
      break;
    case AssignOp::BitXor:
      r = a ^ b;
      break;
    case AssignOp::BitOr:
      r = a | b;
      break;
    default:
      break;  // `^` is always done in Float; `=` and concatenation are no arithmetic
  }
  return static_cast<unsigned char>(r & 0xFFu);
}

inline int32_t IntegerOp(AssignOp op, int32_t a, int32_t b, const AssignContext& ctx) {
  const uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
  switch (op) {
    case AssignOp::Mul:
      return static_cast<int32_t>(ua * ub);
    case AssignOp::Div:
      if (b == 0) ArithmeticError(ctx, kDivisionByZero);
      if (b == -1) return static_cast<int32_t>(0u - ua);  // the minimum wraps onto itself
      return a / b;
    case AssignOp::Mod:
      if (b == 0) ArithmeticError(ctx, kDivisionByZero);
      if (b == -1) return 0;
      return a % b;  // truncating division: the remainder has the left operand's sign
    case AssignOp::Plus:
      return static_cast<int32_t>(ua + ub);
    case AssignOp::Minus:
      return static_cast<int32_t>(ua - ub);
    case AssignOp::ShiftLeft:
      return ShiftLeft32(a, ub & 0xFFu);
    case AssignOp::ShiftRight:
      return ShiftRight32(a, ub & 0xFFu);
    case AssignOp::BitAnd:
      return a & b;
    case AssignOp::BitXor:
      return a ^ b;
    case AssignOp::BitOr:
      return a | b;
    default:
      return a;
  }
}

inline double FloatOp(AssignOp op, double a, double b, const AssignContext& ctx) {
  double r;
  switch (op) {
    case AssignOp::Mul:
      r = a * b;
      break;
    case AssignOp::Div:
      if (b == 0.0) ArithmeticError(ctx, kDivisionByZero);
      r = a / b;
      break;
    case AssignOp::Mod:
      if (b == 0.0) ArithmeticError(ctx, kDivisionByZero);
      r = std::fmod(a, b);
      break;
    case AssignOp::Plus:
      r = a + b;
      break;
    case AssignOp::Minus:
      r = a - b;
      break;
    case AssignOp::Power:
      // 0 to a negative power is a pole: the library reports it as a division by zero.
      if (a == 0.0 && b < 0.0) ArithmeticError(ctx, kDivisionByZero);
      r = std::pow(a, b);
      break;
    case AssignOp::ShiftLeft:
    case AssignOp::ShiftRight:
    case AssignOp::BitAnd:
    case AssignOp::BitXor:
    case AssignOp::BitOr:
      return IntegerOp(op, values::TruncateToInt32(a), values::TruncateToInt32(b), ctx);
    default:
      return a;
  }
  CheckFloat(ctx, a, b, r);
  return r;
}

}  // namespace

unsigned char CharOperation(AssignOp op, unsigned char a, unsigned char b,
                            const AssignContext& ctx) {
  return CharOp(op, a, b, ctx);
}
int32_t IntegerOperation(AssignOp op, int32_t a, int32_t b, const AssignContext& ctx) {
  return IntegerOp(op, a, b, ctx);
}
double FloatOperation(AssignOp op, double a, double b, const AssignContext& ctx) {
  return FloatOp(op, a, b, ctx);
}

void AssignScalar(AssignOp op, ValueCell& L, ValueCell& R, const AssignContext& ctx) {
  if (op == AssignOp::Assign) {
    // Texts are immutable and counted, so sharing R's text is as good as the copy an owned text
    // would need; the key table and the flags of L stay.
    L.copyScalarFrom(R);
    return;
  }
  if (op == AssignOp::Concat) {
    Concatenate(L, R, ctx);
    return;
  }
  ValueKind k = Larger(L.kind, R.kind);
  if (k <= ValueKind::String) {
    values::ForceNumeric(L, ctx.env);
    values::ForceNumeric(R, ctx.env);
    k = Larger(L.kind, R.kind);
  }
  if (op == AssignOp::Power) k = ValueKind::Float;
  if (L.kind != k) values::ConvertInPlace(L, k, ctx.env);
  if (R.kind != k) values::ConvertInPlace(R, k, ctx.env);
  switch (k) {
    case ValueKind::Char:
      L.value.ch = CharOperation(op, L.value.ch, R.value.ch, ctx);
      break;
    case ValueKind::Integer:
      L.value.i = IntegerOperation(op, L.value.i, R.value.i, ctx);
      break;
    default:
      L.value.f = FloatOperation(op, L.value.f, R.value.f, ctx);
      break;
  }
}

namespace {

// The value stored in L: the scalar rules, or whole arrays when either side holds one. Kept out
// of line so that the path of ordinary arithmetic stays short.
[[gnu::noinline]] void StoreWithArrays(const AssignContext& ctx, AssignOp op, ValueCell& L,
                                       int leftLevel, ValueCell& R, int rightLevel) {
  const bool wholeRight = values::IsArray(R) && rightLevel == 0;
  if (op == AssignOp::Assign && leftLevel == 0 && values::IsArray(L) && &L != &R) {
    if (wholeRight) {
      values::FreeArray(L);
    } else {
      // R may be one of L's own elements (a = a[1]): keep its value across the release.
      ValueCell held;
      held.copyScalarFrom(R);
      values::FreeArray(L);
      AssignScalar(op, L, held, ctx);
      return;
    }
  }
  if (wholeRight) {
    if (leftLevel != 0) ctx.reporter.fatal(kArrayToElement, 4);
    if (op != AssignOp::Assign) {
      if (!values::IsArray(L)) ctx.reporter.fatal(kArrayOnScalar, 4);
      // Element by element: only the subscripts both arrays have.
      values::VisitElements(L, [&](ValueCell& element, std::span<const values::KeyRef> keys) {
        if (ValueCell* other = values::FindElement(R, keys)) AssignScalar(op, element, *other, ctx);
      });
    } else if (&L == &R) {
      // a = a: already its own copy.
    } else if (R.name) {
      values::CopyArray(L, R);
    } else {
      values::MoveArray(L, R);  // a temporary's elements move; L keeps its name and flags
    }
  } else if (op != AssignOp::Assign && leftLevel == 0 && values::IsArray(L)) {
    values::VisitElements(L, [&](ValueCell& element, std::span<const values::KeyRef>) {
      AssignScalar(op, element, R, ctx);
    });
  } else {
    AssignScalar(op, L, R, ctx);
  }
}

}  // namespace

void AssignCells(const AssignContext& ctx, AssignOp op, ValueCell& L, int leftLevel, ValueCell& R,
                 int rightLevel, bool allowUnnamed) {
  if (!allowUnnamed && !L.name) ctx.reporter.fatal(kNeedsVariable, 4);
  // Whether R is a temporary is read now: R may be an element of L that does not survive.
  const bool temporary = !R.name && &R != &L;
  if (!L.keys && !R.keys) {
    AssignScalar(op, L, R, ctx);
  } else {
    StoreWithArrays(ctx, op, L, leftLevel, R, rightLevel);
  }
  if (temporary) R.clearValue();  // a variable survives; a temporary is used up
  if (L.name) AfterAssign(L, ctx);
}

ValueCell& Assign(const AssignContext& ctx, EvalStack& stack, AssignOp op, int leftLevel,
                  int rightLevel, bool allowUnnamed) {
  ValueCell* R = stack.PopCell();
  ValueCell* L = stack.PopCell();
  AssignCells(ctx, op, *L, leftLevel, *R, rightLevel, allowUnnamed);
  stack.PushCell(L);
  return *L;
}

ValueCell& BinaryOperatorStep(const AssignContext& ctx, AssignOp op, ValueCell& left, int leftLevel,
                              ValueCell& right, int rightLevel, ValueCell& scratch) {
  ValueCell* target = &left;
  if (left.name) {
    if (values::IsArray(left) && leftLevel == 0) {
      AssignCells(ctx, AssignOp::Assign, scratch, 0, left, leftLevel, true);
    } else {
      if (scratch.keys) scratch.clearValue();
      scratch.copyScalarFrom(left);
    }
    target = &scratch;
  }
  AssignCells(ctx, op, *target, leftLevel, right, rightLevel, true);
  return *target;
}

}  // namespace vorin::vars
