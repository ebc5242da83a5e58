// The lexical scanner: token codes and operands, modes, line handling and every lexical error.
#include "frontend/scanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/builtin_names.h"
#include "frontend/constant_tables.h"
#include "frontend/program_source.h"
#include "regex/constant_table.h"
#include "vars/variable_table.h"

namespace vorin::frontend {
namespace {

using values::FatalError;
using values::Text;

// Feeds short program texts to the lexical scanner and checks the tokens, their operands, the
// state left behind and the message of each expected fatal error. A fixture ties one scanner to
// its own error reporter, variable table, string table and regular expression table, so a test can
// compare a token's index with the table entry it refers to. Tests load text first, set mode flags
// on the scanner as needed, then pull tokens one by one or through the helpers. Scans within one
// fixture share its tables and flags, which is why most table-driven tests build a fresh fixture
// for each case.
struct Fixture {
  values::ErrorReporter reporter;
  vars::VariableTable variables{reporter};
  StringConstantTable strings{reporter};
  regex::RegexConstantTable regexes;
  Scanner scanner{ScannerContext{reporter, variables, strings, regexes}};

  // Must be set before anything is scanned: the tests that compare the table's count before and
  // after a scan expect built-in names to leave it unchanged.
  Fixture() { variables.skipBuiltins = true; }

  // Makes `text` the program (as file lines) and loads its first line.
  void program(std::string_view text) {
    // Handing over the lines does not load one, so the first line is read explicitly. Later lines
    // of an action are fetched by the scanner itself when it meets a newline.
    scanner.setLines(SplitProgramLines(text));
    scanner.readProgramLine();
  }

  // All tokens up to the end of the text.
  std::vector<Token> scanAll(bool operandExpected) {
    std::vector<Token> out;
    // The bound turns a scanner that never reports the end into a failing comparison instead of a
    // test that hangs.
    for (int guard = 0; guard < 1000; ++guard) {
      Code c = scanner.scanToken(operandExpected);
      if (c == Code::End) break;
      out.push_back(scanner.token());
      // The marker has already been stored, so it shows up as the last token. Outside pattern mode
      // it is reported when the text ends right after a newline, as in "a;\r\nb;\r\n", whose list
      // closes with LineMarker.
      if (c == Code::LineMarker && !scanner.patternMode) break;
    }
    return out;
  }

  // Reuses the fixture's scanner and tables, so globals made by an earlier call keep their numbers
  // in a later one.
  std::vector<Code> codes(std::string_view text, bool operandExpected = false) {
    program(text);
    std::vector<Code> out;
    for (const Token& t : scanAll(operandExpected)) out.push_back(t.code);
    return out;
  }
};

// Runs `body` and expects it to end the compilation with `message` (severity 5 unless given).
template <typename F>
void ExpectFatal(F body, const std::string& message, int severity = 5) {
  // Capture has to begin before the body runs and end after the catch, because the message is
  // written to stderr while the exception is on its way out.
  testing::internal::CaptureStderr();
  // Stays at -1 if the body throws no FatalError, so the severity comparison below also detects a
  // missing error.
  int got = -1;
  try {
    body();
  } catch (const FatalError& e) {
    got = e.severity;
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(got, severity) << message;
  // Compares the first line alone, so further diagnostic lines may follow it. With no newline in
  // the output, find gives npos, adding 1 wraps to 0, and the empty prefix fails the comparison.
  EXPECT_EQ(err.substr(0, err.find('\n') + 1), "Error: " + message + "\n");
}

// --- numerals ---------------------------------------------------------------------------------

struct NumeralCase {
  const char* text;
  Code code;
  // One double serves both kinds: a 32-bit integer fits in it exactly, so the cast back to int32_t
  // in the test loses nothing.
  double value;
};

TEST(ScannerNumerals, ValuesAndKinds) {
  // A leading 0 selects octal, and the value stops at the first digit that is not octal although
  // the token goes on: 0789 gives 7 and 089 gives 0. A decimal point makes the same digits
  // decimal, so 08.5 is 8.5. D and E are both exponent letters, in either case.
  const NumeralCase cases[] = {
      {"0x1F", Code::Integer, 31},
      {"0X1f", Code::Integer, 31},
      {"017", Code::Integer, 15},
      {"089", Code::Integer, 0},
      {"0789", Code::Integer, 7},
      {"0", Code::Integer, 0},
      {"42", Code::Integer, 42},
      {"2147483647", Code::Integer, 2147483647},
      {"99999999999", Code::Integer, 2147483647},  // saturates like a 32-bit conversion
      {"0xFFFFFFFF", Code::Integer, 2147483647},
      {"1.5D2", Code::Float, 150},
      {"1.5d2", Code::Float, 150},
      {"2E3", Code::Float, 2000},
      {"1e5", Code::Float, 1e5},
      {"1e+05", Code::Float, 1e5},
      {"25e-1", Code::Float, 2.5},
      {"1.", Code::Float, 1},
      {"1.e1", Code::Float, 10},
      {"08.5", Code::Float, 8.5},
      {".5", Code::Float, 0.5},
      {".5e1", Code::Float, 5},
      {".25D2", Code::Float, 25},
  };
  for (const NumeralCase& c : cases) {
    Fixture f;
    f.program(c.text);
    std::vector<Token> t = f.scanAll(true);
    // Exactly one token means the numeral took the whole text. Without this check 089 could split
    // into 0 and 89 and still pass on its first value.
    ASSERT_EQ(t.size(), 1u) << c.text;
    EXPECT_EQ(t[0].code, c.code) << c.text;
    if (c.code == Code::Integer) {
      EXPECT_EQ(t[0].intValue, static_cast<int32_t>(c.value)) << c.text;
    } else {
      EXPECT_DOUBLE_EQ(t[0].floatValue, c.value) << c.text;
    }
  }
}

TEST(ScannerNumerals, WhereANumeralStops) {
  Fixture f;
  // An exponent has at most three digits: 1e1234 is 1e123 followed by 4.
  f.program("1e1234");
  // The text becomes two adjacent numerals with no blank between them, so both values are checked
  // to show that the fourth digit was neither lost nor added to the exponent.
  std::vector<Token> t = f.scanAll(false);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].code, Code::Float);
  EXPECT_DOUBLE_EQ(t[0].floatValue, 1e123);
  EXPECT_EQ(t[1].code, Code::Integer);
  EXPECT_EQ(t[1].intValue, 4);

  // An incomplete exponent or hexadecimal prefix is not part of the numeral.
  EXPECT_EQ(f.codes("1e"), (std::vector<Code>{Code::Integer, Code::Global}));
  // The scanner has to back up over both characters after the 1: they come out again as the
  // variable e and a plus sign.
  EXPECT_EQ(f.codes("1e+"), (std::vector<Code>{Code::Integer, Code::Global, Code::Plus}));
  EXPECT_EQ(f.codes("0xg"), (std::vector<Code>{Code::Integer, Code::Global}));
  // Hexadecimal digits stop at the point, and what is left, .5, is a numeral of its own. There is
  // no hexadecimal fraction.
  EXPECT_EQ(f.codes("0x1F.5"), (std::vector<Code>{Code::Integer, Code::Float}));
  EXPECT_EQ(f.codes("12abc"), (std::vector<Code>{Code::Integer, Code::Global}));
}

// --- operators --------------------------------------------------------------------------------

struct OperatorCase {
  const char* text;
  std::vector<Code> codes;
  // The default End means that the case contains no compound assignment, which matches the start
  // value used when the tokens are collected.
  Code op = Code::End;  // operator of the first compound assignment
};

TEST(ScannerOperators, TheWholeTable) {
  const std::string concat = "\xEF";
  // In most rows the longer forms stand before the shorter ones. This order matters because blanks
  // do not separate the characters of an operator: a lone + followed by another + would be read as
  // ++. In "<<= << <= <" the second operator ends safely, since the < after it cannot extend <<
  // any further.
  const OperatorCase cases[] = {
      {"!= !~ !", {Code::NotEqual, Code::NoMatch, Code::Not}},
      {"$$ $", {Code::MatchedText, Code::Field}},
      {"%= %", {Code::CompoundAssign, Code::Mod}, Code::Mod},
      {"&& &= &", {Code::And, Code::CompoundAssign, Code::BitAnd}, Code::BitAnd},
      {"( ) [ ] { } ; : ? ,",
       {Code::LParen, Code::RParen, Code::LBracket, Code::RBracket, Code::LBrace, Code::RBrace,
        Code::Semicolon, Code::Colon, Code::Question, Code::Comma}},
      {"*= *", {Code::CompoundAssign, Code::Mul}, Code::Mul},
      {"++ += +", {Code::Increment, Code::CompoundAssign, Code::Plus}, Code::Plus},
      {"-- -= -", {Code::Decrement, Code::CompoundAssign, Code::Minus}, Code::Minus},
      {"/= /", {Code::CompoundAssign, Code::Div}, Code::Div},
      {"<<= << <= <",
       {Code::CompoundAssign, Code::ShiftLeft, Code::LessEqual, Code::Less},
       Code::ShiftLeft},
      {">>= >> >= >",
       {Code::CompoundAssign, Code::ShiftRight, Code::GreaterEqual, Code::Greater},
       Code::ShiftRight},
      {"== =", {Code::Equal, Code::Assign}},
      {"@= @", {Code::CompoundAssign, Code::BitXor}, Code::BitXor},
      {"^= ^", {Code::CompoundAssign, Code::Power}, Code::Power},
      {"|| |= |", {Code::Or, Code::CompoundAssign, Code::BitOr}, Code::BitOr},
      {"~~ ~", {Code::Match, Code::Complement}},
      {"\xEF= \xEF", {Code::CompoundAssign, Code::Concat}, Code::Concat},
      // Blanks between the characters of a two- or three-character operator are skipped.
      {"a + +b", {Code::Global, Code::Increment, Code::Global}},
      {"< =", {Code::LessEqual}},
      {"<\t< =", {Code::CompoundAssign}, Code::ShiftLeft},
      {"> > =", {Code::CompoundAssign}, Code::ShiftRight},
      {"! =", {Code::NotEqual}},
      {"**", {Code::Mul, Code::Mul}},
  };
  for (const OperatorCase& c : cases) {
    Fixture f;
    f.program(c.text);
    std::vector<Token> t = f.scanAll(false);
    std::vector<Code> got;
    Code op = Code::End;
    for (const Token& tok : t) {
      got.push_back(tok.code);
      // Keeps the first compound operator and ignores later ones, because op no longer equals End
      // once it has been set.
      if (tok.code == Code::CompoundAssign && op == Code::End) op = tok.op;
    }
    EXPECT_EQ(got, c.codes) << c.text;
    EXPECT_EQ(op, c.op) << c.text;
  }
}

TEST(ScannerOperators, OperandPositionDecidesWhatSlashMeans) {
  Fixture f;
  // The scanner does not work out from earlier tokens whether a slash divides or opens a regular
  // expression; the caller says so with the argument. With false it is division, and with true, as
  // below, the text up to the next slash becomes one Regex token.
  EXPECT_EQ(f.codes("a / b"), (std::vector<Code>{Code::Global, Code::Div, Code::Global}));
  f.program("/ab/");
  EXPECT_EQ(f.scanner.scanToken(true), Code::Regex);
  EXPECT_EQ(f.scanner.scanToken(false), Code::End);
}

// --- words ------------------------------------------------------------------------------------

TEST(ScannerWords, KeywordCodes) {
  Fixture f;
  // Several of these words share a beginning, such as delete and deletea, so the whole word has to
  // be compared, not a prefix.
  EXPECT_EQ(f.codes("break continue do else exit for if in local cycle next return while "
                    "delete deletea switch case default endfile"),
            (std::vector<Code>{Code::Break, Code::Continue, Code::Do, Code::Else, Code::Exit,
                               Code::For, Code::If, Code::In, Code::LocalDecl, Code::Cycle,
                               Code::Next, Code::Return, Code::While, Code::Delete, Code::DeleteA,
                               Code::Switch, Code::Case, Code::Default, Code::EndFile}));
  // Words that merely begin like a keyword are variables.
  EXPECT_EQ(f.codes("iff whilex _if If"),
            (std::vector<Code>{Code::Global, Code::Global, Code::Global, Code::Global}));
}

TEST(ScannerWords, WhileAfterTheBodyOfDoIsCode62) {
  Fixture f;
  f.program("while while");
  EXPECT_EQ(f.scanner.scanToken(false), Code::While);
  EXPECT_EQ(static_cast<int>(f.scanner.lastToken), 65);
  // The same word yields a different code depending on this flag, which the caller sets; the text
  // alone does not tell the two uses apart. The numeric values are checked through lastToken as
  // well, so renumbering the enumeration would fail here.
  f.scanner.doWhileFlag = true;
  EXPECT_EQ(f.scanner.scanToken(false), Code::DoWhile);
  EXPECT_EQ(static_cast<int>(f.scanner.lastToken), 62);
}

TEST(ScannerWords, BuiltinFunctionNumbers) {
  struct Case {
    const char* word;
    int number;
  };
  // The print family and the getline family each share one recognition; the numbers differ.
  const Case cases[] = {{"print", 1},   {"fprint", 2},    {"printf", 3},   {"fprintf", 4},
                        {"sprintf", 5}, {"getline", 6},   {"substr", 15},  {"atan2", 29},
                        {"log10", 42},  {"fgetline", 49}, {"execute", 50}, {"pd_sym", 51},
                        {"ud_sym", 52}, {"e_type", 53}};
  for (const Case& c : cases) {
    Fixture f;
    f.program(c.word);
    EXPECT_EQ(f.scanner.scanToken(false), Code::BuiltinFunc) << c.word;
    EXPECT_EQ(f.scanner.token().index, c.number) << c.word;
  }
}

TEST(ScannerWords, EveryBuiltinFunctionNameScansToItsNumber) {
  // Function numbers start at 1 and the count is itself a valid number, hence the inclusive bound.
  // Built-in variables below start at 0 and use an exclusive one.
  for (int n = 1; n <= kBuiltinFunctionCount; ++n) {
    std::string word(BuiltinFunctionName(n));
    Fixture f;
    f.program(word);
    EXPECT_EQ(f.scanner.scanToken(false), Code::BuiltinFunc) << word;
    EXPECT_EQ(f.scanner.token().index, n) << word;
    // Reaching the end right away proves that the word was consumed whole, for instance that
    // fprintf was not cut after fprint.
    EXPECT_EQ(f.scanner.scanToken(false), Code::End) << word;
  }
}

TEST(ScannerWords, EveryBuiltinVariableNameScansToItsNumber) {
  // Number 0 is a real built-in variable, FALSE, so an index of 0 in a token does not mean that
  // nothing was found.
  for (int n = 0; n < vars::kBuiltinCount; ++n) {
    std::string word(vars::BuiltinName(n));
    Fixture f;
    f.program(word);
    EXPECT_EQ(f.scanner.scanToken(false), Code::Global) << word;
    EXPECT_EQ(f.scanner.token().index, n) << word;
    EXPECT_EQ(f.scanner.scanToken(false), Code::End) << word;
  }
}

TEST(ScannerWords, BuiltinVariablesAndTheirShortCuts) {
  struct Case {
    const char* word;
    int number;
  };
  // Literal numbers pin the order of the built-in variables independently of the table that the
  // previous test reads.
  const Case cases[] = {{"FALSE", 0},      {"FS", 3},       {"NR", 6},      {"_arg_chk", 16},
                        {"MAX_CYCLE", 23}, {"RLENGTH", 24}, {"RSTART", 25}, {"CLENGTH", 26},
                        {"CSTART", 27},    {"MLENGTH", 28}, {"MSTART", 29}, {"LONGEST_EXP", 4}};
  for (const Case& c : cases) {
    Fixture f;
    f.program(c.word);
    EXPECT_EQ(f.scanner.scanToken(false), Code::Global) << c.word;
    EXPECT_EQ(f.scanner.token().index, c.number) << c.word;
  }
  // Built-in variables never enter the table as program globals (it skips them while compiling).
  Fixture f;
  int before = f.variables.count();
  f.codes("NR FS");
  EXPECT_EQ(f.variables.count(), before);
  // LookupGlobal answers 0 for a name that is not in the table, so 0 means absent here, even
  // though NR scans to number 6.
  EXPECT_EQ(f.variables.LookupGlobal("NR"), 0);
  EXPECT_EQ(f.variables.LookupGlobal("FS"), 0);
}

TEST(ScannerWords, RuleKeywordsOnlyInPatterns) {
  struct Case {
    const char* word;
    Code code;
  };
  // The long spellings INITIALIZE and FINALIZE give the same codes as INITIAL and FINAL, so later
  // stages cannot tell which one was written.
  const Case cases[] = {
      {"BEGIN", Code::Begin},     {"END", Code::EndRule},        {"function", Code::Function},
      {"INITIAL", Code::Initial}, {"INITIALIZE", Code::Initial}, {"NOMATCH", Code::NoMatchRule},
      {"FINAL", Code::Final},     {"FINALIZE", Code::Final},     {"GROUP", Code::Group}};
  for (const Case& c : cases) {
    Fixture f;
    f.program(c.word);
    f.scanner.patternMode = true;
    EXPECT_EQ(f.scanner.scanToken(true), c.code) << c.word;

    // A second fixture repeats the word with pattern mode left off, where the same keyword must be
    // refused. The operand argument stays true in both, so the mode is the one thing that changes.
    Fixture g;
    g.program(c.word);
    ExpectFatal([&] { g.scanner.scanToken(true); }, "Improper Use of Keyword.");
  }
}

TEST(ScannerWords, GlobalsAreNumberedInOrderOfFirstAppearance) {
  Fixture f;
  f.program("total count total x_1");
  std::vector<Token> t = f.scanAll(false);
  ASSERT_EQ(t.size(), 4u);
  // Program globals continue the numbering of the built-in variables, whose last one, MSTART, is
  // 29. The second total reuses 30 and takes no new number, so x_1 gets 32, not 33.
  EXPECT_EQ(t[0].index, 30);
  EXPECT_EQ(t[1].index, 31);
  EXPECT_EQ(t[2].index, 30);
  EXPECT_EQ(t[3].index, 32);
  for (const Token& tok : t) EXPECT_EQ(tok.code, Code::Global);
  EXPECT_EQ(f.variables.name(32), "x_1");
}

TEST(ScannerWords, LocalsAreFoundInnermostFirst) {
  Fixture f;
  std::vector<Text> params = {Text("a"), Text("b")};
  std::vector<Text> inner = {Text("b")};
  // Levels are pushed from the outside in and numbered from 0. The name b exists in both: at index
  // 1 of level 0 and at index 0 of level 1. The token must therefore carry level 1 and index 0.
  // The lists are handed over by address and stay alive throughout the scan.
  f.variables.pushLevel(&params);
  f.variables.pushLevel(&inner);
  f.program("a b g");
  std::vector<Token> t = f.scanAll(false);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].code, Code::Local);
  EXPECT_EQ(t[0].level, 0);
  EXPECT_EQ(t[0].index, 0);
  EXPECT_EQ(t[1].code, Code::Local);
  EXPECT_EQ(t[1].level, 1);
  EXPECT_EQ(t[1].index, 0);
  EXPECT_EQ(t[2].code, Code::Global);
}

TEST(ScannerWords, KnownFunctionsBecomeCallsInTheSecondPass) {
  Fixture f;
  std::vector<Text> functions = {Text("first"), Text("second")};
  std::vector<Text> params = {Text("second")};
  // Entered beforehand so that scanning g later adds nothing, and an unchanged count proves that
  // the function names made no global.
  f.variables.AddVariable("g");
  int before = f.variables.count();
  // Setting this list is what turns a matching word into a call. The token's index is the position
  // in the list, counted from 0, so second gives 1.
  f.scanner.knownFunctions = &functions;
  f.program("second first g");
  std::vector<Token> t = f.scanAll(false);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].code, Code::UserCall);
  EXPECT_EQ(t[0].index, 1);
  EXPECT_EQ(t[1].code, Code::UserCall);
  EXPECT_EQ(t[1].index, 0);
  EXPECT_EQ(t[2].code, Code::Global);
  // No global was made for the function names.
  EXPECT_EQ(f.variables.count(), before);
  EXPECT_EQ(f.variables.LookupGlobal("first"), 0);
  EXPECT_EQ(f.variables.LookupGlobal("second"), 0);

  // A parameter of the same name hides the function.
  f.variables.pushLevel(&params);
  f.program("second");
  EXPECT_EQ(f.scanner.scanToken(false), Code::Local);
}

TEST(ScannerWords, VariableArgumentLocals) {
  {
    Fixture f;
    f.program("vargc");
    ExpectFatal([&] { f.scanner.scanToken(false); },
                "User Function Variable Argument Keyword Outside Of User Function.");
  }
  {
    Fixture f;
    // Inside a function, but functionHasVarargs keeps its default, which gives a different message
    // from the one outside of any function. The blocks in this test go through the checks in turn,
    // each with a fixture of its own.
    f.scanner.insideFunction = true;
    f.program("vargv");
    ExpectFatal([&] { f.scanner.scanToken(false); },
                "Variable Argument Keyword In User Function Defined Without Variable Number Of "
                "Arguments.");
  }
  {
    Fixture f;
    // Both flags allow the word, yet no level has been pushed that contains it. The flags and the
    // pushed parameter list have to agree; otherwise the lookup ends in this internal error.
    f.scanner.insideFunction = f.scanner.functionHasVarargs = true;
    f.program("vargc");
    ExpectFatal([&] { f.scanner.scanToken(false); },
                "Internal Error - Variable Argument List Variable.");
  }
  {
    Fixture f;
    // With the names present in the parameter list, the two words resolve like ordinary locals, by
    // their position: vargc is 1 and vargv is 2.
    std::vector<Text> params = {Text("a"), Text("vargc"), Text("vargv")};
    f.variables.pushLevel(&params);
    f.scanner.insideFunction = f.scanner.functionHasVarargs = true;
    f.program("vargv vargc");
    std::vector<Token> t = f.scanAll(false);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].code, Code::Local);
    EXPECT_EQ(t[0].level, 0);
    EXPECT_EQ(t[0].index, 2);
    EXPECT_EQ(t[1].index, 1);
  }
}

TEST(ScannerWords, DeclarationMode) {
  Fixture f;
  f.variables.AddVariable("a");  // a global of the same name does not matter while declaring
  int before = f.variables.count();
  // A nonzero value switches the scanner to declaring: each new word takes the slot given here,
  // counted from 1, and the token's index is that slot less 1. The name a uses slot 1 and gets
  // index 0, b uses slot 2 and gets index 1, and the counter ends at 3.
  f.scanner.localDeclCount = 1;
  // The level is passed through to the declared tokens unchanged, which is why both report 2 even
  // though no level was pushed.
  f.scanner.localLevelCount = 2;
  f.program("a, b");
  std::vector<Token> t = f.scanAll(false);
  // The comma is an ordinary token in this mode, so it takes position 1 and the second name is at
  // position 2.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].code, Code::Local);
  EXPECT_EQ(t[0].level, 2);
  EXPECT_EQ(t[0].index, 0);
  EXPECT_EQ(t[2].code, Code::Local);
  EXPECT_EQ(t[2].level, 2);
  EXPECT_EQ(t[2].index, 1);
  EXPECT_EQ(f.scanner.localDeclCount, 3);
  ASSERT_EQ(f.scanner.declaredNames.size(), 2u);
  EXPECT_EQ(f.scanner.declaredNames[0].view(), "a");
  EXPECT_EQ(f.scanner.declaredNames[1].view(), "b");
  EXPECT_EQ(f.variables.count(), before);  // declaring makes no global
  EXPECT_EQ(f.variables.LookupGlobal("b"), 0);

  // Going back to slot 1 starts the list again (a function's name, then its parameters).
  f.scanner.localDeclCount = 1;
  f.program("p");
  EXPECT_EQ(f.scanner.scanToken(false), Code::Local);
  EXPECT_EQ(f.scanner.token().index, 0);
  ASSERT_EQ(f.scanner.declaredNames.size(), 1u);
  EXPECT_EQ(f.scanner.declaredNames[0].view(), "p");
}

TEST(ScannerWords, ReservedWordsCannotBeDeclared) {
  for (const char* word : {"while", "substr", "NR", "vargc", "BEGIN", "fprintf"}) {
    Fixture f;
    f.scanner.localDeclCount = 1;
    // These modes are switched on so that BEGIN and vargc would be acceptable words in themselves.
    // The error can then come from the declaration check and not from their own misuse checks.
    f.scanner.patternMode = true;
    f.scanner.insideFunction = f.scanner.functionHasVarargs = true;
    f.program(word);
    ExpectFatal([&] { f.scanner.scanToken(false); }, "Local Variable With Reserved Name.");
  }
}

TEST(ScannerWords, LongWordsAreAccepted) {
  Fixture f;
  // Far longer than any sensible name, to show that words are neither cut nor rejected for length
  // and reach the variable table complete.
  std::string name(5000, 'v');
  f.program(name + " x");
  EXPECT_EQ(f.scanner.scanToken(false), Code::Global);
  EXPECT_EQ(f.variables.name(f.scanner.token().index), name);
}

// --- constants --------------------------------------------------------------------------------

TEST(ScannerConstants, StringsAreDecodedAndInterned) {
  Fixture f;
  int before = f.strings.size();
  // The raw literal passes the backslashes on to the scanner as written. In the eighth constant,
  // \T is a tab like \t, \x41 is A, and an octal escape takes at most three digits, so \1234 is
  // \123, the letter S, followed by a 4.
  f.program(R"("abc" "x#y" "abc" "\101" "A" "a\"b" "\\" "\n\T\x41\1234" "a\0b" "")");
  std::vector<Token> t = f.scanAll(true);
  ASSERT_EQ(t.size(), 10u);
  for (const Token& tok : t) EXPECT_EQ(tok.code, Code::String);
  EXPECT_EQ(t[0].index, t[2].index);  // the same text gets one index
  EXPECT_EQ(t[3].index, t[4].index);  // \101 and A are equal after decoding
  EXPECT_NE(t[0].index, t[3].index);
  EXPECT_EQ(f.strings.text(t[1].index).view(), "x#y");  // '#' inside a string is text
  EXPECT_EQ(f.strings.text(t[5].index).view(), "a\"b");
  EXPECT_EQ(f.strings.text(t[6].index).view(), "\\");
  EXPECT_EQ(f.strings.text(t[7].index).view(), "\n\tAS4");
  EXPECT_EQ(f.strings.text(t[8].index).view(), "a");  // a NUL byte ends the text
  EXPECT_EQ(f.strings.text(t[9].index).view(), "");
  EXPECT_EQ(f.strings.size(), before + 8);  // ten constants, two of them repeated texts
}

TEST(ScannerConstants, CharacterConstants) {
  struct Case {
    const char* text;
    unsigned char ch;
  };
  // A quote directly after the opening quote counts as the character itself, so three quotes in a
  // row are valid without a backslash. Unlike in a string, where it ends the text, an escaped NUL
  // is a usable value here.
  const Case cases[] = {{"'a'", 'a'},    {"'\\n'", '\n'},  {"'''", '\''},    {"' '", ' '},
                        {"'\\''", '\''}, {"'\\\\'", '\\'}, {"'\\x41'", 'A'}, {"'\\101'", 'A'},
                        {"'\"'", '"'},   {"'#'", '#'},     {"'\\0'", 0}};
  for (const Case& c : cases) {
    Fixture f;
    f.program(c.text);
    EXPECT_EQ(f.scanner.scanToken(true), Code::Char) << c.text;
    EXPECT_EQ(f.scanner.token().ch, c.ch) << c.text;
    // Shows that the closing quote was consumed together with the constant.
    EXPECT_EQ(f.scanner.scanToken(false), Code::End) << c.text;
  }
}

TEST(ScannerConstants, RegularExpressionsAreInternedAsSourceText) {
  Fixture f;
  size_t before = f.regexes.sources.size();
  // The second and fourth expressions match the same character but are spelled differently. Since
  // interning compares the source text, they stay two entries, and four constants add three
  // sources.
  f.program(R"(/a\.b/ /x/ /a\.b/ /\x78/)");
  std::vector<Token> t = f.scanAll(true);
  ASSERT_EQ(t.size(), 4u);
  for (const Token& tok : t) EXPECT_EQ(tok.code, Code::Regex);
  EXPECT_EQ(t[0].index, t[2].index);
  EXPECT_NE(t[0].index, t[1].index);
  EXPECT_NE(t[1].index, t[3].index);  // escapes are not decoded here
  ASSERT_EQ(f.regexes.sources.size(), before + 3);
  // The token's index leads straight into sources, and the stored text has lost its enclosing
  // slashes but kept its backslashes.
  EXPECT_EQ(f.regexes.sources[t[0].index].view(), R"(a\.b)");
  EXPECT_EQ(f.regexes.sources[t[3].index].view(), R"(\x78)");
}

TEST(ScannerConstants, GroupPatternTextGoesToTheRuleCompiler) {
  Fixture f;
  // With this flag set, the pattern text is left in groupText for the caller. Escapes stay as
  // written, an escaped slash does not end the pattern, and the blank after an opening slash is
  // kept.
  f.scanner.groupCollecting = true;
  f.program(R"(/a\/b[\]]/ / x/)");
  EXPECT_EQ(f.scanner.scanToken(true), Code::Regex);
  EXPECT_EQ(f.scanner.groupText, R"(a\/b[\]])");
  EXPECT_EQ(f.scanner.scanToken(true), Code::Regex);
  // The second pattern replaces the first instead of being appended, so a caller has to take the
  // text before scanning the next one.
  EXPECT_EQ(f.scanner.groupText, " x");
}

struct ErrorCase {
  const char* text;
  const char* message;
  // Defaults to true because a slash opens a regular expression only where an operand may stand.
  bool operandExpected = true;
};

TEST(ScannerConstants, UnterminatedAndMalformedConstants) {
  // A constant has to close on its own line: a delimiter after a newline does not count. An
  // escaped delimiter does not count either, so in "/abc\/" the last slash is text and nothing is
  // left to close the expression.
  const ErrorCase cases[] = {
      {"//", "Empty Regular Expression."},
      {"/abc", "Regular Expression - No Terminating /."},
      {"/abc\n/", "Regular Expression - No Terminating /."},
      {"/abc\\/", "Regular Expression - No Terminating /."},
      {"\"abc", "String Constant - No Terminating \"."},
      {"\"abc\n\"", "String Constant - No Terminating \"."},
      {"\"ab\\\"", "String Constant - No Terminating \"."},
      {"'a", "Character Constant - No Terminating '."},
      {"'", "Character Constant - No Terminating '."},
      {"'\\'", "Character Constant - No Terminating '."},
      {"'\n'", "Character Constant - No Terminating '."},
      {"'ab'", "Character Constant Longer Than One Character"},
      {"'\\n\\t'", "Character Constant Longer Than One Character"},
  };
  for (const ErrorCase& c : cases) {
    Fixture f;
    f.program(c.text);
    ExpectFatal([&] { f.scanner.scanToken(c.operandExpected); }, c.message);
  }
}

// --- lines, comments and modes ------------------------------------------------------------------

TEST(ScannerLines, NewlinesInsideActionsOnlyCountLines) {
  Fixture f;
  int before = f.variables.count();
  f.scanner.setLines(SplitProgramLines("a\n\nb # c d\ne"));
  f.scanner.readProgramLine();
  std::vector<int> lines;
  std::vector<Code> got;
  for (Code c; (c = f.scanner.scanToken(false)) != Code::End;) {
    got.push_back(c);
    lines.push_back(f.scanner.token().line);
  }
  EXPECT_EQ(got, (std::vector<Code>{Code::Global, Code::Global, Code::Global}));
  // Code before the first newline of an action carries no line.
  EXPECT_EQ(lines, (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(f.reporter.location().lineCounter, 4);
  EXPECT_EQ(f.variables.count(), before + 3);  // a, b and e; c and d were a comment
  EXPECT_EQ(f.variables.LookupGlobal("c"), 0);
  EXPECT_EQ(f.variables.LookupGlobal("d"), 0);
}

TEST(ScannerLines, TextEndingAfterANewlineReportsTheNewline) {
  Fixture f;
  f.program("x\n");
  EXPECT_EQ(f.scanner.scanToken(false), Code::Global);
  // A newline with another line behind it is passed over silently; with nothing behind it, it is
  // reported once, before the end.
  EXPECT_EQ(f.scanner.scanToken(false), Code::LineMarker);
  EXPECT_EQ(f.scanner.scanToken(false), Code::End);
}

TEST(ScannerLines, CommentWithoutNewlineEndsTheText) {
  Fixture f;
  // No LineMarker appears, because the text runs out inside the comment without reaching a
  // newline.
  EXPECT_EQ(f.codes("a # b"), (std::vector<Code>{Code::Global}));
}

TEST(ScannerLines, LineCounterRunsOnAcrossSources) {
  Fixture f;
  f.scanner.setLines({"a\n", "b\n"});
  // Reads until there is nothing left. The final, failing call must not count as a line: the
  // counter stands at 2 afterwards, and the next source's first line becomes 3.
  while (f.scanner.readProgramLine()) {
  }
  f.scanner.setLines({"c\n"});
  f.scanner.readProgramLine();
  EXPECT_EQ(f.reporter.location().lineCounter, 3);
  EXPECT_FALSE(f.scanner.readProgramLine());
  // Past the last line, a character read gives NUL and does not fail.
  EXPECT_EQ(f.scanner.nextChar(), '\0');
}

TEST(ScannerLines, ExecuteLinesDoNotCount) {
  Fixture f;
  // Starting from 7 makes both mistakes visible, a reset to 0 as well as an increase for the lines
  // read.
  f.reporter.location().lineCounter = 7;
  // No readProgramLine call is needed for text given this way. The newline after 1 is crossed
  // without a marker, and y follows as the next token.
  f.scanner.setTextLines({"x = 1\n", "y"});
  std::vector<Code> got;
  for (Code c; (c = f.scanner.scanToken(false)) != Code::End;) got.push_back(c);
  EXPECT_EQ(got, (std::vector<Code>{Code::Global, Code::Assign, Code::Integer, Code::Global}));
  EXPECT_EQ(f.reporter.location().lineCounter, 7);
}

TEST(ScannerLines, SingleLineModeHasNoFurtherLine) {
  Fixture f;
  f.scanner.setSingleLine("{ print $0; }");
  std::vector<Code> got;
  for (Code c; (c = f.scanner.scanToken(true)) != Code::End;) got.push_back(c);
  // The dollar sign and the 0 are separate tokens: Field is an operator here, and its operand
  // follows as an Integer.
  EXPECT_EQ(got, (std::vector<Code>{Code::LBrace, Code::BuiltinFunc, Code::Field, Code::Integer,
                                    Code::Semicolon, Code::RBrace}));
  EXPECT_EQ(f.reporter.location().lineCounter, 0);

  // A newline would require another line, which this mode does not have, so the scan that crosses
  // it is fatal instead of reporting a marker.
  f.scanner.setSingleLine("a\nb");
  EXPECT_EQ(f.scanner.scanToken(false), Code::Global);
  ExpectFatal([&] { f.scanner.scanToken(false); }, "Error On Single Line Action. No Termination.");
}

TEST(ScannerLines, CarriageReturns) {
  // Text mode drops a carriage return before a newline; any other one is a lexical error.
  Fixture f;
  EXPECT_EQ(f.codes("a;\r\nb;\r\n"), (std::vector<Code>{Code::Global, Code::Semicolon, Code::Global,
                                                        Code::Semicolon, Code::LineMarker}));
  // The word before the stray character is still delivered; the error belongs to the scan that
  // reaches it.
  f.program("a\rb");
  EXPECT_EQ(f.scanner.scanToken(false), Code::Global);
  ExpectFatal([&] { f.scanner.scanToken(false); }, "Lexical Error");
}

TEST(ScannerModes, PatternModeGivesBackNewlineBraceAndComma) {
  Fixture f;
  // In this mode the three characters are reported as tokens but left unread, so the caller has to
  // take each one with nextChar before scanning on.
  f.scanner.patternMode = true;
  f.program("a {\nb,\n");
  EXPECT_EQ(f.scanner.scanToken(true), Code::Global);
  EXPECT_EQ(f.scanner.scanToken(false), Code::LBrace);
  EXPECT_EQ(f.scanner.nextChar(), '{');  // still there for the rule compiler
  EXPECT_EQ(f.scanner.scanToken(false), Code::LineMarker);
  EXPECT_EQ(f.scanner.nextChar(), '\n');
  // Unlike inside an action, the scanner does not move to the next line by itself here. The caller
  // takes the newline first and then loads the line.
  EXPECT_TRUE(f.scanner.readProgramLine());
  EXPECT_EQ(f.scanner.scanToken(true), Code::Global);
  EXPECT_EQ(f.scanner.scanToken(false), Code::Comma);
  EXPECT_EQ(f.scanner.nextChar(), ',');
}

TEST(ScannerModes, CommaInsideParenthesesOrBracketsBelongsToThePattern) {
  Fixture f;
  f.scanner.patternMode = true;
  f.program("f(a, b[i, j]), c");
  std::vector<Code> got;
  // Counts the tokens instead of waiting for the end, which would never come: the outer comma is
  // put back each time it is scanned. The two commas inside the parentheses and the brackets are
  // consumed normally.
  for (int n = 0; n < 12; ++n) got.push_back(f.scanner.scanToken(false));
  EXPECT_EQ(got, (std::vector<Code>{Code::Global, Code::LParen, Code::Global, Code::Comma,
                                    Code::Global, Code::LBracket, Code::Global, Code::Comma,
                                    Code::Global, Code::RBracket, Code::RParen, Code::Comma}));
  EXPECT_EQ(f.scanner.nextChar(), ',');  // the outer comma was given back
}

TEST(ScannerModes, ParameterListsAllowTheEllipsis) {
  Fixture f;
  f.scanner.paramListMode = true;
  f.program("... . . .");
  EXPECT_EQ(f.scanner.scanToken(false), Code::Ellipsis);
  EXPECT_EQ(f.scanner.scanToken(false), Code::Ellipsis);
  // Three points are required in this mode, with or without blanks between them. Even .5, a valid
  // numeral elsewhere, is rejected.
  for (const char* text : {"..", ".5", ".,"}) {
    Fixture g;
    g.scanner.paramListMode = true;
    g.program(text);
    ExpectFatal([&] { g.scanner.scanToken(false); }, "Lexical Error - Illegal '.'");
  }
}

// --- characters, give-back and lexical errors ---------------------------------------------------

TEST(ScannerChars, NextCharSkipsBlanksAndUngetCharWritesBack) {
  Fixture f;
  f.scanner.setSingleLine(" \t x\ty");
  EXPECT_EQ(f.scanner.nextChar(), 'x');
  // The character put back need not be the one that was read: z takes the place of x in the line,
  // and y still follows it.
  f.scanner.ungetChar('z');  // back into the line
  EXPECT_EQ(f.scanner.nextChar(), 'z');
  EXPECT_EQ(f.scanner.nextChar(), 'y');
  EXPECT_EQ(f.scanner.nextChar(), '\0');
  EXPECT_EQ(f.scanner.nextChar(), '\0');
}

TEST(ScannerChars, GiveBackStackHoldsFifteen) {
  Fixture f;
  // An empty line has no position to write a character back to, so everything put back goes to the
  // separate stack.
  f.scanner.setSingleLine("");
  for (char c = 'a'; c < 'a' + 16; ++c) f.scanner.ungetChar(c);  // the sixteenth is dropped
  std::string got;
  for (char c; (c = f.scanner.nextChar()) != '\0';) got += c;
  // The last character in is the first out. The letters a to o fill the fifteen places, p is
  // dropped without an error, and reading starts at o.
  EXPECT_EQ(got, "onmlkjihgfedcba");

  f.scanner.ungetChar('q');
  f.scanner.ungetChar('\0');  // empties the stack
  EXPECT_EQ(f.scanner.nextChar(), '\0');
}

TEST(ScannerChars, WordMayStartWithAGivenBackLetter) {
  Fixture f;
  f.scanner.setSingleLine("bc");
  // Nothing has been read from the line yet, so the letter waits on the stack while bc remains in
  // the line. The word is put together from both sources.
  f.scanner.ungetChar('a');
  EXPECT_EQ(f.scanner.scanToken(false), Code::Global);
  EXPECT_EQ(f.variables.name(f.scanner.token().index), "abc");
}

TEST(ScannerChars, PendingGivenBackCharacters) {
  struct Case {
    const char* pushed;  // given back in this order at the start of an empty line
    const char* message;
  };
  // Characters come back in reverse, so "ba" offers a first with b still waiting, and "x/" offers
  // the slash with x behind it. A word or a constant cannot continue through waiting characters
  // and reports its own number. A digit fails even when nothing else is waiting.
  const Case cases[] = {
      {"ba", "Internal Parse Error: 1001."},  {"5", "Internal Parse Error: 1002."},
      {"5.", "Internal Parse Error: 1002."},  {"x/", "Internal Parse Error: 1003."},
      {"x\"", "Internal Parse Error: 1004."}, {"x'", "Internal Parse Error: 1005."},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.scanner.setSingleLine("");
    for (const char* p = c.pushed; *p; ++p) f.scanner.ungetChar(*p);
    ExpectFatal([&] { f.scanner.scanToken(true); }, c.message);
  }
}

TEST(ScannerChars, CharactersOutsideTheTable) {
  // A point needs a digit after it to begin a numeral, so both a lone point and .a fail with the
  // longer message. A form feed is not among the skipped blanks. Bytes above 127 are not accepted
  // in general, although \xEF is the concatenation operator.
  const ErrorCase cases[] = {
      {"\\", "Lexical Error"},
      {"`", "Lexical Error"},
      {"\f", "Lexical Error"},
      {"\r", "Lexical Error"},
      {"\x01", "Lexical Error"},
      {"\xC3", "Lexical Error"},
      {".", "Lexical Error - Illegal '.'"},
      {".a", "Lexical Error - Illegal '.'"},
  };
  for (const ErrorCase& c : cases) {
    Fixture f;
    f.program(c.text);
    ExpectFatal([&] { f.scanner.scanToken(c.operandExpected); }, c.message);
  }
  // A NUL byte in a program file.
  Fixture f;
  // The explicit length of 4 keeps the byte after the a; built from the plain literal, the string
  // would end there. The error comes while the line is loaded, before any token is scanned.
  f.scanner.setLines({std::string("a\0b\n", 4)});
  ExpectFatal([&] { f.scanner.readProgramLine(); }, "Lexical Error");
}

}  // namespace
}  // namespace vorin::frontend
