// The lexical scanner: words, numerals, constants, operators and comments, read from the lines
// of the program held in memory.
#include "frontend/scanner.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "frontend/builtin_names.h"
#include "frontend/constant_tables.h"
#include "regex/constant_table.h"
#include "regex/escape.h"
#include "vars/variable_table.h"

namespace vorin::frontend {

namespace {

// ---------------------------------------------------------------------------------------------
// Character classes (ASCII only: bytes above 127 are never letters).

enum : uint8_t { kLetter = 1, kDigit = 2, kHex = 4 };

// Built at compile time, so a class test is one table lookup. The letters a to f and A to F keep
// their kLetter bit and gain kHex through |=, so those two loops must run after the letter loops,
// which assign outright.
constexpr std::array<uint8_t, 256> MakeCharClasses() {
  std::array<uint8_t, 256> t{};
  for (int c = 'a'; c <= 'z'; ++c) t[c] = kLetter;
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = kLetter;
  t['_'] = kLetter;
  for (int c = '0'; c <= '9'; ++c) t[c] = kDigit | kHex;
  for (int c = 'a'; c <= 'f'; ++c) t[c] |= kHex;
  for (int c = 'A'; c <= 'F'; ++c) t[c] |= kHex;
  return t;
}
constexpr std::array<uint8_t, 256> kCharClass = MakeCharClasses();

inline bool IsWordStart(char c) {
  return kCharClass[static_cast<unsigned char>(c)] & kLetter;
}
inline bool IsWordChar(char c) {
  return kCharClass[static_cast<unsigned char>(c)] & (kLetter | kDigit);
}
inline bool IsDigit(char c) {
  return kCharClass[static_cast<unsigned char>(c)] & kDigit;
}
inline bool IsHex(char c) {
  return kCharClass[static_cast<unsigned char>(c)] & kHex;
}
// Valid only for characters that pass IsHex. Digits sort below letters in ASCII, so the first test
// separates them; setting bit 0x20 folds upper case to lower, so 'B' and 'b' both give 11.
inline int HexValue(char c) {
  if (c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}
// A line may end without a newline, as the last one can; then the NUL that terminates the buffer
// ends it.
inline bool IsLineEnd(char c) {
  return c == '\n' || c == '\0';
}

// ---------------------------------------------------------------------------------------------
// Reserved words: statement keywords, built-in functions, rule keywords, built-in variables and
// the two variable-argument locals, in one open-addressing table built once.

enum class WordClass : uint8_t { None, BuiltinFunc, Keyword, RuleKeyword, BuiltinVar, VarArg };

// Only a view of the word is kept, so the text behind it must live as long as the table.
struct WordEntry {
  std::string_view word;
  WordClass cls = WordClass::None;
  uint16_t value = 0;  // function number, token code or variable number
};

// Must be a power of two, because the hash is reduced with a mask, and must stay larger than the
// number of words: a search for an unknown word stops only at an empty slot.
constexpr size_t kWordSlots = 512;  // about a quarter full: probes are short
// find rejects longer words before hashing them, so a longer reserved word would need this limit
// raised or it would never be recognised.
constexpr size_t kMaxReservedLength = 11;

inline uint32_t WordHash(std::string_view w) {
  uint32_t h = 2166136261u;
  for (char c : w) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

class WordTable {
 public:
  WordTable() {
    for (int n = 1; n <= kBuiltinFunctionCount; ++n) {
      add(BuiltinFunctionName(n), WordClass::BuiltinFunc, static_cast<uint16_t>(n));
    }
    struct Fixed {
      std::string_view word;
      WordClass cls;
      Code code;
    };
    // Spellings that share a code, such as INITIAL and INITIALIZE, are the same token from here
    // on; later stages cannot tell them apart.
    static constexpr Fixed kFixed[] = {
        {"break", WordClass::Keyword, Code::Break},
        {"continue", WordClass::Keyword, Code::Continue},
        {"do", WordClass::Keyword, Code::Do},
        {"else", WordClass::Keyword, Code::Else},
        {"exit", WordClass::Keyword, Code::Exit},
        {"for", WordClass::Keyword, Code::For},
        {"if", WordClass::Keyword, Code::If},
        {"in", WordClass::Keyword, Code::In},
        {"local", WordClass::Keyword, Code::LocalDecl},
        {"cycle", WordClass::Keyword, Code::Cycle},
        {"next", WordClass::Keyword, Code::Next},
        {"return", WordClass::Keyword, Code::Return},
        {"while", WordClass::Keyword, Code::While},
        {"delete", WordClass::Keyword, Code::Delete},
        {"deletea", WordClass::Keyword, Code::DeleteA},
        {"switch", WordClass::Keyword, Code::Switch},
        {"case", WordClass::Keyword, Code::Case},
        {"default", WordClass::Keyword, Code::Default},
        {"endfile", WordClass::Keyword, Code::EndFile},
        {"BEGIN", WordClass::RuleKeyword, Code::Begin},
        {"END", WordClass::RuleKeyword, Code::EndRule},
        {"function", WordClass::RuleKeyword, Code::Function},
        {"INITIAL", WordClass::RuleKeyword, Code::Initial},
        {"INITIALIZE", WordClass::RuleKeyword, Code::Initial},
        {"NOMATCH", WordClass::RuleKeyword, Code::NoMatchRule},
        {"FINAL", WordClass::RuleKeyword, Code::Final},
        {"FINALIZE", WordClass::RuleKeyword, Code::Final},
        {"GROUP", WordClass::RuleKeyword, Code::Group},
    };
    for (const Fixed& f : kFixed) add(f.word, f.cls, static_cast<uint16_t>(f.code));
    for (int v = 0; v < vars::kBuiltinCount; ++v) {
      add(vars::BuiltinName(v), WordClass::BuiltinVar, static_cast<uint16_t>(v));
    }
    // The value 0 is a filler: scanWord finds the level and index of these two through the
    // variable table instead.
    add("vargc", WordClass::VarArg, 0);
    add("vargv", WordClass::VarArg, 0);
  }

  // Linear probing: starts at the word's hash slot and walks on, wrapping at the table's end,
  // until the word or an empty slot turns up. One-letter words are rejected at once and are thus
  // always free for use as names.
  const WordEntry* find(std::string_view w) const {
    if (w.size() < 2 || w.size() > kMaxReservedLength) return nullptr;
    for (size_t i = WordHash(w) & (kWordSlots - 1);; i = (i + 1) & (kWordSlots - 1)) {
      const WordEntry& e = slots_[i];
      if (e.cls == WordClass::None) return nullptr;
      if (e.word == w) return &e;
    }
  }

 private:
  // Does not check for duplicates. A word added twice would occupy two slots, and find would
  // return the one added first.
  void add(std::string_view w, WordClass cls, uint16_t value) {
    size_t i = WordHash(w) & (kWordSlots - 1);
    while (slots_[i].cls != WordClass::None) i = (i + 1) & (kWordSlots - 1);
    slots_[i] = WordEntry{w, cls, value};
  }
  std::array<WordEntry, kWordSlots> slots_{};
};

// The static is built on the first call and shared by all scanners afterwards; nothing changes it
// once built.
const WordTable& Words() {
  static const WordTable table;
  return table;
}

// ---------------------------------------------------------------------------------------------
// Numerals.

// Integer conversion with automatic base, stopping at the first character that is not a digit
// of the base; values beyond the 32-bit range saturate.
int32_t IntegerValue(const char* p, const char* end) {
  int base = 10;
  if (p[0] == '0') {
    // Without a hexadecimal digit after the x this is not a hexadecimal numeral, and the leading 0
    // is read as octal.
    if (end - p > 2 && (p[1] == 'x' || p[1] == 'X') && IsHex(p[2])) {
      base = 16;
      p += 2;
    } else {
      // A lone 0 also comes here: no digits remain after the step, so the loop below leaves the
      // value at 0.
      base = 8;
      ++p;
    }
  }
  // Held in 64 bits so that the step past the 32-bit limit can be seen before it is cut off:
  // 99999999999 returns 2147483647.
  int64_t v = 0;
  for (; p < end; ++p) {
    int d;
    if (base == 16) {
      if (!IsHex(*p)) break;
      d = HexValue(*p);
    } else {
      if (!IsDigit(*p)) break;
      d = *p - '0';
      // An 8 or 9 ends an octal numeral: 0178 gives 15, the value of 017.
      if (d >= base) break;
    }
    v = v * base + d;
    if (v > INT32_MAX) return INT32_MAX;
  }
  return static_cast<int32_t>(v);
}

// Length of an exponent at p ([EeDd], optional sign, 1 to 3 digits), 0 when there is none.
size_t ExponentLength(const char* p) {
  if (*p != 'e' && *p != 'E' && *p != 'd' && *p != 'D') return 0;
  const char* q = p + 1;
  if (*q == '+' || *q == '-') ++q;
  if (!IsDigit(*q)) return 0;
  // A fourth digit is left for the next token: in 1e1234 the exponent is e123. The terminating NUL
  // is no digit, so the loop cannot run past the line.
  int n = 0;
  while (n < 3 && IsDigit(q[n])) ++n;
  return static_cast<size_t>(q + n - p);
}

// ---------------------------------------------------------------------------------------------
// Escapes of string and character constants: the table regular expressions use.

void DecodeEscapes(std::string_view in, std::string& out) {
  out.clear();
  size_t i = 0;
  while (i < in.size()) {
    if (in[i] != '\\') {
      out += in[i++];
      continue;
    }
    // The decoder gets the whole text and a position, and reports how many characters the escape
    // took up, backslash included.
    regex::DecodedEscape e = regex::DecodeEscape(in, i);
    out += static_cast<char>(e.byte);
    i += e.length;
  }
}

// A decoded constant is a C text: a NUL byte (from `\0` or `\x00`) ends it.
size_t TextLength(const std::string& s) {
  size_t n = s.find('\0');
  return n == std::string::npos ? s.size() : n;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Scanner::Scanner(ScannerContext ctx) : ctx_(ctx) {
  Words();  // build the word table before the first program is read
  clearSource();
}

// Declared [[noreturn]], so callers have no code for carrying on after an error. That holds only
// as long as the reporter's fatal does not return.
void Scanner::fail(std::string_view message) {
  ctx_.reporter.fatal(message, 5);
}

void Scanner::loadLine(std::string&& line) {
  lineBuf_ = std::move(line);
  // Set after the move, because the text may then lie at another address; pointers into the old
  // line are invalid from here on.
  cursor_ = lineStart_ = lineBuf_.data();
  // A NUL byte would end the line early and could slip into a constant: refuse it.
  if (std::memchr(lineBuf_.data(), '\0', lineBuf_.size())) fail("Lexical Error");
}

// Puts every source setting back to its default and leaves an empty line, so that nextChar returns
// 0 instead of reading through a stale pointer. The set functions call it first and then change
// what differs.
void Scanner::clearSource() {
  lines_.clear();
  nextLine_ = 0;
  singleLine_ = false;
  countLines_ = true;
  pushbackCount_ = 0;
  lineBuf_.clear();
  cursor_ = lineStart_ = lineBuf_.data();
}

void Scanner::setLines(std::vector<std::string> lines) {
  clearSource();
  lines_ = std::move(lines);
}

void Scanner::setSingleLine(std::string_view text) {
  clearSource();
  // Makes readProgramLine fail, so a newline met inside an action of this text is an error rather
  // than a request for more.
  singleLine_ = true;
  loadLine(std::string(text));
}

void Scanner::setTextLines(std::vector<std::string> lines) {
  clearSource();
  lines_ = std::move(lines);
  // Must precede the first read, which would otherwise add 1 to the program's line counter. With
  // no lines at all, that read leaves the empty text.
  countLines_ = false;
  readProgramLine();
}

bool Scanner::readProgramLine() {
  // Tested before the end of the lines, so single-line text never gets the quiet `false` of an
  // exhausted source.
  if (singleLine_) fail("Error On Single Line Action. No Termination.");
  if (nextLine_ >= lines_.size()) {
    lineBuf_.clear();
    cursor_ = lineStart_ = lineBuf_.data();
    return false;
  }
  // Counted before loading, so the counter already stands on this line if loadLine refuses it.
  if (countLines_) ++ctx_.reporter.location().lineCounter;
  // The line is moved out of the list, so a source can be read only once.
  loadLine(std::move(lines_[nextLine_++]));
  return true;
}

// Characters given back come first, the latest one first, and are returned as they are, even
// blanks; only the line itself has its blanks skipped.
char Scanner::nextChar() {
  if (pushbackCount_ > 0) return pushback_[--pushbackCount_];
  while (*cursor_ == ' ' || *cursor_ == '\t') ++cursor_;
  char c = *cursor_;
  // The cursor stays on the terminating NUL, so further calls keep returning 0.
  if (c != '\0') ++cursor_;
  return c;
}

// Normally steps the cursor back and writes `ch` there, so that later code can read it as part of
// the line. The stack serves only when the cursor is at the line's start and there is no place
// before it.
void Scanner::ungetChar(char ch) {
  if (ch == '\0') {
    pushbackCount_ = 0;
  } else if (cursor_ > lineStart_) {
    *--cursor_ = ch;
  } else if (pushbackCount_ < kPushbackLimit) {
    pushback_[pushbackCount_++] = ch;
  }
}

// Since nextChar skips blanks, `+ =` is read like `+=`. At the end of the text the character given
// back is 0, which merely empties a stack that nextChar has just found empty.
bool Scanner::follows(char second) {
  char c = nextChar();
  if (c == second) return true;
  ungetChar(c);
  return false;
}

const char* Scanner::constantEnd(const char* p, char close) const {
  for (;;) {
    char c = *p;
    if (c == close) return p;
    if (IsLineEnd(c)) return nullptr;
    if (c == '\\') {
      // Without this test the step by two could jump over the terminating NUL and leave the
      // buffer.
      if (IsLineEnd(p[1])) return nullptr;
      p += 2;
    } else {
      ++p;
    }
  }
}

// Each round of the loop takes one character and either returns a token or, after a comment or a
// newline inside an action, goes round again. Operators are settled here; words, numerals and
// quoted constants have their own methods, which read straight from the cursor.
Code Scanner::scanToken(bool operandExpected) {
  lastToken = Code::End;
  // Fields that the new token does not set are thus zero, not left over from the token before.
  token_ = Token{};
  if (!patternMode) patternNesting = 0;
  // Code before the first newline of a pattern or action carries no line (0): it stands on the
  // line the unit starts on, which the compiler records for the whole unit.
  if (patternMode) newlineInAction_ = false;
  for (;;) {
    // Must be noted before nextChar pops the stack: scanWord needs to know whether the first
    // letter lies in the line just before the cursor.
    bool fromStack = pushbackCount_ > 0;
    char c = nextChar();
    // Set anew in each round, so a token that follows skipped newlines gets the line it stands on.
    token_.line = newlineInAction_ ? ctx_.reporter.location().lineCounter : 0;
    if (IsWordStart(c)) return scanWord(c, fromStack);
    if (IsDigit(c)) {
      ungetChar(c);
      return scanNumeral();
    }
    // The cast matters for the 0xEF case: where char is signed that byte is negative and would
    // match no label.
    switch (static_cast<unsigned char>(c)) {
      case '\0':
        // The code is End if nothing was met, or LineMarker if a newline was the last thing read
        // in this call.
        token_.code = lastToken;
        return lastToken;
      case '\n':
        lastToken = Code::LineMarker;
        if (patternMode) {
          // The newline stays unread and ends the pattern for whoever reads next; scanning again
          // in pattern mode returns LineMarker again.
          ungetChar('\n');
          return done(Code::LineMarker);
        }
        // The result can be ignored: at the end of the source the line is now empty, and the next
        // round returns through the '\0' case.
        readProgramLine();
        newlineInAction_ = true;
        continue;
      case '#': {
        // The rest of the line is a comment; its newline is still seen.
        pushbackCount_ = 0;
        char* nl = std::strchr(cursor_, '\n');
        cursor_ = nl ? nl : cursor_ + std::strlen(cursor_);
        continue;
      }
      case '!':
        if (follows('=')) return done(Code::NotEqual);
        if (follows('~')) return done(Code::NoMatch);
        return done(Code::Not);
      case '$':
        return done(follows('$') ? Code::MatchedText : Code::Field);
      case '%':
        return follows('=') ? compound(Code::Mod) : done(Code::Mod);
      case '&':
        if (follows('&')) return done(Code::And);
        return follows('=') ? compound(Code::BitAnd) : done(Code::BitAnd);
      case '(':
        if (patternMode) ++patternNesting;
        return done(Code::LParen);
      case ')':
        // Kept from going below zero, since an unmatched closing bracket would otherwise hide the
        // next comma from the test for depth 0.
        if (patternNesting > 0) --patternNesting;
        return done(Code::RParen);
      case '*':
        return follows('=') ? compound(Code::Mul) : done(Code::Mul);
      case '+':
        if (follows('+')) return done(Code::Increment);
        return follows('=') ? compound(Code::Plus) : done(Code::Plus);
      case ',':
        // In `f(a, b), /x/` the first comma is at depth 1 and is consumed; the second is at depth
        // 0 and is put back to end the start pattern.
        if (patternMode && patternNesting == 0) ungetChar(',');
        return done(Code::Comma);
      case '-':
        if (follows('-')) return done(Code::Decrement);
        return follows('=') ? compound(Code::Minus) : done(Code::Minus);
      case '/':
        // Decided before looking for '=', so where an operand is expected `/=/` is an expression
        // that matches an equals sign, not a division with assignment.
        if (operandExpected) return scanRegex();
        return follows('=') ? compound(Code::Div) : done(Code::Div);
      case ':':
        return done(Code::Colon);
      case ';':
        return done(Code::Semicolon);
      case '<':
        if (follows('<')) return follows('=') ? compound(Code::ShiftLeft) : done(Code::ShiftLeft);
        return done(follows('=') ? Code::LessEqual : Code::Less);
      case '=':
        return done(follows('=') ? Code::Equal : Code::Assign);
      case '>':
        if (follows('>')) {
          return follows('=') ? compound(Code::ShiftRight) : done(Code::ShiftRight);
        }
        return done(follows('=') ? Code::GreaterEqual : Code::Greater);
      case '?':
        return done(Code::Question);
      case '@':
        return follows('=') ? compound(Code::BitXor) : done(Code::BitXor);
      case '[':
        if (patternMode) ++patternNesting;
        return done(Code::LBracket);
      case ']':
        if (patternNesting > 0) --patternNesting;
        return done(Code::RBracket);
      case '^':
        return follows('=') ? compound(Code::Power) : done(Code::Power);
      case '{':
        // The brace is reported but also left in the text, so that the action can be read from its
        // opening brace.
        if (patternMode) ungetChar('{');
        return done(Code::LBrace);
      case '|':
        if (follows('|')) return done(Code::Or);
        return follows('=') ? compound(Code::BitOr) : done(Code::BitOr);
      case '}':
        return done(Code::RBrace);
      case '~':
        return done(follows('~') ? Code::Match : Code::Complement);
      case 0xEF:  // the intersection sign of code page 437: explicit concatenation
        return follows('=') ? compound(Code::Concat) : done(Code::Concat);
      case '.': {
        char d = nextChar();
        if (paramListMode) {
          // In a parameter list a point can only begin `...`; even `.5` is an error there.
          if (d == '.' && nextChar() == '.') return done(Code::Ellipsis);
          fail("Lexical Error - Illegal '.'");
        }
        if (!IsDigit(d)) fail("Lexical Error - Illegal '.'");
        // Both characters go back, the digit first, so that the point lands directly before it in
        // the line. Even `. 5` therefore reaches scanPointNumeral as `.5`.
        ungetChar(d);
        ungetChar('.');
        return scanPointNumeral();
      }
      case '"':
        return scanString();
      case '\'':
        return scanChar();
      default:
        fail("Lexical Error");
    }
  }
}

// Meanings are tried in a fixed order: reserved word, name being declared, known variable, known
// function. A word that is none of these becomes a new global variable, so an unknown name is not
// an error.
Code Scanner::scanWord(char first, bool firstFromStack) {
  // The rest of the word is read directly from the cursor, which would skip over any characters
  // still waiting on the stack.
  if (pushbackCount_ > 0) fail("Internal Parse Error: 1001.");
  std::string_view word;
  if (!firstFromStack) {
    // The first letter is the one just before the cursor: the word lies in the line as it is.
    const char* start = cursor_ - 1;
    while (IsWordChar(*cursor_)) ++cursor_;
    word = std::string_view(start, static_cast<size_t>(cursor_ - start));
  } else {
    // The first letter is not in the line, so the word is joined in scratch_. `word` then points
    // into that string, which must stay unchanged until the word has been dealt with.
    scratch_.assign(1, first);
    const char* start = cursor_;
    while (IsWordChar(*cursor_)) ++cursor_;
    scratch_.append(start, static_cast<size_t>(cursor_ - start));
    word = scratch_;
  }

  if (const WordEntry* e = Words().find(word)) {
    if (localDeclCount != 0) fail("Local Variable With Reserved Name.");
    switch (e->cls) {
      case WordClass::BuiltinFunc:
        token_.index = e->value;
        return done(Code::BuiltinFunc);
      case WordClass::Keyword: {
        auto code = static_cast<Code>(e->value);
        if (code == Code::While && doWhileFlag) code = Code::DoWhile;
        return done(code);
      }
      case WordClass::RuleKeyword:
        if (!patternMode) fail("Improper Use of Keyword.");
        return done(static_cast<Code>(e->value));
      case WordClass::BuiltinVar:
        token_.index = e->value;
        return done(Code::Global);
      case WordClass::VarArg: {
        if (!insideFunction) {
          fail("User Function Variable Argument Keyword Outside Of User Function.");
        }
        if (!functionHasVarargs) {
          fail(
              "Variable Argument Keyword In User Function Defined Without Variable Number Of "
              "Arguments.");
        }
        vars::LookupResult r = ctx_.variables.LookupVariable(word);
        // An index of 0 means not found and a level of 0 means global; inside such a function the
        // name must be a local. Both numbers count from 1 and are stored in the token from 0.
        if (r.index == 0 || r.level == 0) fail("Internal Error - Variable Argument List Variable.");
        token_.level = static_cast<uint16_t>(r.level - 1);
        token_.index = static_cast<uint16_t>(r.index - 1);
        return done(Code::Local);
      }
      case WordClass::None:
        break;
    }
  }

  if (localDeclCount != 0) {
    // Declaring: the name becomes the next local of the level about to be opened.
    if (localDeclCount > 0xFFFF) fail("Exceeded Max. Limits On Number Of Variables.");
    // Tokens hold the level minus 1. With two levels open the new names belong to level 3, which
    // is stored as 2, the present count.
    token_.level = static_cast<uint16_t>(localLevelCount);
    token_.index = static_cast<uint16_t>(localDeclCount - 1);
    declaredNames.resize(static_cast<size_t>(localDeclCount - 1));
    declaredNames.emplace_back(word);
    ++localDeclCount;
    return done(Code::Local);
  }

  // Variables are looked up before functions, so a name already in the variable table is never
  // returned as a call.
  vars::LookupResult r = ctx_.variables.LookupVariable(word);
  if (r.index != 0) {
    if (r.level != 0) {
      token_.level = static_cast<uint16_t>(r.level - 1);
      token_.index = static_cast<uint16_t>(r.index - 1);
      return done(Code::Local);
    }
    token_.index = static_cast<uint16_t>(r.index - 1);
    return done(Code::Global);
  }
  if (knownFunctions) {
    const std::vector<values::Text>& names = *knownFunctions;
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i].view() == word) {
        token_.index = static_cast<uint16_t>(i);
        return done(Code::UserCall);
      }
    }
  }
  int count = ctx_.variables.AddVariable(word);
  token_.index = static_cast<uint16_t>(count - 1);
  return done(Code::Global);
}

Code Scanner::scanNumeral() {
  // The first digit has been given back; it must be in the line again.
  if (pushbackCount_ > 0) fail("Internal Parse Error: 1002.");
  const char* p = cursor_;
  const char* q = p;
  // Hexadecimal: 0x and at least one hexadecimal digit. Nothing else can be as long.
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && IsHex(p[2])) {
    // `0xg` does not come here: it gives the integer 0, and `xg` is left as the next word.
    q = p + 2;
    while (IsHex(*q)) ++q;
    token_.intValue = IntegerValue(p, q);
    cursor_ = const_cast<char*>(q);
    return done(Code::Integer);
  }
  // Decimal (octal numerals are never longer than the decimal reading of the same digits, and
  // the automatic-base conversion gives both the same value).
  while (IsDigit(*q)) ++q;
  bool isFloat = false;
  if (*q == '.') {
    isFloat = true;
    ++q;
    while (IsDigit(*q)) ++q;
  }
  // An exponent makes the numeral a float even without a point: 2e3 is 2000.0.
  if (size_t e = ExponentLength(q)) {
    isFloat = true;
    q += e;
  }
  cursor_ = const_cast<char*>(q);
  if (!isFloat) {
    // Only integers treat a leading 0 as octal: 010 is 8, while 010.5 goes through strtod and is
    // 10.5.
    token_.intValue = IntegerValue(p, q);
    return done(Code::Integer);
  }
  // The copy lets a D exponent be rewritten for strtod, which knows only e, without changing the
  // program line: 1d3 becomes 1e3.
  scratch_.assign(p, static_cast<size_t>(q - p));
  for (char& c : scratch_) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  token_.floatValue = std::strtod(scratch_.c_str(), nullptr);
  return done(Code::Float);
}

Code Scanner::scanPointNumeral() {
  if (pushbackCount_ > 0) fail("Internal Parse Error: 1002.");
  // A point, digits and an optional exponent.
  const char* p = cursor_;
  // scanToken has made sure that a digit follows the point, so there is at least one digit to
  // convert.
  const char* q = p + 1;
  while (IsDigit(*q)) ++q;
  q += ExponentLength(q);
  cursor_ = const_cast<char*>(q);
  scratch_.assign(p, static_cast<size_t>(q - p));
  for (char& c : scratch_) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  token_.floatValue = std::strtod(scratch_.c_str(), nullptr);
  return done(Code::Float);
}

Code Scanner::scanRegex() {
  if (pushbackCount_ > 0) fail("Internal Parse Error: 1003.");
  if (*cursor_ == '/') fail("Empty Regular Expression.");
  const char* end = constantEnd(cursor_, '/');
  if (!end) fail("Regular Expression - No Terminating /.");
  // The expression is passed on as written, with its backslashes: `/a\/b/` gives `a\/b`.
  std::string_view text(cursor_, static_cast<size_t>(end - cursor_));
  cursor_ = const_cast<char*>(end) + 1;
  if (groupCollecting) {
    // Replaces the previous member's expression, so the caller must take each one before the next
    // is scanned. The token's index stays 0 and means nothing here.
    groupText.assign(text);
  } else {
    int index = ctx_.regexes.add(text);
    if (index < 0) ctx_.reporter.fatal("Out of Memory", 6);
    token_.index = static_cast<uint16_t>(index);
  }
  return done(Code::Regex);
}

Code Scanner::scanString() {
  if (pushbackCount_ > 0) fail("Internal Parse Error: 1004.");
  const char* end = constantEnd(cursor_, '"');
  if (!end) fail("String Constant - No Terminating \".");
  // The end is found in the raw text before decoding, so an escaped quote does not end the string
  // and one produced by an escape cannot either.
  DecodeEscapes(std::string_view(cursor_, static_cast<size_t>(end - cursor_)), scratch_);
  cursor_ = const_cast<char*>(end) + 1;
  token_.index = ctx_.strings.internString(std::string_view(scratch_.data(), TextLength(scratch_)));
  return done(Code::String);
}

Code Scanner::scanChar() {
  if (pushbackCount_ > 0) fail("Internal Parse Error: 1005.");
  // The first character is always taken as it is (so ''' is the apostrophe and ' ' the blank),
  // except that a backslash there starts an escape pair ('\'' is the apostrophe).
  const char* start = cursor_;
  if (IsLineEnd(*start) || (*start == '\\' && IsLineEnd(start[1]))) {
    fail("Character Constant - No Terminating '.");
  }
  // The search starts behind the first character or escape pair, so that an apostrophe there is
  // not taken for the closing one.
  const char* end = constantEnd(start + (*start == '\\' ? 2 : 1), '\'');
  if (!end) fail("Character Constant - No Terminating '.");
  DecodeEscapes(std::string_view(start, static_cast<size_t>(end - start)), scratch_);
  cursor_ = const_cast<char*>(end) + 1;
  size_t n = TextLength(scratch_);
  // Counts decoded characters: an escape such as `\n` takes two in the source but passes as one.
  if (n > 1) fail("Character Constant Longer Than One Character");
  // A constant that decodes to a NUL has text length 0 and gives the value 0. The cast keeps bytes
  // above 127 positive.
  token_.ch = n == 0 ? 0 : static_cast<unsigned char>(scratch_[0]);
  return done(Code::Char);
}

}  // namespace vorin::frontend
