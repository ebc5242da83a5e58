// Ready-made automata (built once, on first use) and the hand-written recognisers that accept
// the same languages with the same accept numbers.
#include "regex/automata.h"

#include "values/convert.h"

#include <cstdlib>
#include <initializer_list>

#include "regex/expand.h"

namespace vorin::regex {

namespace {

// Text k of the list gets accept number k + 1, so the order of the texts is part of each
// automaton's contract: reordering or inserting one changes the numbers its callers test. The null
// source means that the texts must expand without any variable values.
const RegexProgram* Build(std::initializer_list<std::string_view> texts) {
  ProgramPtr p =
      CompileExpressions(std::span<const std::string_view>(texts.begin(), texts.size()), nullptr);
  if (!p) std::abort();  // the texts are fixed: a failure is a defect of this file
  return p.release();    // lives for the whole run
}

constexpr std::string_view kInteger = R"#([-+]?{_d}+)#";
// The two branches require a digit on at least one side of the point: "5." and ".5" match, a lone
// "." does not.
constexpr std::string_view kDecimal = R"#([-+]?({_d}+\.{_d}*|{_d}*\.{_d}+))#";
constexpr std::string_view kExponent = R"#([-+]?({_d}+(\.{_d}*)?|{_d}*\.{_d}+){_e})#";
// The unescaped position with '%' as the escaping character.
#define VORIN_PERCENT_START "(^|[^%](%%)*)%[-+\\s#]*"
// These are macros because adjacent string literals join at compile time, which string_view
// constants cannot do. '%' is not among the letters, so "%%" is never taken as a conversion.
#define VORIN_CONVERSION "[hlL]?[ideEfgGouxXcsnp]"

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsNameChar(char c) {
  return IsNameStart(c) || IsDigit(c);
}

}  // namespace

const RegexProgram& NumberAutomaton() {
  static const RegexProgram* p = Build({kInteger, kDecimal, kExponent});
  return *p;
}
const RegexProgram& NumeralAutomaton() {
  // Where several texts accept the same characters, the earlier one gives the number. "017" is
  // both octal and a decimal integer and yields 1; "08" fits only the integer text and yields 3.
  static const RegexProgram* p = Build({"0{_o}+", "0[xX]{_h}+", kInteger, kDecimal, kExponent});
  return *p;
}
const RegexProgram& AssignmentAutomaton() {
  static const RegexProgram* p = Build({R"#([\s\t]*=[\s\t]*)#"});
  return *p;
}
const RegexProgram& BlankRunAutomaton() {
  static const RegexProgram* p = Build({R"#([\s\t\n]+)#"});
  return *p;
}
const RegexProgram& ReplacementSpecialsAutomaton() {
  static const RegexProgram* p =
      Build({"{_s}&", R"#({_s}\$\$0)#", R"#({_s}\$\$[A-Za-z_][A-Za-z0-9_]*)#"});
  return *p;
}
const RegexProgram& RepetitionFinderAutomaton() {
  static const RegexProgram* p = Build({R"#({_s}\{{_d}+,{_d}+\})#"});
  return *p;
}
const RegexProgram& ReferenceFinderAutomaton() {
  static const RegexProgram* p = Build(
      {R"#({_s}\{[A-Za-z_][A-Za-z0-9_]*\})#", R"#({_s}\{\$({_d}+|[A-Za-z_][A-Za-z0-9_]*)\})#"});
  return *p;
}
const RegexProgram& FieldReferenceAutomaton() {
  static const RegexProgram* p = Build({R"#(\$\$0)#", R"#(\$[0-9]+)#"});
  return *p;
}
const RegexProgram& LeadingBlanksAutomaton() {
  static const RegexProgram* p = Build({R"#(^[\s\t]+)#"});
  return *p;
}
const RegexProgram& TrailingBlanksAutomaton() {
  static const RegexProgram* p = Build({R"#([\s\t]+$)#"});
  return *p;
}
const RegexProgram& FormatConversionAutomaton() {
  // The accept number less 1 works as two bits, 1 for '*' as width and 2 for '*' as precision:
  // "%*.3d" gives 2 and "%*.*d" gives 4.
  static const RegexProgram* p = Build({
      VORIN_PERCENT_START "{_d}*(\\.{_d}+)?" VORIN_CONVERSION,
      VORIN_PERCENT_START "\\*(\\.{_d}+)?" VORIN_CONVERSION,
      VORIN_PERCENT_START "{_d}*\\.\\*" VORIN_CONVERSION,
      VORIN_PERCENT_START "\\*\\.\\*" VORIN_CONVERSION,
  });
  return *p;
}

PrefixMatch MatchNumberPrefix(std::string_view s) {
  // The conversions keep the one hand-written recogniser of this language.
  values::NumberMatch m = values::MatchNumber(s);
  // The alternative is passed on unchanged, so MatchNumber must number its forms in the order of
  // the texts in NumberAutomaton.
  return {m.length, m.alternative};
}

SearchResult FindBlankRun(std::string_view s) {
  SearchResult r;
  size_t i = 0;
  while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\n') ++i;
  if (i == s.size()) return r;
  size_t j = i;
  while (j < s.size() && (s[j] == ' ' || s[j] == '\t' || s[j] == '\n')) ++j;
  r.start = static_cast<long>(i);
  r.length = j - i;
  r.accept = 1;
  return r;
}

size_t LeadingBlankLength(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// A text made only of blanks counts in full here and in LeadingBlankLength too: for two spaces
// both return 2, so a caller trimming both ends must not subtract both.
size_t TrailingBlankLength(std::string_view s) {
  size_t i = s.size();
  while (i > 0 && (s[i - 1] == ' ' || s[i - 1] == '\t')) --i;
  return s.size() - i;
}

Special FindReplacementSpecial(std::string_view text, size_t from) {
  for (size_t p = from; p < text.size(); ++p) {
    char c = text[p];
    if (c != '&' && c != '$') continue;
    // The test gets the whole text, not the part after `from`, so backslashes standing before
    // `from` still count.
    if (!IsUnescapedPosition(text, p)) continue;
    if (c == '&') return {p, 1, 1};
    // At least one character must follow "$$". A '$' that fails advances the scan by one place
    // only, so "$$$x" is found at 1 with length 3.
    if (p + 2 >= text.size() || text[p + 1] != '$') continue;
    // Only the '0' is taken: in "$$05" the special has length 3 and the 5 stays ordinary text.
    if (text[p + 2] == '0') return {p, 3, 2};
    if (!IsNameStart(text[p + 2])) continue;
    // In "a$$name+" p is 1 and e stops at 7, on the '+', which gives length 6.
    size_t e = p + 3;
    while (e < text.size() && IsNameChar(text[e])) ++e;
    return {p, e - p, 3};
  }
  return {};
}

Special FindFormatConversion(std::string_view rest) {
  SearchResult r = SearchProgram(FormatConversionAutomaton(), rest, true, false, true);
  if (!r.found()) return {};
  // The match may begin before the conversion (on the character and the even run of '%'
  // that make its '%' unescaped); flags and the rest hold no '%'.
  std::string_view m = rest.substr(static_cast<size_t>(r.start), r.length);
  // The last '%' of the match is the conversion's own. "a%%%d" matches from 0 with length 5, the
  // last '%' is at 3, and the result is start 3, length 2.
  size_t percent = m.rfind('%');
  return {static_cast<size_t>(r.start) + percent, r.length - percent, r.accept};
}

}  // namespace vorin::regex
