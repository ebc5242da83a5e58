// The dispatcher's view of the one built-in table (frontend/builtin_list.h): for each number,
// the name the trace shows, the handler that runs the built-in and the form its arguments take.
#pragma once

#include <cstdint>
#include <string_view>

#include "builtins/builtin_call.h"
#include "frontend/builtin_names.h"

namespace vorin::builtins {

using BuiltinRun = void (*)(BuiltinCall&);

// How the dispatcher hands the arguments over.
enum class ArgumentForm : uint8_t {
  Values,  // each argument as a single value: a bare array name gives its first element
  Cells,   // the evaluated cells themselves (arrays, receiving variables, the kind as written)
};

struct BuiltinEntry {
  std::string_view name;
  BuiltinRun run;
  ArgumentForm form;
};

// The handlers, one per row, in the families' files: output_builtins.cpp (print to system),
// text_builtins.cpp, match_builtins.cpp, array_builtins.cpp, numeric_builtins.cpp,
// time_builtins.cpp (sdate and stime), program_builtins.cpp (execute and the symbol functions).
namespace handlers {
#define VORIN_BUILTIN(number, name, handler, ...) void handler(BuiltinCall& c);
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
}  // namespace handlers

// Indexed by built-in number; entry 0 is unused. The dispatcher calls through `run`: no switch on
// the number anywhere on the way. Visible here so that the lookup costs one bounds check.
inline constexpr BuiltinEntry kBuiltinTable[frontend::kBuiltinFunctionCount + 1] = {
    {},
#define VORIN_BUILTIN(number, name, handler, minArgs, maxArgs, bare, variable, form, ...) \
  {#name, &handlers::handler, ArgumentForm::form},
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
};

// The row of built-in `number` (1 to 53); null for any other number.
inline const BuiltinEntry* FindBuiltin(int number) {
  if (number < 1 || number > frontend::kBuiltinFunctionCount) return nullptr;
  return &kBuiltinTable[number];
}

}  // namespace vorin::builtins
