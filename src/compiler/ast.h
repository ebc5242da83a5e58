// The typed syntax tree the parser builds for every pattern, action and function body, and the
// arena its nodes live in. The code generator walks it once; nothing re-reads program text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "values/codes.h"

namespace vorin::compiler {

using values::Code;

// Bump allocator for tree nodes. Nodes are trivially destructible, so the arena frees whole
// blocks and never runs destructors.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  template <class T>
  T* make() {
    static_assert(std::is_trivially_destructible_v<T>);
    return new (allocate(sizeof(T), alignof(T))) T();
  }
  // `n` value-initialised elements.
  template <class T>
  T* array(size_t n) {
    static_assert(std::is_trivially_destructible_v<T>);
    if (n == 0) return nullptr;
    T* p = static_cast<T*>(allocate(sizeof(T) * n, alignof(T)));
    for (size_t i = 0; i < n; ++i) new (p + i) T();
    return p;
  }
  size_t bytesUsed() const { return used_; }

 private:
  void* allocate(size_t size, size_t align) {
    size_t pad = (align - reinterpret_cast<uintptr_t>(cur_) % align) % align;
    if (pad + size > left_) {
      size_t blockSize = size + align > kBlock ? size + align : kBlock;
      blocks_.push_back(std::make_unique<char[]>(blockSize));
      cur_ = blocks_.back().get();
      left_ = blockSize;
      pad = (align - reinterpret_cast<uintptr_t>(cur_) % align) % align;
    }
    char* p = cur_ + pad;
    cur_ = p + size;
    left_ -= pad + size;
    used_ += size;
    return p;
  }
  static constexpr size_t kBlock = 64 * 1024;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* cur_ = nullptr;
  size_t left_ = 0;
  size_t used_ = 0;
};

// A fixed sequence of arena-allocated elements.
template <class T>
struct Span {
  T* data = nullptr;
  uint32_t size = 0;
  T* begin() const { return data; }
  T* end() const { return data + size; }
  T& operator[](size_t i) const { return data[i]; }
  bool empty() const { return size == 0; }
};

// The order is relied on: the constants come first (Expr::isConstant tests `<= Char`), and the
// kinds with operands are the range Field to Assign (the code generator tests the range).
enum class ExprKind : uint8_t {
  Integer,        // intValue
  Float,          // floatValue
  String,         // index: StringConstantTable
  Regex,          // index: RegexConstantTable
  Char,           // ch
  Global,         // index: variable number (0-based; built-ins are 0 to 29)
  Local,          // level (0-based, i.e. level minus 1), index (0-based)
  Field,          // $a
  MatchedText,    // $$a
  Unary,          // op: Plus, Minus, Complement, Not; operand a
  PreIncrement,   // op: Increment or Decrement; operand a (a primary with its subscripts)
  PostIncrement,  // op: Increment or Decrement; operand a
  Subscript,      // base a; items: one entry per bracket group (a List when it has commas)
  Binary,         // op: the operator's code (Concat for juxtaposition too); a, b
  In,             // key a, array b (a primary, possibly subscripted)
  Logical,        // op: And or Or; items: the chain's operands (two or more)
  Conditional,    // condition a, true branch b, false branch c (each an expression list)
  Assign,         // op: End for `=`, else the compound operator's code; target a, value b
  BuiltinCall,    // index: built-in number (1-53); items: arguments; parenthesized
  UserCall,       // index: function number (0-based); items: arguments; parenthesized
  Group,          // ( list ): a (null for `()`)
  List,           // e1, e2, ...: every item is evaluated, the last one is the value
  Empty,          // an operand position holding nothing (`;` or the end): pushes nothing
  RuntimeError,   // raises `message` with `severity` when evaluated
};

struct Expr {
  ExprKind kind = ExprKind::Empty;
  Code op = Code::End;
  bool parenthesized = false;  // calls: the argument list was written in parentheses
  uint16_t index = 0;
  uint16_t level = 0;
  unsigned char ch = 0;
  // Line of the token that follows the construct: the line the run time is at when it applies
  // the node's operation (what "Action File line" reports for an error raised there). 0 before
  // the first newline of the unit: the unit's own line.
  int32_t line = 0;
  union {
    int32_t intValue;
    double floatValue;
    int32_t severity;  // RuntimeError
  };
  Expr* a = nullptr;
  Expr* b = nullptr;
  Expr* c = nullptr;
  Span<Expr*> items;
  const char* message = nullptr;  // RuntimeError (static text)

  Expr() : floatValue(0) {}
  bool isConstant() const { return kind <= ExprKind::Char; }
};

enum class StmtKind : uint8_t {
  Empty,       // `;`
  Expression,  // expr (an expression list)
  Block,       // { stmts }: local levels opened inside close at its end
  Sequence,    // stmts of one case label's body (no scope of its own)
  If,          // expr, body, elseBody (null when there is no else)
  While,       // expr, body
  Do,          // body, expr; line2 = line of its `while`
  For,         // expr2 init, expr condition, expr3 increment (each may be null), body
  ForIn,       // expr loop variable, expr2 array (a primary), body; expr3 = the whole header
  Switch,      // expr, body
  CaseLabels,  // labels: a run of case/default labels met in a switch body
  Break,
  Continue,
  Next,
  Exit,    // expr or null
  Return,  // expr or null
  EndFile,
  Cycle,
  Delete,   // expr: the primary
  DeleteA,  // expr: the primary (never subscripted)
  Local,    // localList, localCount (names), localLevel (0-based level opened); expr: the list
};

struct Stmt;

struct CaseLabel {
  bool isDefault = false;
  int32_t line = 0;
  struct Expr* value = nullptr;  // case: the label's expression list; default: null
  Stmt* body = nullptr;          // Sequence, or null when the label has no statements
};

struct Stmt {
  StmtKind kind = StmtKind::Empty;
  // Line of the statement's first token (0 as for Expr). An action's outermost block: the line
  // its compilation started on, 0 in single-line mode and for `execute` text.
  int32_t line = 0;
  int32_t line2 = 0;  // Do: line of `while`; Block: line of `}`
  Expr* expr = nullptr;
  Expr* expr2 = nullptr;
  Expr* expr3 = nullptr;
  Stmt* body = nullptr;
  Stmt* elseBody = nullptr;
  Span<Stmt*> stmts;
  Span<CaseLabel> labels;
  uint16_t localList = 0;
  uint16_t localCount = 0;
  uint16_t localLevel = 0;
};

}  // namespace vorin::compiler
