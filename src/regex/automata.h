// The ready-made automata the interpreter uses for its own recognisers, each built once from its
// texts at first use and immutable afterwards, and hand-written recognisers of exactly the same
// languages for the ones on per-record paths.
#pragma once

#include <cstddef>
#include <string_view>

#include "regex/program.h"

namespace vorin::regex {

// 1 integer "[-+]?{_d}+"; 2 decimal; 3 with an exponent of 1 to 3 digits.
const RegexProgram& NumberAutomaton();
// Numerals of program text: 1 octal (0 and octal digits), 2 hexadecimal (0x or 0X and hex
// digits), 3 decimal integer, 4 decimal with a point, 5 with an exponent.
const RegexProgram& NumeralAutomaton();
// Command-line assignment separator: blanks or tabs, '=', blanks or tabs.
const RegexProgram& AssignmentAutomaton();
// The default field separator: one or more blanks, tabs or newlines.
const RegexProgram& BlankRunAutomaton();
// Replacement specials at an unescaped position: 1 '&', 2 "$$0", 3 "$$" and a name. Like every
// unescaped-position text, a match begins on the character before the special (unless the
// special starts the text) and takes in the even run of backslashes between.
const RegexProgram& ReplacementSpecialsAutomaton();
// The finders of the expansion: an unescaped "{digits,digits}"; 1 an unescaped "{name}",
// 2 "{$digits}" or "{$name}".
const RegexProgram& RepetitionFinderAutomaton();
const RegexProgram& ReferenceFinderAutomaton();
// 1 "$$0", 2 '$' and digits.
const RegexProgram& FieldReferenceAutomaton();
// "^" then blanks or tabs; blanks or tabs then "$".
const RegexProgram& LeadingBlanksAutomaton();
const RegexProgram& TrailingBlanksAutomaton();
// A printf conversion at a '%' not escaped by '%': flags "-+ #", width, precision, size letter
// h, l or L, conversion letter; 1 no '*', 2 '*' as width, 3 '*' as precision, 4 both.
const RegexProgram& FormatConversionAutomaton();

struct PrefixMatch {
  size_t length = 0;
  int accept = 0;  // 0: no match at the first character
};

// The number automaton's longest match starting at s[0] (what MakeNumeric and NumericIfNumber
// need: the match must begin at the first character).
PrefixMatch MatchNumberPrefix(std::string_view s);

// The blank-run automaton's longest leftmost match: a run of blanks, tabs and newlines.
SearchResult FindBlankRun(std::string_view s);
// Length of the leading run of blanks and tabs (the leading-blanks match; 0 when none).
size_t LeadingBlankLength(std::string_view s);
// Length of the trailing run of blanks and tabs (the trailing-blanks match; 0 when none).
size_t TrailingBlankLength(std::string_view s);

// A replacement special at an unescaped position of `text`, at or after `from`: the position of
// the '&' or of the first '$', its length (a "$$name" takes the whole name), and its kind 1-3.
struct Special {
  size_t start = std::string_view::npos;
  size_t length = 0;
  int kind = 0;
  bool found() const { return start != std::string_view::npos; }
};
Special FindReplacementSpecial(std::string_view text, size_t from);

// The next conversion specification of a format: `rest` is the whole format or the rest after
// the previous specification (its start counts as the start of the text). Returns the position
// of the conversion's '%', its length up to the conversion letter, and its kind 1-4.
Special FindFormatConversion(std::string_view rest);

}  // namespace vorin::regex
