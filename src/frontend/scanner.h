// The lexical scanner: program text in memory, line by line, to tokens carrying the language's
// codes. The compilers above it set its modes (pattern mode, declarations, the do-while flag).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/code.h"
#include "values/diagnostics.h"
#include "values/text.h"

namespace vorin::vars {
class VariableTable;
}
namespace vorin::regex {
class RegexConstantTable;
}

namespace vorin::frontend {

class StringConstantTable;  // frontend/constant_tables.h

// One token as the compilers see it. Which fields are meaningful depends on `code`.
struct Token {
  Code code = Code::End;
  Code op = Code::End;    // CompoundAssign: the operator's code (Plus, Minus, ..., Concat)
  int32_t intValue = 0;   // Integer numeral
  double floatValue = 0;  // Float numeral
  uint16_t index = 0;     // String/Regex constant index; Global number (0-based); BuiltinFunc
                          // number (1-based); Local index (0-based)
  uint16_t level = 0;     // Local: level minus 1
  unsigned char ch = 0;   // Char constant
  int32_t line = 0;       // program line the token was read on
};

// Everything the scanner reads and writes outside itself.
struct ScannerContext {
  values::ErrorReporter& reporter;
  vars::VariableTable& variables;
  StringConstantTable& strings;
  regex::RegexConstantTable& regexes;
};

class Scanner {
 public:
  explicit Scanner(ScannerContext ctx);

  // --- what is read ---
  // Program file(s) or standard input, already read whole: one entry per line, newline kept.
  void setLines(std::vector<std::string> lines);
  // Command-line program text, the default action, or text given to `execute`: no further
  // line may be read ("Error On Single Line Action. No Termination.").
  void setSingleLine(std::string_view text);
  // Reads the next program line; false at end of text.
  bool readProgramLine();

  char nextChar();          // skips blanks and tabs; 0 at the end of the text
  void ungetChar(char ch);  // 0 empties the give-back stack

  // Reads one token. `operandExpected` decides whether '/' starts a regular expression.
  Code scanToken(bool operandExpected);
  const Token& token() const { return token_; }
  Code lastToken = Code::End;

  // --- modes the compilers set ---
  bool patternMode = false;    // newline, '{', ',' and rule keywords handled for patterns
  bool paramListMode = false;  // '...' allowed
  int localDeclCount = 0;      // non-zero: plain identifiers are declared, not looked up
  std::vector<values::Text> declaredNames;  // names declared while localDeclCount is set
  bool insideFunction = false;
  bool functionHasVarargs = false;
  int localLevelCount = 0;
  bool groupCollecting = false;  // a GROUP pattern's expression goes to groupText
  std::string groupText;
  bool doWhileFlag = false;  // `while` is DoWhile
  // Second pass over a program that defines functions: a word equal to one of these names is
  // returned as UserCall with `index` = its 0-based position. Null in the first pass.
  const std::vector<values::Text>* knownFunctions = nullptr;

 private:
  ScannerContext ctx_;
  Token token_;
  // (the implementation adds its own state here)
};

}  // namespace vorin::frontend
