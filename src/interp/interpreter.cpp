// The interpreter's state: wiring the subsystems together, loading a compiled program, and the
// side effects of assignments to the record, fields and separators.
#include "interp/interpreter.h"

#include "compiler/codegen.h"
#include "interp/vm.h"

namespace vorin::interp {

using values::ValueCell;
using values::ValueKind;

Interpreter::Interpreter()
    : strings(reporter),
      variables(reporter),
      stack(reporter),
      assign_{values::ConvertEnv{}, reporter, nullptr} {
  values::LocationState& loc = reporter.location();
  loc.filename = &variables.VariableCell(vars::kFILENAME);
  loc.fnr = &variables.VariableCell(vars::kFNR);
  env_.ofmt = &variables.VariableCell(vars::kOFMT);
  env_.regexSources = &regexes.sources;
  assign_.env = env_;
  assign_.hooks = &hooks;
  vars::MarkAssignHooks(variables);
  fields.bind({&variables.VariableCell(vars::kNF), &variables.VariableCell(vars::kOFS),
               &variables.VariableCell(vars::kRETAIN_FS), env_});
  matchedText.name = matchedTextName_.rep();
  matchedText.persistent = 1;
  vars::MarkAssignHook(matchedText);
  vm = std::make_unique<Vm>(*this);
}

Interpreter::~Interpreter() {
  graveyard.close();
}

namespace {

std::vector<std::unique_ptr<Unit>> Units(const std::vector<const compiler::Stmt*>& list,
                                         const frontend::StringConstantTable& strings) {
  std::vector<std::unique_ptr<Unit>> out;
  for (const compiler::Stmt* s : list)
    out.push_back(compiler::GenerateUnit(*s, compiler::UnitMode::Action, strings));
  return out;
}

// Texts one of which every match of `p` contains, when there are at most a few: the strings the
// automaton can step through from its start state, followed as far as they stay few (up to
// kMaxDepth characters, or a shorter string where a match can end). A record that holds none of
// them cannot match, which spares the search its attempts from every origin. Only for automata
// whose search cannot already skip to a single start character, and without start anchors or
// paired classes (their steps depend on more than the state and the character).
std::vector<std::string> RequiredTexts(const regex::RegexProgram& p) {
  constexpr size_t kMaxNeedles = 4;
  constexpr size_t kMaxDepth = 8;
  if (p.anchored || p.pairClasses || p.singleStartChar >= 0 || !p.literal.empty()) return {};
  for (const regex::RegexState& st : p.states) {
    if (st.hasStartAnchor) return {};
  }
  struct Node {
    std::string text;
    uint32_t state;
  };
  std::vector<Node> frontier{{std::string(), 0}};
  std::vector<std::string> needles;
  auto step = [&](uint32_t state, int c) {
    regex::StepMemory memory;
    return regex::StepProgram(p, state, c, false, memory);
  };
  for (size_t depth = 0; depth < kMaxDepth && !frontier.empty(); ++depth) {
    std::vector<Node> next;
    std::vector<std::string> ends;  // strings after which a match can end
    bool tooMany = false;
    for (const Node& n : frontier) {
      if (p.states[n.state].accept || step(n.state, regex::kEndOfSubject) != regex::kNoState) {
        ends.push_back(n.text);
        continue;
      }
      for (int c = 0; c < 256; ++c) {
        uint32_t t = step(n.state, c);
        if (t == regex::kNoState) continue;
        next.push_back({n.text + static_cast<char>(c), t});
        if (needles.size() + ends.size() + next.size() > kMaxNeedles) {
          tooMany = true;
          break;
        }
      }
      if (tooMany) break;
    }
    if (tooMany) break;  // the strings of this depth are the needles
    needles.insert(needles.end(), ends.begin(), ends.end());
    frontier = std::move(next);
  }
  for (const Node& n : frontier) needles.push_back(n.text);
  for (const std::string& t : needles) {
    if (t.empty()) return {};
  }
  return needles;
}

}  // namespace

void Interpreter::load(compiler::Program p) {
  program = std::move(p);
  CompiledProgram c;
  frontend::RuleLists& rules = program.rules;
  c.begin = Units(rules.beginList, strings);
  c.end = Units(rules.endList, strings);
  c.initial = Units(rules.initialList, strings);
  c.final = Units(rules.finalList, strings);
  c.nomatch = Units(rules.nomatchList, strings);
  for (frontend::RuleEntry& entry : rules.ruleList) {
    CompiledRule r;
    r.entry = &entry;
    if (entry.startPattern) {
      r.start = GeneratePattern(*entry.startPattern, strings, entry.startLine);
    }
    if (entry.stopPattern) r.stop = GeneratePattern(*entry.stopPattern, strings, entry.stopLine);
    if (entry.action)
      r.action = compiler::GenerateUnit(*entry.action, compiler::UnitMode::Action, strings);
    if (entry.group) {
      for (const compiler::Stmt* a : entry.group->actions) {
        r.memberActions.push_back(
            a ? compiler::GenerateUnit(*a, compiler::UnitMode::Action, strings) : nullptr);
      }
    }
    c.rules.push_back(std::move(r));
  }
  for (int i = 0; i < program.functions.size(); ++i) {
    CompiledFunction f;
    f.definition = &program.functions[i];
    for (uint8_t mark : f.definition->arrayParam) f.arrayParams = f.arrayParams || mark != 0;
    if (f.definition->body) {
      f.body = compiler::GenerateUnit(*f.definition->body, compiler::UnitMode::Action, strings, 1);
    }
    c.functions.push_back(std::move(f));
  }
  if (program.defaultAction) {
    c.defaultAction =
        compiler::GenerateUnit(*program.defaultAction, compiler::UnitMode::Action, strings);
  }
  compiled = std::move(c);
}

// --- side effects of assignments ---

void InputHooks::afterAssign(ValueCell& target) {
  Interpreter& in = in_;
  if (target.isField) {
    int n = in.fields.indexOf(target);
    if (n < 0 || n >= input::FieldTable::kFieldCount) return;  // a field's flag on another cell
    if (n == 0) {
      in.fields.recordAssigned();
    } else {
      in.fields.fieldChanged(n);
    }
    return;
  }
  if (&target == &in.matchedText) {
    if (in.lastMatchStart >= 0) {
      values::NumberText buf;
      std::string_view text = values::CellText(target, in.convertEnv(), buf);
      in.fields.matchAssigned(static_cast<size_t>(in.lastMatchStart), in.lastMatchLength, text);
    }
    return;
  }
  vars::VariableTable& v = in.variables;
  if (&target == &v.VariableCell(vars::kFS)) {
    if (!in.fields.assignSeparator(target, in.separatorCompiler)) {
      in.reporter.fatal("Unable to compile regular Expression", 4);
    }
    return;
  }
  if (&target == &v.VariableCell(vars::kRS)) {
    values::NumberText buf;
    in.recordSeparator.set(values::CellText(target, in.convertEnv(), buf));
    return;
  }
  if (&target == &v.VariableCell(vars::kFILENAME)) {
    if (in.builtins) in.builtins->switchInput(target);
    return;
  }
  // NF needs nothing beyond what the field table keeps itself.
}

// --- {name} and {$n} inside regular expressions ---

ValueCell* Interpreter::findVariable(std::string_view name) {
  vars::LookupResult r = variables.LookupVariable(name);
  if (r.index == 0) return nullptr;
  if (r.level > 0) return &variables.LocalCell(r.level, r.index - 1);
  return &globalCell(r.index - 1);
}

const regex::RegexProgram& Interpreter::regexConstant(uint16_t index) {
  if (index >= regexCache_.size()) regexCache_.resize(index + 1u, nullptr);
  const regex::RegexProgram*& p = regexCache_[index];
  if (!p) {
    regex::ProgramHandle h = regexes.program(index, &expansion);
    if (!h) reporter.fatal("Unable to compile regular Expression", 4);
    p = h.get();
  }
  return *p;
}

regex::ProgramHandle Interpreter::cellExpression(const ValueCell& cell) {
  regex::ProgramHandle p = regex::CompileCellExpression(cell, env_, regexes, &expansion);
  if (!p) reporter.fatal("Unable to compile regular Expression", 4);
  return p;
}

const Interpreter::RecordPattern& Interpreter::recordPattern(uint16_t index) {
  if (index < recordPatterns_.size() && recordPatterns_[index].program) [[likely]] {
    return recordPatterns_[index];
  }
  const regex::RegexProgram& p = regexConstant(index);
  if (index >= recordPatterns_.size()) recordPatterns_.resize(index + 1u);
  RecordPattern& pattern = recordPatterns_[index];
  pattern.needles = RequiredTexts(p);
  pattern.program = &p;
  return pattern;
}

bool Interpreter::matchRecord(uint16_t index) {
  const RecordPattern& pattern = recordPattern(index);
  const regex::RegexProgram& p = *pattern.program;
  std::string_view record = fields.recordText();
  if (!p.literal.empty() && !p.anchored) {
    // A fixed string: its first occurrence is the match, whatever LONGEST_EXP says (the search
    // would find the same, one call further down).
    size_t at = record.find(p.literal);
    lastMatchStart = at != record.npos ? static_cast<long>(at) : -1;
    lastMatchLength = at != record.npos ? p.literal.size() : 0;
    return at != record.npos;
  }
  if (!pattern.needles.empty()) {
    bool possible = false;
    for (const std::string& needle : pattern.needles) {
      if (record.find(needle) != record.npos) {
        possible = true;
        break;
      }
    }
    if (!possible) {
      lastMatchStart = -1;
      lastMatchLength = 0;
      return false;
    }
  }
  const ValueCell& longest = variables.VariableCell(vars::kLONGEST_EXP);
  const bool longestMatch = longest.kind == ValueKind::Integer
                                ? longest.value.i != 0
                                : values::CellToInteger(longest, env_) != 0;
  regex::SearchResult r = regex::SearchProgram(p, record, longestMatch, p.anchored, true);
  lastMatchStart = r.found() ? r.start : -1;
  lastMatchLength = r.found() ? r.length : 0;
  return r.found();
}

bool Expansion::variableText(std::string_view name, std::string& out) {
  ValueCell* c = in_.findVariable(name);
  if (!c) return false;
  values::NumberText buf;
  out.assign(values::CellText(*c, in_.convertEnv(), buf));
  return true;
}

bool Expansion::variableInteger(std::string_view name, int32_t& out) {
  ValueCell* c = in_.findVariable(name);
  if (!c) return false;
  out = values::CellToInteger(*c, in_.convertEnv());
  return true;
}

bool Expansion::fieldText(int n, std::string& out) {
  if (n < 0 || n >= input::FieldTable::kFieldCount) return false;
  values::NumberText buf;
  out.assign(in_.fields.fieldText(n, buf));
  return true;
}

}  // namespace vorin::interp
