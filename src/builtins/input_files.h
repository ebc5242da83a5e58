// Input files: the main input that the scan loop reads (a file named on the command line, or
// standard input), the files `fgetline` opens by name, and the input built-ins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/output_files.h"
#include "input/record_reader.h"
#include "values/text.h"
#include "values/value_cell.h"

namespace vorin::interp {
class Interpreter;
}

namespace vorin::builtins {

class InputFiles final : public FileList {
 public:
  explicit InputFiles(interp::Interpreter& in);
  ~InputFiles() override;
  InputFiles(const InputFiles&) = delete;
  InputFiles& operator=(const InputFiles&) = delete;

  // --- the main input ---
  // Opens a command-line input (FILENAME is set first; "-" is standard input) and makes it the
  // current input. A file that cannot be opened ends the run: "File Not Found: " and the name.
  void openInput(const std::string& name);
  // Standard input as the current input (the fallback when no file was read).
  void openStandardInput();
  // Closes the current input (standard input is never closed).
  void closeInput();
  // FILENAME was assigned: its text becomes the current input.
  void switchInput(const values::ValueCell& filename);
  bool hasInput() const { return current_ != nullptr; }
  // Reads the next record of the current input into the record (NR and FNR counted by the
  // caller); false at the end of the input.
  bool readMainRecord(std::string_view& record) {
    Source& source = current_ ? *current_ : *files_[0];
    if (source.reader) [[likely]] {
      input::RecordReader& reader = *source.reader;
      const int n = reader.readRecord();
      if (n > 0) [[likely]] {
        if (reader.takeNulNotice()) [[unlikely]]
          nulDropped_ = true;
        record = reader.record();
        return true;
      }
      return finishRead(source, n, record);
    }
    return readFrom(source, record);
  }
  // After the record read last was counted: the warning for the first NUL byte of a file, which
  // the reader dropped from that record.
  void warnIfNulDropped() {
    if (nulDropped_) [[unlikely]]
      warnNulDropped();
  }

  // getline / getline(v) and fgetline(name) / fgetline(name, v): 1 when a record was read.
  int32_t callInput(int number, const values::ValueCell* const* args, int argc);

  // close() for input files.
  CloseOutcome closeNamed(std::string_view name) override;
  void closeAll();

 private:
  struct Source {
    values::Text name;
    int fd = -1;
    bool standard = false;
    std::unique_ptr<input::RecordReader> reader;
  };
  Source* openNamed(std::string_view name);
  bool readFrom(Source& source, std::string_view& record);
  // What readFrom does after the reader returned `n` (the end, a failure, or a record).
  bool finishRead(Source& source, int n, std::string_view& record);
  bool nulDropped_ = false;
  void warnNulDropped();

  interp::Interpreter& in_;
  std::vector<std::unique_ptr<Source>> files_;  // opened by fgetline, in order of opening
  std::unique_ptr<Source> main_;                // the current command-line input
  Source* current_ = nullptr;
  int32_t scratchLines_ = 0;  // line counter of files other than the main input
};

}  // namespace vorin::builtins
