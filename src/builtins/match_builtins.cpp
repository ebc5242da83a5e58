// The handlers of the matching built-ins: match, and sub and gsub with the substitution engine.
#include <string_view>

#include "builtins/builtin_table.h"
#include "builtins/site_cache.h"
#include "regex/program.h"
#include "regex/substitute.h"
#include "values/array.h"
#include "vars/assign.h"

namespace vorin::builtins {

using values::NumberText;
using values::ValueCell;

namespace {

// Runs sub, gsub and match. Sub and Gsub differ only in the flag they give Substitute, which picks
// the target, builds the new text apart from it, and assigns it back only after a replacement.
// Match leaves its answer in RSTART and RLENGTH as well as in the result.
void Substitute(BuiltinCall& c, bool global) {
  ValueCell* target = nullptr;
  if (c.argc >= 3) {
    ValueCell& v = c.cell(2);
    if (!v.name) c.fail("Third Argument For '(g)sub' Function Must Be A Variable.");
    // A bare array name stands for its first element, as everywhere a single value is read.
    target = values::IsArray(v) ? values::FirstElement(v) : &v;
    if (!target) c.fail("Third Argument For '(g)sub' Function Must Be A Variable.");
  } else {
    target = &c.in.fields.field(0);
  }
  const regex::RegexProgram& p = CacheOf(c.site).expression.of(c.in, c.arg(0));
  NumberText rb, tb;
  std::string_view replacement = c.text(1, rb);
  regex::ReplacementPlan plan(replacement, &c.in.expansion);
  // The subject may view the target's own text, so the target is not written until out.text is
  // complete.
  std::string_view subject = values::CellText(*target, c.env(), tb);
  regex::SubstituteOutcome out =
      regex::SubstituteMatches(subject, plan, p, global, c.in.longestMatch());
  if (out.overLimit) c.fail("'(g)sub' Function Result Exceeds Limits.");
  // With no match the target is not assigned at all, so a number there keeps its kind.
  if (out.count > 0) {
    ValueCell value;
    value.setText(std::move(out.text));
    vars::AssignCells(c.in.assignContext(), vars::AssignOp::Assign, *target, 0, value, 0, false);
  }
  c.result.setInt(out.count);
}

}  // namespace

namespace handlers {

void Match(BuiltinCall& c) {
  regex::ProgramHandle p = c.program(c.arg(1));
  NumberText buf;
  std::string_view s = c.text(0, buf);
  regex::SearchResult r = c.in.search(*p, s);
  // Positions count from 1: a match at offset 2 of length 3 gives RSTART 3 and RLENGTH 3. No match
  // gives 0 and 0, so RSTART alone tells it from an empty match.
  int32_t start = r.found() ? static_cast<int32_t>(r.start) + 1 : 0;
  int32_t length = r.found() ? static_cast<int32_t>(r.length) : 0;
  c.in.variables.VariableCell(vars::kRSTART).setInt(start);
  c.in.variables.VariableCell(vars::kRLENGTH).setInt(length);
  c.result.setInt(start);
}

void Sub(BuiltinCall& c) {
  Substitute(c, false);
}

void Gsub(BuiltinCall& c) {
  Substitute(c, true);
}

}  // namespace handlers

}  // namespace vorin::builtins
