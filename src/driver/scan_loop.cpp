// The scan loop.
#include "driver/scan_loop.h"

#include "interp/vm.h"
#include "regex/program.h"

namespace vorin::driver {

namespace {

using values::ValueCell;
using values::ValueKind;

void Increment(ValueCell& c, const values::ConvertEnv& env) {
  if (c.kind != ValueKind::Integer) values::ConvertInPlace(c, ValueKind::Integer, env);
  c.value.i = static_cast<int32_t>(static_cast<uint32_t>(c.value.i) + 1u);
}

// A GROUP run: one automaton for all members, compiled at first use; the member that matched
// runs its action, or the next member's that has one.
bool RunGroup(interp::Interpreter& in, interp::CompiledRule& rule) {
  frontend::GroupEntry& group = *rule.entry->group;
  if (!rule.group) {
    std::vector<std::string_view> texts(group.texts.begin(), group.texts.end());
    regex::ProgramPtr p = regex::CompileExpressions(texts, &in.expansion);
    if (!p) in.reporter.report("Unable to compile regular Expression", 4);
    rule.group = regex::ProgramHandle(std::move(p));
  }
  const regex::RegexProgram& program = *rule.group;
  regex::SearchResult r = regex::SearchProgram(program, in.fields.recordText(), in.longestMatch(),
                                               regex::IsAnchored(program), true);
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

// A pattern that is one regular-expression constant: its index, else -1. Such a pattern is
// tested by the engine directly, with the same effects as the machine's test of the record.
int BareRegexPattern(const interp::Unit& unit) {
  int index = -1;
  for (const interp::Instr& i : unit.code) {
    if (i.op == interp::Op::Line) continue;
    if (i.op == interp::Op::PushRegexMatch && index < 0) {
      index = i.b;
      continue;
    }
    if (i.op == interp::Op::End) return index;
    return -1;
  }
  return -1;
}

bool TestPattern(interp::Interpreter& in, interp::CompiledRule& rule, const interp::Unit& unit,
                 bool start) {
  int& bare = start ? rule.startRegex : rule.stopRegex;
  if (bare == -2) bare = BareRegexPattern(unit);
  if (bare < 0) return in.vm->evaluatePattern(unit);
  if (!(start ? rule.startProgram : rule.stopProgram)) {
    regex::ProgramHandle p = in.regexes.program(static_cast<uint16_t>(bare), &in.expansion);
    if (!p) {
      in.reporter.location().currentActionLine = 0;
      in.reporter.report("Unable to compile regular Expression", 4);
    }
    (start ? rule.startProgram : rule.stopProgram) = p.get();
  }
  const regex::RegexProgram& program = *(start ? rule.startProgram : rule.stopProgram);
  in.reporter.location().currentActionLine = 0;
  regex::SearchResult r = regex::SearchProgram(program, in.fields.recordText(), in.longestMatch(),
                                               regex::IsAnchored(program), true);
  in.lastMatchStart = r.found() ? r.start : -1;
  in.lastMatchLength = r.found() ? r.length : 0;
  return r.found();
}

// The rules against the current record; true when some rule matched.
bool RunRules(interp::Interpreter& in) {
  bool matched = false;
  std::vector<interp::CompiledRule>& rules = in.compiled.rules;
  for (size_t i = 0; i < rules.size(); ++i) {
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
      if (rule.stop && TestPattern(in, rule, *rule.stop, false)) entry.inRange = false;
    } else if (TestPattern(in, rule, *rule.start, true)) {
      if (in.runControl == 0 && rule.action) in.vm->run(*rule.action);
      matched = true;
      if (rule.stop) entry.inRange = true;
    }
    if (in.runControl == 0) continue;
    if (in.runControl == 87) {  // cycle: the rules again, on the same record
      in.runControl = 0;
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
    Increment(nr, env);
    Increment(fnr, env);
    in.fields.setRecord(record);
    cycleCount.setInt(1);
    bool matched = RunRules(in);
    if (in.runControl == 0 && !matched) {
      for (const auto& unit : in.compiled.nomatch) {
        in.vm->run(*unit);
        if (in.runControl != 0) break;
      }
    }
    in.fields.clearFields();
    if (in.runControl == 72) {
      in.runControl = 0;
    } else if (in.runControl != 0) {
      return;
    }
  }
}

}  // namespace

void RunActions(interp::Interpreter& in, const std::vector<std::unique_ptr<interp::Unit>>& list) {
  for (const auto& unit : list) {
    in.vm->run(*unit);
    if (in.runControl == 73) return;
    in.runControl = 0;
  }
}

void ProcessFile(interp::Interpreter& in, builtins::InputFiles& inputs) {
  RunActions(in, in.compiled.initial);
  bool exitNoted = in.runControl == 73;
  // An exit or endfile in an INITIAL action is honoured before any record is read.
  bool skipRecords = exitNoted || in.runControl == 86;
  in.runControl = 0;
  if (in.compiled.rules.empty() && in.compiled.final.empty() && in.compiled.end.empty()) {
    in.runControl = exitNoted ? 1 : 0;
    return;
  }
  if (!skipRecords) {
    ScanRecords(in, inputs);
    exitNoted = exitNoted || in.runControl == 73;
  }
  in.runControl = 0;
  RunActions(in, in.compiled.final);
  in.runControl = (in.runControl != 0 || exitNoted) ? 1 : 0;
}

}  // namespace vorin::driver
