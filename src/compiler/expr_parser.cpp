// Expressions: the eighteen precedence levels, the operand-kind checks on the ScanStack, and
// built-in and user-function calls.
#include <algorithm>

#include "compiler/builtin_checks.h"
#include "compiler/parser.h"
#include "frontend/builtin_names.h"
#include "vars/variable_table.h"

namespace vorin::compiler {

Parser::Parser(CompileContext& ctx, Program& program, frontend::Scanner& scanner, bool checks)
    : Parser(ctx, program, scanner, checks, *program.arena) {}

// Nodes go into the arena the caller names: the program's own by default, or the one an `execute`
// unit owns, so that unit's trees can be released without touching the program's.
Parser::Parser(CompileContext& ctx, Program& program, frontend::Scanner& scanner, bool checks,
               Arena& arena)
    : ctx_(ctx), prog_(program), sc_(scanner), arena_(arena), checks_(checks) {
  scanStack_.reserve(kScanStackSize);
  // Text compiled while a function runs sees its local levels; new ones go above them.
  localLevel_ = outerLevel_ = ctx.variables.levelCount();
  sc_.localLevelCount = localLevel_;
}

// `operandExpected` tells the scanner that an operand may start here, so that a regular expression
// can be read; after a finished operand it is false. `tok_` is overwritten, so callers copy what
// they need from it first.
Code Parser::advance(bool operandExpected) {
  sc_.scanToken(operandExpected);
  tok_ = sc_.token();
  return tok_.code;
}

// Does not return: the reporter throws, so the checks below need no recovery path, and the
// destructor closes any local levels still open.
void Parser::error(std::string_view message, int severity) {
  ctx_.reporter.fatal(message, severity);
}

// The size is tested before the entry is added, so 386 operands fit and the next one is refused.
// The expression code pushes and pops only when `checks_` is set; in a second parse the stack
// stays empty.
void Parser::push(int kind) {
  if (scanStack_.size() >= static_cast<size_t>(kScanStackSize)) {
    error("Exceeded Internal Stack Size on Scan.");
  }
  scanStack_.push_back(static_cast<uint16_t>(kind));
}

// Underflow is also how a missing operand is found. In `1 + ;` the kind of `1` is popped at the
// operator, the empty right side pushes nothing, and the pop after it finds the stack empty.
int Parser::pop() {
  if (scanStack_.empty()) error("Underflow Internal Stack on Scan.");
  int k = scanStack_.back();
  scanStack_.pop_back();
  return k;
}

// Expressions and statements have separate counters, each allowing 1000 open levels. The
// destructor gives the level back, so the limit applies to depth and not to the total number of
// constructs.
Parser::Nest::Nest(Parser& p, bool statement)
    : depth(statement ? &p.statementNesting_ : &p.nesting_) {
  if (++*depth > kMaxNesting) p.error("Exceeded Internal Stack Size on Scan.");
}

// The line is that of the current token. Composite nodes made before their operands are read set
// it again at the end, which gives the line of the token after the construct.
Expr* Parser::node(ExprKind kind) {
  Expr* e = arena_.make<Expr>();
  e->kind = kind;
  e->line = tok_.line;
  return e;
}

Stmt* Parser::stmt(StmtKind kind, int32_t line) {
  Stmt* s = arena_.make<Stmt>();
  s->kind = kind;
  s->line = line;
  return s;
}

// Copies the items into the arena, so the caller's vector can be reused at once and the span lives
// as long as the tree.
template <class T>
Span<T> Parser::span(const std::vector<T>& v) {
  Span<T> s;
  s.size = static_cast<uint32_t>(v.size());
  s.data = arena_.array<T>(v.size());
  std::copy(v.begin(), v.end(), s.data);
  return s;
}
// The template is defined in this source file, so each element type used from another one needs an
// explicit instantiation here, or the program does not link.
template Span<Stmt*> Parser::span(const std::vector<Stmt*>&);
template Span<CaseLabel> Parser::span(const std::vector<CaseLabel>&);

// ---------------------------------------------------------------------------------------------
// Level 1: expression lists.

Expr* Parser::exprList(bool keepOne, int* grown, std::vector<Expr*>* itemsOut) {
  const int start = static_cast<int>(scanStack_.size());
  // `exprScratch_` is shared with the lists that enclose this one: only entries from `base` up
  // belong here. They are reached by index because a nested list may make the vector reallocate.
  const size_t base = exprScratch_.size();
  exprScratch_.push_back(assignExpr());
  while (cur() == Code::Comma) {
    // In a pattern a comma outside every grouping and subscript ends the range's start pattern
    // (the scanner has given it back).
    if (sc_.patternMode && sc_.patternNesting == 0) break;
    advance(true);
    exprScratch_.push_back(assignExpr());
  }
  // The list takes the kind of its last item. `(1, "a", x)` pushes integer, string and global; the
  // stack is cut back to `start` and only global goes back on. A list that pushed nothing leaves
  // nothing.
  if (checks_ && keepOne && static_cast<int>(scanStack_.size()) > start) {
    uint16_t last = scanStack_.back();
    scanStack_.resize(start);
    scanStack_.push_back(last);
  }
  // Counts operand kinds, not nodes: an empty item pushes none, so `print 1, ;` reports 1 although
  // two items were parsed. Without checks it is 0.
  if (grown) *grown = static_cast<int>(scanStack_.size()) - start;

  const size_t n = exprScratch_.size() - base;
  Expr* result;
  // A caller that passes `itemsOut` wants the separate items, so no List node is built, and the
  // result is null when there are several.
  if (itemsOut) {
    itemsOut->assign(exprScratch_.begin() + base, exprScratch_.end());
    result = n == 1 ? exprScratch_[base] : nullptr;
  } else {
    result = exprScratch_[base];
  }
  if (n > 1 && !itemsOut) {
    result = node(ExprKind::List);
    result->items.size = static_cast<uint32_t>(n);
    result->items.data = arena_.array<Expr*>(n);
    std::copy(exprScratch_.begin() + base, exprScratch_.end(), result->items.data);
  }
  exprScratch_.resize(base);
  return result;
}

// ---------------------------------------------------------------------------------------------
// Level 2: assignment (right associative; the target keeps its operand kind).

Expr* Parser::assignExpr() {
  Expr* left = conditional();
  if (cur() != Code::Assign && cur() != Code::CompoundAssign) return left;
  // Each link of `a = b = c` recurses once more, so it has to count as nesting.
  Nest nest(*this);
  Expr* e = node(ExprKind::Assign);
  // `End` marks a plain `=`. The operator must be taken before the next `advance`, which replaces
  // `tok_`.
  e->op = cur() == Code::Assign ? Code::End : tok_.op;
  // Names right of `=` in `local a = b` are references, not declarations. The count is taken
  // here, after the target, so that the names declared before the `=` stay declared.
  const int declCount = sc_.localDeclCount;
  sc_.localDeclCount = 0;
  advance(true);
  Expr* right = assignExpr();
  sc_.localDeclCount = declCount;
  if (checks_) {
    // The value's kind comes off first, then the target's, which is pushed back as the result. An
    // assignment therefore still counts as a variable: `(a = 5)++` passes the check on the postfix
    // operator.
    pop();
    int k = pop();
    if (!isVariable(k)) error("Need Variable On Left Side Of Assignment.");
    push(k);
  }
  e->a = left;
  e->b = right;
  e->line = line();
  return e;
}

// ---------------------------------------------------------------------------------------------
// Level 3: the conditional; both branches are expression lists.

Expr* Parser::conditional() {
  Expr* cond = logicalChain(Code::Or);
  while (cur() == Code::Question) {
    Nest nest(*this);
    Expr* e = node(ExprKind::Conditional);
    advance(true);
    if (checks_) pop();
    Expr* yes = exprList(true);
    if (checks_) pop();
    if (cur() != Code::Colon) error("Conditional Expression Error - Missing ':'");
    advance(true);
    // This branch is a whole list, so in `a ? b : c ? d : e` the second conditional is read inside
    // it and the chain groups to the right.
    Expr* no = exprList(true);
    if (checks_) {
      pop();
      push(kKindNumber);
    }
    e->a = cond;
    e->b = yes;
    e->c = no;
    e->line = line();
    cond = e;
  }
  return cond;
}

// ---------------------------------------------------------------------------------------------
// Levels 4 and 5: `||` and `&&` chains.

Expr* Parser::logicalChain(Code op) {
  auto operand = [&]() { return op == Code::Or ? logicalChain(Code::And) : binary(6); };
  Expr* first = operand();
  if (cur() != op) return first;
  const size_t base = exprScratch_.size();
  exprScratch_.push_back(first);
  // A chain of one operator becomes a single node: `a || b && c || d` gives an `||` node with
  // three items, the second an `&&` node. Each round pops the left and right kinds and pushes one
  // number, so the chain leaves one entry.
  while (cur() == op) {
    if (checks_) pop();
    advance(true);
    exprScratch_.push_back(operand());
    if (checks_) {
      pop();
      push(kKindNumber);
    }
  }
  Expr* e = node(ExprKind::Logical);
  e->op = op;
  const size_t n = exprScratch_.size() - base;
  e->items.size = static_cast<uint32_t>(n);
  e->items.data = arena_.array<Expr*>(n);
  std::copy(exprScratch_.begin() + base, exprScratch_.end(), e->items.data);
  exprScratch_.resize(base);
  return e;
}

// ---------------------------------------------------------------------------------------------
// Levels 6 to 16, left associative, by precedence climbing. After an operator of level L only
// operators of level L or lower may follow at this depth: that is what the one-routine-per-level
// descent does too (it matters after `in`, whose right operand is a bare primary).

int Parser::operatorLevel(Code c) const {
  switch (c) {
    case Code::BitOr:
      return 6;
    case Code::BitXor:
      return 7;
    case Code::BitAnd:
      return 8;
    case Code::In:
      return 9;
    case Code::Match:
    case Code::NoMatch:
      return 10;
    case Code::Equal:
    case Code::NotEqual:
      return 11;
    case Code::Less:
    case Code::LessEqual:
    case Code::Greater:
    case Code::GreaterEqual:
      return 12;
    case Code::ShiftLeft:
    case Code::ShiftRight:
      return 13;
    // Concatenation: the explicit sign, or any code that can begin an operand (not the signs
    // and increments, so `a -1` is a difference).
    case Code::Concat:
    case Code::Local:
    case Code::Global:
    case Code::LParen:
    case Code::String:
    case Code::Field:
    case Code::MatchedText:
    case Code::Regex:
    case Code::Char:
    case Code::Integer:
    case Code::Float:
    case Code::UserCall:
    case Code::Not:
    case Code::Complement:
    case Code::BuiltinFunc:
      return 14;
    case Code::Plus:
    case Code::Minus:
      return 15;
    case Code::Mul:
    case Code::Div:
    case Code::Mod:
      return 16;
    // Anything else, such as `)`, `;` or `,`, ends the operand. `^` is absent because `exponent`
    // has consumed it already.
    default:
      return 0;
  }
}

Expr* Parser::binary(int minLevel) {
  Expr* left = exponent();
  // Falls to the level of the last operator read. After `a in b` it is 9, so a following `*` (16)
  // is not taken at this depth.
  int maxLevel = 16;
  for (;;) {
    const int level = operatorLevel(cur());
    if (level < minLevel || level > maxLevel || level == 0) return left;
    const Code op = cur();
    Expr* e;
    if (level == 9) {
      inSeen_ = true;
      advance(false);
      if (checks_ && !isVariable(pop())) error("'in' Operator Needs Variable As Left Operand");
      Expr* array = primary();
      if (checks_) {
        int k = pop();
        if (!isVariable(k)) error("'in' Operator Needs Array As Right Operand");
        // A local on the right of `in` must be an array; if it is a parameter, the function
        // records that.
        if (insideFunction_ && k == kKindLocal) markArrayParameter();
        push(kKindNumber);
      }
      e = node(ExprKind::In);
      e->a = left;
      e->b = array;
    } else {
      if (checks_) pop();
      // In an implicit concatenation such as `a b` the current token is already the right operand;
      // advancing would lose it. Only the explicit sign is skipped.
      if (level != 14 || op == Code::Concat) advance(true);
      // Asking for a higher level makes the operators left associative. In `a - b * c - d` the
      // right side starts at 16 and takes `b * c`, then returns at the second `-`, which this loop
      // applies to the whole difference so far.
      Expr* right = binary(level + 1);
      if (checks_) {
        pop();
        push(level == 14 ? kKindString : kKindNumber);
      }
      e = node(ExprKind::Binary);
      e->op = level == 14 ? Code::Concat : op;
      e->a = left;
      e->b = right;
    }
    left = e;
    maxLevel = level;
  }
}

// Level 17: `^`, right associative.
Expr* Parser::exponent() {
  // Signs are read by `primary`, so `-2 ^ 2` groups as `(-2) ^ 2`. The recursion for the right
  // side makes `2 ^ 3 ^ 2` group as `2 ^ (3 ^ 2)`.
  Expr* left = primary();
  while (cur() == Code::Power) {
    Nest nest(*this);
    if (checks_) pop();
    advance(true);
    Expr* right = exponent();
    if (checks_) {
      pop();
      push(kKindNumber);
    }
    Expr* e = node(ExprKind::Binary);
    e->op = Code::Power;
    e->a = left;
    e->b = right;
    left = e;
  }
  return left;
}

// ---------------------------------------------------------------------------------------------
// Level 18: primaries with their subscripts and postfix operator.

void Parser::markArrayParameter() {
  // The ScanStack says only that a local was used, not which one, so the parameter is found by
  // comparing names. Locals beyond the declared parameters are ignored. `compileProgram` copies
  // the marks to the functions of the second parse.
  if (currentFunction_ < 0 || !ctx_.variables.lastNameFound) return;
  frontend::UserFunction& f = prog_.functions[currentFunction_];
  const std::vector<values::Text>& names = prog_.localLists[f.localList];
  std::string_view name = ctx_.variables.lastNameFound->view();
  const int n = f.declaredParams();
  for (int i = 0; i < n; ++i) {
    if (names[i].view() == name) f.arrayParam[i] = 1;
  }
}

Expr* Parser::primary() {
  Expr* e = nullptr;
  // 0 means that the operand pushes nothing. The cases only set the kind; the one push for all of
  // them comes after the switch.
  int kind = 0;
  switch (cur()) {
    case Code::String:
    case Code::Regex:
    case Code::Char:
    case Code::Integer:
    case Code::Float:
    case Code::Global:
    case Code::Local: {
      // Indexed by the distance of the token's code from `String`, so the order must follow the
      // numbering of the codes. The two `Empty` slots belong to codes this case does not handle.
      static constexpr ExprKind kKinds[] = {ExprKind::String, ExprKind::Empty,  ExprKind::Empty,
                                            ExprKind::Regex,  ExprKind::Char,   ExprKind::Integer,
                                            ExprKind::Float,  ExprKind::Global, ExprKind::Local};
      kind = frontend::CodeNumber(cur());
      e = node(kKinds[kind - frontend::CodeNumber(Code::String)]);
      e->intValue = tok_.intValue;
      if (cur() == Code::Float) e->floatValue = tok_.floatValue;
      e->index = tok_.index;
      e->level = tok_.level;
      e->ch = tok_.ch;
      advance(false);
      break;
    }
    case Code::UserCall:
      e = userCall(tok_.index);
      kind = kKindNumber;
      break;
    case Code::Field:
    case Code::MatchedText: {
      Nest nest(*this);
      e = node(cur() == Code::Field ? ExprKind::Field : ExprKind::MatchedText);
      advance(false);
      // The operand is a full primary with its own subscripts and postfix operator: `$i++` is
      // `$(i++)` and `$a[1]` is `$(a[1])`. The result counts as a global, which lets a field be
      // assigned.
      e->a = primary();
      if (checks_) pop();
      kind = kKindGlobal;
      break;
    }
    case Code::BuiltinFunc: {
      int number = tok_.index;
      advance(false);
      e = builtinCall(number);
      kind = checks_ ? pop() : kKindNumber;
      break;
    }
    case Code::LParen: {
      Nest nest(*this);
      e = node(ExprKind::Group);
      advance(true);
      if (cur() == Code::RParen) {
        kind = kKindNumber;
      } else {
        e->a = exprList(true);
        kind = checks_ ? pop() : kKindNumber;
      }
      if (cur() != Code::RParen) error("Missing ')' in Expression Grouping.");
      advance(false);
      break;
    }
    case Code::Plus:
    case Code::Minus:
    case Code::Complement:
    case Code::Not: {
      Nest nest(*this);
      e = node(ExprKind::Unary);
      e->op = cur();
      advance(true);
      e->a = primary();
      if (checks_) pop();
      kind = kKindNumber;
      break;
    }
    case Code::Increment:
    case Code::Decrement: {
      Nest nest(*this);
      e = node(ExprKind::PreIncrement);
      e->op = cur();
      advance(false);
      e->a = primary();
      if (checks_) {
        // The operand's kind is kept, so `++x` still counts as a variable. `++x++` is refused,
        // because the inner `x++` has already become a number.
        kind = pop();
        if (!isVariable(kind)) error("Pre-Increment/Decrement Operators Need Variable.");
      } else {
        kind = kKindGlobal;
      }
      break;
    }
    case Code::Semicolon:
    case Code::End:
      // Nothing to compile and nothing pushed: a missing operand shows as a ScanStack
      // underflow where an operator needs it.
      e = node(ExprKind::Empty);
      break;
    default:
      error("Undefined Symbol.");
  }
  if (checks_ && kind) push(kind);
  e->line = line();

  // Nested primaries write this field too, so it is cleared after the operand and set only once
  // all indices are read; on return it describes this primary.
  subscriptCount_ = 0;
  if (cur() == Code::LBracket) {
    int varKind = kKindGlobal;
    if (checks_) {
      varKind = pop();
      if (!isVariable(varKind)) error("Need Variable for Array Reference");
      if (insideFunction_ && varKind == kKindLocal) markArrayParameter();
    }
    Nest nest(*this);
    Expr* s = node(ExprKind::Subscript);
    s->a = e;
    advance(false);
    const size_t base = exprScratch_.size();
    // Each bracket pair gives one item: `a[1][2, 3]` has two, the integer 1 and a List of 2 and 3.
    // Each index list leaves one kind, hence one pop per item below.
    for (;;) {
      if (cur() == Code::RBracket) error("Missing Index For Array");
      Expr* group = exprList(true);
      exprScratch_.push_back(group);
      if (cur() != Code::RBracket) error("Missing ']' Terminating array index.");
      advance(false);
      if (cur() != Code::LBracket) break;
      advance(false);
    }
    const size_t count = exprScratch_.size() - base;
    s->items.size = static_cast<uint32_t>(count);
    s->items.data = arena_.array<Expr*>(count);
    std::copy(exprScratch_.begin() + base, exprScratch_.end(), s->items.data);
    exprScratch_.resize(base);
    subscriptCount_ = static_cast<int>(count);
    if (checks_) {
      for (size_t i = 0; i < count; ++i) pop();
      // An element has the kind of its array, so `a[1] = 2` and `a[1]++` pass the variable checks.
      push(varKind);
    }
    s->line = line();
    e = s;
  }
  if (cur() == Code::Increment || cur() == Code::Decrement) {
    if (checks_ && !isVariable(pop())) error("Post-Increment/Decrement Operators Need Variable.");
    Expr* p = node(ExprKind::PostIncrement);
    p->op = cur();
    p->a = e;
    // Unlike after any other operand, a regular expression may follow: `x++ /re/`.
    advance(true);
    if (checks_) push(kKindNumber);
    p->line = line();
    e = p;
  }
  return e;
}

// ---------------------------------------------------------------------------------------------
// Calls.

Expr* Parser::builtinCall(int number) {
  Expr* e = node(ExprKind::BuiltinCall);
  e->index = static_cast<uint16_t>(number);
  const BuiltinRule* rule = FindBuiltinRule(number);
  if (!rule) error("Bad Function Call");
  std::vector<Expr*> args;
  int n = 0;
  if (cur() == Code::LParen) {
    Nest nest(*this);
    e->parenthesized = true;
    advance(true);
    // `keepOne` is false so that every argument's kind stays on the stack for the checks below.
    if (cur() != Code::RParen) exprList(false, &n, &args);
    if (cur() != Code::RParen) error("Missing ')' For Function Call.");
    advance(false);
  } else {
    if (!CallableWithoutParentheses(number)) {
      error("Function Call Without Parenthisized Argument List.");
    }
    if (ReadsBareArgumentList(number)) exprList(false, &n, &args);
  }
  // An empty last item (`print;`, `print 1, ;`) stands for no argument.
  if (!args.empty() && args.back()->kind == ExprKind::Empty) args.pop_back();
  if (checks_) {
    // `length` without parentheses is exempt from the argument count.
    const bool bareLength = number == frontend::klength && !e->parenthesized;
    if (!bareLength && (n < rule->minArgs || (rule->maxArgs != kAnyCount && n > rule->maxArgs))) {
      if (n < rule->minArgs && rule->tooFew) error(rule->tooFew);
      error(CountMessage(*rule));
    }
    int popped = 0;
    // Kinds come off last argument first. With three arguments and the variable at position 1, two
    // pops leave `k` holding its kind and the loop below removes the remaining one. An omitted
    // optional argument is not checked.
    const int v = VariableArgument(number, n);
    if (v >= 0 && v < n) {
      int k = 0;
      for (int i = n - 1; i >= v; --i, ++popped) k = pop();
      if (!isVariable(k)) error(rule->notVariable);
    }
    for (; popped < n; ++popped) pop();
    push(rule->resultKind);
  }
  e->items.size = static_cast<uint32_t>(args.size());
  e->items.data = arena_.array<Expr*>(args.size());
  std::copy(args.begin(), args.end(), e->items.data);
  e->line = line();
  return e;
}

// Only the second parse sees calls of user functions: the function reads its own argument list.
Expr* Parser::userCall(int number) {
  // In the first parse the name is still a global, so `f(1, 2)` was checked there as a variable
  // concatenated with a grouping.
  Expr* e = node(ExprKind::UserCall);
  e->index = static_cast<uint16_t>(number);
  advance(false);
  // Without a parenthesis the call has no arguments and `parenthesized` keeps its initial value;
  // what follows is left to the caller.
  if (cur() == Code::LParen) {
    Nest nest(*this);
    e->parenthesized = true;
    advance(true);
    std::vector<Expr*> args;
    if (cur() != Code::RParen) exprList(false, nullptr, &args);
    e->items.size = static_cast<uint32_t>(args.size());
    e->items.data = arena_.array<Expr*>(args.size());
    std::copy(args.begin(), args.end(), e->items.data);
    if (cur() == Code::RParen) {
      advance(false);
    } else {
      // The first parse accepted this text as a grouping; the call raises what the run time
      // reports for an unclosed argument list.
      e->message = "Missing ')' for Function Call.";
      e->severity = 4;
    }
  }
  e->line = line();
  return e;
}

}  // namespace vorin::compiler
