// The built-in dispatcher: the 53 built-in functions by number, called by the virtual machine
// with their arguments on the evaluation stack.
#pragma once

#include <memory>

#include "builtins/format.h"
#include "builtins/input_files.h"
#include "builtins/numeric_builtins.h"
#include "builtins/string_builtins.h"
#include "builtins/output_files.h"
#include "interp/interpreter.h"

namespace vorin::builtins {

class Builtins final : public interp::BuiltinHandler {
 public:
  explicit Builtins(interp::Interpreter& in);
  Builtins(const Builtins&) = delete;
  Builtins& operator=(const Builtins&) = delete;

  void callBuiltin(int number, const compiler::CallSite& site) override;
  void switchInput(const values::ValueCell& filename) override { inputs_.switchInput(filename); }

  OutputFiles& outputs() { return outputs_; }
  InputFiles& inputs() { return inputs_; }

 private:
  interp::Interpreter& in_;
  OutputFiles outputs_;
  InputFiles inputs_;
  Formatter formatter_;
  NumericState numeric_;  // the random-number generator's state
  StringState strings_;   // justify's alternating side
};

}  // namespace vorin::builtins
