// The argument rules of the 53 built-in functions, in table order.
#include "compiler/builtin_checks.h"

#include "frontend/builtin_names.h"

namespace vorin::compiler {

namespace {

using namespace frontend;

constexpr const char* kPrintfFew = "printf and 'sprintf' Functions Take A Minimum Of 1 Argument.";

// Indexed by built-in number; entry 0 is unused.
const BuiltinRule kRules[kBuiltinFunctionCount + 1] = {
    {},
    /* 1 print    */ {0, kAnyCount, nullptr, "", nullptr, 8},
    /* 2 fprint   */
    {1, kAnyCount, "'fprint' Function Takes A minimum Of 1 Argument.", "", nullptr, 8},
    /* 3 printf   */ {1, kAnyCount, kPrintfFew, "", nullptr, 8},
    /* 4 fprintf  */
    {2, kAnyCount, "'fprintf' Function Needs A Minimum of Two Arguments.", "", nullptr, 8},
    /* 5 sprintf  */ {1, kAnyCount, kPrintfFew, "", nullptr, 8},
    /* 6 getline  */ {0, 1, nullptr, "getline", "Argument Of 'getline' Has To Be A Variable.", 8},
    /* 7 length   */ {1, 1, nullptr, "strlen", nullptr, 8},
    /* 8 strupr   */ {1, 1, nullptr, "strupr", nullptr, 3},
    /* 9 strlwr   */ {1, 1, nullptr, "strlwr", nullptr, 3},
    /* 10 match   */ {2, 2, nullptr, "match", nullptr, 8},
    /* 11 sub     */ {2, 3, nullptr, "(g)sub", nullptr, 8},
    /* 12 gsub    */ {2, 3, nullptr, "(g)sub", nullptr, 8},
    /* 13 index   */ {2, 2, nullptr, "index", nullptr, 8},
    /* 14 split   */
    {1, 3, nullptr, "split", "split Function Needs Variable Name As Second Argument.", 8},
    /* 15 substr  */ {2, 3, nullptr, "substr", nullptr, 3},
    /* 16 srev    */ {1, 1, nullptr, "strrev", nullptr, 3},
    /* 17 strim   */ {1, 3, nullptr, "strim", nullptr, 3},
    /* 18 stran   */ {1, 3, nullptr, "stran", nullptr, 3},
    /* 19 stime   */ {1, 1, nullptr, "stime", nullptr, 3},
    /* 20 sdate   */ {1, 1, nullptr, "sdate", nullptr, 3},
    /* 21 rotate  */ {1, 1, nullptr, "rotate", "'rotate' Function Needs Variable As Argument.", 8},
    /* 22 center  */ {2, 3, nullptr, "center", nullptr, 3},
    /* 23 copies  */ {2, 2, nullptr, "copies", nullptr, 3},
    /* 24 deletec */ {3, 3, nullptr, "deletec", nullptr, 3},
    /* 25 insert  */ {3, 3, nullptr, "insert", nullptr, 3},
    /* 26 overlay */ {3, 3, nullptr, "overlay", nullptr, 3},
    /* 27 remove  */ {2, 2, nullptr, "remove", nullptr, 3},
    /* 28 srange  */ {2, 2, nullptr, "srange", nullptr, 3},
    /* 29 atan2   */ {2, 2, nullptr, "atan2", nullptr, 9},
    /* 30 cos     */ {1, 1, nullptr, "cos", nullptr, 9},
    /* 31 exp     */ {1, 1, nullptr, "exp", nullptr, 9},
    /* 32 int     */ {1, 1, nullptr, "int", nullptr, 8},
    /* 33 log     */ {1, 1, nullptr, "log", nullptr, 9},
    /* 34 rand    */ {0, 0, nullptr, "rand", nullptr, 8},
    /* 35 sin     */ {1, 1, nullptr, "sin", nullptr, 9},
    /* 36 sqrt    */ {1, 1, nullptr, "sqrt", nullptr, 9},
    /* 37 srand   */ {0, 1, nullptr, "srand", nullptr, 8},
    /* 38 cosh    */ {1, 1, nullptr, "cosh", nullptr, 9},
    /* 39 sinh    */ {1, 1, nullptr, "sinh", nullptr, 9},
    /* 40 acos    */ {1, 1, nullptr, "acos", nullptr, 9},
    /* 41 asin    */ {1, 1, nullptr, "asin", nullptr, 9},
    /* 42 log10   */ {1, 1, nullptr, "log10", nullptr, 9},
    /* 43 fract   */ {1, 1, nullptr, "fract", nullptr, 9},
    /* 44 replace */ {1, 1, nullptr, "replace", nullptr, 3},
    /* 45 pi      */ {0, 0, nullptr, "pi", nullptr, 9},
    /* 46 close   */ {1, 1, nullptr, "close", nullptr, 8},
    /* 47 system  */ {1, 1, nullptr, "system", nullptr, 8},
    /* 48 justify */
    {3, 4, nullptr, "justify", "'justify' Function Needs Variable As First Argument.", 3},
    /* 49 fgetline */
    {1, 2, nullptr, "fgetline", "Second Argument Of 'fgetline' Has To Be A Variable.", 8},
    /* 50 execute */ {1, 3, nullptr, "execute", nullptr, 8},
    /* 51 pd_sym  */
    {1, 2, nullptr, "[pu]_sym", "'[pu]_sym' Function Needs Variable As Second Argument.", 10},
    /* 52 ud_sym  */
    {1, 2, nullptr, "[pu]_sym", "'[pu]_sym' Function Needs Variable As Second Argument.", 10},
    /* 53 e_type  */ {1, 1, nullptr, "e_type", nullptr, 8},
};

}  // namespace

const BuiltinRule* FindBuiltinRule(int number) {
  if (number < 1 || number > kBuiltinFunctionCount) return nullptr;
  return &kRules[number];
}

int VariableArgument(int number, int n) {
  switch (number) {
    case kgetline:
    case krotate:
      return n == 1 ? 0 : -1;
    case ksplit:
      return n == 1 ? 0 : 1;
    case kjustify:
      return 0;
    case kfgetline:
    case kpd_sym:
    case kud_sym:
      return n == 2 ? 1 : -1;
    default:
      return -1;
  }
}

bool CallableWithoutParentheses(int number) {
  switch (number) {
    case kprint:
    case kfprint:
    case kprintf:
    case klength:
    case kgetline:
    case ksrand:
    case kpi:
      return true;
    default:
      return false;
  }
}

bool ReadsBareArgumentList(int number) {
  return number == kprint || number == kfprint || number == kprintf;
}

std::string CountMessage(const BuiltinRule& rule) {
  std::string m = "Improper Number Of Arguments, ";
  m += rule.countName;
  m += " Function.";
  return m;
}

}  // namespace vorin::compiler
