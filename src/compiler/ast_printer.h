// Writes syntax trees as compact S-expressions, for unit tests and for looking at what the
// parser made of a program.
#pragma once

#include <string>

#include "compiler/ast.h"
#include "compiler/compiler.h"

namespace vorin::vars {
class VariableTable;
}

namespace vorin::compiler {

// Globals print as their names when `variables` is given (`x#31`), else as `g31`; locals as
// `L<level>.<index>`; string and regex constants as `s<index>` and `r<index>`.
std::string PrintExpr(const Expr* e, const vars::VariableTable* variables = nullptr);
std::string PrintStmt(const Stmt* s, const vars::VariableTable* variables = nullptr);
// Every rule list and function of the program, one entry per line.
std::string PrintProgram(const Program& p, const vars::VariableTable* variables = nullptr);

}  // namespace vorin::compiler
