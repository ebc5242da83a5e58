// The program generator of the fuzz_run target. Every choice reads one byte; when the bytes run
// out every choice is 0, and option 0 is always the one that ends the construct, so generation
// ends for any input. A node budget bounds the program's size as well.
//
// What keeps a generated program from running for ever:
// - `for`, `while` and `do` loops count a variable of their own (in functions a `local` of the
//   body, so recursion cannot reset an outer loop's counter) to a small constant; nothing else
//   assigns, passes, subscripts or declares it. `for (k in a)` walks stop after a few keys by a
//   counter of the same kind, since the body may add keys behind the current one.
// - User functions take a depth first; calls inside a body pass `d - 1` behind `d > 0 ?`.
// - MAX_CYCLE is only ever set to a small constant, CYCLE_COUNT, ARGI, ARGC and ARGV are never
//   written, FILENAME only in BEGIN.
// - A text stored in a variable, element, field or returned by a function is cut to 200
//   characters when it comes from an operation that can lengthen it (concatenation, sprintf,
//   calls), so repeated doubling cannot exhaust memory; `execute` only runs generated texts.
#include "program_generator.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace vorin::fuzz {

namespace {

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  // 0 .. k-1; 0 once the bytes are used up.
  int below(int k) { return k <= 1 ? 0 : byte() % k; }
  int wide(int k) {
    if (k <= 256) return below(k);
    int v = byte();
    v = v << 8 | byte();
    return v % k;
  }
  // True with about `percent` per cent; false once the bytes are used up.
  bool chance(int percent) { return byte() >= 256 - percent * 256 / 100; }
  bool empty() const { return size_ == 0; }

 private:
  const uint8_t* data_;
  size_t size_;
};

template <size_t N>
const char* Pick(Bytes& b, const char* const (&options)[N]) {
  return options[b.below(static_cast<int>(N))];
}

enum class Where { Begin, End, Initial, Final, Nomatch, Rule, Function, Execute };

struct Function {
  std::string name;
  std::vector<bool> arrayParam;  // after the depth parameter
  bool variadic = false;
};

// What the code being generated may use.
struct Context {
  Where where = Where::Rule;
  bool inLoop = false;
  bool inSwitch = false;
  bool topLevel = true;  // directly in a rule's action (not inside a loop, a branch or a function)
  int loopDepth = 0;     // loops around the code being generated
  const Function* function = nullptr;
  std::vector<std::string>* loopLocals = nullptr;  // a function's counters, declared at its top
  std::vector<std::string> locals;                 // names a `local` statement declared in scope
};

// An expression's text and whether its value may be a text longer than its operands.
struct Expr {
  std::string text;
  bool lengthens = false;
};

constexpr const char* kScalars[] = {"x", "y", "s", "n", "t", "v"};
constexpr const char* kArrays[] = {"a", "b", "c"};
constexpr const char* kLocalNames[] = {"l0", "l1", "l2"};
// Built-in variables a program may assign without being able to loop for ever.
constexpr const char* kWritableBuiltins[] = {
    "FS",      "OFS",      "ORS",     "OFMT", "RETAIN_FS", "LONGEST_EXP", "TRANS_FROM", "TRANS_TO",
    "DEGREES", "_arg_chk", "NF",      "NR",   "FNR",       "RSTART",      "RLENGTH",    "CSTART",
    "CLENGTH", "MSTART",   "MLENGTH", "NG",   "TRUE",      "FALSE",       "RS",         "TRACE"};
constexpr const char* kReadableBuiltins[] = {
    "FALSE",      "FILENAME", "FNR",     "FS",      "LONGEST_EXP", "NF",
    "NR",         "OFMT",     "OFS",     "ORS",     "RETAIN_FS",   "RS",
    "TRANS_FROM", "TRANS_TO", "TRUE",    "DEGREES", "_arg_chk",    "ARGC",
    "ARGI",       "ARGV",     "TRACE",   "NG",      "CYCLE_COUNT", "MAX_CYCLE",
    "RLENGTH",    "RSTART",   "CLENGTH", "CSTART",  "MLENGTH",     "MSTART"};
// Never an input operand: a rule appending to the file being read makes the input endless.
constexpr const char* kFiles[] = {"out1", "out2", "stdout", "stderr"};
constexpr const char* kReadFiles[] = {"in1", "out1", "in2", "stdin", "nosuchfile", "out2"};
constexpr const char* kWords[] = {"",     "a",   "ab",    "abc", "5",  "15", "x y",  "1e3",
                                  "0x1F", " 3 ", "-2",    ".5",  "%d", "&",  "\\",   "\"",
                                  "{x}",  "a|b", "[#()]", "$$0", "\t", "Z",  "12.5", "b+"};
constexpr const char* kNumbers[] = {"0",     "1",   "2",     "3",          "-1",     "65535",
                                    "65536", "0.5", "1.5D2", "2147483647", "1e300",  "017",
                                    "0x1F",  ".5",  "100",   "4096",       "-65536", "7"};
constexpr const char* kChars[] = {"'a'", "'\\n'", "' '", "'''", "'\\\\'", "'0'", "'Z'", "'\\t'"};
constexpr const char* kFormats[] = {"%d", "%s", "%5.2f", "%c",    "%x",   "%-*d", "%ld", "%e",
                                    "%g", "%o", "%%",    "%10s|", "%.*s", "%X",   "%u",  "%i",
                                    "%E", "%G", "%hd",   "%Lf",   "%+d",  "% d",  "%#o", "%*.*f",
                                    "%n", "%p", "%05d",  "%-5s",  "%.0e", "%lu"};
constexpr const char* kRegexAtoms[] = {
    "a",    "b",     "c",     ".",       "[ab]",     "[^a]", "[#()]",  "[#ab]", "^",      "$",
    "\\n",  "ab",    "x",     "@",       "{_d}",     "{_a}", "{_i}",   "{x}",   "{$1}",   "{$n}",
    "\\.",  "\\x41", "\\101", "[a-c-e]", "[]",       "[^]",  "\"ab\"", "{2,3}", "{1,2}",  "{_q}",
    "{_g}", "[0-9]", "\\/",   "{s}",     "{nosuch}", "\\s",  "[z-a]",  "()",    "a{0,3}", "5"};

// The inside of a string constant holding `text`.
std::string Quote(std::string_view text) {
  std::string out;
  for (char ch : text) {
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// An operand that starts with a sign is put in parentheses after an operator or in a
// juxtaposition: `x - -y` would scan as `x -- y` (blanks between the two characters of an
// operator are skipped), and a decrement of a loop counter could keep the loop going.
// A regular-expression constant right after an operand would be a division.
std::string Unsigned(const std::string& text) {
  if (!text.empty() &&
      (text[0] == '-' || text[0] == '+' || text[0] == '~' || text[0] == '!' || text[0] == '/')) {
    return "(" + text + ")";
  }
  return text;
}

// A subscript, and a statement, are read from an operator position: a leading `/` would divide.
std::string NoLeadingSlash(const std::string& text) {
  return !text.empty() && text[0] == '/' ? "(" + text + ")" : text;
}

class Generator {
 public:
  Generator(const uint8_t* data, size_t size, const AvoidedShapes& avoid)
      : b_(data, size), avoid_(avoid) {}

  GeneratedRun run();

 private:
  Bytes b_;
  AvoidedShapes avoid_;
  int budget_ = 600;  // nodes left
  int counters_ = 0;  // loop counters handed out
  std::vector<Function> functions_;
  bool usesDeep_ = false;
  int executeDepth_ = 0;
  int callsInBody_ = 0;

  bool spent() { return budget_ <= 0 || b_.empty(); }
  bool take() { return --budget_ > 0; }

  // Names.
  std::string scalarName(Context& c);
  std::string arrayName(Context& c);
  std::string counter(Context& c);

  // Constants.
  std::string stringConstant();
  std::string regexText(int depth = 0);
  std::string regexConstant() { return "/" + regexText() + "/"; }
  std::string number() { return Pick(b_, kNumbers); }
  std::string smallNumber() { return std::to_string(b_.below(4)); }
  std::string format();

  // Expressions, lowest precedence first.
  Expr expr(Context& c, int depth = 0) { return assignment(c, depth, false); }
  std::string bounded(Expr e) { return e.lengthens ? "substr((" + e.text + "), 1, 200)" : e.text; }
  Expr assignment(Context& c, int depth, bool numeric);
  Expr conditional(Context& c, int depth, bool numeric);
  Expr binary(Context& c, int level, int depth, bool numeric);
  Expr power(Context& c, int depth, bool numeric);
  Expr primary(Context& c, int depth, bool numeric);
  Expr leaf(Context& c, bool numeric);
  std::string field(Context& c, int depth, bool numeric);
  std::string lvalue(Context& c, int depth);
  std::string element(Context& c, int depth);
  Expr builtinCall(Context& c, int depth);
  Expr userCall(Context& c, int depth);
  std::string executeCall(Context& c);
  std::string args(Context& c, int depth, int count);

  // Statements.
  std::string statement(Context& c, int depth);
  std::string body(Context& c, int depth);  // a statement that is a body of if/loop/case
  std::string block(Context& c, int depth, int count);
  std::string simpleStatement(Context& c, int depth);
  std::string loop(Context& c, int depth);
  std::string switchStatement(Context& c, int depth);
  std::string printStatement(Context& c, int depth);

  // Program parts.
  std::string functionDefinition(Function& f);
  std::string action(Where where);
  std::string pattern(Context& c);
  std::string inputText();
};

std::string Generator::scalarName(Context& c) {
  if (c.function && b_.chance(40)) {
    int params = static_cast<int>(c.function->arrayParam.size());
    int k = b_.below(params + (c.function->variadic ? 1 : 0) + 1);
    if (k < params && !c.function->arrayParam[k]) return "p" + std::to_string(k);
    if (k == params && c.function->variadic) return "vargc";
  }
  if (!c.locals.empty() && b_.chance(30))
    return c.locals[b_.below(static_cast<int>(c.locals.size()))];
  if (b_.chance(12)) return Pick(b_, kWritableBuiltins);
  return Pick(b_, kScalars);
}

std::string Generator::arrayName(Context& c) {
  if (c.function && b_.chance(40)) {
    for (size_t k = 0; k < c.function->arrayParam.size(); ++k) {
      if (c.function->arrayParam[k] && b_.chance(60)) return "p" + std::to_string(k);
    }
    if (c.function->variadic && b_.chance(50)) return "vargv";
  }
  if (b_.chance(5)) return Pick(b_, kScalars);  // a scalar used as an array: an error
  if (b_.chance(5)) return "ARGV";
  return Pick(b_, kArrays);
}

std::string Generator::counter(Context& c) {
  std::string name = (c.loopLocals                ? "j"
                      : c.where == Where::Execute ? "e"
                                                  : "i") +
                     std::to_string(counters_++);
  if (c.loopLocals) c.loopLocals->push_back(name);
  return name;
}

std::string Generator::stringConstant() {
  std::string s;
  int pieces = b_.below(3);
  for (int i = 0; i <= pieces; ++i) s += Pick(b_, kWords);
  std::string out = "\"" + Quote(s);
  if (b_.chance(5)) out += "\\x41\\101\\n";
  return out + "\"";
}

std::string Generator::regexText(int depth) {
  std::string out;
  int n = 1 + b_.below(4);
  for (int k = 0; k < n; ++k) {
    int r = b_.below(100);
    if (r >= 88 && depth < 2 && take()) {
      out += "(" + regexText(depth + 1) + ")";
    } else if (r >= 82 && k > 0) {
      out += "|";
      continue;
    } else {
      out += Pick(b_, kRegexAtoms);
    }
    int q = b_.below(100);
    if (q >= 90) {
      out += "*";
    } else if (q >= 82) {
      out += "+";
    } else if (q >= 76) {
      out += "?";
    }
  }
  return out;
}

std::string Generator::format() {
  std::string f;
  int n = 1 + b_.below(3);
  for (int i = 0; i < n; ++i) {
    if (b_.chance(30)) f += Pick(b_, kWords);
    f += Pick(b_, kFormats);
  }
  return "\"" + Quote(f) + (b_.chance(50) ? "\\n\"" : "\"");
}

// Assignment is right-associative: `lv = rest`, and the stored text is bounded.
Expr Generator::assignment(Context& c, int depth, bool numeric) {
  if (!spent() && depth < 6 && b_.chance(22) && take()) {
    static const char* const ops[] = {
        "=", "+=", "-=", "*=", "/=", "%=", "^=", "|=", "&=", "@=", "<<=", ">>=", "\xEF="};
    const char* op = Pick(b_, ops);
    std::string target = lvalue(c, depth + 1);
    if (avoid_.fieldArithmetic && target[0] == '$' && std::strcmp(op, "=") != 0 &&
        std::strcmp(op, "\xEF=") != 0)
      target = scalarName(c);
    if (std::strcmp(op, "\xEF=") == 0) {
      // Concatenating onto itself: only constants, so the text grows by a bounded step.
      return {target + " " + op + " " + stringConstant(), false};
    }
    bool num = std::strcmp(op, "=") != 0;
    Expr rhs = assignment(c, depth + 1, num);
    return {target + " " + op + " " + Unsigned(bounded(rhs)), false};
  }
  return conditional(c, depth, numeric);
}

Expr Generator::conditional(Context& c, int depth, bool numeric) {
  Expr cond = binary(c, 3, depth, numeric);
  if (spent() || depth >= 6 || !b_.chance(10) || !take()) return cond;
  Expr yes = assignment(c, depth + 1, false);
  Expr no = conditional(c, depth + 1, false);
  // Each branch is an expression list: unparenthesized, a comma after the conditional (in an
  // argument list) would belong to the false branch.
  std::string text = cond.text + " ? " + yes.text + " : " + no.text;
  if (depth > 0 || b_.chance(50)) text = "(" + text + ")";
  return {text, true};
}

// Levels 3 (||) to 13 (concatenation) and 14 (+ -), 15 (* / %); left-associative.
Expr Generator::binary(Context& c, int level, int depth, bool numeric) {
  if (level > 15) return power(c, depth, numeric);
  static const char* const ops[][4] = {
      {},
      {},
      {},
      {"||"},                  // 3
      {"&&"},                  // 4
      {"|"},                   // 5
      {"@"},                   // 6
      {"&"},                   // 7
      {"in"},                  // 8
      {"~~", "!~"},            // 9
      {"==", "!="},            // 10
      {"<", "<=", ">", ">="},  // 11
      {"<<", ">>"},            // 12
      {" ", "\xEF"},           // 13: juxtaposition or the explicit sign
      {"+", "-"},              // 14
      {"*", "/", "%"},         // 15
  };
  static const int counts[] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 4, 2, 2, 2, 3};
  // Most expressions skip most levels; each level adds an operator only now and then.
  if (spent() || depth >= 7 || !b_.chance(level == 13 ? 16 : 9)) {
    return binary(c, level + 1, depth, numeric);
  }
  if (level == 8) {
    // `in` wants a variable on the left and an array on the right.
    take();
    std::string key = b_.chance(70) ? scalarName(c) : "(" + lvalue(c, depth + 1) + ")";
    return {key + " in " + arrayName(c), false};
  }
  // Bitwise and logical operators convert their operands too.
  const bool arithmetic = (level >= 12 && level != 13) || (avoid_.fieldArithmetic && level <= 7);
  Expr left = binary(c, level + 1, depth + 1, arithmetic);
  std::string text = left.text;
  bool lengthens = false;
  int n = 1 + b_.below(2);
  for (int i = 0; i < n && take(); ++i) {
    const char* op = ops[level][b_.below(counts[level])];
    Expr right = binary(c, level + 1, depth + 1, arithmetic);
    if (level == 13) {
      text += std::string(op[0] == ' ' ? " " : " \xEF ") + Unsigned(right.text);
      lengthens = true;
    } else {
      text += std::string(" ") + op + " " + Unsigned(right.text);
    }
  }
  return {text, lengthens};
}

// `^` is right-associative; unary operators bind tighter (`-x^2` is `(-x)^2`).
Expr Generator::power(Context& c, int depth, bool numeric) {
  Expr base = primary(c, depth, numeric || false);
  if (spent() || depth >= 7 || !b_.chance(6) || !take()) return base;
  Expr exponent = power(c, depth + 1, true);
  return {base.text + " ^ " + Unsigned(exponent.text), false};
}

std::string Generator::field(Context& c, int depth, bool numeric) {
  std::string f;
  switch (b_.below(6)) {
    case 0:
      f = "$" + std::to_string(b_.below(4));
      break;
    case 1:
      f = "$0";
      break;
    case 2:
      f = "$NF";
      break;
    case 3:
      // A field number converts its operand (`$($0)`, `$(x)` with x a field): a text instead.
      f = avoid_.fieldArithmetic ? "$(" + expr(c, depth + 1).text + " \"\")"
                                 : "$(" + expr(c, depth + 1).text + ")";
      break;
    case 4:
      f = "$" + std::string(Pick(b_, kNumbers));
      break;
    default:
      f = avoid_.fieldArithmetic ? "$($0 \"\")" : "$$0";
      break;
  }
  if (numeric && avoid_.fieldArithmetic) return "(" + f + " \"\")";
  return f;
}

std::string Generator::element(Context& c, int depth) {
  std::string a = arrayName(c);
  std::string subs = "[" + NoLeadingSlash(expr(c, depth + 1).text);
  switch (b_.below(5)) {
    case 1:
      subs += ", " + expr(c, depth + 1).text + "]";
      break;
    case 2:
      subs += "][" + NoLeadingSlash(expr(c, depth + 1).text) + "]";
      break;
    case 3:
      subs += "][" + smallNumber() + "][" + smallNumber() + "]";
      break;
    default:
      subs += "]";
      break;
  }
  return a + subs;
}

std::string Generator::lvalue(Context& c, int depth) {
  switch (b_.below(6)) {
    case 0:
    case 1:
      return scalarName(c);
    case 2:
      return element(c, depth);
    case 3:
      return field(c, depth, false);
    case 4:
      return b_.chance(50) ? "NF" : scalarName(c);
    default:
      return "(" + scalarName(c) + ")";
  }
}

Expr Generator::leaf(Context& c, bool numeric) {
  switch (b_.below(10)) {
    case 0:
      return {number(), false};
    case 1:
      return {stringConstant(), false};
    case 2:
      return {scalarName(c), false};
    case 3:
      return {Pick(b_, kChars), false};
    case 4:
      return {field(c, 3, numeric), false};
    case 5:
      return {Pick(b_, kReadableBuiltins), false};
    case 6:
      return {regexConstant(), false};
    case 7:
      return {arrayName(c), false};  // a whole array as a value
    case 8:
      // A loop counter of an enclosing loop, read only.
      if (counters_ > 0) {
        std::string name = (c.loopLocals                ? "j"
                            : c.where == Where::Execute ? "e"
                                                        : "i") +
                           std::to_string(b_.below(counters_));
        return {name, false};
      }
      return {smallNumber(), false};
    default:
      return {element(c, 3), false};
  }
}

Expr Generator::primary(Context& c, int depth, bool numeric) {
  if (spent() || depth >= 7 || !take()) return leaf(c, numeric);
  switch (b_.below(16)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return leaf(c, numeric);
    case 4: {
      if (b_.chance(15)) return {"()", false};
      Expr inner = expr(c, depth + 1);
      const bool list = b_.chance(20);
      std::string text =
          list ? "(" + inner.text + ", " + expr(c, depth + 1).text + ")" : "(" + inner.text + ")";
      // The group may be a lone field (`-($0)`): an operand of arithmetic gets a text instead.
      if (numeric && avoid_.fieldArithmetic) text = "(" + text + " \"\")";
      return {text, list || inner.lengthens};
    }
    case 5: {
      static const char* const unary[] = {"-", "+", "!", "~"};
      return {std::string(Pick(b_, unary)) + Unsigned(primary(c, depth + 1, true).text), false};
    }
    case 6: {
      static const char* const step[] = {"++", "--"};
      std::string target = lvalue(c, depth + 1);
      if (target[0] == '$') {
        if (avoid_.fieldArithmetic) target = scalarName(c);
        // `$1++` is `$(1++)`: the postfix operator belongs to the field number.
        else if (b_.chance(50))
          return {Pick(b_, step) + target, false};
        else
          target = "(" + target + ")";
      }
      return {b_.chance(50) ? Pick(b_, step) + target : target + Pick(b_, step), false};
    }
    case 7:
    case 8:
    case 9:
    case 10:
      return builtinCall(c, depth + 1);
    case 11:
    case 12:
      return userCall(c, depth + 1);
    case 13:
      return {field(c, depth + 1, numeric), false};
    case 14:
      return {executeCall(c), true};
    default:
      if (!avoid_.deepNesting && b_.chance(3)) {
        // Deep grouping: the parser's nesting bound.
        int n = 900 + b_.wide(300);
        return {std::string(n, '(') + "1" + std::string(n, ')'), false};
      }
      return {element(c, depth + 1), false};
  }
}

std::string Generator::args(Context& c, int depth, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i) out += ", ";
    out += expr(c, depth + 1).text;
  }
  return out;
}

Expr Generator::builtinCall(Context& c, int depth) {
  auto e = [&]() { return expr(c, depth + 1).text; };
  auto num = [&]() {
    if (b_.chance(70)) return std::to_string(b_.below(8));
    return b_.chance(50) ? number() : expr(c, depth + 1).text;
  };
  auto re = [&]() {
    return b_.chance(70) ? regexConstant() : b_.chance(50) ? stringConstant() : e();
  };
  auto file = [&]() { return std::string("\"") + Pick(b_, kFiles) + "\""; };
  // Calls the checks refuse (a wrong number of arguments, a constant where a variable is needed)
  // are rare: one of them makes the whole program a compile error.
  switch (b_.chance(1) ? 43 + b_.below(6) : b_.below(43)) {
    // Without parentheses these take no arguments, and a `(` after them would be a call.
    case 0:
      return {b_.chance(20) ? "length" : "(length)", false};
    case 1:
      return {"length(" + e() + ")", false};
    case 2:
      return {"strupr(" + e() + ")", true};
    case 3:
      return {"strlwr(" + e() + ")", true};
    case 4:
      return {"match(" + e() + ", " + re() + ")", false};
    case 5:
      return {"sub(" + re() + ", " + e() + (b_.chance(60) ? ", " + lvalue(c, depth) : "") + ")",
              false};
    case 6:
      return {"gsub(" + re() + ", " + e() + (b_.chance(60) ? ", " + lvalue(c, depth) : "") + ")",
              false};
    case 7:
      return {"index(" + e() + ", " + e() + ")", false};
    case 8:
      switch (b_.below(3)) {
        case 0:
          return {"split(" + e() + ", " + arrayName(c) + ")", false};
        case 1:
          return {"split(" + e() + ", " + arrayName(c) + ", " + re() + ")", false};
        default:
          return {"split(" + arrayName(c) + ")", false};
      }
    case 9:
      return {"substr(" + e() + ", " + num() + (b_.chance(60) ? ", " + num() : "") + ")", true};
    case 10:
      return {"srev(" + e() + ")", true};
    case 11:
      return {"strim(" + e() +
                  (b_.chance(50) ? ", " + re() + (b_.chance(50) ? ", " + re() : "") : "") + ")",
              true};
    case 12:
      return {"stran(" + e() +
                  (b_.chance(50) ? ", " + e() + (b_.chance(50) ? ", " + e() : "") : "") + ")",
              true};
    case 13:
      return {"stime(" + num() + ")", true};
    case 14:
      return {"sdate(" + std::to_string(b_.below(20)) + ")", true};
    case 15:
      return {"rotate(" + element(c, depth) + ")", false};
    case 16:
      return {"center(" + e() + ", " + num() + (b_.chance(50) ? ", " + e() : "") + ")", true};
    case 17:
      return {"copies(" + e() + ", " + num() + ")", true};
    case 18:
      return {"deletec(" + e() + ", " + num() + ", " + num() + ")", true};
    case 19:
      return {"insert(" + e() + ", " + e() + ", " + num() + ")", true};
    case 20:
      return {"overlay(" + e() + ", " + e() + ", " + num() + ")", true};
    case 21:
      return {"remove(" + e() + ", " + e() + ")", true};
    case 22:
      return {"srange(" + e() + ", " + e() + ")", true};
    case 23:
      return {"atan2(" + e() + ", " + e() + ")", false};
    case 24: {
      static const char* const one[] = {"cos",  "exp",  "int",  "log",  "sin",   "sqrt",
                                        "cosh", "sinh", "acos", "asin", "log10", "fract"};
      return {std::string(Pick(b_, one)) + "(" + e() + ")", false};
    }
    case 25:
      return {"rand()", false};
    case 26:
      return {b_.chance(50) ? "srand()" : "srand(" + num() + ")", false};
    case 27:
      return {"replace(" + e() + ")", true};
    case 28:
      return {b_.chance(50) ? "(pi)" : "pi()", false};
    case 29:
      return {"close(" +
                  (b_.chance(50) ? file() : std::string("\"") + Pick(b_, kReadFiles) + "\"") + ")",
              false};
    case 30:
      // Commands run a shell: only directly in BEGIN or END, where they run once.
      if (c.topLevel && (c.where == Where::Begin || c.where == Where::End)) {
        static const char* const commands[] = {"\"true\"", "\"exit 3\"", "\"echo sys\"", "\"\""};
        return {"system(" + std::string(Pick(b_, commands)) + ")", false};
      }
      return {"e_type(" + e() + ")", false};
    case 31: {
      std::string s = "justify(" + arrayName(c) + ", " + num() + ", " + e();
      if (b_.chance(50)) s += ", " + e();
      return {s + ")", true};
    }
    case 32: {
      std::string s = "fgetline(\"" + std::string(Pick(b_, kReadFiles)) + "\"";
      if (b_.chance(60)) s += ", " + lvalue(c, depth);
      return {s + ")", false};
    }
    case 33:
      return {b_.chance(20) ? "getline" : "(getline)", false};
    case 34:
      return {"getline(" + lvalue(c, depth) + ")", false};
    case 35:
    case 36: {
      const char* name = b_.chance(50) ? "pd_sym" : "ud_sym";
      std::string arg = b_.chance(50) ? std::to_string(b_.below(34)) : stringConstant();
      if (b_.chance(30)) arg = "\"" + std::string(Pick(b_, kScalars)) + "\"";
      std::string s = std::string(name) + "(" + arg;
      if (b_.chance(50)) s += ", " + scalarName(c);
      return {s + ")", false};
    }
    case 37:
      return {"e_type(" + e() + ")", false};
    case 38:
      return {"sprintf(" + format() +
                  (b_.chance(70) ? ", " + args(c, depth, 1 + b_.below(3)) : "") + ")",
              true};
    case 39:
      return {"printf(" + format() + (b_.chance(70) ? ", " + args(c, depth, 1 + b_.below(3)) : "") +
                  ")",
              false};
    case 40:
      return {"fprintf(" + file() + ", " + format() +
                  (b_.chance(60) ? ", " + args(c, depth, 1 + b_.below(2)) : "") + ")",
              false};
    case 41:
      return {
          "fprint(" + file() + (b_.chance(60) ? ", " + args(c, depth, 1 + b_.below(2)) : "") + ")",
          false};
    case 42:
      return {"print(" + args(c, depth, b_.below(3)) + ")", false};
    // Calls with a wrong number of arguments or a constant where a variable is needed: the
    // checks' messages.
    case 43:
      return {"substr(" + e() + ")", false};
    case 44:
      return {"split(" + e() + ", \"x\")", false};
    case 45:
      return {"rand", false};
    case 46:
      return {"length(" + e() + ", " + e() + ")", false};
    case 47:
      return {"getline(\"f\")", false};
    case 48:
      return {"rotate(" + number() + ")", false};
    default:
      return {"e_type(" + e() + ")", false};
  }
}

Expr Generator::userCall(Context& c, int depth) {
  // A body calls at most twice, never from a loop: the call tree of one call stays small.
  if (c.function && (c.loopDepth > 0 || callsInBody_ >= 2)) return {smallNumber(), false};
  if (c.function) ++callsInBody_;
  if (functions_.empty() || b_.chance(10)) {
    if (usesDeep_ || !avoid_.deepNesting) {
      usesDeep_ = true;
      int n = b_.below(40);
      if (!avoid_.deepNesting && b_.chance(10)) n = 500 + b_.wide(1500);
      return {"deep(" + std::to_string(n) + ")", false};
    }
    return {"nosuchfunction(" + smallNumber() + ")", true};
  }
  const Function& f = functions_[b_.below(static_cast<int>(functions_.size()))];
  std::string call = f.name + "(";
  call += c.function ? "d - 1" : smallNumber();
  for (size_t k = 0; k < f.arrayParam.size(); ++k) {
    if (b_.chance(15)) break;  // fewer arguments than parameters
    call += ", ";
    call += f.arrayParam[k] ? arrayName(c) : expr(c, depth + 1).text;
  }
  if (f.variadic) {
    int extra = b_.below(4);
    for (int k = 0; k < extra; ++k) call += ", " + expr(c, depth + 1).text;
  }
  call += ")";
  // The depth guard: a body only calls with a smaller depth, and not below 0.
  if (c.function) call = "(d > 0 ? " + call + " : " + smallNumber() + ")";
  return {call, true};
}

// Text for `execute`, made by the same generator in a context of its own (globals only, its own
// loop counters, no nested `execute`), as a string constant.
std::string Generator::executeCall(Context& c) {
  if (executeDepth_ > 0 || spent()) return "execute(\"x = 5\")";
  ++executeDepth_;
  Context ec;
  ec.where = Where::Execute;
  ec.topLevel = false;
  std::string text;
  bool asExpression = b_.chance(35);
  if (asExpression) {
    text = expr(ec, 2).text;
  } else {
    int n = 1 + b_.below(3);
    for (int i = 0; i < n; ++i) text += simpleStatement(ec, 2) + " ";
  }
  if (b_.chance(8)) text += " ) garbage ( ";  // a compile error inside `execute`
  --executeDepth_;
  for (char& ch : text) {
    if (ch == '\n') ch = ' ';  // one line: the text is compiled in single-line mode
  }
  std::string quoted = "\"" + Quote(text) + "\"";
  std::string call = "execute(" + quoted;
  if (asExpression || b_.chance(40)) {
    call += asExpression ? ", 1" : ", 0";
    if (b_.chance(60)) call += ", 1";  // errors come back as an empty value
  }
  (void)c;
  return call + ")";
}

std::string Generator::printStatement(Context& c, int depth) {
  switch (b_.below(7)) {
    case 0:
      return "print;";
    case 1:
      return "print " + args(c, depth, 1 + b_.below(3)) + ";";
    case 2:
      return "printf " + format() + (b_.chance(70) ? ", " + args(c, depth, 1 + b_.below(3)) : "") +
             ";";
    case 3:
      return "fprint \"" + std::string(Pick(b_, kFiles)) + "\", " + args(c, depth, 1) + ";";
    case 4:
      return "fprintf(\"" + std::string(Pick(b_, kFiles)) + "\", " + format() + ", " +
             args(c, depth, 1) + ");";
    case 5:
      return "print(" + args(c, depth, 1 + b_.below(2)) + ");";
    default:
      return "printf(" + format() + ");";
  }
}

// Statements that need a `;` and open no body.
std::string Generator::simpleStatement(Context& c, int depth) {
  switch (b_.below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return NoLeadingSlash(expr(c, depth).text) + ";";
    case 4:
    case 5:
      return lvalue(c, depth) + " = " + bounded(expr(c, depth)) + ";";
    case 6:
    case 7:
      return printStatement(c, depth);
    case 8:
      return "delete " + element(c, depth) + ";";
    case 9:
      return (b_.chance(50) ? "delete " : "deletea ") + arrayName(c) + ";";
    case 10:
      return "getline;";
    case 11: {
      // Element lines for `execute` of a whole array: generated statements only.
      std::string name = "xl";
      std::string out;
      int n = 1 + b_.below(3);
      static const char* const lines[] = {
          "x = 1", "print \"line\";",      "y = x + 2;", "a[1] = 3;", "print x, y;",
          "n++;",  "if (x) print \"yes\";"};
      for (int i = 1; i <= n; ++i) {
        out += name + "[" + std::to_string(i) + "] = \"" + Quote(Pick(b_, lines)) + "\"; ";
      }
      return out + "execute(" + name + (b_.chance(40) ? ", 0, 1" : "") + ");";
    }
    case 12:
      if (c.where == Where::Begin && c.topLevel && b_.chance(20)) return "FILENAME = \"in2\";";
      return "MAX_CYCLE = " + smallNumber() + ";";
    case 13: {
      static const char* const requests[] = {"next;", "exit;", "endfile;", "cycle;", "exit 3;"};
      if (c.where == Where::Execute && b_.chance(70)) return "n++;";
      return Pick(b_, requests);
    }
    case 14:
      if (c.function) {
        if (b_.chance(30)) return "return;";
        return "return " + bounded(expr(c, depth)) + ";";
      }
      return "n += 1;";
    case 15:
      if (c.inLoop || c.inSwitch)
        return b_.chance(50) ? "break;" : (c.inLoop ? "continue;" : "break;");
      return ";";
    case 16:
      return "RS = " + std::string(b_.chance(50) ? "\"\"" : stringConstant()) + ";";
    case 17:
      return "FS = " + std::string(b_.chance(50) ? regexConstant() : stringConstant()) + ";";
    case 18:
      return "split(" + expr(c, depth).text + ", " + arrayName(c) + ");";
    default:
      return executeCall(c) + ";";
  }
}

std::string Generator::statement(Context& c, int depth) {
  if (spent() || depth >= 5 || !take()) return simpleStatement(c, depth);
  switch (b_.below(16)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      return simpleStatement(c, depth);
    case 5: {
      Context inner = c;
      inner.topLevel = false;
      std::string s = "if (" + expr(c, depth + 1).text + ") " + body(inner, depth + 1);
      if (b_.chance(40)) s += " else " + body(inner, depth + 1);
      return s;
    }
    case 6:
    case 7:
    case 8:
      // Loops nest at most twice, in functions once (a body runs once per call of a call tree).
      if (c.loopDepth >= (c.function ? 1 : 2)) return simpleStatement(c, depth);
      return loop(c, depth);
    case 9:
      return switchStatement(c, depth);
    case 10:
      return block(c, depth, 1 + b_.below(3));
    case 11:
    case 12: {
      // `local` declares for the rest of the enclosing block.
      std::string name = Pick(b_, kLocalNames);
      std::string s = "local " + name;
      if (b_.chance(30)) s += ", " + std::string(Pick(b_, kLocalNames));
      if (b_.chance(40)) s += " = " + bounded(expr(c, depth + 1));
      c.locals.push_back(name);
      return s + ";";
    }
    default:
      return simpleStatement(c, depth);
  }
}

std::string Generator::body(Context& c, int depth) {
  if (!avoid_.skippedLocal && b_.chance(5)) {
    // A declaration that may not run: `if (p) local l;`.
    std::string name = Pick(b_, kLocalNames);
    c.locals.push_back(name);
    return "local " + name + ";";
  }
  if (b_.chance(50)) return block(c, depth, 1 + b_.below(3));
  Context inner = c;
  std::string st = statement(inner, depth);
  // The statement chosen may itself be a declaration.
  if (avoid_.skippedLocal && st.rfind("local ", 0) == 0) st = "{ " + st + " }";
  return st;
}

std::string Generator::block(Context& c, int depth, int count) {
  Context inner = c;  // locals declared inside go out of scope at the brace
  std::string s = "{ ";
  for (int i = 0; i < count && !spent(); ++i) {
    s += statement(inner, depth + 1);
    s += b_.chance(20) ? "\n" : " ";
  }
  return s + "}";
}

std::string Generator::loop(Context& c, int depth) {
  Context inner = c;
  inner.inLoop = true;
  inner.topLevel = false;
  ++inner.loopDepth;
  std::string i = counter(c);
  std::string bound = std::to_string(b_.below(4));
  switch (b_.below(5)) {
    case 0:
    case 1:
      return "for (" + i + " = 0; " + i + " < " + bound + "; " + i + "++) " +
             body(inner, depth + 1);
    case 2:
      return "{ " + i + " = 0; while (" + i + "++ < " + bound + ") " + body(inner, depth + 1) +
             " }";
    case 3:
      return "{ " + i + " = 0; do " + block(inner, depth + 1, 1 + b_.below(2)) + " while (" + i +
             "++ < " + bound + "); }";
    default: {
      std::string key = b_.chance(70) ? std::string(Pick(b_, kScalars)) : "k";
      return "{ " + i + " = 0; for (" + key + " in " + arrayName(c) + ") { if (++" + i + " > " +
             bound + ") break; " + statement(inner, depth + 1) + " } }";
    }
  }
}

std::string Generator::switchStatement(Context& c, int depth) {
  Context inner = c;
  inner.inSwitch = true;
  inner.topLevel = false;
  std::string s = "switch (" + expr(c, depth + 1).text + ") { ";
  int labels = 1 + b_.below(3);
  bool hadDefault = false;
  for (int k = 0; k < labels; ++k) {
    switch (b_.below(6)) {
      case 0:
        s += "case " + number() + ": ";
        break;
      case 1:
        s += "case " + regexConstant() + ": ";
        break;
      case 2:
        s += "case " + stringConstant() + ": ";
        break;
      case 3:
        s += "case " + std::string(Pick(b_, kChars)) + ": ";
        break;
      case 4:
        if (!hadDefault || b_.chance(10)) {
          hadDefault = true;
          s += "default: ";
          break;
        }
        [[fallthrough]];
      default:
        s += "case " + expr(c, depth + 1).text + ": ";
        break;
    }
    int n = b_.below(3);
    for (int i = 0; i < n; ++i) {
      if (!avoid_.skippedLocal && b_.chance(5)) {
        s += "local l0; ";
        continue;
      }
      Context caseBody = inner;
      if (avoid_.skippedLocal) caseBody.locals.clear();
      std::string st = statement(caseBody, depth + 1);
      if (avoid_.skippedLocal && st.rfind("local ", 0) == 0) st = "{ " + st + " }";
      s += st + " ";
    }
  }
  return s + "}";
}

std::string Generator::functionDefinition(Function& f) {
  Context c;
  c.where = Where::Function;
  c.function = &f;
  c.topLevel = false;
  std::vector<std::string> counters;
  c.loopLocals = &counters;
  callsInBody_ = 0;
  std::string header = "function " + f.name + "(d";
  for (size_t k = 0; k < f.arrayParam.size(); ++k) header += ", p" + std::to_string(k);
  if (f.variadic) header += ", ...";
  header += ") {";
  std::string body;
  int n = 1 + b_.below(4);
  for (int i = 0; i < n && !spent(); ++i) body += " " + statement(c, 1);
  if (b_.chance(70)) body += " return " + bounded(expr(c, 1)) + ";";
  std::string decl;
  if (!counters.empty()) {
    decl = " local ";
    for (size_t k = 0; k < counters.size(); ++k) decl += (k ? ", " : "") + counters[k];
    decl += ";";
  }
  return header + decl + body + " }\n";
}

std::string Generator::pattern(Context& c) {
  switch (b_.below(8)) {
    case 0:
    case 1:
      return regexConstant();
    case 2:
      return "NR == " + std::to_string(b_.below(5));
    case 3:
      return "$1 ~~ " + regexConstant();
    case 4:
      return "NR % 2";
    case 5:
      return expr(c, 2).text;
    case 6:
      return "$0";
    default:
      return "!" + regexConstant();
  }
}

std::string Generator::action(Where where) {
  Context c;
  c.where = where;
  std::string s = "{";
  int n = 1 + b_.below(4);
  for (int i = 0; i < n && !spent(); ++i) {
    s += " " + statement(c, 0);
    if (b_.chance(25)) s += "\n";
  }
  return s + " }";
}

std::string Generator::inputText() {
  static const char* const words[] = {"a",    "b",  "abc",  "5", "15",  "-3", "2.5",  "x:y", "1e3",
                                      "aaaa", "ab", "0x10", "Z", "a b", "",   "{_d}", "b+"};
  static const char* const separators[] = {" ", "\t", ":", ",", "  ", ";"};
  std::string text;
  int records = b_.below(7);
  for (int r = 0; r < records; ++r) {
    int fields = b_.below(5);
    for (int f = 0; f < fields; ++f) {
      if (f) text += Pick(b_, separators);
      text += Pick(b_, words);
    }
    if (b_.chance(3)) text += std::string(b_.below(2) ? 1 : 0, '\0') + "\r";
    if (b_.chance(3)) text += std::string(100 + b_.wide(200), 'a') + "b";
    text += '\n';
  }
  if (b_.chance(20) && !text.empty()) text.pop_back();  // no final newline
  return text;
}

GeneratedRun Generator::run() {
  GeneratedRun out;
  // Functions first (calls may name them before their definitions too, but the table must be
  // known to generate calls).
  int nf = b_.below(4);
  for (int k = 0; k < nf; ++k) {
    Function f;
    f.name = "f" + std::to_string(k);
    int params = b_.below(4);
    for (int p = 0; p < params; ++p) f.arrayParam.push_back(b_.chance(25));
    f.variadic = b_.chance(25);
    functions_.push_back(f);
  }
  std::string program;
  if (!b_.chance(15)) program += "BEGIN { MAX_CYCLE = " + smallNumber() + "; }\n";
  for (Function& f : functions_) program += functionDefinition(f);

  int rules = 1 + b_.below(8);
  bool groupOpen = false;
  for (int r = 0; r < rules && !spent(); ++r) {
    Context pc;
    pc.where = Where::Rule;
    switch (b_.below(12)) {
      case 0:
        program += "BEGIN " + action(Where::Begin) + "\n";
        break;
      case 1:
        program += "END " + action(Where::End) + "\n";
        break;
      case 2:
        program += (b_.chance(20) ? "INITIALIZE " : "INITIAL ") + action(Where::Initial) + "\n";
        break;
      case 3:
        program += (b_.chance(20) ? "FINALIZE " : "FINAL ") + action(Where::Final) + "\n";
        break;
      case 4:
        program += "NOMATCH " + action(Where::Nomatch) + "\n";
        break;
      case 5:
      case 6:
        // GROUP members; one without action takes the action of the next member that has one.
        program += "GROUP " + regexConstant();
        if (b_.chance(60)) program += " " + action(Where::Rule);
        program += "\n";
        groupOpen = true;
        break;
      case 7:
        program += pattern(pc) + ", " + pattern(pc) + " " + action(Where::Rule) + "\n";
        break;
      case 8:
        program += pattern(pc) + "\n";
        break;  // the default action
      case 9:
        program += action(Where::Rule) + "\n";
        break;
      default:
        program += pattern(pc) + " " + action(Where::Rule) + "\n";
        break;
    }
  }
  (void)groupOpen;
  if (usesDeep_) program += "function deep(n) { return n > 0 ? deep(n - 1) + 1 : 0; }\n";
  out.program = program;

  // Input files and the command line.
  out.files.push_back({"in1", inputText()});
  out.files.push_back({"in2", inputText()});
  out.args.push_back("-f");
  out.args.push_back("prog.vr");
  if (b_.chance(15)) {
    static const char* const separators[] = {":", "", "[ab]+", "\\t", "(", ","};
    out.args.insert(out.args.begin(), Pick(b_, separators));
    out.args.insert(out.args.begin(), "-F");
  }
  int operands = b_.below(4);
  if (operands == 0) out.args.push_back("in1");
  for (int k = 0; k < operands; ++k) {
    static const char* const operandChoices[] = {"in1",  "in2",        "x=3",   "MAX_CYCLE=1",
                                                 "-",    "FS=:",       "y = 7", "in1",
                                                 "RS=;", "nosuchfile", "s=a b", ""};
    out.args.push_back(Pick(b_, operandChoices));
  }
  return out;
}

}  // namespace

GeneratedRun GenerateRun(const uint8_t* data, size_t size, const AvoidedShapes& avoid) {
  return Generator(data, size, avoid).run();
}

AvoidedShapes AvoidedShapesFromEnvironment() {
  AvoidedShapes a;
  if (const char* v = std::getenv("VORIN_FUZZ_AVOID")) {
    std::string_view s(v);
    a.fieldArithmetic = s.find('a') != std::string_view::npos;
    a.skippedLocal = s.find('b') != std::string_view::npos;
    a.deepNesting = s.find('c') != std::string_view::npos;
  }
  return a;
}

}  // namespace vorin::fuzz
