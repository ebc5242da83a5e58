// Reads the current local time for the date and time formats and the default random seed.
#include <time.h>

#include "timefmt/date_time.h"

namespace vorin::timefmt {

ClockTime ReadClock() {
  time_t now = time(nullptr);
  struct tm local {};
  ClockTime t;
  if (localtime_r(&now, &local) == nullptr) return t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  return t;
}

}  // namespace vorin::timefmt
