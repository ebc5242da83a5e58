// The code generator: turns the syntax trees of patterns, actions and function bodies into the
// virtual machine's units. Every decision the run time would otherwise take again and again
// (pattern mode, where a regular expression is a value, whether a subscript may create) is
// taken here once.
#pragma once

#include <memory>
#include <vector>

#include "compiler/ast.h"
#include "frontend/constant_tables.h"
#include "frontend/functions.h"
#include "interp/bytecode.h"

namespace vorin::interp {

// How a unit's expressions are read: a pattern tests bare regular expressions against the
// record; an action takes them as values.
enum class UnitMode { Action, Pattern };

// `baseLevel` is the number of local levels open when the unit starts: 1 for a function body
// (its parameters), 0 elsewhere.
std::unique_ptr<Unit> GenerateUnit(const compiler::Stmt& body, UnitMode mode,
                                   const frontend::StringConstantTable& strings,
                                   int baseLevel = 0);
std::unique_ptr<Unit> GeneratePattern(const compiler::Expr& pattern,
                                      const frontend::StringConstantTable& strings);
// An expression list read as in an action (text that `execute` evaluates): the last value stays.
std::unique_ptr<Unit> GenerateExpression(const compiler::Expr& expression,
                                         const frontend::StringConstantTable& strings);

// A readable listing of a unit's instructions (tests and developer tools).
std::string Disassemble(const Unit& unit);

}  // namespace vorin::interp
