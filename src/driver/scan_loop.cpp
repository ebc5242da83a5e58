// The scan loop.
#include "driver/scan_loop.h"

#include "interp/vm.h"
#include "regex/program.h"

namespace vorin::driver {

namespace {

using values::Code;
using values::ValueCell;
using values::ValueKind;

// NR and FNR count 32-bit with wrap-around; they are Integers unless a program assigned them
// something else, which the general addition converts first.
inline void CountRecord(ValueCell& counter, const values::ConvertEnv& env) {
  if (counter.kind == ValueKind::Integer) [[likely]] {
    counter.value.i = static_cast<int32_t>(static_cast<uint32_t>(counter.value.i) + 1u);
  } else {
    values::AddToInteger(counter, 1, env);
  }
}

// A GROUP run: one automaton for all members, compiled at first use; the member that matched
// runs its action, or the next member's that has one.
bool RunGroup(interp::Interpreter& in, interp::CompiledRule& rule) {
  frontend::GroupEntry& group = *rule.entry->group;
  if (!rule.group) {
    // Between rules no line is in force (a pattern before this rule leaves its own).
    in.reporter.location().currentActionLine = 0;
    std::vector<std::string_view> texts(group.texts.begin(), group.texts.end());
    regex::ProgramPtr p = regex::CompileExpressions(texts, &in.expansion);
    if (!p) in.reporter.fatal("Unable to compile regular Expression", 4);
    rule.group = regex::ProgramHandle(std::move(p));
  }
  const regex::RegexProgram& program = *rule.group;
  regex::SearchResult r = in.search(program, in.fields.recordText());
  in.variables.VariableCell(vars::kNG).setInt(r.found() ? r.accept : 0);
  if (!r.found()) {
    in.lastMatchStart = -1;
    in.lastMatchLength = 0;
    return false;
  }
  in.lastMatchStart = r.start;
  in.lastMatchLength = r.length;
  for (size_t m = static_cast<size_t>(r.accept - 1); m < rule.memberActions.size(); ++m) {
    if (rule.memberActions[m]) {
      in.vm->run(*rule.memberActions[m]);
      break;
    }
  }
  return true;
}

// The rules against the current record; true when some rule matched.
bool RunRules(interp::Interpreter& in) {
  bool matched = false;
  // The rule list does not change while records are read (execute compiles units of its own).
  interp::CompiledRule* const rules = in.compiled.rules.data();
  const size_t count = in.compiled.rules.size();
  for (size_t i = 0; i < count; ++i) {
    interp::CompiledRule& rule = rules[i];
    frontend::RuleEntry& entry = *rule.entry;
    if (entry.group) {
      matched |= RunGroup(in, rule);
    } else if (!rule.start) {
      if (rule.action) in.vm->run(*rule.action);
      matched = true;
    } else if (entry.inRange) {
      if (rule.action) in.vm->run(*rule.action);
      matched = true;
      if (rule.stop && in.vm->evaluatePattern(*rule.stop)) entry.inRange = false;
    } else if (in.vm->evaluatePattern(*rule.start)) {
      if (in.runControl == Code::None && rule.action) in.vm->run(*rule.action);
      matched = true;
      if (rule.stop) entry.inRange = true;
    }
    if (in.runControl == Code::None) continue;
    if (in.runControl == Code::Cycle) {  // cycle: the rules again, on the same record
      in.runControl = Code::None;
      i = static_cast<size_t>(-1);
      continue;
    }
    break;
  }
  return matched;
}

void ScanRecords(interp::Interpreter& in, builtins::InputFiles& inputs) {
  const values::ConvertEnv& env = in.convertEnv();
  in.reporter.location().lineCounter = 0;
  ValueCell& nr = in.variables.VariableCell(vars::kNR);
  ValueCell& fnr = in.variables.VariableCell(vars::kFNR);
  ValueCell& cycleCount = in.variables.VariableCell(vars::kCYCLE_COUNT);
  fnr.setInt(0);
  std::string_view record;
  while (inputs.readMainRecord(record)) {
    CountRecord(nr, env);
    CountRecord(fnr, env);
    inputs.warnIfNulDropped();
    in.fields.setInputRecord(record);
    cycleCount.setInt(1);
    for (;;) {
      bool matched = RunRules(in);
      if (in.runControl != Code::None || matched) break;
      for (const auto& unit : in.compiled.nomatch) {
        in.vm->run(*unit);
        if (in.runControl != Code::None) break;
      }
      // A cycle in a NOMATCH action runs the rules again on the same record, as anywhere else
      // (MAX_CYCLE bounds it: the executor turns one cycle too many into next).
      if (in.runControl != Code::Cycle) break;
      in.runControl = Code::None;
    }
    // Patterns leave their line in force; reading the next record is outside every rule. (The
    // fields are let go by the next setInputRecord, or below when the scan ends.)
    in.reporter.location().currentActionLine = 0;
    if (in.runControl == Code::Next) {
      in.runControl = Code::None;
    } else if (in.runControl != Code::None) {
      break;
    }
  }
  // After the scan of a file (its end, endfile or exit) the record is empty, as NF is 0: FINAL
  // and END actions see no record.
  in.fields.setRecord(std::string_view());
  in.fields.clearFields();
}

}  // namespace

void RunActions(interp::Interpreter& in, const std::vector<std::unique_ptr<compiler::Unit>>& list) {
  for (const auto& unit : list) {
    in.vm->run(*unit);
    if (in.runControl == Code::Exit) return;
    in.runControl = Code::None;
  }
}

void ProcessFile(interp::Interpreter& in, builtins::InputFiles& inputs) {
  RunActions(in, in.compiled.initial);
  bool exitNoted = in.runControl == Code::Exit;
  // An exit or endfile in an INITIAL action is honoured before any record is read.
  bool skipRecords = exitNoted || in.runControl == Code::EndFile;
  in.runControl = Code::None;
  if (in.compiled.rules.empty() && in.compiled.final.empty() && in.compiled.end.empty()) {
    in.runControl = exitNoted ? Code::Exit : Code::None;
    return;
  }
  if (!skipRecords) {
    ScanRecords(in, inputs);
    exitNoted = exitNoted || in.runControl == Code::Exit;
  }
  in.runControl = Code::None;
  RunActions(in, in.compiled.final);
  in.runControl = (in.runControl != Code::None || exitNoted) ? Code::Exit : Code::None;
}

}  // namespace vorin::driver
