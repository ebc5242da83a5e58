// The recursive-descent compiler of rules, function headers, statements, expressions and
// built-in calls: it checks the program as the language prescribes and builds the typed tree.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "compiler/ast.h"
#include "compiler/compiler.h"
#include "frontend/scanner.h"

namespace vorin::compiler {

// Operand kinds the compile-time checks keep on the ScanStack: the code of the token that made the
// operand (an operand token pushes its own code), or the code of the kind an operator yields.
enum OperandKind : uint16_t {
  kKindString = values::CodeNumber(Code::String),  // string constant, concatenation
  kKindRegex = values::CodeNumber(Code::Regex),
  kKindChar = values::CodeNumber(Code::Char),
  kKindNumber = values::CodeNumber(Code::Integer),  // integer constant, most operators, `()`
  kKindFloat = values::CodeNumber(Code::Float),
  kKindGlobal = values::CodeNumber(Code::Global),  // global, field, element of a global array,
                                                   // pd_sym/ud_sym result
  kKindLocal = values::CodeNumber(Code::Local),
};

constexpr int kScanStackSize = 386;
// Nesting of expressions and statements beyond this is refused instead of exhausting the
// process stack.
constexpr int kMaxNesting = 1000;

class Parser {
 public:
  // `checks` is false for the second parse of a program with functions: the first one has
  // already made every check, and the second one only builds the tree that runs.
  Parser(CompileContext& ctx, Program& program, frontend::Scanner& scanner, bool checks);
  // Builds the trees in `arena` instead of the program's (text compiled by `execute`).
  Parser(CompileContext& ctx, Program& program, frontend::Scanner& scanner, bool checks,
         Arena& arena);
  // Closes the local levels still open when an error ended the compilation, so that a trapped
  // error in `execute` leaves the variable table's scopes as they were.
  ~Parser() { closeLocalLevels(outerLevel_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // The default action "{ print $0; }".
  const Stmt* compileDefaultAction();
  // One source made current in the scanner (lines or single-line text).
  void compileSource(bool isLast);

  // --- pieces used directly by the unit tests ---
  // An action text ({ ... }) in single-line mode.
  const Stmt* compileActionText(std::string_view text);
  // Text given to `execute`, already made current in the scanner: statements up to the end of
  // the text, which also ends the last one. Returns a Sequence.
  Stmt* compileExecuteStatements();

 private:
  friend class ParserTestAccess;

  // --- tokens ---
  Code cur() const { return tok_.code; }
  Code advance(bool operandExpected);
  [[noreturn]] void error(std::string_view message, int severity = 5);
  int line() const { return tok_.line; }

  // --- ScanStack ---
  void push(int kind);
  int pop();
  static bool isVariable(int kind) { return kind == kKindGlobal || kind == kKindLocal; }

  // --- nesting guard ---
  // Counts one level of expression nesting (a grouping, subscript or argument list, a unary
  // operand, a link of a right-associative chain) or, with `statement`, of statement nesting.
  struct Nest {
    explicit Nest(Parser& p, bool statement = false);
    ~Nest() { --*depth; }
    int* depth;
  };

  // --- node construction ---
  Expr* node(ExprKind kind);
  Stmt* stmt(StmtKind kind, int32_t line);
  template <class T>
  Span<T> span(const std::vector<T>& v);

  // --- expressions ---
  // Items separated by commas; returns the List (or the single item). `grown` receives the
  // number of entries the ScanStack grew by.
  Expr* exprList(bool keepOne, int* grown = nullptr, std::vector<Expr*>* itemsOut = nullptr);
  Expr* assignExpr();
  Expr* conditional();
  Expr* logicalChain(Code op);
  Expr* binary(int minLevel);
  Expr* exponent();
  Expr* primary();
  Expr* builtinCall(int number);
  Expr* userCall(int number);
  void markArrayParameter();
  int operatorLevel(Code c) const;

  // --- statements ---
  Stmt* statement(bool topLevel);
  Stmt* subBlock();
  Stmt* caseBody();
  Stmt* compound(bool topLevel);
  Stmt* labelList();
  Stmt* forStatement(int32_t line);
  void closeLocalLevels(int downTo);
  void openLocalLevel(int list);

  // --- rules ---
  struct PatternUnit {
    Code kind = Code::End;
    Expr* expr = nullptr;
    int32_t line = 0;
  };
  PatternUnit compilePatternUnit();
  Stmt* compileActionUnit();
  void functionHeader();
  void endOfSource(bool isLast);
  void closeGroup();
  Expr* keywordAsOperand();

  CompileContext& ctx_;
  Program& prog_;
  frontend::Scanner& sc_;
  Arena& arena_;
  const bool checks_;
  frontend::Token tok_;

  std::vector<uint16_t> scanStack_;
  int nesting_ = 0;
  int statementNesting_ = 0;
  int subscriptCount_ = 0;
  bool inSeen_ = false;
  bool endEndsStatement_ = false;

  // statement compiler state
  bool inLoop_ = false;
  bool inSwitch_ = false;
  bool switchBodyDirect_ = false;
  bool caseListMode_ = false;
  bool defaultSeen_ = false;
  bool insideFunction_ = false;
  int localLevel_ = 0;
  int outerLevel_ = 0;  // levels open before this compilation began
  int currentFunction_ = -1;

  frontend::PendingGroup pending_;
  std::vector<Expr*> exprScratch_;  // items of the lists being parsed, innermost on top
  std::vector<Stmt*> stmtScratch_;
};

}  // namespace vorin::compiler
