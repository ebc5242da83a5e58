// The built-in dispatcher: collects the arguments from the evaluation stack, offers the call to
// the trace, and runs the built-in's handler through the table.
#include "builtins/dispatch.h"

#include <memory>

#include "builtins/builtin_table.h"
#include "interp/vm.h"

namespace vorin::builtins {

using values::ValueCell;

Builtins::Builtins(interp::Interpreter& in) : in_(in), outputs_(in.reporter), inputs_(in) {}

namespace {

constexpr int kMaxArgs = 4096;

[[noreturn]] void BadCall(interp::Interpreter& in) {
  in.reporter.fatal("Bad Function Call - Internal Error.", 4);
}

}  // namespace

ValueCell* Builtins::run(int number, const ValueCell* const* args, int argc,
                         const compiler::CallSite& site, ValueCell& result) {
  const BuiltinEntry* entry = FindBuiltin(number);
  if (!entry) BadCall(in_);
  BuiltinCall call{in_, *this, in_.convertEnv(), args, argc, site, result};
  entry->run(call);
  return call.resultRef;
}

void Builtins::callBuiltin(int number, const compiler::CallSite& site) {
  vars::EvalStack& stack = in_.stack;
  const BuiltinEntry* entry = FindBuiltin(number);
  const int argc = site.argc;
  const int given = argc < kMaxArgs ? argc : kMaxArgs;
  const int top = stack.count();
  const ValueCell* small[16];
  std::unique_ptr<const ValueCell*[]> large;
  const ValueCell** args = small;
  if (given > 16) {
    large.reset(new const ValueCell*[given]);
    args = large.get();
  }
  const bool values = entry && entry->form == ArgumentForm::Values;
  for (int i = 0; i < given; ++i) {
    const ValueCell* arg = stack.entry(top - argc + i);
    args[i] = values && arg ? &interp::ScalarOf(*arg) : arg;
  }

  if (in_.vm->traceOn()) {
    ValueCell name;
    name.setText(entry ? entry->name : std::string_view());
    in_.vm->trace("function_b", &name);
  }
  if (!entry) BadCall(in_);

  ValueCell result;
  BuiltinCall call{in_, *this, in_.convertEnv(), args, given, site, result};
  entry->run(call);
  stack.truncate(top - argc);
  if (call.resultRef) {
    stack.PushCell(call.resultRef);
  } else {
    stack.PushTemp() = std::move(result);
  }
}

}  // namespace vorin::builtins
