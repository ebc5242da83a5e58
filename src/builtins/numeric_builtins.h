// The numeric built-in functions, called by the dispatcher with their arguments first to last.
#pragma once

#include "values/value_cell.h"

namespace vorin::interp {
class Interpreter;
}

namespace vorin::builtins {

// Runs built-in `number` when it is one of the numeric built-ins and returns true; the value goes
// to `result`. Arguments that must be variables (arrays, receiving variables) are the
// variables' own cells. False for any other number.
bool CallNumericBuiltin(interp::Interpreter& in, int number, const values::ValueCell* const* args,
                       int argc, values::ValueCell& result);

}  // namespace vorin::builtins
