// The handlers of the built-ins that reach into the running program: execute, the symbol
// functions pd_sym and ud_sym (a variable by number or by name), and e_type.
#include <string>

#include "builtins/builtin_table.h"
#include "builtins/execute.h"
#include "values/array.h"

namespace vorin::builtins {

using values::ValueCell;
using values::ValueKind;

namespace {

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

namespace handlers {

void Execute(BuiltinCall& c) {
  builtins::Execute(c.in, c.args, c.argc, c.site, c.result);
}

void PdSym(BuiltinCall& c) {
  c.resultRef = SymbolCell(c.in, true, c.args, c.argc);
}

void UdSym(BuiltinCall& c) {
  c.resultRef = SymbolCell(c.in, false, c.args, c.argc);
}

void EType(BuiltinCall& c) {
  c.result.setInt(static_cast<int32_t>(c.argc > 0 ? c.args[0]->kind : ValueKind::None));
  if (c.argc > 0 && values::IsArray(*c.args[0])) {
    const ValueCell* first = values::FirstElement(*c.args[0]);
    c.result.setInt(static_cast<int32_t>(first ? first->kind : ValueKind::None));
  }
}

}  // namespace handlers

}  // namespace vorin::builtins
