// vorin-dump: shows what vorin makes of a program (its syntax tree and the bytecode of every unit,
// with the operands spelled out) or of a regular expression (its automaton). A developer tool:
// the interpreter's own command line stays as it is.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/ast_printer.h"
#include "compiler/codegen.h"
#include "compiler/compiler.h"
#include "frontend/builtin_names.h"
#include "interp/interpreter.h"
#include "regex/program.h"
#include "values/codes.h"
#include "values/diagnostics.h"
#include "values/stack_room.h"

namespace {

using namespace vorin;
using compiler::Instr;
using compiler::Op;
using compiler::Unit;
using values::Code;

// Compiles a program or a set of regular expressions and prints a readable listing of the result;
// it makes no call to run the program. main sorts the arguments and hands over to DumpRegex or
// DumpProgram, which build the whole text in memory and write it to stdout, while messages go to
// stderr. For bytecode, Units visits the compiled units in a fixed order, and Listing pairs each
// disassembled line with a note from an Annotator, which resolves operand numbers through the
// interpreter's tables. The exit status is 0 on success, 2 for a failure of the tool itself, or
// the severity of a compile error.
constexpr const char* kUsage =
    "usage: vorin-dump [--tree] [--code] program-text\n"
    "       vorin-dump [--tree] [--code] -f progfile [-f progfile ...]\n"
    "       vorin-dump --regex text [text ...]\n"
    "Without --tree or --code both are shown. --regex compiles the texts together (text k has\n"
    "accept number k) and lists the automaton's states.\n";

// The length is passed explicitly, so zero bytes do not cut the text short. Success here may only
// mean that the bytes were buffered; main flushes to catch a late failure.
bool WriteOut(std::string_view s) {
  return std::fwrite(s.data(), 1, s.size(), stdout) == s.size();
}

// Bytes outside the printable range and the quote and backslash are written as escapes, so that
// every listing line stays one line.
std::string Quoted(std::string_view s, char quote) {
  std::string out(1, quote);
  // The bytes must be unsigned: as a negative char, 0xE9 would be widened to a large number in the
  // escape below instead of giving \xe9.
  for (unsigned char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      // Only the quote in use is escaped, so a regex between slashes keeps its double quotes as
      // they are.
      out += "\\t";
    } else if (c == '\\' || c == static_cast<unsigned char>(quote)) {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += quote;
  return out;
}

// Returns null for any other code, which the annotator shows as a question mark.
const char* RequestText(int code) {
  switch (static_cast<Code>(code)) {
    case Code::Next:
      return "next";
    case Code::Exit:
      return "exit";
    case Code::EndFile:
      return "endfile";
    case Code::Cycle:
      return "cycle";
    default:
      return nullptr;
  }
}

// Spells out the operands of one unit's instructions from the tables the program was compiled
// with. `parameters` is the local list of the function whose body the unit is, or -1.
class Annotator {
 public:
  Annotator(const interp::Interpreter& in, const Unit& unit, int parameters)
      : in_(in), unit_(unit), parameters_(parameters) {}

  // The instruction must be an element of the unit's own code, not a copy, because operands()
  // finds its position from its address. An empty result means that the line gets no note, and a
  // question mark stands for an operand that cannot be resolved.
  std::string operator()(const Instr& i) const {
    switch (i.op) {
      case Op::PushConst:
        return constant(static_cast<size_t>(i.c));
      case Op::CompareConst:
        return join(op(i.a), constant(static_cast<size_t>(i.c)));
      case Op::BinaryConst:
        return join(op(i.a), constant(static_cast<size_t>(i.c)));
      // The fused compare-and-jump forms hold their comparison in an encoded a, which must be
      // decoded before it can be spelled; the constant's index is in b here, not in c.
      case Op::CompareConstJump:
        return join(op(CodeNumber(compiler::CompareJumpComparison(i.a))), constant(i.b));
      case Op::FieldConst:
        return "$" + std::to_string(i.b);
      case Op::GlobalBinaryConst:
      case Op::GlobalCompareConst:
        return join(join(global(i.b), op(i.a)), constant(static_cast<size_t>(i.c)));
      case Op::GlobalCompareConstJump: {
        const Instr* more = operands(i);
        return join(join(global(i.b), op(CodeNumber(compiler::CompareJumpComparison(i.a)))),
                    more ? constant(static_cast<size_t>(more->c)) : "?");
      }
      // Four operands are spread over two instructions: this one has the target, the assignment
      // operator and the constant, the next has the source global and the binary operator. With a
      // == 0 the note reads like "x = y + 1"; otherwise the operator's spelling goes before the
      // equals sign.
      case Op::AssignGlobalBinaryConst: {
        const Instr* more = operands(i);
        std::string target = join(global(i.b), i.a == 0 ? std::string("=") : op(i.a) + "=");
        if (!more) return join(target, "?");
        return join(join(join(target, global(more->b)), op(more->a)),
                    constant(static_cast<size_t>(i.c)));
      }
      case Op::StepGlobalJump:
        return global(i.b);
      case Op::LocalBinaryConst:
      case Op::LocalCompareConst: {
        const Instr* more = operands(i);
        return join(join(local(i.b, i.c), op(i.a)),
                    more ? constant(static_cast<size_t>(more->c)) : "?");
      }
      // Here the following instruction carries both the local's level operand and the constant's
      // index, so without it neither side can be named.
      case Op::LocalCompareConstJump: {
        const Instr* more = operands(i);
        if (!more) return "?";
        return join(join(local(i.b, more->c), op(CodeNumber(compiler::CompareJumpComparison(i.a)))),
                    constant(more->b));
      }
      case Op::BinaryLocal:
      case Op::CompareLocal:
        return join(op(i.a), local(i.b, i.c));
      case Op::BinaryGlobal:
      case Op::CompareGlobal:
        return join(op(i.a), global(i.b));
      case Op::CompareGlobalJump:
        return join(op(CodeNumber(compiler::CompareJumpComparison(i.a))), global(i.b));
      case Op::CompareLocalJump: {
        const Instr* more = operands(i);
        return join(op(CodeNumber(compiler::CompareJumpComparison(i.a))),
                    more ? local(i.b, more->c) : "?");
      }
      case Op::FieldGlobal:
        return "$" + global(i.b);
      // b combines a direction bit with a form, so the bit is masked off before the form is
      // compared. The instruction names no variable, hence the fixed a[k]: kStepUp with kStepAfter
      // shows "a[k]++", and a form that is neither after nor before shows a trailing semicolon.
      case Op::SubscriptStep: {
        const bool up = (i.b & compiler::kStepUp) != 0;
        const int form = i.b & ~compiler::kStepUp;
        const char* step = up ? "++" : "--";
        return form == compiler::kStepAfter    ? std::string("a[k]") + step
               : form == compiler::kStepBefore ? std::string(step) + "a[k]"
                                               : std::string("a[k]") + step + ";";
      }
      case Op::VarBinaryVar:
      case Op::VarCompareVar:
      case Op::VarCompareVarJump: {
        const Instr* more = operands(i);
        if (!more) return "?";
        // The jump form spans three instructions: its left operand is in c of the one after
        // Operands, whereas the other two forms keep it in their own c. The bounds check keeps the
        // read inside the unit's code.
        const bool jump = i.op == Op::VarCompareVarJump;
        const Instr* last =
            jump && more + 1 < unit_.code.data() + unit_.code.size() ? more + 1 : nullptr;
        const int32_t leftOperand = jump ? (last ? last->c : 0) : i.c;
        // Two independent bits in the Operands instruction say whether each side is a local or a
        // global, so all four pairings are covered.
        std::string left =
            (more->a & compiler::kVarLeftLocal) ? local(i.b, leftOperand) : global(i.b);
        std::string right =
            (more->a & compiler::kVarRightLocal) ? local(more->b, more->c) : global(more->b);
        const int code = jump ? CodeNumber(compiler::CompareJumpComparison(i.a)) : i.a;
        return join(join(left, op(code)), right);
      }
      case Op::PushRegexMatch:
        return regex(i.b);
      case Op::PushGlobal:
      case Op::PushGlobalPattern:
      case Op::StepGlobal:
      case Op::AppendGlobal:
        return global(i.b);
      case Op::PushLocal:
      case Op::StepLocal:
        return local(i.b, i.c);
      case Op::Binary:
      case Op::Compare:
      case Op::Match:
        return op(i.a);
      case Op::Assign:
        // Zero marks a plain assignment; any other value is the operator of a compound one.
        return i.a == 0 ? std::string("=") : op(i.a) + "=";
      case Op::CallBuiltin: {
        std::string_view name = frontend::BuiltinFunctionName(i.b);
        return name.empty() ? std::string("?") : std::string(name);
      }
      case Op::CallUser:
      case Op::TraceUser:
        return function(i.b);
      case Op::Request: {
        const char* r = RequestText(i.a);
        return r ? r : "?";
      }
      case Op::Raise:
        return i.b < unit_.messages.size() ? Quoted(unit_.messages[i.b], '"') : "?";
      case Op::LocalOpen:
        return localList(i.b);
      // Operations without a case here, Operands among them, keep their plain disassembled line.
      default:
        return "";
    }
  }

 private:
  static std::string join(std::string a, const std::string& b) { return a + " " + b; }

  // The Operands instruction that carries the rest of `i`'s operands, or null.
  const Instr* operands(const Instr& i) const {
    // Pointer subtraction gives the index only because `i` lies in this unit's code array.
    const size_t at = static_cast<size_t>(&i - unit_.code.data());
    // The opcode is checked as well as the end of the code, so an unrelated instruction is not
    // read as extra operands.
    if (at + 1 >= unit_.code.size() || unit_.code[at + 1].op != Op::Operands) return nullptr;
    return &unit_.code[at + 1];
  }

  std::string op(int code) const {
    // A code without a spelling is still shown by number, for instance as op57.
    const char* t = values::OperatorSpelling(static_cast<Code>(code));
    return t ? t : "op" + std::to_string(code);
  }

  std::string constant(size_t index) const {
    if (index >= unit_.constants.size()) return "?";
    const values::ValueCell& c = unit_.constants[index];
    // The longest text is a float: sign, 17 digits, point and a four or five character exponent,
    // at most 24 characters and the terminator.
    char buf[40];
    switch (c.kind) {
      case values::ValueKind::String:
        return Quoted(c.textView(), '"');
      case values::ValueKind::Integer:
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(c.value.i));
        return buf;
      case values::ValueKind::Float:
        // Seventeen significant digits keep any two different doubles apart, so 0.1 is shown as
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", c.value.f);
        return buf;
      case values::ValueKind::Char:
        return Quoted(std::string_view(reinterpret_cast<const char*>(&c.value.ch), 1), '\'');
      case values::ValueKind::Regex:
        // A regex constant holds an index into the interpreter's table of sources, not the pattern
        // itself.
        return regex(c.value.re);
      default:
        return "none";
    }
  }

  std::string regex(size_t index) const {
    const auto& sources = in_.regexes.sources;
    return index < sources.size() ? Quoted(sources[index].view(), '/') : "?";
  }

  std::string global(int index) const {
    return index < in_.variables.count() ? std::string(in_.variables.name(index)) : "?";
  }

  std::string function(int index) const {
    return index < in_.program.functions.size()
               ? std::string(in_.program.functions[index].name.view())
               : "?";
  }

  // The operand packs a local list number and a level. A name is found only through a list; index
  // is the place within it.
  std::string local(int index, int32_t operand) const {
    int list = compiler::LocalListOf(operand);
    // A level that is always open in a function body is its parameter list.
    if (list < 0 && compiler::LocalLevelOf(operand) == 0) list = parameters_;
    // Outside a function parameters_ is -1, so list can still be negative here and must be tested
    // before it is used as an index.
    const auto& lists = in_.program.localLists;
    if (list >= 0 && list < lists.size() && index < static_cast<int>(lists[list].size())) {
      return std::string(lists[list][index].view());
    }
    // Without a name the place is given instead: level 1, index 0 reads L1.0.
    return "L" + std::to_string(compiler::LocalLevelOf(operand)) + "." + std::to_string(index);
  }

  std::string localList(int list) const {
    const auto& lists = in_.program.localLists;
    if (list < 0 || list >= lists.size()) return "?";
    std::string out;
    for (const values::Text& name : lists[list]) {
      if (!out.empty()) out += ",";
      out += name.view();
    }
    return out;
  }

  // Both are borrowed, so the interpreter and the unit must outlive the annotator.
  const interp::Interpreter& in_;
  const Unit& unit_;
  int parameters_;
};

// The listing of compiler::Disassemble, each line followed by its operands spelled out.
std::string Listing(const interp::Interpreter& in, const Unit& unit, int parameters) {
  // The text and the instructions are walked in step, which needs Disassemble to give exactly one
  // line per instruction, in order. A heading or a wrapped line would shift every later note onto
  // the wrong instruction.
  std::string plain = compiler::Disassemble(unit);
  Annotator annotate(in, unit, parameters);
  std::string out;
  size_t at = 0;
  // Iterating by reference matters: the annotator works out the position from the address of `i`.
  for (const Instr& i : unit.code) {
    size_t end = plain.find('\n', at);
    if (end == std::string::npos) break;
    std::string line = plain.substr(at, end - at);
    at = end + 1;
    std::string note = annotate(i);
    if (!note.empty()) {
      // Short lines are padded so that the notes line up; a 20-character line gets 16 blanks, and
      // one of 36 or more is left as it is.
      if (line.size() < 36) line.resize(36, ' ');
      line += " ; " + note;
    }
    out += "    " + line + "\n";
  }
  return out;
}

std::string Units(const interp::Interpreter& in) {
  std::string out;
  // An absent unit is skipped without a title, so a rule lists only the parts it has. The default
  // of -1 suits units that are not function bodies.
  auto unit = [&](const std::string& title, const Unit* u, int parameters = -1) {
    if (!u) return;
    out += title + ":\n" + Listing(in, *u, parameters);
  };
  // Units are stored from zero but titled from one, so the first is "BEGIN 1".
  auto list = [&](const char* name, const std::vector<std::unique_ptr<Unit>>& units) {
    for (size_t k = 0; k < units.size(); ++k)
      unit(name + (" " + std::to_string(k + 1)), units[k].get());
  };
  const interp::CompiledProgram& c = in.compiled;
  list("BEGIN", c.begin);
  list("INITIAL", c.initial);
  for (size_t k = 0; k < c.rules.size(); ++k) {
    const interp::CompiledRule& r = c.rules[k];
    std::string name = "rule " + std::to_string(k + 1);
    unit(name + " pattern", r.start.get());
    unit(name + " range end", r.stop.get());
    unit(name + " action", r.action.get());
    for (size_t m = 0; m < r.memberActions.size(); ++m) {
      unit(name + " group member " + std::to_string(m + 1) + " action", r.memberActions[m].get());
    }
  }
  list("NOMATCH", c.nomatch);
  list("FINAL", c.final);
  list("END", c.end);
  // Passing the function's own list lets its parameters appear by name where the bytecode gives
  // only a level.
  for (const interp::CompiledFunction& f : c.functions) {
    unit("function " + std::string(f.definition->name.view()), f.body.get(),
         f.definition->localList);
  }
  unit("default action", c.defaultAction.get());
  return out;
}

int DumpRegex(const std::vector<std::string>& texts) {
  // The views point into `texts`, which stays alive for the whole call; their order sets the
  // accept numbers.
  std::vector<std::string_view> views(texts.begin(), texts.end());
  regex::ProgramPtr p = regex::CompileExpressions(views, nullptr);
  if (!p) {
    std::fputs("vorin-dump: the expression does not compile\n", stderr);
    return 2;
  }
  return WriteOut(regex::DescribeProgram(*p)) ? 0 : 2;
}

int DumpProgram(std::vector<compiler::ProgramSource> sources, bool tree, bool code) {
  interp::Interpreter in;
  // Compiling against the interpreter's own tables makes the indexes in the bytecode match those
  // the annotator later reads.
  compiler::CompileContext ctx{in.reporter, in.variables, in.strings, in.regexes};
  // Built-in variable names are looked up from the first user global, as the interpreter does.
  in.variables.skipBuiltins = true;
  try {
    // The callback borrows locals by reference and fills `in` before the call returns. A false
    // result means it was not run, so there is nothing to list.
    bool ran = values::WithStackRoom(compiler::kCompileStackRoom, compiler::kCompileStackRoom, [&] {
      in.load(compiler::compileProgram(ctx, std::move(sources)));
    });
    if (!ran) {
      std::fputs("vorin-dump: no thread with room to compile\n", stderr);
      return 2;
    }
  } catch (const values::FatalError& e) {
    // The compiler has printed its message.
    return e.severity;
  }
  in.variables.skipBuiltins = false;
  std::string out;
  // Both parts go into one string, tree first, so a compile error leaves stdout without a partial
  // listing.
  if (tree) out += "== syntax tree\n" + compiler::PrintProgram(in.program, &in.variables);
  if (code) out += "== bytecode\n" + Units(in);
  return WriteOut(out) ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool tree = false, code = false, regexMode = false;
  std::vector<std::string> files, args;
  // Anything that is not a known option is kept as text, a misspelt option included; the checks
  // below then decide whether the number of texts makes sense.
  for (int k = 1; k < argc; ++k) {
    std::string_view a = argv[k];
    if (a == "--tree") {
      tree = true;
    } else if (a == "--code") {
      code = true;
    } else if (a == "--regex") {
      regexMode = true;
    } else if (a == "-f") {
      // The next argument is taken as the file name whatever it looks like, even if it starts with
      // a dash. As the last argument, -f has no name to take and the usage is shown.
      if (++k == argc) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      files.push_back(argv[k]);
    } else if (a == "-h" || a == "--help") {
      // Help ends the run at once, whatever arguments follow, and goes to stdout with status 0;
      // usage errors go to stderr with status 2.
      return WriteOut(kUsage) ? 0 : 2;
    } else {
      args.push_back(std::string(a));
    }
  }
  int status;
  try {
    if (regexMode) {
      // Regex mode needs at least one text and does not mix with files or with the two listing
      // options.
      if (args.empty() || !files.empty() || tree || code) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      status = DumpRegex(args);
    } else {
      std::vector<compiler::ProgramSource> sources;
      for (const std::string& f : files) sources.push_back(compiler::ProgramSource::file(f));
      // The program comes either from exactly one text or from one or more files, in the order
      // given. Two texts, a text beside a file, or neither lead to the usage message.
      if (files.empty() && args.size() == 1) {
        sources.push_back(compiler::ProgramSource::programText(args[0]));
      } else if (!args.empty() || files.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
      }
      if (!tree && !code) tree = code = true;
      status = DumpProgram(std::move(sources), tree, code);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorin-dump: %s\n", e.what());
    return 2;
  }
  // Output still in the buffer can fail only now, for example on a full disk, so the flush result
  // and the stream's error flag are both checked. Such a failure replaces the status computed
  // above.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fputs("vorin-dump: cannot write the listing\n", stderr);
    return 2;
  }
  return status;
}
