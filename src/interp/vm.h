// The virtual machine: runs units on the evaluation stack, calls user functions, and keeps the
// run-time state of loops over arrays, switches and the statement trace. Its code is split by job,
// as Lua splits lvm, ldo and ldebug: vm.cpp is the instruction loop and the operators it applies
// (read its opening comment first), call.cpp enters units and calls user functions, trace.cpp is
// the statement trace.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "compiler/bytecode.h"
#include "regex/program.h"
#include "values/array.h"
#include "values/value_cell.h"

namespace vorin::frontend {
struct UserFunction;
}

namespace vorin::interp {

// The instruction set the compiler generates, as the machine reads it.
using compiler::CallSite;
using compiler::Instr;
using compiler::Op;
using compiler::Unit;
using values::Code;

class Interpreter;

// What a cell reads as one value: a bare array name reads its first element (nothing when the
// array is empty); any other cell is itself.
const values::ValueCell& ScalarOf(const values::ValueCell& cell);

enum class Outcome : uint8_t {
  Normal,   // the unit ran to its end
  Return,   // a `return` ended a function body
  Request,  // next, exit, endfile or cycle is pending (Interpreter::runControl)
};

class Vm {
 public:
  explicit Vm(Interpreter& in);
  ~Vm();

  // Runs an action or a function body as a statement list. The unit's line is in force while it
  // runs; afterwards no line is (currentActionLine 0).
  Outcome run(const Unit& unit);
  // Runs text compiled by `execute` inside the running action (its line is left as it is).
  Outcome runNested(const Unit& unit) { return execute(unit, 0); }
  // Evaluates a pattern: the truth of its value. A request made inside it (a function that
  // executes `next`) is left in runControl. The pattern's line stays in force afterwards: the
  // caller sets currentActionLine back to 0 when it is done with the rules.
  bool evaluatePattern(const Unit& unit);
  // Evaluates a unit made from one expression (execute's expression form) and leaves its value
  // in `out`.
  Outcome evaluate(const Unit& unit, values::ValueCell& out);

  // The statement trace: offers `keyword` with `value` (null: no value) to TRACE.
  void trace(std::string_view keyword, const values::ValueCell* value);
  // The same for the keyword of a statement, by its TraceWord.
  void traceStatement(uint8_t word, const values::ValueCell* value);
  // A fused compare-and-jump condition (operand a as CompareJumpOperand packs it) offers its
  // statement's keyword with the condition's value, as the unfused condition does.
  void traceCondition(uint8_t a, bool result) {
    if (compiler::CompareJumpTrace(a) == compiler::kTraceNone || !traceOn()) return;
    values::ValueCell value;
    value.setInt(result ? 1 : 0);
    traceStatement(compiler::CompareJumpTrace(a), &value);
  }
  // Whether TRACE can select anything: checked on every traced statement, so the usual case
  // (TRACE is the Integer 0) costs two compares.
  bool traceOn() const {
    const values::ValueCell& t = *traceCell_;
    if (t.kind == values::ValueKind::Integer) return (t.value.i & 0xFFFF) != 0;
    return traceOnSlow();
  }

 private:
  struct Held {
    values::ValueCell* ref = nullptr;  // a home cell, or null when `temp` holds the value
    values::ValueCell temp;
  };
  struct Walk {
    values::ValueCell* variable;
    std::unique_ptr<values::KeyCursor> cursor;
  };
  struct SwitchState {
    values::ValueCell value;
    uint8_t pass = 1;
    bool fallThrough = false;
    bool defaultReached = false;
  };

  // --- vm.cpp ---
  // Runs a unit; on a normal end the top `keep` stack entries it made stay. Whatever way it ends,
  // a unit puts back the walks, switches and kept temporaries its own code can open (see Unit;
  // no other unit's code opens them for it). Held operands are put back by every unit but a
  // function `body`: at a return they are balanced, and what a request or an error leaves held
  // is put back by the unit the body was called from, or by the one that called that.
  Outcome execute(const Unit& unit, int keep, bool body = false);
  void matchRecord(uint16_t regexIndex);
  bool caseMatches(const values::ValueCell& label, const values::ValueCell& value);
  void compare(Code op);
  bool compareCells(Code op, const values::ValueCell& left, const values::ValueCell& right);
  void match(Code op);
  void negate(bool complement);
  void step(values::ValueCell& cell, int delta, bool subscripted);
  values::ValueCell* stable(values::ValueCell* cell) {
    return !cell || cell->name ? cell : keepTemporary(cell);
  }
  [[gnu::noinline]] values::ValueCell* keepTemporary(values::ValueCell* cell);
  // The cell of local `index` of the level an instruction's LocalOperand names.
  values::ValueCell& localCell(uint16_t index, int32_t operand);

  // --- call.cpp ---
  void callUser(int function, const CallSite& site);
  [[gnu::cold]] void checkArgumentCount(const frontend::UserFunction& def, int argc, int params);
  // Runs a function body, on a new stack segment when this one is used up.
  void runBody(const Unit& body);
  void setReturnValue(values::ValueCell* v);

  // --- trace.cpp ---
  bool traceOnSlow() const;

  Interpreter& in_;
  const values::ValueCell* traceCell_;
  std::vector<Held> held_;
  std::vector<Walk> walks_;
  std::vector<SwitchState> switches_;
  // Temporaries that must outlive their stack slot: arrays returned by functions and then
  // subscripted or walked. Released when the unit that made them ends.
  std::vector<std::unique_ptr<values::ValueCell>> keep_;
  values::ValueCell scratch_;
  values::ValueCell constantOperand_;         // a constant right operand, converted freely
  values::ValueCell quickLeft_, quickRight_;  // the numbers the quick operators work on
  // The subscripts of the instruction being run (up to 255, and one more for `in`).
  values::KeyRef keys_[256];
  values::ValueCell returnValue_;
  // Per running call, the caller's variables its parameters came from (see callUser); reused.
  struct CallerCell {
    int param;
    values::ValueCell* cell;
  };
  std::vector<CallerCell> callerCells_;
  bool hasReturn_ = false;
  bool continuePending_ = false;
  int callDepth_ = 0;
  int elementBindings_ = 0;  // parameters of running calls bound to array elements
};

}  // namespace vorin::interp
