// The string built-in functions, called by the dispatcher with their arguments first to last.
#pragma once

#include <cstdint>

#include "values/value_cell.h"

namespace vorin::interp {
class Interpreter;
}

namespace vorin::builtins {

// What the string built-ins keep from one call to the next, one per interpreter: the side that
// justify gives the extra fill to, which alternates.
struct StringState {
  int justifySide = 0;
};

// Runs built-in `number` when it is one of the string built-ins and returns true; the value goes
// to `result`. Arguments that must be variables (arrays, receiving variables) are the
// variables' own cells. `argSubscripts` holds the arguments' subscript counts (one byte per
// argument, 0 for one written without subscripts; may be null): rotate turns the chain of the
// level its argument was written with (without them, an element's last level). False for any
// other number.
bool CallStringBuiltin(interp::Interpreter& in, int number, const values::ValueCell* const* args,
                       int argc, values::ValueCell& result, const uint8_t* argSubscripts,
                       StringState& state);

}  // namespace vorin::builtins
