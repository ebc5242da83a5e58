// The lexical scanner: program text in memory, line by line, to tokens carrying the language's
// codes. The compilers above it set its modes (pattern mode, declarations, the do-while flag).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "values/codes.h"
#include "values/diagnostics.h"
#include "values/text.h"

namespace vorin::vars {
class VariableTable;
}
namespace vorin::regex {
class RegexConstantTable;
}

namespace vorin::frontend {

using values::Code;
using values::CodeNumber;

class StringConstantTable;  // frontend/constant_tables.h

// One token as the compilers see it. Which fields are meaningful depends on `code`.
struct Token {
  Code code = Code::End;
  Code op = Code::End;    // CompoundAssign: the operator's code (Plus, Minus, ..., Concat)
  int32_t intValue = 0;   // Integer numeral
  double floatValue = 0;  // Float numeral
  uint16_t index = 0;     // String/Regex constant index; Global number (0-based); BuiltinFunc
                          // number (1-based); Local index (0-based); UserCall function (0-based)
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
  // At most this many characters wait on the give-back stack; more are dropped.
  static constexpr int kPushbackLimit = 15;

  explicit Scanner(ScannerContext ctx);

  // --- what is read ---
  // Program file(s) or standard input, already read whole: one entry per line, newline kept.
  // No line is current until readProgramLine() loads the first one; every line read adds 1 to
  // the reporter's line counter (which runs on across sources).
  void setLines(std::vector<std::string> lines);
  // Command-line program text, the default action, or text given to `execute`: no further
  // line may be read ("Error On Single Line Action. No Termination.").
  void setSingleLine(std::string_view text);
  // The lines of an array given to `execute`: the first is current at once, the others are
  // read by readProgramLine() without touching the line counter. Each line carries its own
  // newline (the caller adds one to every line but the last).
  void setTextLines(std::vector<std::string> lines);
  // No text at all (what `execute` leaves behind).
  void clearSource();
  // Reads the next program line; false at end of text.
  bool readProgramLine();
  bool singleLineMode() const { return singleLine_; }

  char nextChar();          // skips blanks and tabs; 0 at the end of the text
  void ungetChar(char ch);  // 0 empties the give-back stack

  // Reads one token. `operandExpected` decides whether '/' starts a regular expression.
  // Newlines inside actions are not returned (they read the next line); the text ending right
  // after one returns LineMarker rather than End, as the code of the last thing met.
  Code scanToken(bool operandExpected);
  const Token& token() const { return token_; }
  Code lastToken = Code::End;

  // --- modes the compilers set ---
  bool patternMode = false;  // newline, '{', ',' and rule keywords handled for patterns
  // In pattern mode, the number of '(' and '[' not yet closed. A comma is given back (ending a
  // range's start pattern) only at depth 0; inside a grouping or subscript it is an ordinary
  // comma. The scanner keeps the count itself and resets it whenever it reads a token outside
  // pattern mode.
  int patternNesting = 0;
  bool paramListMode = false;  // '...' allowed
  int localDeclCount = 0;      // non-zero: plain identifiers are declared, not looked up
  // Names declared while localDeclCount is set: declared name number n (localDeclCount n when
  // it was declared) is element n - 1; declaring name n drops the elements from n - 1 on first,
  // so setting localDeclCount back to 1 starts the list again.
  std::vector<values::Text> declaredNames;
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
  [[noreturn]] void fail(std::string_view message);
  Code done(Code c) {
    token_.code = c;
    lastToken = c;
    return c;
  }
  Code compound(Code op) {
    token_.op = op;
    return done(Code::CompoundAssign);
  }
  // The second character of a two-character operator: consumed when it is `second`.
  bool follows(char second);
  void loadLine(std::string&& line);
  Code scanWord(char first, bool firstFromStack);
  Code scanNumeral();
  Code scanPointNumeral();
  Code scanRegex();
  Code scanString();
  Code scanChar();
  // Position of the `close` that ends the constant whose text starts at p; nullptr when the line
  // ends first. Backslash pairs are stepped over as pairs.
  const char* constantEnd(const char* p, char close) const;

  ScannerContext ctx_;
  Token token_;
  bool newlineInAction_ = false;  // a newline was read since the current action began

  std::vector<std::string> lines_;
  size_t nextLine_ = 0;
  bool singleLine_ = false;
  bool countLines_ = true;
  std::string lineBuf_;  // the current line, NUL-terminated; ungetChar writes into it
  char* lineStart_ = nullptr;
  char* cursor_ = nullptr;
  char pushback_[kPushbackLimit] = {};
  int pushbackCount_ = 0;
  std::string scratch_;  // decoded constants, numerals, words given back in pieces
};

}  // namespace vorin::frontend
