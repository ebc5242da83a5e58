// The option scan.
#include "driver/command_line.h"

namespace vorin::driver {

const char kUsageText[] =
    "usage: vorin [-F sep] -f progfile [-f progfile ...] [file | var=value] ...\n"
    "       vorin [-F sep] 'program' [file | var=value] ...\n"
    "  -f progfile  read the program from progfile (\"-\" is standard input); may be repeated\n"
    "  -F sep       field separator: one character, or a regular expression\n";

// Goes through the arguments once, so options may also stand after file names. What is not flagged
// as consumed is left for the caller.
CommandLine ScanOptions(int argc, char** argv, values::ErrorReporter& reporter) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) cl.args.emplace_back(argv[i]);
  cl.consumed.assign(cl.args.size(), false);

  for (size_t i = 0; i < cl.args.size(); ++i) {
    const std::string& arg = cl.args[i];
    // A lone `-` is shorter than two characters and stays an ordinary argument.
    if (cl.consumed[i] || arg.size() < 2 || arg[0] != '-') continue;
    char letter = arg[1];
    if (letter != 'f' && letter != 'F') {
      reporter.fatal("Invalid Option.", 5);
      continue;
    }
    cl.consumed[i] = true;
    // The value is the rest of the argument, or else the next argument.
    std::optional<std::string> value;
    // `-fprog` and `-f prog` give the same value.
    if (arg.size() > 2) {
      value = arg.substr(2);
    } else if (i + 1 < cl.args.size()) {
      value = cl.args[i + 1];
      // Stepping over the value keeps it from being scanned as an option: in `-f -F` the file name
      // is `-F`. The flag keeps it out of the remaining arguments.
      cl.consumed[++i] = true;
    }
    if (letter == 'f') {
      if (!value) reporter.fatal("Expecting Filename After 'f' Option.", 5);
      cl.programFiles.push_back(*value);
    } else {
      if (cl.fieldSeparator)
        reporter.fatal("'-F' command line option specified more than once.", 5);
      cl.fieldSeparator = value.value_or("");  // -F as the last argument: an empty separator
    }
  }
  return cl;
}

}  // namespace vorin::driver
