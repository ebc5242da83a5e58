// The code generator: syntax trees to units of the virtual machine.
#include "compiler/codegen.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "frontend/constant_tables.h"
#include "vars/variable_table.h"

namespace vorin::compiler {

using compiler::CaseLabel;
using compiler::Expr;
using compiler::ExprKind;
using compiler::Stmt;
using compiler::StmtKind;

namespace {

// Subscript groups of an expression's last primary, as the run time hands them to assignment
// and to calls: a two-operand operator keeps its left operand's count.
int SubscriptCount(const Expr* e) {
  // Down the left spine without recursion: chains can be very long.
  while (e && (e->kind == ExprKind::Binary || e->kind == ExprKind::In ||
               e->kind == ExprKind::Assign || e->kind == ExprKind::PostIncrement)) {
    e = e->a;
  }
  if (!e) return 0;
  switch (e->kind) {
    case ExprKind::Subscript:
      return static_cast<int>(e->items.size);
    case ExprKind::PostIncrement:
      return SubscriptCount(e->a);
    case ExprKind::Binary:
    case ExprKind::In:
    case ExprKind::Assign:
      return SubscriptCount(e->a);
    case ExprKind::List:
      return e->items.size ? SubscriptCount(e->items[e->items.size - 1]) : 0;
    case ExprKind::Conditional: {
      int t = SubscriptCount(e->b), f = SubscriptCount(e->c);
      return t == f ? t : 0;
    }
    default:
      return 0;
  }
}

// How many values an expression leaves on the stack: one, or none for an empty operand.
int Pushes(const Expr* e) {
  if (!e || e->kind == ExprKind::Empty) return 0;
  if (e->kind == ExprKind::List) return e->items.size ? Pushes(e->items[e->items.size - 1]) : 0;
  return 1;
}

bool IsComparison(Code op) {
  return op == Code::Less || op == Code::LessEqual || op == Code::Greater ||
         op == Code::GreaterEqual || op == Code::Equal || op == Code::NotEqual;
}

class Generator {
 public:
  Generator(Unit& unit, UnitMode mode, const frontend::StringConstantTable& strings)
      : u_(unit), strings_(strings), pattern_(mode == UnitMode::Pattern) {}

  void statement(const Stmt* s);
  void expression(const Expr* e);
  void expressionList(const Expr* e) { list(e); }
  void finish() {
    emit(Op::End);
    for (const Patch& p : patches_) u_.code[p.at].c = labels_[p.label];
    for (const Instr& i : u_.code) {
      u_.opensWalks = u_.opensWalks || i.op == Op::ForInStart;
      u_.opensSwitches = u_.opensSwitches || i.op == Op::SwitchStart;
      u_.keepsTemporaries = u_.keepsTemporaries || i.op == Op::Subscript || i.op == Op::ForInStart;
    }
  }
  void setBaseLevel(int level) { level_ = level; }
  // The line the machine puts in force when it enters the unit (0: none, the unit leaves the
  // line as it finds it). Code before the unit's first newline carries line 0 and reports it.
  void setStartLine(int32_t l) {
    startLine_ = l;
    lastLine_ = l;
    u_.startLine = l;
  }
  [[gnu::noinline]] void line(int32_t l) {
    if (l == 0) l = startLine_;
    if (l != 0 && l != lastLine_) {
      emit(Op::Line, 0, 0, l);
      lastLine_ = l;
    }
  }
  [[gnu::noinline]] void underflow(int32_t l) {
    u_.messages.emplace_back("Stack Underflow");
    line(l);
    emit(Op::Raise, 4, static_cast<uint16_t>(u_.messages.size() - 1));
    emit(Op::PushNone);  // never reached; keeps the stack picture of the expression
  }

 private:
  // --- emission ---
  // The emitters stay out of line so that the recursive generators keep small frames (the
  // recursion is as deep as the program's nesting).
  [[gnu::noinline]] size_t emit(Op op, uint8_t a = 0, uint16_t b = 0, int32_t c = 0) {
    u_.code.push_back(Instr{op, a, b, c});
    fallsThrough_ = op != Op::Jump && op != Op::Request && op != Op::Return && op != Op::End;
    return u_.code.size() - 1;
  }
  [[gnu::noinline]] int newLabel() {
    labels_.push_back(-1);
    labelLines_.push_back(kNoSource);
    return static_cast<int>(labels_.size()) - 1;
  }
  // Binds a label here. The line in force at it is known when every way in (the code before it
  // and the forward jumps to it) agrees, so a one-line loop needs no line instruction; a jump
  // back to it from another line restores that line (see emitTo).
  [[gnu::noinline]] void bind(int label) {
    int32_t in = MergeLines(fallsThrough_ ? lastLine_ : kNoSource, labelLines_[label]);
    if (in == kNoSource) in = kLineUnknown;
    labels_[label] = static_cast<int32_t>(u_.code.size());
    labelLines_[label] = in;
    lastBound_ = u_.code.size();
    lastLine_ = in;
    fallsThrough_ = true;
  }
  // A Line instruction put in at `at`, in code already emitted: labels and jumps at or after it
  // move on by one (labels bound at `at` now start with the line).
  void insertLine(size_t at, int32_t l) {
    u_.code.insert(u_.code.begin() + static_cast<std::ptrdiff_t>(at), Instr{Op::Line, 0, 0, l});
    for (int32_t& pos : labels_) {
      if (pos > static_cast<int32_t>(at)) ++pos;
    }
    for (Patch& p : patches_) {
      if (p.at >= at) ++p.at;
    }
    if (lastBound_ != static_cast<size_t>(-1) && lastBound_ > at) ++lastBound_;
  }
  static constexpr int32_t kLineUnknown = -1;
  static constexpr int32_t kNoSource = INT32_MIN;
  static int32_t MergeLines(int32_t a, int32_t b) {
    if (a == kNoSource) return b;
    if (b == kNoSource) return a;
    return a == b ? a : kLineUnknown;
  }
  // A condition's jump: a comparison with a constant just before it becomes one instruction,
  // unless some jump lands between the two.
  void conditionJump(int label, TraceWord trace) {
    if (!u_.code.empty() && u_.code.back().op == Op::GlobalCompareConst &&
        lastBound_ != u_.code.size()) {
      const Instr cmp = u_.code.back();
      u_.code.pop_back();
      emitTo(Op::GlobalCompareConstJump, label, CompareJumpOperand(trace, OperandCode(cmp.a)),
             cmp.b);
      emit(Op::Operands, 0, 0, cmp.c);
      return;
    }
    const size_t n = u_.code.size();
    if (n >= 2 && u_.code[n - 2].op == Op::LocalCompareConst && u_.code[n - 1].c < 65536 &&
        lastBound_ != n && lastBound_ != n - 1) {
      const Instr cmp = u_.code[n - 2];
      const uint16_t constantIndex = static_cast<uint16_t>(u_.code[n - 1].c);
      u_.code.resize(n - 2);
      emitTo(Op::LocalCompareConstJump, label, CompareJumpOperand(trace, OperandCode(cmp.a)),
             cmp.b);
      emit(Op::Operands, 0, constantIndex, cmp.c);
      return;
    }
    if (n >= 2 && u_.code[n - 2].op == Op::VarCompareVar && lastBound_ != n &&
        lastBound_ != n - 1) {
      const Instr cmp = u_.code[n - 2];
      const Instr right = u_.code[n - 1];
      u_.code.resize(n - 2);
      emitTo(Op::VarCompareVarJump, label, CompareJumpOperand(trace, OperandCode(cmp.a)), cmp.b);
      u_.code.push_back(right);
      emit(Op::Operands, 0, 0, cmp.c);
      return;
    }
    if (n >= 1 &&
        (u_.code[n - 1].op == Op::CompareGlobal || u_.code[n - 1].op == Op::CompareLocal) &&
        lastBound_ != n) {
      const Instr cmp = u_.code[n - 1];
      u_.code.pop_back();
      const bool local = cmp.op == Op::CompareLocal;
      emitTo(local ? Op::CompareLocalJump : Op::CompareGlobalJump, label,
             CompareJumpOperand(trace, OperandCode(cmp.a)), cmp.b);
      if (local) emit(Op::Operands, 0, 0, cmp.c);
      return;
    }
    if (!u_.code.empty() && u_.code.back().op == Op::CompareConst && lastBound_ != u_.code.size() &&
        u_.code.back().c < 65536) {
      Instr& cmp = u_.code.back();
      uint16_t constantIndex = static_cast<uint16_t>(cmp.c);
      uint8_t packed = CompareJumpOperand(trace, OperandCode(cmp.a));
      u_.code.pop_back();
      emitTo(Op::CompareConstJump, label, packed, constantIndex);
      return;
    }
    emitTo(Op::JumpIfFalse, label, trace);
  }
  [[gnu::noinline]] void emitTo(Op op, int label, uint8_t a = 0, uint16_t b = 0) {
    if (labels_[label] < 0) {
      labelLines_[label] = MergeLines(labelLines_[label], lastLine_);
    } else if (labelLines_[label] > 0 && labelLines_[label] != lastLine_) {
      // Back to a label whose code counts on a line that is not in force here: an unconditional
      // jump sets it on its way; a conditional one (which must not change the line of the code
      // after it) leaves it to the label, which sets it from now on.
      if (op == Op::Jump) {
        emit(Op::Line, 0, 0, labelLines_[label]);
        lastLine_ = labelLines_[label];
      } else {
        insertLine(static_cast<size_t>(labels_[label]), labelLines_[label]);
        labelLines_[label] = kLineUnknown;
      }
    }
    size_t at = emit(op, a, b, 0);
    patches_.push_back({at, label});
  }
  int32_t constant(values::ValueCell&& cell) {
    u_.constants.push_back(std::move(cell));
    return static_cast<int32_t>(u_.constants.size() - 1);
  }
  // The constant pool entry of a constant. Kept out of line: `expression` recurses as deep as
  // the program nests, so its own frame must stay small.
  [[gnu::noinline]] int32_t constantOf(const Expr* e) {
    values::ValueCell c;
    switch (e->kind) {
      case ExprKind::Integer:
        c.setInt(e->intValue);
        break;
      case ExprKind::Float:
        c.setFloat(e->floatValue);
        break;
      case ExprKind::String:
        c.setText(strings_.text(e->index));
        break;
      case ExprKind::Regex:
        c.setRegex(e->index);
        break;
      default:
        c.setChar(e->ch);
        break;
    }
    return constant(std::move(c));
  }
  static bool IsPlainConstant(const Expr* e) {
    return e && (e->kind == ExprKind::Integer || e->kind == ExprKind::Float ||
                 e->kind == ExprKind::String || e->kind == ExprKind::Char);
  }
  // An expression whose value nobody uses: `v++;` on a variable needs no value at all.
  void discard(const Expr* e) {
    if (e && (e->kind == ExprKind::PostIncrement || e->kind == ExprKind::PreIncrement)) {
      const Expr* v = e->a;
      uint8_t up = e->op == Code::Increment ? 1 : 0;
      if (v->kind == ExprKind::Global && v->index != vars::kNF) {
        line(e->line);
        emit(Op::StepGlobal, up, v->index);
        return;
      }
      if (v->kind == ExprKind::Local) {
        line(e->line);
        emit(Op::StepLocal, up, v->index, localOperand(v->level));
        return;
      }
      if (v->kind == ExprKind::Subscript) {
        expression(v);
        line(e->line);
        stepElement(kStepStatement, up);
        return;
      }
    }
    // `v = v x;`: the text is appended to v's own when nobody else holds it.
    if (e && e->kind == ExprKind::Assign && e->op == Code::End && e->a->kind == ExprKind::Global &&
        e->a->index != vars::kNF && e->b && e->b->kind == ExprKind::Binary &&
        e->b->op == Code::Concat && e->b->a->kind == ExprKind::Global &&
        e->b->a->index == e->a->index && Pushes(e->b->b) == 1) {
      emit(Op::PushGlobal, 0, e->a->index);
      expression(e->b->b);
      line(e->line);
      emit(Op::AppendGlobal, 0, e->a->index);
      return;
    }
    // `v op= w op2 constant;` of globals on one line: one instruction.
    if (e && e->kind == ExprKind::Assign && e->a->kind == ExprKind::Global &&
        e->a->index != vars::kNF && e->b && e->b->kind == ExprKind::Binary &&
        !IsComparison(e->b->op) && e->b->op != Code::Match && e->b->op != Code::NoMatch &&
        e->b->a && e->b->a->kind == ExprKind::Global && e->b->a->index != vars::kNF &&
        IsPlainConstant(e->b->b) && e->b->line == e->line && !regexTestsRecord()) {
      line(e->line);
      emit(Op::AssignGlobalBinaryConst, e->op == Code::End ? 0 : CodeOperand(e->op), e->a->index,
           constantOf(e->b->b));
      emit(Op::Operands, CodeOperand(e->b->op), e->b->a->index);
      return;
    }
    list(e);
    // An assignment whose value would be popped right away pushes none, unless some jump lands
    // on the pop.
    if (Pushes(e) == 1 && !u_.code.empty() && u_.code.back().op == Op::Assign &&
        lastBound_ != u_.code.size()) {
      u_.code.back().c |= kAssignStatement;
      return;
    }
    pop(Pushes(e));
  }
  // The step of an element just subscripted: one instruction with the Subscript before it when
  // nothing jumps in between.
  [[gnu::noinline]] void stepElement(uint16_t form, bool up) {
    const size_t n = u_.code.size();
    if (n > 0 && u_.code[n - 1].op == Op::Subscript && u_.code[n - 1].b == 0 && lastBound_ != n) {
      Instr& sub = u_.code[n - 1];
      sub.op = Op::SubscriptStep;
      sub.b = static_cast<uint16_t>(form | (up ? kStepUp : 0));
      return;
    }
    if (form == kStepStatement) {
      emit(Op::StepRef, up ? 1 : 0);
    } else {
      emit(form == kStepBefore ? Op::PreStep : Op::PostStep, up ? 1 : 0, 1);
    }
  }
  [[gnu::noinline]] void pop(int n) {
    if (n > 0) emit(Op::Pop, 0, static_cast<uint16_t>(n));
  }

  // --- expressions ---
  void list(const Expr* e);  // every item, the last one's value kept
  [[gnu::noinline]] void arguments(const Expr* call, Op op);
  // The right operand and the operator of a two-operand node whose left operand is on the stack.
  [[gnu::noinline]] void binaryTail(const Expr* e, int leftCount);
  [[gnu::noinline]] void matchOperator(const Expr* e);
  // An operator whose operand is missing (`1, +`): the run ends with the stack error the
  // evaluator would meet, instead of reading below its operands.
  [[gnu::noinline]] bool missingOperand(const Expr* e);
  void primaryWithPrefix(const Expr* e, int& prefixKeys);
  bool regexTestsRecord() const { return pattern_ && !matchOperand_ && !regexValue_; }

  // --- statements ---
  struct Construct {
    enum Kind { Loop, Switch } kind;
    int breakLabel;
    int continueLabel;  // loops
    int level;          // local levels in force where the construct began
  };
  void closeLocalsTo(int level) {
    if (level < level_) emit(Op::LocalClose, 0, 0, level);
  }
  void breakStatement();
  void continueStatement();
  void loopBody(const Stmt* body, int breakLabel, int continueLabel);
  void switchStatement(const Stmt* s);
  void block(const Stmt* s, bool sequence);

  struct Patch {
    size_t at;
    int label;
  };
  Unit& u_;
  const frontend::StringConstantTable& strings_;
  bool pattern_;
  bool matchOperand_ = false;
  bool regexValue_ = false;
  int32_t startLine_ = 0;
  int32_t lastLine_ = kLineUnknown;  // the line in force at this point of the code
  bool fallsThrough_ = true;         // control can reach this point from the code before it
  size_t lastBound_ = static_cast<size_t>(-1);  // code position of the latest label
  std::vector<int32_t> labels_;
  // Per label: before it is bound, the line the forward jumps to it carry (kNoSource: none);
  // after, the line in force at it.
  std::vector<int32_t> labelLines_;
  std::vector<Patch> patches_;
  std::vector<Construct> constructs_;
  int level_ = 0;  // local levels open at this point of the code (static)
  // The local list of each level a `local` statement of this unit declared (-1: none).
  std::vector<int> levelLists_;
  int32_t localOperand(int level) const {
    int list = static_cast<size_t>(level) < levelLists_.size() ? levelLists_[level] : -1;
    return LocalOperand(level, list);
  }
  // Exit labels of the blocks opened inside the innermost case body, innermost last; a pending
  // `continue` leaves them one by one and the case body itself goes on.
  std::vector<std::vector<int>> caseBlocks_;
};

void Generator::list(const Expr* e) {
  if (e && e->kind == ExprKind::List) {
    for (uint32_t i = 0; i < e->items.size; ++i) {
      expression(e->items[i]);
      if (i + 1 < e->items.size) pop(Pushes(e->items[i]));
    }
    return;
  }
  expression(e);
}

void Generator::binaryTail(const Expr* e, int leftCount) {
  if (Pushes(e->b) == 0) {
    emit(Op::Pop, 0, 1);  // the left operand; the underflow ends the run anyway
    missingOperand(e);
    return;
  }
  if (IsPlainConstant(e->b)) {
    // A constant right operand needs no trip through the stack.
    line(e->line);
    if (IsComparison(e->op)) {
      emit(Op::CompareConst, CodeOperand(e->op), 0, constantOf(e->b));
    } else {
      emit(Op::BinaryConst, CodeOperand(e->op), static_cast<uint16_t>(leftCount), constantOf(e->b));
    }
    return;
  }
  const Expr* r = e->b;
  if (r->kind == ExprKind::Local || (r->kind == ExprKind::Global && !regexTestsRecord())) {
    // A plain variable as the right operand is read from its cell where the operator runs.
    line(e->line);
    const bool local = r->kind == ExprKind::Local;
    const int32_t where = local ? localOperand(r->level) : 0;
    // A left operand that is a plain variable pushed just before (nothing jumps in between)
    // is read in the same instruction.
    const size_t n = u_.code.size();
    if (n > 0 && lastBound_ != n &&
        (u_.code[n - 1].op == Op::PushGlobal || u_.code[n - 1].op == Op::PushLocal)) {
      const Instr left = u_.code[n - 1];
      u_.code.pop_back();
      const uint8_t locals =
          (left.op == Op::PushLocal ? kVarLeftLocal : 0) | (local ? kVarRightLocal : 0);
      emit(IsComparison(e->op) ? Op::VarCompareVar : Op::VarBinaryVar, CodeOperand(e->op), left.b,
           left.c);
      emit(Op::Operands, locals, r->index, where);
      return;
    }
    if (IsComparison(e->op)) {
      emit(local ? Op::CompareLocal : Op::CompareGlobal, CodeOperand(e->op), r->index, where);
    } else if (local) {
      emit(Op::BinaryLocal, CodeOperand(e->op), r->index, where);
      emit(Op::Operands, 0, static_cast<uint16_t>(leftCount));
    } else {
      emit(Op::BinaryGlobal, CodeOperand(e->op), r->index, leftCount);
    }
    return;
  }
  emit(Op::Hold);
  expression(e->b);
  line(e->line);
  if (IsComparison(e->op)) {
    emit(Op::Compare, CodeOperand(e->op));
  } else {
    emit(Op::Binary, CodeOperand(e->op), static_cast<uint16_t>(leftCount), SubscriptCount(e->b));
  }
}

void Generator::matchOperator(const Expr* e) {
  bool saved = matchOperand_;
  matchOperand_ = true;
  expression(e->a);
  emit(Op::Hold);
  expression(e->b);
  matchOperand_ = saved;
  line(e->line);
  emit(Op::Match, CodeOperand(e->op));
}

bool Generator::missingOperand(const Expr* e) {
  auto empty = [](const Expr* x) { return !x || Pushes(x) == 0; };
  bool missing = false;
  switch (e->kind) {
    case ExprKind::Field:
    case ExprKind::MatchedText:
    case ExprKind::Unary:
    case ExprKind::PreIncrement:
    case ExprKind::PostIncrement:
      missing = empty(e->a);
      break;
    case ExprKind::Binary:
    case ExprKind::In:
    case ExprKind::Assign:
      missing = empty(e->a) || empty(e->b);
      break;
    case ExprKind::Subscript:
      missing = empty(e->a);
      for (Expr* group : e->items) missing = missing || empty(group);
      break;
    case ExprKind::Conditional:
      missing = empty(e->a);
      break;
    case ExprKind::Logical:
      for (Expr* item : e->items) missing = missing || empty(item);
      break;
    default:
      break;
  }
  if (!missing) return false;
  underflow(e->line);
  return true;
}

void Generator::arguments(const Expr* call, Op op) {
  bool saved = regexValue_;
  regexValue_ = true;
  CallSite site;
  site.parenthesized = call->parenthesized;
  for (Expr* arg : call->items) {
    expression(arg);
    site.argSubscripts.push_back(static_cast<uint8_t>(SubscriptCount(arg)));
  }
  regexValue_ = saved;
  site.argc = static_cast<uint16_t>(call->items.size);
  u_.calls.push_back(std::move(site));
  line(call->line);
  emit(op, 0, call->index, static_cast<int32_t>(u_.calls.size() - 1));
}

// An array operand of `in`, `for (k in ...)` and `delete`: the array cell and then its leading
// subscripts as key values, so that nothing is created to look them up.
void Generator::primaryWithPrefix(const Expr* e, int& prefixKeys) {
  prefixKeys = 0;
  if (e->kind == ExprKind::Subscript) {
    expression(e->a);
    for (Expr* group : e->items) list(group);
    prefixKeys = static_cast<int>(e->items.size);
    return;
  }
  expression(e);
}

// The kinds that have operands, which missingOperand examines, are the ExprKind range Field to
// Assign: one test of the range keeps the check off constants and variables.
constexpr bool HasOperands(ExprKind k) {
  return k >= ExprKind::Field && k <= ExprKind::Assign;
}
static_assert(!HasOperands(ExprKind::Local) && HasOperands(ExprKind::Field) &&
              HasOperands(ExprKind::MatchedText) && HasOperands(ExprKind::Unary) &&
              HasOperands(ExprKind::PreIncrement) && HasOperands(ExprKind::PostIncrement) &&
              HasOperands(ExprKind::Subscript) && HasOperands(ExprKind::Binary) &&
              HasOperands(ExprKind::In) && HasOperands(ExprKind::Logical) &&
              HasOperands(ExprKind::Conditional) && HasOperands(ExprKind::Assign) &&
              !HasOperands(ExprKind::BuiltinCall));

void Generator::expression(const Expr* e) {
  if (!e) return;
  if (HasOperands(e->kind) && missingOperand(e)) return;
  switch (e->kind) {
    case ExprKind::Integer:
    case ExprKind::Float:
    case ExprKind::String:
    case ExprKind::Char:
      emit(Op::PushConst, 0, 0, constantOf(e));
      return;
    case ExprKind::Regex: {
      if (regexTestsRecord()) {
        line(e->line);
        emit(Op::PushRegexMatch, 0, e->index);
        return;
      }
      emit(Op::PushConst, 0, 0, constantOf(e));
      return;
    }
    case ExprKind::Global:
      if (e->index == vars::kNF) {
        emit(Op::PushNF);
      } else if (regexTestsRecord()) {
        line(e->line);
        emit(Op::PushGlobalPattern, 0, e->index);
      } else {
        emit(Op::PushGlobal, 0, e->index);
      }
      return;
    case ExprKind::Local:
      emit(Op::PushLocal, 0, e->index, localOperand(e->level));
      return;
    case ExprKind::Field:
      // `$k` for a number k of a field: the field is known here.
      if (e->a && e->a->kind == ExprKind::Integer && e->a->intValue >= 0 &&
          e->a->intValue < kFieldConstLimit) {
        line(e->line);
        emit(Op::FieldConst, 0, static_cast<uint16_t>(e->a->intValue));
        return;
      }
      if (e->a && e->a->kind == ExprKind::Global && !regexTestsRecord()) {
        line(e->line);
        emit(Op::FieldGlobal, 0, e->a->index);
        return;
      }
      expression(e->a);
      line(e->line);
      emit(Op::Field);
      return;
    case ExprKind::MatchedText:
      expression(e->a);
      line(e->line);
      emit(Op::MatchedText);
      return;
    case ExprKind::Unary:
      expression(e->a);
      line(e->line);
      if (e->op == Code::Minus)
        emit(Op::Negate);
      else if (e->op == Code::Complement)
        emit(Op::Complement);
      else if (e->op == Code::Not)
        emit(Op::Not);
      return;  // unary plus passes its operand on unchanged
    case ExprKind::PreIncrement:
    case ExprKind::PostIncrement:
      expression(e->a);
      line(e->line);
      if (e->a->kind == ExprKind::Subscript) {
        stepElement(e->kind == ExprKind::PreIncrement ? kStepBefore : kStepAfter,
                    e->op == Code::Increment);
        return;
      }
      emit(e->kind == ExprKind::PreIncrement ? Op::PreStep : Op::PostStep,
           e->op == Code::Increment ? 1 : 0, 0);
      return;
    case ExprKind::Subscript:
      expression(e->a);
      for (Expr* group : e->items) list(group);
      line(e->line);
      emit(Op::Subscript, static_cast<uint8_t>(e->items.size), 0);
      return;
    case ExprKind::Binary: {
      // A left-associative chain (a + b + c ...) is as deep as it is long: walk its left spine
      // with a loop, innermost operator first. Match operators read their left operand in
      // match-operand mode, so the walk stops at them.
      std::vector<const Expr*> spine;
      const Expr* x = e;
      while (x->kind == ExprKind::Binary && x->op != Code::Match && x->op != Code::NoMatch) {
        spine.push_back(x);
        x = x->a;
      }
      if (spine.empty()) {
        matchOperator(e);
        return;
      }
      if (Pushes(x) == 0) {
        missingOperand(spine.back());
        return;
      }
      // Every operator of the spine has the leftmost operand's subscript count.
      const int leftCount = SubscriptCount(x);
      auto it = spine.rbegin();
      // A global with a constant (`i < n`, `i * 0.5`): one instruction reads the variable.
      const Expr* first = *it;
      if (x->kind == ExprKind::Global && x->index != vars::kNF && !regexTestsRecord() &&
          IsPlainConstant(first->b)) {
        line(first->line);
        emit(IsComparison(first->op) ? Op::GlobalCompareConst : Op::GlobalBinaryConst,
             CodeOperand(first->op), x->index, constantOf(first->b));
        ++it;
      } else if (x->kind == ExprKind::Local && IsPlainConstant(first->b)) {
        line(first->line);
        emit(IsComparison(first->op) ? Op::LocalCompareConst : Op::LocalBinaryConst,
             CodeOperand(first->op), x->index, localOperand(x->level));
        emit(Op::Operands, 0, 0, constantOf(first->b));
        ++it;
      } else {
        expression(x);
      }
      for (; it != spine.rend(); ++it) binaryTail(*it, leftCount);
      return;
    }
    case ExprKind::In: {
      expression(e->a);
      int prefix = 0;
      primaryWithPrefix(e->b, prefix);
      line(e->line);
      emit(Op::In, static_cast<uint8_t>(prefix));
      return;
    }
    case ExprKind::Logical: {
      int end = newLabel();
      bool isOr = e->op == Code::Or;
      expression(e->items[0]);
      for (uint32_t i = 1; i < e->items.size; ++i) {
        line(e->line);
        emitTo(isOr ? Op::OrJump : Op::AndJump, end);
        expression(e->items[i]);
        emit(Op::Truth);
      }
      bind(end);
      return;
    }
    case ExprKind::Conditional: {
      int otherwise = newLabel(), end = newLabel();
      expression(e->a);
      conditionJump(otherwise, kTraceNone);
      list(e->b);
      emitTo(Op::Jump, end);
      bind(otherwise);
      list(e->c);
      bind(end);
      return;
    }
    case ExprKind::Assign:
      expression(e->a);
      expression(e->b);
      line(e->line);
      emit(Op::Assign, e->op == Code::End ? 0 : CodeOperand(e->op),
           static_cast<uint16_t>(SubscriptCount(e->a)), SubscriptCount(e->b));
      return;
    case ExprKind::BuiltinCall:
      arguments(e, Op::CallBuiltin);
      return;
    case ExprKind::UserCall:
      emit(Op::TraceUser, 0, e->index);
      arguments(e, Op::CallUser);
      return;
    case ExprKind::Group:
      if (e->a) {
        list(e->a);
        if (Pushes(e->a) == 0) emit(Op::PushNone);
      } else {
        emit(Op::PushNone);
      }
      return;
    case ExprKind::List:
      list(e);
      return;
    case ExprKind::Empty:
      return;
    case ExprKind::RuntimeError:
      u_.messages.emplace_back(e->message ? e->message : "");
      line(e->line);
      emit(Op::Raise, static_cast<uint8_t>(e->severity),
           static_cast<uint16_t>(u_.messages.size() - 1));
      emit(Op::PushNone);  // never reached; keeps the stack picture of the expression
      return;
  }
}

void Generator::breakStatement() {
  for (auto it = constructs_.rbegin(); it != constructs_.rend(); ++it) {
    closeLocalsTo(it->level);
    emitTo(Op::Jump, it->breakLabel);
    return;
  }
}

// `continue`: straight to the loop's next round, unless a switch lies in between. Inside a case
// body it only leaves the blocks it stands in; the rest of the case body runs, and the switch
// passes the continue on when that body ends.
void Generator::continueStatement() {
  for (auto it = constructs_.rbegin(); it != constructs_.rend(); ++it) {
    if (it->kind == Construct::Switch) {
      emit(Op::SetContinue);
      if (!caseBlocks_.empty() && !caseBlocks_.back().empty()) {
        emitTo(Op::Jump, caseBlocks_.back().back());
      }
      return;
    }
    closeLocalsTo(it->level);
    emitTo(Op::Jump, it->continueLabel);
    return;
  }
}

void Generator::loopBody(const Stmt* body, int breakLabel, int continueLabel) {
  constructs_.push_back({Construct::Loop, breakLabel, continueLabel, level_});
  caseBlocks_.push_back({});  // a loop inside a case body ends the reach of a pending continue
  statement(body);
  caseBlocks_.pop_back();
  constructs_.pop_back();
}

void Generator::block(const Stmt* s, bool sequence) {
  int levelAtStart = level_;
  bool insideCase =
      !caseBlocks_.empty() && !constructs_.empty() && constructs_.back().kind == Construct::Switch;
  int exit = -1;
  if (!sequence && insideCase) {
    exit = newLabel();
    caseBlocks_.back().push_back(exit);
  }
  for (const Stmt* st : s->stmts) statement(st);
  if (exit >= 0) {
    caseBlocks_.back().pop_back();
    bind(exit);
  }
  if (!sequence) {
    if (level_ > levelAtStart) emit(Op::LocalClose, 0, 0, levelAtStart);
    level_ = levelAtStart;
    // A continue that left this block leaves the enclosing block too, up to the case body.
    if (exit >= 0 && !caseBlocks_.back().empty()) {
      emitTo(Op::JumpIfContinue, caseBlocks_.back().back());
    }
  }
}

// A switch runs its labels in up to two passes over the same code, with a SwitchState (the value,
// the pass, whether control is falling through, whether a default label was reached):
//
//   <value> SwitchStart                 pops the value; pass 1, not falling through
//   first:
//   case label:   SwitchCase body       falling through: straight into the body
//                 SwitchPass2Skip next  pass 2 tests no case label
//                 <label value> SwitchCaseTest next
//                                       pops the label; a match falls into the body (and from
//                                       then on falls through), no match goes to `next`
//   default:      SwitchDefault next    notes the default; pass 1 skips its body, pass 2 falls
//                                       into it and falls through from there
//                 body: <statements> JumpIfContinue exit
//                 next: ... the following label
//   passEnd:      SwitchPassEnd first   pass 1 that reached a default: pass 2 from `first`
//   exit:         SwitchEnd             drops the state (break jumps here)
//                 JumpIfContinue pending  a continue noted in a case body acts here
//
// So pass 1 finds the first case that matches and runs on from its body through the bodies after
// it, a default's body excepted; when it reaches the end having met a default label, pass 2 runs
// from the default's body on. A `continue` inside a case
// body (SetContinue) leaves the blocks it stands in but not the switch; the JumpIfContinue after
// the body leaves the switch, and the one after SwitchEnd carries the continue to the enclosing
// loop or switch.
void Generator::switchStatement(const Stmt* s) {
  expression(s->expr);
  line(s->line);
  emit(Op::SwitchStart);
  ++u_.maxSwitchDepth;
  int exit = newLabel(), passEnd = newLabel(), first = newLabel(), pending = newLabel();
  constructs_.push_back({Construct::Switch, exit, -1, level_});
  bind(first);
  // The switch body: its labels, and any statements outside them, in order.
  const Stmt* body = s->body;
  std::vector<const Stmt*> items;
  if (body && body->kind == StmtKind::Block) {
    for (const Stmt* st : body->stmts) items.push_back(st);
  } else if (body) {
    items.push_back(body);
  }
  int levelAtStart = level_;
  for (const Stmt* st : items) {
    if (st->kind != StmtKind::CaseLabels) {
      statement(st);
      continue;
    }
    for (uint32_t i = 0; i < st->labels.size; ++i) {
      const CaseLabel& label = st->labels[i];
      int next = newLabel(), bodyLabel = newLabel();
      line(label.line);
      if (label.isDefault) {
        emitTo(Op::SwitchDefault, next);
      } else {
        emitTo(Op::SwitchCase, bodyLabel);
        emitTo(Op::SwitchPass2Skip, next);
        list(label.value);
        line(label.line);
        emitTo(Op::SwitchCaseTest, next);
      }
      bind(bodyLabel);
      if (label.body) {
        caseBlocks_.push_back({});
        block(label.body, true);
        caseBlocks_.pop_back();
        emitTo(Op::JumpIfContinue, exit);
      }
      bind(next);
    }
  }
  if (level_ > levelAtStart) emit(Op::LocalClose, 0, 0, levelAtStart);
  level_ = levelAtStart;
  bind(passEnd);
  emitTo(Op::SwitchPassEnd, first);
  bind(exit);
  emit(Op::SwitchEnd);
  constructs_.pop_back();
  emitTo(Op::JumpIfContinue, pending);
  int done = newLabel();
  emitTo(Op::Jump, done);
  bind(pending);
  // The continue noted inside a case body now acts where the switch stands.
  bool outerSwitch = false;
  for (auto it = constructs_.rbegin(); it != constructs_.rend(); ++it) {
    outerSwitch = it->kind == Construct::Switch;
    break;
  }
  if (outerSwitch) {
    if (!caseBlocks_.empty() && !caseBlocks_.back().empty()) {
      emitTo(Op::Jump, caseBlocks_.back().back());
    }
  } else if (!constructs_.empty()) {
    emit(Op::ClearContinue);
    continueStatement();
  } else {
    emit(Op::ClearContinue);
  }
  bind(done);
}

void Generator::statement(const Stmt* s) {
  if (!s) return;
  line(s->line);
  switch (s->kind) {
    case StmtKind::Empty:
      return;
    case StmtKind::Expression:
      discard(s->expr);
      return;
    case StmtKind::Block:
      block(s, false);
      return;
    case StmtKind::Sequence:
      block(s, true);
      return;
    case StmtKind::If: {
      int otherwise = newLabel(), end = newLabel();
      list(s->expr);
      line(s->line);
      conditionJump(otherwise, kTraceIf);
      statement(s->body);
      if (s->elseBody) emitTo(Op::Jump, end);
      bind(otherwise);
      statement(s->elseBody);
      bind(end);
      return;
    }
    case StmtKind::While: {
      int test = newLabel(), exit = newLabel();
      bind(test);
      line(s->line);
      list(s->expr);
      conditionJump(exit, kTraceWhile);
      loopBody(s->body, exit, test);
      emitTo(Op::Jump, test);
      bind(exit);
      return;
    }
    case StmtKind::Do: {
      int top = newLabel(), test = newLabel(), exit = newLabel();
      emit(Op::TraceEmpty, kTraceDo);
      bind(top);
      loopBody(s->body, exit, test);
      bind(test);
      line(s->line2);
      list(s->expr);
      emitTo(Op::JumpIfTrue, top, kTraceDo);
      bind(exit);
      return;
    }
    case StmtKind::For: {
      int test = newLabel(), next = newLabel(), exit = newLabel();
      if (s->expr2) discard(s->expr2);
      bind(test);
      if (s->expr && Pushes(s->expr) > 0) {
        line(s->line);
        list(s->expr);
        conditionJump(exit, kTraceFor);
      }
      loopBody(s->body, exit, next);
      bind(next);
      if (s->expr3) {
        line(s->line);
        discard(s->expr3);
      }
      // `i++` and the jump back in one, when the jump needs no line of its own.
      if (!u_.code.empty() && u_.code.back().op == Op::StepGlobal && lastBound_ != u_.code.size() &&
          (labelLines_[test] <= 0 || labelLines_[test] == lastLine_)) {
        const Instr step = u_.code.back();
        u_.code.pop_back();
        emitTo(Op::StepGlobalJump, test, step.a, step.b);
      } else {
        emitTo(Op::Jump, test);
      }
      bind(exit);
      return;
    }
    case StmtKind::ForIn: {
      int next = newLabel(), exit = newLabel(), done = newLabel();
      expression(s->expr);
      int prefix = 0;
      if (s->expr2) {
        primaryWithPrefix(s->expr2, prefix);
      } else {
        emit(Op::PushNone);
      }
      line(s->line);
      emit(Op::ForInStart, static_cast<uint8_t>(prefix));
      bind(next);
      emitTo(Op::ForInNext, exit);
      loopBody(s->body, exit, next);
      emitTo(Op::Jump, next);
      bind(exit);
      emit(Op::ForInEnd);
      bind(done);
      return;
    }
    case StmtKind::Switch:
      switchStatement(s);
      return;
    case StmtKind::CaseLabels:
      return;  // only inside a switch body, handled there
    case StmtKind::Break:
      breakStatement();
      return;
    case StmtKind::Continue:
      continueStatement();
      return;
    case StmtKind::Next:
      emit(Op::Request, CodeOperand(Code::Next));
      return;
    case StmtKind::EndFile:
      emit(Op::Request, CodeOperand(Code::EndFile));
      return;
    case StmtKind::Cycle:
      emit(Op::Request, CodeOperand(Code::Cycle));
      return;
    case StmtKind::Exit:
      if (s->expr && Pushes(s->expr) > 0) {
        list(s->expr);
        line(s->line);
        emit(Op::ExitValue);
      }
      emit(Op::Request, CodeOperand(Code::Exit));
      return;
    case StmtKind::Return:
      if (s->expr && Pushes(s->expr) > 0) {
        list(s->expr);
        emit(Op::Return, 1);
      } else {
        emit(Op::Return, 0);
      }
      return;
    case StmtKind::Delete: {
      int keys = 0;
      primaryWithPrefix(s->expr, keys);
      line(s->line);
      emit(Op::Delete, static_cast<uint8_t>(keys));
      return;
    }
    case StmtKind::DeleteA:
      expression(s->expr);
      line(s->line);
      emit(Op::DeleteA);
      return;
    case StmtKind::Local:
      emit(Op::LocalOpen, 0, s->localList, s->localLevel);
      if (levelLists_.size() <= s->localLevel) levelLists_.resize(s->localLevel + 1u, -1);
      levelLists_[s->localLevel] = s->localList;
      level_ = s->localLevel + 1;
      list(s->expr);
      pop(Pushes(s->expr));
      return;
  }
}

}  // namespace

std::unique_ptr<Unit> GenerateUnit(const Stmt& body, UnitMode mode,
                                   const frontend::StringConstantTable& strings, int baseLevel) {
  auto unit = std::make_unique<Unit>();
  Generator g(*unit, mode, strings);
  g.setBaseLevel(baseLevel);
  g.setStartLine(body.line);
  g.statement(&body);
  g.finish();
  return unit;
}

std::unique_ptr<Unit> GenerateExpression(const Expr& expression,
                                         const frontend::StringConstantTable& strings) {
  auto unit = std::make_unique<Unit>();
  Generator g(*unit, UnitMode::Action, strings);
  g.expressionList(&expression);
  // A list that leaves no value (an empty text, `;`): the value taken from the stack is not there.
  if (Pushes(&expression) == 0) g.underflow(expression.line);
  g.line(expression.line);
  g.finish();
  return unit;
}

std::unique_ptr<Unit> GeneratePattern(const Expr& pattern,
                                      const frontend::StringConstantTable& strings,
                                      int32_t startLine) {
  auto unit = std::make_unique<Unit>();
  if (pattern.kind == ExprKind::Regex) unit->bareRegex = pattern.index;
  Generator g(*unit, UnitMode::Pattern, strings);
  g.setStartLine(startLine);
  g.expression(&pattern);
  g.line(pattern.line);
  g.finish();
  return unit;
}

namespace {

const char* OpName(Op op) {
  static const char* const names[] = {"Line",
                                      "PushConst",
                                      "PushRegexMatch",
                                      "PushGlobal",
                                      "PushGlobalPattern",
                                      "PushLocal",
                                      "PushNF",
                                      "PushNone",
                                      "Field",
                                      "MatchedText",
                                      "Subscript",
                                      "Pop",
                                      "Hold",
                                      "Negate",
                                      "Complement",
                                      "Not",
                                      "PreStep",
                                      "PostStep",
                                      "Binary",
                                      "Compare",
                                      "Match",
                                      "In",
                                      "Assign",
                                      "Truth",
                                      "OrJump",
                                      "AndJump",
                                      "Jump",
                                      "JumpIfFalse",
                                      "JumpIfTrue",
                                      "TraceEmpty",
                                      "CallBuiltin",
                                      "CallUser",
                                      "TraceUser",
                                      "Raise",
                                      "ExitValue",
                                      "Request",
                                      "Return",
                                      "LocalOpen",
                                      "LocalClose",
                                      "ForInStart",
                                      "ForInNext",
                                      "ForInEnd",
                                      "SwitchStart",
                                      "SwitchCase",
                                      "SwitchPass2Skip",
                                      "SwitchCaseTest",
                                      "SwitchDefault",
                                      "SwitchPassEnd",
                                      "SwitchEnd",
                                      "SetContinue",
                                      "JumpIfContinue",
                                      "ClearContinue",
                                      "Delete",
                                      "DeleteA",
                                      "StepGlobal",
                                      "StepLocal",
                                      "CompareConst",
                                      "BinaryConst",
                                      "StepRef",
                                      "AppendGlobal",
                                      "CompareConstJump",
                                      "FieldConst",
                                      "GlobalBinaryConst",
                                      "GlobalCompareConst",
                                      "GlobalCompareConstJump",
                                      "AssignGlobalBinaryConst",
                                      "StepGlobalJump",
                                      "LocalBinaryConst",
                                      "LocalCompareConst",
                                      "LocalCompareConstJump",
                                      "BinaryLocal",
                                      "BinaryGlobal",
                                      "CompareLocal",
                                      "CompareGlobal",
                                      "CompareGlobalJump",
                                      "CompareLocalJump",
                                      "FieldGlobal",
                                      "VarBinaryVar",
                                      "VarCompareVar",
                                      "VarCompareVarJump",
                                      "SubscriptStep",
                                      "Operands",
                                      "End"};
  static_assert(sizeof names / sizeof names[0] == static_cast<size_t>(Op::End) + 1);
  size_t i = static_cast<size_t>(op);
  return i < sizeof names / sizeof names[0] ? names[i] : "?";
}

}  // namespace

std::string Disassemble(const Unit& unit) {
  std::string out;
  char buf[96];
  for (size_t i = 0; i < unit.code.size(); ++i) {
    const Instr& in = unit.code[i];
    std::snprintf(buf, sizeof buf, "%3zu %-16s %u %u %d\n", i, OpName(in.op), in.a, in.b, in.c);
    out += buf;
  }
  return out;
}

}  // namespace vorin::compiler
