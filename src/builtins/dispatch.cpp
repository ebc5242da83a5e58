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
// moves its result cell in. The result is an argument of these, so it is worked out before the
// arguments' temporaries, where its texts may lie, are reused.
inline ValueCell& ResultSlot(vars::EvalStack& stack, int base) {
  stack.truncate(base);
  ValueCell& t = stack.PushTemp();
  t.name = nullptr;
  t.persistent = 0;
  t.isField = 0;
  return t;
}
inline void ResultInteger(vars::EvalStack& stack, int base, int32_t n) {
  ResultSlot(stack, base).setInt(n);
}
inline void ResultChar(vars::EvalStack& stack, int base, unsigned char c) {
  ResultSlot(stack, base).setChar(c);
}
inline void ResultAdopted(vars::EvalStack& stack, int base, values::TextRep* rep) {
  ResultSlot(stack, base).adoptText(rep);
}
inline void ResultString(vars::EvalStack& stack, int base, values::Text&& t) {
  ResultSlot(stack, base).setText(std::move(t));
}
inline void ResultCell(vars::EvalStack& stack, int base, ValueCell&& v) {
  ResultSlot(stack, base) = std::move(v);
}

}  // namespace

// Each direct call reads its arguments where they stand and converts them as its handler does;
// the handlers share the cores they call (text_builtins.cpp, print.cpp).

void Builtins::callLength(const compiler::CallSite& site) {
  vars::EvalStack& stack = in_.stack;
  const int argc = site.argc;
  if (argc > 1) return callGeneral(frontend::klength, site);
  int32_t n;
  if (argc == 0) {
    n = static_cast<int32_t>(in_.fields.recordText().size());
  } else {
    ConversionRoom room;
    n = static_cast<int32_t>(
        QuickText(*ValuesArgument(stack, stack.count() - 1), in_.convertEnv(), room).size());
  }
  ResultInteger(stack, stack.count() - argc, n);
}

void Builtins::callIndex(const compiler::CallSite& site) {
  if (site.argc != 2) return callGeneral(frontend::kindex, site);
  vars::EvalStack& stack = in_.stack;
  const int base = stack.count() - 2;
  ConversionRoom r1, r2;
  std::string_view s = QuickText(CellsArgument(stack, base), in_.convertEnv(), r1);
  std::string_view t = QuickText(CellsArgument(stack, base + 1), in_.convertEnv(), r2);
  ResultInteger(stack, base, IndexOf(s, t));
}

void Builtins::callSubstr(const compiler::CallSite& site) {
  const int argc = site.argc;
  if (argc < 2 || argc > 3) return callGeneral(frontend::ksubstr, site);
  vars::EvalStack& stack = in_.stack;
  const int base = stack.count() - argc;
  ConversionRoom room;
  std::string_view piece =
      SubstrPiece(in_, CellsArgument(stack, base), CellsArgument(stack, base + 1),
                  argc == 3 ? &CellsArgument(stack, base + 2) : nullptr, room);
  // The piece is copied before the arguments give way: it may lie in one of their temporaries.
  if (piece.size() >= 2) {
    values::TextRep* rep = CacheOf(site).result.make(piece);
    ResultAdopted(stack, base, rep);
  } else if (piece.size() == 1) {
    const auto ch = static_cast<unsigned char>(piece[0]);
    ResultChar(stack, base, ch);
  } else {
    ResultString(stack, base, values::Text());
  }
}

void Builtins::callChangeCase(int number, const compiler::CallSite& site) {
  if (site.argc != 1) return callGeneral(number, site);
  vars::EvalStack& stack = in_.stack;
  const int base = stack.count() - 1;
  ValueCell result;
  ConversionRoom room;
  ChangeCaseInto(QuickText(CellsArgument(stack, base), in_.convertEnv(), room),
                 number == frontend::kstrupr, result);
  ResultCell(stack, base, std::move(result));
}

void Builtins::callPrint(const compiler::CallSite& site) {
  constexpr int kDirectItems = 16;
  const int argc = site.argc;
  if (argc > kDirectItems) return callGeneral(frontend::kprint, site);
  vars::EvalStack& stack = in_.stack;
  vars::VariableTable& vars = in_.variables;
  const int base = stack.count() - argc;
  if (argc == 0) {
    // The record alone, the most frequent print of all: what WriteJoined does for it when the
    // record and ORS are texts, without its loop.
    const ValueCell& record = in_.fields.field(0);
    const ValueCell& ors = vars.VariableCell(vars::kORS);
    if (record.kind == values::ValueKind::String && ors.kind == values::ValueKind::String) {
      OutputStream& out = outputs_.standardOutput();
      const std::string_view text = record.textView();
      out.writeWithEnd(text, ors.textView());
      out.endCall();
      ResultInteger(stack, base, WrittenCount(text.size()));
      return;
    }
  }
  const ValueCell* items[kDirectItems];
  for (int i = 0; i < argc; ++i) items[i] = ValuesArgument(stack, base + i);
  int32_t n = WriteJoined(outputs_.standardOutput(), ArgList(items, static_cast<size_t>(argc)),
                          PrintEnv{&in_.fields.field(0), &vars.VariableCell(vars::kOFS),
                                   &vars.VariableCell(vars::kORS), in_.convertEnv()});
  ResultInteger(stack, base, n);
}

void Builtins::callFormat(int number, const compiler::CallSite& site) {
  constexpr int kDirectItems = 16;
  const int argc = site.argc;
  if (argc > kDirectItems) return callGeneral(number, site);
  vars::EvalStack& stack = in_.stack;
  const int base = stack.count() - argc;
  const ValueCell* items[kDirectItems];
  for (int i = 0; i < argc; ++i) items[i] = ValuesArgument(stack, base + i);
  const ArgList args(items, static_cast<size_t>(argc));
  FormatPlan* plan = &CacheOf(site).format;
  if (number == frontend::kprintf) {
    int32_t n = Printf(outputs_, formatter_, args, in_.convertEnv(), in_.reporter, plan);
    ResultInteger(stack, base, n);
  } else {
    values::Text t = Sprintf(formatter_, args, in_.convertEnv(), in_.reporter, plan);
    ResultString(stack, base, std::move(t));
  }
}

void Builtins::callOnCells(int number, const compiler::CallSite& site) {
  // sub, gsub and split work on the cells themselves; their handlers run without the table.
  const int argc = site.argc;
  if (argc > 3) return callGeneral(number, site);
  vars::EvalStack& stack = in_.stack;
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
  ResultCell(stack, base, std::move(result));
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
  if (!in_.vm->traceOn()) [[likely]] {
    switch (number) {
      case frontend::klength:
        return callLength(site);
      case frontend::kindex:
        return callIndex(site);
      case frontend::ksubstr:
        return callSubstr(site);
      case frontend::kstrupr:
      case frontend::kstrlwr:
        return callChangeCase(number, site);
      case frontend::kprint:
        return callPrint(site);
      case frontend::kprintf:
      case frontend::ksprintf:
        return callFormat(number, site);
      case frontend::ksub:
      case frontend::kgsub:
      case frontend::ksplit:
        return callOnCells(number, site);
      default:
        break;
    }
  }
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
