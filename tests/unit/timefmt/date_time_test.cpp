// The date and time formats on fixed broken-down times, the day counts checked against the
// calendar, and the clock reading.
#include "timefmt/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace vorin::timefmt {
namespace {

// Friday 5 January 1990, 21:05:07.
constexpr ClockTime kFriday{1990, 1, 5, 5, 21, 5, 7};

// Each row is applied to the same moment, kFriday, so it needs only the format number and the
// exact text expected for it.
struct DateCase {
  int format;
  const char* text;
};

TEST(FormatDate, EveryTextFormatOfOneDay) {
  const DateCase cases[] = {
      {0, "01/05/90"},
      {1, "01/05/1990"},
      {2, "05/01/90"},
      {3, "05/01/1990"},
      {4, "Jan 05, 1990"},
      {5, "January 05, 1990"},
      {6, "Fri, 01/05/1990"},
      {7, "Friday, 01/05/1990"},
      {8, "Fri, Jan 05, 1990"},
      {9, "Friday, January 05, 1990"},
      {10, "Jan"},
      {11, "January"},
      {12, "Fri"},
      {13, "Friday"},
      {14, "900105"},
  };
  for (const DateCase& c : cases) {
    // A new buffer for each format keeps text left by one case from passing for the result of the
    // next.
    TimeText out;
    // Text formats report 1 for success; the day-count formats use the same return value for the
    // count itself.
    EXPECT_EQ(FormatDate(out, kFriday, c.format), 1) << c.format;
    EXPECT_EQ(out.view(), c.text) << c.format;
  }
}

TEST(FormatDate, YearsAfter1999AndNamesOfOtherDays) {
  struct Case {
    ClockTime t;
    int format;
    const char* text;
  };
  // The two-digit year is the year less 1900, and it grows to three digits from 2000 on: 2005
  // gives 105, so format 14 writes 105, 03, 01. For 1905 the number is 5, which format 0 pads to
  // "05" but format 14 to " 5". The fourth field is the weekday counted from Sunday as 0.
  const Case cases[] = {
      {{2005, 3, 1, 2, 0, 0, 0}, 0, "03/01/105"},
      {{2005, 3, 1, 2, 0, 0, 0}, 14, "1050301"},
      {{2005, 3, 1, 2, 0, 0, 0}, 2, "01/03/105"},
      {{1905, 7, 9, 0, 0, 0, 0}, 14, " 50709"},  // yy below 10: padded with a blank
      {{1905, 7, 9, 0, 0, 0, 0}, 0, "07/09/05"},
      {{2023, 9, 27, 3, 0, 0, 0}, 9, "Wednesday, September 27, 2023"},
      {{2023, 9, 27, 3, 0, 0, 0}, 8, "Wed, Sep 27, 2023"},
      {{2024, 12, 31, 2, 0, 0, 0}, 7, "Tuesday, 12/31/2024"},
      {{2024, 5, 18, 6, 0, 0, 0}, 6, "Sat, 05/18/2024"},
      {{2024, 5, 19, 0, 0, 0, 0}, 13, "Sunday"},
      {{2024, 11, 4, 1, 0, 0, 0}, 5, "November 04, 2024"},
      {{2024, 6, 13, 4, 0, 0, 0}, 12, "Thu"},
  };
  for (const Case& c : cases) {
    TimeText out;
    EXPECT_EQ(FormatDate(out, c.t, c.format), 1) << c.text;
    EXPECT_EQ(out.view(), c.text);
  }
}

TEST(FormatDate, DayCounts) {
  struct Case {
    ClockTime t;
    int format;
    int32_t days;
  };
  // Format 15 counts 1 January 1900 as day 1, and format 16 counts within the year. For 5 January
  // 1990, 90 years of 365 days make 32850, the 22 leap days from 1904 to 1988 make 32872, and the
  // 5 days of January give 32877.
  const Case cases[] = {
      {kFriday, 15, 32877},
      {kFriday, 16, 5},
      {{1900, 1, 1, 1, 0, 0, 0}, 15, 1},
      {{1900, 1, 1, 1, 0, 0, 0}, 16, 1},
      {{1900, 3, 1, 4, 0, 0, 0}, 16, 60},  // 1900 is no leap year
      {{2000, 3, 1, 3, 0, 0, 0}, 16, 61},  // 2000 is one
      {{2024, 3, 1, 5, 0, 0, 0}, 16, 61},
      {{2024, 12, 31, 2, 0, 0, 0}, 16, 366},
      {{2023, 12, 31, 0, 0, 0, 0}, 16, 365},
      {{2000, 1, 1, 6, 0, 0, 0}, 15, 36525},
  };
  for (const Case& c : cases) {
    TimeText out;
    // Setting the length first lets the check after the call show that the count came back through
    // the return value alone.
    out.length = 0;
    EXPECT_EQ(FormatDate(out, c.t, c.format), c.days)
        << c.t.year << "-" << c.t.month << "-" << c.t.day << " format " << c.format;
    EXPECT_EQ(out.length, 0u) << "a day count writes no text";
  }
}

TEST(FormatDate, NumbersOutsideTheTableWriteNothing) {
  // 17 is the first number past the last format, 16; -1 and 100 lie further out on either side.
  for (int n : {-1, 17, 100}) {
    TimeText out;
    EXPECT_EQ(FormatDate(out, kFriday, n), 0) << n;
    EXPECT_EQ(out.length, 0u);
  }
}

TEST(DayNumber, DifferencesAreExactGregorianDayCounts) {
  using namespace std::chrono;
  const sys_days epoch = sys_days{year{1899} / December / 31};
  // Only differences from this base are compared, so DayNumber may count from whatever day it
  // likes.
  const int32_t base = DayNumber(1899, 12, 31);
  // The walk takes in 1900, 2100, 2200 and 2300, which are no leap years, and 2000 and 2400, which
  // are.
  for (sys_days d = sys_days{year{1900} / January / 1}; d < sys_days{year{2401} / January / 1};
       d += days{1}) {
    year_month_day ymd{d};
    int y = static_cast<int>(ymd.year());
    int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    int dd = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // An ASSERT ends the test at the first wrong day; one slip in a leap rule would otherwise
    // report every later date.
    ASSERT_EQ(DayNumber(y, m, dd) - base, (d - epoch).count()) << y << "-" << m << "-" << dd;
  }
}

TEST(FormatTime, EveryFormat) {
  struct Case {
    int hour, minute, second, format;
    const char* text;
  };
  // In formats 3 and 4, hours above 12 lose 12, so 13 becomes 1, and "pm" starts at hour 12.
  const Case cases[] = {
      {21, 5, 7, 0, "21:05:07.00"},   {21, 5, 7, 1, "21:05:07"},
      {21, 5, 7, 2, "21:05"},         {21, 5, 7, 3, "9:05:07 pm"},
      {21, 5, 7, 4, "9:05 pm"},       {9, 5, 7, 0, " 9:05:07.00"},  // an hour below 10 gets a blank
      {9, 5, 7, 1, "9:05:07"},        {9, 5, 7, 2, "9:05"},
      {0, 30, 0, 3, "0:30:00 am"},  // midnight stays hour 0
      {0, 30, 0, 4, "0:30 am"},       {12, 30, 0, 3, "12:30:00 pm"},
      {12, 30, 0, 4, "12:30 pm"},     {13, 0, 0, 3, "1:00:00 pm"},
      {11, 59, 59, 3, "11:59:59 am"}, {23, 59, 59, 4, "11:59 pm"},
      {0, 0, 0, 0, " 0:00:00.00"},
  };
  for (const Case& c : cases) {
    ClockTime t = kFriday;
    t.hour = c.hour;
    t.minute = c.minute;
    t.second = c.second;
    TimeText out;
    EXPECT_EQ(FormatTime(out, t, c.format), 1) << c.text;
    EXPECT_EQ(out.view(), c.text);
  }
}

TEST(FormatTime, NumbersOutsideTheTableWriteNothing) {
  // 5 is the first number past the last time format, 4.
  for (int n : {-1, 5, 16}) {
    TimeText out;
    EXPECT_EQ(FormatTime(out, kFriday, n), 0) << n;
    EXPECT_EQ(out.length, 0u);
  }
}

TEST(ReadClock, GivesAPlausibleLocalTime) {
  ClockTime t = ReadClock();
  // The clock is running, so only ranges can be checked. They also pin down the form: a full year
  // and months from 1, unlike C's struct tm, which counts years from 1900 and months from 0. A
  // second of 60 is a leap second.
  EXPECT_GE(t.year, 2020);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.day, 1);
  EXPECT_LE(t.day, 31);
  EXPECT_GE(t.weekday, 0);
  EXPECT_LE(t.weekday, 6);
  EXPECT_LE(t.hour, 23);
  EXPECT_LE(t.minute, 59);
  EXPECT_LE(t.second, 60);
}

}  // namespace
}  // namespace vorin::timefmt
