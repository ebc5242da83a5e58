// Conversions between value kinds.
#include "values/convert.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace vorin::values {

namespace {

// Turns a cell of one kind into a number, a character, a text or a truth value, either as a result
// or by rewriting the cell. Text becomes a number by two routes: TextToNumber skips white space
// and reads a leading number, while MatchNumber only measures the number and reports its form,
// which decides between Integer and Float. Numbers become text in CellText, which asks OfmtText
// for a Float's format and passes both to FormatNumber. A view from CellText may point into the
// cell, the regex sources or the caller's buffer, so these must outlive it.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Picks the format for a Float. The result may be a view into `scratch` (an OFMT holding Integer 5
// is written there as "5"), so the caller keeps `scratch` alive until the formatting is done.
std::string_view OfmtText(const ConvertEnv& env, NumberText& scratch) {
  if (!env.ofmt) return "%.6g";
  const ValueCell& o = *env.ofmt;
  if (o.kind == ValueKind::String) return o.textView();
  // OFMT holding a non-text value: its text form is the format (a Float never recurses here
  // because it is formatted with the default).
  if (o.kind == ValueKind::Float) return "%.6g";
  // `plain` carries no OFMT, so the call back into CellText cannot look up a format again. The
  // regex sources are kept because a Regex cell takes its text from them.
  ConvertEnv plain;
  plain.regexSources = env.regexSources;
  return CellText(o, plain, scratch);
}

}  // namespace

std::string_view RegexSource(uint16_t index, const ConvertEnv& env) {
  // An absent table or an index past its end gives an empty text, which the numeric conversions
  // then read as 0.
  if (!env.regexSources || index >= env.regexSources->size()) return {};
  return (*env.regexSources)[index].view();
}

int64_t TruncateToInt64(double v) {
  if (std::isnan(v)) return 0;
  // The literal is 2^63, one above the largest int64_t, which a double cannot hold exactly; hence
  // `>=`. Casting a double outside the target range is undefined behaviour, so both ends are cut
  // off before the cast.
  if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

int32_t TruncateToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int32_t DecimalToInt32(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int64_t v = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    v = v * 10 + (s[i] - '0');
    // The cap is one above the int32_t maximum so that "-2147483648" still reaches the minimum
    // after negation; the same size without a minus is lowered to 2147483647 below. Capping at
    // every digit also keeps `v * 10` within int64_t.
    if (v > 2147483648LL) v = 2147483648LL;  // saturated; more digits change nothing
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

double TextToNumber(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++intDigits;
  if (i < s.size() && s[i] == '.') {
    size_t j = i + 1;
    while (j < s.size() && IsDigit(s[j])) ++j, ++fracDigits;
    // The point belongs to the number only with a digit on at least one side: "5." and ".5" are
    // taken, while a lone "." leaves both counts at 0 and gives 0.0.
    if (intDigits + fracDigits > 0) i = j;
  }
  if (intDigits + fracDigits == 0) return 0.0;
  size_t mantissaEnd = i;
  // Plain decimals of up to 15 digits (the usual field values) are exact as an integer divided
  // once by an exact power of ten, which rounds correctly; everything else goes to strtod.
  bool hasExponent = i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D');
  if (!hasExponent && intDigits + fracDigits <= 15) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Digits from both sides of the point are gathered into one integer: "12.50" gives m = 1250
    // with two fraction digits, so 1250 / 100 = 12.5. With at most 15 digits `m` cannot overflow
    // and `fracDigits` stays inside the table.
    int64_t m = 0;
    size_t j = start;
    bool negative = false;
    if (s[j] == '-' || s[j] == '+') negative = s[j++] == '-';
    for (; j < mantissaEnd; ++j) {
      if (s[j] != '.') m = m * 10 + (s[j] - '0');
    }
    double v = static_cast<double>(m) / kPowers[fracDigits];
    // Negating the double rather than `m` keeps the sign of zero: "-0" gives -0.0.
    return negative ? -v : v;
  }
  size_t end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++expDigits;
    // An exponent letter without digits is not part of the number, so "12e+" is read as 12.
    if (expDigits > 0) end = j;
  }
  // strtod needs a terminated string, which a view does not promise, so the recognised prefix is
  // copied. A prefix of 64 characters or more goes to the heap, since the small buffer must also
  // hold the terminator.
  char small[64];
  std::string big;
  char* text = small;
  size_t len = end - start;
  if (len >= sizeof small) {
    big.assign(s.substr(start, len));
    text = big.data();
  } else {
    std::memcpy(small, s.data() + start, len);
    small[len] = '\0';
  }
  // `mantissaEnd` counts from the start of `s`, not of the copy: " 1.5d3" has start 1 and
  // mantissaEnd 4, so text[3] becomes 'e' and the result is 1500.
  if (end > mantissaEnd) text[mantissaEnd - start] = 'e';  // strtod knows only e and E
  return std::strtod(text, nullptr);
}

// Extends the match in stages and keeps the last complete one: "12" is alternative 1, "12." and
// "12.5" are 2, "12.5e3" is 3. Unlike TextToNumber it does not skip white space, so " 12" has no
// match.
NumberMatch MatchNumber(std::string_view s) {
  NumberMatch m;
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  size_t intDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++intDigits;
  if (intDigits > 0) m = {i, 1};
  if (i < s.size() && s[i] == '.') {
    size_t j = i + 1, fracDigits = 0;
    while (j < s.size() && IsDigit(s[j])) ++j, ++fracDigits;
    if (intDigits + fracDigits > 0) {
      m = {j, 2};
      i = j;
    }
  }
  if (m.alternative == 0 || i != m.length) return m;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && IsDigit(s[j]) && expDigits < 3) ++j, ++expDigits;
    if (expDigits > 0) m = {j, 3};
  }
  return m;
}

// Text passes through double first, so "1e3" gives 1000 and "3.9" gives 3, and values out of range
// saturate. A Char counts as its digit, '7' as 7, or as 0 when it is not a digit.
int32_t CellToInteger(const ValueCell& cell, const ConvertEnv& env) {
  switch (cell.kind) {
    case ValueKind::None:
      return 0;
    case ValueKind::Regex:
      return TruncateToInt32(TextToNumber(RegexSource(cell.value.re, env)));
    case ValueKind::String:
      return TruncateToInt32(TextToNumber(cell.textView()));
    case ValueKind::Char:
      return IsDigit(static_cast<char>(cell.value.ch)) ? cell.value.ch - '0' : 0;
    case ValueKind::Integer:
      return cell.value.i;
    case ValueKind::Float:
      return TruncateToInt32(cell.value.f);
  }
  return 0;
}

double CellToFloat(const ValueCell& cell, const ConvertEnv& env) {
  switch (cell.kind) {
    case ValueKind::None:
      return 0.0;
    case ValueKind::Regex:
      return TextToNumber(RegexSource(cell.value.re, env));
    case ValueKind::String:
      return TextToNumber(cell.textView());
    case ValueKind::Char:
      return IsDigit(static_cast<char>(cell.value.ch)) ? cell.value.ch - '0' : 0.0;
    case ValueKind::Integer:
      return cell.value.i;
    case ValueKind::Float:
      return cell.value.f;
  }
  return 0.0;
}

unsigned char CellToChar(const ValueCell& cell, const ConvertEnv& env) {
  switch (cell.kind) {
    case ValueKind::None:
      return 0;
    case ValueKind::Regex: {
      std::string_view s = RegexSource(cell.value.re, env);
      return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
    }
    case ValueKind::String:
      return static_cast<unsigned char>(cell.value.s->bytes()[0]);
    case ValueKind::Char:
      return cell.value.ch;
    case ValueKind::Integer:
      return static_cast<unsigned char>(cell.value.i & 0xFF);
    case ValueKind::Float:
      // Going through 64 bits keeps the low byte of large values: 4294967361.0 gives 65, where
      // saturating to 32 bits first would give 255.
      return static_cast<unsigned char>(TruncateToInt64(cell.value.f) & 0xFF);
  }
  return 0;
}

std::string_view CellText(const ValueCell& cell, const ConvertEnv& env, NumberText& buf) {
  switch (cell.kind) {
    case ValueKind::None:
      return {};
    case ValueKind::Regex:
      return RegexSource(cell.value.re, env);
    case ValueKind::String:
      return cell.textView();
    case ValueKind::Char:
      buf.small[0] = static_cast<char>(cell.value.ch);
      buf.small[1] = '\0';
      return {buf.small, cell.value.ch ? 1u : 0u};
    case ValueKind::Integer: {
      // Digits from the end of the buffer; the sign last.
      char* end = buf.small + sizeof buf.small;
      char* p = end;
      // Negating as unsigned also works for the minimum: -2147483648 has the magnitude 2147483648,
      // which int32_t cannot hold.
      uint32_t u = cell.value.i < 0 ? 0u - static_cast<uint32_t>(cell.value.i)
                                    : static_cast<uint32_t>(cell.value.i);
      // The test comes last so that 0 still produces one digit. The text ends at the buffer's last
      // byte without a terminator, so it must be used by its length.
      do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
      } while (u);
      if (cell.value.i < 0) *--p = '-';
      return {p, static_cast<size_t>(end - p)};
    }
    case ValueKind::Float: {
      // The format may itself lie in `scratch`, so it is kept apart from `buf`, which receives the
      // result.
      NumberText scratch;
      std::string_view ofmt = OfmtText(env, scratch);
      return FormatNumber(cell.value.f, ofmt, buf);
    }
  }
  return {};
}

std::string CellRegexText(const ValueCell& cell, const ConvertEnv& env) {
  NumberText buf;
  std::string text(CellText(cell, env, buf));
  if (cell.kind == ValueKind::Float) {
    // 2.5 becomes "2\.5"; a text without a point, such as that of 3.0 under the default format,
    // stays as it is.
    size_t dot = text.find('.');
    if (dot != std::string::npos) text.insert(dot, 1, '\\');
  }
  return text;
}

void ConvertInPlace(ValueCell& cell, ValueKind kind, const ConvertEnv& env) {
  // A cell already of the wanted kind is not touched. For the others the converted value is
  // computed as the setter's argument, so the old content is read before it is replaced.
  if (cell.kind == kind) return;
  switch (kind) {
    case ValueKind::Char:
      cell.setChar(CellToChar(cell, env));
      break;
    case ValueKind::Integer:
      cell.setInt(CellToInteger(cell, env));
      break;
    case ValueKind::Float:
      cell.setFloat(CellToFloat(cell, env));
      break;
    default:
      break;
  }
}

void AddToInteger(ValueCell& cell, int32_t delta, const ConvertEnv& env) {
  if (cell.kind != ValueKind::Integer) ConvertInPlace(cell, ValueKind::Integer, env);
  // Adding as unsigned makes the wrap-around defined, where signed overflow would not be:
  // 2147483647 plus 1 gives -2147483648.
  cell.value.i =
      static_cast<int32_t>(static_cast<uint32_t>(cell.value.i) + static_cast<uint32_t>(delta));
}

// None as a result means only that nothing changed: it covers cells that were numeric already as
// well as text that does not start like a number. ForceNumeric tells the two apart by looking at
// the kind afterwards.
ValueKind MakeNumeric(ValueCell& cell, const ConvertEnv& env) {
  switch (cell.kind) {
    case ValueKind::None:
      cell.setInt(0);
      return ValueKind::Integer;
    case ValueKind::Char:
      if (!IsDigit(static_cast<char>(cell.value.ch))) return ValueKind::None;
      cell.setInt(cell.value.ch - '0');
      return ValueKind::Integer;
    case ValueKind::Integer:
    case ValueKind::Float:
      return ValueKind::None;
    case ValueKind::String:
    case ValueKind::Regex:
      break;
  }
  std::string_view s =
      cell.kind == ValueKind::String ? cell.textView() : RegexSource(cell.value.re, env);
  // A digit must come first, or directly after one sign. "12abc" and "-3" qualify; ".5" and " 5"
  // do not, although TextToNumber would read them.
  bool qualifies = (!s.empty() && IsDigit(s[0])) ||
                   (s.size() > 1 && (s[0] == '-' || s[0] == '+') && IsDigit(s[1]));
  if (!qualifies) return ValueKind::None;
  NumberMatch m = MatchNumber(s);
  std::string_view number = s.substr(0, m.length);
  // The form decides the kind: "12abc" becomes Integer 12, "3.7kg" becomes Float 3.7. `number`
  // views the old text, so it is converted before the setter runs and not used afterwards.
  if (m.alternative == 1) {
    cell.setInt(DecimalToInt32(number));
    return ValueKind::Integer;
  }
  cell.setFloat(TextToNumber(number));
  return ValueKind::Float;
}

ValueKind ForceNumeric(ValueCell& cell, const ConvertEnv& env) {
  ValueKind k = MakeNumeric(cell, env);
  if (k != ValueKind::None) return k;
  if (cell.kind == ValueKind::Integer || cell.kind == ValueKind::Float) return cell.kind;
  cell.setInt(0);
  return ValueKind::Integer;
}

// The match must cover the whole text: "12" gives Integer 12, "12.0" gives Float 12, and "12abc"
// gives false with `out` untouched.
bool NumericIfNumber(const ValueCell& cell, ValueCell& out) {
  if (cell.kind != ValueKind::String) return false;
  std::string_view s = cell.textView();
  NumberMatch m = MatchNumber(s);
  if (m.alternative == 0 || m.length != s.size()) return false;
  if (m.alternative == 1) {
    out.setInt(DecimalToInt32(s));
  } else {
    out.setFloat(TextToNumber(s));
  }
  return true;
}

// Tests the stored value without converting it, so the String "0" is true because it is not empty,
// and the Char '0' is true because its code is not zero.
bool CellTruth(const ValueCell& cell) {
  switch (cell.kind) {
    case ValueKind::None:
      return false;
    case ValueKind::Regex:
      return true;
    case ValueKind::String:
      return cell.value.s->length != 0;
    case ValueKind::Char:
      return cell.value.ch != 0;
    case ValueKind::Integer:
      return cell.value.i != 0;
    case ValueKind::Float:
      return cell.value.f != 0.0;
  }
  return false;
}

void StepCell(ValueCell& cell, int delta, const ConvertEnv& env, ErrorReporter& reporter) {
  if (!cell.name) {
    reporter.fatal("pre/post '++' or '--' Needs a Variable.", 4);
    return;
  }
  // Text turns numeric first, so the switch below meets only the kinds it handles: "abc" becomes 0
  // and then steps to 1 or -1.
  if (cell.kind == ValueKind::String || cell.kind == ValueKind::Regex) ForceNumeric(cell, env);
  switch (cell.kind) {
    case ValueKind::None:
      cell.setInt(delta);
      break;
    case ValueKind::Char:
      // A Char stays a Char and steps by its code, so '9' becomes ':' and 255 wraps to 0.
      cell.value.ch = static_cast<unsigned char>(cell.value.ch + delta);
      break;
    case ValueKind::Integer:
      cell.value.i =
          static_cast<int32_t>(static_cast<uint32_t>(cell.value.i) + static_cast<uint32_t>(delta));
      break;
    case ValueKind::Float:
      cell.value.f += delta;
      break;
    default:
      break;
  }
}

}  // namespace vorin::values
