// The language's code vocabulary: the token codes the scanner returns, which are also the names
// of the operators everywhere after it (a two-operand or compound-assignment instruction names its
// operator by its code, and so does vars::AssignOp), the operand kinds of the compile-time checks,
// and the record-level requests (`next`, `exit`, `endfile`, `cycle`) that RunControl carries. It
// sits at the bottom of the layers so that every one of them can use the names. The numbers are
// the language's own and are never written as literals anywhere else.
#pragma once

#include <cstdint>

namespace vorin::values {

enum class Code : uint8_t {
  None = 0,  // no token; no request pending
  HeaderEnd = 1,
  LineMarker = 2,
  String = 3,       // "..."
  Field = 4,        // $
  MatchedText = 5,  // $$
  Regex = 6,        // /.../
  Char = 7,         // 'c'
  Integer = 8,
  Float = 9,
  Global = 10,       // global or built-in variable
  Local = 11,        // local variable, parameter, vargc, vargv
  BuiltinFunc = 13,  // built-in function name
  Function = 14,     // `function` (rule level)
  UserCall = 15,     // a global name turned into a call of a user function
  Semicolon = 17,
  Colon = 18,
  End = 19,  // end of text / end of a compiled unit
  LBrace = 20,
  RBrace = 21,
  LParen = 22,
  RParen = 23,
  LBracket = 24,
  RBracket = 25,
  Comma = 26,
  Assign = 27,
  CompoundAssign = 28,  // followed by the operator's code
  Mul = 30,
  Div = 31,
  Mod = 33,
  Plus = 34,
  Minus = 35,
  ShiftLeft = 36,
  ShiftRight = 37,
  Less = 38,
  LessEqual = 39,
  Greater = 40,
  GreaterEqual = 41,
  Equal = 42,
  NotEqual = 43,
  Complement = 44,  // ~
  BitAnd = 45,
  BitXor = 46,  // @
  BitOr = 47,
  Not = 49,
  And = 50,
  Or = 51,
  Match = 52,    // ~~
  NoMatch = 53,  // !~
  Increment = 54,
  Decrement = 55,
  Question = 56,
  Power = 57,
  Concat = 58,  // byte 0xEF
  If = 59,
  Else = 60,
  Do = 61,
  DoWhile = 62,  // `while` after the body of `do`
  For = 63,
  While = 65,
  Break = 66,
  In = 67,
  Continue = 68,
  Begin = 69,
  NoMatchRule = 70,  // NOMATCH
  EndRule = 71,      // END
  Next = 72,
  Exit = 73,
  Initial = 74,  // INITIAL, INITIALIZE
  Return = 75,
  LocalDecl = 76,  // local
  Ellipsis = 77,   // ...
  Final = 78,      // FINAL, FINALIZE
  ChunkLink = 79,
  Delete = 80,
  DeleteA = 81,
  Switch = 82,
  Case = 83,
  Default = 84,
  Group = 85,
  EndFile = 86,
  Cycle = 87,
};

constexpr int CodeNumber(Code c) {
  return static_cast<int>(c);
}

// How the program writes an operator (`cat` for the concatenation, which has no sign); null for
// a code that is no operator. For the syntax-tree printer and the developer's dump tool.
constexpr const char* OperatorSpelling(Code c) {
  switch (c) {
    case Code::Mul:
      return "*";
    case Code::Div:
      return "/";
    case Code::Mod:
      return "%";
    case Code::Plus:
      return "+";
    case Code::Minus:
      return "-";
    case Code::ShiftLeft:
      return "<<";
    case Code::ShiftRight:
      return ">>";
    case Code::Less:
      return "<";
    case Code::LessEqual:
      return "<=";
    case Code::Greater:
      return ">";
    case Code::GreaterEqual:
      return ">=";
    case Code::Equal:
      return "==";
    case Code::NotEqual:
      return "!=";
    case Code::Complement:
      return "~";
    case Code::BitAnd:
      return "&";
    case Code::BitXor:
      return "@";
    case Code::BitOr:
      return "|";
    case Code::Not:
      return "!";
    case Code::And:
      return "&&";
    case Code::Or:
      return "||";
    case Code::Match:
      return "~~";
    case Code::NoMatch:
      return "!~";
    case Code::Increment:
      return "++";
    case Code::Decrement:
      return "--";
    case Code::Power:
      return "^";
    case Code::Concat:
      return "cat";
    default:
      return nullptr;
  }
}

// The six comparisons are consecutive, Less to NotEqual: a fused compare-and-jump instruction
// keeps the comparison as its distance from Less in three bits (compiler/bytecode.h).
static_assert(CodeNumber(Code::LessEqual) == CodeNumber(Code::Less) + 1 &&
              CodeNumber(Code::Greater) == CodeNumber(Code::Less) + 2 &&
              CodeNumber(Code::GreaterEqual) == CodeNumber(Code::Less) + 3 &&
              CodeNumber(Code::Equal) == CodeNumber(Code::Less) + 4 &&
              CodeNumber(Code::NotEqual) == CodeNumber(Code::Less) + 5);

}  // namespace vorin::values
