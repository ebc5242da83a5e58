// Arrays: the ordered multi-level key table.
#include "values/array.h"

namespace vorin::values {

// The full table arrives with the array work; until then no cell ever holds one.
struct ArrayTable {};

void FreeArray(ArrayTable* t) { delete t; }

}  // namespace vorin::values
