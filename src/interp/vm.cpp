// The virtual machine's instruction loop and the operators it applies. Entering units and user
// calls are in call.cpp, the statement trace in trace.cpp (see vm.h).
//
// What holds between any two instructions of a running unit:
//
// - The stack (Interpreter::stack) holds references to cells, never cells it owns outright. A
//   reference is either a named cell (a variable, a local, a field, an array element, `$$0`) that
//   an operator may assign to, or a temporary: the slot's own cell, or one moved to `keep_`. An
//   instruction tells the two apart by the cell's name, and works on a temporary itself but on a
//   copy of a named cell's value. Instructions that read an operand position which may hold
//   nothing (Subscript, In, ForInStart, Delete) accept a null reference.
// - The stack height is the language's own, so that "Stack Overflow" comes where it would come
//   there: a two-operand operator's left operand is off the stack while its right operand is
//   evaluated, and assignment targets, the key of `in`, built-in and user-function arguments stay
//   on it until used. Instructions whose general form pushes more than they show check for that
//   room first (Binary, BinaryConst, AppendGlobal).
// - The held left operand: Hold moves the top entry to `held_` (a named cell by reference, a
//   temporary by value); the Binary, Compare or Match after the right operand takes it back. So
//   `held_` is a stack too, one entry per two-operand operator whose right operand is running.
// - `keep`, the argument of execute: on a normal end (End) the stack goes back to its height at
//   entry plus the top `keep` entries the unit made (1 for a pattern or an expression, 0 for a
//   statement list). Every other end (return, a request, an error) goes through `leave` (an
//   error through the handler that calls it), which puts back the stack height, the local levels,
//   the held operands, the array walks, the switch states and the kept temporaries the unit had
//   at entry; only those its own code can open, and no held operands for a function body (see
//   execute in vm.h).
// - `keep_` holds temporaries moved off their slot by stable() because a reference to them
//   outlives the slot (an array a function returned, then subscripted or walked). They go when
//   the unit ends, or at a statement's end once the stack is back at the unit's height and no
//   walk of the unit runs.
// - Released array elements (deleted, or of an array replaced) may still be referred to by a
//   stack entry, a held operand, a walk's loop variable or a parameter bound to an element, so
//   they wait in Interpreter::graveyard. They are freed only where no such reference can be left:
//   stack empty, nothing held, no walk, no element-bound parameter (checked at Pop, the end of a
//   statement, and after each action).
// - A request (next, exit, endfile, cycle) made inside a call sets Interpreter::runControl; the
//   loop then returns at once, abandoning the rest of the expression, and `leave` clears up.
#include "interp/vm.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "input/field_table.h"
#include "interp/interpreter.h"
#include "regex/constant_table.h"
#include "vars/assign.h"

namespace vorin::interp {

static_assert(compiler::kFieldConstLimit == input::FieldTable::kFieldCount);

using values::CellText;
using values::CellToInteger;
using values::CellTruth;
using values::KeyRef;
using values::NumberText;
using values::ValueCell;
using values::ValueKind;
using vars::AssignOp;

const ValueCell& ScalarOf(const ValueCell& cell) {
  if (!cell.keys) return cell;
  static const ValueCell empty;
  const ValueCell* first = values::FirstElement(cell);
  return first ? *first : empty;
}

namespace {

// `++` or `--` on a plain Integer or unset variable or element without side effects of
// assignment, done here; false when StepCell's general rules are needed. `old` receives the value
// before the step (a number or nothing: no text to share).
[[gnu::always_inline]] inline bool QuickStep(ValueCell& c, bool up, ValueCell* old) {
  if (!c.name || c.keys || (c.kind != ValueKind::Integer && c.kind != ValueKind::None) ||
      vars::HasAssignHook(c)) {
    return false;
  }
  if (old) {
    old->kind = c.kind;
    old->value = c.value;
  }
  const uint32_t before = c.kind == ValueKind::Integer ? static_cast<uint32_t>(c.value.i) : 0u;
  c.kind = ValueKind::Integer;
  c.value = ValueCell::IntegerPayload(static_cast<int32_t>(before + (up ? 1u : 0xFFFFFFFFu)));
  return true;
}

// The truth of a value, the number kinds without a call.
[[gnu::always_inline]] inline bool Truth(const ValueCell& c) {
  if (c.kind == ValueKind::Integer && !c.keys) return c.value.i != 0;
  return CellTruth(ScalarOf(c));
}

}  // namespace

Vm::Vm(Interpreter& in) : in_(in), traceCell_(&in.variables.VariableCell(vars::kTRACE)) {}
Vm::~Vm() = default;

[[gnu::always_inline]] inline ValueCell& Vm::localCell(uint16_t index, int32_t operand) {
  const int level = compiler::LocalLevelOf(operand) + 1;
  if (ValueCell* c = in_.variables.OpenLocalCell(level, index)) return *c;
  const int list = compiler::LocalListOf(operand);
  return in_.variables.LocalCell(level, index, list >= 0 ? &in_.program.localLists[list] : nullptr);
}

// A temporary that must stay where it is after its stack slot is reused.
ValueCell* Vm::keepTemporary(ValueCell* cell) {
  keep_.push_back(std::make_unique<ValueCell>(std::move(*cell)));
  return keep_.back().get();
}

void Vm::matchRecord(uint16_t regexIndex) {
  in_.stack.PushTemp().setInt(in_.matchRecord(regexIndex) ? 1 : 0);
}

// The comparison operators: both fields read as numbers when they are wholly numbers; an unset
// side takes the other side's kind; texts compare as unsigned bytes.
namespace {

bool CompareResult(Code op, int cmp) {
  switch (op) {
    case Code::Less:
      return cmp == -1;
    case Code::LessEqual:
      return cmp == -1 || cmp == 0;
    case Code::Greater:
      return cmp == 1;
    case Code::GreaterEqual:
      return cmp == 1 || cmp == 0;
    case Code::Equal:
      return cmp == 0;
    default:
      return cmp != 0;  // NotEqual
  }
}

// Which outcomes make each comparison true, Less to NotEqual: bit 0 less, bit 1 equal, bit 2
// greater, bit 3 unordered (a NaN, where only != holds).
constexpr uint8_t kComparisonTrue[6] = {0b0001, 0b0011, 0b0100, 0b0110, 0b0010, 0b1101};

bool ComparisonHolds(Code op, int outcome) {
  return (kComparisonTrue[values::CodeNumber(op) - values::CodeNumber(Code::Less)] >> outcome) & 1;
}

// A comparison of two numbers (or a number and nothing, which reads as 0 of the number's kind):
// as integers when neither is a Float, else as doubles. False when the general rules are needed.
[[gnu::always_inline]] inline bool QuickCompare(Code op, const ValueCell& l, const ValueCell& r,
                                                bool& result) {
  auto numeric = [](const ValueCell& c) {
    return (c.kind >= ValueKind::Integer || c.kind == ValueKind::None) && !c.keys;
  };
  if (!numeric(l) || !numeric(r)) return false;
  int outcome;
  if (l.kind != ValueKind::Float && r.kind != ValueKind::Float) {
    const int32_t a = l.kind == ValueKind::Integer ? l.value.i : 0;
    const int32_t b = r.kind == ValueKind::Integer ? r.value.i : 0;
    outcome = a < b ? 0 : a == b ? 1 : 2;
  } else {
    auto number = [](const ValueCell& c) {
      return c.kind == ValueKind::Float     ? c.value.f
             : c.kind == ValueKind::Integer ? static_cast<double>(c.value.i)
                                            : 0.0;
    };
    const double a = number(l), b = number(r);
    outcome = a < b ? 0 : a == b ? 1 : a > b ? 2 : 3;
  }
  result = ComparisonHolds(op, outcome);
  return true;
}

}  // namespace

void Vm::compare(Code op) {
  ValueCell* right = in_.stack.PopCell();
  Held& h = held_.back();
  ValueCell* left = h.ref ? h.ref : &h.temp;
  bool result;
  if (!QuickCompare(op, *left, *right, result)) result = compareCells(op, *left, *right);
  held_.pop_back();
  in_.stack.PushTemp().setInt(result ? 1 : 0);
}

bool Vm::compareCells(Code op, const ValueCell& leftCell, const ValueCell& rightCell) {
  const ValueCell* l = &ScalarOf(leftCell);
  const ValueCell* r = &ScalarOf(rightCell);
  // The common case first: two integers.
  if (l->kind == ValueKind::Integer && r->kind == ValueKind::Integer) {
    int32_t a = l->value.i, b = r->value.i;
    return CompareResult(op, a < b ? -1 : a > b ? 1 : 0);
  }
  ValueCell numL, numR;
  if (l->isField && r->isField) {
    if (values::NumericIfNumber(*l, numL)) l = &numL;
    if (values::NumericIfNumber(*r, numR)) r = &numR;
  }
  int kl = static_cast<int>(l->kind), kr = static_cast<int>(r->kind);
  int hi = kl > kr ? kl : kr, lo = kl < kr ? kl : kr;
  if (hi == 0) hi = 4;
  if (lo == 0) lo = hi;
  const values::ConvertEnv& env = in_.convertEnv();
  int cmp;
  if (lo == 1 || lo == 2) {
    if ((op == Code::Equal || op == Code::NotEqual) && l->kind == ValueKind::Regex &&
        r->kind == ValueKind::Regex) {
      cmp = l->value.re == r->value.re ? 0 : 1;
    } else {
      NumberText bl, br;
      std::string_view a = CellText(*l, env, bl), b = CellText(*r, env, br);
      size_t n = a.size() < b.size() ? a.size() : b.size();
      int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
      // memcmp gives any negative or positive number; the tests below want -1, 0 or 1.
      cmp = c != 0 ? (c < 0 ? -1 : 1) : (a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0);
    }
  } else if (hi == 3) {
    unsigned char a = values::CellToChar(*l, env), b = values::CellToChar(*r, env);
    cmp = a < b ? -1 : a > b ? 1 : 0;
  } else if (hi == 4) {
    int32_t a = CellToInteger(*l, env), b = CellToInteger(*r, env);
    cmp = a < b ? -1 : a > b ? 1 : 0;
  } else {
    double a = values::CellToFloat(*l, env), b = values::CellToFloat(*r, env);
    // NaN compares unequal and unordered: only != holds.
    cmp = a < b ? -1 : a > b ? 1 : a == b ? 0 : 2;
  }
  return CompareResult(op, cmp);
}

void Vm::match(Code op) {
  ValueCell* right = in_.stack.PopCell();
  Held& h = held_.back();
  ValueCell* left = h.ref ? h.ref : &h.temp;
  regex::ProgramHandle p = in_.cellExpression(*right);
  NumberText buf;
  std::string_view text = CellText(ScalarOf(*left), in_.convertEnv(), buf);
  regex::SearchResult r = in_.search(*p, text);
  in_.variables.VariableCell(vars::kMSTART)
      .setInt(r.found() ? static_cast<int32_t>(r.start) + 1 : 0);
  in_.variables.VariableCell(vars::kMLENGTH).setInt(r.found() ? static_cast<int32_t>(r.length) : 0);
  bool result = r.found() != (op == Code::NoMatch);
  held_.pop_back();
  in_.stack.PushTemp().setInt(result ? 1 : 0);
}

namespace {

void NegateScalar(ValueCell& c, const values::ConvertEnv& env) {
  values::MakeNumeric(c, env);
  if (c.kind == ValueKind::Integer) {
    c.value.i = static_cast<int32_t>(0u - static_cast<uint32_t>(c.value.i));
  } else if (c.kind == ValueKind::Float) {
    c.value.f = -c.value.f;
  } else {
    c.setInt(0);
  }
}

void ComplementScalar(ValueCell& c, const values::ConvertEnv& env) {
  switch (c.kind) {
    case ValueKind::None:
      break;
    case ValueKind::Char:
      c.value.ch = static_cast<unsigned char>(~c.value.ch);
      break;
    case ValueKind::Integer:
      c.value.i = ~c.value.i;
      break;
    case ValueKind::Float:
      c.setInt(~CellToInteger(c, env));
      break;
    case ValueKind::String:
    case ValueKind::Regex: {
      NumberText buf;
      std::string text(CellText(c, env, buf));
      for (char& ch : text) ch = static_cast<char>(~static_cast<unsigned char>(ch));
      // A byte that turns into NUL ends the text: texts cannot hold one.
      size_t nul = text.find('\0');
      if (nul != std::string::npos) text.resize(nul);
      c.setText(text);
      break;
    }
  }
}

}  // namespace

// Unary minus and one's complement work on a copy of a variable (or the temporary itself), on
// whole arrays element by element.
void Vm::negate(bool complement) {
  ValueCell* v = in_.stack.PopCell();
  ValueCell result;
  const values::ConvertEnv& env = in_.convertEnv();
  if (values::IsArray(*v)) {
    if (v->name) {
      values::CopyArray(result, *v);
    } else {
      values::MoveArray(result, *v);
    }
    values::VisitElements(result, [&](ValueCell& e, std::span<const KeyRef>) {
      complement ? ComplementScalar(e, env) : NegateScalar(e, env);
    });
  } else {
    if (v->name) {
      result.copyScalarFrom(*v);
    } else {
      result = std::move(*v);
    }
    complement ? ComplementScalar(result, env) : NegateScalar(result, env);
  }
  in_.stack.PushTemp() = std::move(result);
}

void Vm::step(ValueCell& cell, int delta, bool subscripted) {
  const values::ConvertEnv& env = in_.convertEnv();
  // A temporary goes to StepCell, which reports that a variable is needed.
  if (cell.name && !subscripted && values::IsArray(cell)) {
    values::VisitElements(cell, [&](ValueCell& e, std::span<const KeyRef>) {
      values::StepCell(e, delta, env, in_.reporter);
    });
    return;
  }
  values::StepCell(cell, delta, env, in_.reporter);
  vars::AfterAssign(cell, in_.assignContext());
}

// The comparison of a case label with the switch value, by the label's kind.
bool Vm::caseMatches(const ValueCell& label, const ValueCell& value) {
  const values::ConvertEnv& env = in_.convertEnv();
  NumberText buf;
  switch (label.kind) {
    case ValueKind::Regex: {
      regex::SearchResult r =
          in_.search(in_.regexConstant(label.value.re), CellText(value, env, buf));
      in_.variables.VariableCell(vars::kCSTART)
          .setInt(r.found() ? static_cast<int32_t>(r.start) + 1 : 0);
      in_.variables.VariableCell(vars::kCLENGTH)
          .setInt(r.found() ? static_cast<int32_t>(r.length) : 0);
      return r.found();
    }
    case ValueKind::String:
      return CellText(value, env, buf) == label.textView();
    case ValueKind::Char: {
      if (value.kind == ValueKind::Char) return value.value.ch == label.value.ch;
      std::string_view t = CellText(value, env, buf);
      return t.size() == 1 && static_cast<unsigned char>(t[0]) == label.value.ch;
    }
    case ValueKind::Float:
      return values::CellToFloat(value, env) == label.value.f;
    case ValueKind::Integer:
    case ValueKind::None:
      return CellToInteger(value, env) == CellToInteger(label, env);
  }
  return false;
}

namespace {

// `left op right` into a new temporary when both are numbers (or the left one unset beside a
// number): the result is worked out aside, in `work`, and pushed after, since the right operand
// may be the temporary of the very slot the result goes to. A variable given as the right operand
// is converted in place, as the general rule does. False (nothing done) when the general rules
// are needed. `work` (and `workRight` below) only ever hold numbers, so they need no release and
// cost no construction.
[[gnu::always_inline]] inline bool QuickOperator(AssignOp op, const ValueCell& left,
                                                 ValueCell& right, vars::EvalStack& stack,
                                                 const vars::AssignContext& ctx, ValueCell& work) {
  if (left.keys || right.keys) return false;
  // Numbers are worked out in registers, the rest through QuickArithmetic.
  ValueKind k;
  ValueCell::Payload r;
  if (vars::NumberOperation(op, left.kind, left.value, right.kind, right.value, k, r)) {
    vars::ToWorkingKind(right, k, ctx.env);  // as the general rule converts it
    ValueCell& out = stack.PushTemp();
    out.kind = k;
    out.value = r;
    return true;
  }
  if (!vars::QuickArithmeticApplies(op, left.kind, right.kind)) return false;
  work.kind = left.kind;
  work.value = left.value;  // a number or nothing: no text to share
  vars::QuickArithmetic(op, work, right, ctx);
  ValueCell& out = stack.PushTemp();
  out.kind = work.kind;
  out.value = work.value;
  return true;
}

// The same with a constant right operand: the constant itself is never converted, a copy of its
// number is.
[[gnu::always_inline]] inline bool QuickOperatorConst(AssignOp op, const ValueCell& left,
                                                      const ValueCell& constant,
                                                      vars::EvalStack& stack,
                                                      const vars::AssignContext& ctx,
                                                      ValueCell& work, ValueCell& workRight) {
  if (left.keys || constant.kind < ValueKind::Integer) return false;
  ValueKind k;
  ValueCell::Payload r;
  if (vars::NumberOperation(op, left.kind, left.value, constant.kind, constant.value, k, r)) {
    ValueCell& out = stack.PushTemp();
    out.kind = k;
    out.value = r;
    return true;
  }
  if (!vars::QuickArithmeticApplies(op, left.kind, constant.kind)) return false;
  work.kind = left.kind;
  work.value = left.value;
  workRight.kind = constant.kind;
  workRight.value = constant.value;
  vars::QuickArithmetic(op, work, workRight, ctx);
  ValueCell& out = stack.PushTemp();
  out.kind = work.kind;
  out.value = work.value;
  return true;
}

}  // namespace

// The instruction loop starts on a cache-line boundary: left to the linker, its alignment moves
// with unrelated code elsewhere in the file, and a counting loop measured up to 10 % apart
// between two placements of the same machine code.
[[gnu::aligned(64)]] Outcome Vm::execute(const Unit& unit, int keep, bool body) {
  vars::EvalStack& stack = in_.stack;
  vars::VariableTable& variables = in_.variables;
  values::ErrorReporter& reporter = in_.reporter;
  const values::ArrayContext& arrays = in_.arrays;
  const values::ConvertEnv& env = in_.convertEnv();
  const vars::AssignContext& actx = in_.assignContext();
  // Whatever the unit leaves behind (stack entries, local levels, walks, switches) goes when
  // it ends, however it ends: `leave` for a return or a request, the handler below for an error
  // (it costs nothing while no error is thrown), End for a normal end.
  const Unit* const u = &unit;
  const int stackBase = stack.count();
  const int levelBase = variables.levelCount();
  // SIZE_MAX: not tracked, nothing to put back (no size is larger).
  constexpr size_t kUntracked = SIZE_MAX;
  const size_t heldBase = body ? kUntracked : held_.size();
  const size_t walkBase = unit.opensWalks ? walks_.size() : kUntracked;
  const size_t switchBase = unit.opensSwitches ? switches_.size() : kUntracked;
  const size_t keepBase = unit.keepsTemporaries ? keep_.size() : kUntracked;
  auto leave = [&, this ](Outcome o) __attribute__((always_inline)) {
    stack.truncate(stackBase);
    while (variables.levelCount() > levelBase) variables.popLevel();
    if (held_.size() > heldBase) held_.resize(heldBase);
    if (walks_.size() > walkBase) walks_.resize(walkBase);
    if (switches_.size() > switchBase) switches_.resize(switchBase);
    if (keep_.size() > keepBase) keep_.resize(keepBase);
    return o;
  };
  // The end of a statement (its values popped): nothing refers to the temporaries kept for it
  // any more, unless an array walk of this unit still runs over one of them; and released
  // elements can go once no reference can be left: nothing on the stack or held, no walk (its
  // loop variable may be an element), no parameter bound to an element.
  auto statementDone = [&]() __attribute__((always_inline)) {
    if (keep_.size() > keepBase && stack.count() == stackBase && walks_.size() == walkBase) {
      keep_.resize(keepBase);
    }
    if (!in_.graveyard.empty() && stack.count() == 0 && held_.empty() && walks_.empty() &&
        elementBindings_ == 0) {
      in_.graveyard.release();
    }
  };
  auto compareValues = [this](Code op, const ValueCell& l, const ValueCell& r)
      __attribute__((always_inline)) {
    bool result;
    return QuickCompare(op, l, r, result) ? result : compareCells(op, l, r);
  };
  // `++` (up) or `--` on a cell: a statement (kStepStatement), or pushing the cell after the step
  // (kStepBefore) or its old value (kStepAfter). `subscripted`: reached through subscripts, so a
  // cell with elements below it is not stepped element by element.
  auto stepCell = [&, this ](ValueCell & c, uint16_t form, bool up, bool subscripted)
      __attribute__((always_inline)) {
    if (form == compiler::kStepAfter) {
      if (QuickStep(c, up, &quickLeft_)) {
        ValueCell& out = stack.PushTemp();
        out.kind = quickLeft_.kind;
        out.value = quickLeft_.value;
        return;
      }
      ValueCell old;
      if (!subscripted && values::IsArray(c)) {
        values::CopyArray(old, c);
      } else {
        old.copyScalarFrom(c);
      }
      step(c, up ? 1 : -1, subscripted);
      stack.PushTemp() = std::move(old);
      return;
    }
    if (!QuickStep(c, up, nullptr)) step(c, up ? 1 : -1, subscripted);
    if (form == compiler::kStepBefore) stack.PushCell(&c);
  };
  // The field `$v` names: its number's low 16 bits as a signed number, a negative one counting
  // as NF, beyond the table the last field.
  auto fieldOf = [&, this](const ValueCell& v) -> ValueCell& {
    int n = v.kind == ValueKind::Integer && !v.keys
                ? static_cast<int16_t>(static_cast<uint16_t>(v.value.i))
                : static_cast<int16_t>(static_cast<uint16_t>(CellToInteger(ScalarOf(v), env)));
    if (n < 0) {
      n = CellToInteger(in_.globalCell(vars::kNF), env);
      if (n < 0) n = 0;
    }
    if (n >= input::FieldTable::kFieldCount) n = input::FieldTable::kFieldCount - 1;
    return in_.fields.field(n);
  };
  // `left op right` by the general rules into a new temporary (the room for it checked by the
  // caller): the result is moved out before the push, since it may be a temporary of the slot
  // the push reuses.
  auto generalBinary = [&, this](AssignOp op, ValueCell& left, int leftCount, ValueCell& right,
                                 int rightCount) {
    ValueCell& result =
        vars::BinaryOperatorStep(actx, op, left, leftCount, right, rightCount, scratch_);
    ValueCell moved = std::move(result);
    stack.PushTemp() = std::move(moved);
  };
  // The same, numbers taking the quick way.
  auto binary = [&, this ](AssignOp op, ValueCell & left, int leftCount, ValueCell& right,
                           int rightCount) __attribute__((always_inline)) {
    if (QuickOperator(op, left, right, stack, actx, quickLeft_)) return;
    generalBinary(op, left, leftCount, right, rightCount);
  };
  // `left op constant`: the constant itself is never converted, a copy of it is.
  auto binaryConst = [&, this ](AssignOp op, ValueCell & left, int leftCount, const ValueCell& k)
      __attribute__((always_inline)) {
    if (QuickOperatorConst(op, left, k, stack, actx, quickLeft_, quickRight_)) return;
    constantOperand_.copyScalarFrom(k);
    generalBinary(op, left, leftCount, constantOperand_, 0);
  };
  const Instr* const code = u->code.data();
  const Instr* ip = code;
  // A fused condition's end: its trace, and the jump when it is false.
  auto conditionEnd = [&, this ](const Instr& in, bool result) __attribute__((always_inline)) {
    traceCondition(in.a, result);
    if (!result) ip = code + in.c;
  };
  KeyRef* const keys = keys_;  // a member: this frame recurses through user calls
  // The keys of the top n entries (below height `top`) into keys[0, n).
  auto gatherKeys = [&](int n, int top) __attribute__((always_inline)) {
    for (int i = 0; i < n; ++i) keys[i] = values::KeyOf(ScalarOf(*stack.entry(top - n + i)), env);
  };
  // The element named by the array and the n keys on top of the stack, which it takes off (null
  // when the array position holds nothing).
  auto subscript = [&, this ](int n) __attribute__((always_inline)) {
    const int top = stack.count();
    gatherKeys(n, top);
    ValueCell* base = stable(stack.entry(top - n - 1));
    ValueCell* element =
        base ? &values::GetElement(*base, std::span<const KeyRef>(keys, n), arrays) : nullptr;
    stack.truncate(top - n - 1);
    return element;
  };
  try {
    for (;;) {
      const Instr& in = *ip++;
      switch (in.op) {
        case Op::Line:
          reporter.location().currentActionLine = in.c;
          break;
        case Op::PushConst:
          stack.PushCopy(u->constants[in.c]);
          break;
        case Op::PushRegexMatch:
          matchRecord(in.b);
          break;
        case Op::PushGlobal:
          stack.PushCell(&variables.VariableCell(in.b));
          break;
        case Op::PushGlobalPattern: {
          ValueCell& c = variables.VariableCell(in.b);
          if (c.kind == ValueKind::Regex) {
            matchRecord(c.value.re);
          } else {
            stack.PushCell(&c);
          }
          break;
        }
        case Op::PushLocal:
          stack.PushCell(&localCell(in.b, in.c));
          break;
        case Op::PushNF:
          stack.PushCell(&in_.globalCell(vars::kNF));
          break;
        case Op::PushNone:
          stack.PushTemp();
          break;
        case Op::Field:
          stack.PushCell(&fieldOf(*stack.PopCell()));
          break;
        case Op::FieldGlobal:
          stack.PushCell(&fieldOf(in_.globalCell(in.b)));
          break;
        case Op::MatchedText: {
          ValueCell* v = stack.PopCell();
          if (CellToInteger(ScalarOf(*v), env) != 0)
            reporter.fatal("'$$' will accept '0' argument only.", 4);
          in_.matchedText.setNone();
          if (in_.lastMatchLength > 0) {
            std::string_view record = in_.fields.recordText();
            size_t start = static_cast<size_t>(in_.lastMatchStart);
            if (start < record.size()) {
              in_.matchedText.setText(record.substr(start, in_.lastMatchLength));
            }
          }
          stack.PushCell(&in_.matchedText);
          break;
        }
        case Op::Subscript:
          stack.PushCell(subscript(in.a));
          break;
        case Op::SubscriptStep:
          stepCell(*subscript(in.a), in.b & ~compiler::kStepUp, (in.b & compiler::kStepUp) != 0,
                   true);
          break;
        case Op::Pop:
          stack.truncate(stack.count() - in.b);
          statementDone();
          break;
        case Op::Hold: {
          ValueCell* v = stack.PopCell();
          Held& h = held_.emplace_back();
          if (v->name) {
            h.ref = v;
          } else {
            h.temp = std::move(*v);
          }
          break;
        }
        case Op::Negate:
          negate(false);
          break;
        case Op::Complement:
          negate(true);
          break;
        case Op::Not: {
          bool t = Truth(*stack.PopCell());
          stack.PushTemp().setInt(t ? 0 : 1);
          break;
        }
        case Op::PreStep:
        case Op::PostStep:
          stepCell(*stack.PopCell(),
                   in.op == Op::PreStep ? compiler::kStepBefore : compiler::kStepAfter, in.a != 0,
                   in.b != 0);
          break;
        case Op::Binary: {
          ValueCell* right = stack.PopCell();
          // The operator pushes its two operands again before it assigns: the stack must have room.
          if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          Held& h = held_.back();
          ValueCell& left = h.ref ? *h.ref : h.temp;
          binary(static_cast<AssignOp>(in.a), left, in.b, *right, in.c);
          held_.pop_back();
          break;
        }
        case Op::Compare:
          compare(compiler::OperandCode(in.a));
          break;
        case Op::Match:
          match(compiler::OperandCode(in.a));
          break;
        case Op::In: {
          int n = in.a;
          int top = stack.count();
          gatherKeys(n, top);
          keys[n] = values::KeyOf(ScalarOf(*stack.entry(top - n - 2)), env);
          ValueCell* root = stack.entry(top - n - 1);
          bool found = root && values::FindElement(*root, std::span<const KeyRef>(keys, n + 1));
          stack.truncate(top - n - 2);
          stack.PushTemp().setInt(found ? 1 : 0);
          break;
        }
        case Op::Assign: {
          const auto op = static_cast<AssignOp>(in.a);
          const bool statement = (in.c & compiler::kAssignStatement) != 0;
          const int top = stack.count();
          ValueCell* r = stack.entry(top - 1);
          ValueCell* l = stack.entry(top - 2);
          // A single value into a plain variable: `=` shares the value, as the general rule does,
          // and arithmetic on numbers is done in place, both without the array and side-effect
          // steps they do not need.
          if (l && r && l->name && !l->keys && !r->keys && !vars::HasAssignHook(*l)) {
            bool done = true;
            if (op == AssignOp::Assign) {
              l->copyScalarFrom(*r);
            } else if (vars::QuickArithmeticApplies(op, l->kind, r->kind)) {
              vars::QuickArithmetic(op, *l, *r, actx);
            } else {
              done = false;
            }
            if (done) {
              stack.PopCell();
              stack.PopCell();
              if (statement) {
                statementDone();
              } else {
                stack.PushCell(l);
              }
              break;
            }
          }
          vars::Assign(actx, stack, op, in.b, in.c & ~compiler::kAssignStatement, false);
          if (statement) {
            stack.truncate(stack.count() - 1);
            statementDone();
          }
          break;
        }
        case Op::Truth: {
          bool t = Truth(*stack.PopCell());
          stack.PushTemp().setInt(t ? 1 : 0);
          break;
        }
        case Op::OrJump:
          if (Truth(*stack.PopCell())) {
            stack.PushTemp().setInt(1);
            ip = code + in.c;
          }
          break;
        case Op::AndJump:
          if (!Truth(*stack.PopCell())) {
            stack.PushTemp().setInt(0);
            ip = code + in.c;
          }
          break;
        case Op::Jump:
          ip = code + in.c;
          break;
        case Op::JumpIfFalse:
        case Op::JumpIfTrue: {
          ValueCell* v = stack.PopCell();
          bool t = Truth(*v);
          // A do loop shows the value that starts its next pass (none after the last test).
          if (in.a && (in.a != compiler::kTraceDo || t) && traceOn()) traceStatement(in.a, v);
          if (t == (in.op == Op::JumpIfTrue)) ip = code + in.c;
          break;
        }
        case Op::TraceEmpty:
          if (traceOn()) traceStatement(in.a, nullptr);
          break;
        case Op::CallBuiltin:
          in_.builtins->callBuiltin(in.b, u->calls[in.c]);
          if (in_.runControl != Code::None) return leave(Outcome::Request);
          break;
        case Op::TraceUser:
          if (traceOn()) {
            ValueCell name;
            name.setText(in_.compiled.functions[in.b].definition->name);
            trace("function_u", &name);
          }
          break;
        case Op::CallUser:
          callUser(in.b, u->calls[in.c]);
          if (in_.runControl != Code::None) return leave(Outcome::Request);
          break;
        case Op::Raise:
          if (in.a == 0) {
            reporter.warn(u->messages[in.b]);
          } else {
            reporter.fatal(u->messages[in.b], in.a);
          }
          break;
        case Op::ExitValue: {
          ValueCell* v = stack.PopCell();
          in_.exitStatus =
              static_cast<int16_t>(static_cast<uint16_t>(CellToInteger(ScalarOf(*v), env)));
          break;
        }
        case Op::Request: {
          Code request = compiler::OperandCode(in.a);
          if (request == Code::Cycle) {
            ValueCell& count = variables.VariableCell(vars::kCYCLE_COUNT);
            values::AddToInteger(count, 1, env);
            if (CellToInteger(variables.VariableCell(vars::kMAX_CYCLE), env) < count.value.i) {
              request = Code::Next;
            }
          }
          in_.runControl = request;
          return leave(Outcome::Request);
        }
        case Op::Return:
          if (in.a) setReturnValue(stack.PopCell());
          return leave(Outcome::Return);
        case Op::LocalOpen:
          variables.openLevel(std::max(in.c, levelBase), &in_.program.localLists[in.b]);
          break;
        case Op::LocalClose:
          while (variables.levelCount() > in.c && variables.levelCount() > levelBase) {
            variables.popLevel();
          }
          break;
        case Op::ForInStart: {
          int n = in.a;
          int top = stack.count();
          gatherKeys(n, top);
          ValueCell* root = stable(stack.entry(top - n - 1));
          ValueCell* variable = stack.entry(top - n - 2);
          Walk& w = walks_.emplace_back();
          w.variable = variable;
          if (root)
            w.cursor = std::make_unique<values::KeyCursor>(*root, std::span<const KeyRef>(keys, n));
          stack.truncate(top - n - 2);
          break;
        }
        case Op::ForInNext: {
          Walk& w = walks_.back();
          bool more = w.cursor && w.cursor->next();
          if (more && w.variable) values::AssignKey(*w.variable, w.cursor->key());
          if (traceOn()) trace("for", w.variable);
          if (!more) ip = code + in.c;
          break;
        }
        case Op::ForInEnd:
          walks_.pop_back();
          break;
        case Op::SwitchStart: {
          ValueCell* v = stack.PopCell();
          if (traceOn()) trace("switch", v);
          SwitchState& s = switches_.emplace_back();
          s.value.copyScalarFrom(ScalarOf(*v));
          break;
        }
        case Op::SwitchCase:
          if (switches_.back().fallThrough) ip = code + in.c;
          break;
        case Op::SwitchPass2Skip:
          if (switches_.back().pass == 2) ip = code + in.c;
          break;
        case Op::SwitchCaseTest: {
          ValueCell* label = stack.PopCell();
          SwitchState& s = switches_.back();
          s.fallThrough = caseMatches(ScalarOf(*label), s.value);
          if (!s.fallThrough) ip = code + in.c;
          break;
        }
        case Op::SwitchDefault: {
          SwitchState& s = switches_.back();
          s.defaultReached = true;
          if (s.pass == 1) {
            ip = code + in.c;
          } else {
            s.fallThrough = true;
          }
          break;
        }
        case Op::SwitchPassEnd: {
          SwitchState& s = switches_.back();
          if (s.pass == 1 && s.defaultReached) {
            s.pass = 2;
            s.fallThrough = false;
            s.defaultReached = false;
            ip = code + in.c;
          }
          break;
        }
        case Op::SwitchEnd:
          switches_.pop_back();
          break;
        case Op::SetContinue:
          continuePending_ = true;
          break;
        case Op::JumpIfContinue:
          if (continuePending_) ip = code + in.c;
          break;
        case Op::ClearContinue:
          continuePending_ = false;
          break;
        case Op::Delete: {
          int n = in.a;
          int top = stack.count();
          gatherKeys(n, top);
          ValueCell* root = stack.entry(top - n - 1);
          if (!root) {
            reporter.fatal("Attempt To Delete Non-existent Array Element.", 4);
          } else {
            values::DeleteElement(*root, std::span<const KeyRef>(keys, n), reporter);
          }
          stack.truncate(top - n - 1);
          break;
        }
        case Op::DeleteA: {
          ValueCell* c = stack.PopCell();
          values::FreeArray(*c);
          // A program global is forgotten altogether; locals and built-ins keep their scalar.
          for (int i = vars::kBuiltinCount; i < variables.count(); ++i) {
            if (variables.hasCell(i) && &variables.VariableCell(i) == c) {
              c->setNone();
              break;
            }
          }
          break;
        }
        case Op::StepGlobal:
        case Op::StepLocal: {
          ValueCell& c =
              in.op == Op::StepGlobal ? variables.VariableCell(in.b) : localCell(in.b, in.c);
          if (c.kind == ValueKind::Integer && !vars::HasAssignHook(c)) {
            uint32_t v = static_cast<uint32_t>(c.value.i) + (in.a ? 1u : 0xFFFFFFFFu);
            c.value = ValueCell::IntegerPayload(static_cast<int32_t>(v));
          } else {
            step(c, in.a ? 1 : -1, false);
          }
          break;
        }
        case Op::CompareConst: {
          ValueCell* left = stack.PopCell();
          bool result = compareValues(compiler::OperandCode(in.a), *left, u->constants[in.c]);
          stack.PushTemp().setInt(result ? 1 : 0);
          break;
        }
        case Op::BinaryConst: {
          ValueCell* left = stack.PopCell();
          if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          binaryConst(static_cast<AssignOp>(in.a), *left, in.b, u->constants[in.c]);
          break;
        }
        case Op::CompareConstJump: {
          ValueCell* left = stack.PopCell();
          bool result =
              compareValues(compiler::CompareJumpComparison(in.a), *left, u->constants[in.b]);
          conditionEnd(in, result);
          break;
        }
        case Op::StepRef:
          stepCell(*stack.PopCell(), compiler::kStepStatement, in.a != 0, true);
          break;
        case Op::AppendGlobal: {
          // The general form pushes v once more and then two operands: room for them first.
          if (stack.count() + 1 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          ValueCell* x = stack.PopCell();
          ValueCell& v = *stack.PopCell();
          const ValueCell& xs = ScalarOf(*x);
          if (v.kind == ValueKind::String && !v.keys && !vars::HasAssignHook(v) && !xs.keys &&
              xs.kind != ValueKind::None) {
            NumberText buf;
            if (values::Text::appendTo(v.value.s, CellText(xs, env, buf))) break;
          }
          // Anything else takes the general road: v x into a copy, then assigned to v (which also
          // reports a text that would grow too long).
          ValueCell& joined =
              vars::BinaryOperatorStep(actx, AssignOp::Concat, v, 0, *x, 0, scratch_);
          ValueCell value = std::move(joined);
          vars::AssignCells(actx, AssignOp::Assign, v, 0, value, 0, false);
          break;
        }
        case Op::FieldConst:
          stack.PushCell(&in_.fields.field(in.b));
          break;
        case Op::GlobalBinaryConst: {
          // PushGlobal and BinaryConst in one: the room both needed, then the same operation.
          if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          binaryConst(static_cast<AssignOp>(in.a), variables.VariableCell(in.b), 0,
                      u->constants[in.c]);
          break;
        }
        case Op::GlobalCompareConst:
        case Op::LocalCompareConst: {
          // A local's constant is in the Operands after it.
          const bool local = in.op == Op::LocalCompareConst;
          const ValueCell& k = u->constants[local ? (ip++)->c : in.c];
          if (stack.count() == vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          bool result =
              compareValues(compiler::OperandCode(in.a),
                            local ? localCell(in.b, in.c) : variables.VariableCell(in.b), k);
          stack.PushTemp().setInt(result ? 1 : 0);
          break;
        }
        case Op::GlobalCompareConstJump:
        case Op::LocalCompareConstJump: {
          const Instr& more = *ip++;
          if (stack.count() == vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          const bool local = in.op == Op::LocalCompareConstJump;
          bool result =
              compareValues(compiler::CompareJumpComparison(in.a),
                            local ? localCell(in.b, more.c) : variables.VariableCell(in.b),
                            u->constants[local ? more.b : more.c]);
          conditionEnd(in, result);
          break;
        }
        case Op::AssignGlobalBinaryConst: {
          // PushGlobal v, GlobalBinaryConst and the Assign of a statement in one: the room they
          // needed, then w op2 constant into a temporary and the assignment of it to v.
          const Instr& more = *ip++;
          if (stack.count() + 3 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          ValueCell& w = variables.VariableCell(more.b);
          const ValueCell& k = u->constants[in.c];
          const auto op2 = static_cast<AssignOp>(more.a);
          {
            // Numbers all the way: worked out in registers, v written once.
            ValueCell& v = variables.VariableCell(in.b);
            const auto op = static_cast<AssignOp>(in.a);
            ValueKind tk, rk;
            ValueCell::Payload t, r;
            if (!w.keys && !v.keys && !vars::HasAssignHook(v) &&
                vars::NumberOperation(op2, w.kind, w.value, k.kind, k.value, tk, t)) {
              if (op == AssignOp::Assign) {
                v.releaseText();
                v.kind = tk;
                v.value = t;
                statementDone();
                break;
              }
              if (vars::NumberOperation(op, v.kind, v.value, tk, t, rk, r)) {
                v.kind = rk;
                v.value = r;
                statementDone();
                break;
              }
            }
          }
          ValueCell value;
          if (!w.keys && k.kind >= ValueKind::Integer &&
              vars::QuickArithmeticApplies(op2, w.kind, k.kind)) {
            ValueCell right;
            value.kind = w.kind;
            value.value = w.value;  // a number or nothing: no text to share
            right.kind = k.kind;
            right.value = k.value;
            vars::QuickArithmetic(op2, value, right, actx);
          } else {
            constantOperand_.copyScalarFrom(k);
            value =
                std::move(vars::BinaryOperatorStep(actx, op2, w, 0, constantOperand_, 0, scratch_));
          }
          ValueCell& v = variables.VariableCell(in.b);
          const auto op = static_cast<AssignOp>(in.a);
          if (v.name && !v.keys && !value.keys && !vars::HasAssignHook(v) &&
              (op == AssignOp::Assign || vars::QuickArithmeticApplies(op, v.kind, value.kind))) {
            if (op == AssignOp::Assign) {
              v.copyScalarFrom(value);
            } else {
              vars::QuickArithmetic(op, v, value, actx);
            }
          } else {
            vars::AssignCells(actx, op, v, 0, value, 0, false);
          }
          statementDone();
          break;
        }
        case Op::StepGlobalJump: {
          ValueCell& c = variables.VariableCell(in.b);
          if (c.kind == ValueKind::Integer && !vars::HasAssignHook(c)) {
            uint32_t v = static_cast<uint32_t>(c.value.i) + (in.a ? 1u : 0xFFFFFFFFu);
            c.value = ValueCell::IntegerPayload(static_cast<int32_t>(v));
          } else {
            step(c, in.a ? 1 : -1, false);
          }
          ip = code + in.c;
          break;
        }
        case Op::LocalBinaryConst: {
          const Instr& more = *ip++;
          if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          binaryConst(static_cast<AssignOp>(in.a), localCell(in.b, in.c), 0, u->constants[more.c]);
          break;
        }
        case Op::BinaryLocal:
        case Op::BinaryGlobal: {
          // Hold, the push of the variable and Binary in one: the same room check, then the
          // operator on the popped left operand and the variable's own cell.
          int leftCount = in.c;
          ValueCell* right;
          if (in.op == Op::BinaryLocal) {
            const Instr& more = *ip++;
            leftCount = more.b;
            right = &localCell(in.b, in.c);
          } else {
            right = &in_.globalCell(in.b);
          }
          ValueCell* left = stack.PopCell();
          if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          binary(static_cast<AssignOp>(in.a), *left, leftCount, *right, 0);
          break;
        }
        case Op::CompareLocal:
        case Op::CompareGlobal: {
          ValueCell& right =
              in.op == Op::CompareLocal ? localCell(in.b, in.c) : in_.globalCell(in.b);
          ValueCell* left = stack.PopCell();
          bool result = compareValues(compiler::OperandCode(in.a), *left, right);
          stack.PushTemp().setInt(result ? 1 : 0);
          break;
        }
        case Op::CompareGlobalJump:
        case Op::CompareLocalJump: {
          ValueCell& right =
              in.op == Op::CompareLocalJump ? localCell(in.b, (ip++)->c) : in_.globalCell(in.b);
          ValueCell* left = stack.PopCell();
          bool result = compareValues(compiler::CompareJumpComparison(in.a), *left, right);
          conditionEnd(in, result);
          break;
        }
        case Op::VarBinaryVar: {
          // PushGlobal or PushLocal v and BinaryGlobal or BinaryLocal w in one: the room both
          // needed, then the same operation.
          const Instr& more = *ip++;
          if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          ValueCell& left = (more.a & compiler::kVarLeftLocal) ? localCell(in.b, in.c)
                                                               : variables.VariableCell(in.b);
          ValueCell& right = (more.a & compiler::kVarRightLocal) ? localCell(more.b, more.c)
                                                                 : in_.globalCell(more.b);
          binary(static_cast<AssignOp>(in.a), left, 0, right, 0);
          break;
        }
        case Op::VarCompareVar:
        case Op::VarCompareVarJump: {
          const Instr& more = *ip++;
          const int32_t leftOperand = in.op == Op::VarCompareVarJump ? (ip++)->c : in.c;
          if (stack.count() == vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
          ValueCell& left = (more.a & compiler::kVarLeftLocal) ? localCell(in.b, leftOperand)
                                                               : variables.VariableCell(in.b);
          ValueCell& right = (more.a & compiler::kVarRightLocal) ? localCell(more.b, more.c)
                                                                 : in_.globalCell(more.b);
          if (in.op == Op::VarCompareVar) {
            stack.PushTemp().setInt(compareValues(compiler::OperandCode(in.a), left, right) ? 1
                                                                                            : 0);
            break;
          }
          bool result = compareValues(compiler::CompareJumpComparison(in.a), left, right);
          conditionEnd(in, result);
          break;
        }
        case Op::Operands:
          break;
        case Op::End:
          stack.truncate(stackBase + keep);
          while (variables.levelCount() > levelBase) variables.popLevel();
          if (keep_.size() > keepBase) keep_.resize(keepBase);
          return Outcome::Normal;
        default:
          // The compiler writes only the operations above: the dispatch needs no range check.
          __builtin_unreachable();
      }
    }
  } catch (...) {
    leave(Outcome::Normal);
    throw;
  }
}

}  // namespace vorin::interp
