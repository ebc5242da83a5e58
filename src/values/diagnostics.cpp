// The error reporter and the two small "or die" helpers.
#include "values/diagnostics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "values/convert.h"

namespace vorin::values {

// Builds diagnostics from a message and the current location, writes them to descriptor 2 and
// turns fatal ones into exceptions. Both warn and fatal go through print, which runs the flush
// hook before writing, and only then decide whether to throw. WriteAll loops because write may
// take part of the data or be interrupted by a signal; it returns false on other errors.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string ErrorReporter::format(std::string_view message) const {
  std::string out;
  out.reserve(message.size() + 96);
  out += "Error: ";
  out += message;
  out += '\n';
  if (loc_.insideExecute) out += "From 'execute' Function.\n";
  out += locationLines();
  return out;
}

void ErrorReporter::writeDiagnostic(std::string_view text) {
  if (flushHook_) flushHook_(flushContext_);
  WriteAll(2, text);
}

std::string ErrorReporter::locationLines() const {
  std::string out;
  char line[64];
  if (loc_.currentActionLine != 0) {
    std::snprintf(line, sizeof line, "Action File line: %d\n", loc_.currentActionLine);
    out += line;
  }
  // A file name cell that is unset or has an empty text produces no line.
  if (loc_.filename && loc_.filename->kind != ValueKind::None) {
    NumberText buf;
    // The empty environment means a Float name is formatted with "%.6g", whatever OFMT holds.
    std::string_view name = CellText(*loc_.filename, ConvertEnv{}, buf);
    if (!name.empty()) {
      out += "Scanning File: ";
      out += name;
      out += '\n';
    }
  }
  if (loc_.lineCounter != 0) {
    int32_t fnr = loc_.fnr ? CellToInteger(*loc_.fnr, ConvertEnv{}) : 0;
    std::snprintf(line, sizeof line, "Line: %d\nRecord: %d\n", loc_.lineCounter, fnr);
    out += line;
  }
  return out;
}

void ErrorReporter::print(std::string_view message) {
  if (flushHook_) flushHook_(flushContext_);
  WriteAll(2, format(message));
}

void ErrorReporter::warn(std::string_view message) {
  print(message);
  // The message is already printed when the trap is thrown, and both flags must be set for that.
  if (loc_.insideExecute && loc_.executeTrap) throw ExecuteTrap{4};
}

void ErrorReporter::fatal(std::string_view message, int severity) {
  if (severity == 0) severity = 4;
  print(message);
  if (loc_.insideExecute && loc_.executeTrap) throw ExecuteTrap{severity};
  throw FatalError{severity};
}

std::string OutOfMemoryMessage(uint64_t count, uint64_t size) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "Out of Memory (n:%6llu, s:%6llu)",
                static_cast<unsigned long long>(count), static_cast<unsigned long long>(size));
  return buf;
}

int openOrDie(ErrorReporter& reporter, const std::string& name, int flags, int mode) {
  int fd;
  // An open interrupted by a signal is tried again. Any other failure, missing permission
  // included, is reported as not found, and since fatal does not return, the caller gets a valid
  // descriptor.
  do {
    fd = ::open(name.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) reporter.fatal("File Not Found: " + name, 2);
  return fd;
}

}  // namespace vorin::values
