// The string built-in functions.
#include "builtins/string_builtins.h"

namespace vorin::builtins {

bool CallStringBuiltin(interp::Interpreter&, int, const values::ValueCell* const*, int,
                       values::ValueCell&) {
  return false;  // none of them has been written yet
}

}  // namespace vorin::builtins
