// The date and time formats and the day-number arithmetic behind the two day-count formats.
#include "timefmt/date_time.h"

#include <cmath>
#include <cstdio>

namespace vorin::timefmt {

namespace {

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr int kAbbreviation = 3;  // an abbreviated name is the first three characters

// A time handed in by a caller could be out of range; never index past the tables.
const char* MonthName(int month) {
  return kMonthNames[((month - 1) % 12 + 12) % 12];
}
const char* DayName(int weekday) {
  return kDayNames[(weekday % 7 + 7) % 7];
}

// The formats print their fields with %u as the 16-bit unsigned numbers they always were.
unsigned U(int v) {
  return static_cast<unsigned>(v) & 0xFFFFu;
}

template <typename... Args>
void Put(TimeText& out, const char* format, Args... args) {
  int n = std::snprintf(out.data, sizeof out.data, format, args...);
  if (n < 0) n = 0;
  if (static_cast<size_t>(n) >= sizeof out.data) n = sizeof out.data - 1;
  out.length = static_cast<size_t>(n);
}

}  // namespace

int32_t DayNumber(int year, int month, int day) {
  // Counting the year from March puts the leap day at its end; the fraction of a year that
  // January and February lose is what the 367/12 term needs to land on each month's first day.
  double x = year + (month - 3) / 12.0;
  double n = std::trunc(x / 4) + std::trunc(367 * x + 0.6) - 2 * std::trunc(x) + day + 1721117 +
             std::trunc(x / 400) - std::trunc(x / 100) + 2;
  return static_cast<int32_t>(n);
}

int32_t FormatDate(TimeText& out, const ClockTime& t, int n) {
  const unsigned yy = U(t.year - 1900), year = U(t.year), month = U(t.month), day = U(t.day);
  const char* mon = MonthName(t.month);
  const char* wd = DayName(t.weekday);
  const int a = kAbbreviation, full = 32;  // precision that keeps the whole name
  switch (n) {
    case 0:
      Put(out, "%02u/%02u/%02u", month, day, yy);
      break;
    case 1:
      Put(out, "%02u/%02u/%02u", month, day, year);
      break;
    case 2:
      Put(out, "%02u/%02u/%02u", day, month, yy);
      break;
    case 3:
      Put(out, "%02u/%02u/%02u", day, month, year);
      break;
    case 4:
      Put(out, "%.*s %02u, %02u", a, mon, day, year);
      break;
    case 5:
      Put(out, "%.*s %02u, %02u", full, mon, day, year);
      break;
    case 6:
      Put(out, "%.*s, %02u/%02u/%02u", a, wd, month, day, year);
      break;
    case 7:
      Put(out, "%.*s, %02u/%02u/%02u", full, wd, month, day, year);
      break;
    case 8:
      Put(out, "%.*s, %.*s %02u, %02u", a, wd, a, mon, day, year);
      break;
    case 9:
      Put(out, "%.*s, %.*s %02u, %02u", full, wd, full, mon, day, year);
      break;
    case 10:
      Put(out, "%.*s", a, mon);
      break;
    case 11:
      Put(out, "%.*s", full, mon);
      break;
    case 12:
      Put(out, "%.*s", a, wd);
      break;
    case 13:
      Put(out, "%.*s", full, wd);
      break;
    case 14:
      Put(out, "%2u%02u%02u", yy, month, day);
      break;
    case 15:
      return DayNumber(t.year, t.month, t.day) - DayNumber(1899, 12, 31);
    case 16:
      return DayNumber(t.year, t.month, t.day) - DayNumber(t.year - 1, 12, 31);
    default:
      return 0;
  }
  return 1;
}

int FormatTime(TimeText& out, const ClockTime& t, int n) {
  const unsigned hour = U(t.hour), minute = U(t.minute), second = U(t.second);
  // The 12-hour clock: midnight stays hour 0 (am), noon stays 12 (pm).
  unsigned hour12 = hour;
  char letter = 'a';
  if (hour > 12) {
    hour12 = hour - 12;
    letter = 'p';
  } else if (hour == 12) {
    letter = 'p';
  }
  switch (n) {
    case 0:
      Put(out, "%2u:%02u:%02u.%02u", hour, minute, second, 0u);
      break;
    case 1:
      Put(out, "%u:%02u:%02u", hour, minute, second);
      break;
    case 2:
      Put(out, "%u:%02u", hour, minute);
      break;
    case 3:
      Put(out, "%u:%02u:%02u %cm", hour12, minute, second, letter);
      break;
    case 4:
      Put(out, "%u:%02u %cm", hour12, minute, letter);
      break;
    default:
      return 0;
  }
  return 1;
}

}  // namespace vorin::timefmt
