// Buffered output streams and the output file list.
#include "builtins/output_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vorin::builtins {

// Buffers output per stream and keeps the list of streams by name. Text collects in a stream until
// it is flushed to the descriptor; a refused write goes through refused() to the list's
// writeFailed, which ends the run unless reporting is switched off. Entries 0 and 1 are the
// standard streams, and named files follow in order of opening.
void OutputStream::refused() {
  failed_ = true;
  if (sink_) sink_->writeFailed(*this);
}

// Reached when the text does not fit, which includes the first non-empty write, as capacity_
// starts at 0.
void OutputStream::writeSlow(std::string_view s) {
  if (fd_ < 0) {
    refused();
    return;
  }
  if (!buffer_) {
    buffer_ = std::make_unique<char[]>(kBufferSize);
    capacity_ = kBufferSize;
  }
  // Flushing first keeps the output in order. With 65000 of 65536 bytes used, 1000 new bytes
  // exceed the 536 left, so the old text goes out and the new text starts the buffer.
  if (s.size() > capacity_ - used_) flush();
  if (s.size() >= capacity_) {
    // Larger than the whole buffer: straight to the descriptor.
    if (!values::WriteAll(fd_, s)) refused();
    return;
  }
  std::memcpy(buffer_.get() + used_, s.data(), s.size());
  used_ += s.size();
}

bool OutputStream::flush() {
  // failed_ is not reset, so one refused write makes every later flush return false, even with
  // nothing buffered.
  if (used_ == 0) return !failed_;
  bool ok = fd_ >= 0 && values::WriteAll(fd_, {buffer_.get(), used_});
  // Emptied before refused(), because a fatal report runs the flush hook, which comes back to this
  // stream and would try the same text again.
  used_ = 0;
  if (!ok) refused();
  return !failed_;
}

bool OutputStream::close() {
  bool ok = flush();
  if (owns_) {
    // On Linux the descriptor is gone even when close is interrupted.
    if (::close(fd_) != 0 && errno != EINTR) ok = false;
    fd_ = -1;  // a closed stream drops whatever is still written to it
    // The destructor calls close() again; by then the descriptor number may belong to another
    // file, so it must not be closed twice.
    owns_ = false;
  }
  return ok;
}

namespace {

OutputStream::Flushing FlushingFor(int fd) {
  return ::isatty(fd) ? OutputStream::Flushing::EachCall : OutputStream::Flushing::Buffered;
}

}  // namespace

OutputFiles::OutputFiles(values::ErrorReporter& reporter, int stdoutFd, int stderrFd)
    : reporter_(reporter) {
  entries_.reserve(8);
  Entry out{values::Text("stdout"),
            std::make_unique<OutputStream>(stdoutFd, false, FlushingFor(stdoutFd), this), true};
  // No sink is given, so a refused write here only marks the stream as failed.
  Entry err{values::Text("stderr"),
            std::make_unique<OutputStream>(stderrFd, false, OutputStream::Flushing::EachCall),
            true};
  entries_.push_back(std::move(out));
  entries_.push_back(std::move(err));
  reporter_.setFlushHook(&OutputFiles::flushHook, this);
}

OutputFiles::~OutputFiles() {
  // The reporter holds a bare pointer to this object, so the hook has to go before the object
  // does.
  reporter_.setFlushHook(nullptr, nullptr);
  reportFailures_ = false;
  closeAll();
}

// Before a diagnostic is printed: a write failing now must not replace the diagnostic.
void OutputFiles::flushHook(void* self) {
  OutputFiles& files = *static_cast<OutputFiles*>(self);
  const bool report = files.reportFailures_;
  files.reportFailures_ = false;
  files.flushAll();
  // Restores the saved value instead of setting true, so an earlier stopReportingFailures stays in
  // force.
  files.reportFailures_ = report;
}

void OutputFiles::writeFailed(OutputStream& stream) {
  if (!reportFailures_) return;
  for (const Entry& e : entries_) {
    if (e.stream.get() != &stream) continue;
    if (&stream == &standardError()) return;
    std::string message = "File Write Error: ";
    message.append(e.name.view());
    reporter_.fatal(message, 2);
  }
}

OutputStream* OutputFiles::find(std::string_view name) {
  for (Entry& e : entries_) {
    if (e.name.view() == name) return e.stream.get();
  }
  return nullptr;
}

OutputStream& OutputFiles::append(values::Text name) {
  std::string path(name.view());
  // A name opened again after close is truncated again; while it stays listed, writes continue
  // after the earlier text.
  int fd = values::openOrDie(reporter_, path, O_WRONLY | O_CREAT | O_TRUNC);
  Entry e{std::move(name), std::make_unique<OutputStream>(fd, true, FlushingFor(fd), this), false};
  entries_.push_back(std::move(e));
  // Each stream is a separate heap object, so this reference and lastStream_ survive the growth of
  // entries_.
  return *entries_.back().stream;
}

OutputStream& OutputFiles::openNamed(const values::Text& name) {
  // Compares the rep, not the characters. An equal name with another rep merely takes the slower
  // path through find.
  if (lastStream_ && lastName_.rep() == name.rep()) return *lastStream_;
  OutputStream* s = find(name.view());
  if (!s) s = &append(name);
  lastName_ = name;
  lastStream_ = s;
  return *s;
}

OutputStream& OutputFiles::openNamed(std::string_view name) {
  if (OutputStream* s = find(name)) return *s;
  return append(values::Text(name));
}

CloseOutcome OutputFiles::closeNamed(std::string_view name) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.name.view() != name) continue;
    if (e.standard) {
      e.stream->flush();
      return CloseOutcome::Standard;
    }
    // The erase below destroys the stream, and a remembered pointer would send the next openNamed
    // to it.
    if (lastStream_ == e.stream.get()) {
      lastStream_ = nullptr;
      lastName_ = values::Text();
    }
    // A flush that fails while the program closes the file is that close's failure, which the
    // caller reports with close's own warning.
    const bool report = reportFailures_;
    reportFailures_ = false;
    bool ok = e.stream->close();
    reportFailures_ = report;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    return ok ? CloseOutcome::Closed : CloseOutcome::Failed;
  }
  return CloseOutcome::NotOpen;
}

void OutputFiles::flushAll() {
  for (Entry& e : entries_) e.stream->flush();
}

void OutputFiles::closeAll() {
  lastStream_ = nullptr;
  lastName_ = values::Text();
  for (Entry& e : entries_) {
    if (e.standard) {
      e.stream->flush();
    } else {
      e.stream->close();
    }
  }
  while (entries_.size() > 2) entries_.pop_back();
}

int32_t CloseFile(std::string_view name, FileList* inputs, FileList& outputs,
                  values::ErrorReporter& reporter) {
  // If a name is open for both reading and writing, the first close ends the input and a second
  // one ends the output.
  CloseOutcome r = inputs ? inputs->closeNamed(name) : CloseOutcome::NotOpen;
  if (r == CloseOutcome::NotOpen) r = outputs.closeNamed(name);
  switch (r) {
    case CloseOutcome::NotOpen:
      reporter.warn("Warning, Attempt To Close File Not Open.");
      return 0;
    case CloseOutcome::Failed:
      reporter.fatal("Warning, Attempt To Close File Not Successful.", 4);
      return 1;
    default:
      return 1;
  }
}

}  // namespace vorin::builtins
