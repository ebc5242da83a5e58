// The built-in dispatcher: collects the arguments from the evaluation stack, offers the call to
// the trace, and runs the built-in's handler through the table.
#include "builtins/dispatch.h"

#include <memory>

#include "builtins/builtin_table.h"
#include "builtins/print.h"
#include "builtins/site_cache.h"
#include "frontend/builtin_names.h"
#include "interp/vm.h"

namespace vorin::builtins {

using values::NumberText;
using values::ValueCell;

Builtins::Builtins(interp::Interpreter& in) : in_(in), outputs_(in.reporter), inputs_(in) {}

namespace {

constexpr int kMaxArgs = 4096;

[[noreturn]] void BadCall(interp::Interpreter& in) {
  in.reporter.fatal("Bad Function Call - Internal Error.", 4);
}

// The argument at stack position `at` as the table's forms give it: Values (a bare array name
// reads its first element, nothing stays nothing) and Cells (read through ScalarOf).
inline const ValueCell* ValuesArgument(vars::EvalStack& stack, int at) {
  const ValueCell* a = stack.entry(at);
  return a && a->keys ? &interp::ScalarOf(*a) : a;
}
inline const ValueCell& CellsArgument(vars::EvalStack& stack, int at) {
  const ValueCell* a = stack.entry(at);
  return a->keys ? interp::ScalarOf(*a) : *a;
}

// The arguments from `base` up give way to the result: a fresh temporary, as the general way
// moves its result cell in.
inline ValueCell& ResultSlot(vars::EvalStack& stack, int base) {
  stack.truncate(base);
  ValueCell& t = stack.PushTemp();
  t.name = nullptr;
  t.persistent = 0;
  t.isField = 0;
  return t;
}

}  // namespace

bool Builtins::callDirect(int number, const compiler::CallSite& site) {
  // Each case reads its arguments where they stand and converts them as its handler does; the
  // handlers share the cores they call (text_builtins.cpp, print.cpp).
  vars::EvalStack& stack = in_.stack;
  const int argc = site.argc;
  switch (number) {
    case frontend::klength: {
      if (argc > 1 || in_.vm->traceOn()) return false;
      int32_t n;
      if (argc == 0) {
        n = static_cast<int32_t>(in_.fields.recordText().size());
      } else {
        NumberText buf;
        n = static_cast<int32_t>(
            QuickText(*ValuesArgument(stack, stack.count() - 1), in_.convertEnv(), buf).size());
      }
      ResultSlot(stack, stack.count() - argc).setInt(n);
      return true;
    }
    case frontend::kindex: {
      if (argc != 2 || in_.vm->traceOn()) return false;
      const int base = stack.count() - 2;
      NumberText b1, b2;
      std::string_view s = QuickText(CellsArgument(stack, base), in_.convertEnv(), b1);
      std::string_view t = QuickText(CellsArgument(stack, base + 1), in_.convertEnv(), b2);
      int32_t at = IndexOf(s, t);
      ResultSlot(stack, base).setInt(at);
      return true;
    }
    case frontend::ksubstr: {
      if (argc < 2 || argc > 3 || in_.vm->traceOn()) return false;
      const int base = stack.count() - argc;
      ValueCell result;
      SubstrInto(in_, CellsArgument(stack, base), CellsArgument(stack, base + 1),
                 argc == 3 ? &CellsArgument(stack, base + 2) : nullptr, result);
      ResultSlot(stack, base) = std::move(result);
      return true;
    }
    case frontend::kstrupr:
    case frontend::kstrlwr: {
      if (argc != 1 || in_.vm->traceOn()) return false;
      const int base = stack.count() - 1;
      ValueCell result;
      NumberText buf;
      ChangeCaseInto(QuickText(CellsArgument(stack, base), in_.convertEnv(), buf),
                     number == frontend::kstrupr, result);
      ResultSlot(stack, base) = std::move(result);
      return true;
    }
    case frontend::kprint: {
      constexpr int kDirectItems = 16;
      if (argc > kDirectItems || in_.vm->traceOn()) return false;
      const int base = stack.count() - argc;
      const ValueCell* items[kDirectItems];
      for (int i = 0; i < argc; ++i) items[i] = ValuesArgument(stack, base + i);
      vars::VariableTable& vars = in_.variables;
      int32_t n = WriteJoined(outputs_.standardOutput(), ArgList(items, static_cast<size_t>(argc)),
                              PrintEnv{&in_.fields.field(0), &vars.VariableCell(vars::kOFS),
                                       &vars.VariableCell(vars::kORS), in_.convertEnv()});
      ResultSlot(stack, base).setInt(n);
      return true;
    }
    case frontend::kprintf:
    case frontend::ksprintf: {
      constexpr int kDirectItems = 16;
      if (argc > kDirectItems || in_.vm->traceOn()) return false;
      const int base = stack.count() - argc;
      const ValueCell* items[kDirectItems];
      for (int i = 0; i < argc; ++i) items[i] = ValuesArgument(stack, base + i);
      const ArgList args(items, static_cast<size_t>(argc));
      FormatPlan* plan = &CacheOf(site).format;
      if (number == frontend::kprintf) {
        int32_t n = Printf(outputs_, formatter_, args, in_.convertEnv(), in_.reporter, plan);
        ResultSlot(stack, base).setInt(n);
      } else {
        values::Text t = Sprintf(formatter_, args, in_.convertEnv(), in_.reporter, plan);
        ResultSlot(stack, base).setText(std::move(t));
      }
      return true;
    }
    case frontend::ksub:
    case frontend::kgsub:
    case frontend::ksplit: {
      // These work on the cells themselves; their handlers run without the table.
      if (argc > 3 || in_.vm->traceOn()) return false;
      const int base = stack.count() - argc;
      const ValueCell* args[3];
      for (int i = 0; i < argc; ++i) args[i] = stack.entry(base + i);
      ValueCell result;
      BuiltinCall call{in_, *this, args, argc, site, result};
      if (number == frontend::ksplit) {
        handlers::Split(call);
      } else if (number == frontend::kgsub) {
        handlers::Gsub(call);
      } else {
        handlers::Sub(call);
      }
      ResultSlot(stack, base) = std::move(result);
      return true;
    }
    default:
      return false;
  }
}

ValueCell* Builtins::run(int number, const ValueCell* const* args, int argc,
                         const compiler::CallSite& site, ValueCell& result) {
  const BuiltinEntry* entry = FindBuiltin(number);
  if (!entry) BadCall(in_);
  BuiltinCall call{in_, *this, args, argc, site, result};
  entry->run(call);
  return call.resultRef;
}

void Builtins::callBuiltin(int number, const compiler::CallSite& site) {
  if (callDirect(number, site)) [[likely]]
    return;
  callGeneral(number, site);
}

void Builtins::callGeneral(int number, const compiler::CallSite& site) {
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
