// Fuzz target: the compiler on arbitrary program text, compile only (scanner, both parses, the
// checks, the code generator; nothing runs). A compile error must come back as the reporter's
// FatalError; anything else (a sanitizer report, a crash, another exception) is a finding.
//
// Input: the program text (lines split at newlines, as a program argument with newlines is). An
// optional NUL byte ends it; what follows is then compiled as the text of an `execute` call
// made by that program, as statements and as an expression list.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compiler/codegen.h"
#include "compiler/compiler.h"
#include "interp/interpreter.h"
#include "values/diagnostics.h"

using namespace vorin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Compile errors are printed on standard error; fuzz/run.sh has libFuzzer close it
  // (-close_fd_mask), which keeps the sanitizer reports.
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t nul = input.find('\0');
  std::string program(input.substr(0, nul));
  std::string executeText;
  const bool withExecute = nul != std::string_view::npos;
  if (withExecute) {
    executeText.assign(input.substr(nul + 1));
    executeText.resize(executeText.find('\0') == std::string::npos ? executeText.size()
                                                                   : executeText.find('\0'));
  }

  interp::Interpreter in;
  compiler::CompileContext ctx{in.reporter, in.variables, in.strings, in.regexes};
  try {
    std::vector<compiler::ProgramSource> sources;
    sources.push_back(compiler::ProgramSource::programText(std::move(program)));
    in.variables.skipBuiltins = true;
    compiler::Program compiled = compiler::compileProgram(ctx, std::move(sources));
    in.variables.skipBuiltins = false;
    in.load(std::move(compiled));
  } catch (const values::FatalError&) {
    return 0;
  }
  if (!withExecute) return 0;
  try {
    in.reporter.location().insideExecute = true;
    in.variables.skipBuiltins = true;
    compiler::ExecuteUnit unit = compiler::compileExecute(ctx, in.program, executeText);
    in.variables.skipBuiltins = false;
    compiler::GenerateUnit(*unit.body, compiler::UnitMode::Action, in.strings,
                           in.variables.levelCount());
    compiler::GenerateExpression(*unit.expression, in.strings);
    in.program.localLists.truncate(unit.firstLocalList);
  } catch (const values::FatalError&) {
  }
  return 0;
}
