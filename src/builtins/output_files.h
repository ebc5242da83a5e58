// Our own buffered output streams and the output file list: "stdout" and "stderr", and the named
// files that fprint/fprintf open on first use and keep open until `close` or the end of the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "values/diagnostics.h"
#include "values/text.h"

namespace vorin::builtins {

class OutputStream;

// Told about every write the system refused (a full device, a closed descriptor, a broken pipe).
class WriteFailureSink {
 public:
  virtual ~WriteFailureSink() = default;
  virtual void writeFailed(OutputStream& stream) = 0;
};

// A file descriptor with a write buffer of its own (no stdio, no iostreams).
class OutputStream {
 public:
  // Buffered: written when the buffer fills, on flush and at close. EachCall: additionally
  // written at the end of every output built-in (standard error, and terminals, so that what the
  // user sees keeps pace with the program and interleaves with diagnostics in order).
  enum class Flushing : uint8_t { Buffered, EachCall };
  static constexpr size_t kBufferSize = 64 * 1024;

  OutputStream(int fd, bool ownsFd, Flushing flushing, WriteFailureSink* sink = nullptr)
      : fd_(fd), owns_(ownsFd), flushing_(flushing), sink_(sink) {}
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;
  ~OutputStream() { close(); }

  void write(std::string_view s) {
    if (s.size() <= capacity_ - used_) {
      if (!s.empty()) std::memcpy(buffer_.get() + used_, s.data(), s.size());
      used_ += s.size();
      return;
    }
    writeSlow(s);
  }
  // A line and its end (print of the record alone): one test for room for both.
  void writeWithEnd(std::string_view line, std::string_view end) {
    if (line.size() + end.size() <= capacity_ - used_) {
      char* out = buffer_.get() + used_;
      if (!line.empty()) std::memcpy(out, line.data(), line.size());
      if (end.size() == 1) {
        out[line.size()] = end[0];
      } else if (!end.empty()) {
        std::memcpy(out + line.size(), end.data(), end.size());
      }
      used_ += line.size() + end.size();
      return;
    }
    writeSlow(line);
    write(end);
  }
  // One character (a one-character ORS or OFS): no copy call for a single byte.
  void put(char c) {
    if (used_ < capacity_) {
      buffer_[used_++] = c;
      return;
    }
    writeSlow(std::string_view(&c, 1));
  }
  // The end of one output built-in's writing.
  void endCall() {
    if (flushing_ == Flushing::EachCall && used_ != 0) flush();
  }
  // Writes out what is buffered; false when the system has refused any output of this stream.
  // A refused write drops the buffered text and is passed to the sink, which may end the run.
  bool flush();
  // Flushes and, for a stream we opened, closes the descriptor. False when either failed.
  bool close();

  int fd() const { return fd_; }
  Flushing flushing() const { return flushing_; }
  bool failed() const { return failed_; }
  // Every later write fails (standard output that was closed before the program started).
  void markUnusable() { fd_ = -1; }

 private:
  void writeSlow(std::string_view s);
  void refused();

  int fd_;
  bool owns_;
  Flushing flushing_;
  bool failed_ = false;
  WriteFailureSink* sink_;
  std::unique_ptr<char[]> buffer_;  // allocated on first write
  size_t used_ = 0;
  size_t capacity_ = 0;
};

// What `close` finds in one file list.
enum class CloseOutcome : uint8_t {
  NotOpen,   // no entry of that name
  Standard,  // a standard stream: it stays open and listed
  Closed,    // closed and removed from the list
  Failed,    // removed from the list, but closing reported a failure
};

// The part of a file list that `close` and the end of the run need; the input list provides it
// too, so that CloseFile can look in both.
class FileList {
 public:
  virtual ~FileList() = default;
  virtual CloseOutcome closeNamed(std::string_view name) = 0;
};

class OutputFiles : public FileList, public WriteFailureSink {
 public:
  // The list starts with "stdout" and "stderr" on the given descriptors (tests pass their own).
  // It installs itself as the reporter's flush hook, so buffered output precedes a diagnostic.
  explicit OutputFiles(values::ErrorReporter& reporter, int stdoutFd = 1, int stderrFd = 2);
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  ~OutputFiles() override;

  OutputStream& standardOutput() { return *entries_[0].stream; }
  OutputStream& standardError() { return *entries_[1].stream; }

  // The stream listed under exactly this name; otherwise the file is created (or truncated),
  // listed at the end and returned. "File Not Found: <name>" (severity 2) when it cannot be.
  // The Text form remembers the last name it was given, so a program writing to one file with
  // a constant name finds it without comparing texts.
  OutputStream& openNamed(const values::Text& name);
  OutputStream& openNamed(std::string_view name);
  // The listed stream of that name, or null.
  OutputStream* find(std::string_view name);

  CloseOutcome closeNamed(std::string_view name) override;
  // Before `system`, at the end of the run and before a diagnostic.
  void flushAll();
  // The end of the run: everything flushed, named files closed (the standard streams stay).
  void closeAll();
  // A refused write to standard output or to a named file ends the run with "File Write Error: "
  // and the name (severity 2); standard error's own failures are not reported. Off once the run
  // is ending for another reason, so that the last flushes cannot raise a second error.
  void stopReportingFailures() { reportFailures_ = false; }

  // Names in list order (for tests and the developer's tools).
  size_t size() const { return entries_.size(); }
  std::string_view nameAt(size_t i) const { return entries_[i].name.view(); }

 private:
  struct Entry {
    values::Text name;
    std::unique_ptr<OutputStream> stream;
    bool standard = false;
  };
  static void flushHook(void* self);
  OutputStream& append(values::Text name);
  void writeFailed(OutputStream& stream) override;

  values::ErrorReporter& reporter_;
  std::vector<Entry> entries_;
  values::Text lastName_;
  OutputStream* lastStream_ = nullptr;
  bool reportFailures_ = true;
};

// The `close` built-in: the input list first (when there is one), then the output list. Result
// 1 when the name was found; 0 and the warning "Warning, Attempt To Close File Not Open."
// (severity 0) when not; "Warning, Attempt To Close File Not Successful." (severity 4) when the
// system reports a failure.
int32_t CloseFile(std::string_view name, FileList* inputs, FileList& outputs,
                  values::ErrorReporter& reporter);

}  // namespace vorin::builtins
