// The one error reporter: every diagnostic of every phase is printed here, with the location of
// the problem, and a non-zero severity ends the run (or returns to a trapping `execute` call).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "values/value_cell.h"

namespace vorin::values {

// Thrown for a fatal report; main flushes every output stream and exits with `severity`.
struct FatalError {
  int severity;
};

// Thrown instead of FatalError while an `execute` call that traps errors is running.
struct ExecuteTrap {
  int severity;
};

// Where the run is, as the reporter prints it. The cells belong to the variable table.
struct LocationState {
  int32_t currentActionLine = 0;  // source line of the action being executed; 0 outside actions
  const ValueCell* filename = nullptr;  // FILENAME
  int32_t lineCounter = 0;         // program line while compiling, input newlines while reading
  const ValueCell* fnr = nullptr;  // FNR
  bool insideExecute = false;      // text given to `execute` is being compiled or run
  bool executeTrap = false;        // that call wants errors returned to it
};

class ErrorReporter {
 public:
  // Called before anything is written to standard error, so that output the program wrote to
  // its own buffered "stderr" stream comes out in order.
  using FlushHook = void (*)(void* context);

  LocationState& location() { return loc_; }
  const LocationState& location() const { return loc_; }
  void setFlushHook(FlushHook hook, void* context) {
    flushHook_ = hook;
    flushContext_ = context;
  }

  // Two verbs, so that a call site shows whether control comes back. Both print the message and
  // its location lines on standard error.
  // A warning (severity 0): the run goes on, except inside an `execute` call that traps errors,
  // which the warning abandons (ExecuteTrap).
  void warn(std::string_view message);
  // Any other severity: never returns (FatalError, or ExecuteTrap inside a trapping `execute`).
  // A severity of 0 given here counts as 4.
  [[noreturn]] void fatal(std::string_view message, int severity);

  // The text the reporter would print, without printing it or deciding anything.
  std::string format(std::string_view message) const;
  // The location lines alone ("Action File line", "Scanning File", "Line", "Record"), as the
  // statement trace repeats them.
  std::string locationLines() const;
  // Writes a diagnostic text (the trace) on standard error, after the program's own buffered
  // error output.
  void writeDiagnostic(std::string_view text);

 private:
  void print(std::string_view message);
  LocationState loc_;
  FlushHook flushHook_ = nullptr;
  void* flushContext_ = nullptr;
};

// "Out of Memory (n:      , s:      )" with count and size right-aligned in their six places.
std::string OutOfMemoryMessage(uint64_t count, uint64_t size);

// Opens a file that must exist; reports "File Not Found: <name>" (severity 2) when it cannot.
int openOrDie(ErrorReporter& reporter, const std::string& name, int flags, int mode = 0666);

// Writes all of `data` to a file descriptor, retrying short writes.
bool WriteAll(int fd, std::string_view data);

}  // namespace vorin::values
