// Shared set-up of the compiler tests: the tables a compilation fills, and helpers that compile
// a program text and show what came of it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/ast_printer.h"
#include "compiler/compiler.h"
#include "frontend/constant_tables.h"
#include "frontend/program_source.h"
#include "regex/constant_table.h"
#include "values/diagnostics.h"
#include "vars/variable_table.h"

namespace vorin::compiler::testing {

struct CompileEnv {
  values::ErrorReporter reporter;
  vars::VariableTable variables{reporter};
  frontend::StringConstantTable strings{reporter};
  regex::RegexConstantTable regexes;
  CompileContext ctx{reporter, variables, strings, regexes};

  // `text` as the lines of one program file.
  Program compileFile(const std::string& text) {
    std::vector<ProgramSource> sources;
    sources.push_back(ProgramSource::fromLines(frontend::SplitProgramLines(text)));
    return compileProgram(ctx, std::move(sources));
  }
  std::string print(const Program& p) { return PrintProgram(p, &variables); }
};

// What a failed compilation reported: the first line of standard error and the severity.
struct Failure {
  std::string message;
  int severity = -1;
};

inline Failure CompileFailure(const std::string& program, bool singleLine = false) {
  CompileEnv env;
  Failure f;
  ::testing::internal::CaptureStderr();
  try {
    std::vector<ProgramSource> sources;
    if (singleLine) {
      sources.push_back(ProgramSource::programText(program));
    } else {
      sources.push_back(ProgramSource::fromLines(frontend::SplitProgramLines(program)));
    }
    compileProgram(env.ctx, std::move(sources));
  } catch (const values::FatalError& e) {
    f.severity = e.severity;
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  const std::string prefix = "Error: ";
  if (err.compare(0, prefix.size(), prefix) == 0) {
    f.message = err.substr(prefix.size(), err.find('\n') - prefix.size());
  } else {
    f.message = err;
  }
  return f;
}

}  // namespace vorin::compiler::testing
