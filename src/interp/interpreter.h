// The one object that owns all run-time state of a vorin run. Each subsystem keeps its own state
// in a member here; nothing else is global, so a test can make a fresh interpreter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compiler/bytecode.h"
#include "compiler/compiler.h"
#include "frontend/constant_tables.h"
#include "input/field_table.h"
#include "input/record_reader.h"
#include "regex/constant_table.h"
#include "regex/expand.h"
#include "values/array.h"
#include "values/convert.h"
#include "values/diagnostics.h"
#include "vars/assign.h"
#include "vars/eval_stack.h"
#include "vars/variable_table.h"

namespace vorin::interp {

using compiler::CallSite;
using compiler::Unit;

class Vm;

// The built-in functions as the virtual machine calls them: the arguments are the top
// `site.argc` entries of the stack; the handler pops them and pushes exactly one result.
class BuiltinHandler {
 public:
  virtual void callBuiltin(int number, const CallSite& site) = 0;
  // FILENAME was assigned: its text becomes the current input.
  virtual void switchInput(const values::ValueCell& filename) = 0;

 protected:
  ~BuiltinHandler() = default;
};

// A rule of the rule list with its compiled pattern(s) and action.
struct CompiledRule {
  frontend::RuleEntry* entry = nullptr;
  std::unique_ptr<Unit> start, stop, action;
  // GROUP rules: the combined automaton (compiled at first use) and one action per member.
  regex::ProgramHandle group;
  std::vector<std::unique_ptr<Unit>> memberActions;
};

struct CompiledFunction {
  const frontend::UserFunction* definition = nullptr;
  std::unique_ptr<Unit> body;
  // Whether the body uses any parameter as an array (definition->arrayParam has a mark).
  bool arrayParams = false;
};

struct CompiledProgram {
  std::vector<CompiledRule> rules;
  std::vector<std::unique_ptr<Unit>> begin, end, initial, final, nomatch;
  std::vector<CompiledFunction> functions;
  std::unique_ptr<Unit> defaultAction;
};

// The side effects of assigning the record, a field, `$$0`, FS, RS and FILENAME.
class InputHooks final : public vars::AssignHooks {
 public:
  explicit InputHooks(class Interpreter& in) : in_(in) {}
  void afterAssign(values::ValueCell& target) override;

 private:
  class Interpreter& in_;
};

// Variables and fields for the `{name}` and `{$n}` references inside regular expressions.
class Expansion final : public regex::ExpansionSource {
 public:
  explicit Expansion(class Interpreter& in) : in_(in) {}
  bool variableText(std::string_view name, std::string& out) override;
  bool variableInteger(std::string_view name, int32_t& out) override;
  bool fieldText(int n, std::string& out) override;

 private:
  class Interpreter& in_;
};

class Interpreter {
 public:
  Interpreter();
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // What conversions read: OFMT and the sources of the regular-expression constants.
  const values::ConvertEnv& convertEnv() const { return env_; }
  const vars::AssignContext& assignContext() const { return assign_; }
  vars::AssignContext& assignContext() { return assign_; }
  bool longestMatch() {
    return values::CellToInteger(variables.VariableCell(vars::kLONGEST_EXP), env_) != 0;
  }
  // The program's searches: the leftmost match, the longest there when LONGEST_EXP asks.
  regex::SearchResult search(const regex::RegexProgram& p, std::string_view text) {
    return regex::SearchProgram(p, text, longestMatch(), regex::IsAnchored(p), true);
  }
  // The automaton of regular-expression constant `index`, compiled at its first use and kept;
  // "Unable to compile regular Expression" (4) when it does not compile.
  const regex::RegexProgram& regexConstant(uint16_t index);
  // Any value as an automaton (a Regex value's constant, else its text compiled); "Unable to
  // compile regular Expression" (4) when it does not compile.
  regex::ProgramHandle cellExpression(const values::ValueCell& cell);
  // The record tested against constant `index`; the match is kept for `$$0`.
  bool matchRecord(uint16_t index);

  // Global `index`'s home cell; NF is made current first (records are split lazily).
  values::ValueCell& globalCell(int index) {
    if (index == vars::kNF) fields.ensureSplit();
    return variables.VariableCell(index);
  }
  // A variable named at run time, locals of the running function first; null when none is.
  values::ValueCell* findVariable(std::string_view name);

  // Compiles the syntax trees of `program` (taken over) into units.
  void load(compiler::Program program);

  // Array elements released while the machine may still hold references to them wait here
  // (declared first: it outlives every array).
  values::ElementGraveyard graveyard;
  values::ErrorReporter reporter;
  values::ArrayContext arrays{reporter, &graveyard};  // the arrays of this run belong to it
  // The constant tables own their texts' storage, which cells share uncounted: declared before
  // everything that may hold those texts, so that they are the last to go.
  frontend::StringConstantTable strings;
  regex::RegexConstantTable regexes;
  vars::VariableTable variables;
  vars::EvalStack stack;
  Expansion expansion{*this};
  input::FieldTable fields;
  input::RecordSeparator recordSeparator;
  input::RegexSeparatorCompiler separatorCompiler{regexes, &expansion};
  InputHooks hooks{*this};
  values::ValueCell matchedText;  // the cell `$$0` yields

  compiler::Program program;
  CompiledProgram compiled;

  // The pending record-level request: None, or Next, Exit, EndFile or Cycle.
  values::Code runControl = values::Code::None;
  int32_t exitStatus = 0;
  // The text the last bare regular expression of a pattern matched (for `$$0`).
  long lastMatchStart = -1;
  size_t lastMatchLength = 0;

  BuiltinHandler* builtins = nullptr;
  std::unique_ptr<Vm> vm;

 private:
  values::ConvertEnv env_;
  vars::AssignContext assign_;
  // Constants' automata by index: the table keeps them for the run, so a plain pointer stands in
  // for its lookup on every record.
  std::vector<const regex::RegexProgram*> regexCache_;
  // Per constant tested against the record: its automaton and a few texts one of which every
  // match contains (none: no such short list), worked out at its first use.
  struct RecordPattern {
    const regex::RegexProgram* program = nullptr;
    std::vector<std::string> needles;
  };
  std::vector<RecordPattern> recordPatterns_;
  const RecordPattern& recordPattern(uint16_t index);
  values::Text matchedTextName_ = values::Text("$$0");
};

}  // namespace vorin::interp
