// What the compiler checks at a call of each built-in function: how many arguments it takes,
// which argument must be a variable, and the operand kind of its result. The rules are the
// columns of the one built-in table (frontend/builtin_list.h).
#pragma once

#include <cstdint>
#include <string>

namespace vorin::compiler {

constexpr uint8_t kAnyCount = 255;

// How a call written without a parenthesised argument list is read.
enum class BareCall : uint8_t {
  Parens,  // not allowed: the call needs its parentheses
  Alone,   // a call with no arguments
  List,    // the built-in reads an argument list of its own (`print a, b;`)
};

// Which argument must be written as a variable.
enum class VariableArg : uint8_t { NoVariable, First, Second, SecondOrOnly };

struct BuiltinRule {
  uint8_t minArgs = 0;
  uint8_t maxArgs = 0;                // kAnyCount: no upper limit
  const char* tooFew = nullptr;       // own message for too few arguments (else the count message)
  const char* countName = "";         // the name the count message shows
  const char* notVariable = nullptr;  // message when the variable argument is not a variable
  uint8_t resultKind = 8;
  BareCall bare = BareCall::Parens;
  VariableArg variable = VariableArg::NoVariable;
};

// The rule of built-in `number` (1 to 53); null for any other number.
const BuiltinRule* FindBuiltinRule(int number);

// Position (0-based) of the argument that must be a variable in a call with `n` arguments, or -1.
int VariableArgument(int number, int n);

// Built-ins that may be called without a parenthesised argument list, and among them those that
// then read an argument list of their own (`print a, b;`).
bool CallableWithoutParentheses(int number);
bool ReadsBareArgumentList(int number);

// "Improper Number Of Arguments, <name> Function."
std::string CountMessage(const BuiltinRule& rule);

}  // namespace vorin::compiler
