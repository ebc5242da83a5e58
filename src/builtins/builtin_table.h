// The dispatcher's view of the one built-in table (frontend/builtin_list.h): for each number,
// the name the trace shows, the handler that runs the built-in and the form its arguments take.
#pragma once

#include <cstdint>
#include <string_view>

#include "builtins/builtin_call.h"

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

// The row of built-in `number` (1 to 53); null for any other number.
const BuiltinEntry* FindBuiltin(int number);

// The handlers, one per row, in the families' files: output_builtins.cpp (print to system),
// text_builtins.cpp, match_builtins.cpp, array_builtins.cpp, numeric_builtins.cpp (with sdate
// and stime), program_builtins.cpp (execute and the symbol functions).
namespace handlers {
#define VORIN_BUILTIN(number, name, handler, ...) void handler(BuiltinCall& c);
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
}  // namespace handlers

}  // namespace vorin::builtins
