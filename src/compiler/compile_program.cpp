// The two parses of a program. The first one sees a function name as a global variable (so it
// makes every check as the language defines them and numbers globals in order of first
// appearance); then function names leave the variable table; if the program defines functions,
// a second parse of the same text, with the names known, builds the trees that run.
#include "compiler/compiler.h"
#include "compiler/parser.h"
#include "frontend/program_source.h"
#include "vars/variable_table.h"

namespace vorin::compiler {

namespace {

// Loads source `s` into the scanner. Files are read once; the second parse reuses the lines.
void LoadSource(CompileContext& ctx, frontend::Scanner& scanner, ProgramSource& s) {
  switch (s.kind) {
    case ProgramSource::Kind::File:
      s.lines = frontend::ReadProgramSource(ctx.reporter, s.name);
      s.kind = ProgramSource::Kind::Lines;
      scanner.setLines(s.lines);
      break;
    case ProgramSource::Kind::Lines:
      scanner.setLines(s.lines);
      break;
    case ProgramSource::Kind::Text:
      // A program text on one line is compiled in single-line mode. One that holds newlines
      // (possible on this system's command line) is read line by line like a program file.
      if (s.text.find('\n') == std::string::npos) {
        scanner.setSingleLine(s.text);
      } else {
        s.lines = frontend::SplitProgramLines(s.text);
        s.kind = ProgramSource::Kind::Lines;
        scanner.setLines(s.lines);
      }
      break;
  }
}

void ParseAll(CompileContext& ctx, Program& program, frontend::Scanner& scanner, bool checks,
              std::vector<ProgramSource>& sources) {
  Parser parser(ctx, program, scanner, checks);
  program.defaultAction = parser.compileDefaultAction();
  for (size_t i = 0; i < sources.size(); ++i) {
    LoadSource(ctx, scanner, sources[i]);
    parser.compileSource(i + 1 == sources.size());
  }
  scanner.clearSource();
}

// Takes the names of user functions out of the globals the compilation added; later globals
// move down by one for each name removed.
void RemoveFunctionNames(vars::VariableTable& variables, const frontend::UserFunctionTable& fns,
                         int firstNewGlobal) {
  for (int i = firstNewGlobal; i < variables.count();) {
    if (fns.find(variables.name(i)) >= 0) {
      variables.RemoveVariable(i);
    } else {
      ++i;
    }
  }
}

}  // namespace

Program compileProgram(CompileContext& ctx, std::vector<ProgramSource> sources) {
  frontend::Scanner scanner(
      frontend::ScannerContext{ctx.reporter, ctx.variables, ctx.strings, ctx.regexes});
  const int firstNewGlobal = ctx.variables.count();
  const int32_t firstLine = ctx.reporter.location().lineCounter;

  Program first;
  ParseAll(ctx, first, scanner, true, sources);
  if (first.functions.empty()) return first;

  RemoveFunctionNames(ctx.variables, first.functions, firstNewGlobal);

  // The second parse reads the same lines again, so the line counter starts where it did, and
  // it meets the constants in the same order, so they keep their indices.
  ctx.reporter.location().lineCounter = firstLine;
  Program second;
  scanner.knownFunctions = &first.functions.names();
  ParseAll(ctx, second, scanner, false, sources);
  scanner.knownFunctions = nullptr;
  // The array-parameter marks come from the operand kinds only the first parse tracks.
  for (int i = 0; i < second.functions.size() && i < first.functions.size(); ++i) {
    second.functions[i].arrayParam = first.functions[i].arrayParam;
  }
  return second;
}

ExecuteUnit compileExecute(CompileContext& ctx, Program& program, std::string_view text,
                           std::vector<std::string> lines) {
  frontend::Scanner scanner(
      frontend::ScannerContext{ctx.reporter, ctx.variables, ctx.strings, ctx.regexes});
  const int firstNewGlobal = ctx.variables.count();
  ExecuteUnit unit;
  unit.firstLocalList = program.localLists.size();
  auto load = [&]() {
    if (lines.empty()) {
      scanner.setSingleLine(text);
    } else {
      scanner.setTextLines(lines);
    }
  };
  auto parse = [&](bool checks) {
    load();
    Parser parser(ctx, program, scanner, checks, *unit.arena);
    unit.body = parser.compileExecuteStatements();
    scanner.clearSource();
  };
  parse(true);
  if (!program.functions.empty() && ctx.variables.count() > firstNewGlobal) {
    const int before = ctx.variables.count();
    RemoveFunctionNames(ctx.variables, program.functions, firstNewGlobal);
    if (ctx.variables.count() != before) {
      // A function was named: parse again with the names known.
      program.localLists.truncate(unit.firstLocalList);
      unit.arena = std::make_unique<Arena>();
      scanner.knownFunctions = &program.functions.names();
      parse(false);
      scanner.knownFunctions = nullptr;
    }
  }

  const Stmt* first = unit.body->stmts.empty() ? nullptr : unit.body->stmts[0];
  Expr* e = unit.arena->make<Expr>();
  if (first && first->kind == StmtKind::Expression) {
    unit.expression = first->expr;
  } else if (!first || first->kind == StmtKind::Empty) {
    e->kind = ExprKind::Empty;
    unit.expression = e;
  } else {
    e->kind = ExprKind::RuntimeError;
    e->message = "Undefined Symbol.";
    e->severity = 4;
    e->line = first->line;
    unit.expression = e;
  }
  return unit;
}

}  // namespace vorin::compiler
