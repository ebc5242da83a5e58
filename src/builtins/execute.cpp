// The `execute` built-in.
#include "builtins/execute.h"

#include <string>
#include <vector>

#include "compiler/codegen.h"
#include "compiler/compiler.h"
#include "interp/interpreter.h"
#include "interp/vm.h"
#include "values/array.h"
#include "values/scope_exit.h"
#include "values/stack_room.h"

namespace vorin::builtins {

using values::ValueCell;

namespace {

// The lines of a program held in an array: one per distinct first subscript, in key order; every
// line but the last ends with a newline.
std::vector<std::string> ArrayLines(interp::Interpreter& in, const ValueCell& array) {
  std::vector<std::string> lines;
  const values::ConvertEnv& env = in.convertEnv();
  values::ArrayKey key;
  if (!values::FirstKey(array, {}, key)) return lines;
  for (;;) {
    values::KeyRef ref = key.ref();
    const ValueCell* element = values::FindElement(array, ref);
    values::NumberText buf;
    lines.emplace_back(element ? values::CellText(*element, env, buf) : std::string_view());
    values::ArrayKey next;
    if (!values::FirstKeyAfter(array, {}, ref, next)) break;
    key = std::move(next);
  }
  for (size_t i = 0; i + 1 < lines.size(); ++i) lines[i] += '\n';
  return lines;
}

}  // namespace

void Execute(interp::Interpreter& in, const ValueCell* const* args, int argc,
             const compiler::CallSite& site, ValueCell& result) {
  values::LocationState& loc = in.reporter.location();
  if (loc.insideExecute) {
    // Nesting: the report goes back to the outer execute, which gives up its text.
    loc.executeTrap = true;
    in.reporter.fatal("Cannot Nest 'execute' Function.", 4);
  }
  const values::ConvertEnv& env = in.convertEnv();
  const bool asExpression = argc >= 2 && values::CellTruth(interp::ScalarOf(*args[1]));
  const bool trap = argc >= 3 && values::CellTruth(interp::ScalarOf(*args[2]));

  const int stackHeight = in.stack.count();
  const int localLists = in.program.localLists.size();
  loc.insideExecute = true;
  loc.executeTrap = trap;
  // The caller's line holds again afterwards, also when a trapped error left the text inside a
  // function.
  const int32_t line = loc.currentActionLine;
  values::ScopeExit restore{[&] {
    loc.insideExecute = false;
    loc.executeTrap = false;
    loc.currentActionLine = line;
    in.variables.skipBuiltins = false;
    in.stack.truncate(stackHeight);
    in.program.localLists.truncate(localLists);
  }};

  try {
    std::string text;
    std::vector<std::string> lines;
    bool bareArray =
        (site.argSubscripts.empty() || site.argSubscripts[0] == 0) && values::IsArray(*args[0]);
    if (bareArray) {
      lines = ArrayLines(in, *args[0]);
    } else {
      values::NumberText buf;
      text.assign(values::CellText(*args[0], env, buf));
    }
    compiler::CompileContext ctx{in.reporter, in.variables, in.strings, in.regexes};
    in.variables.skipBuiltins = true;
    std::unique_ptr<compiler::Unit> unit;
    const bool compiled =
        values::WithStackRoom(compiler::kCompileStackRoom, compiler::kCompileStackRoom, [&] {
          compiler::ExecuteUnit c = compiler::compileExecute(ctx, in.program, text, lines);
          unit = asExpression ? compiler::GenerateExpression(*c.expression, in.strings)
                              : compiler::GenerateUnit(*c.body, compiler::UnitMode::Action,
                                                       in.strings, in.variables.levelCount());
        });
    if (!compiled) in.reporter.fatal("Stack Overflow", 6);
    in.variables.skipBuiltins = false;
    if (asExpression) {
      in.vm->evaluate(*unit, result);
    } else {
      in.vm->runNested(*unit);
      result.setInt(1);
    }
  } catch (const values::ExecuteTrap& e) {
    // The text is abandoned; only exhausted resources still end the run.
    if (e.severity == 6) throw values::FatalError{6};
    result.setNone();
  }
}

}  // namespace vorin::builtins
