// The rule level of a program source: patterns, actions, ranges, GROUP runs, the BEGIN/END/
// INITIAL/FINAL/NOMATCH lists, and the headers of user functions.
#include "compiler/parser.h"
#include "vars/variable_table.h"

namespace vorin::compiler {

namespace {

// The codes for which compilePatternUnit sets no expr. compileSource files these units by kind,
// while a unit of another kind becomes the start pattern of a new rule.
bool IsRuleKeyword(Code c) {
  switch (c) {
    case Code::Begin:
    case Code::NoMatchRule:
    case Code::EndRule:
    case Code::Initial:
    case Code::Final:
    case Code::Group:
    case Code::Function:
      return true;
    default:
      return false;
  }
}

// The test is "more than", so a header with exactly 771 names passes. The two names added for
// `...` are not tested against it.
constexpr int kMaxDeclaredNames = 771;  // parameters of one header

}  // namespace

const Stmt* Parser::compileDefaultAction() {
  return compileActionText("{ print $0; }");
}

const Stmt* Parser::compileActionText(std::string_view text) {
  sc_.setSingleLine(text);
  return compileActionUnit();
}

// One action: the `{` is the next token. The action's line is the line its compilation starts
// on (none in single-line mode): the run time reports it up to the action's first newline.
Stmt* Parser::compileActionUnit() {
  // Taken before the first token is read, so a body that spans several lines still gets the line
  // it opened on.
  const int32_t startLine = sc_.singleLineMode() ? 0 : ctx_.reporter.location().lineCounter;
  sc_.patternMode = false;
  advance(true);
  // As a top-level statement the block leaves its `}` as the current code and reads nothing after
  // it. compileSource can then go on character by character right behind the action.
  Stmt* s = statement(true);
  s->line = startLine;
  return s;
}

// One pattern, or a rule keyword with what belongs to it (a function header, a GROUP member's
// expression).
Parser::PatternUnit Parser::compilePatternUnit() {
  PatternUnit unit;
  unit.line = sc_.singleLineMode() ? 0 : ctx_.reporter.location().lineCounter;
  sc_.patternMode = true;
  advance(true);
  unit.kind = cur();
  switch (cur()) {
    case Code::Function:
      functionHeader();
      break;
    case Code::Group:
      // Collecting is on for this one token. The member's text gets its slot in pending_.texts
      // here, and the matching slot in pending_.actions is filled later by compileSource.
      sc_.groupCollecting = true;
      pending_.texts.emplace_back();
      if (advance(true) != Code::Regex) error("GROUP Patterns Only Accept Regular Expressions.");
      pending_.texts.back() = sc_.groupText;
      sc_.groupCollecting = false;
      break;
    case Code::Begin:
    case Code::NoMatchRule:
    case Code::EndRule:
    case Code::Initial:
    case Code::Final:
      break;
    default:
      unit.expr = assignExpr();
      if (cur() != Code::Comma && cur() != Code::LBrace && cur() != Code::End &&
          cur() != Code::LineMarker) {
        error("Improper Syntax - Improper Ending For Pattern");
      }
      // A pattern has no enclosing statement whose entries must survive, so the whole check stack
      // is dropped instead of popping one result.
      scanStack_.clear();
      break;
  }
  sc_.patternMode = false;
  return unit;
}

// A rule keyword compiled where an expression pattern was expected (a range's stop pattern):
// evaluating it is what the run time cannot do with such a code.
Expr* Parser::keywordAsOperand() {
  Expr* e = node(ExprKind::RuntimeError);
  e->message = "Undefined Symbol.";
  e->severity = 4;
  return e;
}

// Ends a run of GROUP members. compileSource calls it when an expression pattern, a bare action or
// another keyword follows, and endOfSource when the last source ends. The callers first test that
// the run has members.
void Parser::closeGroup() {
  prog_.rules.closeGroup(pending_, prog_.defaultAction);
}

// Registers the function and opens a local level with its parameters. That level is still open on
// return, so that the body can use the names; compileSource closes it after compiling the body.
void Parser::functionHeader() {
  if (prog_.functions.size() >= frontend::kMaxUserFunctions) {
    error("Too Many User Functions Defined.");
  }
  if (prog_.localLists.size() >= frontend::kMaxLocalLists) {
    error("Exceeded Limits on Number of Local Variable Definitions (2).");
  }
  // The count is kept one above the number of names collected, so 1 means none yet. For `f(a, b)`
  // it ends at 3, giving two parameters.
  sc_.localDeclCount = 1;
  if (advance(false) != Code::Local) {
    error("Expecting Function Name To Follow 'function' Keyword In Pattern.");
  }
  // The name is copied out before the count is reset, because the parameters are collected into
  // the same list from index 0.
  values::Text name = sc_.declaredNames[0];
  sc_.localDeclCount = 1;
  if (prog_.functions.find(name.view()) >= 0) error("Multi-Defined Function Name.");
  currentFunction_ = prog_.functions.size();
  // Added before the body is compiled, so the name is already in the table when the body refers to
  // it, as in a recursive call.
  frontend::UserFunction& f = prog_.functions.add(name);
  sc_.functionHasVarargs = false;

  sc_.paramListMode = true;
  sc_.patternMode = false;
  if (advance(false) != Code::LParen) {
    error("Expecting Parenthesized Argument Definition List For Function.");
  }
  if (advance(false) != Code::RParen) {
    for (;;) {
      if (cur() == Code::Local) {
        if (sc_.localDeclCount - 1 > kMaxDeclaredNames) {
          error("Exceeded Limits on Number of Local Variable Definitions (2).");
        }
        advance(false);
        if (cur() == Code::Comma) {
          // After a comma the loop needs another name or `...`; `(a,)` therefore ends in the error
          // at the bottom of the loop.
          advance(false);
          continue;
        }
        if (cur() == Code::RParen) break;
        error("Unexpected Symbol - Function Argument List Definition.");
      }
      if (cur() == Code::Ellipsis) {
        f.varargs = true;
        sc_.functionHasVarargs = true;
        // Cuts off names left from earlier declarations, so the two pushed names land right behind
        // the parameters. For `f(a, ...)` the list becomes a, vargc, vargv and the parameter count
        // is 3.
        sc_.declaredNames.resize(sc_.localDeclCount - 1);
        static const values::Text kVargc = values::Text::immortal("vargc");
        static const values::Text kVargv = values::Text::immortal("vargv");
        sc_.declaredNames.push_back(kVargc);
        sc_.declaredNames.push_back(kVargv);
        sc_.localDeclCount += 2;
        if (advance(false) != Code::RParen) {
          error("Expecting ')' To Terminate Function Parameter List.");
        }
        break;
      }
      error("Unexpected Symbol - Function Argument List Definition.");
    }
  }
  sc_.patternMode = true;
  sc_.paramListMode = false;

  const int count = sc_.localDeclCount - 1;
  f.paramCount = static_cast<uint16_t>(count);
  f.arrayParam.assign(count + 1, 0);
  std::vector<values::Text> names(sc_.declaredNames.begin(), sc_.declaredNames.begin() + count);
  f.localList = static_cast<uint16_t>(prog_.localLists.add(std::move(names)));
  openLocalLevel(f.localList);
  sc_.localDeclCount = 0;
}

// Splits the source at the character level and hands each pattern or action to the token parser. A
// rule is built up over several rounds: its start pattern is appended first, then a `,` adds the
// stop pattern and a `{` the action.
void Parser::compileSource(bool isLast) {
  frontend::RuleLists& rules = prog_.rules;
  if (!sc_.singleLineMode()) sc_.readProgramLine();
  for (;;) {
    const char ch = sc_.nextChar();
    if (ch == '\0') break;
    if (ch == '\n') {
      sc_.readProgramLine();
      // An action must begin on the line of its pattern.
      frontend::RuleEntry* r = rules.current();
      // A `{` on the next line then finds the action already set and starts a rule of its own,
      // without a pattern.
      if (r && r->startPattern && !r->action) r->action = prog_.defaultAction;
      continue;
    }
    if (ch == '#') {
      sc_.ungetChar('\0');
      sc_.readProgramLine();
      continue;
    }
    if (ch == '{') {
      if (pending_.memberCount() > 0) closeGroup();
      sc_.ungetChar('{');
      Stmt* action = compileActionUnit();
      if (localLevel_ != 0) error("Internal Error #3.");
      frontend::RuleEntry* r = rules.current();
      // The action completes the current rule only if that rule still lacks one. After a finished
      // rule or a group entry it becomes a new rule without a pattern.
      if (!r || r->action || r->group) {
        rules.append().action = action;
      } else {
        r->action = action;
      }
      continue;
    }
    if (ch == ',') {
      frontend::RuleEntry* r = rules.current();
      if (!r || !r->startPattern) error("Stop pattern without a start", 3);
      if (r->stopPattern) error("Already have a stop pattern", 3);
      PatternUnit unit = compilePatternUnit();
      r = rules.current();
      r->stopPattern = IsRuleKeyword(unit.kind) ? keywordAsOperand() : unit.expr;
      r->stopLine = unit.line;
      continue;
    }

    sc_.ungetChar(ch);
    PatternUnit unit = compilePatternUnit();
    // Looks one character past the unit to see whether an action follows, and puts it back.
    // Expression patterns do not use the answer, since the next round of the loop handles their
    // `{` or `,`.
    const char peek = sc_.nextChar();
    sc_.ungetChar(peek);

    if (!IsRuleKeyword(unit.kind)) {
      if (pending_.memberCount() > 0) closeGroup();
      frontend::RuleEntry& r = rules.append();
      r.startPattern = unit.expr;
      r.startLine = unit.line;
      continue;
    }
    if (unit.kind == Code::Function) {
      // Set before the body is compiled, because statement() rejects `return` while this is false.
      insideFunction_ = true;
      sc_.insideFunction = true;
    }
    if (pending_.memberCount() > 0 && unit.kind != Code::Group) closeGroup();
    Stmt* action = nullptr;
    if (peek == '{') {
      action = compileActionUnit();
      // Closes the parameter level opened by functionHeader. Levels opened by `local` inside the
      // body were already closed by its block.
      if (unit.kind == Code::Function) closeLocalLevels(localLevel_ - 1);
      if (localLevel_ != 0) error("Internal Error #2.");
    } else if (unit.kind != Code::Group) {
      error("BEGIN/END/NOMATCH/INITIAL/FINAL Patterns or User Function Require An Action.");
    }
    switch (unit.kind) {
      case Code::Group:
        // Keeps actions and texts in step by index. For the third member texts holds 3, so actions
        // is sized to 2 and then grows to 3; a member without an action stores null.
        pending_.actions.resize(pending_.texts.size() - 1, nullptr);
        pending_.actions.push_back(action);
        break;
      case Code::Begin:
        rules.beginList.push_back(action);
        break;
      case Code::EndRule:
        rules.endList.push_back(action);
        break;
      case Code::Initial:
        rules.initialList.push_back(action);
        break;
      case Code::Final:
        rules.finalList.push_back(action);
        break;
      case Code::NoMatchRule:
        rules.nomatchList.push_back(action);
        break;
      case Code::Function:
        insideFunction_ = false;
        sc_.insideFunction = false;
        sc_.functionHasVarargs = false;
        prog_.functions[currentFunction_].body = action;
        currentFunction_ = -1;
        break;
      default:
        break;
    }
  }
  endOfSource(isLast);
}

void Parser::endOfSource(bool isLast) {
  frontend::RuleEntry* r = prog_.rules.current();
  if (r && r->startPattern && !r->action) r->action = prog_.defaultAction;
  // Before the last source the run stays open, so GROUP members at the start of the next source
  // can still join it.
  if (isLast && pending_.memberCount() > 0) closeGroup();
}

}  // namespace vorin::compiler
