// The virtual machine's instruction loop, user-function calls and the statement trace.
#include "interp/vm.h"

#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "interp/interpreter.h"
#include "regex/constant_table.h"
#include "values/stack_room.h"
#include "vars/assign.h"

namespace vorin::interp {

using values::CellText;
using values::CellToInteger;
using values::CellTruth;
using values::KeyRef;
using values::NumberText;
using values::ValueCell;
using values::ValueKind;

namespace {

// Deeper recursion ends the run with "Stack Overflow" before the process stack runs out.
constexpr int kMaxCallDepth = 100000;

const char* const kTraceWords[] = {"", "if", "while", "do", "for", "switch"};

}  // namespace

const ValueCell& ScalarOf(const ValueCell& cell) {
  if (!cell.keys) return cell;
  static const ValueCell empty;
  const ValueCell* first = values::FirstElement(cell);
  return first ? *first : empty;
}

Vm::Vm(Interpreter& in) : in_(in), traceCell_(&in.variables.VariableCell(vars::kTRACE)) {}
Vm::~Vm() = default;

bool Vm::traceOnSlow() const {
  const ValueCell& t = *traceCell_;
  switch (t.kind) {
    case ValueKind::None:
      return false;
    case ValueKind::Integer:
      return (t.value.i & 0xFFFF) != 0;
    default:
      return true;
  }
}

void Vm::trace(std::string_view keyword, const ValueCell* value) {
  const ValueCell& t = *traceCell_;
  bool on = false;
  switch (t.kind) {
    case ValueKind::Regex: {
      const regex::RegexProgram& p = in_.regexConstant(t.value.re);
      on = regex::SearchProgram(p, keyword, false, regex::IsAnchored(p), true).found();
      break;
    }
    case ValueKind::String:
      on = t.textView() == keyword;
      break;
    case ValueKind::Char:
      on = t.value.ch != 0;
      break;
    case ValueKind::Integer:
      on = (t.value.i & 0xFFFF) != 0;
      break;
    case ValueKind::Float:
      on = t.value.f != 0.0;
      break;
    case ValueKind::None:
      break;
  }
  if (!on) return;
  std::string out = "Stmt Trace: ";
  out += keyword;
  out += "\nStmt Value: ";
  if (value) {
    NumberText buf;
    out += CellText(ScalarOf(*value), in_.convertEnv(), buf);
  }
  out += '\n';
  out += in_.reporter.locationLines();
  in_.reporter.writeDiagnostic(out);
}

ValueCell& Vm::localCell(uint16_t index, int32_t operand) {
  const int list = compiler::LocalListOf(operand);
  return in_.variables.LocalCell(compiler::LocalLevelOf(operand) + 1, index,
                                 list >= 0 ? &in_.program.localLists[list] : nullptr);
}

// A temporary that must stay where it is after its stack slot is reused.
ValueCell* Vm::stable(ValueCell* cell) {
  if (!cell || cell->name) return cell;
  keep_.push_back(std::make_unique<ValueCell>(std::move(*cell)));
  return keep_.back().get();
}

void Vm::matchRecord(uint16_t regexIndex) {
  in_.stack.PushTemp().setInt(in_.matchRecord(regexIndex) ? 1 : 0);
}

// The comparison operators: both fields read as numbers when they are wholly numbers; an unset
// side takes the other side's kind; texts compare as unsigned bytes.
namespace {

bool CompareResult(uint8_t op, int cmp) {
  switch (op) {
    case 38: return cmp == -1;
    case 39: return cmp == -1 || cmp == 0;
    case 40: return cmp == 1;
    case 41: return cmp == 1 || cmp == 0;
    case 42: return cmp == 0;
    default: return cmp != 0;
  }
}

}  // namespace

void Vm::compare(uint8_t op) {
  ValueCell* right = in_.stack.PopCell();
  Held& h = held_.back();
  ValueCell* left = h.ref ? h.ref : &h.temp;
  bool result = compareCells(op, *left, *right);
  held_.pop_back();
  in_.stack.PushTemp().setInt(result ? 1 : 0);
}

bool Vm::compareCells(uint8_t op, const ValueCell& leftCell, const ValueCell& rightCell) {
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
    if ((op == 42 || op == 43) && l->kind == ValueKind::Regex && r->kind == ValueKind::Regex) {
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

void Vm::match(uint8_t op) {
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
  bool result = r.found() != (op == 53);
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

void Vm::setReturnValue(ValueCell* v) {
  returnValue_.clearValue();
  if (values::IsArray(*v)) {
    if (v->name) {
      values::CopyArray(returnValue_, *v);
    } else {
      values::MoveArray(returnValue_, *v);
    }
  } else {
    returnValue_.copyScalarFrom(*v);
  }
  hasReturn_ = true;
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

bool Vm::evaluatePattern(const Unit& unit) {
  // A pattern reports its own line. It stays in force afterwards: the scan loop puts back 0
  // once per record, which keeps the test of a bare regular expression a plain tail call.
  in_.reporter.location().currentActionLine = unit.startLine;
  if (unit.bareRegex >= 0) return in_.matchRecord(static_cast<uint16_t>(unit.bareRegex));
  in_.lastMatchStart = -1;
  in_.lastMatchLength = 0;
  int base = in_.stack.count();
  Outcome o = execute(unit, 1);
  bool truth = false;
  if (o == Outcome::Normal && in_.stack.count() > base) truth = CellTruth(ScalarOf(*in_.stack.PopCell()));
  in_.stack.truncate(base);
  return truth;
}

Outcome Vm::evaluate(const Unit& unit, ValueCell& out) {
  int base = in_.stack.count();
  Outcome o = execute(unit, 1);
  if (o == Outcome::Normal && in_.stack.count() > base) {
    ValueCell* v = in_.stack.PopCell();
    if (values::IsArray(*v)) {
      v->name ? values::CopyArray(out, *v) : values::MoveArray(out, *v);
    } else {
      out.copyScalarFrom(*v);
    }
  }
  in_.stack.truncate(base);
  return o;
}

Outcome Vm::run(const Unit& unit) {
  // An action reports its own line while it runs, and no line is in force between actions.
  int32_t& line = in_.reporter.location().currentActionLine;
  line = unit.startLine;
  Outcome o = execute(unit, 0);
  line = 0;
  if (!in_.graveyard.empty() && in_.stack.count() == 0 && held_.empty() && walks_.empty() &&
      elementBindings_ == 0) {
    in_.graveyard.release();
  }
  return o;
}

namespace {

// `+`, `-` and `*` of two Integers or two Floats, straight onto the stack: between operands of
// one kind the general rules convert nothing. False (nothing pushed) when they are needed: other
// kinds or operators, arrays, a float result that overflows.
bool QuickArithmetic(uint8_t op, const ValueCell& l, const ValueCell& r, vars::EvalStack& stack) {
  if (l.kind != r.kind || l.keys || r.keys || (op != 34 && op != 35 && op != 30)) return false;
  if (l.kind == ValueKind::Integer) {
    uint32_t a = static_cast<uint32_t>(l.value.i), b = static_cast<uint32_t>(r.value.i);
    uint32_t v = op == 34 ? a + b : op == 35 ? a - b : a * b;
    stack.PushTemp().setInt(static_cast<int32_t>(v));
    return true;
  }
  if (l.kind == ValueKind::Float) {
    double v = op == 34 ? l.value.f + r.value.f : op == 35 ? l.value.f - r.value.f
                                                           : l.value.f * r.value.f;
    if (!std::isfinite(v)) return false;
    stack.PushTemp().setFloat(v);
    return true;
  }
  return false;
}

// Runs a clean-up when the scope ends, also when an error unwinds it.
template <class F>
struct OnExit {
  F f;
  ~OnExit() { f(); }
};
template <class F>
OnExit(F) -> OnExit<F>;

}  // namespace

// The instruction loop starts on a cache-line boundary: left to the linker, its alignment moves
// with unrelated code elsewhere in the file, and a counting loop measured up to 10 % apart
// between two placements of the same machine code.
[[gnu::aligned(64)]] Outcome Vm::execute(const Unit& unit, int keep) {
  vars::EvalStack& stack = in_.stack;
  vars::VariableTable& variables = in_.variables;
  values::ErrorReporter& reporter = in_.reporter;
  const values::ArrayContext& arrays = in_.arrays;
  const values::ConvertEnv& env = in_.convertEnv();
  const vars::AssignContext& actx = in_.assignContext();
  // Whatever the unit leaves behind (stack entries, local levels, walks, switches) goes when
  // it ends, however it ends.
  const int stackBase = stack.count();
  const int levelBase = variables.levelCount();
  const size_t heldBase = held_.size(), walkBase = walks_.size(), switchBase = switches_.size(),
               keepBase = keep_.size();
  bool normalEnd = false;
  OnExit guard{[&, this] {
    // A unit that ran to its end left everything balanced but its kept values (done at End).
    if (normalEnd) return;
    stack.truncate(stackBase);
    while (variables.levelCount() > levelBase) variables.popLevel();
    if (held_.size() > heldBase) held_.resize(heldBase);
    if (walks_.size() > walkBase) walks_.resize(walkBase);
    if (switches_.size() > switchBase) switches_.resize(switchBase);
    if (keep_.size() > keepBase) keep_.resize(keepBase);
  }};
  const Instr* code = unit.code.data();
  const Instr* ip = code;
  KeyRef* const keys = keys_;  // a member: this frame recurses through user calls
  for (;;) {
    const Instr& in = *ip++;
    switch (in.op) {
      case Op::Line:
        reporter.location().currentActionLine = in.c;
        break;
      case Op::PushConst:
        stack.PushTemp().copyScalarFrom(unit.constants[in.c]);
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
      case Op::Field: {
        ValueCell* v = stack.PopCell();
        int n = static_cast<int16_t>(static_cast<uint16_t>(CellToInteger(ScalarOf(*v), env)));
        if (n < 0) {
          n = CellToInteger(in_.globalCell(vars::kNF), env);
          if (n < 0) n = 0;
        }
        if (n >= input::FieldTable::kFieldCount) n = input::FieldTable::kFieldCount - 1;
        stack.PushCell(&in_.fields.field(n));
        break;
      }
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
      case Op::Subscript: {
        int n = in.a;
        int top = stack.count();
        for (int i = 0; i < n; ++i)
          keys[i] = values::KeyOf(ScalarOf(*stack.entry(top - n + i)), env);
        ValueCell* base = stable(stack.entry(top - n - 1));
        ValueCell* element =
            base ? &values::GetElement(*base, std::span<const KeyRef>(keys, n), arrays) : nullptr;
        stack.truncate(top - n - 1);
        stack.PushCell(element);
        break;
      }
      case Op::Pop:
        stack.truncate(stack.count() - in.b);
        // At a statement's end nothing refers to the temporaries kept for it any more, unless
        // an array walk of this unit still runs over one of them.
        if (keep_.size() > keepBase && stack.count() == stackBase && walks_.size() == walkBase) {
          keep_.resize(keepBase);
        }
        // Released elements can go once no reference can be left: nothing on the stack or held,
        // no walk (its loop variable may be an element), no parameter bound to an element.
        if (!in_.graveyard.empty() && stack.count() == 0 && held_.empty() && walks_.empty() &&
            elementBindings_ == 0) {
          in_.graveyard.release();
        }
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
        bool t = CellTruth(ScalarOf(*stack.PopCell()));
        stack.PushTemp().setInt(t ? 0 : 1);
        break;
      }
      case Op::PreStep: {
        ValueCell* c = stack.PopCell();
        step(*c, in.a ? 1 : -1, in.b != 0);
        stack.PushCell(c);
        break;
      }
      case Op::PostStep: {
        ValueCell* c = stack.PopCell();
        ValueCell old;
        if (!in.b && values::IsArray(*c)) {
          values::CopyArray(old, *c);
        } else {
          old.copyScalarFrom(*c);
        }
        step(*c, in.a ? 1 : -1, in.b != 0);
        stack.PushTemp() = std::move(old);
        break;
      }
      case Op::Binary: {
        ValueCell* right = stack.PopCell();
        // The operator pushes its two operands again before it assigns: the stack must have room.
        if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
        Held& h = held_.back();
        ValueCell& left = h.ref ? *h.ref : h.temp;
        if (QuickArithmetic(in.a, left, *right, stack)) {
          held_.pop_back();
          break;
        }
        ValueCell& result = vars::BinaryOperatorStep(actx, static_cast<vars::AssignOp>(in.a), left,
                                                     in.b, *right, in.c, scratch_);
        ValueCell moved = std::move(result);
        held_.pop_back();
        stack.PushTemp() = std::move(moved);
        break;
      }
      case Op::Compare:
        compare(in.a);
        break;
      case Op::Match:
        match(in.a);
        break;
      case Op::In: {
        int n = in.a;
        int top = stack.count();
        for (int i = 0; i < n; ++i)
          keys[i] = values::KeyOf(ScalarOf(*stack.entry(top - n + i)), env);
        keys[n] = values::KeyOf(ScalarOf(*stack.entry(top - n - 2)), env);
        ValueCell* root = stack.entry(top - n - 1);
        bool found = root && values::FindElement(*root, std::span<const KeyRef>(keys, n + 1));
        stack.truncate(top - n - 2);
        stack.PushTemp().setInt(found ? 1 : 0);
        break;
      }
      case Op::Assign: {
        // `v = value` of a single value into a plain variable: shares the value, as the
        // general rule does, without the array and side-effect steps it does not need.
        if (in.a == 0) {
          int top = stack.count();
          ValueCell* r = stack.entry(top - 1);
          ValueCell* l = stack.entry(top - 2);
          if (l && r && l->name && !l->keys && !r->keys && !vars::HasAssignHook(*l)) {
            l->copyScalarFrom(*r);
            stack.truncate(top - 2);
            stack.PushCell(l);
            break;
          }
        }
        vars::Assign(actx, stack, static_cast<vars::AssignOp>(in.a), in.b, in.c, false);
        break;
      }
      case Op::Truth: {
        bool t = CellTruth(ScalarOf(*stack.PopCell()));
        stack.PushTemp().setInt(t ? 1 : 0);
        break;
      }
      case Op::OrJump:
        if (CellTruth(ScalarOf(*stack.PopCell()))) {
          stack.PushTemp().setInt(1);
          ip = code + in.c;
        }
        break;
      case Op::AndJump:
        if (!CellTruth(ScalarOf(*stack.PopCell()))) {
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
        bool t = CellTruth(ScalarOf(*v));
        // A do loop shows the value that starts its next pass (none after the last test).
        if (in.a && (in.a != compiler::kTraceDo || t) && traceOn()) trace(kTraceWords[in.a], v);
        if (t == (in.op == Op::JumpIfTrue)) ip = code + in.c;
        break;
      }
      case Op::TraceEmpty:
        if (traceOn()) trace(kTraceWords[in.a], nullptr);
        break;
      case Op::CallBuiltin:
        in_.builtins->callBuiltin(in.b, unit.calls[in.c]);
        if (in_.runControl) return Outcome::Request;
        break;
      case Op::TraceUser:
        if (traceOn()) {
          ValueCell name;
          name.setText(in_.compiled.functions[in.b].definition->name);
          trace("function_u", &name);
        }
        break;
      case Op::CallUser:
        callUser(in.b, unit.calls[in.c]);
        if (in_.runControl) return Outcome::Request;
        break;
      case Op::Raise:
        if (in.a == 0) {
          reporter.warn(unit.messages[in.b]);
        } else {
          reporter.fatal(unit.messages[in.b], in.a);
        }
        break;
      case Op::ExitValue: {
        ValueCell* v = stack.PopCell();
        in_.exitStatus =
            static_cast<int16_t>(static_cast<uint16_t>(CellToInteger(ScalarOf(*v), env)));
        break;
      }
      case Op::Request: {
        uint8_t request = in.a;
        if (request == 87) {
          ValueCell& count = variables.VariableCell(vars::kCYCLE_COUNT);
          values::AddToInteger(count, 1, env);
          if (CellToInteger(variables.VariableCell(vars::kMAX_CYCLE), env) < count.value.i) {
            request = 72;
          }
        }
        in_.runControl = request;
        return Outcome::Request;
      }
      case Op::Return:
        if (in.a) setReturnValue(stack.PopCell());
        return Outcome::Return;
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
        for (int i = 0; i < n; ++i)
          keys[i] = values::KeyOf(ScalarOf(*stack.entry(top - n + i)), env);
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
        for (int i = 0; i < n; ++i)
          keys[i] = values::KeyOf(ScalarOf(*stack.entry(top - n + i)), env);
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
        ValueCell& c = in.op == Op::StepGlobal ? variables.VariableCell(in.b)
                                               : localCell(in.b, in.c);
        if (c.kind == ValueKind::Integer && !vars::HasAssignHook(c)) {
          uint32_t v = static_cast<uint32_t>(c.value.i) + (in.a ? 1u : 0xFFFFFFFFu);
          c.value.i = static_cast<int32_t>(v);
        } else {
          step(c, in.a ? 1 : -1, false);
        }
        break;
      }
      case Op::CompareConst: {
        ValueCell* left = stack.PopCell();
        bool result = compareCells(in.a, *left, unit.constants[in.c]);
        stack.PushTemp().setInt(result ? 1 : 0);
        break;
      }
      case Op::BinaryConst: {
        ValueCell* left = stack.PopCell();
        if (stack.count() + 2 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
        const ValueCell& k = unit.constants[in.c];
        auto op = static_cast<vars::AssignOp>(in.a);
        if (QuickArithmetic(in.a, *left, k, stack)) break;
        constantOperand_.copyScalarFrom(k);
        ValueCell& result = vars::BinaryOperatorStep(actx, op, *left, in.b, constantOperand_, 0,
                                                     scratch_);
        ValueCell moved = std::move(result);
        stack.PushTemp() = std::move(moved);
        break;
      }
      case Op::CompareConstJump: {
        ValueCell* left = stack.PopCell();
        const uint8_t op = static_cast<uint8_t>(38 + (in.a & 7));
        bool result = compareCells(op, *left, unit.constants[in.b]);
        if ((in.a >> 3) && traceOn()) {
          ValueCell value;
          value.setInt(result ? 1 : 0);
          trace(kTraceWords[in.a >> 3], &value);
        }
        if (!result) ip = code + in.c;
        break;
      }
      case Op::StepRef: {
        step(*stack.PopCell(), in.a ? 1 : -1, true);
        break;
      }
      case Op::AppendGlobal: {
        // The general form pushes v once more and then two operands: room for them first.
        if (stack.count() + 1 > vars::kEvalStackSize) reporter.fatal("Stack Overflow", 6);
        ValueCell* x = stack.PopCell();
        ValueCell& v = *stack.PopCell();
        const ValueCell& xs = ScalarOf(*x);
        if (v.kind == ValueKind::String && !v.keys && !vars::HasAssignHook(v) && !xs.keys &&
            xs.kind != ValueKind::None) {
          NumberText buf;
          std::string_view add = CellText(xs, env, buf);
          values::TextRep* rep = v.value.s;
          const uint32_t len = rep->length, n = static_cast<uint32_t>(add.size());
          if (rep->refs == 1 && rep->capacity - len >= n) {
            std::memcpy(rep->bytes() + len, add.data(), n);
            rep->length = len + n;
            rep->bytes()[len + n] = '\0';
          } else {
            uint64_t want = (static_cast<uint64_t>(len) + n) * 2;
            if (want < 32) want = 32;
            if (want > 0xFFFFFFF0u) want = static_cast<uint64_t>(len) + n;
            values::TextRep* grown =
                values::TextRep::allocate(len + n, static_cast<uint32_t>(want));
            if (len) std::memcpy(grown->bytes(), rep->bytes(), len);
            if (n) std::memcpy(grown->bytes() + len, add.data(), n);
            v.adoptText(grown);
          }
          break;
        }
        // Anything else takes the general road: v x into a copy, then assigned to v.
        ValueCell& joined =
            vars::BinaryOperatorStep(actx, vars::AssignOp::Concat, v, 0, *x, 0, scratch_);
        ValueCell value = std::move(joined);
        vars::AssignCells(actx, vars::AssignOp::Assign, v, 0, value, 0, false);
        break;
      }
      case Op::End:
        normalEnd = true;
        stack.truncate(stackBase + keep);
        while (variables.levelCount() > levelBase) variables.popLevel();
        if (keep_.size() > keepBase) keep_.resize(keepBase);
        return Outcome::Normal;
    }
  }
}

namespace {

// Deep recursion runs on a chain of threads, one at a time: when the thread in use has less than
// kBodyRoom of stack left, the next function body runs on a new thread with a fresh stack while
// this one waits. So the call depth is bounded by memory, not by the size of the process stack.
constexpr size_t kBodyRoom = size_t{4} << 20;
constexpr size_t kSegmentStack = size_t{64} << 20;

}  // namespace

void Vm::runBody(const Unit& body) {
  if (!values::WithStackRoom(kBodyRoom, kSegmentStack, [&] { execute(body, 0); })) {
    in_.reporter.fatal("Stack Overflow", 6);
  }
}

// A user-function call: scalars by value, arrays by reference, a fresh set of local scopes.
void Vm::callUser(int function, const CallSite& site) {
  const CompiledFunction& f = in_.compiled.functions[function];
  const frontend::UserFunction& def = *f.definition;
  vars::VariableTable& variables = in_.variables;
  vars::EvalStack& stack = in_.stack;
  values::ErrorReporter& reporter = in_.reporter;
  const values::ConvertEnv& env = in_.convertEnv();

  if (++callDepth_ > kMaxCallDepth) {
    --callDepth_;
    reporter.fatal("Stack Overflow", 6);
  }
  struct DepthGuard {
    int& depth;
    int& elementBindings;
    int bound = 0;
    ~DepthGuard() {
      --depth;
      elementBindings -= bound;
    }
  } depthGuard{callDepth_, elementBindings_};

  const int argc = site.argc;
  const int params = def.declaredParams();
  if (argc > params && !def.varargs) {
    reporter.fatal(
        "More Arguments For Function Than Defined. Function: " + std::string(def.name.view()) + ".",
        4);
  }
  const ValueCell& check = variables.VariableCell(vars::k_arg_chk);
  if (argc < params && check.kind == ValueKind::Integer && check.value.i != 0) {
    reporter.fatal("Less Arguments For User Function Than Defined. Function: '" +
                        std::string(def.name.view()) + "'.",
                    4);
  }

  std::vector<vars::VariableTable::Level> saved = variables.saveScopes();
  struct ScopeGuard {
    vars::VariableTable& variables;
    std::vector<vars::VariableTable::Level>& saved;
    ~ScopeGuard() { variables.restoreScopes(std::move(saved)); }
  } scopeGuard{variables, saved};
  variables.pushLevel(&in_.program.localLists[def.localList]);

  const int top = stack.count();
  std::vector<ValueCell*> callerCells(static_cast<size_t>(params), nullptr);
  std::vector<bool> byReference(static_cast<size_t>(params), false);
  ValueCell* vargv = nullptr;
  for (int i = 0; i < params || i < argc; ++i) {
    ValueCell* arg = i < argc ? stack.entry(top - argc + i) : nullptr;
    if (i < params) {
      ValueCell& local = variables.LocalCell(1, i);
      if (!arg) continue;
      bool arrayParam = i < static_cast<int>(def.arrayParam.size()) && def.arrayParam[i];
      bool arrayValue =
          (i >= static_cast<int>(site.argSubscripts.size()) || site.argSubscripts[i] == 0) &&
          values::IsArray(*arg);
      if (arrayParam && !arrayValue && !arg->name) {
        reporter.fatal("Constant Passed For Function Array Parameter.", 4);
      }
      if (arrayParam || arrayValue) {
        if (arg->name) {
          variables.bindLocal(1, i, arg);
          byReference[i] = true;
          // A parameter that is an array element keeps released elements from being freed.
          if (!arg->keys && arg->dims > 0) {
            ++depthGuard.bound;
            ++elementBindings_;
          }
        } else {
          values::MoveArray(local, *arg);
          local.copyScalarFrom(*arg);
        }
      } else {
        local.copyScalarFrom(*arg);
      }
      if (arg->name) callerCells[i] = arg;
      continue;
    }
    // Extra arguments of a variable argument list: vargc counts them, vargv holds them.
    if (!vargv) {
      variables.LocalCell(1, params).setInt(argc - params);
      vargv = &variables.LocalCell(1, params + 1);
    }
    ValueCell& element = values::GetElement(*vargv, KeyRef::integer(i - params + 1), in_.arrays);
    element.copyScalarFrom(*arg);
  }
  stack.truncate(top - argc);

  bool savedContinue = continuePending_;
  continuePending_ = false;
  hasReturn_ = false;
  if (f.body) {
    // The body reports the function's lines; back in the caller, the caller's line holds again.
    int32_t& line = reporter.location().currentActionLine;
    const int32_t callerLine = line;
    line = f.body->startLine;
    runBody(*f.body);
    line = callerLine;
  }
  continuePending_ = savedContinue;
  ValueCell result;
  if (hasReturn_) {
    result = std::move(returnValue_);
    returnValue_.clearValue();
    hasReturn_ = false;
  }

  // An array built in a parameter that the caller passed as a plain variable reaches it.
  for (int i = 0; i < params; ++i) {
    if (byReference[i] || !callerCells[i]) continue;
    bool own = false;
    ValueCell* local = variables.existingLocal(1, i, &own);
    if (local && own && values::IsArray(*local)) values::MoveArray(*callerCells[i], *local);
  }
  (void)env;
  stack.PushTemp() = std::move(result);
}

}  // namespace vorin::interp
