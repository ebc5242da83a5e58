// Field splitting: a dedicated loop for each separator kind; only expressions run an automaton.
#include "input/field_split.h"

#include <algorithm>
#include <cstring>

#include "regex/program.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VORIN_WIDE_SPLIT 1
#endif

namespace vorin::input {

namespace {

// Blank, tab and newline: the characters of the default separator's runs.
struct BlankTable {
  bool is[256] = {};
  constexpr BlankTable() {
    is[static_cast<unsigned char>(' ')] = true;
    is[static_cast<unsigned char>('\t')] = true;
    is[static_cast<unsigned char>('\n')] = true;
  }
};
constexpr BlankTable kBlanks;

inline bool isBlank(char c) {
  return kBlanks.is[static_cast<unsigned char>(c)];
}

// The splitters look at 64 characters at a time through bit masks (bit i for p[i]); each kind
// of processor support below makes the masks and turns the set bits into positions.
//
// Portable: 16 characters per compare where SSE2 is there, else one at a time.
struct PortableBits {
  static uint64_t blanks(const char* p) {
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), nl = _mm_set1_epi8('\n');
    uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, tab)),
                               _mm_cmpeq_epi8(v, nl));
      bits |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(m))) << (16 * k);
    }
    return bits;
#else
    uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) bits |= static_cast<uint64_t>(isBlank(p[i])) << i;
    return bits;
#endif
  }
  // Writes the positions of the set bits of `bits`, plus `offset`, from out[0] on; returns how
  // many. Writes nothing beyond them.
  static size_t positions(uint64_t bits, uint32_t offset, uint32_t* out) {
    size_t k = 0;
    while (bits) {
      out[k++] = offset + static_cast<uint32_t>(__builtin_ctzll(bits));
      bits &= bits - 1;
    }
    return k;
  }
};

#if VORIN_WIDE_SPLIT
// 32 characters per compare, and the bit instructions that count and find set bits in one step.
// Used only where the processor has them (HaveWideCompares).
#define VORIN_WIDE_TARGET gnu::target("avx2,bmi,popcnt")
struct WideBits {
  [[VORIN_WIDE_TARGET]] static uint64_t blanks(const char* p) {
    const __m256i blank = _mm256_set1_epi8(' '), tab = _mm256_set1_epi8('\t'),
                  nl = _mm256_set1_epi8('\n');
    const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    const __m256i ml =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(lo, blank), _mm256_cmpeq_epi8(lo, tab)),
                        _mm256_cmpeq_epi8(lo, nl));
    const __m256i mh =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(hi, blank), _mm256_cmpeq_epi8(hi, tab)),
                        _mm256_cmpeq_epi8(hi, nl));
    return static_cast<uint32_t>(_mm256_movemask_epi8(ml)) |
           (static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(mh))) << 32);
  }
  // Four positions per round, without a branch per bit: a round may write up to three places
  // beyond the count (with garbage), which the caller leaves room for and then ignores.
  [[VORIN_WIDE_TARGET]] static size_t positions(uint64_t bits, uint32_t offset, uint32_t* out) {
    const size_t k = static_cast<size_t>(_mm_popcnt_u64(bits));
    while (bits) {
      out[0] = offset + static_cast<uint32_t>(_tzcnt_u64(bits));
      bits = _blsr_u64(bits);
      out[1] = offset + static_cast<uint32_t>(_tzcnt_u64(bits));
      bits = _blsr_u64(bits);
      out[2] = offset + static_cast<uint32_t>(_tzcnt_u64(bits));
      bits = _blsr_u64(bits);
      out[3] = offset + static_cast<uint32_t>(_tzcnt_u64(bits));
      bits = _blsr_u64(bits);
      out += 4;
    }
    return k;
  }
};
#endif

// Room that `positions` may write beyond its count.
constexpr size_t kPositionSlack = 3;

// The mask of the last, partial block of a text whose storage ends before the block does: its
// characters are copied into a full block first (out of line: the splitters' frames stay small,
// and most records are read in place).
[[gnu::noinline]] uint64_t copiedBlanks(const char* block, size_t left) {
  char tail[64];
  std::memset(tail, ' ', sizeof tail);
  std::memcpy(tail, block, left);
  return PortableBits::blanks(tail);
}

// The general form, for callers that allow more fields than a record can have here. Runs of blanks
// separate; leading and trailing runs give no fields, so every field is a maximal run of other
// characters. The text is taken 64 characters at a time: the places where blank and non-blank meet
// are the bits of one mask, and each pair of them is a field, which spares the branch per character
// that a character loop mispredicts at every field boundary.
int splitWhitespaceUnbounded(std::string_view text, FieldSpan* spans, int maxFields,
                             bool& dropped) {
  const char* const base = text.data();
  const size_t n = text.size();
  int count = 0;
  bool inField = false;
  uint32_t fieldStart = 0;
  uint64_t carry = 0;  // 1 when the character before the block was not blank
  for (size_t off = 0; off < n; off += 64) {
    const char* block = base + off;
    const size_t left = n - off;
    const uint64_t word = left >= 64 ? ~PortableBits::blanks(block)
                                     : ~copiedBlanks(block, left) & ((uint64_t{1} << left) - 1);
    uint64_t edges = word ^ ((word << 1) | carry);
    carry = word >> 63;
    while (edges) {
      const uint32_t at =
          static_cast<uint32_t>(off) + static_cast<uint32_t>(__builtin_ctzll(edges));
      edges &= edges - 1;
      if (!inField) {
        if (count == maxFields) {
          dropped = true;
          return count;
        }
        fieldStart = at;
      } else {
        spans[count].start = fieldStart;
        spans[count].length = at - fieldStart;
        ++count;
      }
      inField = !inField;
    }
  }
  if (inField) {  // only when the text ends exactly at a block end
    spans[count].start = fieldStart;
    spans[count].length = static_cast<uint32_t>(n) - fieldStart;
    ++count;
  }
  return count;
}

// Runs of blanks separate; leading and trailing runs give no fields, so every field is a
// maximal run of other characters. The text is taken 64 characters at a time: the places where
// blank and non-blank meet are the bits of one mask. Their positions are gathered first, in a
// loop without a branch per character or per field kind, and each pair of them is then a field.
template <class Bits>
[[gnu::always_inline]] inline int splitWhitespaceWith(std::string_view text, FieldSpan* spans,
                                                      int maxFields, bool& dropped,
                                                      size_t readable) {
  const char* const base = text.data();
  const size_t n = text.size();
  // Once more than 2 * maxFields edges are known, a field beyond the last one has started; one
  // block adds at most 64, and the end of the text may close the last field.
  const size_t cap = 2 * static_cast<size_t>(maxFields);
  constexpr size_t kRoom = 2 * static_cast<size_t>(kMaxFields) + 64 + 2 + kPositionSlack;
  if (cap + 64 + 2 + kPositionSlack > kRoom) {
    return splitWhitespaceUnbounded(text, spans, maxFields, dropped);
  }
  uint32_t at[kRoom];
  size_t k = 0;
  uint64_t carry = 0;  // 1 when the character before the block was not blank
  for (size_t off = 0; off < n && k <= cap; off += 64) {
    const char* block = base + off;
    const size_t left = n - off;
    uint64_t word;
    if (left >= 64) {
      word = ~Bits::blanks(block);
    } else {
      // In the last block the characters after the text count as blanks, so that a field
      // running to the end closes at n. Where the storage holds the whole block it is read in
      // place and the bits after the text are masked off.
      word = off + 64 <= readable ? ~Bits::blanks(block) : ~copiedBlanks(block, left);
      word &= (uint64_t{1} << left) - 1;
    }
    const uint64_t edges = word ^ ((word << 1) | carry);
    carry = word >> 63;
    k += Bits::positions(edges, static_cast<uint32_t>(off), at + k);
  }
  if (k > cap) {
    // Edge `cap` starts field maxFields + 1: that one and the rest are dropped.
    dropped = true;
    k = cap;
  } else if (k & 1) {
    at[k++] = static_cast<uint32_t>(n);  // only when the text ends exactly at a block end
  }
  const int count = static_cast<int>(k / 2);
  for (int i = 0; i < count; ++i) {
    spans[i].start = at[2 * i];
    spans[i].length = at[2 * i + 1] - at[2 * i];
  }
  return count;
}

[[gnu::noinline]] int splitWhitespacePortable(std::string_view text, FieldSpan* spans,
                                              int maxFields, bool& dropped, size_t readable) {
  return splitWhitespaceWith<PortableBits>(text, spans, maxFields, dropped, readable);
}
#if VORIN_WIDE_SPLIT
[[VORIN_WIDE_TARGET, gnu::flatten]] int splitWhitespaceWideBits(std::string_view text,
                                                                FieldSpan* spans, int maxFields,
                                                                bool& dropped, size_t readable) {
  return splitWhitespaceWith<WideBits>(text, spans, maxFields, dropped, readable);
}
#endif

// -1 until decided; then whether the wide forms are used (tests may switch them off).
int wideSplitting = -1;

bool useWide() {
  if (wideSplitting < 0) [[unlikely]]
    wideSplitting = HaveWideCompares() ? 1 : 0;
  return wideSplitting != 0;
}

// All leading separators are skipped; then as for one character.
[[gnu::noinline]] int splitExpression(std::string_view text, const SplitExpression& expr,
                                      FieldSpan* spans, int maxFields, bool& dropped) {
  const size_t n = text.size();
  size_t p = 0;
  size_t ms = 0, ml = 0;
  bool have = p < n && expr.find(text, p, ms, ml);
  while (have && ms == p) {
    p += ml;
    have = p < n && expr.find(text, p, ms, ml);
  }
  // `have` now holds the next separator after p, if any: it is reused for the first field.
  int count = 0;
  while (p < n) {
    if (count == maxFields) {
      dropped = true;
      break;
    }
    spans[count].start = static_cast<uint32_t>(p);
    if (!have) {
      spans[count].length = static_cast<uint32_t>(n - p);
      ++count;
      break;
    }
    spans[count].length = static_cast<uint32_t>(ms - p);
    ++count;
    p = ms + ml;
    have = p < n && expr.find(text, p, ms, ml);
  }
  return count;
}

// Exactly one leading separator is skipped; a separator at the very end gives no empty field,
// but separators that follow each other inside the record do.
int splitCharacter(std::string_view text, char ch, FieldSpan* spans, int maxFields, bool& dropped) {
  const size_t n = text.size();
  size_t p = (n > 0 && text[0] == ch) ? 1 : 0;
  int count = 0;
  while (p < n) {
    if (count == maxFields) {
      dropped = true;
      break;
    }
    const void* hit = std::memchr(text.data() + p, static_cast<unsigned char>(ch), n - p);
    size_t q = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text.data()) : n;
    spans[count].start = static_cast<uint32_t>(p);
    spans[count].length = static_cast<uint32_t>(q - p);
    ++count;
    if (!hit) break;
    p = q + 1;
  }
  return count;
}

}  // namespace

bool HaveWideCompares() {
#if VORIN_WIDE_SPLIT
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
         __builtin_cpu_supports("popcnt");
#else
  return false;
#endif
}

void UseWideCompares(bool wide) {
  wideSplitting = wide && HaveWideCompares() ? 1 : 0;
}

bool WideComparesInUse() {
  return useWide();
}

namespace detail {

int SplitBlankRuns(std::string_view text, FieldSpan* spans, int maxFields, bool& dropped,
                   size_t readable) {
#if VORIN_WIDE_SPLIT
  if (useWide()) return splitWhitespaceWideBits(text, spans, maxFields, dropped, readable);
#endif
  return splitWhitespacePortable(text, spans, maxFields, dropped, readable);
}

int SplitAtCharacter(std::string_view text, char ch, FieldSpan* spans, int maxFields,
                     bool& dropped) {
  return splitCharacter(text, ch, spans, maxFields, dropped);
}

int SplitOtherwise(std::string_view text, const FieldSeparator& sep, FieldSpan* spans,
                   int maxFields, bool& dropped) {
  switch (sep.kind) {
    case SeparatorKind::Whitespace:
    case SeparatorKind::Character:
      break;  // SplitFields takes these itself
    case SeparatorKind::Empty:
      if (text.empty()) return 0;
      if (maxFields <= 0) {
        dropped = true;
        return 0;
      }
      spans[0] = {0, static_cast<uint32_t>(text.size())};
      return 1;
    case SeparatorKind::Expression:
      if (!sep.expression) return 0;
      return splitExpression(text, *sep.expression, spans, maxFields, dropped);
  }
  return 0;
}

}  // namespace detail

bool FindRebuildSeparator(std::string_view text, size_t from, const FieldSeparator& sep,
                          size_t& start, size_t& length) {
  const size_t n = text.size();
  if (from >= n) return false;
  switch (sep.kind) {
    case SeparatorKind::Whitespace: {
      size_t p = from;
      while (p < n && !isBlank(text[p])) ++p;
      if (p == n) return false;
      size_t q = p;
      while (q < n && isBlank(text[q])) ++q;
      start = p;
      length = q - p;
      return true;
    }
    case SeparatorKind::Character: {
      const void* hit =
          std::memchr(text.data() + from, static_cast<unsigned char>(sep.ch), n - from);
      if (!hit) return false;
      size_t p = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
      size_t q = p + 1;
      while (q < n && text[q] == sep.ch) ++q;
      start = p;
      length = q - p;
      return true;
    }
    case SeparatorKind::Empty:
      return false;
    case SeparatorKind::Expression:
      return sep.expression && sep.expression->find(text, from, start, length);
  }
  return false;
}

namespace {

class RegexSplitExpression final : public SplitExpression {
 public:
  explicit RegexSplitExpression(std::shared_ptr<const regex::RegexProgram> program)
      : program_(std::move(program)), anchored_(regex::IsAnchored(*program_)) {}

  bool find(std::string_view text, size_t from, size_t& start, size_t& length) const override {
    if (from > text.size()) return false;
    std::string_view rest = text.substr(from);
    size_t base = from;
    bool atStart = true;
    for (;;) {
      regex::SearchResult r = regex::SearchProgram(*program_, rest, true, anchored_, atStart);
      if (!r.found()) return false;
      const size_t at = static_cast<size_t>(r.start);
      if (r.length > 0) {
        start = base + at;
        length = r.length;
        return true;
      }
      // The longest match there is empty, so nothing starting there separates: look further
      // on, where the text no longer counts as starting (an anchored expression cannot match).
      if (anchored_ || at >= rest.size()) return false;
      base += at + 1;
      rest.remove_prefix(at + 1);
      atStart = false;
    }
  }

 private:
  std::shared_ptr<const regex::RegexProgram> program_;
  bool anchored_;
};

}  // namespace

std::shared_ptr<const SplitExpression> MakeRegexSplitExpression(
    std::shared_ptr<const regex::RegexProgram> program) {
  if (!program) return nullptr;
  return std::make_shared<RegexSplitExpression>(std::move(program));
}

}  // namespace vorin::input
