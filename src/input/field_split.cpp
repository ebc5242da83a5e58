// Field splitting: a dedicated loop for each separator kind; only expressions run an automaton.
#include "input/field_split.h"

#include <cstring>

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

// Runs of blanks separate; leading and trailing runs give no fields, so every field is a
// maximal run of other characters.
int splitWhitespace(std::string_view text, FieldSpan* spans, int maxFields, bool& dropped) {
  const char* const base = text.data();
  const char* p = base;
  const char* const end = base + text.size();
  int count = 0;
  for (;;) {
    while (p != end && isBlank(*p)) ++p;
    if (p == end) break;
    if (count == maxFields) {
      dropped = true;
      break;
    }
    const char* start = p;
    while (p != end && !isBlank(*p)) ++p;
    spans[count].start = static_cast<uint32_t>(start - base);
    spans[count].length = static_cast<uint32_t>(p - start);
    ++count;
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

// All leading separators are skipped; then as for one character.
int splitExpression(std::string_view text, const SplitExpression& expr, FieldSpan* spans,
                    int maxFields, bool& dropped) {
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

}  // namespace

int SplitFields(std::string_view text, const FieldSeparator& sep, FieldSpan* spans, int maxFields,
                bool& dropped) {
  dropped = false;
  switch (sep.kind) {
    case SeparatorKind::Whitespace:
      return splitWhitespace(text, spans, maxFields, dropped);
    case SeparatorKind::Character:
      return splitCharacter(text, sep.ch, spans, maxFields, dropped);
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

}  // namespace vorin::input
