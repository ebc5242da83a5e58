// Formatting numbers through a user-given format such as OFMT, without ever handing that text to
// the C library unchecked: the one conversion is parsed and rebuilt, everything else is literal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorin::values {

// Room for a converted number. Small results stay in `small`; longer ones (wide OFMT widths)
// spill into `big`.
struct NumberText {
  char small[64];
  std::string big;
};

// One conversion specification: % flags width .precision size letter.
struct ConversionSpec {
  size_t start = 0;       // position of the '%'
  size_t end = 0;         // position after the conversion letter
  std::string flags;      // any of "-+ #0"
  int width = -1;         // -1: none
  int precision = -1;     // -1: none
  bool longSize = false;  // an 'l' or 'L' before the letter
  char letter = 0;
};

// Parses the conversion that starts with the '%' at `pos`. Widths and precisions are capped at
// kMaxFieldWidth so that no format can ask for unbounded memory.
std::optional<ConversionSpec> ParseConversion(std::string_view fmt, size_t pos);
constexpr int kMaxFieldWidth = 4096;

// Formats one value with the rebuilt conversion `spec` (letter f e E g G for doubles, d i o u x X
// for integers, c for characters, s for texts) and appends to `out`.
void AppendDouble(std::string& out, const ConversionSpec& spec, double v);
void AppendInteger(std::string& out, const ConversionSpec& spec, int64_t v);

// A Float as text through `ofmt` (OFMT): the feEgG rule, the idouxX rule with 16-bit values
// unless 'l' or 'L', and "%.6g" for anything else.
std::string_view FormatNumber(double v, std::string_view ofmt, NumberText& buf);

}  // namespace vorin::values
