// Arrays: the ordered multi-level key table that a cell's `keys` points at.
#pragma once

#include "values/value_cell.h"

namespace vorin::values {

struct ArrayTable;

}  // namespace vorin::values
