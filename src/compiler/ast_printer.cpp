// S-expression form of the syntax trees.
#include "compiler/ast_printer.h"

#include <cstdio>

#include "frontend/builtin_names.h"
#include "values/codes.h"
#include "vars/variable_table.h"

namespace vorin::compiler {

namespace {

// Every operator node has a spelling; "?" marks a tree the parser should never build.
const char* OperatorText(Code c) {
  // The fallback also keeps a null pointer away from open() and std::string, neither of which can
  // take one.
  const char* t = values::OperatorSpelling(c);
  return t ? t : "?";
}

// Writes a tree as text in one depth-first walk: stmt() descends through statements and hands
// their expressions to expr(), which recurses on its own operands. Everything is appended to the
// one buffer `out`, so the order of the calls is the order of the text, and each opening
// parenthesis needs its own close(), since nothing checks the balance.
class Printer {
 public:
  explicit Printer(const vars::VariableTable* v) : vars_(v) {}
  std::string out;

  // Appends `head` and the decimal number.
  void put(const char* head, long n) {
    // Room for the longest head used here, `(local list` with 11 characters, plus the 20
    // characters a 64-bit long can need with its sign, plus the terminating NUL: exactly 32. A
    // longer head could have its number cut short by snprintf.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%ld", head, n);
    out += buf;
  }

  // A null pointer prints as `-`, which keeps an absent operand distinct from an Empty node,
  // printed as `<empty>`.
  void expr(const Expr* e) {
    if (!e) {
      out += '-';
      return;
    }
    char buf[64];
    switch (e->kind) {
      case ExprKind::Integer:
        put("", e->intValue);
        break;
      case ExprKind::Float:
        // %g keeps six significant digits, so 0.1234567 comes out as 0.123457f. The suffix tells
        // the kinds apart: a Float of 2.0 gives `2f`, an Integer 2 gives `2`.
        std::snprintf(buf, sizeof buf, "%gf", e->floatValue);
        out += buf;
        break;
      case ExprKind::String:
        put("s", e->index);
        break;
      case ExprKind::Regex:
        put("r", e->index);
        break;
      case ExprKind::Char:
        if (e->ch >= 32 && e->ch < 127) {
          out += '\'';
          out += static_cast<char>(e->ch);
          out += '\'';
        } else {
          // Characters outside printable ASCII appear as their decimal code, not octal: a newline
          // (10) becomes '\10'.
          put("'\\", e->ch), out += '\'';
        }
        break;
      case ExprKind::Global:
        // The range test guards the name lookup. With a table, variable 30 named total prints as
        // total#30; without one, or with an index past its end, it prints as g30.
        if (vars_ && e->index < vars_->count()) {
          out += vars_->name(e->index);
          put("#", e->index);
        } else {
          put("g", e->index);
        }
        break;
      case ExprKind::Local:
        put("L", e->level), put(".", e->index);
        break;
      case ExprKind::Field:
        open("$"), expr(e->a), close();
        break;
      case ExprKind::MatchedText:
        open("$$"), expr(e->a), close();
        break;
      case ExprKind::Unary:
        open(OperatorText(e->op)), expr(e->a), close();
        break;
      case ExprKind::PreIncrement:
        open(e->op == Code::Increment ? "pre++" : "pre--"), expr(e->a), close();
        break;
      case ExprKind::PostIncrement:
        open(e->op == Code::Increment ? "post++" : "post--"), expr(e->a), close();
        break;
      case ExprKind::Subscript:
        // Each bracket group is one item, so a[1,2][3] on global 3, printed without a table, gives
        // (index g3 (list 1 2) 3).
        open("index"), expr(e->a), list(e->items), close();
        break;
      case ExprKind::Binary:
        open(OperatorText(e->op)), expr(e->a), space(), expr(e->b), close();
        break;
      case ExprKind::In:
        open("in"), expr(e->a), space(), expr(e->b), close();
        break;
      case ExprKind::Logical:
        // The chain is flat: three operands joined by the same operator print as three items of
        // one node, not as nested pairs.
        open(OperatorText(e->op)), list(e->items, false), close();
        break;
      case ExprKind::Conditional:
        open("?:"), expr(e->a), space(), expr(e->b), space(), expr(e->c), close();
        break;
      case ExprKind::Assign:
        // Code::End stands for plain assignment and has to be tested before the spelling is looked
        // up.
        if (e->op == Code::End) {
          open("=");
        } else {
          // The temporary string lives until the end of the full expression, so the pointer stays
          // valid while open() copies from it.
          open((std::string(OperatorText(e->op)) + "=").c_str());
        }
        expr(e->a), space(), expr(e->b), close();
        break;
      case ExprKind::BuiltinCall: {
        std::string head = "call:";
        head += frontend::BuiltinFunctionName(e->index);
        // A trailing star marks a call written without parentheses, here and for user functions.
        if (!e->parenthesized) head += '*';
        out += '(';
        out += head;
        list(e->items);
        close();
        break;
      }
      case ExprKind::UserCall:
        put("(ucall:", e->index);
        if (!e->parenthesized) out += '*';
        list(e->items);
        // A message on a call node follows the arguments, as in (ucall:2 1 !text).
        if (e->message) out += std::string(" !") + e->message;
        close();
        break;
      case ExprKind::Group:
        out += "(group";
        // The comma keeps both calls under the `if`, so `()` prints as (group) with no stray
        // blank.
        if (e->a) space(), expr(e->a);
        close();
        break;
      case ExprKind::List:
        open("list"), list(e->items, false), close();
        break;
      case ExprKind::Empty:
        out += "<empty>";
        break;
      case ExprKind::RuntimeError:
        out += "(error \"";
        out += e->message;
        // `severity` shares its storage with intValue and floatValue, so it may be read only for
        // this kind.
        put("\" ", e->severity), out += ')';
        break;
    }
  }

  void stmt(const Stmt* s) {
    if (!s) {
      out += '-';
      return;
    }
    switch (s->kind) {
      case StmtKind::Empty:
        out += "(empty)";
        break;
      case StmtKind::Expression:
        open("expr"), expr(s->expr), close();
        break;
      case StmtKind::Block:
        out += "(block", stmts(s->stmts), close();
        break;
      case StmtKind::Sequence:
        out += "(seq", stmts(s->stmts), close();
        break;
      case StmtKind::If:
        open("if"), expr(s->expr), space(), stmt(s->body);
        if (s->elseBody) space(), stmt(s->elseBody);
        close();
        break;
      case StmtKind::While:
        open("while"), expr(s->expr), space(), stmt(s->body), close();
        break;
      case StmtKind::Do:
        open("do"), stmt(s->body), space(), expr(s->expr), close();
        break;
      case StmtKind::For:
        // The fields are read out of number order to follow the source: init (expr2), condition
        // (expr), increment (expr3). Parts left out show as `-`, so `for (;;) ;` gives (for - - -
        // (empty)).
        open("for"), expr(s->expr2), space(), expr(s->expr), space(), expr(s->expr3), space(),
            stmt(s->body), close();
        break;
      case StmtKind::ForIn:
        open("forin"), expr(s->expr), space(), expr(s->expr2), space(), stmt(s->body), close();
        break;
      case StmtKind::Switch:
        open("switch"), expr(s->expr), space(), stmt(s->body), close();
        break;
      case StmtKind::CaseLabels:
        out += "(labels";
        for (const CaseLabel& l : s->labels) {
          out += l.isDefault ? " (default " : " (case ";
          // A default label has no value, so it goes straight to its body. A label without
          // statements has a null body: (case 1 -).
          if (!l.isDefault) expr(l.value), space();
          stmt(l.body);
          close();
        }
        close();
        break;
      case StmtKind::Break:
        out += "(break)";
        break;
      case StmtKind::Continue:
        out += "(continue)";
        break;
      case StmtKind::Next:
        out += "(next)";
        break;
      case StmtKind::EndFile:
        out += "(endfile)";
        break;
      case StmtKind::Cycle:
        out += "(cycle)";
        break;
      case StmtKind::Exit:
        out += "(exit";
        if (s->expr) space(), expr(s->expr);
        close();
        break;
      case StmtKind::Return:
        out += "(return";
        if (s->expr) space(), expr(s->expr);
        close();
        break;
      case StmtKind::Delete:
        open("delete"), expr(s->expr), close();
        break;
      case StmtKind::DeleteA:
        open("deletea"), expr(s->expr), close();
        break;
      case StmtKind::Local:
        put("(local list", s->localList), put(" n", s->localCount), put(" level", s->localLevel);
        out += ' ';
        expr(s->expr);
        close();
        break;
    }
  }

 private:
  // Leaves a blank after the head, so the first child must follow without space(). Nodes whose
  // children may be missing, or come from list() or stmts() with their own leading blanks, write
  // the parenthesis and head by hand instead.
  void open(const char* head) {
    out += '(';
    out += head;
    out += ' ';
  }
  void close() { out += ')'; }
  void space() { out += ' '; }
  // Items, each preceded by a blank unless `leadingBlank` is false for the first.
  void list(Span<Expr*> items, bool leadingBlank = true) {
    for (uint32_t i = 0; i < items.size; ++i) {
      if (i > 0 || leadingBlank) space();
      expr(items[i]);
    }
  }
  void stmts(Span<Stmt*> items) {
    for (const Stmt* s : items) space(), stmt(s);
  }
  // Not owned; may be null, and must otherwise outlive the printer.
  const vars::VariableTable* vars_;
};

}  // namespace

std::string PrintExpr(const Expr* e, const vars::VariableTable* variables) {
  Printer p(variables);
  p.expr(e);
  return p.out;
}

std::string PrintStmt(const Stmt* s, const vars::VariableTable* variables) {
  Printer p(variables);
  p.stmt(s);
  return p.out;
}

// Gives one line per action, rule, group or function, each ended by a newline. Sections come in a
// fixed order with the rules between BEGIN and NOMATCH and the functions last, and an empty
// section leaves no trace.
std::string PrintProgram(const Program& prog, const vars::VariableTable* variables) {
  Printer p(variables);
  auto list = [&](const char* name, const std::vector<const Stmt*>& actions) {
    for (const Stmt* a : actions) {
      p.out += name;
      p.out += ' ';
      p.stmt(a);
      p.out += '\n';
    }
  };
  list("BEGIN", prog.rules.beginList);
  for (const frontend::RuleEntry& r : prog.rules.ruleList) {
    // A group entry holds several patterns with an action each; its own pattern and action fields
    // are not printed, hence the `continue`.
    if (r.group) {
      p.out += "GROUP";
      for (int i = 0; i < r.group->memberCount; ++i) {
        p.out += " /", p.out += r.group->texts[i], p.out += "/ ";
        // Compares identity, not content: only the program's shared default action node is
        // shortened, and an equal action written out in the source prints in full.
        if (r.group->actions[i] == prog.defaultAction) {
          p.out += "default";
        } else {
          p.stmt(r.group->actions[i]);
        }
      }
      p.out += '\n';
      continue;
    }
    p.out += "RULE ";
    p.expr(r.startPattern);
    // A second pattern makes the rule a range, and the comma operator keeps both appends under the
    // `if`.
    if (r.stopPattern) p.out += " , ", p.expr(r.stopPattern);
    p.out += ' ';
    if (r.action == prog.defaultAction) {
      p.out += "default";
    } else {
      p.stmt(r.action);
    }
    p.out += '\n';
  }
  list("NOMATCH", prog.rules.nomatchList);
  list("INITIAL", prog.rules.initialList);
  list("FINAL", prog.rules.finalList);
  list("END", prog.rules.endList);
  for (int i = 0; i < prog.functions.size(); ++i) {
    const frontend::UserFunction& f = prog.functions[i];
    p.out += "FUNCTION ";
    p.out += f.name.view();
    p.put(" params", f.paramCount);
    if (f.varargs) p.out += " varargs";
    p.out += " arrays:";
    // One digit per parameter in order: three parameters of which the second is an array give
    // arrays:010.
    for (int k = 0; k < f.paramCount; ++k) p.out += f.arrayParam[k] ? '1' : '0';
    p.out += ' ';
    p.stmt(f.body);
    p.out += '\n';
  }
  return p.out;
}

}  // namespace vorin::compiler
