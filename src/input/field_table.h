// The field table: $0 and the 1023 field cells, splitting, rebuilding $0 from the fields, and
// the field separator state that an assignment to FS changes.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "input/field_split.h"
#include "regex/constant_table.h"
#include "values/convert.h"
#include "values/value_cell.h"

namespace vorin::input {

using values::ValueCell;

// Cells of the variable table that the field table reads or writes. Any may be null in tests:
// a missing OFS reads as one blank, a missing RETAIN_FS as 0, a missing NF is not kept.
struct FieldEnvironment {
  ValueCell* nf = nullptr;
  const ValueCell* ofs = nullptr;
  const ValueCell* retainFs = nullptr;
  values::ConvertEnv convert;
};

// Compiles separator expressions for the field table; the interpreter provides it, because the
// expansion of {name} needs variables and Regex values need the program's constant table.
class SeparatorCompiler {
 public:
  virtual ~SeparatorCompiler() = default;
  // Null when the text does not compile.
  virtual std::shared_ptr<const SplitExpression> compileText(std::string_view text) = 0;
  virtual std::shared_ptr<const SplitExpression> compileRegexConstant(uint16_t index) = 0;
};

// Separators compiled by the regular-expression engine: texts through the dynamic-text cache
// (expanded at every assignment, since {name} reads current values), Regex values through the
// program's constant table.
class RegexSeparatorCompiler final : public SeparatorCompiler {
 public:
  RegexSeparatorCompiler(regex::RegexConstantTable& constants, regex::ExpansionSource* source)
      : constants_(constants), source_(source) {}
  std::shared_ptr<const SplitExpression> compileText(std::string_view text) override;
  std::shared_ptr<const SplitExpression> compileRegexConstant(uint16_t index) override;

 private:
  regex::RegexConstantTable& constants_;
  regex::ExpansionSource* source_;
};

// A text that holds records: reused in place while nobody else holds it.
class RecordStore {
 public:
  RecordStore();
  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;
  // Makes the store hold `s` and returns its rep (the store keeps one reference). The rep in use
  // is overwritten only when the store holds its sole reference and it is large enough.
  values::TextRep* write(std::string_view s);
  // Holds `rep` (one more reference is taken) instead of its own storage.
  void adopt(values::TextRep* rep);
  values::TextRep* rep() const { return rep_; }
  // Whether `n` bytes fit in the rep in use, when it is the store's own storage.
  bool fits(uint32_t n) const { return capacity_ >= n; }

 private:
  values::TextRep* rep_;
  uint32_t capacity_ = 0;  // 0: the rep is not ours to overwrite
};

class FieldTable {
 public:
  static constexpr int kFieldCount = kMaxFields + 1;  // $0 to $1023

  FieldTable();
  ~FieldTable();
  FieldTable(const FieldTable&) = delete;
  FieldTable& operator=(const FieldTable&) = delete;

  void bind(const FieldEnvironment& env) { env_ = env; }
  const FieldEnvironment& environment() const { return env_; }

  // --- the record ---
  // A record read from input: $0 becomes (one copy of) `text`, the fields are split by the
  // separator in force now, NF is set. With lazy splitting on, the split waits for the first
  // use of a field or of NF (ensureSplit), still with this separator.
  void setRecord(std::string_view text);
  // The same for a record the reader handed out: it holds no NUL and at most kMaxRecord
  // characters, so it is taken as it is.
  void setInputRecord(std::string_view text) {
    // As clearFields, but NF is left to the split (now, or at the first use of NF or a field),
    // which sets it before anything can read it.
    if ((listedCount_ | freshCount_) != 0) clearState();
    dropped_ = false;
    ValueCell& record = cells_[0];
    values::TextRep* r = spanSource_.rep();
    const uint32_t n = static_cast<uint32_t>(text.size());
    if (record.kind == values::ValueKind::String && record.value.s == r && r->refs == 2 &&
        spanSource_.fits(n)) [[likely]] {
      // $0 and the store are the only holders of the last record's text: overwrite it in place.
      std::memcpy(r->bytes(), text.data(), n);
      r->length = n;
      r->bytes()[n] = '\0';
    } else {
      replaceRecord(text);
    }
    splitPending_ = true;
    if (!lazy_) split();
  }
  // Postpone splitting to the first use. The user of the table must then call ensureSplit
  // before it reads or writes NF's cell by any other way than this table.
  void setLazySplit(bool lazy) { lazy_ = lazy; }
  void ensureSplit() {
    if (splitPending_) split();
  }

  // Field n (0 to 1023). A field is turned into a text cell only when it is asked for.
  ValueCell& field(int n) {
    if (n == 0) return cells_[0];
    ensureSplit();
    if (!listed_[n]) [[unlikely]]
      handOut(n);
    return cells_[n];
  }
  // The number of a field cell (one of this table's: isField is set).
  int indexOf(const ValueCell& field) const { return static_cast<int>(&field - cells_.data()); }
  // The text of field n without making a cell for it (a non-text cell gives its text form).
  std::string_view fieldText(int n, values::NumberText& buf);
  // The record's text. Arithmetic may have converted $0 to a number in place; its text form is
  // then made in a buffer of the table's own (valid until the next call).
  std::string_view recordText() {
    const ValueCell& c = cells_[0];
    if (c.kind == values::ValueKind::String) return c.textView();
    return values::CellText(c, env_.convert, recordNumber_);
  }
  // The number of fields the last split made (what it gave NF).
  int32_t splitCount() {
    ensureSplit();
    return splitCount_;
  }
  // Whether the last split found more than kMaxFields fields (the rest were dropped).
  bool droppedFields() {
    ensureSplit();
    return dropped_;
  }

  // --- after assignments (the assignment side effects call these) ---
  // Field n (1 to 1023) was assigned: NF grows to n if it is smaller; $0 is rebuilt from fields
  // 1 to NF. Returns NF.
  int32_t fieldChanged(int n);
  // $0's cell was assigned: its text value becomes the record, which is split again. Returns NF.
  int32_t recordAssigned();
  // The record becomes `text` (cut to kMaxRecord) and is split again. Returns NF.
  int32_t assignRecord(std::string_view text);
  // The matched part of the record (start, length) was assigned `text`: it replaces that part,
  // and the record is split again. Returns NF.
  int32_t matchAssigned(size_t start, size_t length, std::string_view text);
  // Rebuilds $0 from fields 1 to nf with OFS or, with RETAIN_FS, the old record's separators.
  void rebuildRecord(int32_t nf);
  // Every field back to its first state (no value); NF becomes 0.
  void clearFields() {
    if ((listedCount_ | freshCount_) != 0) clearState();
    splitPending_ = false;
    dropped_ = false;
    setNF(0);
  }

  // --- the field separator ---
  const FieldSeparator& separator() const { return sep_; }
  void setDefaultSeparator();
  void setSeparatorCharacter(char c);
  void setSeparatorEmpty();
  void setSeparatorExpression(std::shared_ptr<const SplitExpression> expression);
  // The rule of an assignment to FS, applied to FS's cell: a Regex value is compiled; a single
  // blank (String or Char) restores the default and the cell reads "[\s\t\n]"; otherwise the
  // cell becomes a String of its text, and a text longer than one character is compiled while
  // a shorter one splits by that character (or not at all). Returns false when compiling fails;
  // the separator in force is then left unchanged.
  bool assignSeparator(ValueCell& fs, SeparatorCompiler& compiler);
  // The -F rule: by length only (a single blank is an ordinary separator character).
  bool setSeparatorOption(std::string_view text, SeparatorCompiler& compiler);
  // The text FS reads back while the default separator is in force.
  static const values::Text& defaultSeparatorText();

 private:
  void split();
  // Field n's cell is about to be handed out: a span becomes its text, and the cell is listed.
  [[gnu::noinline]] void handOut(int n);
  void materialize(int n);
  void setNF(int32_t n) {
    splitCount_ = n;
    if (env_.nf) env_.nf->setInt(n);
  }
  // setInputRecord's way when the last record's text cannot be overwritten.
  [[gnu::noinline]] void replaceRecord(std::string_view text);
  // Every listed field and every span back to the first state.
  void clearState();
  int32_t currentNF();
  // Drops the fields and makes `rep` the record; the caller then splits.
  void installRecord(values::TextRep* rep);

  std::array<ValueCell, kFieldCount> cells_;
  std::array<FieldSpan, kFieldCount> spans_;  // spans_[n] for field n, into spanSource_
  // Field n is still only a span of the record while n <= freshCount_ and its cell was not
  // handed out. A cell that was handed out (listed_[n] set, n in listOrder_) may hold anything.
  // Clearing goes through that list alone, instead of every field up to the highest one used.
  std::array<uint8_t, kFieldCount> listed_{};
  std::array<uint16_t, kFieldCount> listOrder_{};
  int listedCount_ = 0;
  int freshCount_ = 0;  // the fields the last split made
  bool isFresh(int n) const { return n <= freshCount_ && !listed_[n]; }
  void list(int n) {
    listed_[n] = 1;
    listOrder_[listedCount_++] = static_cast<uint16_t>(n);
  }
  // The last text made for field n (small ones only; null when none), with a reference of its
  // own: when nobody else holds it any more, the field's next text is written over it instead
  // of being made.
  std::array<values::TextRep*, kFieldCount> spare_{};
  RecordStore spanSource_;  // the record text the spans point into
  RecordStore rebuilt_;     // the text of the last rebuilt record
  FieldSeparator sep_;
  FieldEnvironment env_;
  int32_t splitCount_ = 0;
  bool lazy_ = false;
  bool splitPending_ = false;
  bool dropped_ = false;
  char rebuildBuffer_[kMaxRecord];
  values::NumberText recordNumber_;  // recordText's text of a converted $0
};

}  // namespace vorin::input
