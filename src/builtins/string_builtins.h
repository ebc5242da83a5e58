// The string built-in functions, called by the dispatcher with their arguments first to last.
#pragma once

#include <cstdint>

#include "values/value_cell.h"

namespace vorin::interp {
class Interpreter;
}

namespace vorin::builtins {

// Runs built-in `number` when it is one of the string built-ins and returns true; the value goes
// to `result`. Arguments that must be variables (arrays, receiving variables) are the
// variables' own cells. False for any other number.
bool CallStringBuiltin(interp::Interpreter& in, int number, const values::ValueCell* const* args,
                       int argc, values::ValueCell& result);

// The same with the arguments' subscript counts (one byte per argument, 0 for an argument written
// without subscripts; may be null). Only rotate reads them: the chain it turns is the one of the
// level its argument was written with. Without them an element turns the chain of its last level.
bool CallStringBuiltin(interp::Interpreter& in, int number, const values::ValueCell* const* args,
                       int argc, values::ValueCell& result, const uint8_t* argSubscripts);

// justify alternates the side that receives the extra fill from one call to the next; this puts
// the alternation of `in` back to its first state (a fresh run starts there by itself).
void ResetJustifySide(const interp::Interpreter& in);

}  // namespace vorin::builtins
