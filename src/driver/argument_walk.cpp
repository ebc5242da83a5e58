// The argument walk and command-line assignments.
#include "driver/argument_walk.h"

#include <string>

#include "driver/scan_loop.h"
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
  if (allowRegexAndQuotes && n >= 2 && text.front() == '/' && text.back() == '/') {
    int index = in.regexes.add(text.substr(1, n - 2));
    if (index < 0) in.reporter.report("Out of Memory", 6);
    cell.setRegex(static_cast<uint16_t>(index));
    return;
  }
  if (allowRegexAndQuotes && n >= 2 && text.front() == '"' && text.back() == '"') {
    cell.setText(text.substr(1, n - 2));
    return;
  }
  cell.setText(text);
}

bool assignFromCommandLine(interp::Interpreter& in, std::string_view text) {
  if (text.empty() || !IsNameStart(text[0])) return false;
  size_t eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  // The separator is the longest run of blanks and tabs, '=', blanks and tabs.
  size_t start = eq;
  while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
  size_t end = eq + 1;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  std::string name(text.substr(0, start));
  std::string_view value = text.substr(end);
  vars::LookupResult r = in.variables.LookupVariable(name);
  if (r.index == 0 || r.level != 0) {
    in.reporter.report("Command Line Variable Set - Not Used.", 4);
    return true;
  }
  int index = r.index - 1;
  if (index == vars::kNF) in.fields.ensureSplit();
  ValueCell& cell = in.variables.VariableCell(index);
  if (value.empty()) {
    cell.setText(values::Text());
  } else {
    typeCommandLineValue(in, value, cell, true);
  }
  // The same side effects as an assignment in the program (FS=: changes the splitting).
  vars::AfterAssign(cell, in.assignContext());
  return true;
}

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
      values::AssignKey(argi, next);
    } else if (numeric) {
      argi.setInt(current + 1);
    } else {
      argi.setInt(0);
    }
    values::NumberText buf;
    std::string text(values::CellText(*element, env, buf));
    if (text.empty()) continue;
    if (assignFromCommandLine(in, text)) continue;
    ++files;
    inputs.openInput(text);
    ProcessFile(in, inputs);
    inputs.closeInput();
    if (in.runControl != 0) break;
  }
  if (files == 0) {
    inputs.openStandardInput();
    ProcessFile(in, inputs);
  }
}

}  // namespace vorin::driver
