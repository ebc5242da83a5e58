// The built-in dispatcher and the small built-ins that need nothing of their own: the symbol
// functions, e_type, length, close and system.
#include "builtins/dispatch.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "builtins/execute.h"
#include "builtins/numeric_builtins.h"
#include "builtins/print.h"
#include "builtins/string_builtins.h"
#include "frontend/builtin_names.h"
#include "interp/vm.h"

namespace vorin::builtins {

using values::ValueCell;
using values::ValueKind;

Builtins::Builtins(interp::Interpreter& in) : in_(in), outputs_(in.reporter), inputs_(in) {}

namespace {

constexpr int kMaxArgs = 4096;

// pd_sym and ud_sym: a variable by number or by name; the result is its own home cell.
ValueCell* SymbolCell(interp::Interpreter& in, bool builtinsOnly, const ValueCell* const* args,
                      int argc) {
  vars::VariableTable& vars = in.variables;
  const values::ConvertEnv& env = in.convertEnv();
  if (argc >= 2) {
    ValueCell* receiver = const_cast<ValueCell*>(args[1]);
    receiver->setText(values::Text());
    int32_t n = values::CellToInteger(*args[0], env);
    int index = -1;
    if (builtinsOnly && n >= 1 && n <= vars::kBuiltinCount) index = n - 1;
    if (!builtinsOnly && n >= 1 && n <= vars.count() - vars::kBuiltinCount) {
      index = n + vars::kBuiltinCount - 1;
    }
    if (index < 0) return nullptr;
    receiver->setText(vars.nameText(index));
    return &in.globalCell(index);
  }
  values::NumberText buf;
  std::string name(values::CellText(*args[0], env, buf));
  bool saved = vars.skipBuiltins;
  vars.skipBuiltins = !builtinsOnly;
  ValueCell* cell = in.findVariable(name);
  vars.skipBuiltins = saved;
  return cell;
}

}  // namespace

void Builtins::callBuiltin(int number, const compiler::CallSite& site) {
  vars::EvalStack& stack = in_.stack;
  values::ErrorReporter& reporter = in_.reporter;
  const values::ConvertEnv& env = in_.convertEnv();
  const int argc = site.argc;
  const int top = stack.count();
  const ValueCell* small[16];
  std::unique_ptr<const ValueCell*[]> large;
  const ValueCell** args = small;
  if (argc > 16) {
    large.reset(new const ValueCell*[argc > kMaxArgs ? kMaxArgs : argc]);
    args = large.get();
  }
  // The output built-ins and length, close and system read single values: a bare array name
  // gives its first element. The others may need the array cell itself.
  const bool scalars = number <= frontend::ksprintf || number == frontend::klength ||
                       number == frontend::kclose || number == frontend::ksystem;
  for (int i = 0; i < argc && i < kMaxArgs; ++i) {
    const ValueCell* arg = stack.entry(top - argc + i);
    args[i] = scalars && arg ? &interp::ScalarOf(*arg) : arg;
  }
  ArgList list(args, static_cast<size_t>(argc < kMaxArgs ? argc : kMaxArgs));

  if (in_.vm->traceOn()) {
    ValueCell name;
    name.setText(frontend::BuiltinFunctionName(number));
    in_.vm->trace("function_b", &name);
  }

  ValueCell result;
  ValueCell* resultRef = nullptr;  // pd_sym and ud_sym give a variable's own cell
  auto printEnv = [&] {
    return PrintEnv{&in_.fields.field(0), &in_.variables.VariableCell(vars::kOFS),
                    &in_.variables.VariableCell(vars::kORS), env};
  };
  switch (number) {
    case frontend::kprint: result.setInt(Print(outputs_, list, printEnv())); break;
    case frontend::kfprint: result.setInt(Fprint(outputs_, list, printEnv(), reporter)); break;
    case frontend::kprintf: result.setInt(Printf(outputs_, formatter_, list, env, reporter)); break;
    case frontend::kfprintf:
      result.setInt(Fprintf(outputs_, formatter_, list, env, reporter));
      break;
    case frontend::ksprintf: result.setText(Sprintf(formatter_, list, env, reporter)); break;
    case frontend::klength: {
      values::NumberText buf;
      std::string_view text = argc == 0 ? in_.fields.recordText()
                                        : values::CellText(*args[0], env, buf);
      result.setInt(static_cast<int32_t>(text.size()));
      break;
    }
    case frontend::kclose: {
      values::NumberText buf;
      std::string name(values::CellText(*args[0], env, buf));
      result.setInt(CloseFile(name, &inputs_, outputs_, reporter));
      break;
    }
    case frontend::ksystem: {
      values::NumberText buf;
      std::string command(values::CellText(*args[0], env, buf));
      outputs_.flushAll();
      int status = std::system(command.c_str());
      int code = 0;
      if (status == -1) {
        code = -1;
      } else if (WIFEXITED(status)) {
        code = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        code = 128 + WTERMSIG(status);
      }
      result.setInt(code);
      break;
    }
    case frontend::kgetline:
    case frontend::kfgetline: result.setInt(inputs_.callInput(number, args, argc)); break;
    case frontend::kexecute: Execute(in_, args, argc, site, result); break;
    case frontend::kpd_sym:
    case frontend::kud_sym:
      resultRef = SymbolCell(in_, number == frontend::kpd_sym, args, argc);
      break;
    case frontend::ke_type:
      result.setInt(static_cast<int32_t>(argc > 0 ? args[0]->kind : ValueKind::None));
      if (argc > 0 && values::IsArray(*args[0])) {
        const ValueCell* first = values::FirstElement(*args[0]);
        result.setInt(static_cast<int32_t>(first ? first->kind : ValueKind::None));
      }
      break;
    default:
      if (CallStringBuiltin(in_, number, args, argc, result,
                            site.argSubscripts.empty() ? nullptr : site.argSubscripts.data(),
                            strings_)) {
        break;
      }
      if (CallNumericBuiltin(in_, number, args, argc, result, numeric_)) break;
      if (number < 1 || number > frontend::kBuiltinFunctionCount) {
        reporter.fatal("Bad Function Call - Internal Error.", 4);
      }
      reporter.fatal("Internal Error - Function Not Available: " +
                          std::string(frontend::BuiltinFunctionName(number)) + ".",
                      4);
      break;
  }
  stack.truncate(top - argc);
  if (resultRef) {
    stack.PushCell(resultRef);
  } else {
    stack.PushTemp() = std::move(result);
  }
}

}  // namespace vorin::builtins
