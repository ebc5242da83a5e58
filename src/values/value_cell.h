// The one run-time value record: variables, fields, array elements, constants and temporaries.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "values/text.h"

namespace vorin::values {

// The codes are visible to programs through e_type, so the numbers are fixed.
enum class ValueKind : uint8_t {
  None = 0,
  Regex = 1,
  String = 2,
  Char = 3,
  Integer = 4,
  Float = 5
};

struct ArrayTable;              // the ordered multi-level key table of an array (values/array.h)
void FreeArray(ArrayTable* t);  // releases a whole key table with every element

// A cell owns its text reference and its key table. Cells are not copyable: whether a value is
// shared or copied is always an explicit decision of the caller (copyScalarFrom, moveFrom).
struct ValueCell {
  const TextRep* name = nullptr;  // home cells only; temporaries have none
  ValueKind kind = ValueKind::None;
  uint8_t dims = 0;        // subscript levels in `keys`, 0 when not an array
  uint8_t persistent = 0;  // home cell of a variable or field
  uint8_t isField = 0;     // one of the field cells: its text came from input
  ArrayTable* keys = nullptr;
  union Payload {
    int32_t i;
    double f;
    TextRep* s;
    uint16_t re;
    unsigned char ch;
    uint64_t raw;
  } value{.raw = 0};

  // A payload holding the Integer v and zeros beyond it, written as one word: a cell's payload
  // is later read whole (a copy), and a read that spans two smaller writes waits for both.
  static Payload IntegerPayload(int32_t v) {
    Payload p{.raw = 0};
    p.i = v;
    return p;
  }

  ValueCell() = default;
  ValueCell(const ValueCell&) = delete;
  ValueCell& operator=(const ValueCell&) = delete;
  ValueCell(ValueCell&& o) noexcept { takeFrom(o); }
  ValueCell& operator=(ValueCell&& o) noexcept {
    if (this != &o) {
      releaseAll();
      takeFrom(o);
    }
    return *this;
  }
  ~ValueCell() { releaseAll(); }

  // --- scalar setters: each drops the previous scalar value (the key table stays) ---
  void setNone() {
    releaseText();
    kind = ValueKind::None;
    value.raw = 0;
  }
  void setInt(int32_t v) {
    releaseText();
    kind = ValueKind::Integer;
    value = IntegerPayload(v);
  }
  void setFloat(double v) {
    releaseText();
    kind = ValueKind::Float;
    value.f = v;
  }
  void setChar(unsigned char c) {
    releaseText();
    kind = ValueKind::Char;
    value.raw = 0;
    value.ch = c;
  }
  void setRegex(uint16_t index) {
    releaseText();
    kind = ValueKind::Regex;
    value.raw = 0;
    value.re = index;
  }
  void setText(const Text& t) {
    TextRep* r = t.rep();
    r->retain();
    releaseText();
    kind = ValueKind::String;
    value.s = r;
  }
  void setText(Text&& t) {
    TextRep* r = t.release();
    releaseText();
    kind = ValueKind::String;
    value.s = r;
  }
  void setText(std::string_view s) { setText(Text(s)); }
  // Adopts a rep that already carries one reference for this cell.
  void adoptText(TextRep* r) {
    releaseText();
    kind = ValueKind::String;
    value.s = r;
  }

  // The cell's own text; only for String cells.
  std::string_view textView() const { return value.s->view(); }
  Text text() const {
    value.s->retain();
    return Text::adopt(value.s);
  }

  // Shares `o`'s scalar value (texts by reference count); the key table is not touched.
  void copyScalarFrom(const ValueCell& o) {
    if (&o == this) return;
    if (o.kind == ValueKind::String) o.value.s->retain();
    releaseText();
    kind = o.kind;
    value = o.value;
  }

  // Drops the text reference if the cell holds one; kind and payload are left for the caller.
  void releaseText() {
    if (kind == ValueKind::String) value.s->release();
  }
  // Empties the value and the key table; name and flags stay.
  void clearValue() {
    releaseAll();
    kind = ValueKind::None;
    value.raw = 0;
    dims = 0;
  }

 private:
  void releaseAll() {
    releaseText();
    kind = ValueKind::None;
    if (keys) {
      ArrayTable* k = keys;
      keys = nullptr;
      FreeArray(k);
    }
  }
  void takeFrom(ValueCell& o) {
    name = o.name;
    kind = o.kind;
    dims = o.dims;
    persistent = o.persistent;
    isField = o.isField;
    keys = o.keys;
    value = o.value;
    o.kind = ValueKind::None;
    o.keys = nullptr;
    o.dims = 0;
    o.value.raw = 0;
  }
};

}  // namespace vorin::values
