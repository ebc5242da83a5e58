// The handlers of sdate and stime: the check of the format number and the formatting of the
// clock's reading, in one place.
#include "builtins/builtin_table.h"
#include "builtins/dispatch.h"
#include "timefmt/date_time.h"

namespace vorin::builtins {

namespace {

// The format number: the low 16 bits of the argument as an unsigned number.
unsigned FormatNumber(const BuiltinCall& c) {
  return static_cast<uint32_t>(values::CellToInteger(c.arg(0), c.env())) & 0xFFFFu;
}

}  // namespace

namespace handlers {

void Stime(BuiltinCall& c) {
  unsigned n = FormatNumber(c);
  if (n > timefmt::kLastTimeFormat) c.fail("Incorrect Time Format.");
  timefmt::TimeText text;
  timefmt::FormatTime(text, c.builtins.numeric().readClock(), static_cast<int>(n));
  c.result.setText(text.view());
}

void Sdate(BuiltinCall& c) {
  unsigned n = FormatNumber(c);
  if (n > timefmt::kLastDateFormat) c.fail("Incorrect Date Format.");
  timefmt::TimeText text;
  int32_t r = timefmt::FormatDate(text, c.builtins.numeric().readClock(), static_cast<int>(n));
  if (n <= timefmt::kLastTextDateFormat) {
    c.result.setText(text.view());
  } else {
    c.result.setInt(r);
  }
}

}  // namespace handlers

}  // namespace vorin::builtins
