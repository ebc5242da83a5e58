// The code generator and the virtual machine without the built-ins: the shape of the code for
// logical chains, and what units leave in variables and on the evaluation stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/codegen.h"
#include "compiler/compiler.h"
#include "frontend/program_source.h"
#include "interp/interpreter.h"
#include "interp/vm.h"
#include "values/convert.h"

namespace vorin::interp {
namespace {

struct Machine {
  Interpreter in;

  void load(const std::string& text) {
    std::vector<compiler::ProgramSource> sources;
    sources.push_back(compiler::ProgramSource::fromLines(frontend::SplitProgramLines(text)));
    compiler::CompileContext ctx{in.reporter, in.variables, in.strings, in.regexes};
    in.variables.skipBuiltins = true;
    compiler::Program p = compiler::compileProgram(ctx, std::move(sources));
    in.variables.skipBuiltins = false;
    in.load(std::move(p));
  }
  void runBegin() {
    for (const auto& unit : in.compiled.begin) in.vm->run(*unit);
  }
  values::ValueCell& var(const std::string& name) {
    vars::LookupResult r = in.variables.LookupVariable(name);
    EXPECT_NE(r.index, 0) << name;
    return in.variables.VariableCell(r.index - 1);
  }
  std::string text(const std::string& name) {
    values::NumberText buf;
    return std::string(values::CellText(var(name), in.convertEnv(), buf));
  }
};

std::vector<Instr> OpsOf(const Unit& u, Op op) {
  std::vector<Instr> out;
  for (const Instr& i : u.code) {
    if (i.op == op) out.push_back(i);
  }
  return out;
}

TEST(Codegen, EveryJumpOfALogicalChainLeavesTheWholeChain) {
  struct Case {
    const char* program;
    Op jump;
    size_t count;
  } cases[] = {
      {"BEGIN { x = a || b || c || d; }", Op::OrJump, 3},
      {"BEGIN { x = a && b && c; }", Op::AndJump, 2},
  };
  for (const Case& c : cases) {
    Machine r;
    r.load(c.program);
    const Unit& u = *r.in.compiled.begin.at(0);
    std::vector<Instr> jumps = OpsOf(u, c.jump);
    ASSERT_EQ(jumps.size(), c.count) << c.program << "\n" << Disassemble(u);
    for (const Instr& j : jumps) {
      EXPECT_EQ(j.c, jumps[0].c) << c.program;
      // The target is the assignment that takes the chain's value.
      size_t at = static_cast<size_t>(j.c);
      while (u.code.at(at).op == Op::Line) ++at;
      EXPECT_EQ(u.code.at(at).op, Op::Assign) << Disassemble(u);
    }
  }
}

// The line of an action is put in force once when the unit is entered: code on that line, loops
// included, runs no line instruction at all, while code on later lines sets its own.
TEST(Codegen, CodeOnTheActionsFirstLineRunsNoLineInstruction) {
  Machine r;
  r.load(
      "\nBEGIN { n = 0; for (i = 0; i < 9; i++) { if (i % 2) continue; n++; }"
      " while (n > 0) n--; do n++; while (n < 3); for (k in a) n++; x = n ? 1 : 2; }\n"
      "BEGIN { n = 1;\n while (n < 3)\n n++;\n}");
  ASSERT_EQ(r.in.compiled.begin.size(), 2u);
  const Unit& oneLine = *r.in.compiled.begin[0];
  EXPECT_EQ(oneLine.startLine, 2);
  EXPECT_TRUE(OpsOf(oneLine, Op::Line).empty()) << Disassemble(oneLine);
  const Unit& multiLine = *r.in.compiled.begin[1];
  EXPECT_EQ(multiLine.startLine, 3);
  std::vector<Instr> lines = OpsOf(multiLine, Op::Line);
  // Line 4 for the condition, line 5 for the body, and line 4 again before the jump back.
  ASSERT_EQ(lines.size(), 3u) << Disassemble(multiLine);
  EXPECT_EQ(lines[0].c, 4);
  EXPECT_EQ(lines[1].c, 5);
  EXPECT_EQ(lines[2].c, 4);
}

TEST(Vm, StatementsLeaveNothingOnTheStack) {
  Machine r;
  r.load(
      "BEGIN { x = 1 + 2; y = x; x; 1, 2, 3; a[1][2] = 3; n = 2; k = n in a[1]; z = x > 1 ? \"t\" "
      ": "
      "\"f\"; i = 1; j = i++ + i; }");
  r.runBegin();
  EXPECT_EQ(r.in.stack.count(), 0);
  EXPECT_EQ(r.text("y"), "3");
  EXPECT_EQ(r.text("k"), "1");
  EXPECT_EQ(r.text("z"), "t");
  EXPECT_EQ(r.text("j"), "3");
}

// A two-operand operator takes its left operand off the stack before the right one runs, so
// right-nested sums deeper than the stack's 386 entries still run.
TEST(Vm, LeftOperandsLeaveTheStackWhileTheRightOneRuns) {
  std::string sum = "BEGIN { s = ", close;
  for (int i = 0; i < 500; ++i) {
    sum += "1 + (";
    close += ")";
  }
  sum += "0" + close + "; }";
  Machine r;
  r.load(sum);
  r.runBegin();
  EXPECT_EQ(r.text("s"), "500");
}

}  // namespace
}  // namespace vorin::interp
