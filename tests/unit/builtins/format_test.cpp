// The printf-family formatter: conversions, flags, widths, `*`, precisions, the 16-bit rule,
// literal text and the rule for which '%' starts a specification, the errors, the caps on widths
// and precisions.
#include "builtins/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../case_printing.h"
#include "test_cells.h"

namespace vorin::builtins {
namespace {

using namespace testing_support;

// One row of the tables below. The name becomes the last part of the GoogleTest test name, so it
// must be unique within its table and hold letters, digits and underscores alone.
struct FormatCase {
  const char* name;
  std::string format;
  // The values after the format, without the format itself; FormatWith puts that in front.
  // ErrorCase below does the reverse and lists the format as its first argument.
  std::vector<Arg> args;
  std::string expected;
};

// The format and its arguments as the table writes them: "%5d|" I(42).
void PrintTo(const FormatCase& c, std::ostream* os) {
  using test_printing::Quoted;
  *os << Quoted(c.format);
  // GoogleTest finds this function by argument-dependent lookup when it shows a parameter. The
  // final else prints N for whatever alternative is left, so a new alternative of Arg needs its
  // own branch or it will be shown as N.
  for (const Arg& a : c.args) {
    *os << ' ';
    if (std::holds_alternative<int32_t>(a))
      *os << "I(" << std::get<int32_t>(a) << ')';
    else if (std::holds_alternative<double>(a))
      *os << "F(" << std::get<double>(a) << ')';
    else if (std::holds_alternative<std::string>(a))
      *os << "S(" << Quoted(std::get<std::string>(a)) << ')';
    else if (std::holds_alternative<CharValue>(a))
      *os << "C(" << Quoted(std::string(1, static_cast<char>(std::get<CharValue>(a).c))) << ')';
    else
      *os << 'N';
  }
}

// Lays out the cells as the built-in receives them, format first and then the arguments, and runs
// a new Formatter over them. The result is copied into a string before the formatter and the cells
// go out of scope, so callers may keep it.
std::string FormatWith(const std::string& format, const std::vector<Arg>& args,
                       const values::ConvertEnv& env = {}) {
  Cells cells;
  cells.add(S(format));
  for (const Arg& a : args) cells.add(a);
  values::ErrorReporter reporter;
  Formatter f;
  return std::string(f.format(cells.list(), env, reporter));
}

// Holds no state of its own. Each table instantiates it under its own prefix, so a failing row is
// named like Integers/FormatTable.Formats/low16_signed.
class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatWith(c.format, c.args), c.expected) << "format: " << c.format;
}

// Without l or L an integer is cut to its low 16 bits, then read as signed for d and i and as
// unsigned for u, x, X and o. So 70000 - 65536 gives 4464, and 100000.5 is first truncated to
// 100000 and then wraps to -31072. The letter h changes nothing, because 16 bits is already the
// default. The later rows fix how flags interact: a precision turns zero padding off, plus wins
// over blank, and # has no effect on d.
const FormatCase kIntegers[] = {
    {"low16_signed", "%d", {I(70000)}, "4464"},
    {"long_d", "%ld", {I(70000)}, "70000"},
    {"long_L", "%Ld", {I(70000)}, "70000"},
    {"short_h_still_16", "%hd", {I(65537)}, "1"},
    {"i_wraps", "%i", {I(32768)}, "-32768"},
    {"negative", "%d", {I(-1)}, "-1"},
    {"u_unsigned16", "%u", {I(-1)}, "65535"},
    {"x_unsigned16", "%x", {I(-1)}, "ffff"},
    {"X_unsigned16", "%X", {I(-1)}, "FFFF"},
    {"o_unsigned16", "%o", {I(-1)}, "177777"},
    {"lx_full", "%lx", {I(-1)}, "ffffffff"},
    {"lu_full", "%lu", {I(-1)}, "4294967295"},
    {"int_min_long", "%ld", {I(INT32_MIN)}, "-2147483648"},
    {"from_float_truncates", "%d", {F(3.9)}, "3"},
    {"from_float_16bit", "%d", {F(100000.5)}, "-31072"},
    {"from_text_prefix", "%d", {S("12abc")}, "12"},
    {"from_none", "%d", {N}, "0"},
    {"from_char_digit", "%d", {C('7')}, "7"},
    {"width", "%5d|", {I(42)}, "   42|"},
    {"minus", "%-5d|", {I(42)}, "42   |"},
    {"zero_width", "%05d", {I(-42)}, "-0042"},
    {"plus", "%+d", {I(42)}, "+42"},
    {"blank", "% d", {I(42)}, " 42"},
    {"precision", "%.3d", {I(42)}, "042"},
    {"precision_zero_of_zero", "[%.0d]", {I(0)}, "[]"},
    {"zero_ignored_with_precision", "%05.3d", {I(7)}, "  007"},
    {"alt_octal", "%#o", {I(8)}, "010"},
    {"alt_hex", "%#x", {I(255)}, "0xff"},
    {"alt_hex_zero_pad", "%#06x", {I(255)}, "0x00ff"},
    {"all_flags", "%-+ #8d|", {I(5)}, "+5      |"},
};
INSTANTIATE_TEST_SUITE_P(Integers, FormatTable, ::testing::ValuesIn(kIntegers),
                         [](const auto& info) { return std::string(info.param.name); });

// The 16-bit rule does not touch these letters; integers and texts are converted to a double
// first. 2.5 lies exactly halfway, so %.0f goes to the even 2. Infinity is padded with blanks even
// under the zero flag. A doubled percent stays doubled in the result, unlike in C.
const FormatCase kFloats[] = {
    {"f_and_doubled_percent", "%5.2f%%\n", {F(3.14159)}, " 3.14%%\n"},
    {"f_default", "%f", {F(1.5)}, "1.500000"},
    {"f_from_text", "%f", {S("2.5")}, "2.500000"},
    {"f_from_integer", "%.1f", {I(3)}, "3.0"},
    {"f_round_half_even_binary", "%.0f", {F(2.5)}, "2"},
    {"f_alt_keeps_point", "%#.0f", {F(3.0)}, "3."},
    {"f_zero_pad_sign", "%08.2f", {F(-3.14159)}, "-0003.14"},
    {"e", "%e", {F(1234.5)}, "1.234500e+03"},
    {"E", "%E", {F(1234.5)}, "1.234500E+03"},
    {"g_small", "%g", {F(0.0001)}, "0.0001"},
    {"G_exponent", "%G", {F(1e-10)}, "1E-10"},
    {"g_alt", "%#g", {F(1.0)}, "1.00000"},
    {"L_size_is_a_double", "%Lf", {F(1.5)}, "1.500000"},
    {"infinity_not_zero_padded", "%05f", {F(1.0 / 0.0)}, "  inf"},
    {"plus_blank", "%+.1f % .1f", {F(1.0), F(2.0)}, "+1.0  2.0"},
};
INSTANTIATE_TEST_SUITE_P(Floats, FormatTable, ::testing::ValuesIn(kFloats),
                         [](const auto& info) { return std::string(info.param.name); });

// A star takes its number from the next argument, ahead of the value to print, and the number
// follows the same 16-bit rule: 65541 - 65536 gives width 5. A negative width means left
// adjustment in its absolute value, while a negative precision counts as none, so %f falls back to
// six decimals.
const FormatCase kStars[] = {
    {"width_star", "%*d|", {I(5), I(42)}, "   42|"},
    {"width_star_with_minus", "%-*d|", {I(5), I(42)}, "42   |"},
    {"negative_width_left_adjusts", "%*d|", {I(-5), I(42)}, "42   |"},
    {"width_star_low16", "%*d|", {I(65541), I(42)}, "   42|"},
    {"width_star_from_text", "%*s|", {S("4"), S("ab")}, "  ab|"},
    {"precision_star", "%.*f", {I(2), F(3.14159)}, "3.14"},
    {"both_stars", "%*.*f|", {I(8), I(3), F(3.14159)}, "   3.142|"},
    {"negative_precision_is_none", "%.*f", {I(-1), F(2.5)}, "2.500000"},
    {"star_on_s_precision", "%.*s", {I(3), S("abcdef")}, "abc"},
    {"stars_then_next_spec", "%*d%d", {I(3), I(1), I(2)}, "  12"},
};
INSTANTIATE_TEST_SUITE_P(Stars, FormatTable, ::testing::ValuesIn(kStars),
                         [](const auto& info) { return std::string(info.param.name); });

// For %c a number gives its low 8 bits (321 - 256 is 65, an A), a float is truncated first, and a
// text gives its first character. A zero character, from 0 or from an empty text, is left out but
// still counts towards the width, so %3c of 0 gives two blanks. The zero flag pads c and s with
// blanks, not zeros.
const FormatCase kCharsAndTexts[] = {
    {"c_from_number", "%c", {I(65)}, "A"},
    {"c_low8", "%c", {I(321)}, "A"},
    {"c_from_float", "%c", {F(66.7)}, "B"},
    {"c_from_text", "%c", {S("hello")}, "h"},
    {"c_from_char", "%c", {C('z')}, "z"},
    {"c_width", "%3c|", {C('x')}, "  x|"},
    {"c_minus", "%-3c|", {C('x')}, "x  |"},
    {"c_nul_left_out", "[%c]", {S("")}, "[]"},
    {"c_nul_keeps_padding", "[%3c]", {I(0)}, "[  ]"},
    {"c_zero_flag_pads_blanks", "%03c", {C('x')}, "  x"},
    {"s_text", "%s", {S("abc")}, "abc"},
    {"s_width", "%5s|", {S("ab")}, "   ab|"},
    {"s_minus", "%-5s|", {S("ab")}, "ab   |"},
    {"s_precision", "%.2s", {S("abcdef")}, "ab"},
    {"s_width_and_precision", "%5.1s|", {S("abc")}, "    a|"},
    {"s_zero_flag_pads_blanks", "%05s", {S("ab")}, "   ab"},
    {"s_of_integer", "%s", {I(-42)}, "-42"},
    {"s_of_float_uses_g", "%s", {F(3.0)}, "3"},
    {"s_of_none", "[%s]", {N}, "[]"},
    {"s_of_char", "%s", {C('q')}, "q"},
    {"s_wider_than_text_precision", "%-6.3s|", {S("abcdef")}, "abc   |"},
};
INSTANTIATE_TEST_SUITE_P(CharsAndTexts, FormatTable, ::testing::ValuesIn(kCharsAndTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Two rules meet here. A percent in a run starts a specification when it ends an odd run that
// follows ordinary text: x%%%d gives x%%7, while the same run at the start or right after a
// specification stays literal. A sequence that is no valid specification is copied as text and
// takes no argument, so in %q%d the 3 goes to %d. The letters n and p are valid: they take their
// argument, and one more for a star, but print nothing.
const FormatCase kScanning[] = {
    {"n_consumes", "%n%d", {I(1), I(2)}, "2"},
    {"p_consumes", "%p|%s", {I(1), S("x")}, "|x"},
    {"n_with_star_consumes_both", "%*n%d", {I(1), I(2), I(3)}, "3"},
    {"extra_arguments_ignored", "%d", {I(1), I(2), I(3)}, "1"},
    {"no_specification_with_arguments", "plain", {I(1)}, "plain"},
    {"doubled_percent_kept", "a%%b%d", {I(5)}, "a%%b5"},
    {"doubled_percent_never_starts", "%%d", {I(1)}, "%%d"},
    {"odd_run_at_start_is_literal", "%%%d", {I(7)}, "%%%d"},
    {"odd_run_after_text_starts", "x%%%d", {I(7)}, "x%%7"},
    {"odd_run_right_after_spec_is_literal", "%d%%%d", {I(1), I(2)}, "1%%%d"},
    {"even_run_after_text_is_literal", "x%%%%d", {I(7)}, "x%%%%d"},
    {"trailing_lone_percent", "100%", {I(1)}, "100%"},
    {"lone_percent_after_spec", "%d%", {I(1)}, "1%"},
    {"unknown_letter_is_literal", "%q%d", {I(3)}, "%q3"},
    {"point_needs_a_digit", "%.d|%d", {I(3)}, "%.d|3"},
    {"zero_is_no_flag_after_minus", "%-0d|", {I(3)}, "3|"},
    {"zero_before_minus_is_no_spec", "%0-5d%d", {I(3)}, "%0-5d3"},
    {"two_size_letters_no_spec", "%lld%d", {I(3)}, "%lld3"},
    {"star_after_digits_no_spec", "%0*d%d", {I(3)}, "%0*d3"},
    {"literal_between", "<%d,%s>", {I(1), S("b")}, "<1,b>"},
};
INSTANTIATE_TEST_SUITE_P(Scanning, FormatTable, ::testing::ValuesIn(kScanning),
                         [](const auto& info) { return std::string(info.param.name); });

// With a single cell no scanning takes place, so %d comes back as it is and no argument is missed.
// The cell need not be a text here either, although a number in front of further arguments is an
// error, as ErrorsEndTheRunWithSeverityFour shows.
TEST(Formatter, LoneFormatIsItsTextUnchanged) {
  values::ErrorReporter reporter;
  Formatter f;
  struct {
    Arg format;
    std::string expected;
  } cases[] = {
      {S("%d"), "%d"}, {S("100%%"), "100%%"}, {I(42), "42"},
      {F(2.5), "2.5"}, {C('c'), "c"},         {N, ""},
  };
  // One formatter serves all the rows, and each result is compared before the next call to it.
  for (const auto& c : cases) {
    Cells cells({c.format});
    EXPECT_EQ(f.format(cells.list(), {}, reporter), c.expected);
  }
}

// A float printed with %s becomes text through the OFMT format, here %.2f, so 3.14159 gives 3.14.
// With %d the number itself is converted, so the same value gives 3 and not a reading of the OFMT
// text.
TEST(Formatter, FloatTextUsesOfmt) {
  values::ValueCell ofmt;
  ofmt.setText("%.2f");
  // The environment holds a pointer to the cell, so ofmt must stay alive for as long as env is
  // used.
  values::ConvertEnv env{&ofmt, nullptr};
  EXPECT_EQ(FormatWith("%s|%d", {F(3.14159), F(3.14159)}, env), "3.14|3");
}

// Three numbers are turned into text within one call. Each text has to reach the result before the
// next number is converted; a formatter that kept references to a shared buffer would show a
// repeated or damaged number.
TEST(Formatter, ResultStaysValidAcrossArgumentsSharingTheNumberBuffer) {
  EXPECT_EQ(FormatWith("%s %s %s", {F(1.5), I(2), F(3.25)}), "1.5 2 3.25");
}

struct ErrorCase {
  const char* name;
  std::vector<Arg> args;  // the format first, as the built-in receives them
  const char* message;
};

// The checks come in steps: there must be an argument, then a text as format once more arguments
// follow, then a value for each specification and star. In the row with %*d and 5, the star uses
// up the 5 and nothing remains for d.
TEST(Formatter, ErrorsEndTheRunWithSeverityFour) {
  const ErrorCase cases[] = {
      {"no_arguments", {}, "printf functions take a minimum of 1 argument."},
      {"format_not_a_string", {I(5), I(1)}, "printf needs format string as first argument"},
      {"format_char_not_a_string", {C('x'), I(1)}, "printf needs format string as first argument"},
      {"too_few", {S("%d %d"), I(1)}, "Format Specifications Exceed Arguments To Print."},
      {"star_without_value", {S("%*d"), I(5)}, "Format Specifications Exceed Arguments To Print."},
      {"precision_star_without_value",
       {S("%.*f"), I(2)},
       "Format Specifications Exceed Arguments To Print."},
  };
  for (const ErrorCase& c : cases) {
    // Each row gets its own reporter and formatter, so none starts from an object whose last call
    // was cut off by a fatal error.
    Cells cells(c.args);
    values::ErrorReporter reporter;
    Formatter f;
    Failure r = ExpectFatal([&] { f.format(cells.list(), {}, reporter); });
    EXPECT_EQ(r.severity, 4) << c.name;
    EXPECT_EQ(r.stderrText, std::string("Error: ") + c.message + "\n") << c.name;
  }
}

// Widths and precisions are cut to 4096, but the result as a whole is not. %5000d of 1 gives 4095
// blanks and the digit; %.4500f gives 4096 decimals after the two characters "1.", 4098 in total;
// two texts of 3000 join to 6000. The sign counts towards the width, which leaves 4094 zeros in
// the zero-padded row.
TEST(Formatter, ResultsOfAnyLengthWithWidthsAndPrecisionsCapped) {
  const std::string a3000(3000, 'a'), b3000(3000, 'b');
  struct {
    const char* name;
    std::string format;
    std::vector<Arg> args;
    std::string expected;
  } cases[] = {
      {"wide_right_adjusted", "%5000d", {I(1)}, std::string(4095, ' ') + "1"},
      {"wide_left_adjusted", "%-5000d|", {I(1)}, "1" + std::string(4095, ' ') + "|"},
      {"star_width", "%*d", {I(32767), I(1)}, std::string(4095, ' ') + "1"},
      {"wide_zero_padded", "%05000d", {I(-1)}, "-" + std::string(4094, '0') + "1"},
      {"long_precision", "%.5000d", {I(42)}, std::string(4094, '0') + "42"},
      {"long_float_precision", "%.4500f", {F(1.0)}, "1." + std::string(4096, '0')},
      {"float_wider_than_first_guess", "%300.1f|", {F(2.5)}, std::string(297, ' ') + "2.5|"},
      {"wide_text", "%5000s", {S("x")}, std::string(4095, ' ') + "x"},
      {"two_texts", "%s%s", {S(a3000), S(b3000)}, a3000 + b3000},
      {"long_literal", std::string(5000, 'z') + "%d", {I(1)}, std::string(5000, 'z') + "1"},
      {"exactly_full", std::string(4095, 'z') + "%d", {I(7)}, std::string(4095, 'z') + "7"},
  };
  for (const auto& c : cases) {
    std::string out = FormatWith(c.format, c.args);
    // The lengths are compared separately, so a wrong cap shows up as two short numbers beside the
    // very long strings.
    EXPECT_EQ(out.size(), c.expected.size()) << c.name;
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// Every combination of flags, widths and precisions for the numeric letters, against the C
// library given the same specification and the value with the 16-bit rule applied.
TEST(Formatter, NumericConversionsAgreeWithTheCLibrary) {
  const char* flagSets[] = {"", "-", "+", " ", "#", "-+", "+ ", "-#", "+#", "- #", "-+ #"};
  // The widths are appended after the flags, so "0" acts as the zero flag without a width and
  // "012" as the zero flag with width 12. The zero has to come last, since the formatter takes
  // %0-5d as literal text.
  const char* widths[] = {"", "0", "1", "7", "012", "25"};
  const char* precisions[] = {"", ".0", ".1", ".3", ".12"};
  // Chosen around the edges of 16 and 32 bits, where cutting and sign matter: 32768 turns into
  // -32768 for a plain d, and 65535 into -1.
  const int32_t integers[] = {0,     1,     -1,     7,     42,    -42,       255,
                              32767, 32768, -32768, 65535, 70000, INT32_MAX, INT32_MIN};
  const double doubles[] = {0.0,   -0.0,   1.0,       -1.5,       2.5,         0.125, 3.14159,
                            2.675, 1234.5, 1e-5,      1e-10,      123456789.0, 1e21,  -9.9999e15,
                            1e300, 5e-324, 1.0 / 0.0, -1.0 / 0.0, 0.000123456};
  values::ErrorReporter reporter;
  Formatter f;
  int compared = 0;
  for (const char* flags : flagSets) {
    for (const char* width : widths) {
      for (const char* precision : precisions) {
        for (char letter : std::string("diouxXeEfgG")) {
          for (const char* size : {"", "l"}) {
            bool integer = std::string("diouxX").find(letter) != std::string::npos;
            // The size l is tried with integers alone; a second pass over the float letters would
            // be skipped work, as their value is a double either way.
            if (!integer && *size) continue;
            std::string spec = std::string("%") + flags + width + precision + size + letter;
            // The C library gets ll for integers because the values handed to it below are 64 bits
            // wide. The 16-bit rule is applied to the value beforehand and not left to the C
            // specification.
            std::string cSpec =
                std::string("%") + flags + width + precision + (integer ? "ll" : "") + letter;
            // The type of cValue is deduced, so snprintf receives exactly a long long, an unsigned
            // long long or a double. A variadic call does no conversion to match the
            // specification, and a mismatch would be undefined behaviour.
            auto check = [&](const values::ValueCell& cell, auto cValue) {
              const values::ValueCell* args[2];
              values::ValueCell formatCell;
              formatCell.setText(spec);
              args[0] = &formatCell;
              args[1] = &cell;
              std::string ours(f.format(ArgList(args, 2), {}, reporter));
              // The longest text comes from 1e300 with %.12f: 301 digits, a point, 12 decimals and
              // perhaps a sign, 315 characters at most.
              char expected[512];
              std::snprintf(expected, sizeof expected, cSpec.c_str(), cValue);
              EXPECT_EQ(ours, expected) << spec;
              ++compared;
            };
            if (integer) {
              bool isSigned = letter == 'd' || letter == 'i';
              for (int32_t v : integers) {
                values::ValueCell cell;
                cell.setInt(v);
                if (isSigned) {
                  long long c = *size ? v : static_cast<int16_t>(v);
                  check(cell, c);
                } else {
                  // The value passes through an unsigned type of its own width before it is
                  // widened. Otherwise the sign of -1 would fill all 64 bits; this way it becomes
                  // 65535, or 4294967295 with l.
                  unsigned long long c =
                      *size ? static_cast<uint32_t>(v) : static_cast<uint16_t>(v);
                  check(cell, c);
                }
              }
            } else {
              for (double v : doubles) {
                values::ValueCell cell;
                cell.setFloat(v);
                check(cell, v);
              }
            }
          }
        }
      }
    }
  }
  // Guards against loops that silently compare nothing. In full they make 11 * 6 * 5 = 330
  // combinations, each with 168 integer and 95 float comparisons, 86790 together.
  EXPECT_GT(compared, 20000);
}

// %f is made without the exact conversion when the rounding is certain: values at and next to
// the halfway points of every precision, and values of every magnitude, against the C library.
TEST(Formatter, FixedConversionsRoundAsTheCLibraryDoes) {
  std::vector<double> values = {0.5,  1.5,  2.5,   0.125,  0.375,   2.675,    1.005, 1.015,
                                1e15, 4e15, 9e15,  1e16,   0.05,    0.15,     0.25,  0.35,
                                0.45, 1e-9, 5e-10, 4.5e-9, 845.144, 1421.434, 0.0,   -0.0};
  for (int p = 0; p <= 10; ++p) {
    double scale = std::pow(10.0, p);
    for (int k = 0; k < 2000; k += 7) {
      // Halfway between two neighbouring numbers of p decimals: p = 2 and k = 7 give 0.075,
      // between 0.07 and 0.08. Most such values have no exact binary form, so the stored double
      // lies slightly to one side, and that side decides the rounding.
      double half = (k + 0.5) / scale;
      values.push_back(half);
      // The nearest doubles below and above the halfway value, where a shortcut that rounds too
      // early would go the wrong way.
      values.push_back(std::nextafter(half, 0.0));
      values.push_back(std::nextafter(half, 1e300));
      // The same digits a million times larger, which leaves fewer bits of the double for the
      // fraction.
      values.push_back((k + 0.5) * 1e6 / scale);
    }
  }
  uint64_t seed = 12345;  // a fixed sequence: the same values at every run
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    // The shift keeps the upper 53 bits and the divisor is 2^53, so the mantissa is exact and lies
    // in [0, 1). The exponent below runs from -15 to 24.
    double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
    int exponent = static_cast<int>((seed >> 3) % 40) - 15;
    values.push_back(mantissa * std::pow(10.0, exponent));
  }
  values::ErrorReporter reporter;
  Formatter f;
  for (const char* spec : {"%.0f", "%.1f", "%.2f", "%.3f", "%f", "%.9f", "%.10f", "%9.2f",
                           "%-9.2f|", "%+.2f", "% .2f", "%09.2f"}) {
    values::ValueCell formatCell;
    formatCell.setText(spec);
    for (double magnitude : values) {
      // Both signs are tried, which also turns 0.0 into -0.0, whose sign must be printed.
      for (double v : {magnitude, -magnitude}) {
        values::ValueCell cell;
        cell.setFloat(v);
        const values::ValueCell* args[2] = {&formatCell, &cell};
        std::string ours(f.format(ArgList(args, 2), {}, reporter));
        char expected[512];
        std::snprintf(expected, sizeof expected, spec, v);
        // Stops at the first difference, since a systematic rounding mistake would otherwise
        // report a large part of some 780000 comparisons.
        ASSERT_EQ(ours, expected) << spec << " of " << v;
      }
    }
  }
}

// Positions count from 0: the percent is at 2 and the letter X at 13, so end is 14, one past the
// letter. A scan can therefore resume at end, and from there "cd" holds no further specification.
TEST(FindConversion, ReportsTheSpecificationParts) {
  FormatSpec s;
  std::string_view f = "ab%-+ #012.7lXcd";
  ASSERT_TRUE(FindConversion(f, 0, s));
  EXPECT_EQ(s.start, 2u);
  EXPECT_EQ(s.end, 14u);
  EXPECT_TRUE(s.minus && s.plus && s.blank && s.alternate && s.zero);
  EXPECT_EQ(s.width, 12);
  EXPECT_EQ(s.precision, 7);
  EXPECT_EQ(s.size, 'l');
  EXPECT_EQ(s.letter, 'X');
  EXPECT_FALSE(FindConversion(f, s.end, s));

  ASSERT_TRUE(FindConversion("%*.*g", 0, s));
  // A star is merely flagged here; its number is known once the arguments are read.
  EXPECT_TRUE(s.widthStar && s.precisionStar);
  EXPECT_EQ(s.letter, 'g');
}

}  // namespace
}  // namespace vorin::builtins
