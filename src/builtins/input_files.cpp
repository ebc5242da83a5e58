// Input files and the input built-ins getline and fgetline.
#include "builtins/input_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "frontend/builtin_names.h"
#include "interp/interpreter.h"
#include "vars/assign.h"

namespace vorin::builtins {

using values::ValueCell;
using values::ValueKind;

// Keeps the list of open input files and reads records from it for the main input, getline and
// fgetline. Entry 0 is standard input and stays listed; openNamed adds the other entries, and
// closeNamed or closeAll removes them. current_ only borrows a pointer into that list, so code
// that removes an entry has to clear it. Reads end in finishRead, which may set nulDropped_; when
// a record was read, the warning waits until the counters have moved.
InputFiles::InputFiles(interp::Interpreter& in) : in_(in) {
  // Standard input is always the first entry, never closed; every use of it (getline in BEGIN,
  // fgetline("stdin"), the fallback input) shares one buffer.
  auto standard = std::make_unique<Source>();
  standard->name = values::Text("stdin");
  standard->fd = 0;
  standard->standard = true;
  files_.push_back(std::move(standard));
}

InputFiles::~InputFiles() {
  closeAll();
}

InputFiles::Source* InputFiles::openNamed(std::string_view name) {
  // Names are compared as plain text, so "a" and "./a" are two entries, each with its own
  // descriptor and read position. A name already listed goes on from where its last read stopped.
  for (auto& f : files_) {
    if (f->name.view() == name) return f.get();
  }
  int fd = values::openOrDie(in_.reporter, std::string(name), O_RDONLY);
  auto source = std::make_unique<Source>();
  source->name = values::Text(name);
  source->fd = fd;
  files_.push_back(std::move(source));
  return files_.back().get();
}

bool InputFiles::readFrom(Source& source, std::string_view& record) {
  // The reader is made at the first read and then kept, because it holds the position within the
  // input between calls.
  if (!source.reader) {
    source.reader = std::make_unique<input::RecordReader>(in_.recordSeparator,
                                                          in_.reporter.location().lineCounter);
    source.reader->reset(source.fd);
  }
  return finishRead(source, source.reader->readRecord(), record);
}

bool InputFiles::finishRead(Source& source, int n, std::string_view& record) {
  if (n == input::RecordReader::kStreamFailed) {
    // Taking a read error for the end of the file would make a damaged input look complete.
    in_.reporter.fatal("File Read Error: " + std::string(source.name.view()), 2);
  }
  if (source.reader->takeNulNotice()) [[unlikely]]
    nulDropped_ = true;
  // Only a negative n is the end; zero still delivers a record. The end warns here itself, since
  // the caller gets no record to count first.
  if (n < 0) {
    warnIfNulDropped();
    return false;
  }
  record = source.reader->record();
  return true;
}

void InputFiles::openInput(const std::string& name) {
  ValueCell& filename = in_.variables.VariableCell(vars::kFILENAME);
  if (name == "-") {
    openStandardInput();
    return;
  }
  filename.setText(name);  // set first, so that a missing file is reported with its name
  current_ = openNamed(name);
}

void InputFiles::openStandardInput() {
  in_.variables.VariableCell(vars::kFILENAME).setText(values::Text("stdin"));
  current_ = files_[0].get();
}

void InputFiles::closeInput() {
  // The view passed here belongs to the entry that closeNamed erases, which works because the name
  // is not used after the erase.
  if (current_ && !current_->standard) closeNamed(current_->name.view());
  current_ = nullptr;
  in_.variables.VariableCell(vars::kFILENAME).setNone();
  in_.reporter.location().lineCounter = 1;
}

void InputFiles::switchInput(const ValueCell& filename) {
  values::NumberText buf;
  // A copy is needed because the argument can be the FILENAME cell itself, which is written again
  // below.
  std::string name(values::CellText(filename, in_.convertEnv(), buf));
  if (name == "-") {
    openStandardInput();
    return;
  }
  current_ = openNamed(name);
  in_.variables.VariableCell(vars::kFILENAME).setText(name);
}

int32_t InputFiles::callInput(int number, const ValueCell* const* args, int argc) {
  const bool named = number == frontend::kfgetline;
  Source* source;
  ValueCell* target;
  if (named) {
    // A number is refused, not converted to a name: fgetline(5) ends in this error, while
    // fgetline("5") opens a file.
    if (args[0]->kind != ValueKind::String) {
      in_.reporter.fatal("Improper Filename specified: getline.", 4);
    }
    source = openNamed(args[0]->textView());
    target = argc >= 2 ? const_cast<ValueCell*>(args[1]) : &in_.fields.field(0);
  } else {
    source = current_ ? current_ : files_[0].get();
    target = argc >= 1 ? const_cast<ValueCell*>(args[0]) : &in_.fields.field(0);
  }
  std::string_view record;
  // At the end of the input the target, NR and FNR all keep their old values.
  if (!readFrom(*source, record)) return 0;
  if (!named) {
    values::AddToInteger(in_.variables.VariableCell(vars::kNR), 1, in_.convertEnv());
    values::AddToInteger(in_.variables.VariableCell(vars::kFNR), 1, in_.convertEnv());
  }
  warnIfNulDropped();
  ValueCell value;
  value.setText(record);
  vars::AssignCells(in_.assignContext(), vars::AssignOp::Assign, *target, 0, value, 0, false);
  return 1;
}

void InputFiles::warnNulDropped() {
  nulDropped_ = false;
  in_.reporter.warn("Warning, NUL Character Dropped From Input.");
}

CloseOutcome InputFiles::closeNamed(std::string_view name) {
  for (size_t i = 0; i < files_.size(); ++i) {
    Source& f = *files_[i];
    if (f.name.view() != name) continue;
    if (f.standard) return CloseOutcome::Standard;
    int rc = ::close(f.fd);
    // Has to come before the erase, which destroys the Source and would leave current_ dangling.
    if (current_ == &f) current_ = nullptr;
    files_.erase(files_.begin() + static_cast<long>(i));
    return rc == 0 ? CloseOutcome::Closed : CloseOutcome::Failed;
  }
  return CloseOutcome::NotOpen;
}

void InputFiles::closeAll() {
  // Stops before entry 0: with three entries, i = 3 closes index 2, i = 2 closes index 1, and
  // standard input remains.
  for (size_t i = files_.size(); i > 1; --i) {
    if (files_[i - 1]->fd >= 0) ::close(files_[i - 1]->fd);
    files_.pop_back();
  }
  current_ = nullptr;
}

}  // namespace vorin::builtins
