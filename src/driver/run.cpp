// The top-level run.
#include "driver/run.h"

#include <fcntl.h>
#include <unistd.h>

#include <new>

#include "driver/command_line.h"
#include "interp/interpreter.h"
#include "values/diagnostics.h"

namespace vorin::driver {

namespace {

int RunProgram(interp::Interpreter& in, int argc, char** argv) {
  CommandLine cl = ScanOptions(argc, argv, in.reporter);

  // The program: the -f files in order, or else the first argument no option consumed.
  if (!cl.programFiles.empty()) {
    for (const std::string& name : cl.programFiles) {
      if (name == "-") continue;
      int fd = values::openOrDie(in.reporter, name, O_RDONLY);
      ::close(fd);
    }
  } else {
    size_t i = 0;
    while (i < cl.args.size() && cl.consumed[i]) ++i;
    if (i == cl.args.size()) {
      // Every argument went to the options: there is no program.
      values::WriteAll(2, kUsageText);
      return 1;
    }
    cl.consumed[i] = true;
  }
  return 0;
}

}  // namespace

int Run(int argc, char** argv) {
  if (argc < 2) {
    values::WriteAll(2, kUsageText);
    return 1;
  }
  interp::Interpreter in;
  try {
    return RunProgram(in, argc, argv);
  } catch (const values::FatalError& e) {
    return e.severity;
  } catch (const std::bad_alloc&) {
    try {
      // The sizes of a failed request inside the library are not known here.
      in.reporter.report("Out of Memory (n:      , s:      )", 6);
    } catch (const values::FatalError& e) {
      return e.severity;
    }
    return 6;
  }
}

}  // namespace vorin::driver
