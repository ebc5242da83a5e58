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
  BuiltinCall call{in_, *this, args, argc, site, result};
  entry->run(call);
  return call.resultRef;
}

void Builtins::callBuiltin(int number, const compiler::CallSite& site) {
  const BuiltinEntry* entry = FindBuiltin(number);
  if (!entry) [[unlikely]] {
    // Compiled code carries only numbers of the table; the trace still shows the call first.
    if (in_.vm->traceOn()) {
      ValueCell name;
      name.setText(std::string_view());
      in_.vm->trace("function_b", &name);
    }
    BadCall(in_);
  }
  vars::EvalStack& stack = in_.stack;
  const int argc = site.argc;
  const int given = argc < kMaxArgs ? argc : kMaxArgs;
  const int base = stack.count() - argc;
  const ValueCell* small[16];
  std::unique_ptr<const ValueCell*[]> large;
  const ValueCell** args = small;
  if (given > 16) {
    large.reset(new const ValueCell*[given]);
    args = large.get();
  }
  if (entry->form == ArgumentForm::Values) {
    for (int i = 0; i < given; ++i) {
      const ValueCell* arg = stack.entry(base + i);
      args[i] = arg && arg->keys ? &interp::ScalarOf(*arg) : arg;  // the call only for arrays
    }
  } else {
    for (int i = 0; i < given; ++i) args[i] = stack.entry(base + i);
  }

  if (in_.vm->traceOn()) {
    ValueCell name;
    name.setText(entry->name);
    in_.vm->trace("function_b", &name);
  }

  ValueCell result;
  BuiltinCall call{in_, *this, args, given, site, result};
  entry->run(call);
  stack.truncate(base);
  if (call.resultRef) {
    stack.PushCell(call.resultRef);
  } else {
    stack.PushTemp() = std::move(result);
  }
}

}  // namespace vorin::builtins
