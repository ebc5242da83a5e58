// The code generator: turns the syntax trees of patterns, actions and function bodies into the
// virtual machine's units. Every decision the run time would otherwise take again and again
// (pattern mode, where a regular expression is a value, whether a subscript may create) is
// taken here once.
#pragma once

#include <memory>
#include <vector>

#include "compiler/ast.h"
#include "compiler/bytecode.h"
#include "frontend/constant_tables.h"
#include "frontend/functions.h"

namespace vorin::compiler {

// How a unit's expressions are read: a pattern tests bare regular expressions against the
// record; an action takes them as values.
enum class UnitMode { Action, Pattern };

// `baseLevel` is the number of local levels open when the unit starts: 1 for a function body
// (its parameters), 0 elsewhere. The unit's first line is `body.line`, the line its compilation
// started on (0 for a program given on the command line, the default action, `execute` text).
std::unique_ptr<Unit> GenerateUnit(const compiler::Stmt& body, UnitMode mode,
                                   const frontend::StringConstantTable& strings, int baseLevel = 0);
// `startLine`: the program line the pattern stands on (0: none).
std::unique_ptr<Unit> GeneratePattern(const compiler::Expr& pattern,
                                      const frontend::StringConstantTable& strings,
                                      int32_t startLine = 0);
// An expression list read as in an action (text that `execute` evaluates): the last value stays;
// a list that leaves none raises "Stack Underflow".
std::unique_ptr<Unit> GenerateExpression(const compiler::Expr& expression,
                                         const frontend::StringConstantTable& strings);

// A readable listing of a unit's instructions (tests and developer tools).
std::string Disassemble(const Unit& unit);

}  // namespace vorin::compiler
