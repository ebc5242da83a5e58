// The `execute` built-in: program text compiled at run time and run, as statements or as an
// expression, in the running program, with errors optionally trapped.
#pragma once

#include "compiler/bytecode.h"
#include "values/value_cell.h"

namespace vorin::interp {
class Interpreter;
}

namespace vorin::builtins {

// execute(text [, asExpression [, trapErrors]]): `args` first to last, `site` for the first
// argument's subscripts (an array written bare gives its elements as lines).
void Execute(interp::Interpreter& in, const values::ValueCell* const* args, int argc,
             const compiler::CallSite& site, values::ValueCell& result);

}  // namespace vorin::builtins
