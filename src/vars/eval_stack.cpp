// The evaluation stack's two failure reports.
#include "vars/eval_stack.h"

namespace vorin::vars {

void EvalStack::overflow() {
  reporter_.fatal("Stack Overflow", 6);
}

void EvalStack::underflow() {
  reporter_.fatal("Stack Underflow", 4);
}

}  // namespace vorin::vars
