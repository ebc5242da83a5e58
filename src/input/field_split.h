// Splitting a record into fields by the current field separator (blank runs, one character,
// nothing, or an expression), as spans of the record text; no allocation per field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vorin::regex {
class RegexProgram;
}

namespace vorin::input {

// $1 to $1023: the field cells after $0.
inline constexpr int kMaxFields = 1023;
// Records, rebuilt records and assigned records hold at most this many characters.
inline constexpr size_t kMaxRecord = 4096;

struct FieldSpan {
  uint32_t start;
  uint32_t length;
};

// A splitting expression. Splitting always takes the longest match at the leftmost place; an
// empty match is never a separator (otherwise the splitter could not advance).
class SplitExpression {
 public:
  virtual ~SplitExpression() = default;
  // The leftmost non-empty match in text[from..], with `from` counting as the start of a text.
  // False when there is none.
  virtual bool find(std::string_view text, size_t from, size_t& start, size_t& length) const = 0;
};

enum class SeparatorKind : uint8_t {
  Whitespace,  // runs of blanks, tabs and newlines (the default)
  Character,   // one character
  Empty,       // no separator: the whole record is one field
  Expression,  // a compiled expression
};

struct FieldSeparator {
  SeparatorKind kind = SeparatorKind::Whitespace;
  char ch = 0;
  std::shared_ptr<const SplitExpression> expression;
};

// Splits `text` into at most `maxFields` spans. Fields beyond that are dropped; `dropped` tells
// whether any were. Returns the number of spans written.
// `readable`: how many bytes from text.data() on may be read (the text's storage; only the bytes
// of the text itself are looked at), 0 for just the text.
inline int SplitFields(std::string_view text, const FieldSeparator& sep, FieldSpan* spans,
                       int maxFields, bool& dropped, size_t readable = 0);

namespace detail {
// SplitFields by kind: the two frequent ones are reached without a call in between.
int SplitBlankRuns(std::string_view text, FieldSpan* spans, int maxFields, bool& dropped,
                   size_t readable);
int SplitAtCharacter(std::string_view text, char ch, FieldSpan* spans, int maxFields,
                     bool& dropped);
int SplitOtherwise(std::string_view text, const FieldSeparator& sep, FieldSpan* spans,
                   int maxFields, bool& dropped);
}  // namespace detail

inline int SplitFields(std::string_view text, const FieldSeparator& sep, FieldSpan* spans,
                       int maxFields, bool& dropped, size_t readable) {
  dropped = false;
  if (sep.kind == SeparatorKind::Whitespace) {
    return detail::SplitBlankRuns(text, spans, maxFields, dropped, readable);
  }
  if (sep.kind == SeparatorKind::Character) {
    return detail::SplitAtCharacter(text, sep.ch, spans, maxFields, dropped);
  }
  return detail::SplitOtherwise(text, sep, spans, maxFields, dropped);
}

// The blank splitter and the record reader's separator search use the processor's
// 32-character compares and bit instructions where it has them, and 16-character ones
// otherwise; both give the same results. HaveWideCompares tells whether the processor has them;
// UseWideCompares(false) makes the narrower way be used (for tests that hold the two against
// each other), true goes back to the widest the processor has; WideComparesInUse tells which.
bool HaveWideCompares();
void UseWideCompares(bool wide);
bool WideComparesInUse();

// The separator that rebuilding with RETAIN_FS reuses, searched from `from`: a blank run, an
// expression match, or one occurrence of the separator character together with the copies of it
// that follow. An empty separator has none.
bool FindRebuildSeparator(std::string_view text, size_t from, const FieldSeparator& sep,
                          size_t& start, size_t& length);

// A splitting expression searched with the regular-expression engine (longest match).
std::shared_ptr<const SplitExpression> MakeRegexSplitExpression(
    std::shared_ptr<const regex::RegexProgram> program);

}  // namespace vorin::input
