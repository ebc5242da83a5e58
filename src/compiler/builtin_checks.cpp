// The argument rules of the 53 built-in functions, taken from the one built-in table.
#include "compiler/builtin_checks.h"

#include "compiler/parser.h"
#include "frontend/builtin_names.h"

namespace vorin::compiler {

namespace {

// The table's result column names the compile-time kinds of the parser.
constexpr uint8_t kResultString = kKindString;
// The rule table pastes its result column onto `kResult`, so a result word in the list needs a
// constant of that name here or the table does not compile.
constexpr uint8_t kResultNumber = kKindNumber;
constexpr uint8_t kResultFloat = kKindFloat;
constexpr uint8_t kResultGlobal = kKindGlobal;

// Indexed by built-in number; entry 0 is unused.
constexpr BuiltinRule kRules[frontend::kBuiltinFunctionCount + 1] = {
    {},
#define VORIN_BUILTIN(number, name, handler, minArgs, maxArgs, bare, variable, form, result, \
                      countName, tooFew, notVariable)                                        \
  {minArgs,     maxArgs,         tooFew,         countName,                                  \
   notVariable, kResult##result, BareCall::bare, VariableArg::variable},
#include "frontend/builtin_list.h"
#undef VORIN_BUILTIN
};

}  // namespace

const BuiltinRule* FindBuiltinRule(int number) {
  // The table has one entry more than there are built-ins, so the highest number is still a valid
  // index, and the blank entry 0 is never handed out.
  if (number < 1 || number > frontend::kBuiltinFunctionCount) return nullptr;
  return &kRules[number];
}

int VariableArgument(int number, int n) {
  const BuiltinRule* rule = FindBuiltinRule(number);
  if (!rule) return -1;
  switch (rule->variable) {
    case VariableArg::NoVariable:
      return -1;
    case VariableArg::First:
      // A call too short to have the argument yields -1 rather than a position past its end.
      return n >= 1 ? 0 : -1;
    case VariableArg::Second:
      return n >= 2 ? 1 : -1;
    case VariableArg::SecondOrOnly:
      // With one argument the variable is at position 0; with two or three it is at position 1.
      return n == 1 ? 0 : 1;
  }
  return -1;
}

bool CallableWithoutParentheses(int number) {
  const BuiltinRule* rule = FindBuiltinRule(number);
  // Alone and List both pass; an unknown number has no rule and gives false.
  return rule && rule->bare != BareCall::Parens;
}

bool ReadsBareArgumentList(int number) {
  const BuiltinRule* rule = FindBuiltinRule(number);
  return rule && rule->bare == BareCall::List;
}

// Uses only `countName`; a rule's own `tooFew` text is not considered here, so choosing it is up
// to the caller.
std::string CountMessage(const BuiltinRule& rule) {
  std::string m = "Improper Number Of Arguments, ";
  m += rule.countName;
  m += " Function.";
  return m;
}

}  // namespace vorin::compiler
