// The dispatcher's table: one row per built-in, made from the one built-in table.
#include "builtins/builtin_table.h"

#include "frontend/builtin_names.h"

namespace vorin::builtins {

namespace {

// Indexed by built-in number; entry 0 is unused. The dispatcher calls through `run`: no switch on
// the number anywhere on the way.
constexpr BuiltinEntry kTable[frontend::kBuiltinFunctionCount + 1] = {
    {},
#define VORIN_BUILTIN(number, name, handler, minArgs, maxArgs, bare, variable, form, ...) \
  {#name, &handlers::handler, ArgumentForm::form},
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
};

}  // namespace

const BuiltinEntry* FindBuiltin(int number) {
  if (number < 1 || number > frontend::kBuiltinFunctionCount) return nullptr;
  return &kTable[number];
}

}  // namespace vorin::builtins
