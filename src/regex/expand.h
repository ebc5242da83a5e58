// Text expansion of regular expressions before parsing: repetition counts {n,m} and named
// references {name}, {$digits}, {$name} and the predefined {_x} sub-expressions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorin::regex {

// The expression buffer's size: no text, before or during expansion, may be longer.
inline constexpr size_t kExpressionLimit = 4096;
// A name whose value refers to itself would expand without end; a text needing more
// replacements than this does not compile.
inline constexpr int kReferenceLimit = 4096;

// Where named references get their values. The engine knows nothing of the interpreter; the
// interpreter answers through this interface. A null source means no reference resolves
// (predefined {_x} texts still do).
struct ExpansionSource {
  virtual ~ExpansionSource() = default;
  // The current value of the variable `name` (locals first, built-in variables included) as
  // text; false when no variable of that name exists.
  virtual bool variableText(std::string_view name, std::string& out) = 0;
  // The integer value of the variable `name`; false when no variable of that name exists.
  virtual bool variableInteger(std::string_view name, int32_t& out) = 0;
  // The text of field n (0..1023); false when fields cannot be read.
  virtual bool fieldText(int n, std::string& out) = 0;
};

// The text of predefined sub-expression `_letter`, or nullptr when the letter has none.
const char* PredefinedExpression(char letter);

// Expands `text` into `out`. Returns false when the text, or any step of its expansion, would
// exceed kExpressionLimit characters, or when more than kReferenceLimit references are replaced;
// counts and references that do not apply are kept as ordinary text.
bool ExpandExpressionText(std::string_view text, ExpansionSource* source, std::string& out);

// Only the repetition step (used again after each reference is replaced). False on overflow.
bool ExpandRepetitions(std::string& text);

// The first repetition count "{digits,digits}" whose '{' is at or after `from` and unescaped;
// its '{' position and length, or start npos. Counts that would be left unchanged are included.
struct FoundSpan {
  size_t start = std::string_view::npos;
  size_t length = 0;
  int kind = 0;  // FindReference: 1 for {name}, 2 for {$digits} and {$name}
  bool found() const { return start != std::string_view::npos; }
};
FoundSpan FindRepetitionCount(std::string_view text, size_t from);
// The first named reference "{name}", "{$digits}" or "{$name}" whose '{' is at or after `from`
// and unescaped (of a run of '{', the last one).
FoundSpan FindReference(std::string_view text, size_t from);

// True when the character at text[pos] stands at an unescaped position: at the very start of the
// text, or after a character other than a backslash followed by an even number of backslashes.
bool IsUnescapedPosition(std::string_view text, size_t pos);

}  // namespace vorin::regex
