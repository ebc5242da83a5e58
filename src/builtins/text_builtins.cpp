// The handlers of the text built-ins: length, case and reversal, index and substr, strim and
// stran, the layout functions (center, copies, deletec, insert, overlay, remove, srange) and
// replace.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "builtins/builtin_table.h"
#include "regex/automata.h"
#include "regex/expand.h"
#include "regex/program.h"

namespace vorin::builtins {

using values::NumberText;
using values::Text;
using values::ValueCell;
using values::ValueKind;

namespace {

void ChangeCase(BuiltinCall& c, bool upper) {
  NumberText buf;
  ChangeCaseInto(c.text(0, buf), upper, c.result);
}

enum class TrimMode { Default, Leave, Character, Expression };

TrimMode TrimModeOf(const BuiltinCall& c, int i) {
  if (i >= c.argc) return TrimMode::Default;
  const ValueCell& a = c.arg(i);
  switch (a.kind) {
    case ValueKind::None:
      return TrimMode::Leave;
    case ValueKind::Integer:
      return a.value.i != 0 ? TrimMode::Default : TrimMode::Leave;
    case ValueKind::Float:
      return a.value.f != 0.0 ? TrimMode::Default : TrimMode::Leave;
    case ValueKind::Char:
      return TrimMode::Character;
    case ValueKind::Regex:
    case ValueKind::String:
      return TrimMode::Expression;
  }
  return TrimMode::Default;
}

// One side of strim on `work` (the text so far).
void TrimSide(const BuiltinCall& c, int i, bool front, std::string& work) {
  switch (TrimModeOf(c, i)) {
    case TrimMode::Leave:
      return;
    case TrimMode::Default: {
      if (front) {
        work.erase(0, regex::LeadingBlankLength(work));
      } else {
        work.resize(work.size() - regex::TrailingBlankLength(work));
      }
      return;
    }
    case TrimMode::Character: {
      char ch = static_cast<char>(c.arg(i).value.ch);
      if (front) {
        size_t n = 0;
        while (n < work.size() && work[n] == ch) ++n;
        work.erase(0, n);
      } else {
        size_t n = work.size();
        while (n > 0 && work[n - 1] == ch) --n;
        work.resize(n);
      }
      return;
    }
    case TrimMode::Expression: {
      regex::ProgramHandle p = c.program(c.arg(i));
      regex::SearchResult r = c.in.search(*p, work);
      if (r.found()) work.erase(static_cast<size_t>(r.start), r.length);
      return;
    }
  }
}

}  // namespace

void SetCentered(ValueCell& result, std::string_view s, size_t width, char fill) {
  if (s.size() >= width) {
    SetCopy(result, s.substr(0, width));
    return;
  }
  size_t left = (width - s.size()) / 2;
  SetBuilt(result, width, [&](char* out) {
    std::memset(out, fill, left);
    CopyBytes(out + left, s.data(), s.size());
    std::memset(out + left + s.size(), fill, width - left - s.size());
  });
}

char FillCharacter(const BuiltinCall& c, int i) {
  if (i >= c.argc) return ' ';
  unsigned char ch = c.character(i);
  return ch == 0 ? ' ' : static_cast<char>(ch);
}

void ChangeCaseInto(std::string_view s, bool upper, ValueCell& result) {
  SetBuilt(result, s.size(), [&](char* out) {
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char ch = static_cast<unsigned char>(s[i]);
      if (upper && ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 'a' + 'A');
      if (!upper && ch >= 'A' && ch <= 'Z') ch = static_cast<unsigned char>(ch - 'A' + 'a');
      out[i] = static_cast<char>(ch);
    }
  });
}

namespace {

// Whether the m characters at a and b agree (m small: no call to memcmp).
inline bool SameBytes(const char* a, const char* b, size_t m) {
  for (size_t k = 0; k < m; ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

// The first place at or after `from` (up to `last`, the last place a match can start) where t
// (m >= 1 characters) occurs in the text at `begin`, one candidate after another.
size_t FindByCandidates(const char* begin, size_t from, size_t last, const char* t, size_t m) {
  const char* p = begin + from;
  const char* const end = begin + last;
  while (p <= end) {
    p = static_cast<const char*>(std::memchr(p, t[0], static_cast<size_t>(end - p) + 1));
    if (!p) return std::string_view::npos;
    if (SameBytes(p + 1, t + 1, m - 1)) return static_cast<size_t>(p - begin);
    ++p;
  }
  return std::string_view::npos;
}

#if defined(__SSE2__)
// Bit k set when a match of t's first and last characters may start at p + k (k < 16).
inline uint32_t CandidateMask(const char* p, size_t m, __m128i first, __m128i last) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + m - 1));
  return static_cast<uint32_t>(
      _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
}
#endif

}  // namespace

int32_t IndexOf(std::string_view s, std::string_view t) {
  const size_t m = t.size(), n = s.size();
  if (m == 0) return 1;  // the empty text stands before the first character
  if (m > n) return 0;
  const char* const begin = s.data();
#if defined(__SSE2__)
  if (m >= 2 && n >= m + 15) {
    // Sixteen places at a time, by the word's first and last characters together; only the
    // places where both agree are compared further. The last block overlaps the one before it
    // and ignores the places that one has already tried.
    const __m128i first = _mm_set1_epi8(t[0]), lastChar = _mm_set1_epi8(t[m - 1]);
    const size_t lastBlock = n - m - 15;  // the block whose second load ends at the text's end
    const char* const rest = t.data() + 1;
    size_t i = 0;
    for (; i < lastBlock; i += 16) {
      for (uint32_t mask = CandidateMask(begin + i, m, first, lastChar); mask; mask &= mask - 1) {
        const size_t k = i + static_cast<size_t>(__builtin_ctz(mask));
        if (SameBytes(begin + k + 1, rest, m - 2)) return static_cast<int32_t>(k) + 1;
      }
    }
    for (uint32_t mask =
             CandidateMask(begin + lastBlock, m, first, lastChar) & (0xFFFFu << (i - lastBlock));
         mask; mask &= mask - 1) {
      const size_t k = lastBlock + static_cast<size_t>(__builtin_ctz(mask));
      if (SameBytes(begin + k + 1, rest, m - 2)) return static_cast<int32_t>(k) + 1;
    }
    return 0;
  }
#endif
  const size_t at = FindByCandidates(begin, 0, n - m, t.data(), m);
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1;
}

void SubstrInto(interp::Interpreter& in, const ValueCell& text, const ValueCell& from,
                const ValueCell* count, ValueCell& result) {
  ConversionRoom room;
  std::string_view piece = SubstrPiece(in, text, from, count, room);
  if (piece.empty()) {
    result.setText(Text());
  } else if (piece.size() == 1) {
    result.setChar(static_cast<unsigned char>(piece[0]));
  } else {
    SetCopy(result, piece);
  }
}

namespace handlers {

// --- length, case, reversal, search ---

void Length(BuiltinCall& c) {
  NumberText buf;
  std::string_view text =
      c.argc == 0 ? c.in.fields.recordText() : values::CellText(*c.args[0], c.env(), buf);
  c.result.setInt(static_cast<int32_t>(text.size()));
}

void Strupr(BuiltinCall& c) {
  ChangeCase(c, true);
}

void Strlwr(BuiltinCall& c) {
  ChangeCase(c, false);
}

void Srev(BuiltinCall& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  SetBuilt(c.result, s.size(), [&](char* out) { std::reverse_copy(s.begin(), s.end(), out); });
}

void Index(BuiltinCall& c) {
  NumberText b1, b2;
  std::string_view s = c.text(0, b1);
  std::string_view t = c.text(1, b2);
  c.result.setInt(IndexOf(s, t));
}

void Substr(BuiltinCall& c) {
  SubstrInto(c.in, c.arg(0), c.arg(1), c.argc >= 3 ? &c.arg(2) : nullptr, c.result);
}

// --- strim and stran ---

void Strim(BuiltinCall& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (s.size() >= kResultLimit) c.fail("'strim' Function Result Exceeds Limits.");
  std::string work(s);
  TrimSide(c, 1, true, work);
  TrimSide(c, 2, false, work);
  SetCopy(c.result, work);
}

void Stran(BuiltinCall& c) {
  vars::VariableTable& vars = c.in.variables;
  NumberText sb, tb, fb;
  std::string_view s = c.text(0, sb);
  std::string_view to = c.argc >= 2
                            ? c.text(1, tb)
                            : values::CellText(vars.VariableCell(vars::kTRANS_TO), c.env(), tb);
  std::string_view from = c.argc >= 3
                              ? c.text(2, fb)
                              : values::CellText(vars.VariableCell(vars::kTRANS_FROM), c.env(), fb);
  // Each character's replacement by the position of its first occurrence in `from`.
  unsigned char map[256] = {};
  bool mapped[256] = {};
  for (size_t i = 0; i < from.size(); ++i) {
    unsigned char f = static_cast<unsigned char>(from[i]);
    if (mapped[f]) continue;
    mapped[f] = true;
    map[f] = i < to.size() ? static_cast<unsigned char>(to[i]) : ' ';
  }
  SetBuilt(c.result, s.size(), [&](char* out) {
    for (size_t i = 0; i < s.size(); ++i) {
      unsigned char ch = static_cast<unsigned char>(s[i]);
      out[i] = static_cast<char>(mapped[ch] ? map[ch] : ch);
    }
  });
}

// --- layout: center, copies, deletec, insert, overlay, remove, srange ---

void Center(BuiltinCall& c) {
  constexpr std::string_view kWidth = "Excessive Width Specified 'center' Function.";
  uint32_t w = c.count(1, kWidth);
  // The result is w characters: a width that cannot fit the result buffer is too wide as well.
  if (w >= kResultLimit) c.fail(kWidth);
  char fill = FillCharacter(c, 2);
  NumberText buf;
  std::string_view s = c.text(0, buf);
  SetCentered(c.result, s, w, fill);
}

void Copies(BuiltinCall& c) {
  uint32_t n = c.count(1, "Excessive Copies Specified 'copies' Function.");
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (static_cast<uint64_t>(n) * s.size() >= kResultLimit) {
    c.fail("'copies' Function Return Exceeds Limits.");
  }
  SetBuilt(c.result, n * s.size(), [&](char* out) {
    for (uint32_t i = 0; i < n; ++i, out += s.size()) CopyBytes(out, s.data(), s.size());
  });
}

void Deletec(BuiltinCall& c) {
  constexpr std::string_view kExcessive = "Excessive Characters Specified 'deletec' Function.";
  uint32_t n = c.count(2, kExcessive);
  uint32_t p = c.count(1, kExcessive);
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (s.size() >= kResultLimit) c.fail("'deletec' Intermediate Result Exceeds Limits.");
  if (n == 0 || p == 0 || p > s.size()) {
    SetCopy(c.result, s);
    return;
  }
  // More characters than remain: everything from the position on goes.
  size_t from = p - 1;
  size_t gone = std::min<size_t>(n, s.size() - from);
  SetBuilt(c.result, s.size() - gone, [&](char* out) {
    CopyBytes(out, s.data(), from);
    CopyBytes(out + from, s.data() + from + gone, s.size() - from - gone);
  });
}

void Insert(BuiltinCall& c) {
  int32_t raw = c.integer(2);
  uint32_t p = c.bounded(raw, "Start Position Specified Too Great, 'insert' Function.");
  if (p == 0) p = 1;
  NumberText sb, tb;
  std::string_view s = c.text(0, sb);
  std::string_view t = c.text(1, tb);
  if (s.size() >= kResultLimit) c.fail("'insert' Function Intermediate Result Exceeds Limits.");
  if (s.size() + t.size() >= kResultLimit) c.fail("'insert' Function Return Exceeds Limits.");
  // Before the character at position p; at or beyond the last position, at the end.
  size_t at = s.size() > p ? p - 1 : s.size();
  SetBuilt(c.result, s.size() + t.size(), [&](char* out) {
    CopyBytes(out, s.data(), at);
    CopyBytes(out + at, t.data(), t.size());
    CopyBytes(out + at + t.size(), s.data() + at, s.size() - at);
  });
}

void Overlay(BuiltinCall& c) {
  constexpr std::string_view kResult = "'overlay' Function Result Exceeds Limits.";
  uint32_t offset = c.bounded(static_cast<int64_t>(c.integer(2)) - 1,
                              "Start Position Specified Too Great, 'overlay' Function.");
  if (offset >= kResultLimit) c.fail(kResult);
  NumberText sb, tb;
  std::string_view s = c.text(0, sb);
  std::string_view t = c.text(1, tb);
  if (s.size() >= kResultLimit) c.fail("'overlay' Function Intermediate Result Exceeds Limits.");
  if (offset + t.size() >= kResultLimit) c.fail(kResult);
  size_t length = std::max<size_t>(offset + t.size(), s.size());
  SetBuilt(c.result, length, [&](char* out) {
    size_t kept = std::min<size_t>(offset, s.size());
    CopyBytes(out, s.data(), kept);
    if (kept < offset) std::memset(out + kept, ' ', offset - kept);
    CopyBytes(out + offset, t.data(), t.size());
    size_t end = offset + t.size();
    if (end < s.size()) CopyBytes(out + end, s.data() + end, s.size() - end);
  });
}

void Remove(BuiltinCall& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  if (s.size() >= kResultLimit) c.fail("'remove' Function Intermediate Result Exceeds Limits.");
  char ch = static_cast<char>(c.character(1));  // NUL never occurs in a text: nothing goes
  size_t n = static_cast<size_t>(std::count(s.begin(), s.end(), ch));
  SetBuilt(c.result, s.size() - n, [&](char* out) {
    for (char x : s) {
      if (x != ch) *out++ = x;
    }
  });
}

void Srange(BuiltinCall& c) {
  unsigned first = c.character(0), last = c.character(1);
  if (first == 0) first = 1;  // the NUL cannot be part of a text
  size_t n = first > last ? 0 : last - first + 1;
  SetBuilt(c.result, n, [&](char* out) {
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(first + i);
  });
}

void Replace(BuiltinCall& c) {
  NumberText buf;
  std::string_view s = c.text(0, buf);
  std::string expanded;
  // A text whose expansion would not fit the expression buffer (or that refers to itself without
  // end) comes back as it was.
  if (!regex::ExpandExpressionText(s, &c.in.expansion, expanded)) expanded.assign(s);
  SetCopy(c.result, expanded);
}

}  // namespace handlers

}  // namespace vorin::builtins
