// The printf-family formatting engine: specification scanner, argument conversion and the
// bounded assembly of the result.
#include "builtins/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vorin::builtins {

using values::ValueCell;
using values::ValueKind;

namespace {

// Widths and precisions are capped so that no format can make the C library do unbounded work
// or ask for a result of unbounded size.
constexpr int kWidthCap = kFormatFieldCap;
constexpr int kPrecisionCap = kFormatFieldCap;
// Floating conversions up to this precision are made without the C library (see appendFloat).
constexpr int kQuickPrecision = 40;

constexpr const char kMessageTooFew[] = "Format Specifications Exceed Arguments To Print.";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsConversionLetter(char c) {
  switch (c) {
    case 'i':
    case 'd':
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
    case 'c':
    case 's':
    case 'n':
    case 'p':
      return true;
    default:
      return false;
  }
}

// Decimal digits from `i`, saturating at the width cap.
int ReadNumber(std::string_view f, size_t& i, int cap) {
  long v = 0;
  while (i < f.size() && IsDigit(f[i])) {
    if (v <= cap) v = v * 10 + (f[i] - '0');
    ++i;
  }
  return static_cast<int>(v > cap ? cap : v);
}

// Parses the conversion specification whose '%' is at `p`; false when the text there is not one.
bool ParseAt(std::string_view f, size_t p, FormatSpec& s) {
  s = FormatSpec{};
  s.start = p;
  size_t i = p + 1;
  const size_t n = f.size();
  for (; i < n; ++i) {
    char c = f[i];
    if (c == '-')
      s.minus = true;
    else if (c == '+')
      s.plus = true;
    else if (c == ' ')
      s.blank = true;
    else if (c == '#')
      s.alternate = true;
    else
      break;
  }
  if (i < n && f[i] == '*') {
    s.widthStar = true;
    ++i;
  } else if (i < n && IsDigit(f[i])) {
    s.zero = f[i] == '0';
    s.width = ReadNumber(f, i, kWidthCap);
  }
  if (i + 1 < n && f[i] == '.' && (IsDigit(f[i + 1]) || f[i + 1] == '*')) {
    ++i;
    if (f[i] == '*') {
      s.precisionStar = true;
      ++i;
    } else {
      s.precision = ReadNumber(f, i, kPrecisionCap);
    }
  }
  if (i < n && (f[i] == 'h' || f[i] == 'l' || f[i] == 'L')) s.size = f[i++];
  if (i < n && IsConversionLetter(f[i])) {
    s.letter = f[i];
    s.end = i + 1;
    return true;
  }
  return false;
}

// The digits of |v| with `precision` decimals (%f without the C library's exact expansion),
// written to `out`; null when this cannot be sure to round as printf does. Scaled by
// 10^precision, a value rounds as its exact decimal form does unless the scaled product lies
// within its own rounding error of a half: those values (and values too large for the product to
// be exact to the unit) are left to the exact conversion.
char* QuickFixed(double v, int precision, char* out) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  static constexpr uint64_t kWhole[] = {1,      10,      100,      1000,      10000,
                                        100000, 1000000, 10000000, 100000000, 1000000000};
  if (precision < 0 || precision > 9) return nullptr;
  const double x = std::fabs(v) * kPowers[precision];
  if (!(x < 0x1p52)) return nullptr;  // also NaN and the infinities
  const double below = std::floor(x);
  const double fraction = x - below;
  if (std::fabs(fraction - 0.5) <= x * 0x1p-50) return nullptr;
  const uint64_t scaled = static_cast<uint64_t>(below) + (fraction > 0.5 ? 1 : 0);
  const uint64_t whole = scaled / kWhole[precision];
  uint64_t part = scaled % kWhole[precision];
  char digits[24];
  char* d = digits + sizeof digits;
  uint64_t w = whole;
  do {
    *--d = static_cast<char>('0' + w % 10);
    w /= 10;
  } while (w);
  const size_t n = static_cast<size_t>(digits + sizeof digits - d);
  std::memcpy(out, d, n);
  char* o = out + n;
  if (precision > 0) {
    *o++ = '.';
    for (int i = precision - 1; i >= 0; --i) {
      o[i] = static_cast<char>('0' + part % 10);
      part /= 10;
    }
    o += precision;
  }
  return o;
}

// A clean C format for one conversion: "%" flags width .precision, then `tail`.
void BuildCFormat(char* out, const FormatSpec& s, int width, int precision, bool minus,
                  const char* tail) {
  char* o = out;
  *o++ = '%';
  if (minus) *o++ = '-';
  if (s.plus) *o++ = '+';
  if (s.blank) *o++ = ' ';
  if (s.alternate) *o++ = '#';
  if (s.zero) *o++ = '0';
  if (width > 0) o += std::snprintf(o, 8, "%d", width);
  if (precision >= 0) {
    *o++ = '.';
    o += std::snprintf(o, 8, "%d", precision);
  }
  while (*tail) *o++ = *tail++;
  *o = '\0';
}

}  // namespace

bool FindConversion(std::string_view fmt, size_t from, FormatSpec& spec) {
  const size_t n = fmt.size();
  size_t p = from;
  while (p < n) {
    const void* hit = std::memchr(fmt.data() + p, '%', n - p);
    if (!hit) return false;
    p = static_cast<size_t>(static_cast<const char*>(hit) - fmt.data());
    size_t q = p;
    while (q < n && fmt[q] == '%') ++q;
    // Only the last '%' of a run can be followed by something other than '%', so it is the
    // only one that may start a specification: it does when the run is that '%' alone, or when
    // the run before it has even length and does not begin the scanned text.
    size_t before = q - 1 - p;
    bool mayStart = before == 0 || (p > from && before % 2 == 0);
    if (mayStart && ParseAt(fmt, q - 1, spec)) return true;
    p = q;
  }
  return false;
}

void Formatter::grow(size_t n) {
  size_t room = out_.size() * 2;
  if (room < used_ + n) room = used_ + n;
  if (room < 256) room = 256;
  out_.resize(room);
}

void Formatter::appendPadded(std::string_view body, int width, bool minus) {
  size_t pad = width > 0 && static_cast<size_t>(width) > body.size()
                   ? static_cast<size_t>(width) - body.size()
                   : 0;
  if (!minus) fill(' ', pad);
  append(body);
  if (minus) fill(' ', pad);
}

void Formatter::appendNumber(std::string_view prefix, size_t leadingZeros, std::string_view digits,
                             int width, bool minus, bool zeroPad) {
  size_t total = prefix.size() + leadingZeros + digits.size();
  size_t pad = width > 0 && static_cast<size_t>(width) > total ? width - total : 0;
  if (!minus && !zeroPad) fill(' ', pad);
  append(prefix);
  if (!minus && zeroPad) fill('0', pad);
  fill('0', leadingZeros);
  append(digits);
  if (minus) fill(' ', pad);
}

void Formatter::appendInteger(const FormatSpec& s, int width, int precision, bool minus,
                              const ValueCell& arg, const values::ConvertEnv& env) {
  int32_t whole = values::CellToInteger(arg, env);
  bool isSigned = s.letter == 'd' || s.letter == 'i';
  bool full = s.size == 'l' || s.size == 'L';
  // Without a long size letter only the low 16 bits are shown: d and i as a signed number,
  // o u x X as an unsigned one.
  bool negative = false;
  uint32_t magnitude;
  if (isSigned) {
    int32_t v = full ? whole : static_cast<int16_t>(whole);
    negative = v < 0;
    magnitude = negative ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  } else {
    magnitude = full ? static_cast<uint32_t>(whole) : static_cast<uint16_t>(whole);
  }
  // The digits, written backwards from the end of `buf`. C's rules: precision is the least
  // number of digits (a zero value with precision 0 has none), '#' makes octal start with 0 and
  // puts 0x before a non-zero hexadecimal value; '0' pads with zeros only without precision.
  char buf[16];
  char* end = buf + sizeof buf;
  char* o = end;
  const char* digitSet = s.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  unsigned base = s.letter == 'o' ? 8 : (s.letter == 'x' || s.letter == 'X') ? 16 : 10;
  for (uint32_t m = magnitude; m != 0; m /= base) *--o = digitSet[m % base];
  if (magnitude == 0 && precision != 0) *--o = '0';
  std::string_view digits(o, static_cast<size_t>(end - o));
  size_t leadingZeros = precision > 0 && static_cast<size_t>(precision) > digits.size()
                            ? precision - digits.size()
                            : 0;
  char prefix[2];
  size_t prefixLength = 0;
  if (isSigned) {
    if (negative)
      prefix[prefixLength++] = '-';
    else if (s.plus)
      prefix[prefixLength++] = '+';
    else if (s.blank)
      prefix[prefixLength++] = ' ';
  } else if (s.alternate) {
    if (base == 8 && leadingZeros == 0 && (digits.empty() || digits[0] != '0')) leadingZeros = 1;
    if (base == 16 && magnitude != 0) {
      prefix[prefixLength++] = '0';
      prefix[prefixLength++] = s.letter;
    }
  }
  appendNumber({prefix, prefixLength}, leadingZeros, digits, width, minus, s.zero && precision < 0);
}

void Formatter::appendFloat(const FormatSpec& s, int width, int precision, bool minus,
                            const ValueCell& arg, const values::ConvertEnv& env) {
  double v = values::CellToFloat(arg, env);
  // A long size letter would ask for a long double; the value is a double, so it is dropped.
  if (precision < 0) precision = 6;
  if (!s.alternate && precision <= kQuickPrecision) {
    // std::to_chars rounds exactly as printf does and is several times faster; signs, case and
    // padding are added here.
    char buf[400];
    if (s.letter == 'f') {
      if (char* end = QuickFixed(v, precision, buf)) {
        char sign = std::signbit(v) ? '-' : s.plus ? '+' : s.blank ? ' ' : 0;
        appendNumber({&sign, sign ? 1u : 0u}, 0, {buf, static_cast<size_t>(end - buf)}, width,
                     minus, s.zero);
        return;
      }
    }
    std::chars_format how = s.letter == 'f'                        ? std::chars_format::fixed
                            : (s.letter == 'e' || s.letter == 'E') ? std::chars_format::scientific
                                                                   : std::chars_format::general;
    auto r = std::to_chars(buf, buf + sizeof buf, v, how, precision);
    if (r.ec == std::errc()) {
      char* body = buf;
      char sign = 0;
      if (*body == '-') {
        sign = '-';
        ++body;
      } else if (s.plus) {
        sign = '+';
      } else if (s.blank) {
        sign = ' ';
      }
      if (s.letter == 'E' || s.letter == 'G') {
        for (char* c = body; c != r.ptr; ++c) {
          if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
        }
      }
      appendNumber({&sign, sign ? 1u : 0u}, 0, {body, static_cast<size_t>(r.ptr - body)}, width,
                   minus, s.zero && std::isfinite(v));
      return;
    }
  }
  char tail[2] = {s.letter, '\0'};
  char cfmt[40];
  BuildCFormat(cfmt, s, width, precision, minus, tail);
  // Most results fit the first guess; a wide or very precise one is made again at its size.
  constexpr size_t kGuess = 256;
  // The room asked for includes the terminator snprintf writes; the result keeps only the text.
  int n = std::snprintf(room(kGuess + 1), kGuess + 1, cfmt, v);
  used_ -= kGuess + 1;
  if (n < 0) n = 0;
  if (static_cast<size_t>(n) > kGuess) {
    std::snprintf(room(static_cast<size_t>(n) + 1), static_cast<size_t>(n) + 1, cfmt, v);
    used_ -= static_cast<size_t>(n) + 1;
  }
  used_ += static_cast<size_t>(n);
}

std::string_view Formatter::format(ArgList args, const values::ConvertEnv& env,
                                   values::ErrorReporter& reporter, FormatPlan* plan) {
  if (args.empty()) reporter.fatal("printf functions take a minimum of 1 argument.", 4);
  const ValueCell& formatCell = *args[0];
  if (args.size() == 1) return values::CellText(formatCell, env, text_);
  if (formatCell.kind != ValueKind::String) {
    reporter.fatal("printf needs format string as first argument", 4);
  }
  const std::string_view fmt = formatCell.textView();
  // Where a specification starts depends on the format text alone: the list found for a text
  // block holds for every cell that shares the block.
  std::vector<FormatSpec>* specs = &specs_;
  if (plan) {
    specs = &plan->specs;
    if (plan->ready && plan->text.rep() == formatCell.value.s) {
      return formatWith(fmt, specs->data(), specs->size(), args, env, reporter);
    }
    plan->text = formatCell.text();
    plan->ready = true;
  }
  specs->clear();
  FormatSpec s;
  for (size_t pos = 0; FindConversion(fmt, pos, s); pos = s.end) specs->push_back(s);
  return formatWith(fmt, specs->data(), specs->size(), args, env, reporter);
}

std::string_view Formatter::formatWith(std::string_view fmt, const FormatSpec* specs, size_t count,
                                       ArgList args, const values::ConvertEnv& env,
                                       values::ErrorReporter& reporter) {
  used_ = 0;
  size_t next = 1;
  auto take = [&]() -> const ValueCell& {
    if (next >= args.size()) reporter.fatal(kMessageTooFew, 4);
    return *args[next++];
  };
  size_t pos = 0;
  for (size_t k = 0; k < count; ++k) {
    const FormatSpec& s = specs[k];
    const ValueCell* arg = &take();
    // Literal text is copied as it stands: a doubled '%' stays two characters.
    append(fmt.substr(pos, s.start - pos));
    int width = s.width;
    int precision = s.precision;
    bool minus = s.minus;
    if (s.widthStar) {
      int w = static_cast<int16_t>(values::CellToInteger(*arg, env));
      arg = &take();
      // A negative width from an argument means left adjustment, as it does in C.
      if (w < 0) {
        minus = true;
        w = -w;
      }
      width = w > kWidthCap ? kWidthCap : w;
    }
    if (s.precisionStar) {
      int p = static_cast<int16_t>(values::CellToInteger(*arg, env));
      arg = &take();
      // A negative precision from an argument counts as none.
      precision = p < 0 ? -1 : (p > kPrecisionCap ? kPrecisionCap : p);
    }
    switch (s.letter) {
      case 'd':
      case 'i':
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        appendInteger(s, width, precision, minus, *arg, env);
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'g':
      case 'G':
        appendFloat(s, width, precision, minus, *arg, env);
        break;
      case 'c': {
        // A text cannot hold NUL: the character 0 is left out, its padding is not.
        char c = static_cast<char>(values::CellToChar(*arg, env));
        if (c) {
          appendPadded({&c, 1}, width, minus);
        } else {
          appendPadded({}, width > 0 ? width - 1 : 0, minus);
        }
        break;
      }
      case 's': {
        std::string_view t = values::CellText(*arg, env, text_);
        if (precision >= 0 && static_cast<size_t>(precision) < t.size()) {
          t = t.substr(0, static_cast<size_t>(precision));
        }
        appendPadded(t, width, minus);
        break;
      }
      default:  // n and p write nothing; their argument is used up all the same
        break;
    }
    pos = s.end;
  }
  append(fmt.substr(pos));
  return {out_.data(), used_};
}

}  // namespace vorin::builtins
