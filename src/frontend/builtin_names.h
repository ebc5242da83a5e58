// The 53 built-in function names in their fixed table order. The 1-based position is the number
// that compiled code, the argument checks and the dispatcher use for the function.
#pragma once

#include <cstdint>
#include <string_view>

namespace vorin::frontend {

constexpr int kBuiltinFunctionCount = 53;

// Numbers of the built-in functions (1-based table positions).
enum BuiltinFunction : uint16_t {
  kprint = 1,
  kfprint = 2,
  kprintf = 3,
  kfprintf = 4,
  ksprintf = 5,
  kgetline = 6,
  klength = 7,
  kstrupr = 8,
  kstrlwr = 9,
  kmatch = 10,
  ksub = 11,
  kgsub = 12,
  kindex = 13,
  ksplit = 14,
  ksubstr = 15,
  ksrev = 16,
  kstrim = 17,
  kstran = 18,
  kstime = 19,
  ksdate = 20,
  krotate = 21,
  kcenter = 22,
  kcopies = 23,
  kdeletec = 24,
  kinsert = 25,
  koverlay = 26,
  kremove = 27,
  ksrange = 28,
  katan2 = 29,
  kcos = 30,
  kexp = 31,
  kint = 32,
  klog = 33,
  krand = 34,
  ksin = 35,
  ksqrt = 36,
  ksrand = 37,
  kcosh = 38,
  ksinh = 39,
  kacos = 40,
  kasin = 41,
  klog10 = 42,
  kfract = 43,
  kreplace = 44,
  kpi = 45,
  kclose = 46,
  ksystem = 47,
  kjustify = 48,
  kfgetline = 49,
  kexecute = 50,
  kpd_sym = 51,
  kud_sym = 52,
  ke_type = 53,
};

// The name of built-in function `number` (1 to 53); empty for any other number.
std::string_view BuiltinFunctionName(int number);

// The number of the built-in function called `word`, 0 when it names none.
int LookupBuiltinFunction(std::string_view word);

}  // namespace vorin::frontend
