// The argument walk: ARGV under the control of ARGI, each element a `var=value` assignment or
// an input file; standard input when no file was read.
#pragma once

#include <string_view>

#include "builtins/input_files.h"
#include "interp/interpreter.h"

namespace vorin::driver {

void ArgumentWalk(interp::Interpreter& in, builtins::InputFiles& inputs);

// `var=value`: true when the text is an assignment (and it was done).
bool assignFromCommandLine(interp::Interpreter& in, std::string_view text);
// Stores a command-line value with its kind: Integer or Float for a number, Regex for /text/,
// the text between double quotes, else the text itself.
void typeCommandLineValue(interp::Interpreter& in, std::string_view text, values::ValueCell& cell,
                          bool allowRegexAndQuotes);

}  // namespace vorin::driver
