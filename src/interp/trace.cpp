// The statement trace, as Lua's ldebug holds its hooks: TRACE selects the statements whose keyword
// and value are reported on the diagnostic stream with the location lines.
#include "interp/vm.h"

#include <string>

#include "interp/interpreter.h"
#include "regex/constant_table.h"

namespace vorin::interp {

using values::CellText;
using values::NumberText;
using values::ValueCell;
using values::ValueKind;

namespace {

// The keywords of the statements that trace, by TraceWord.
const char* const kTraceWords[] = {"", "if", "while", "do", "for", "switch"};
static_assert(sizeof kTraceWords / sizeof kTraceWords[0] == compiler::kTraceSwitch + 1);

}  // namespace

bool Vm::traceOnSlow() const {
  const ValueCell& t = *traceCell_;
  switch (t.kind) {
    case ValueKind::None:
      return false;
    case ValueKind::Integer:
      return (t.value.i & 0xFFFF) != 0;
    default:
      return true;
  }
}

void Vm::trace(std::string_view keyword, const ValueCell* value) {
  const ValueCell& t = *traceCell_;
  bool on = false;
  switch (t.kind) {
    case ValueKind::Regex: {
      const regex::RegexProgram& p = in_.regexConstant(t.value.re);
      on = regex::SearchProgram(p, keyword, false, regex::IsAnchored(p), true).found();
      break;
    }
    case ValueKind::String:
      on = t.textView() == keyword;
      break;
    case ValueKind::Char:
      on = t.value.ch != 0;
      break;
    case ValueKind::Integer:
      on = (t.value.i & 0xFFFF) != 0;
      break;
    case ValueKind::Float:
      on = t.value.f != 0.0;
      break;
    case ValueKind::None:
      break;
  }
  if (!on) return;
  std::string out = "Stmt Trace: ";
  out += keyword;
  out += "\nStmt Value: ";
  if (value) {
    NumberText buf;
    out += CellText(ScalarOf(*value), in_.convertEnv(), buf);
  }
  out += '\n';
  out += in_.reporter.locationLines();
  in_.reporter.writeDiagnostic(out);
}

void Vm::traceStatement(uint8_t word, const ValueCell* value) {
  trace(kTraceWords[word], value);
}

}  // namespace vorin::interp
