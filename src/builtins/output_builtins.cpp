// The handlers of the built-ins that move text between the program and files or processes:
// print, fprint, printf, fprintf, sprintf, getline, fgetline, close and system.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "builtins/builtin_table.h"
#include "builtins/dispatch.h"
#include "builtins/print.h"
#include "builtins/site_cache.h"
#include "frontend/builtin_names.h"

namespace vorin::builtins {

namespace {

// Connects the output, getline, close and system built-ins to the code that does their work. Each
// handler passes on its arguments with the shared output list, input list or formatter, and stores
// what comes back in c.result. System is the exception, running its command here.
ArgList Arguments(const BuiltinCall& c) {
  return ArgList(c.args, static_cast<size_t>(c.argc));
}

// Holds pointers to the record, OFS and ORS cells, and is built anew for each call, so a print
// uses their values at that moment.
PrintEnv PrintEnvOf(const BuiltinCall& c) {
  return PrintEnv{&c.in.fields.field(0), &c.in.variables.VariableCell(vars::kOFS),
                  &c.in.variables.VariableCell(vars::kORS), c.env()};
}

}  // namespace

namespace handlers {

// The most frequent call of all: written out here (what builtins::Print does) to save a call.
void Print(BuiltinCall& c) {
  c.result.setInt(WriteJoined(c.builtins.outputs().standardOutput(), Arguments(c), PrintEnvOf(c)));
}

void Fprint(BuiltinCall& c) {
  c.result.setInt(
      builtins::Fprint(c.builtins.outputs(), Arguments(c), PrintEnvOf(c), c.in.reporter));
}

void Printf(BuiltinCall& c) {
  // The format cache belongs to the call site, so two printf calls in a program do not displace
  // each other's entry.
  c.result.setInt(builtins::Printf(c.builtins.outputs(), c.builtins.formatter(), Arguments(c),
                                   c.env(), c.in.reporter, &CacheOf(c.site).format));
}

void Fprintf(BuiltinCall& c) {
  c.result.setInt(builtins::Fprintf(c.builtins.outputs(), c.builtins.formatter(), Arguments(c),
                                    c.env(), c.in.reporter, &CacheOf(c.site).format));
}

void Sprintf(BuiltinCall& c) {
  c.result.setText(builtins::Sprintf(c.builtins.formatter(), Arguments(c), c.env(), c.in.reporter,
                                     &CacheOf(c.site).format));
}

void Getline(BuiltinCall& c) {
  c.result.setInt(c.builtins.inputs().callInput(frontend::kgetline, c.args, c.argc));
}

void Fgetline(BuiltinCall& c) {
  c.result.setInt(c.builtins.inputs().callInput(frontend::kfgetline, c.args, c.argc));
}

void Close(BuiltinCall& c) {
  values::NumberText buf;
  std::string name(c.text(0, buf));
  c.result.setInt(CloseFile(name, &c.builtins.inputs(), c.builtins.outputs(), c.in.reporter));
}

void System(BuiltinCall& c) {
  values::NumberText buf;
  // std::system needs a terminated string, which a view does not promise.
  std::string command(c.text(0, buf));
  // Without this, text printed earlier but still buffered would appear after the command's own
  // output.
  c.builtins.outputs().flushAll();
  int status = std::system(command.c_str());
  int code = 0;
  if (status == -1) {
    code = -1;
  } else if (WIFEXITED(status)) {
    // A command that ends with "exit 3" gives 3.
    code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    // Death by a signal is kept apart from ordinary small exit codes, as shells do: signal 9 gives
    // 137.
    code = 128 + WTERMSIG(status);
  }
  c.result.setInt(code);
}

}  // namespace handlers

}  // namespace vorin::builtins
