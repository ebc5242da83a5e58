// Entering and leaving units, as Lua's ldo does for its functions: the entry points the scan loop
// and `execute` use (an action, a pattern, an expression), user-function calls with their
// argument binding and return value, and the chain of stack segments that lets recursion go as
// deep as memory allows.
#include "interp/vm.h"

#include <cstdint>
#include <string>

#include "interp/interpreter.h"
#include "values/scope_exit.h"
#include "values/stack_room.h"

namespace vorin::interp {

using values::CellTruth;
using values::KeyRef;
using values::ValueCell;
using values::ValueKind;

namespace {

// Deeper recursion ends the run with "Stack Overflow" before the process stack runs out.
constexpr int kMaxCallDepth = 100000;

}  // namespace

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
  if (o == Outcome::Normal && in_.stack.count() > base) {
    truth = CellTruth(ScalarOf(*in_.stack.PopCell()));
  }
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

// Deep recursion runs on a chain of threads, one at a time: when the thread in use has less than
// kBodyRoom of stack left, the next function body runs on a new thread with a fresh stack while
// this one waits. So the call depth is bounded by memory, not by the size of the process stack.
constexpr size_t kBodyRoom = size_t{4} << 20;
constexpr size_t kSegmentStack = size_t{64} << 20;

}  // namespace

void Vm::runBody(const Unit& body) {
  if (!values::WithStackRoom(kBodyRoom, kSegmentStack, [&] { execute(body, 0, true); })) {
    in_.reporter.fatal("Stack Overflow", 6);
  }
}

// A call whose argument count differs from the parameter count: too many arguments are an
// error unless the function takes a variable argument list; too few are one when _arg_chk asks.
void Vm::checkArgumentCount(const frontend::UserFunction& def, int argc, int params) {
  if (argc > params && !def.varargs) {
    in_.reporter.fatal(
        "More Arguments For Function Than Defined. Function: " + std::string(def.name.view()) + ".",
        4);
  }
  const ValueCell& check = in_.variables.VariableCell(vars::k_arg_chk);
  if (argc < params && check.kind == ValueKind::Integer && check.value.i != 0) {
    in_.reporter.fatal("Less Arguments For User Function Than Defined. Function: '" +
                           std::string(def.name.view()) + "'.",
                       4);
  }
}

// A user-function call: scalars by value, arrays by reference, a fresh set of local scopes.
void Vm::callUser(int function, const CallSite& site) {
  const CompiledFunction& f = in_.compiled.functions[function];
  const frontend::UserFunction& def = *f.definition;
  vars::VariableTable& variables = in_.variables;
  vars::EvalStack& stack = in_.stack;
  values::ErrorReporter& reporter = in_.reporter;

  if (++callDepth_ > kMaxCallDepth) {
    --callDepth_;
    reporter.fatal("Stack Overflow", 6);
  }
  // Parameters of this call bound to array elements (counted in elementBindings_ as well).
  int elementsBound = 0;
  values::ScopeExit leave{[&] {
    --callDepth_;
    elementBindings_ -= elementsBound;
  }};

  const int argc = site.argc;
  const int params = def.declaredParams();
  if (argc != params) checkArgumentCount(def, argc, params);

  const vars::VariableTable::ScopeMark saved = variables.saveScopes();
  // The caller's variables passed for parameters that may become arrays in the body, on a stack
  // shared by all running calls.
  const size_t callerBase = callerCells_.size();
  values::ScopeExit restoreScopes{[&] {
    variables.restoreScopes(saved);
    callerCells_.resize(callerBase);
  }};
  // Every parameter gets its cell now (the argument binding writes them in place).
  vars::VariableTable::Level::Slot* slots =
      variables.pushFrame(&in_.program.localLists[def.localList]);

  const int top = stack.count();
  const int first = top - argc;
  const int bound = argc < params ? argc : params;
  const size_t arrayParams = f.arrayParams ? def.arrayParam.size() : 0;
  int i = 0;
  for (; i < bound; ++i) {
    ValueCell& local = *slots[i].cell;
    ValueCell* arg = stack.entry(first + i);
    const bool arrayParam = static_cast<size_t>(i) < arrayParams && def.arrayParam[i];
    if (!arg->keys && !arrayParam) {
      // The usual case: a scalar by value.
      local.copyScalarFrom(*arg);
      if (arg->name) callerCells_.push_back({i, arg});
      continue;
    }
    bool arrayValue =
        (static_cast<size_t>(i) >= site.argSubscripts.size() || site.argSubscripts[i] == 0) &&
        values::IsArray(*arg);
    if (arrayParam && !arrayValue && !arg->name) {
      reporter.fatal("Constant Passed For Function Array Parameter.", 4);
    }
    if (arrayParam || arrayValue) {
      if (arg->name) {
        variables.bindLocal(1, i, arg);
        // A parameter that is an array element keeps released elements from being freed.
        if (!arg->keys && arg->dims > 0) {
          ++elementsBound;
          ++elementBindings_;
        }
        continue;
      }
      values::MoveArray(local, *arg);
      local.copyScalarFrom(*arg);
    } else {
      local.copyScalarFrom(*arg);
    }
    if (arg->name) callerCells_.push_back({i, arg});
  }
  // Extra arguments of a variable argument list: vargc counts them, vargv holds them.
  if (argc > params) {
    variables.LocalCell(1, params).setInt(argc - params);
    ValueCell& vargv = variables.LocalCell(1, params + 1);
    for (int k = params; k < argc; ++k) {
      ValueCell& element = values::GetElement(vargv, KeyRef::integer(k - params + 1), in_.arrays);
      element.copyScalarFrom(*stack.entry(first + k));
    }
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

  // An array built in a parameter that the caller passed as a plain variable reaches it.
  for (size_t k = callerBase; k < callerCells_.size(); ++k) {
    bool own = false;
    ValueCell* local = variables.existingLocal(1, callerCells_[k].param, &own);
    if (local && own && values::IsArray(*local)) values::MoveArray(*callerCells_[k].cell, *local);
  }
  ValueCell& result = stack.PushTemp();
  if (hasReturn_) {
    hasReturn_ = false;
    if (!returnValue_.keys) {
      // A scalar result (the usual case) moves into the fresh temporary: kind and payload, the
      // text reference going with them.
      result.kind = returnValue_.kind;
      result.value = returnValue_.value;
      returnValue_.kind = ValueKind::None;
      returnValue_.value.raw = 0;
    } else {
      result = std::move(returnValue_);
    }
  }
}

// Return with a value: the function's result, copied (an array by value) before its locals go.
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

}  // namespace vorin::interp
