// What the numeric built-ins and the clock-reading built-ins (srand, sdate, stime) keep between
// calls, and the random-number generator's step. The handlers are rows of the built-in table
// (builtin_table.h): the numeric ones in numeric_builtins.cpp, sdate and stime in
// time_builtins.cpp.
#pragma once

#include <cstdint>

#include "timefmt/date_time.h"

namespace vorin::builtins {

// The random-number state (1 at the start of a run), and the clock that srand, sdate and stime
// read (tests put a fixed time here). One per interpreter.
struct NumericState {
  uint32_t randomState = 1;
  timefmt::ClockTime (*readClock)() = timefmt::ReadClock;
};

// One draw of the generator: advances `state` and gives a number from 0 to 32767.
inline uint32_t NextRandom(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return (state >> 16) & 0x7FFFu;
}

}  // namespace vorin::builtins
