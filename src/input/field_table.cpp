// The field table. The record is copied once into a text that the spans of the fields point
// into; a field becomes a text of its own only when a program asks for it.
#include "input/field_table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace vorin::input {

using values::NumberText;
using values::Text;
using values::TextRep;
using values::ValueKind;

namespace {

// "$0" to "$1023": permanent texts laid out by the compiler, so that start-up neither formats
// nor allocates 1024 names. Each text's bytes follow its header, as every TextRep's do.
struct FieldName {
  TextRep rep;
  char bytes[8];
};
static_assert(sizeof(TextRep) == offsetof(FieldName, bytes));

struct FieldNames {
  FieldName names[FieldTable::kFieldCount];
  constexpr FieldNames() : names{} {
    for (int i = 0; i < FieldTable::kFieldCount; ++i) {
      char digits[8] = {};
      int n = 0;
      int v = i;
      do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
      } while (v != 0);
      FieldName& f = names[i];
      f.bytes[0] = '$';
      for (int k = 0; k < n; ++k) f.bytes[1 + k] = digits[n - 1 - k];
      f.bytes[n + 1] = '\0';
      f.rep.refs = TextRep::kStaticRefs;
      f.rep.length = static_cast<uint32_t>(n + 1);
      f.rep.capacity = static_cast<uint32_t>(n + 1);
    }
  }
};
constinit const FieldNames kFieldNames;

// A record holds no NUL (texts cannot) and no more than kMaxRecord characters.
std::string_view recordPart(std::string_view text) {
  if (text.size() > kMaxRecord) text = text.substr(0, kMaxRecord);
  if (const void* z = text.empty() ? nullptr : std::memchr(text.data(), 0, text.size())) {
    text = text.substr(0, static_cast<size_t>(static_cast<const char*>(z) - text.data()));
  }
  return text;
}

bool pointsInto(std::string_view text, const TextRep* rep) {
  const char* b = rep->bytes();
  return text.data() >= b && text.data() <= b + rep->length;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::shared_ptr<const SplitExpression> RegexSeparatorCompiler::compileText(std::string_view text) {
  return MakeRegexSplitExpression(regex::CompileDynamicText(text, constants_, source_));
}

std::shared_ptr<const SplitExpression> RegexSeparatorCompiler::compileRegexConstant(
    uint16_t index) {
  return MakeRegexSplitExpression(constants_.program(index, source_));
}

// ---------------------------------------------------------------------------------------------

RecordStore::RecordStore() : rep_(TextRep::empty()) {}
RecordStore::~RecordStore() {
  rep_->release();
}

TextRep* RecordStore::write(std::string_view s) {
  const uint32_t n = static_cast<uint32_t>(s.size());
  if (rep_->refs == 1 && capacity_ >= n) {
    if (n) std::memmove(rep_->bytes(), s.data(), n);
    rep_->length = n;
    rep_->bytes()[n] = '\0';
    return rep_;
  }
  // Storage of our own grows geometrically up to the record limit; a text somebody else still
  // holds gets an exact successor, since that one may well be kept too.
  uint32_t cap = n;
  if (rep_->refs == TextRep::kStaticRefs) {
    cap = std::max<uint32_t>(n, 256);
  } else if (rep_->refs == 1) {
    cap = std::max<uint32_t>(n, std::min<uint32_t>(capacity_ * 2, kMaxRecord));
  }
  TextRep* r = TextRep::allocate(cap);
  if (n) std::memcpy(r->bytes(), s.data(), n);
  r->length = n;
  r->bytes()[n] = '\0';
  rep_->release();
  rep_ = r;
  capacity_ = r->capacity;  // what the allocator gave, which may be more than asked
  return r;
}

void RecordStore::adopt(TextRep* rep) {
  rep->retain();
  rep_->release();
  rep_ = rep;
  capacity_ = rep->refs == TextRep::kStaticRefs ? 0 : rep->length;
}

// ---------------------------------------------------------------------------------------------

FieldTable::FieldTable() {
  for (int i = 0; i < kFieldCount; ++i) {
    cells_[i].name = &kFieldNames.names[i].rep;
    cells_[i].persistent = 1;
    cells_[i].isField = 1;
  }
  // $0 is the empty text until the first record is read.
  TextRep* r = spanSource_.rep();
  r->retain();
  cells_[0].adoptText(r);
}

const Text& FieldTable::defaultSeparatorText() {
  static const Text text = Text::immortal("[\\s\\t\\n]");
  return text;
}

int32_t FieldTable::currentNF() {
  if (!env_.nf) return splitCount_;
  if (env_.nf->kind == ValueKind::Integer) return env_.nf->value.i;
  return values::CellToInteger(*env_.nf, env_.convert);
}

FieldTable::~FieldTable() {
  for (TextRep* r : spare_) {
    if (r) r->release();
  }
}

namespace {
// A spare text is kept only when it is this small (a block of 128 bytes with its header and
// terminator): one per field of a record with 1023 fields stays a modest amount of memory.
constexpr uint32_t kLargestSpare = 128 - sizeof(TextRep) - 1;
}  // namespace

void FieldTable::clearState() {
  for (int k = 0; k < listedCount_; ++k) {
    const int i = listOrder_[k];
    listed_[i] = 0;
    ValueCell& c = cells_[i];
    if (c.kind == ValueKind::None && !c.keys) continue;
    c.clearValue();
    c.persistent = 1;
    c.isField = 1;
  }
  listedCount_ = 0;
  freshCount_ = 0;
}

void FieldTable::handOut(int n) {
  if (n <= freshCount_) materialize(n);
  list(n);
}

void FieldTable::installRecord(TextRep* rep) {
  clearFields();
  rep->retain();
  cells_[0].adoptText(rep);
}

void FieldTable::setRecord(std::string_view text) {
  text = recordPart(text);
  if (pointsInto(text, spanSource_.rep()) ||
      (cells_[0].kind == ValueKind::String && pointsInto(text, cells_[0].value.s))) {
    installRecord(spanSource_.write(text));
  } else {
    // Let go of $0 first, so that the store can overwrite its text in place.
    clearFields();
    cells_[0].setNone();
    TextRep* r = spanSource_.write(text);
    r->retain();
    cells_[0].adoptText(r);
  }
  splitPending_ = true;
  if (!lazy_) split();
}

void FieldTable::replaceRecord(std::string_view text) {
  // Let go of $0 first, so that the store can overwrite its text in place.
  ValueCell& record = cells_[0];
  record.setNone();
  TextRep* r = spanSource_.write(text);
  r->retain();
  record.adoptText(r);
}

void FieldTable::split() {
  splitPending_ = false;
  const TextRep* src = spanSource_.rep();
  // The record's storage runs to its capacity and the terminator after it.
  int n = SplitFields(src->view(), sep_, &spans_[1], kMaxFields, dropped_,
                      static_cast<size_t>(src->capacity) + 1);
  // Every split follows a clearing (setRecord, setInputRecord, installRecord), so no field is
  // listed here: fields 1 to n are all spans.
  freshCount_ = n;
  setNF(n);
}

void FieldTable::materialize(int n) {
  const FieldSpan s = spans_[n];
  TextRep* src = spanSource_.rep();
  if (s.start == 0 && s.length == src->length) {
    src->retain();
    cells_[n].adoptText(src);
    return;
  }
  TextRep* r = spare_[n];
  if (r && r->refs == 1 && r->capacity >= s.length) [[likely]] {
    // The field's last text, which nobody holds any more (the cell let go of it, or turned
    // into a number): written over.
    if (s.length) std::memcpy(r->bytes(), src->bytes() + s.start, s.length);
    r->length = s.length;
    r->bytes()[s.length] = '\0';
  } else {
    // A spare too small means this field's texts vary in length: the next one gets room. One
    // that is still held elsewhere is left to its holders.
    uint32_t room = s.length;
    if (r) {
      if (r->refs == 1) room = std::max(room, std::min(2 * r->capacity, kLargestSpare));
      spare_[n] = nullptr;
      r->release();
    }
    r = TextRep::allocate(s.length, room);
    if (s.length) std::memcpy(r->bytes(), src->bytes() + s.start, s.length);
    if (r->capacity > kLargestSpare) {
      cells_[n].adoptText(r);
      return;
    }
    spare_[n] = r;
  }
  r->retain();  // the spare's reference, besides the cell's
  cells_[n].adoptText(r);
}

std::string_view FieldTable::fieldText(int n, NumberText& buf) {
  if (n > 0) {
    ensureSplit();
    if (isFresh(n)) {
      return {spanSource_.rep()->bytes() + spans_[n].start, spans_[n].length};
    }
  }
  const ValueCell& c = cells_[n];
  if (c.kind == ValueKind::String) return c.textView();
  return values::CellText(c, env_.convert, buf);
}

int32_t FieldTable::fieldChanged(int n) {
  ensureSplit();
  if (n < 1 || n > kMaxFields) return currentNF();
  // The assigned cell came from field(), which listed it; this only keeps the list complete.
  if (!listed_[n]) list(n);
  int32_t nf = currentNF();
  if (nf < n) {
    nf = n;
    setNF(n);
  }
  rebuildRecord(nf);
  return nf;
}

void FieldTable::rebuildRecord(int32_t nf) {
  ensureSplit();
  nf = std::clamp<int32_t>(nf, 0, kMaxFields);
  char* const out = rebuildBuffer_;
  size_t used = 0;
  auto append = [&](std::string_view s) {
    size_t k = std::min(s.size(), kMaxRecord - used);
    if (k) std::memcpy(out + used, s.data(), k);
    used += k;
  };

  NumberText ofsBuf, fieldBuf, recBuf;
  std::string_view ofs = " ";
  if (env_.ofs) {
    ofs = env_.ofs->kind == ValueKind::String ? env_.ofs->textView()
                                              : values::CellText(*env_.ofs, env_.convert, ofsBuf);
  }
  const bool retain = env_.retainFs && values::CellToFloat(*env_.retainFs, env_.convert) != 0.0;

  // The old record's separators, for RETAIN_FS.
  std::string_view old = fieldText(0, recBuf);
  size_t sepStart = 0, sepLength = 0;
  bool haveSep = false;
  if (retain) {
    haveSep = FindRebuildSeparator(old, 0, sep_, sepStart, sepLength);
    if (haveSep && sepStart == 0) {
      append(old.substr(0, sepLength));
      haveSep = FindRebuildSeparator(old, sepLength, sep_, sepStart, sepLength);
    }
  }
  for (int32_t i = 1; i <= nf; ++i) {
    std::string_view t = fieldText(i, fieldBuf);
    append(t);
    if (i == nf) break;
    if (retain && haveSep) {
      append(old.substr(sepStart, sepLength));
      haveSep = FindRebuildSeparator(old, sepStart + sepLength, sep_, sepStart, sepLength);
    } else if (!t.empty()) {
      append(ofs);
    }
  }

  cells_[0].setNone();
  TextRep* r = rebuilt_.write({out, used});
  r->retain();
  cells_[0].adoptText(r);
}

int32_t FieldTable::assignRecord(std::string_view text) {
  // The store copies the text before the fields it may come from are released.
  installRecord(spanSource_.write(recordPart(text)));
  split();
  return splitCount_;
}

int32_t FieldTable::recordAssigned() {
  ValueCell& c = cells_[0];
  if (c.kind == ValueKind::String && c.value.s->length <= kMaxRecord) {
    // The assigned text itself becomes the record: no copy.
    TextRep* r = c.value.s;
    spanSource_.adopt(r);
    installRecord(r);
    split();
    return splitCount_;
  }
  NumberText buf;
  std::string_view t = values::CellText(c, env_.convert, buf);
  return assignRecord(t);
}

int32_t FieldTable::matchAssigned(size_t start, size_t length, std::string_view text) {
  NumberText buf;
  std::string_view old = fieldText(0, buf);
  start = std::min(start, old.size());
  length = std::min(length, old.size() - start);
  char* const out = rebuildBuffer_;
  size_t used = 0;
  for (std::string_view part : {old.substr(0, start), text, old.substr(start + length)}) {
    size_t k = std::min(part.size(), kMaxRecord - used);
    if (k) std::memmove(out + used, part.data(), k);
    used += k;
  }
  return assignRecord({out, used});
}

// --- separators -------------------------------------------------------------------------------

void FieldTable::setDefaultSeparator() {
  ensureSplit();
  sep_.kind = SeparatorKind::Whitespace;
  sep_.ch = 0;
  sep_.expression.reset();
}

void FieldTable::setSeparatorCharacter(char c) {
  ensureSplit();
  sep_.kind = SeparatorKind::Character;
  sep_.ch = c;
  sep_.expression.reset();
}

void FieldTable::setSeparatorEmpty() {
  ensureSplit();
  sep_.kind = SeparatorKind::Empty;
  sep_.ch = 0;
  sep_.expression.reset();
}

void FieldTable::setSeparatorExpression(std::shared_ptr<const SplitExpression> expression) {
  ensureSplit();
  sep_.kind = SeparatorKind::Expression;
  sep_.ch = 0;
  sep_.expression = std::move(expression);
}

bool FieldTable::setSeparatorOption(std::string_view text, SeparatorCompiler& compiler) {
  if (text.empty()) {
    setSeparatorEmpty();
  } else if (text.size() == 1) {
    setSeparatorCharacter(text[0]);
  } else {
    auto e = compiler.compileText(text);
    if (!e) return false;
    setSeparatorExpression(std::move(e));
  }
  return true;
}

bool FieldTable::assignSeparator(ValueCell& fs, SeparatorCompiler& compiler) {
  if (fs.kind == ValueKind::Regex) {
    auto e = compiler.compileRegexConstant(fs.value.re);
    if (!e) return false;
    setSeparatorExpression(std::move(e));
    return true;
  }
  const bool blank = (fs.kind == ValueKind::String && fs.textView() == " ") ||
                     (fs.kind == ValueKind::Char && fs.value.ch == ' ');
  if (blank) {
    fs.setText(defaultSeparatorText());
    setDefaultSeparator();
    return true;
  }
  if (fs.kind != ValueKind::String) {
    NumberText buf;
    Text copy(values::CellText(fs, env_.convert, buf));
    fs.setText(std::move(copy));
  }
  return setSeparatorOption(fs.textView(), compiler);
}

}  // namespace vorin::input
