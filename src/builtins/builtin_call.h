// What a built-in handler receives (the interpreter, the dispatcher's state, the arguments and
// the result cell) and the readings and result makers the handlers share.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

#include "compiler/bytecode.h"
#include "interp/interpreter.h"
#include "interp/vm.h"
#include "values/convert.h"
#include "values/value_cell.h"

namespace vorin::builtins {

class Builtins;

// A value's text and integer as CellText and CellToInteger give them, with the usual kinds
// (a text, an integer) read in place.
inline std::string_view QuickText(const values::ValueCell& c, const values::ConvertEnv& env,
                                  values::NumberText& buf) {
  return c.kind == values::ValueKind::String ? c.textView() : values::CellText(c, env, buf);
}
// Room for a conversion, made only when the value is not a text already: most arguments are,
// and the buffer has a construction and a destruction to pay for (std::optional would also
// clear the whole room at each call).
class ConversionRoom {
 public:
  ConversionRoom() {}
  ConversionRoom(const ConversionRoom&) = delete;
  ConversionRoom& operator=(const ConversionRoom&) = delete;
  ~ConversionRoom() {
    if (made_) buffer().~NumberText();
  }
  // The buffer, made at the first use.
  values::NumberText& get() {
    if (!made_) {
      new (room_) values::NumberText;
      made_ = true;
    }
    return buffer();
  }

 private:
  values::NumberText& buffer() {
    return *std::launder(reinterpret_cast<values::NumberText*>(room_));
  }
  alignas(values::NumberText) unsigned char room_[sizeof(values::NumberText)];
  bool made_ = false;
};
inline std::string_view QuickText(const values::ValueCell& c, const values::ConvertEnv& env,
                                  ConversionRoom& room) {
  return c.kind == values::ValueKind::String ? c.textView() : values::CellText(c, env, room.get());
}
inline int32_t QuickInteger(const values::ValueCell& c, const values::ConvertEnv& env) {
  return c.kind == values::ValueKind::Integer ? c.value.i : values::CellToInteger(c, env);
}

// Results and the texts some built-ins work on stay below this (the built-ins' shared buffer).
constexpr size_t kResultLimit = 4096;
// Counts, widths and positions are 16-bit: this and more is each built-in's own error.
constexpr int64_t kCountLimit = 65536;

// One call of a built-in: its arguments first to last, as the table's argument form gives them.
struct BuiltinCall {
  interp::Interpreter& in;
  Builtins& builtins;  // the files, the formatter and what built-ins keep between calls
  const values::ValueCell* const* args;
  const int argc;
  const compiler::CallSite& site;  // the arguments' subscript counts
  values::ValueCell& result;
  // pd_sym and ud_sym give a variable's own cell instead of a value in `result`.
  values::ValueCell* resultRef = nullptr;

  const values::ConvertEnv& env() const { return in.convertEnv(); }

  // An argument as a single value: a bare array name reads its first element.
  const values::ValueCell& arg(int i) const {
    return args[i]->keys ? interp::ScalarOf(*args[i]) : *args[i];  // the call only for arrays
  }
  // The argument's own cell (arrays and receiving variables).
  values::ValueCell& cell(int i) const { return *const_cast<values::ValueCell*>(args[i]); }
  std::string_view text(int i, values::NumberText& buf) const {
    return QuickText(arg(i), env(), buf);
  }
  int32_t integer(int i) const { return QuickInteger(arg(i), env()); }
  unsigned char character(int i) const { return values::CellToChar(arg(i), env()); }

  // A count, width or position: negative counts as 0; 65536 or more is `message`.
  uint32_t count(int i, std::string_view message) const { return bounded(integer(i), message); }
  uint32_t bounded(int64_t v, std::string_view message) const {
    if (v >= kCountLimit) fail(message);
    return v < 0 ? 0 : static_cast<uint32_t>(v);
  }

  [[noreturn]] void fail(std::string_view message) const { in.reporter.fatal(message, 4); }

  regex::ProgramHandle program(const values::ValueCell& c) const { return in.cellExpression(c); }
};

// A count, width or position: negative counts as 0; 65536 or more is `message` (severity 4).
inline uint32_t BoundedCount(interp::Interpreter& in, int64_t v, std::string_view message) {
  if (v >= kCountLimit) in.reporter.fatal(message, 4);
  return v < 0 ? 0 : static_cast<uint32_t>(v);
}

// memcpy that accepts an empty source without a pointer (a default string_view).
inline void CopyBytes(char* out, const char* from, size_t n) {
  if (n != 0) std::memcpy(out, from, n);
}

// A result of `length` characters that `fill` writes into place: one allocation, no copy; the
// empty result is the shared empty text.
template <class Fill>
void SetBuilt(values::ValueCell& result, size_t length, Fill&& fill) {
  if (length == 0) {
    result.setText(values::Text());
    return;
  }
  values::TextRep* rep = values::TextRep::allocate(static_cast<uint32_t>(length));
  fill(rep->bytes());
  result.adoptText(rep);
}

inline void SetCopy(values::ValueCell& result, std::string_view s) {
  SetBuilt(result, s.size(), [&](char* out) { CopyBytes(out, s.data(), s.size()); });
}

// Gives `cell` the text `s`. When the cell holds the only reference to a text with room for `s`,
// nothing else can see that text, so it is written over instead of being replaced (split's
// elements, filled again at every call, cost no allocation then).
inline void SetTextInPlace(values::ValueCell& cell, std::string_view s) {
  if (cell.kind == values::ValueKind::String) {
    values::TextRep* r = cell.value.s;
    if (r->refs == 1 && r->capacity >= s.size()) {
      if (!s.empty()) std::memmove(r->bytes(), s.data(), s.size());
      r->length = static_cast<uint32_t>(s.size());
      r->bytes()[s.size()] = '\0';
      return;
    }
  }
  cell.setText(s);
}

// The text `s` centred in `width` (below kResultLimit) with `fill`; the odd fill goes right
// (center, and justify with one word).
void SetCentered(values::ValueCell& result, std::string_view s, size_t width, char fill);

// The cores of the text built-ins that the dispatcher also calls directly (dispatch.cpp), so that
// both ways give the same conversions, messages and results.
void ChangeCaseInto(std::string_view s, bool upper, values::ValueCell& result);
// index: the 1-based position of `t` in `s`, 0 when it does not occur.
int32_t IndexOf(std::string_view s, std::string_view t);
// substr(text, from [, count]): count is checked first, then from, then the text is read. The
// piece is a view of the text (or of `room`); the result is a Char when it is one character
// long, the empty text when it is empty.
inline std::string_view SubstrPiece(interp::Interpreter& in, const values::ValueCell& text,
                                    const values::ValueCell& from, const values::ValueCell* count,
                                    ConversionRoom& room) {
  const values::ConvertEnv& env = in.convertEnv();
  // The length is checked before the start, and both before the text is read.
  int64_t n = -1;
  if (count) {
    n = BoundedCount(in, QuickInteger(*count, env),
                     "Excessive Length Specified 'substr' Function.");
  }
  int64_t start = BoundedCount(in, static_cast<int64_t>(QuickInteger(from, env)) - 1,
                               "Start Position Specified Too Great, 'substr' Function.");
  std::string_view s = QuickText(text, env, room);
  const int64_t length = static_cast<int64_t>(s.size());
  if (length == 0 || n == 0 || start >= length) return {};
  int64_t take = length - start;
  if (n > 0 && n < take) take = n;
  return s.substr(static_cast<size_t>(start), static_cast<size_t>(take));
}

void SubstrInto(interp::Interpreter& in, const values::ValueCell& text,
                const values::ValueCell& from, const values::ValueCell* count,
                values::ValueCell& result);

// A fill character given by the program as argument `i` (a blank when it is missing); the NUL
// (an empty text) cannot stand in a text.
char FillCharacter(const BuiltinCall& c, int i);

}  // namespace vorin::builtins
