// The one object that owns all run-time state of a vorin run. Each subsystem keeps its own state
// in a member here; nothing else is global, so a test can make a fresh interpreter.
#pragma once

#include "values/convert.h"
#include "values/diagnostics.h"
#include "vars/eval_stack.h"
#include "vars/variable_table.h"

namespace vorin::interp {

class Interpreter {
 public:
  Interpreter() : variables(reporter), stack(reporter) {
    values::LocationState& loc = reporter.location();
    loc.filename = &variables.VariableCell(vars::kFILENAME);
    loc.fnr = &variables.VariableCell(vars::kFNR);
  }
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // What conversions read: OFMT (and, once constants exist, their source texts).
  values::ConvertEnv convertEnv() { return {&variables.VariableCell(vars::kOFMT), nullptr}; }

  values::ErrorReporter reporter;
  vars::VariableTable variables;
  vars::EvalStack stack;
};

}  // namespace vorin::interp
