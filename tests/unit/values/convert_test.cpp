// Conversions between value kinds, numeric reading of texts, truth values and stepping.
#include "values/convert.h"

#include <gtest/gtest.h>

#include <string>

namespace vorin::values {
namespace {

// Goes through the setter so that kind and value agree. Like the other cell helpers it sets no
// name, so StepCell treats the result as a temporary until var() names it.
ValueCell Str(std::string_view s) {
  ValueCell c;
  c.setText(s);
  return c;
}
ValueCell Int(int32_t v) {
  ValueCell c;
  c.setInt(v);
  return c;
}
ValueCell Flt(double v) {
  ValueCell c;
  c.setFloat(v);
  return c;
}
// Plain char may be signed, so '\xff' could arrive as -1; the cast makes it 255, which the wrap
// case in StepsByKind relies on.
ValueCell Chr(char ch) {
  ValueCell c;
  c.setChar(static_cast<unsigned char>(ch));
  return c;
}
ValueCell Re(uint16_t index) {
  ValueCell c;
  c.setRegex(index);
  return c;
}

// env keeps the addresses of the two members above it, so they are declared first and a test may
// change ofmt in place. Re(n) picks regexSources[n]: Re(1) stands for "42x".
class ConvertTest : public ::testing::Test {
 protected:
  std::vector<Text> regexSources{Text("a+b"), Text("42x"), Text("3.5")};
  ValueCell ofmt = Str("%.6g");
  ConvertEnv env{&ofmt, &regexSources};

  // The result is copied into a std::string while buf is still alive, so callers never depend on
  // the local buffer.
  std::string text(const ValueCell& c) {
    NumberText buf;
    return std::string(CellText(c, env, buf));
  }
};

// Every requested kind against every cell kind.
TEST_F(ConvertTest, ConversionTable) {
  ValueCell none;
  struct Row {
    const char* what;
    ValueCell cell;
    int32_t asInt;
    double asFloat;
    unsigned char asChar;
    std::string asText;
  };
  // Text is read as a number from its start and cut toward zero, so "-2.7" gives -2. asChar
  // differs by kind: a text yields its first byte ('3' for "3.9"), a number yields the low byte of
  // its integer (3 for 3.0, 212 for -300, 254 for -2.7).
  Row rows[] = {
      {"None", ValueCell(), 0, 0.0, 0, ""},
      {"Regex", Re(1), 42, 42.0, '4', "42x"},
      {"String number", Str("3.9"), 3, 3.9, '3', "3.9"},
      {"String negative", Str("-2.7"), -2, -2.7, '-', "-2.7"},
      {"String blanks", Str("  12"), 12, 12.0, ' ', "  12"},
      {"String hex is 0", Str("0x1A"), 0, 0.0, '0', "0x1A"},
      {"String 1e3", Str("1e3"), 1000, 1000.0, '1', "1e3"},
      {"String 1d3", Str("1d3"), 1000, 1000.0, '1', "1d3"},
      {"String leading point", Str(".5"), 0, 0.5, '.', ".5"},
      {"String no number", Str("abc"), 0, 0.0, 'a', "abc"},
      {"Char digit", Chr('7'), 7, 7.0, '7', "7"},
      {"Char letter", Chr('x'), 0, 0.0, 'x', "x"},
      {"Integer", Int(-300), -300, -300.0, static_cast<unsigned char>(-300 & 0xFF), "-300"},
      {"Float", Flt(-2.7), -2, -2.7, static_cast<unsigned char>(-2 & 0xFF), "-2.7"},
      {"Float whole", Flt(3.0), 3, 3.0, 3, "3"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(CellToInteger(r.cell, env), r.asInt);
    EXPECT_DOUBLE_EQ(CellToFloat(r.cell, env), r.asFloat);
    EXPECT_EQ(CellToChar(r.cell, env), r.asChar);
    EXPECT_EQ(text(r.cell), r.asText);
  }
}

TEST_F(ConvertTest, TextsBeyondThirtyTwoBitsSaturate) {
  EXPECT_EQ(CellToInteger(Str("99999999999"), env), 2147483647);
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the minimum cannot
  // be spelled as one negated int literal.
  EXPECT_EQ(CellToInteger(Str("-99999999999"), env), -2147483647 - 1);
  EXPECT_EQ(CellToInteger(Flt(1e300), env), 2147483647);
  // 4294967297 is 2^32 + 1. Keeping the low 32 bits would give 1, so this input tells clamping
  // from wrapping.
  EXPECT_EQ(DecimalToInt32("4294967297"), 2147483647);
}

TEST_F(ConvertTest, RegexTextOfAFloatEscapesItsPoint) {
  // The C++ literal is 3\.5: unescaped, the point would match any character. A String cell already
  // holds pattern text, so its point stays as written.
  EXPECT_EQ(CellRegexText(Flt(3.5), env), "3\\.5");
  EXPECT_EQ(CellRegexText(Str("3.5"), env), "3.5");
  EXPECT_EQ(CellRegexText(Int(305), env), "305");
  EXPECT_EQ(CellRegexText(Re(0), env), "a+b");
}

TEST_F(ConvertTest, FloatsFormatThroughOfmt) {
  struct Row {
    const char* ofmt;
    double value;
    const char* expected;
  };
  // Integer conversions first cut the fraction, then keep 16 bits, or 32 with l or L: 100000.5
  // becomes 100000, and 100000 - 131072 is -31072. In the 2.25 row the value is an exact binary
  // tie, which rounds to the even digit, 2.2.
  Row rows[] = {
      {"%.6g", 3.14159265, "3.14159"},
      {"%.2f", 3.14159, "3.14"},
      {"%d", 100000.5, "-31072"},  // the low 16 bits
      {"%ld", 100000.5, "100000"},
      {"%Ld", 100000.5, "100000"},
      {"%x", -1.0, "ffff"},
      {"%u", -1.0, "65535"},
      {"%lx", -1.0, "ffffffff"},
      {"%5.1e", 12345.0, "1.2e+04"},
      {"%s", 2.5, "2.5"},  // no numeric conversion letter: %.6g
      {"", 2.5, "2.5"},
      {"abc", 2.5, "2.5"},
      {"n=%.1f", 2.25, "n=2.2"},  // literal text before the conversion stays
      {"%%%.1f", 2.5, "%2.5"},    // %% is a literal percent sign
      {"%s%.1f", 2.5, "%s2.5"},   // an earlier conversion gets no value: kept as text
      {"%*f", 2.5, "2.5"},        // a star width cannot be served: %.6g
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ofmt);
    // env points at this cell, so the new format applies to the next text() call without
    // rebuilding env.
    ofmt.setText(r.ofmt);
    EXPECT_EQ(text(Flt(r.value)), r.expected);
  }
}

TEST_F(ConvertTest, IntegersNeverUseOfmt) {
  ofmt.setText("%.2f");
  EXPECT_EQ(text(Int(3)), "3");
  // A whole Float still goes through ofmt; the cell's kind decides, not its value.
  EXPECT_EQ(text(Flt(3)), "3.00");
}

TEST_F(ConvertTest, HugeWidthsAreCapped) {
  ofmt.setText("%99999999.1f");
  std::string s = text(Flt(1.5));
  EXPECT_EQ(s.size(), static_cast<size_t>(kMaxFieldWidth));
  // Padding goes on the left, so the digits must survive at the end of the capped field.
  EXPECT_EQ(s.substr(s.size() - 3), "1.5");
}

TEST_F(ConvertTest, OfmtHoldingANumberUsesItsText) {
  ofmt.setInt(7);  // "7" has no conversion letter
  EXPECT_EQ(text(Flt(0.5)), "0.5");
}

TEST(NumberRecogniser, AlternativesAndLengths) {
  struct Row {
    const char* text;
    size_t length;
    int alternative;
  };
  // Alternative 1 is digits only, 2 has a point, 3 has an exponent, 0 is no match. Length counts
  // the matched prefix with its sign. An incomplete exponent is given back ("12e+" matches 2), and
  // at most three exponent digits are taken, so "1e1234" matches 5 of its 6 characters.
  Row rows[] = {
      {"12", 2, 1},    {"-12", 3, 1},  {"+7x", 2, 1},   {"1.", 2, 2},    {".5", 2, 2},
      {"-1.50", 5, 2}, {"1e5", 3, 3},  {"1.5D2", 5, 3}, {"2.e+3", 5, 3}, {"1e1234", 5, 3},
      {"12e", 2, 1},   {"12e+", 2, 1}, {".", 0, 0},     {"+", 0, 0},     {"abc", 0, 0},
      {"", 0, 0},      {" 12", 0, 0},  {".e5", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    NumberMatch m = MatchNumber(r.text);
    EXPECT_EQ(m.length, r.length);
    EXPECT_EQ(m.alternative, r.alternative);
  }
}

TEST_F(ConvertTest, MakeNumeric) {
  struct Row {
    const char* text;
    ValueKind result;
    ValueKind kindAfter;
    double value;
  };
  // A leading number is enough and the rest is dropped. ".5" stays a String here although
  // MatchNumber accepts it, so the two do not agree on every text.
  Row rows[] = {
      {"12abc", ValueKind::Integer, ValueKind::Integer, 12},
      {"-4.5x", ValueKind::Float, ValueKind::Float, -4.5},
      {"1.5e3x", ValueKind::Float, ValueKind::Float, 1500},
      {"+3", ValueKind::Integer, ValueKind::Integer, 3},
      {".5", ValueKind::None, ValueKind::String, 0},
      {" 7", ValueKind::None, ValueKind::String, 0},
      {"-x", ValueKind::None, ValueKind::String, 0},
      {"", ValueKind::None, ValueKind::String, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    ValueCell c = Str(r.text);
    EXPECT_EQ(MakeNumeric(c, env), r.result);
    EXPECT_EQ(c.kind, r.kindAfter);
    if (r.kindAfter != ValueKind::String) {
      EXPECT_DOUBLE_EQ(CellToFloat(c, env), r.value);
    }
  }
  ValueCell none;
  EXPECT_EQ(MakeNumeric(none, env), ValueKind::Integer);
  EXPECT_EQ(none.kind, ValueKind::Integer);
  ValueCell digit = Chr('7'), letter = Chr('x'), f = Flt(1.5);
  EXPECT_EQ(MakeNumeric(digit, env), ValueKind::Integer);
  EXPECT_EQ(digit.value.i, 7);
  EXPECT_EQ(MakeNumeric(letter, env), ValueKind::None);
  EXPECT_EQ(letter.kind, ValueKind::Char);
  // None also comes back for a Float, so it does not prove that the cell holds no number.
  EXPECT_EQ(MakeNumeric(f, env), ValueKind::None);
  ValueCell re = Re(1);
  EXPECT_EQ(MakeNumeric(re, env), ValueKind::Integer);
  EXPECT_EQ(re.value.i, 42);
}

TEST_F(ConvertTest, ForceNumericTurnsNonNumbersIntoZero) {
  // MakeNumeric refuses ".5", and the forced result is Integer 0, not 0.5.
  ValueCell c = Str(".5");
  EXPECT_EQ(ForceNumeric(c, env), ValueKind::Integer);
  EXPECT_EQ(c.value.i, 0);
  ValueCell f = Flt(2.5);
  EXPECT_EQ(ForceNumeric(f, env), ValueKind::Float);
  EXPECT_DOUBLE_EQ(f.value.f, 2.5);
}

TEST(NumericIfNumber, OnlyWholeNumbersBecomeNumeric) {
  struct Row {
    const char* text;
    bool numeric;
    ValueKind kind;
    double value;
  };
  // The match must cover the entire text: "12e" matches 2 of 3 characters and "0x10" only its
  // first 0, so both are refused.
  Row rows[] = {
      {"12", true, ValueKind::Integer, 12}, {"1.50", true, ValueKind::Float, 1.5},
      {"1e5", true, ValueKind::Float, 1e5}, {"-3", true, ValueKind::Integer, -3},
      {" 12", false, ValueKind::None, 0},   {"12 ", false, ValueKind::None, 0},
      {"12e", false, ValueKind::None, 0},   {"", false, ValueKind::None, 0},
      {"0x10", false, ValueKind::None, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    ValueCell c = Str(r.text), out;
    // ASSERT leaves the test on a mismatch, so out is not inspected after an unexpected refusal.
    ASSERT_EQ(NumericIfNumber(c, out), r.numeric);
    if (r.numeric) {
      EXPECT_EQ(out.kind, r.kind);
      EXPECT_DOUBLE_EQ(out.kind == ValueKind::Integer ? out.value.i : out.value.f, r.value);
    }
    // The number goes to out; the source cell must remain a String either way.
    EXPECT_EQ(c.kind, ValueKind::String);
  }
  ValueCell i = Int(5), out;
  // False is also the answer for a cell that is already an Integer.
  EXPECT_FALSE(NumericIfNumber(i, out));
}

TEST(CellTruth, EveryKind) {
  EXPECT_FALSE(CellTruth(ValueCell()));
  EXPECT_TRUE(CellTruth(Re(0)));
  // A String is judged by being non-empty, not by its number, so "0" is true while Int(0) is
  // false.
  EXPECT_TRUE(CellTruth(Str("0")));
  EXPECT_FALSE(CellTruth(Str("")));
  EXPECT_TRUE(CellTruth(Chr('a')));
  EXPECT_FALSE(CellTruth(Chr('\0')));
  EXPECT_TRUE(CellTruth(Int(-1)));
  EXPECT_FALSE(CellTruth(Int(0)));
  EXPECT_TRUE(CellTruth(Flt(0.1)));
  EXPECT_FALSE(CellTruth(Flt(0.0)));
}

class StepTest : public ConvertTest {
 protected:
  Text varName = Text("v");
  ErrorReporter reporter;
  // Gives the cell a name, which marks it as a variable that StepCell may change.
  ValueCell var(ValueCell c) {
    c.name = varName.rep();
    return c;
  }
};

TEST_F(StepTest, StepsByKind) {
  ValueCell z = var(Chr('z'));
  StepCell(z, 1, env, reporter);
  EXPECT_EQ(z.kind, ValueKind::Char);
  EXPECT_EQ(z.value.ch, static_cast<unsigned char>('z' + 1));

  // A Char steps as one byte: 255 + 1 wraps to 0.
  ValueCell wrap = var(Chr('\xff'));
  StepCell(wrap, 1, env, reporter);
  EXPECT_EQ(wrap.value.ch, 0);

  // Text without a leading number counts as 0 before the step, so the result is 1.
  ValueCell abc = var(Str("abc"));
  StepCell(abc, 1, env, reporter);
  EXPECT_EQ(abc.kind, ValueKind::Integer);
  EXPECT_EQ(abc.value.i, 1);

  ValueCell none = var(ValueCell());
  StepCell(none, 1, env, reporter);
  EXPECT_EQ(none.kind, ValueKind::Integer);
  EXPECT_EQ(none.value.i, 1);

  ValueCell dec = var(ValueCell());
  StepCell(dec, -1, env, reporter);
  EXPECT_EQ(dec.value.i, -1);

  // Stepping wraps from the maximum to the minimum, unlike text conversion, which saturates.
  ValueCell max = var(Int(2147483647));
  StepCell(max, 1, env, reporter);
  EXPECT_EQ(max.value.i, -2147483647 - 1);

  ValueCell f = var(Flt(1.5));
  StepCell(f, -1, env, reporter);
  EXPECT_DOUBLE_EQ(f.value.f, 0.5);

  // The leading 2.5 is taken first and makes the cell a Float, then 1 is added.
  ValueCell num = var(Str("2.5x"));
  StepCell(num, 1, env, reporter);
  EXPECT_EQ(num.kind, ValueKind::Float);
  EXPECT_DOUBLE_EQ(num.value.f, 3.5);
}

TEST_F(StepTest, ATemporaryCannotBeStepped) {
  ValueCell temp = Int(1);
  try {
    StepCell(temp, 1, env, reporter);
    FAIL() << "expected a fatal error";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.severity, 4);
  }
  // Still 1, so the error is raised before the cell is changed.
  EXPECT_EQ(temp.value.i, 1);
}

}  // namespace
}  // namespace vorin::values
