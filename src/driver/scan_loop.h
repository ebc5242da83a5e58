// The scan loop: one input file's INITIAL actions, its records run against the rules
// (patterns, ranges, GROUP runs, NOMATCH), and its FINAL actions.
#pragma once

#include <memory>
#include <vector>

#include "builtins/input_files.h"
#include "interp/interpreter.h"

namespace vorin::driver {

// Runs a list of actions in program order; an `exit` ends the list (it stays in runControl).
void RunActions(interp::Interpreter& in, const std::vector<std::unique_ptr<compiler::Unit>>& list);

// Processes the current input as one file. Afterwards runControl is Exit when an `exit` ended
// it, else None.
void ProcessFile(interp::Interpreter& in, builtins::InputFiles& inputs);

}  // namespace vorin::driver
