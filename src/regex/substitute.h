// The substitution engine of sub and gsub: the matches of an automaton in a text, the replacement
// text with its specials (&, $$0, $$name) expanded per match, and the 4096-character result limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "regex/expand.h"
#include "regex/program.h"
#include "values/text.h"

namespace vorin::regex {

// Substituted texts, and every intermediate length on the way, stay below this.
inline constexpr size_t kSubstituteLimit = 4096;

// The replacement text prepared once per call: the specials that stand for the matched text, in
// order. A special counts only at an unescaped position of the replacement text as written (text
// inserted for an earlier special is never looked at, so "&&" doubles the match and an `&` inside
// the matched text stays as it is). Backslashes are kept.
class ReplacementPlan {
 public:
  // `names` answers `$$name`: the special stands for the match when the variable exists and its
  // integer value is 0; otherwise it stays as written. Null: no `$$name` ever expands.
  ReplacementPlan(std::string_view replacement, ExpansionSource* names);

  // Length of the replacement for a match of `matchLength` characters.
  size_t expandedLength(size_t matchLength) const { return fixed_ + inserts_.size() * matchLength; }
  // Writes the replacement for `matched` at `out` (expandedLength(matched.size()) characters).
  char* write(char* out, std::string_view matched) const;

 private:
  struct Insert {
    size_t start, length;  // the special's place in the replacement text
  };
  std::string_view text_;
  std::vector<Insert> inserts_;
  size_t fixed_ = 0;  // characters of the replacement that are not inserting specials
};

// The replacement for one match, as a text (ExpandReplacement of a single match).
std::string ExpandReplacement(std::string_view replacement, std::string_view matched,
                              ExpansionSource* names);

struct SubstituteOutcome {
  int count = 0;           // matches replaced
  bool overLimit = false;  // the text would have reached `limit` characters: nothing was built
  values::Text text;       // the new text when count > 0 and not overLimit
};

// Finds the matches of `program` in `text` (the first only, or all when `global`; after a match the
// search goes on right after it with start anchors off; an empty match ends the search) and
// replaces them, the last one first, as one buffer changed in place would: the length after each
// replacement must stay below `limit`.
SubstituteOutcome SubstituteMatches(std::string_view text, const ReplacementPlan& replacement,
                                    const RegexProgram& program, bool global, bool longest,
                                    size_t limit = kSubstituteLimit);

}  // namespace vorin::regex
