// Statements: compound and control statements, the placement rules of break, continue, return
// and the case labels, `local` declarations, and the `;` every simple statement needs.
#include "compiler/parser.h"
#include "values/scope_exit.h"
#include "vars/variable_table.h"

namespace vorin::compiler {

namespace {

// Both kinds of label end a case body, and neither may stand in a block nested inside one.
bool IsLabel(Code c) {
  return c == Code::Case || c == Code::Default;
}

}  // namespace

// The scanner holds its own copy of the depth, so it must be updated together with localLevel_
// here and in closeLocalLevels.
void Parser::openLocalLevel(int list) {
  ctx_.variables.pushLevel(&prog_.localLists[list]);
  ++localLevel_;
  sc_.localLevelCount = localLevel_;
}

// Does nothing when the depth is already at or below downTo.
void Parser::closeLocalLevels(int downTo) {
  while (localLevel_ > downTo) {
    ctx_.variables.popLevel();
    --localLevel_;
  }
  sc_.localLevelCount = localLevel_;
}

// A statement body of its own: the next code is read in operand position first.
Stmt* Parser::subBlock() {
  advance(true);
  return statement(false);
}

// The statements of one case label, up to the next label or the `}` of the switch body; null
// when there are none.
Stmt* Parser::caseBody() {
  advance(true);
  const int32_t first = line();
  // stmtScratch_ is a stack shared by nested bodies. Each body works above its own base and cuts
  // back to it after copying its statements out, which leaves the entries of the enclosing bodies
  // untouched.
  const size_t base = stmtScratch_.size();
  while (cur() != Code::RBrace && !IsLabel(cur())) stmtScratch_.push_back(statement(false));
  // `case 1: case 2: x;` gives label 1 a null body and label 2 the statement.
  if (stmtScratch_.size() == base) return nullptr;
  std::vector<Stmt*> body(stmtScratch_.begin() + base, stmtScratch_.end());
  stmtScratch_.resize(base);
  Stmt* s = stmt(StmtKind::Sequence, first);
  s->stmts = span(body);
  return s;
}

// Compiles from `{` to the matching `}`. Local levels opened by `local` statements inside are
// closed here, so those names end with the block.
Stmt* Parser::compound(bool topLevel) {
  Stmt* s = stmt(StmtKind::Block, line());
  const bool savedDoWhile = sc_.doWhileFlag;
  // Inside the braces a `while` starts a loop of its own, even when the block is the body of a
  // `do`.
  sc_.doWhileFlag = false;
  auto direct = values::Restoring(switchBodyDirect_);
  // Inside a switch this tells labelList that the labels stand in a braced block, so it keeps
  // collecting them up to the `}`.
  switchBodyDirect_ = inSwitch_;
  const int savedLevel = localLevel_;
  advance(true);
  const size_t base = stmtScratch_.size();
  while (cur() != Code::RBrace) {
    // A label inside a block that is nested in a case body cannot end that body: the block is
    // still open.
    if (IsLabel(cur()) && inSwitch_ && caseListMode_) {
      error("'case/default Statement Without Switch Statement.");
    }
    stmtScratch_.push_back(statement(false));
  }
  std::vector<Stmt*> body(stmtScratch_.begin() + base, stmtScratch_.end());
  stmtScratch_.resize(base);
  s->stmts = span(body);
  s->line2 = line();
  // Restored before the advance below, which may read the `while` that ends an enclosing `do`.
  sc_.doWhileFlag = savedDoWhile;
  // Must also come before that advance: the token after `}` may be a name, and it should no longer
  // be looked up among this block's locals.
  closeLocalLevels(savedLevel);
  // For an action the `}` stays current, because what follows belongs to the next rule and is read
  // by compileSource.
  if (!topLevel) advance(true);
  return s;
}

// Compiles one statement from its first token. Simple statements leave their terminator as the
// current code, and the common ending below checks and consumes it. On a normal return the current
// code is the first one after the statement, except after a top-level block or where `End` or a
// case label ended it.
Stmt* Parser::statement(bool topLevel) {
  Nest nest(*this, true);
  // Check entries a statement leaves behind are cut back to this depth at its end, while those of
  // enclosing statements stay.
  const size_t entryDepth = scanStack_.size();
  const int32_t startLine = line();
  bool needsSemicolon = true;  // false for the statements that end without one of their own
  bool isCompound = false;
  Stmt* s = nullptr;

  switch (cur()) {
    case Code::LBrace:
      s = compound(topLevel);
      isCompound = true;
      break;

    case Code::If: {
      s = stmt(StmtKind::If, startLine);
      if (advance(false) != Code::LParen) error("'if' Keyword - No Expression To Test.");
      advance(true);
      s->expr = exprList(true);
      if (checks_) pop();
      if (cur() != Code::RParen) error("'if' Keyword - No Terminating ')' On Test Expression.");
      s->body = subBlock();
      // The body has already consumed its own `;`, so an `else` would be current here. With nested
      // ifs the innermost one takes it.
      if (cur() == Code::Else) s->elseBody = subBlock();
      needsSemicolon = false;
      break;
    }

    case Code::While: {
      s = stmt(StmtKind::While, startLine);
      auto loop = values::Restoring(inLoop_);
      inLoop_ = true;
      const bool savedDoWhile = sc_.doWhileFlag;
      sc_.doWhileFlag = false;
      if (advance(false) != Code::LParen) error("Missing Opening Parenthesis On 'while'.", 4);
      advance(true);
      s->expr = exprList(true);
      if (checks_) pop();
      if (cur() != Code::RParen) {
        error("'while' Keyword - No Terminating ')' On Test Expression.");
      }
      s->body = subBlock();
      sc_.doWhileFlag = savedDoWhile;
      needsSemicolon = false;
      break;
    }

    case Code::Do: {
      s = stmt(StmtKind::Do, startLine);
      auto loop = values::Restoring(inLoop_);
      inLoop_ = true;
      const bool savedDoWhile = sc_.doWhileFlag;
      // Makes the `while` after the body arrive as DoWhile, which is what tells the end of the
      // `do` from a new loop.
      sc_.doWhileFlag = true;
      s->body = subBlock();
      if (cur() != Code::DoWhile) error("Missing 'while' Part Of 'do'.");
      s->line2 = line();
      if (advance(false) != Code::LParen) error("Missing '(' On 'while' Part Of 'do'.");
      advance(true);
      s->expr = exprList(true);
      if (checks_) pop();
      if (cur() != Code::RParen) error("Missing ')' On 'while' Part Of 'do'.");
      if (advance(true) != Code::Semicolon) error("Missing ';' Terminating 'do - while'.");
      // The `;` is still current and is consumed by the common ending. Restoring first means that
      // in `do do x; while (a); while (b);` the second `while` is read with the outer flag on.
      sc_.doWhileFlag = savedDoWhile;
      break;
    }

    case Code::For:
      s = forStatement(startLine);
      needsSemicolon = false;
      break;

    case Code::Break:
    case Code::Continue: {
      const bool isBreak = cur() == Code::Break;
      // `break` may leave a loop or a switch, while `continue` needs a loop. A switch does not
      // clear inLoop_, so `continue` also works in a switch inside a loop.
      if (!inLoop_ && !(isBreak && inSwitch_)) error("break/continue Keyword Outside Of Loop.");
      s = stmt(isBreak ? StmtKind::Break : StmtKind::Continue, startLine);
      advance(false);
      break;
    }

    case Code::Return:
      if (!insideFunction_) error("'return' Statement Outside Of User Function.");
      s = stmt(StmtKind::Return, startLine);
      if (advance(true) != Code::Semicolon) {
        s->expr = exprList(true);
        if (checks_) pop();
      }
      break;

    case Code::LocalDecl: {
      if (prog_.localLists.size() >= frontend::kMaxLocalStatementLists) {
        error("Exceeded Limits on Number of Local Variable Definitions (1).");
      }
      s = stmt(StmtKind::Local, startLine);
      // Starts collecting names; the list is then parsed as an ordinary expression, which also
      // covers initial values. A count still at 1 afterwards means no name was declared.
      sc_.localDeclCount = 1;
      advance(false);
      s->expr = exprList(true);
      if (sc_.localDeclCount == 1) error("No Variables Defined With 'local' Keyword.");
      const int count = sc_.localDeclCount - 1;
      // The names of one statement share room for this many.
      if (count > vars::kMaxVariables) {
        error("Exceeded Limits on Number of Local Variable Definitions (1).");
      }
      std::vector<values::Text> names(sc_.declaredNames.begin(), sc_.declaredNames.begin() + count);
      s->localList = static_cast<uint16_t>(prog_.localLists.add(std::move(names)));
      s->localCount = static_cast<uint16_t>(count);
      // Records the depth before openLocalLevel raises it, so the first `local` of a function
      // body, where the parameters hold level 0, gets level 1.
      s->localLevel = static_cast<uint16_t>(localLevel_);
      // Opened before the `;` is consumed, so the next statement's first token is already read
      // with these names in force. The enclosing block closes the level.
      openLocalLevel(s->localList);
      sc_.localDeclCount = 0;
      break;
    }

    case Code::Delete:
    case Code::DeleteA: {
      const bool all = cur() == Code::DeleteA;
      s = stmt(all ? StmtKind::DeleteA : StmtKind::Delete, startLine);
      advance(false);
      s->expr = primary();
      if (checks_) {
        int k = pop();
        // `deletea a[1]` is rejected, while `delete` takes both `a` and `a[1]`.
        if (all && subscriptCount_ != 0) {
          error("'deletea' Statement Variable Cannot Be Indexed.");
        }
        if (!isVariable(k)) error("Need Variable For 'delete' Reference");
      }
      break;
    }

    case Code::Switch: {
      s = stmt(StmtKind::Switch, startLine);
      if (advance(false) != Code::LParen) error("Missing Opening Parenthesis On 'switch'.", 4);
      advance(true);
      s->expr = exprList(true);
      if (checks_) pop();
      if (cur() != Code::RParen) error("'switch' Keyword - No Terminating ')' On Expression.");
      // Saved after the test expression and reset for this switch, so a nested switch counts its
      // own `default`, and its first label opens a new label list instead of ending the outer case
      // body.
      auto sw = values::Restoring(inSwitch_);
      auto def = values::Restoring(defaultSeen_);
      auto list = values::Restoring(caseListMode_);
      auto direct = values::Restoring(switchBodyDirect_);
      inSwitch_ = true;
      defaultSeen_ = false;
      caseListMode_ = false;
      switchBodyDirect_ = false;
      s->body = subBlock();
      needsSemicolon = false;
      break;
    }

    case Code::Case:
    case Code::Default:
      if (!inSwitch_) error("'case/default Statement Without Switch Statement.");
      if (caseListMode_) {
        // The label ends the case body being compiled; it stays the current code for the
        // label list that owns that body.
        s = stmt(StmtKind::Empty, startLine);
        needsSemicolon = false;
      } else {
        s = labelList();
        needsSemicolon = false;
      }
      break;

    case Code::Next:
    case Code::EndFile:
    case Code::Cycle:
    case Code::Exit: {
      static constexpr StmtKind kinds[] = {StmtKind::Next, StmtKind::Exit};
      StmtKind kind = cur() == Code::EndFile ? StmtKind::EndFile
                      : cur() == Code::Cycle ? StmtKind::Cycle
                                             : kinds[cur() == Code::Exit ? 1 : 0];
      s = stmt(kind, startLine);
      // Of these four only `exit` takes an expression. After the others, anything but a terminator
      // runs into the missing `;` error below.
      if (advance(true) != Code::Semicolon && kind == StmtKind::Exit) {
        s->expr = exprList(true);
        if (checks_) pop();
      }
      break;
    }

    case Code::Semicolon:
    case Code::End:
      s = stmt(StmtKind::Empty, startLine);
      break;

    default:
      s = stmt(StmtKind::Expression, startLine);
      s->expr = exprList(true);
      if (checks_) pop();
      break;
  }

  // Ending a statement.
  if (checks_ && scanStack_.size() > entryDepth) scanStack_.resize(entryDepth);
  if (!needsSemicolon) return s;
  if (cur() == Code::Semicolon) {
    advance(true);
    return s;
  }
  // Text run by `execute` may omit the last `;`, as in `x = 1`. An empty statement is excluded, so
  // `if (x)` with nothing after it is still an error.
  if (cur() == Code::End && endEndsStatement_ && s->kind != StmtKind::Empty) return s;
  // A block needs no `;`, but one that follows was consumed above, so `if (a) { b; }; else c;`
  // still finds its `else`.
  if (!isCompound) error("No ';' Terminating Statement.");
  return s;
}

Stmt* Parser::compileExecuteStatements() {
  endEndsStatement_ = true;
  sc_.patternMode = false;
  advance(true);
  // Text run by `execute` has no program line of its own: the caller's stays in force.
  Stmt* s = stmt(StmtKind::Sequence, 0);
  std::vector<Stmt*> body;
  while (cur() != Code::End) body.push_back(statement(false));
  s->stmts = span(body);
  // Closes levels opened by `local` statements outside any block of the text, back to the depth
  // the text started from.
  closeLocalLevels(outerLevel_);
  return s;
}

// Parses the first expression before it knows which form of `for` it has: a `;` after it means the
// three-part loop, a `)` after an `in` means a loop over an array.
Stmt* Parser::forStatement(int32_t startLine) {
  auto loop = values::Restoring(inLoop_);
  inLoop_ = true;
  Stmt* s = stmt(StmtKind::For, startLine);
  if (advance(false) != Code::LParen) error("Missing Opening Parenthesis On 'for'.");
  inSeen_ = false;
  Expr* first = nullptr;
  if (advance(false) != Code::Semicolon) {
    first = exprList(true);
    if (checks_) pop();
  }
  if (cur() == Code::Semicolon) {
    // In the three-part form expr2 is the start, expr the condition and expr3 the step. `for (i =
    // 0; i < 3; i++)` stores `i = 0`, `i < 3` and `i++` in that order; an omitted part is left
    // unset.
    s->expr2 = first;
    if (advance(true) != Code::Semicolon) {
      s->expr = exprList(true);
      if (checks_) pop();
    }
    if (cur() != Code::Semicolon) error("Improper Syntax - 'for' Conditional.");
    if (advance(true) != Code::RParen) {
      s->expr3 = exprList(true);
      if (checks_) pop();
    }
    if (cur() != Code::RParen) error("Improper Syntax - 'for' Conditional.");
  } else if (cur() == Code::RParen && inSeen_) {
    inSeen_ = false;
    s->kind = StmtKind::ForIn;
    // The for-in form uses the same fields differently: expr3 keeps the whole header, expr the
    // variable and expr2 the array.
    s->expr3 = first;
    // The loop reads its variable and its array as two primaries around `in`. For the usual
    // header `v in a` (or `v in a[i]`) those are the operands of the `in`; an unusual header
    // such as `k in a && x` loops over the first `in` met along its left edge.
    Expr* e = first;
    // For `k in a && x` the Logical node leads to its first item, the `in`, which gives k and a. A
    // node kind not listed ends the walk with null, and the whole header then goes into expr
    // alone.
    while (e && e->kind != ExprKind::In) {
      if (e->kind == ExprKind::List || e->kind == ExprKind::Logical) {
        e = e->items[0];
      } else if (e->kind == ExprKind::Binary || e->kind == ExprKind::Assign ||
                 e->kind == ExprKind::Conditional) {
        e = e->a;
      } else {
        e = nullptr;
      }
    }
    if (e) {
      s->expr = e->a;
      s->expr2 = e->b;
    } else {
      s->expr = first;
    }
  } else {
    error("Improper Syntax - 'for' Conditional.");
  }
  s->body = subBlock();
  return s;
}

// Compiles the labels of a switch with their bodies. caseBody stops at a label or `}`, so in a
// braced switch each round starts on a label. Without braces the loop runs once.
Stmt* Parser::labelList() {
  // From here on a label met inside a case body ends that body. The guard in the switch statement
  // puts the old value back.
  caseListMode_ = true;
  std::vector<CaseLabel> labels;
  do {
    CaseLabel label;
    label.isDefault = cur() == Code::Default;
    label.line = line();
    if (label.isDefault) {
      if (defaultSeen_) error("Multiple 'default' Statements in 'switch'.");
      defaultSeen_ = true;
    }
    advance(true);
    if (!label.isDefault) {
      label.value = exprList(true);
      if (checks_) pop();
    }
    if (cur() != Code::Colon) error("Missing ':' Following Expression On Case Label.");
    label.body = caseBody();
    labels.push_back(label);
  } while (switchBodyDirect_ && cur() != Code::RBrace);
  Stmt* s = stmt(StmtKind::CaseLabels, labels.front().line);
  s->labels = span(labels);
  return s;
}

}  // namespace vorin::compiler
