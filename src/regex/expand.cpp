// Repetition counts and named references are both done by rewriting the text, repeating until
// nothing that can be expanded is left.
#include "regex/expand.h"

#include <algorithm>

#include "regex/escape.h"

namespace vorin::regex {

namespace {

struct Predefined {
  char letter;
  const char* text;
};

// Written in the expression language itself; some refer to others.
constexpr Predefined kPredefined[] = {
    {'a', R"#([A-Za-z])#"},
    {'b', R"#([{}()\[\]<>])#"},
    {'c', R"#([\x001-\x01f\x07f])#"},
    {'d', R"#([0-9])#"},
    {'e', R"#([DdEe][-+]?{_d}{1,3})#"},
    {'f', R"#([-+]?({_d}+\.{_d}*|{_d}*\.{_d}+))#"},
    {'g', R"#({_f}({_e})?)#"},
    {'h', R"#([0-9A-Fa-f])#"},
    {'i', R"#([-+]?{_d}+)#"},
    {'n', R"#([A-Za-z0-9])#"},
    {'o', R"#([0-7])#"},
    {'r', R"#([-+]?({_d}+(\.{_d}*)?|{_d}*\.{_d}+){_e})#"},
    {'s', R"#((^|[!\\](\\\\)*))#"},
    {'t', R"#([\s-~])#"},
    {'u', R"#([\!-~])#"},
    {'w', R"#([\s\t])#"},
    {'z', R"#([\t-\r\s])#"},
    {'q', R"#({_s}[\"'`])#"},
    {'p', R"#([\!-\/:-@[-`{-\x07f])#"},
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsNameChar(char c) {
  return IsNameStart(c) || IsDigit(c);
}

// Digits at text[pos...] as a number that saturates well above any useful count.
size_t ReadCount(std::string_view text, size_t& pos) {
  size_t value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    if (value < 1000000) value = value * 10 + static_cast<size_t>(text[pos] - '0');
    ++pos;
  }
  return value;
}

// A repetition count {n,m} whose '{' is at p: its end (one past '}') and numbers.
bool ParseCount(std::string_view t, size_t p, size_t& end, size_t& n, size_t& m) {
  size_t i = p + 1;
  if (i >= t.size() || !IsDigit(t[i])) return false;
  n = ReadCount(t, i);
  if (i >= t.size() || t[i] != ',') return false;
  ++i;
  if (i >= t.size() || !IsDigit(t[i])) return false;
  m = ReadCount(t, i);
  if (i >= t.size() || t[i] != '}') return false;
  end = i + 1;
  return true;
}

// Where the element repeated by the count at p begins, and how its copies are written.
enum class ElementKind { Single, Bracketed, Reference, Quoted, Pair };

ElementKind FindElement(std::string_view t, size_t p, size_t& begin) {
  char last = t[p - 1];
  char open, close;
  ElementKind kind;
  switch (last) {
    case ')':
      open = '(', close = ')', kind = ElementKind::Bracketed;
      break;
    case ']':
      open = '[', close = ']', kind = ElementKind::Bracketed;
      break;
    case '}':
      open = '{', close = '}', kind = ElementKind::Reference;
      break;
    case '"':
      open = close = '"', kind = ElementKind::Quoted;
      break;
    default:
      begin = p - 1;
      return ElementKind::Single;
  }
  // Scan from the start, as the parser reads escapes, for the opening that this closing matches.
  long depth = 0;
  size_t remembered = std::string_view::npos;
  for (size_t i = 0; i < p;) {
    char c = t[i];
    if (c == '\\') {
      i += DecodeEscape(t, i).length;
      continue;
    }
    if (kind == ElementKind::Quoted) {
      if (c == '"') {
        if (depth == 0)
          remembered = i, depth = 1;
        else
          depth = 0;
      }
    } else if (c == open) {
      if (depth == 0) remembered = i;
      ++depth;
    } else if (c == close) {
      --depth;
    }
    ++i;
  }
  if (depth != 0 || remembered == std::string_view::npos) {
    begin = p >= 2 ? p - 2 : 0;
    return ElementKind::Pair;
  }
  begin = remembered;
  return kind;
}

// Replaces the count at [p, end) and its element; false when the result would be too long.
bool ExpandCount(std::string& t, size_t p, size_t end, size_t n, size_t m) {
  size_t begin;
  ElementKind kind = FindElement(t, p, begin);
  std::string_view x(t.data() + begin, p - begin);
  std::string_view unit = x;  // what each copy repeats
  if (kind == ElementKind::Single) unit = std::string_view(t.data() + p - 1, 1);
  if (kind == ElementKind::Quoted) unit = x.substr(1, x.size() - 2);
  bool parenthesized = kind == ElementKind::Reference || kind == ElementKind::Quoted;
  size_t optionalSize = unit.size() + (parenthesized ? 3 : 1);
  size_t grown = (n - 1) * unit.size() + (m - n) * optionalSize;
  size_t newSize = t.size() - (end - p) + grown;
  if (grown > kExpressionLimit || newSize > kExpressionLimit) return false;

  std::string out;
  out.reserve(newSize);
  out.append(t, 0, begin);
  if (kind == ElementKind::Quoted) {
    out.append(x.substr(0, x.size() - 1));  // opening quote and the text, closing quote later
  } else {
    out.append(x);
  }
  for (size_t k = 1; k < n; ++k) out.append(unit);
  for (size_t k = n; k < m; ++k) {
    if (parenthesized) out.push_back('(');
    out.append(unit);
    if (parenthesized) out.push_back(')');
    out.push_back('?');
  }
  if (kind == ElementKind::Quoted) out.push_back('"');
  out.append(t, end, std::string::npos);
  t.swap(out);
  return true;
}

// A reference whose '{' is at p: [p, end) and the name inside (after the '$' for field forms).
enum class RefKind { None, Name, FieldNumber, FieldVariable };

RefKind ParseReference(std::string_view t, size_t p, size_t& end, std::string_view& name) {
  size_t i = p + 1;
  RefKind kind = RefKind::Name;
  if (i < t.size() && t[i] == '$') {
    ++i;
    if (i < t.size() && IsDigit(t[i])) {
      size_t start = i;
      while (i < t.size() && IsDigit(t[i])) ++i;
      if (i >= t.size() || t[i] != '}') return RefKind::None;
      name = t.substr(start, i - start);
      end = i + 1;
      return RefKind::FieldNumber;
    }
    kind = RefKind::FieldVariable;
  }
  if (i >= t.size() || !IsNameStart(t[i])) return RefKind::None;
  size_t start = i;
  while (i < t.size() && IsNameChar(t[i])) ++i;
  if (i >= t.size() || t[i] != '}') return RefKind::None;
  name = t.substr(start, i - start);
  end = i + 1;
  return kind;
}

int ClampField(long long n) {
  return n < 0 ? 0 : n > 1023 ? 1023 : static_cast<int>(n);
}

bool Resolve(RefKind kind, std::string_view name, ExpansionSource* source, std::string& value) {
  value.clear();
  switch (kind) {
    case RefKind::FieldNumber: {
      if (!source) return false;
      long long n = 0;
      for (char c : name) n = std::min<long long>(n * 10 + (c - '0'), 100000);
      return source->fieldText(ClampField(n), value);
    }
    case RefKind::FieldVariable: {
      if (!source) return false;
      int32_t n = 0;
      if (!source->variableInteger(name, n)) return false;
      return source->fieldText(ClampField(n), value);
    }
    case RefKind::Name:
      if (name.size() == 2 && name[0] == '_') {
        if (const char* text = PredefinedExpression(name[1])) {
          value = text;
          return true;
        }
      }
      return source && source->variableText(name, value);
    case RefKind::None:
      break;
  }
  return false;
}

}  // namespace

FoundSpan FindRepetitionCount(std::string_view text, size_t from) {
  for (size_t p = text.find('{', from); p != std::string_view::npos; p = text.find('{', p + 1)) {
    size_t end, n, m;
    if (IsUnescapedPosition(text, p) && ParseCount(text, p, end, n, m)) return {p, end - p, 1};
  }
  return {};
}

FoundSpan FindReference(std::string_view text, size_t from) {
  for (size_t p = text.find('{', from); p != std::string_view::npos; p = text.find('{', p + 1)) {
    size_t end;
    std::string_view name;
    if (!IsUnescapedPosition(text, p)) continue;
    RefKind kind = ParseReference(text, p, end, name);
    if (kind != RefKind::None) return {p, end - p, kind == RefKind::Name ? 1 : 2};
  }
  return {};
}

const char* PredefinedExpression(char letter) {
  for (const Predefined& p : kPredefined)
    if (p.letter == letter) return p.text;
  return nullptr;
}

bool IsUnescapedPosition(std::string_view text, size_t pos) {
  if (pos == 0) return true;
  size_t k = 0;
  while (k < pos && text[pos - 1 - k] == '\\') ++k;
  if (k == pos) return false;  // nothing but backslashes back to the start
  return k % 2 == 0;
}

bool ExpandRepetitions(std::string& t) {
  size_t from = t.find('{');
  while (from != std::string::npos) {
    size_t p = from;
    from = t.find('{', p + 1);
    size_t end, n, m;
    // A count at the very start has no element before it and stays literal text.
    if (p == 0 || !IsUnescapedPosition(t, p) || !ParseCount(t, p, end, n, m)) continue;
    if (n == 0 || m < n) continue;  // left in the text unchanged
    if (!ExpandCount(t, p, end, n, m)) return false;
    from = t.find('{');  // the copies may form new counts anywhere: start again
  }
  return true;
}

bool ExpandExpressionText(std::string_view text, ExpansionSource* source, std::string& out) {
  if (text.size() > kExpressionLimit) return false;
  out.assign(text);
  if (out.find('{') == std::string::npos) return true;
  if (!ExpandRepetitions(out)) return false;

  std::string value;
  int replacements = 0;
  bool hidden = false;
  size_t from = out.find('{');
  while (from != std::string::npos) {
    size_t p = from;
    from = out.find('{', p + 1);
    size_t end;
    std::string_view name;
    if (!IsUnescapedPosition(out, p)) continue;
    RefKind kind = ParseReference(out, p, end, name);
    if (kind == RefKind::None) continue;
    if (!Resolve(kind, name, source, value)) {
      // Kept as ordinary text; hidden from the search until the end of this step. The NUL
      // cannot occur in a text, and it is no backslash, so it leaves escapes as they were.
      out[p] = '\0';
      hidden = true;
      continue;
    }
    if (++replacements > kReferenceLimit) return false;
    if (out.size() - (end - p) + value.size() > kExpressionLimit) return false;
    out.replace(p, end - p, value);
    if (!ExpandRepetitions(out)) return false;
    from = out.find('{');
  }
  if (hidden) std::replace(out.begin(), out.end(), '\0', '{');
  return true;
}

}  // namespace vorin::regex
