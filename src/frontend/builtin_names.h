// The numbers and names of the 53 built-in functions, taken from the one built-in table
// (builtin_list.h). The number is the function's 1-based position in the table: compiled code,
// the argument checks and the dispatcher all use it.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorin::frontend {

// Numbers of the built-in functions (1-based table positions): kprint, kfprint, ..., ke_type.
// The order is load-bearing: compiled code carries these numbers.
enum BuiltinFunction : uint16_t {
#define VORIN_BUILTIN(number, name, ...) k##name = number,
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
};

constexpr int kBuiltinFunctionCount = 0
#define VORIN_BUILTIN(...) +1
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
    ;

// The table holds the 53 rows numbered 1 to 53.
static_assert(kBuiltinFunctionCount == 53 && ke_type == kBuiltinFunctionCount);

// The name of built-in function `number` (1 to 53); empty for any other number.
std::string_view BuiltinFunctionName(int number);

// The number of the built-in function called `word`, 0 when it names none.
int LookupBuiltinFunction(std::string_view word);

}  // namespace vorin::frontend
