// What the array built-ins keep from one call to the next (their handlers are rows of the
// built-in table, declared in builtin_table.h).
#pragma once

namespace vorin::builtins {

// One per interpreter: the side that justify gives the extra fill to, which alternates.
struct StringState {
  int justifySide = 0;
};

}  // namespace vorin::builtins
