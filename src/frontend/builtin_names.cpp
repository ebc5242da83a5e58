// The built-in function names and the lookup from a word to its number.
#include "frontend/builtin_names.h"

namespace vorin::frontend {

namespace {

constexpr std::string_view kNames[kBuiltinFunctionCount] = {
#define VORIN_BUILTIN(number, name, ...) #name,
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
};

// Each row's number is its position, so a row moved or inserted out of place does not compile.
#define VORIN_BUILTIN(number, name, ...) static_assert(kNames[number - 1] == #name);
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN

}  // namespace

std::string_view BuiltinFunctionName(int number) {
  if (number < 1 || number > kBuiltinFunctionCount) return {};
  return kNames[number - 1];
}

int LookupBuiltinFunction(std::string_view word) {
  // Compile-time only (the scanner has its own word table); a plain search is enough here.
  for (int i = 0; i < kBuiltinFunctionCount; ++i) {
    if (kNames[i] == word) return i + 1;
  }
  return 0;
}

}  // namespace vorin::frontend
