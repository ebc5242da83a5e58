// The command line: the option scan (-f and -F wherever they stand) and what is left for the
// program text and ARGV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "values/diagnostics.h"

namespace vorin::driver {

struct CommandLine {
  std::vector<std::string> programFiles;      // -f names, in order ("-" is standard input)
  std::optional<std::string> fieldSeparator;  // -F value
  // Every argument after argv[0]; consumed ones (options and their values) are flagged.
  std::vector<std::string> args;
  std::vector<bool> consumed;
};

// Scans the options; reports "Expecting Filename After 'f' Option.", "'-F' command line option
// specified more than once." and "Invalid Option." (all severity 5).
CommandLine ScanOptions(int argc, char** argv, values::ErrorReporter& reporter);

// The text printed (on standard error, status 1) when vorin is run without arguments.
extern const char kUsageText[];

}  // namespace vorin::driver
