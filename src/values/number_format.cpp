// Number formatting through OFMT and the shared conversion-specification parser.
#include "values/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "values/convert.h"

namespace vorin::values {

// Parses one printf-style conversion into a ConversionSpec and formats numbers with a format
// string rebuilt from it. FormatNumber looks for the conversion that ends OFMT, copies the text
// before it as literal, and passes the value to AppendDouble or AppendInteger. Those build the new
// format with BuildFormat and print through AppendFormatted. The parser accepts any letter, so its
// caller must check that the letter suits the value.
std::optional<ConversionSpec> ParseConversion(std::string_view fmt, size_t pos) {
  if (pos >= fmt.size() || fmt[pos] != '%') return std::nullopt;
  ConversionSpec spec;
  spec.start = pos;
  size_t i = pos + 1;
  while (i < fmt.size() && std::strchr("-+ #0", fmt[i]) && fmt[i] != '\0') spec.flags += fmt[i++];
  auto digits = [&](int& into) {
    if (i >= fmt.size() || fmt[i] < '0' || fmt[i] > '9') return false;
    long v = 0;
    while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9') {
      // Accumulation stops once `v` reaches a million, so it cannot overflow, but the remaining
      // digits are still consumed: "99999999999" ends as 4096.
      if (v < 1000000) v = v * 10 + (fmt[i] - '0');
      ++i;
    }
    into = static_cast<int>(v > kMaxFieldWidth ? kMaxFieldWidth : v);
    return true;
  };
  digits(spec.width);
  if (i < fmt.size() && fmt[i] == '.') {
    ++i;
    // A point without digits means precision 0, as in printf; -1 stays reserved for no point at
    // all.
    spec.precision = 0;
    digits(spec.precision);
  }
  while (i < fmt.size() && (fmt[i] == 'l' || fmt[i] == 'L' || fmt[i] == 'h')) {
    // An 'h' is skipped without a trace; size letters are not copied to the rebuilt format, where
    // AppendInteger sets its own.
    if (fmt[i] != 'h') spec.longSize = true;
    ++i;
  }
  if (i >= fmt.size()) return std::nullopt;
  spec.letter = fmt[i];
  spec.end = i + 1;
  return spec;
}

namespace {

// "%<flags><width>.<precision>" followed by `tail`.
std::string BuildFormat(const ConversionSpec& spec, const char* tail) {
  // Flags "-", width 8, precision 2 and tail "f" give "%-8.2f".
  std::string f = "%";
  f += spec.flags;
  if (spec.width >= 0) f += std::to_string(spec.width);
  if (spec.precision >= 0) {
    f += '.';
    f += std::to_string(spec.precision);
  }
  f += tail;
  return f;
}

template <typename T>
void AppendFormatted(std::string& out, const std::string& format, T v) {
  char small[128];
  int n = std::snprintf(small, sizeof small, format.c_str(), v);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  size_t old = out.size();
  // snprintf returned the full length needed, so the second call fits. The extra byte is for its
  // terminator and is trimmed off again.
  out.resize(old + static_cast<size_t>(n) + 1);
  std::snprintf(out.data() + old, static_cast<size_t>(n) + 1, format.c_str(), v);
  out.resize(old + static_cast<size_t>(n));
}

// Literal text of a format: "%%" stands for one '%'.
void AppendLiteral(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
}

}  // namespace

void AppendDouble(std::string& out, const ConversionSpec& spec, double v) {
  char tail[2] = {spec.letter, '\0'};
  AppendFormatted(out, BuildFormat(spec, tail), v);
}

void AppendInteger(std::string& out, const ConversionSpec& spec, int64_t v) {
  // The value is passed as a 64-bit type, so the format must say "ll" whatever size the user
  // wrote.
  char tail[4] = {'l', 'l', spec.letter, '\0'};
  bool isSigned = spec.letter == 'd' || spec.letter == 'i';
  if (isSigned) {
    AppendFormatted(out, BuildFormat(spec, tail), static_cast<long long>(v));
  } else {
    AppendFormatted(out, BuildFormat(spec, tail), static_cast<unsigned long long>(v));
  }
}

std::string_view FormatNumber(double v, std::string_view ofmt, NumberText& buf) {
  if (ofmt == "%.6g") {  // the default: no parsing, no allocation
    int n = std::snprintf(buf.small, sizeof buf.small, "%.6g", v);
    return {buf.small, static_cast<size_t>(n)};
  }
  // Find the conversion that ends the format. Any earlier conversion is kept as literal text:
  // only one value is ever supplied.
  std::optional<ConversionSpec> last;
  char final = ofmt.empty() ? '\0' : ofmt.back();
  // strchr also finds the terminating zero, so an empty format is ruled out first.
  if (final && std::strchr("feEgGidouxX", final)) {
    for (size_t i = 0; i < ofmt.size(); ++i) {
      if (ofmt[i] != '%') continue;
      if (i + 1 < ofmt.size() && ofmt[i + 1] == '%') {
        // Skipping both signs keeps the second '%' from starting a conversion: "%%d" has none and
        // falls back to "%.6g".
        ++i;
        continue;
      }
      auto spec = ParseConversion(ofmt, i);
      // For "%d %.2f" the first conversion ends too early and the second one fits, so 3.14159
      // gives "%d 3.14". With "%.2f kg" nothing reaches the end and the whole format is replaced
      // by "%.6g".
      if (spec && spec->end == ofmt.size()) {
        last = spec;
        break;
      }
    }
  }
  std::string out;
  if (!last) {
    ConversionSpec g;
    g.precision = 6;
    g.letter = 'g';
    AppendDouble(out, g, v);
  } else {
    AppendLiteral(out, ofmt.substr(0, last->start));
    if (std::strchr("feEgG", last->letter)) {
      AppendDouble(out, *last, v);
    } else {
      int64_t whole = TruncateToInt64(v);
      bool isSigned = last->letter == 'd' || last->letter == 'i';
      int64_t passed;
      // Without 'l' or 'L' only the low 16 bits count: 70000 through "%d" gives 4464, and -1
      // through "%u" gives 65535. With it the low 32 bits count, so "%ld" gives 70000.
      if (last->longSize) {
        passed = isSigned ? static_cast<int64_t>(static_cast<int32_t>(whole))
                          : static_cast<int64_t>(static_cast<uint32_t>(whole));
      } else {
        passed = isSigned ? static_cast<int64_t>(static_cast<int16_t>(whole))
                          : static_cast<int64_t>(static_cast<uint16_t>(whole));
      }
      AppendInteger(out, *last, passed);
    }
  }
  // Strictly less, to leave room for the terminator. In both cases the returned view points into
  // `buf` and lasts only while `buf` is unchanged.
  if (out.size() < sizeof buf.small) {
    std::memcpy(buf.small, out.data(), out.size());
    buf.small[out.size()] = '\0';
    return {buf.small, out.size()};
  }
  buf.big = std::move(out);
  return buf.big;
}

}  // namespace vorin::values
