// What a built-in keeps per call site between calls (CallSite::builtinCache): the parsed format of
// printf and sprintf, the automaton of sub and gsub, the separator of split. Each entry holds the
// value it was made from, so a call whose argument is another value makes the entry again.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "builtins/format.h"
#include "compiler/bytecode.h"
#include "input/field_split.h"
#include "interp/interpreter.h"
#include "regex/program.h"
#include "values/text.h"
#include "values/value_cell.h"

namespace vorin::builtins {

// The value an entry was made from: a regular-expression constant by its number, or a text block
// (held, so that no other text can take its place while the entry lives). Only values that always
// give the same automaton are keys: a text with a `{` expands variables at every use.
class ExpressionKey {
 public:
  bool matches(const values::ValueCell& c) const {
    if (c.kind == values::ValueKind::Regex)
      return kind_ == values::ValueKind::Regex && re_ == c.value.re;
    return c.kind == values::ValueKind::String && kind_ == values::ValueKind::String &&
           text_.rep() == c.value.s;
  }
  // Becomes the key of `c`; false (and no key) when `c` cannot be one.
  bool take(const values::ValueCell& c) {
    kind_ = values::ValueKind::None;
    if (c.kind == values::ValueKind::Regex) {
      re_ = c.value.re;
    } else if (c.kind == values::ValueKind::String &&
               c.textView().find('{') == std::string_view::npos) {
      text_ = c.text();
    } else {
      return false;
    }
    kind_ = c.kind;
    return true;
  }

 private:
  values::ValueKind kind_ = values::ValueKind::None;
  uint16_t re_ = 0;
  values::Text text_;
};

// The automaton of an expression argument (sub, gsub).
struct ExpressionEntry {
  ExpressionKey key;
  regex::ProgramHandle program;  // also holds an automaton that is no key's, until the next call

  // The automaton of `c` ("Unable to compile regular Expression" when it does not compile).
  const regex::RegexProgram& of(interp::Interpreter& in, const values::ValueCell& c) {
    if (program && key.matches(c)) return *program;
    program = in.cellExpression(c);
    // A value that is no key is kept for this call only: the next one compiles it again.
    key.take(c);
    return *program;
  }
};

// split's separator argument made into a separator.
struct SeparatorEntry {
  ExpressionKey key;
  bool ready = false;
  input::FieldSeparator separator;
};

// The text a call site's results are written into (substr): as long as the site holds the only
// reference, nobody can see the old text any more and the block is written again, so a result
// that is used and dropped (length(substr(...)), a comparison) costs no allocation. A result
// that is kept (assigned to a variable) holds a reference, and the next call takes a new block.
class ResultText {
 public:
  // A text of `s` with one reference for the caller.
  values::TextRep* make(std::string_view s) {
    values::TextRep* r = held_.rep();
    const uint32_t n = static_cast<uint32_t>(s.size());
    if (r->refs == 1 && r->capacity >= n) {
      r->length = n;
      r->bytes()[n] = '\0';
    } else {
      held_ = values::Text::adopt(values::TextRep::allocate(n));
      r = held_.rep();
    }
    CopySmall(r->bytes(), s.data(), n);
    r->retain();
    return r;
  }

 private:
  // Results are mostly short: two overlapping word moves instead of a call to memcpy.
  static void CopySmall(char* out, const char* from, size_t n) {
    if (n >= 8 && n <= 16) {
      uint64_t a, b;
      std::memcpy(&a, from, 8);
      std::memcpy(&b, from + n - 8, 8);
      std::memcpy(out, &a, 8);
      std::memcpy(out + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
      uint32_t a, b;
      std::memcpy(&a, from, 4);
      std::memcpy(&b, from + n - 4, 4);
      std::memcpy(out, &a, 4);
      std::memcpy(out + n - 4, &b, 4);
    } else {
      std::memmove(out, from, n);
    }
  }

  values::Text held_;  // the shared empty text until the first result
};

struct SiteCache {
  FormatPlan format;
  ResultText result;
  ExpressionEntry expression;
  SeparatorEntry separator;
};

// The call site's cache, made at its first use.
inline SiteCache& CacheOf(const compiler::CallSite& site) {
  if (!site.builtinCache) site.builtinCache = std::make_shared<SiteCache>();
  return *static_cast<SiteCache*>(site.builtinCache.get());
}

}  // namespace vorin::builtins
