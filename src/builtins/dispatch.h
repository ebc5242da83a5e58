// The built-in dispatcher: the 53 built-in functions by number, called by the virtual machine
// with their arguments on the evaluation stack, and run through the built-in table.
#pragma once

#include "builtins/array_builtins.h"
#include "builtins/format.h"
#include "builtins/input_files.h"
#include "builtins/numeric_builtins.h"
#include "builtins/output_files.h"
#include "compiler/bytecode.h"
#include "interp/interpreter.h"

namespace vorin::builtins {

class Builtins final : public interp::BuiltinHandler {
 public:
  explicit Builtins(interp::Interpreter& in);
  Builtins(const Builtins&) = delete;
  Builtins& operator=(const Builtins&) = delete;

  void callBuiltin(int number, const compiler::CallSite& site) override;
  void switchInput(const values::ValueCell& filename) override { inputs_.switchInput(filename); }

  // Runs built-in `number` on arguments already evaluated, in the form its table row asks for.
  // The value goes to `result`; pd_sym and ud_sym return the variable's own cell instead (else
  // null). A number outside the table ends the run: "Bad Function Call - Internal Error.".
  values::ValueCell* run(int number, const values::ValueCell* const* args, int argc,
                         const compiler::CallSite& site, values::ValueCell& result);

  OutputFiles& outputs() { return outputs_; }
  InputFiles& inputs() { return inputs_; }
  Formatter& formatter() { return formatter_; }
  NumericState& numeric() { return numeric_; }
  StringState& strings() { return strings_; }

 private:
  // The frequent built-ins, run straight from the stack without the table's argument array
  // (dispatch.cpp), each in a function of its own so that a call pays only for what its own
  // built-in needs. Entered only without a trace to offer; a call they do not handle (an unusual
  // argument count) takes the general way from there.
  void callLength(const compiler::CallSite& site);
  void callIndex(const compiler::CallSite& site);
  void callSubstr(const compiler::CallSite& site);
  void callChangeCase(int number, const compiler::CallSite& site);
  void callPrint(const compiler::CallSite& site);
  void callFormat(int number, const compiler::CallSite& site);
  void callOnCells(int number, const compiler::CallSite& site);
  void callGeneral(int number, const compiler::CallSite& site);

  interp::Interpreter& in_;
  OutputFiles outputs_;
  InputFiles inputs_;
  Formatter formatter_;
  NumericState numeric_;  // the random-number generator's state and the clock
  StringState strings_;   // justify's alternating side
};

}  // namespace vorin::builtins
