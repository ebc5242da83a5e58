// The argument walk and command-line assignments.
#include "driver/argument_walk.h"

#include <string>

#include "driver/scan_loop.h"
#include "regex/automata.h"
#include "regex/program.h"
#include "values/array.h"

namespace vorin::driver {

using values::ValueCell;
using values::ValueKind;

namespace {

bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

void typeCommandLineValue(interp::Interpreter& in, std::string_view text, ValueCell& cell,
                          bool allowRegexAndQuotes) {
  // The number must cover the whole text: `12` is stored as a number, but `12abc` falls through to
  // plain text.
  size_t n = text.size();
  values::NumberMatch m = values::MatchNumber(text);
  if (n > 0 && m.alternative != 0 && m.length == n) {
    if (m.alternative == 1) {
      cell.setInt(values::DecimalToInt32(text));
    } else {
      cell.setFloat(values::TextToNumber(text));
    }
    return;
  }
  // The length test keeps a lone `/` from serving as both delimiters; `//` gives an empty
  // expression.
  if (allowRegexAndQuotes && n >= 2 && text.front() == '/' && text.back() == '/') {
    int index = in.regexes.add(text.substr(1, n - 2));
    if (index < 0) in.reporter.fatal("Out of Memory", 6);
    cell.setRegex(static_cast<uint16_t>(index));
    return;
  }
  if (allowRegexAndQuotes && n >= 2 && text.front() == '"' && text.back() == '"') {
    // A number inside quotes stays text, because the quotes keep it from matching as a number
    // above.
    cell.setText(text.substr(1, n - 2));
    return;
  }
  cell.setText(text);
}

bool assignFromCommandLine(interp::Interpreter& in, std::string_view text) {
  // Text that starts with a digit, a dot or a slash is never an assignment, so `./a=b` is treated
  // as a file name.
  if (text.empty() || !IsNameStart(text[0])) return false;
  // The separator is the first, longest match of blanks and tabs, '=', blanks and tabs.
  const regex::RegexProgram& separator = regex::AssignmentAutomaton();
  regex::SearchResult m = regex::SearchProgram(separator, text, true, false, true);
  if (!m.found()) return false;
  // For `FS = :` the match covers ` = `, which leaves the name `FS` and the value `:`.
  std::string name(text.substr(0, static_cast<size_t>(m.start)));
  std::string_view value = text.substr(static_cast<size_t>(m.start) + m.length);
  // No function runs during the walk, so only globals can be found.
  ValueCell* found = in.findVariable(name);
  if (!found) {
    in.reporter.fatal("Command Line Variable Set - Not Used.", 4);
    // Reported as handled, so the walk does not go on to open the text as a file.
    return true;
  }
  ValueCell& cell = *found;
  if (value.empty()) {
    cell.setText(values::Text());
  } else {
    typeCommandLineValue(in, value, cell, true);
  }
  // The same side effects as an assignment in the program (FS=: changes the splitting).
  vars::AfterAssign(cell, in.assignContext());
  return true;
}

// Looks up ARGV[ARGI] afresh in each round, so changes to either variable take effect on the next
// one. An ARGI of integer 0 or one without an element ends the walk.
void ArgumentWalk(interp::Interpreter& in, builtins::InputFiles& inputs) {
  vars::VariableTable& vars = in.variables;
  const values::ConvertEnv& env = in.convertEnv();
  ValueCell& argi = vars.VariableCell(vars::kARGI);
  int files = 0;
  for (;;) {
    if (argi.kind == ValueKind::Integer && argi.value.i == 0) break;
    ValueCell& argv = vars.VariableCell(vars::kARGV);
    values::KeyRef key = values::KeyOf(argi, env);
    ValueCell* element = values::FindElement(argv, key);
    if (!element) break;
    // Advance ARGI to the element's successor in ARGV's order, before the element is used.
    values::ArrayKey next;
    bool numeric = !key.isText;
    int32_t current = key.number;
    if (values::NextElement(argv, std::span<const values::KeyRef>(&key, 1), &next)) {
      // Moving on before the element is used means that an ARGI set while it is handled is not
      // overwritten.
      values::AssignKey(argi, next);
    } else if (numeric) {
      // After the last element a numeric index steps one past it, say 3 to 4, and the next lookup
      // fails. A text index has no such successor and becomes 0, which stops the loop.
      argi.setInt(current + 1);
    } else {
      argi.setInt(0);
    }
    values::NumberText buf;
    std::string text(values::CellText(*element, env, buf));
    if (text.empty()) continue;
    if (assignFromCommandLine(in, text)) continue;
    // Assignments and empty elements are not counted, so a command line with assignments alone
    // still reads standard input.
    ++files;
    inputs.openInput(text);
    ProcessFile(in, inputs);
    inputs.closeInput();
    if (in.runControl != values::Code::None) break;
  }
  if (files == 0) {
    inputs.openStandardInput();
    ProcessFile(in, inputs);
  }
}

}  // namespace vorin::driver
