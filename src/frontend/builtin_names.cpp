// The built-in function names and the lookup from a word to its number.
#include "frontend/builtin_names.h"

namespace vorin::frontend {

namespace {

constexpr std::string_view kNames[kBuiltinFunctionCount] = {
    "print",  "fprint", "printf",  "fprintf",  "sprintf", "getline", "length", "strupr",  "strlwr",
    "match",  "sub",    "gsub",    "index",    "split",   "substr",  "srev",   "strim",   "stran",
    "stime",  "sdate",  "rotate",  "center",   "copies",  "deletec", "insert", "overlay", "remove",
    "srange", "atan2",  "cos",     "exp",      "int",     "log",     "rand",   "sin",     "sqrt",
    "srand",  "cosh",   "sinh",    "acos",     "asin",    "log10",   "fract",  "replace", "pi",
    "close",  "system", "justify", "fgetline", "execute", "pd_sym",  "ud_sym", "e_type",
};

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
