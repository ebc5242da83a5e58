// The numeric built-in functions, called by the dispatcher with their arguments first to last,
// and the date and time built-ins sdate and stime.
#pragma once

#include <cstdint>

#include "timefmt/date_time.h"
#include "values/value_cell.h"

namespace vorin::interp {
class Interpreter;
}

namespace vorin::builtins {

// What the numeric built-ins keep between calls: the random-number state (1 at the start of a
// run), and the clock that srand, sdate and stime read (tests put a fixed time here).
struct NumericState {
  uint32_t randomState = 1;
  timefmt::ClockTime (*readClock)() = timefmt::ReadClock;
};

// One draw of the generator: advances `state` and gives a number from 0 to 32767.
inline uint32_t NextRandom(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return (state >> 16) & 0x7FFFu;
}

// Runs built-in `number` when it is one of the numeric built-ins (or sdate/stime) and returns
// true; the value goes to `result`. `state` is the caller's, one per interpreter.
bool CallNumericBuiltin(interp::Interpreter& in, int number, const values::ValueCell* const* args,
                        int argc, values::ValueCell& result, NumericState& state);

}  // namespace vorin::builtins
