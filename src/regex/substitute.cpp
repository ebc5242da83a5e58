// The substitution engine of sub and gsub: matches first, then one result built from them.
#include "regex/substitute.h"

#include <cstring>

#include "regex/automata.h"

namespace vorin::regex {

namespace {

// memcpy that accepts an empty source without a pointer (a default string_view).
inline void CopyBytes(char* out, const char* from, size_t n) {
  if (n != 0) std::memcpy(out, from, n);
}

}  // namespace

// Keeps only a view of `replacement`, so those characters must outlive the plan.
ReplacementPlan::ReplacementPlan(std::string_view replacement, ExpansionSource* names)
    : text_(replacement) {
  size_t inserted = 0;
  for (Special s = FindReplacementSpecial(replacement, 0); s.found();
       s = FindReplacementSpecial(replacement, s.start + s.length)) {
    // Kind 3 is the `$$name` form, which needs a variable lookup; other kinds expand
    // unconditionally.
    bool expands = s.kind != 3;
    if (!expands && names) {
      int32_t v = 0;
      // The name follows the two dollars.
      expands = names->variableInteger(replacement.substr(s.start + 2, s.length - 2), v) && v == 0;
    }
    // A special that does not expand is left out of `inserts_`, so its characters count in
    // `fixed_` and are copied as ordinary text.
    if (!expands) continue;
    inserts_.push_back({s.start, s.length});
    inserted += s.length;
  }
  // For "a&b&" this is 4 - 2 = 2, so a match of 3 characters expands to 2 + 2 * 3 = 8.
  fixed_ = replacement.size() - inserted;
}

// Alternates the literal stretch before each special with the match, and returns the end of what
// it wrote so that a caller can continue there. Nothing checks the room at `out`.
char* ReplacementPlan::write(char* out, std::string_view matched) const {
  size_t from = 0;
  for (const Insert& ins : inserts_) {
    CopyBytes(out, text_.data() + from, ins.start - from);
    out += ins.start - from;
    CopyBytes(out, matched.data(), matched.size());
    out += matched.size();
    from = ins.start + ins.length;
  }
  CopyBytes(out, text_.data() + from, text_.size() - from);
  return out + (text_.size() - from);
}

std::string ExpandReplacement(std::string_view replacement, std::string_view matched,
                              ExpansionSource* names) {
  ReplacementPlan plan(replacement, names);
  std::string out(plan.expandedLength(matched.size()), '\0');
  plan.write(out.data(), matched);
  return out;
}

namespace {

struct MatchSpan {
  size_t start, length;
};

// Match records without an allocation for the common few; more spill to the heap.
class MatchList {
 public:
  void push(size_t start, size_t length) {
    if (count_ < kInline) {
      inline_[count_] = {start, length};
    } else {
      spill_.push_back({start, length});
    }
    ++count_;
  }
  size_t size() const { return count_; }
  const MatchSpan& operator[](size_t i) const {
    // Record 32 is the first in `spill_`; `i` must be below size().
    return i < kInline ? inline_[i] : spill_[i - kInline];
  }

 private:
  static constexpr size_t kInline = 32;
  MatchSpan inline_[kInline];
  std::vector<MatchSpan> spill_;
  size_t count_ = 0;
};

}  // namespace

SubstituteOutcome SubstituteMatches(std::string_view text, const ReplacementPlan& replacement,
                                    const RegexProgram& program, bool global, bool longest,
                                    size_t limit) {
  SubstituteOutcome outcome;
  const bool anchored = IsAnchored(program);
  MatchList matches;
  size_t from = 0;
  bool atStart = true;
  for (;;) {
    SearchResult r = SearchProgram(program, text.substr(from), longest, anchored, atStart);
    if (!r.found()) break;
    // The search saw only the text from `from` on, so its start is shifted back to a position in
    // the whole text.
    size_t start = from + static_cast<size_t>(r.start);
    matches.push(start, r.length);
    // An empty match is still recorded, but going on from it would leave `from` in place and find
    // it again forever.
    if (!global || r.length == 0) break;
    from = start + r.length;
    atStart = false;
  }
  outcome.count = static_cast<int>(matches.size());
  if (matches.size() == 0) return outcome;

  // The lengths the text goes through when the matches are replaced from the last to the first.
  size_t length = text.size();
  // The order matters: with a 3-character replacement, a 9-character text matched as 8 then 1 goes
  // 9, 11, 6, so a limit of 10 refuses it although the final length would fit.
  for (size_t i = matches.size(); i-- > 0;) {
    const MatchSpan& m = matches[i];
    length = length - m.length + replacement.expandedLength(m.length);
    if (length >= limit) {
      outcome.overLimit = true;
      return outcome;
    }
  }

  if (length == 0) return outcome;  // the shared empty text
  // Exactly `length` bytes are written below, because the matches and the plan are the ones just
  // measured.
  values::TextRep* rep = values::TextRep::allocate(static_cast<uint32_t>(length));
  char* out = rep->bytes();
  size_t copied = 0;
  for (size_t i = 0; i < matches.size(); ++i) {
    const MatchSpan& m = matches[i];
    CopyBytes(out, text.data() + copied, m.start - copied);
    out += m.start - copied;
    out = replacement.write(out, text.substr(m.start, m.length));
    copied = m.start + m.length;
  }
  // The text after the last match.
  CopyBytes(out, text.data() + copied, text.size() - copied);
  outcome.text = values::Text::adopt(rep);
  return outcome;
}

}  // namespace vorin::regex
