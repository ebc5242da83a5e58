// The printf/fprintf/sprintf formatting engine: finds the conversion specifications of a format,
// takes their values (and `*` widths and precisions) from the arguments and assembles the result
// in a result buffer of any length. User formats never reach the C library as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "values/convert.h"
#include "values/diagnostics.h"
#include "values/text.h"
#include "values/value_cell.h"

namespace vorin::builtins {

// A built-in's arguments, first to last, as the evaluation stack refers to them.
using ArgList = std::span<const values::ValueCell* const>;

// The largest width or precision a specification can ask for; larger ones count as this.
constexpr int kFormatFieldCap = 4096;

// One conversion specification: % [-+ #]* [width|*] [.precision|.*] [h|l|L] letter.
struct FormatSpec {
  size_t start = 0;  // the '%'
  size_t end = 0;    // just after the conversion letter
  bool minus = false, plus = false, blank = false, alternate = false;
  bool zero = false;  // the width was written with a leading 0
  bool widthStar = false, precisionStar = false;
  int width = -1;      // -1: none (or taken from an argument)
  int precision = -1;  // -1: none
  char size = 0;       // 'h', 'l', 'L' or 0
  char letter = 0;     // one of "ideEfgGouxXcsnp"
};

// The next specification of `fmt` at or after `from`, which is the start of the text still to be
// scanned. A '%' starts one only at `from` itself or after an even run of '%' that begins after
// another character, so "%%" never does. False when there is none.
bool FindConversion(std::string_view fmt, size_t from, FormatSpec& spec);

// The conversion specifications of one format text, found once and kept by a call site: the
// text they belong to is held, so that a cell with the same text block has the same specifications.
struct FormatPlan {
  values::Text text;
  bool ready = false;
  std::vector<FormatSpec> specs;
};

class Formatter {
 public:
  Formatter() = default;
  Formatter(const Formatter&) = delete;
  Formatter& operator=(const Formatter&) = delete;

  // The output of printf, fprintf (without its file argument) and sprintf: `args` holds the
  // format first. With the format alone the result is its text unchanged. The view stays valid
  // until the next call (and, for a lone format, while its cell lives). Reports the format
  // errors with severity 4.
  // `plan` (may be null) keeps the format's specifications from call to call.
  std::string_view format(ArgList args, const values::ConvertEnv& env,
                          values::ErrorReporter& reporter, FormatPlan* plan = nullptr);

 private:
  // Formats with the specifications `specs` of `fmt` (all of them, in order).
  std::string_view formatWith(std::string_view fmt, const FormatSpec* specs, size_t count,
                              ArgList args, const values::ConvertEnv& env,
                              values::ErrorReporter& reporter);
  // `n` more characters at the end of the result, for the caller to write.
  char* room(size_t n) {
    if (out_.size() - used_ < n) grow(n);
    char* at = out_.data() + used_;
    used_ += n;
    return at;
  }
  void grow(size_t n);
  void append(std::string_view s) {
    if (!s.empty()) std::memcpy(room(s.size()), s.data(), s.size());
  }
  void fill(char c, size_t n) {
    if (n != 0) std::memset(room(n), c, n);
  }
  void appendInteger(const FormatSpec& s, int width, int precision, bool minus,
                     const values::ValueCell& arg, const values::ConvertEnv& env);
  void appendFloat(const FormatSpec& s, int width, int precision, bool minus,
                   const values::ValueCell& arg, const values::ConvertEnv& env);
  void appendPadded(std::string_view body, int width, bool minus);
  // prefix (sign or 0x), then zeros, then digits, padded to `width`: blanks on the left, blanks
  // on the right (minus) or zeros after the prefix (zeroPad).
  void appendNumber(std::string_view prefix, size_t leadingZeros, std::string_view digits,
                    int width, bool minus, bool zeroPad);

  // The result is the first used_ characters of out_, whose storage is reused from call to call
  // (appending to a string of its own size would test and update it at every piece).
  std::string out_;
  size_t used_ = 0;
  std::vector<FormatSpec> specs_;  // the specifications of a format without a plan
  values::NumberText text_;
};

}  // namespace vorin::builtins
