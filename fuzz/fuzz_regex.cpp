// Fuzz target: the regular-expression compiler and search on arbitrary expressions and subjects.
// Each compiled automaton is searched with SearchProgram (next-state tables, start-character
// skip, literal search, the yes/no pass) and with the plain transcription of the search rules; any
// difference, in a single search or in the match list of a global substitution, aborts.
//
// Input: one flag byte, then NUL-separated segments: up to four expression texts and, last, the
// subject. With a single segment the text is its own subject. (Texts cannot hold a NUL byte.)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "reference_search.h"
#include "regex/expand.h"
#include "regex/program.h"
#include "regex/search_scan.h"
#include "regex/substitute.h"
#include "regex_test_util.h"

using namespace vorin::regex;

namespace {

// The reference search steps back to the origin after every failed attempt: keep subjects short
// so that quadratic searches stay fast.
constexpr size_t kMaxSubject = 96;
constexpr size_t kMaxText = 512;

[[noreturn]] void Mismatch(const char* what, const std::vector<std::string_view>& texts,
                           std::string_view subject, const SearchResult& got,
                           const SearchResult& want) {
  std::fprintf(stderr, "fuzz_regex: %s differs\n", what);
  for (std::string_view t : texts)
    std::fprintf(stderr, "  text    /%.*s/\n", int(t.size()), t.data());
  std::fprintf(stderr, "  subject \"%.*s\"\n", int(subject.size()), subject.data());
  std::fprintf(
      stderr, "  fast: start %ld length %zu accept %d; reference: start %ld length %zu accept %d\n",
      got.start, got.length, got.accept, want.start, want.length, want.accept);
  std::abort();
}

bool Same(const SearchResult& a, const SearchResult& b) {
  return a.start == b.start && a.length == b.length && a.accept == b.accept;
}

// Variables and fields for {name} and {$n}: alternation that leaks into its neighbours, nested and
// self-referring names, a repetition count arriving through a variable.
vorin::regex::testing::FakeSource& Source() {
  static vorin::regex::testing::FakeSource source = [] {
    vorin::regex::testing::FakeSource s;
    s.vars = {{"v", "a|b"},     {"w", "{v}x"}, {"self", "{self}"}, {"loop", "a{loop}"},
              {"cnt", "{2,3}"}, {"e", ""},     {"cls", "[#ab]"},   {"n", "2"}};
    s.ints = {{"n", 2}, {"big", 5000}, {"neg", -3}};
    s.fields = {"x y", "x", "y+", "(", "\\"};
    return s;
  }();
  return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t flags = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string_view> segments;
  for (;;) {
    size_t nul = rest.find('\0');
    segments.push_back(rest.substr(0, nul));
    if (nul == std::string_view::npos) break;
    rest.remove_prefix(nul + 1);
  }
  std::vector<std::string_view> texts(segments.begin(), segments.end() - (segments.size() > 1));
  if (texts.size() > 4) texts.resize(4);
  for (std::string_view t : texts) {
    if (t.size() > kMaxText) return 0;
  }
  std::string_view subject = segments.back();
  if (subject.size() > kMaxSubject) subject = subject.substr(0, kMaxSubject);

  ExpansionSource* source = (flags & 1) ? &Source() : nullptr;
  ProgramPtr p = CompileExpressions(texts, source);

  if (!p) return 0;

  const bool longest = flags & 2;
  const bool atStart = !(flags & 4);
  for (bool anchored : {IsAnchored(*p), false}) {
    SearchResult got = SearchProgram(*p, subject, longest, anchored, atStart);
    SearchResult want = ReferenceSearch(*p, subject, longest, anchored, atStart);
    if (!Same(got, want)) Mismatch("search", texts, subject, got, want);
    got = SearchProgramPresenceFirst(*p, subject, longest, anchored, atStart);
    if (!Same(got, want)) Mismatch("search after the yes/no pass", texts, subject, got, want);
    // Every suffix, as a search that goes on after an earlier match sees it.
    for (size_t from = 1; from <= subject.size(); from += 1 + (flags >> 5)) {
      std::string_view tail = subject.substr(from);
      got = SearchProgram(*p, tail, longest, anchored, false);
      want = ReferenceSearch(*p, tail, longest, anchored, false);
      if (!Same(got, want)) Mismatch("search of a suffix", texts, tail, got, want);
    }
  }

  // A global substitution finds the matches the reference search finds, one after the other.
  ReplacementPlan plan("<&>", nullptr);
  SubstituteOutcome outcome = SubstituteMatches(subject, plan, *p, (flags & 8) != 0, longest);
  std::string want;
  int count = 0;
  size_t from = 0;
  bool first = true;
  for (;;) {
    SearchResult r = ReferenceSearch(*p, subject.substr(from), longest, IsAnchored(*p), first);
    if (!r.found()) break;
    size_t start = from + static_cast<size_t>(r.start);
    want.append(subject.substr(from, start - from));
    want += '<';
    want.append(subject.substr(start, r.length));
    want += '>';
    ++count;
    from = start + r.length;
    first = false;
    if (!(flags & 8) || r.length == 0) break;
  }
  want.append(subject.substr(from));
  if (outcome.count != count || outcome.overLimit || (count > 0 && outcome.text.view() != want)) {
    std::fprintf(stderr, "fuzz_regex: substitution differs: %d matches, want %d (\"%s\")\n",
                 outcome.count, count, want.c_str());
    std::abort();
  }
  return 0;
}
