// Program sources read whole into memory: a program file, or standard input for "-", as lines
// with their newlines. A carriage return directly before a newline is dropped (text mode).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "values/diagnostics.h"

namespace vorin::frontend {

// Splits text into lines, each keeping its newline; the last line may lack one. A carriage
// return directly before a newline is dropped; every other byte is kept as it is.
std::vector<std::string> SplitProgramLines(std::string_view data);

// Reads the program file `name` ("-" is standard input) and splits it into lines. A file that
// cannot be opened reports "File Not Found: <name>" (severity 2).
std::vector<std::string> ReadProgramSource(values::ErrorReporter& reporter,
                                           const std::string& name);

}  // namespace vorin::frontend
