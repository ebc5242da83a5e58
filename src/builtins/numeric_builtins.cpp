// The numeric built-in functions.
#include "builtins/numeric_builtins.h"

namespace vorin::builtins {

bool CallNumericBuiltin(interp::Interpreter&, int, const values::ValueCell* const*, int,
                       values::ValueCell&) {
  return false;  // none of them has been written yet
}

}  // namespace vorin::builtins
