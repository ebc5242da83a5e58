// The output built-ins as the dispatcher calls them: print and fprint (arguments joined by OFS,
// then ORS), printf and fprintf (formatted), and sprintf (formatted into a new text).
#pragma once

#include <cstdint>

#include "builtins/format.h"
#include "builtins/output_files.h"
#include "values/convert.h"
#include "values/diagnostics.h"
#include "values/text.h"
#include "values/value_cell.h"

namespace vorin::builtins {

// The number of characters written, as the program sees it: a 32-bit count that saturates.
inline int32_t WrittenCount(size_t n) {
  return n > values::kMaxTextLength ? static_cast<int32_t>(values::kMaxTextLength)
                                    : static_cast<int32_t>(n);
}

// What print reads from the running program besides its arguments.
struct PrintEnv {
  const values::ValueCell* record = nullptr;  // $0, written when there are no arguments
  const values::ValueCell* ofs = nullptr;     // OFS
  const values::ValueCell* ors = nullptr;     // ORS
  values::ConvertEnv convert;
};

// Writes the text values of `items` with OFS before each but the first (or the record when
// `items` is empty), then ORS. The result counts what was written except ORS. No allocation for
// texts and integers.
int32_t WriteJoined(OutputStream& out, ArgList items, const PrintEnv& env);

// print e1, e2, ...: to standard output.
int32_t Print(OutputFiles& files, ArgList args, const PrintEnv& env);
// fprint(file, e1, ...): the file name first; it must be a String.
int32_t Fprint(OutputFiles& files, ArgList args, const PrintEnv& env,
               values::ErrorReporter& reporter);
// printf(format, ...): to standard output; the result is the number of characters written.
int32_t Printf(OutputFiles& files, Formatter& formatter, ArgList args,
               const values::ConvertEnv& env, values::ErrorReporter& reporter,
               FormatPlan* plan = nullptr);
// fprintf(file, format, ...): the format is applied first, then the file name is checked.
int32_t Fprintf(OutputFiles& files, Formatter& formatter, ArgList args,
                const values::ConvertEnv& env, values::ErrorReporter& reporter,
                FormatPlan* plan = nullptr);
// sprintf(format, ...): the formatted text (the shared empty text when it is empty).
values::Text Sprintf(Formatter& formatter, ArgList args, const values::ConvertEnv& env,
                     values::ErrorReporter& reporter, FormatPlan* plan = nullptr);

}  // namespace vorin::builtins
