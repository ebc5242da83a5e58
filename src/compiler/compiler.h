// Entry point of the front end: compiles every program source, in order, into the rule lists,
// the user functions with their bodies and the default action, as typed trees.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/ast.h"
#include "frontend/functions.h"
#include "frontend/rules.h"
#include "values/diagnostics.h"

namespace vorin::vars {
class VariableTable;
}
namespace vorin::regex {
class RegexConstantTable;
}
namespace vorin::frontend {
class StringConstantTable;
}

namespace vorin::compiler {

// The tables compilation reads and fills.
struct CompileContext {
  values::ErrorReporter& reporter;
  vars::VariableTable& variables;
  frontend::StringConstantTable& strings;
  regex::RegexConstantTable& regexes;
};

// One program source, in command-line order.
struct ProgramSource {
  enum class Kind { File, Text, Lines };
  Kind kind = Kind::Text;
  std::string name;                // File: the name given to -f ("-" is standard input)
  std::string text;                // Text: the program-text argument (single-line mode)
  std::vector<std::string> lines;  // Lines: already read, each line with its newline

  static ProgramSource file(std::string name) {
    ProgramSource s;
    s.kind = Kind::File;
    s.name = std::move(name);
    return s;
  }
  static ProgramSource programText(std::string text) {
    ProgramSource s;
    s.kind = Kind::Text;
    s.text = std::move(text);
    return s;
  }
  static ProgramSource fromLines(std::vector<std::string> lines) {
    ProgramSource s;
    s.kind = Kind::Lines;
    s.lines = std::move(lines);
    return s;
  }
};

// A compiled program. The trees live in `arena`; rule lists and functions point into it.
struct Program {
  std::unique_ptr<Arena> arena = std::make_unique<Arena>();
  frontend::RuleLists rules;
  frontend::UserFunctionTable functions;
  frontend::LocalListTable localLists;
  const Stmt* defaultAction = nullptr;  // "{ print $0; }"
};

// Compiles the sources in order (files are read when their turn comes, so an error in an
// earlier source is reported before a later file is found missing). The first error ends
// compilation: the reporter throws. Function names are removed from the variable table (later
// globals move down) and, when the program defines functions, the trees are built by a second
// parse in which calls are known.
Program compileProgram(CompileContext& ctx, std::vector<ProgramSource> sources);

// Stack that compiling and generating code for the deepest nesting the parser accepts may take,
// with room to spare: about 1 MB in an optimised build, 12 MB with the address sanitizer's
// larger frames. Callers run compilation where this much is left.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kCompileStackRoom = size_t{32} << 20;
#else
constexpr size_t kCompileStackRoom = size_t{4} << 20;
#endif

// Text given to `execute`: compiled as statements (the end of the text also ends the last one)
// with the program's functions known; new globals stay in the variable table. The caller
// releases the unit after the run and truncates `program.localLists` back to `firstLocalList`.
struct ExecuteUnit {
  std::unique_ptr<Arena> arena = std::make_unique<Arena>();
  const Stmt* body = nullptr;  // a Sequence
  // The text evaluated as an expression list: the first statement's expressions when it is an
  // expression statement; Empty for an empty text or `;`; otherwise a node that raises what the
  // run time reports for a statement keyword there.
  const Expr* expression = nullptr;
  int firstLocalList = 0;
};

// `lines` empty: `text` is one line (single-line mode). Otherwise the lines of an array, each
// but the last ending with a newline.
ExecuteUnit compileExecute(CompileContext& ctx, Program& program, std::string_view text,
                           std::vector<std::string> lines = {});

}  // namespace vorin::compiler
