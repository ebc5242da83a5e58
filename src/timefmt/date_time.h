// The numbered date and time formats of sdate and stime, applied to a given broken-down time so
// that they can be tested without the clock; ReadClock supplies the current local time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorin::timefmt {

// A local time as the formats use it.
struct ClockTime {
  int year = 1900;  // four digits
  int month = 1;    // 1 to 12
  int day = 1;      // day of the month, 1 to 31
  int weekday = 0;  // 0 Sunday to 6 Saturday
  int hour = 0;     // 0 to 23
  int minute = 0;
  int second = 0;
};

// Highest format numbers: dates 0 to 14 are texts, 15 and 16 day counts; times 0 to 4.
constexpr int kLastDateFormat = 16;
constexpr int kLastTextDateFormat = 14;
constexpr int kLastTimeFormat = 4;

// Room for the longest formatted date or time.
struct TimeText {
  char data[64];
  size_t length = 0;
  std::string_view view() const { return {data, length}; }
};

// Date format n of `t`: 1 after writing the text into `out` (n = 0 to 14); the day count for
// n = 15 (days since 31 December 1899) and n = 16 (day of the year); 0 for any other n, with
// nothing written.
int32_t FormatDate(TimeText& out, const ClockTime& t, int n);

// Time format n of `t`: 1 after writing the text into `out` (n = 0 to 4), 0 for any other n.
int FormatTime(TimeText& out, const ClockTime& t, int n);

// The serial day number of a Gregorian date; differences of two are exact day counts.
int32_t DayNumber(int year, int month, int day);

// The current local time, read afresh on every call.
ClockTime ReadClock();

}  // namespace vorin::timefmt
