// The top-level run: start-up, compilation, BEGIN, the input phase, END, closing, exit status.
#include "driver/run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string>
#include <vector>

#include "builtins/dispatch.h"
#include "compiler/compiler.h"
#include "driver/argument_walk.h"
#include "driver/command_line.h"
#include "driver/scan_loop.h"
#include "interp/interpreter.h"
#include "interp/vm.h"
#include "values/array.h"
#include "values/diagnostics.h"
#include "values/stack_room.h"

namespace vorin::driver {

namespace {

using values::ValueCell;

int RunProgram(interp::Interpreter& in, builtins::Builtins& builtins, int argc, char** argv) {
  CommandLine cl = ScanOptions(argc, argv, in.reporter);
  if (cl.fieldSeparator) {
    ValueCell& fs = in.variables.VariableCell(vars::kFS);
    fs.setText(*cl.fieldSeparator);
    if (!in.fields.setSeparatorOption(*cl.fieldSeparator, in.separatorCompiler)) {
      in.reporter.fatal("Unable To Compile Regular Expression", 5);
    }
  }

  // The program: the -f files in order, or else the first argument no option consumed.
  std::vector<compiler::ProgramSource> sources;
  if (!cl.programFiles.empty()) {
    for (const std::string& name : cl.programFiles)
      sources.push_back(compiler::ProgramSource::file(name));
  } else {
    size_t i = 0;
    while (i < cl.args.size() && cl.consumed[i]) ++i;
    if (i == cl.args.size()) {
      // Every argument went to the options: there is no program.
      values::WriteAll(2, kUsageText);
      return 1;
    }
    cl.consumed[i] = true;
    sources.push_back(compiler::ProgramSource::programText(cl.args[i]));
  }
  compiler::CompileContext ctx{in.reporter, in.variables, in.strings, in.regexes};
  in.variables.skipBuiltins = true;
  const bool compiled =
      values::WithStackRoom(compiler::kCompileStackRoom, compiler::kCompileStackRoom,
                            [&] { in.load(compiler::compileProgram(ctx, std::move(sources))); });
  if (!compiled) in.reporter.fatal("Stack Overflow", 6);
  in.variables.skipBuiltins = false;
  in.variables.VariableCell(vars::kNR).setInt(0);
  in.reporter.location().lineCounter = 0;

  // ARGV and ARGC: the program's path, then every argument no option used and that was not
  // the program text.
  ValueCell& argvCell = in.variables.VariableCell(vars::kARGV);
  int32_t count = 0;
  auto addArgument = [&](const std::string& text) {
    ValueCell& e = values::GetElement(argvCell, values::KeyRef::integer(count), in.arrays);
    e.setText(text);
    ++count;
  };
  addArgument(argv[0]);
  for (size_t i = 0; i < cl.args.size(); ++i) {
    if (!cl.consumed[i]) addArgument(cl.args[i]);
  }
  in.variables.VariableCell(vars::kARGC).setInt(count);

  RunActions(in, in.compiled.begin);
  in.reporter.location().currentActionLine = 0;
  // An exit in BEGIN ends the BEGIN phase and skips the input altogether.
  bool exitInBegin = in.runControl == values::Code::Exit;
  in.runControl = values::Code::None;
  const interp::CompiledProgram& c = in.compiled;
  if (!exitInBegin &&
      (!c.rules.empty() || !c.initial.empty() || !c.final.empty() || !c.end.empty())) {
    ArgumentWalk(in, builtins.inputs());
    in.reporter.location().currentActionLine = 0;
  }
  in.runControl = values::Code::None;

  RunActions(in, in.compiled.end);
  in.reporter.location().currentActionLine = 0;
  builtins.inputs().closeAll();
  builtins.outputs().closeAll();
  return in.exitStatus & 0xFF;
}

// A standard descriptor closed before the start would be taken by the first file the program
// opens, and standard output would then be written into that file. Each closed one gets
// /dev/null instead; the result says whether standard output was closed.
bool ReserveStandardDescriptors() {
  bool stdoutClosed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) stdoutClosed = true;
    int got = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (got >= 0 && got != fd) ::close(got);
  }
  return stdoutClosed;
}

}  // namespace

int RunReportingFailures(int argc, char** argv) {
  const bool stdoutClosed = ReserveStandardDescriptors();
  if (argc < 2) {
    values::WriteAll(2, kUsageText);
    return 1;
  }
  interp::Interpreter in;
  // Records are split when a field or NF is first used, always with the separator in force when
  // the record was read; a program that never looks at fields never pays for splitting.
  in.fields.setLazySplit(true);
  builtins::Builtins builtins(in);
  in.builtins = &builtins;
  if (stdoutClosed) builtins.outputs().standardOutput().markUnusable();
  // What the program wrote is flushed on every way out; once the run ends with an error, a
  // write failure is not reported on top of it.
  auto flushAfterError = [&] {
    builtins.outputs().stopReportingFailures();
    builtins.outputs().flushAll();
  };
  try {
    return RunProgram(in, builtins, argc, argv);
  } catch (const values::FatalError& e) {
    flushAfterError();
    return e.severity;
  } catch (const values::ExecuteTrap& e) {
    flushAfterError();
    return e.severity;
  } catch (const std::bad_alloc& e) {
    flushAfterError();
    // A request of our own carries its size; one inside the library does not.
    const auto* known = dynamic_cast<const values::OutOfMemory*>(&e);
    try {
      in.reporter.fatal(known ? values::OutOfMemoryMessage(known->count, known->size)
                              : std::string("Out of Memory (n:      , s:      )"),
                        6);
    } catch (const values::FatalError& fatal) {
      return fatal.severity;
    }
    return 6;
  }
}

int Run(int argc, char** argv) {
  // Deep nesting and recursion check the room left on the stack before they go on.
  values::NoteProcessStack(argv);
  return RunReportingFailures(argc, argv);
}

}  // namespace vorin::driver
