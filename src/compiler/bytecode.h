// The compiled form the virtual machine runs: one Unit of fixed-width instructions per pattern,
// action and function body, with its constants and the line table for "Action File line".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "values/codes.h"
#include "values/value_cell.h"

namespace vorin::compiler {

using values::Code;

// Operand a of Binary, BinaryConst, Assign, Compare, CompareConst, Match and Request names an
// operator or a request by its code (values/codes.h); Assign's 0 is plain `=`.
enum class Op : uint8_t {
  Line,               // c: the source line of what follows (currentActionLine)
  PushConst,          // b: constant; a temporary copy is pushed (operators may convert it)
  PushRegexMatch,     // b: regex constant; in a pattern, the test of the record: Integer 0/1
  PushGlobal,         // b: variable number; its home cell
  PushGlobalPattern,  // b: variable number; in a pattern a Regex value tests the record
  PushLocal,          // b: index, c: LocalOperand (level and declaring list)
  PushNF,             // NF's home cell (the split of a lazily split record happens first)
  PushNone,           // an empty temporary
  Field,              // pops the field number, pushes the field's cell
  MatchedText,        // pops the argument (only 0 is allowed), pushes the $$0 cell
  Subscript,          // a: number of keys, b: 1 when missing elements are not created
  Pop,                // b: how many entries
  Hold,               // moves the top value aside: the left operand of a two-operand operator
  Negate,
  Complement,
  Not,
  PreStep,      // a: 1 for ++, 0 for --; b: 1 when the operand was reached through subscripts
  PostStep,     // as PreStep; pushes the old value
  Binary,       // a: operator code; b: left subscript count; c: right subscript count
  Compare,      // a: comparison code (Less to NotEqual)
  Match,        // a: Code::Match (~~) or Code::NoMatch (!~)
  In,           // a: prefix keys; stack: key, array, prefix keys; true when the element exists
  Assign,       // a: 0 for =, else the operator code; b: left count; c: right count, and
                // kAssignStatement when the assignment is a whole statement (no value is kept)
  Truth,        // pops, pushes Integer 0/1
  OrJump,       // c: target. Pops; when true pushes 1 and jumps
  AndJump,      // c: target. Pops; when false pushes 0 and jumps
  Jump,         // c: target
  JumpIfFalse,  // c: target; a: trace keyword (TraceWord) or 0. Pops the condition
  JumpIfTrue,   // c: target; a: trace keyword or 0
  TraceEmpty,   // a: trace keyword; a trace with no value (the first pass of do)
  CallBuiltin,  // b: built-in number, c: call site
  CallUser,     // b: function number, c: call site
  TraceUser,    // b: function number; a user call is traced before its arguments run
  Raise,        // a: severity, b: message
  // --- statements ---
  ExitValue,        // pops; its integer value becomes the exit status (low 16 bits)
  Request,          // a: Code::Next, Exit, EndFile or Cycle: ends the unit with the request
  Return,           // a: 1 with a value on the stack
  LocalOpen,        // b: local-list number, c: its level (0-based), fixed when compiled
  LocalClose,       // c: the level count to go back to
  ForInStart,       // a: prefix keys; stack: loop variable, array, prefix keys
  ForInNext,        // c: exit target (taken when the walk is over)
  ForInEnd,         // drops the innermost walk
  SwitchStart,      // pops the switch value; a new switch state
  SwitchCase,       // c: the label's body: taken in fall-through. b: 1 when the label is last
  SwitchPass2Skip,  // c: next label: a case label does not match in pass 2
  SwitchCaseTest,   // c: next label; pops the label value; falls into the body on a match
  SwitchDefault,    // c: next label (pass 1); falls into the body in pass 2
  SwitchPassEnd,    // c: first label: starts pass 2 when pass 1 reached a default
  SwitchEnd,        // drops the switch state
  SetContinue,      // a continue inside a case body: noted, the body goes on
  JumpIfContinue,   // c: target
  ClearContinue,
  Delete,   // a: number of keys; stack: array cell, keys
  DeleteA,  // stack: the cell
  // --- fused forms of common sequences (same results, fewer instructions) ---
  StepGlobal,    // a: 1 for ++, 0 for --; b: variable. `v++;` as a statement: no value pushed
  StepLocal,     // a: as StepGlobal; b: index, c: LocalOperand
  CompareConst,  // a: comparison code; c: constant. The left operand is on the stack
  BinaryConst,   // a: operator code; b: left subscript count; c: constant (the right operand)
  StepRef,       // a: 1 for ++, 0 for --; pops an element and steps it (`a[k]++;` as a statement)
  AppendGlobal,  // b: variable. `v = v x;` as a statement: stack holds v's cell and x
  // A condition `x op constant` and its jump: a = CompareJumpOperand(trace keyword, comparison),
  // b: constant, c: target when false. The left operand is on the stack.
  CompareConstJump,
  FieldConst,         // b: field number (0 to 1023). `$k` for a constant k: pushes the field's cell
  GlobalBinaryConst,  // a: operator code; b: variable; c: constant. `v op constant` of a global
  GlobalCompareConst,  // a: comparison code; b: variable; c: constant. `v op constant`, 0 or 1
  // `v op constant` of a global as a condition: a = CompareJumpOperand(trace keyword, comparison),
  // b: variable, c: target when false; the Operands after it holds the constant in c.
  GlobalCompareConstJump,
  // `v op= w op2 constant;` as a statement, v and w globals: a: op (0 for =), b: v, c: constant;
  // the Operands after it holds op2 in a and w in b.
  AssignGlobalBinaryConst,
  StepGlobalJump,  // a, b: as StepGlobal; c: target. The step of a for loop and its jump back
  // `l op constant` of a local: a: operator or comparison code; b: index, c: LocalOperand; the
  // Operands after it holds the constant in c.
  LocalBinaryConst,
  LocalCompareConst,
  // `l op constant` of a local as a condition: a = CompareJumpOperand(trace keyword, comparison),
  // b: index, c: target when false; the Operands after it holds the constant in b and the
  // LocalOperand in c.
  LocalCompareConstJump,
  // `x op v` with v a plain variable read straight from its cell: x is on the stack (no Hold).
  BinaryLocal,    // a: operator code; b: index, c: LocalOperand; the Operands after: b left count
  BinaryGlobal,   // a: operator code; b: variable; c: left subscript count
  CompareLocal,   // a: comparison code; b: index, c: LocalOperand
  CompareGlobal,  // a: comparison code; b: variable
  // The same as a condition: a = CompareJumpOperand(trace keyword, comparison), b: the variable or
  // index, c: target when false; a local's LocalOperand is in c of the Operands after it.
  CompareGlobalJump,
  CompareLocalJump,
  FieldGlobal,  // b: variable. `$v` for a global v: pushes the field's cell
  // `v op w` for plain variables v and w: a: operator or comparison code; b: v's number or
  // index, c: its LocalOperand; the Operands after it: a: kVarLeftLocal | kVarRightLocal for the
  // locals, b: w's number or index, c: its LocalOperand.
  VarBinaryVar,
  VarCompareVar,
  // The comparison as a condition: a = CompareJumpOperand(trace keyword, comparison), b: v, c:
  // target when false; the first Operands after it as above, the second holds v's LocalOperand.
  VarCompareVarJump,
  // Subscript and the step of the element in one: a: number of keys; b: kStepStatement,
  // kStepBefore or kStepAfter (StepRef, PreStep, PostStep), plus kStepUp for ++.
  SubscriptStep,
  Operands,  // more operands of the instruction before it; never run
  End,
};

// Operand a of the Operands after VarBinaryVar, VarCompareVar and VarCompareVarJump: which of the
// two variables are locals.
constexpr uint8_t kVarLeftLocal = 1;
constexpr uint8_t kVarRightLocal = 2;

// Operand b of SubscriptStep.
constexpr uint16_t kStepStatement = 0;
constexpr uint16_t kStepBefore = 1;
constexpr uint16_t kStepAfter = 2;
constexpr uint16_t kStepUp = 4;

// FieldConst names the fields $0 to $1023 (the field table's size).
constexpr int kFieldConstLimit = 1024;

// Assign's operand c with this bit: the assignment is a statement of its own, `v op= x;`, whose
// value would only be popped again; nothing is pushed.
constexpr int32_t kAssignStatement = 1 << 30;

// Trace keywords offered by the statements.
enum TraceWord : uint8_t {
  kTraceNone = 0,
  kTraceIf,
  kTraceWhile,
  kTraceDo,
  kTraceFor,
  kTraceSwitch
};

// Operand a naming a code, and back.
constexpr uint8_t CodeOperand(Code c) {
  return static_cast<uint8_t>(c);
}
constexpr Code OperandCode(uint8_t a) {
  return static_cast<Code>(a);
}

// CompareConstJump's operand a: the trace keyword above three bits that hold the comparison as its
// distance from Less (the comparisons are consecutive codes, see values/codes.h).
static_assert(kTraceSwitch < 32);  // a trace keyword fits in the five bits above
constexpr uint8_t CompareJumpOperand(TraceWord trace, Code comparison) {
  return static_cast<uint8_t>((trace << 3) |
                              (values::CodeNumber(comparison) - values::CodeNumber(Code::Less)));
}
constexpr Code CompareJumpComparison(uint8_t a) {
  return static_cast<Code>(values::CodeNumber(Code::Less) + (a & 7));
}
constexpr TraceWord CompareJumpTrace(uint8_t a) {
  return static_cast<TraceWord>(a >> 3);
}

// Operand c of an instruction naming a local: its level (0-based) in the low 16 bits and, above
// them, 1 + the local list of the `local` statement that declares the level, or 0 for a level
// that is always open when the code runs (parameters, levels of the caller of `execute`). A
// `local` statement that was skipped leaves its level unopened; the list names its placeholder.
constexpr int32_t LocalOperand(int level, int list) {
  return static_cast<int32_t>(level) | static_cast<int32_t>((list + 1) << 16);
}
constexpr int LocalLevelOf(int32_t c) {
  return c & 0xFFFF;
}
constexpr int LocalListOf(int32_t c) {
  return (c >> 16) - 1;
}

struct Instr {
  Op op;
  uint8_t a = 0;
  uint16_t b = 0;
  int32_t c = 0;
};

// A built-in or user-function call: its arguments' subscript counts (one byte each, 0 for an
// argument written without subscripts), which only `execute` and argument binding read.
struct CallSite {
  uint16_t argc = 0;
  bool parenthesized = false;
  std::vector<uint8_t> argSubscripts;
  // What the built-in dispatcher keeps for this call between runs (a parsed format, a compiled
  // separator); only builtins/ makes and reads it.
  mutable std::shared_ptr<void> builtinCache;
};

struct Unit {
  std::vector<Instr> code;
  std::vector<values::ValueCell> constants;
  std::vector<CallSite> calls;
  std::vector<std::string> messages;  // texts of Raise
  int maxSwitchDepth = 0;
  // What the unit's code can leave open when it ends by a return: array walks (ForInStart),
  // switches (SwitchStart), temporaries kept past their slot (Subscript, ForInStart). A function
  // body without them needs none of that put back.
  bool opensWalks = false;
  bool opensSwitches = false;
  bool keepsTemporaries = false;
  // The line in force when the unit is entered: where its compilation started (0: none). Set
  // once per entry, so code on that line needs no Line instruction.
  int32_t startLine = 0;
  // A pattern that is one regular-expression constant: its index (the engine tests the record
  // without running the unit), else -1.
  int bareRegex = -1;
};

}  // namespace vorin::compiler
