// The numeric built-ins: values and result kinds for every function, DEGREES, what domain errors
// give, the random-number generator, and sdate/stime on a fixed clock with their format checks.
#include "builtins/numeric_builtins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "builtins/builtin_table.h"
#include "builtins/dispatch.h"
#include "frontend/builtin_names.h"
#include "interp/interpreter.h"
#include "test_cells.h"
#include "values/convert.h"

namespace vorin::builtins {
namespace {

using namespace testing_support;
using values::ValueCell;
using values::ValueKind;

constexpr double kPi = 3.141592653589793;

// Friday 5 January 1990, 21:05:07.
timefmt::ClockTime FixedClock() {
  // Year, month, two fives for the day and the weekday, then hour, minute and second. The hour 21
  // tells 24-hour formats from 12-hour ones, and the single-digit minute and second show the zero
  // padding.
  return {1990, 1, 5, 5, 21, 5, 7};
}

// One interpreter with its built-ins, apart from those of other tests. The order of the members
// matters: builtins is built on in, and state refers into builtins, so each must be declared after
// the one it needs. Through state the tests read and set the generator directly.
struct Machine {
  interp::Interpreter in;
  Builtins builtins{in};
  NumericState& state = builtins.numeric();
  const compiler::CallSite site;

  // Replaces the clock, so dates, times and srand() without an argument give the same result at
  // each run.
  Machine() { state.readClock = FixedClock; }

  // Runs built-in `number` through the table; the result goes to `out`. False when the table
  // has no row for the number (nothing runs).
  bool call(int number, const std::vector<Arg>& args, ValueCell& out) {
    // The cells stay in scope until run returns, because the list refers to them.
    Cells cells(args);
    ArgList list = cells.list();
    return run(number, list, out);
  }
  // Takes a list the caller has built, for values that come from other cells. The table is asked
  // first because the dispatcher ends the run with a fatal error for a number it has no row for.
  // The inner check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a function
  // that returns a value.
  bool run(int number, ArgList list, ValueCell& out) {
    if (!FindBuiltin(number)) return false;
    EXPECT_EQ(builtins.run(number, list.data(), static_cast<int>(list.size()), site, out), nullptr);
    return true;
  }
  // Takes any kind of value, so a test can also store a text, a Char or nothing in DEGREES.
  void setDegrees(const Arg& a) { SetCell(in.variables.VariableCell(vars::kDEGREES), a); }
  // Gives the text as a script would print it, with this interpreter's conversion settings. It is
  // copied because buf, which may hold the characters, ends with the function.
  std::string text(const ValueCell& c) {
    values::NumberText buf;
    return std::string(values::CellText(c, in.convertEnv(), buf));
  }
};

// One call and its expected result; what is the label shown on a failure. A double can hold every
// 32-bit integer exactly, so one value field serves both kinds.
struct ValueCase {
  const char* what;
  int number;
  std::vector<Arg> args;
  ValueKind kind;
  double value;  // compared exactly for Integer results, within 1e-12 for Float ones
};

// Runs all rows on the caller's machine, so a setting such as DEGREES made beforehand applies to
// each of them. A failed ASSERT leaves this function and skips the remaining rows, but the calling
// test goes on.
void CheckCases(Machine& m, const std::vector<ValueCase>& cases) {
  for (const ValueCase& c : cases) {
    ValueCell r;
    ASSERT_TRUE(m.call(c.number, c.args, r)) << c.what;
    // The kind is checked first because it decides which member of the value may be read.
    ASSERT_EQ(r.kind, c.kind) << c.what;
    if (c.kind == ValueKind::Integer) {
      EXPECT_EQ(r.value.i, static_cast<int32_t>(c.value)) << c.what;
    } else {
      // The tolerance is absolute up to 1 and relative above it. For 2147483648 it is about 0.002,
      // so an untruncated 2147483648.5 would still fail.
      EXPECT_NEAR(r.value.f, c.value, 1e-12 * std::fmax(1.0, std::fabs(c.value))) << c.what;
    }
  }
}

using frontend::BuiltinFunction;
constexpr auto I4 = ValueKind::Integer;
constexpr auto F5 = ValueKind::Float;

// Besides the values, this fixes the order of the arguments: atan2(-1, 0) is -pi/2, while swapped
// arguments would give pi. Texts count by their leading number, so 16abc is 16, and an empty value
// is 0. srand returns the Integer 1 with or without an argument.
TEST(NumericBuiltins, ValuesAndKinds) {
  Machine m;
  CheckCases(m, {
                    {"atan2(1, 1)", frontend::katan2, {I(1), I(1)}, F5, kPi / 4},
                    {"atan2(0, -1)", frontend::katan2, {I(0), I(-1)}, F5, kPi},
                    {"atan2(-1, 0): y first", frontend::katan2, {I(-1), I(0)}, F5, -kPi / 2},
                    {"cos(0)", frontend::kcos, {F(0.0)}, F5, 1},
                    {"cos(pi)", frontend::kcos, {F(kPi)}, F5, -1},
                    {"sin(pi/2)", frontend::ksin, {F(kPi / 2)}, F5, 1},
                    {"exp(1)", frontend::kexp, {I(1)}, F5, std::exp(1.0)},
                    {"exp of a text", frontend::kexp, {S("2")}, F5, std::exp(2.0)},
                    {"log(e)", frontend::klog, {F(std::exp(1.0))}, F5, 1},
                    {"log10(1000)", frontend::klog10, {I(1000)}, F5, 3},
                    {"sqrt(2)", frontend::ksqrt, {I(2)}, F5, std::sqrt(2.0)},
                    {"sqrt of a text with a number prefix", frontend::ksqrt, {S("16abc")}, F5, 4},
                    {"sqrt of a Char digit", frontend::ksqrt, {C('9')}, F5, 3},
                    {"sqrt of nothing", frontend::ksqrt, {N}, F5, 0},
                    {"cosh(1)", frontend::kcosh, {I(1)}, F5, std::cosh(1.0)},
                    {"sinh(1)", frontend::ksinh, {I(1)}, F5, std::sinh(1.0)},
                    {"acos(-1)", frontend::kacos, {I(-1)}, F5, kPi},
                    {"asin(1)", frontend::kasin, {I(1)}, F5, kPi / 2},
                    {"pi", frontend::kpi, {}, F5, kPi},
                    {"srand(5)", frontend::ksrand, {I(5)}, I4, 1},
                    {"srand()", frontend::ksrand, {}, I4, 1},
                });
}

// int cuts towards zero and gives an Integer if the cut value fits 32 bits, else a Float. The test
// is made on the cut value: 2147483647.9 becomes the Integer 2147483647 and -2147483648.5 the
// Integer -2147483648, while 2147483648.5 stays a Float, 2147483648. fract keeps the sign, so
// -2.75 gives -0.75.
TEST(NumericBuiltins, IntAndFract) {
  Machine m;
  CheckCases(
      m,
      {
          {"int(3.9)", frontend::kint, {F(3.9)}, I4, 3},
          {"int(-3.9)", frontend::kint, {F(-3.9)}, I4, -3},
          {"int of an Integer", frontend::kint, {I(5)}, I4, 5},
          {"int of the largest Integer", frontend::kint, {I(2147483647)}, I4, 2147483647},
          {"int of 12abc", frontend::kint, {S("12abc")}, I4, 12},
          {"int of 1e12", frontend::kint, {F(1e12)}, F5, 1e12},
          {"int just inside the bound", frontend::kint, {F(2147483647.9)}, I4, 2147483647},
          {"int just beyond the bound", frontend::kint, {F(2147483648.5)}, F5, 2147483648.0},
          {"int at the lowest Integer", frontend::kint, {F(-2147483648.5)}, I4, -2147483648.0},
          {"int below the lowest Integer", frontend::kint, {F(-2147483649.5)}, F5, -2147483649.0},
          {"int of -1e12", frontend::kint, {S("-1e12")}, F5, -1e12},
          {"int of a Char digit", frontend::kint, {C('7')}, I4, 7},
          {"int of nothing", frontend::kint, {N}, I4, 0},
          {"fract of an Integer", frontend::kfract, {I(5)}, F5, 0},
          {"fract(2.25)", frontend::kfract, {F(2.25)}, F5, 0.25},
          {"fract(-2.75)", frontend::kfract, {F(-2.75)}, F5, -0.75},
          {"fract of a text", frontend::kfract, {S("3.5")}, F5, 0.5},
      });
}

// The math library's own results are passed on, with nothing written to stderr. NaN must print
// without a sign, whichever function made it. 1e300 is far too large for a double to hold a
// fraction, so fract gives 0.
TEST(NumericBuiltins, DomainAndRangeErrorsGiveLibraryValuesWithoutAMessage) {
  Machine m;
  struct Case {
    const char* what;
    int number;
    std::vector<Arg> args;
    const char* printed;  // through the default OFMT
  };
  const Case cases[] = {
      {"sqrt(-1)", frontend::ksqrt, {I(-1)}, "nan"},
      {"log(-1)", frontend::klog, {I(-1)}, "nan"},
      {"log10(-5)", frontend::klog10, {I(-5)}, "nan"},
      {"acos(2)", frontend::kacos, {I(2)}, "nan"},
      {"asin(-2)", frontend::kasin, {I(-2)}, "nan"},
      {"log(0)", frontend::klog, {I(0)}, "-inf"},
      {"exp(1000)", frontend::kexp, {I(1000)}, "inf"},
      {"cosh(1000)", frontend::kcosh, {I(1000)}, "inf"},
      {"sinh(-1000)", frontend::ksinh, {I(-1000)}, "-inf"},
      {"fract(1e300)", frontend::kfract, {F(1e300)}, "0"},
  };
  for (const Case& c : cases) {
    ValueCell r;
    ::testing::internal::CaptureStderr();
    // The outcome is kept until the capture has ended; an ASSERT around the call could leave the
    // test with stderr still captured.
    bool handled = m.call(c.number, c.args, r);
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(handled) << c.what;
    EXPECT_EQ(err, "") << c.what;
    EXPECT_EQ(m.text(r), c.printed) << c.what;
  }
}

// Converting infinity or NaN to an integer type is undefined in C++, so int has to recognise them
// before its cast and return them as Floats.
TEST(NumericBuiltins, IntOfInfinityAndNaNStaysFloat) {
  Machine m;
  ValueCell inf;
  ASSERT_TRUE(m.call(frontend::kexp, {I(1000)}, inf));
  ValueCell nan;
  ASSERT_TRUE(m.call(frontend::ksqrt, {I(-1)}, nan));
  ValueCell r;
  Cells cells;
  // An empty cell is added and then overwritten with the result of exp(1000), so int receives
  // exactly what another built-in produced.
  cells.add(N).copyScalarFrom(inf);
  ArgList list = cells.list();
  ASSERT_TRUE(m.run(frontend::kint, list, r));
  EXPECT_EQ(r.kind, ValueKind::Float);
  EXPECT_TRUE(std::isinf(r.value.f));
  Cells nanCells;
  nanCells.add(N).copyScalarFrom(nan);
  list = nanCells.list();
  ASSERT_TRUE(m.run(frontend::kint, list, r));
  EXPECT_EQ(r.kind, ValueKind::Float);
  EXPECT_TRUE(std::isnan(r.value.f));
}

// sin and cos take their argument in degrees, while atan2, acos and asin return degrees. The
// hyperbolic functions, exp and pi must not change, although they run on the same machine with
// DEGREES set.
TEST(NumericBuiltins, DegreesSwitchesTheTrigonometricFunctions) {
  Machine m;
  m.setDegrees(I(1));
  CheckCases(m, {
                    {"sin(90)", frontend::ksin, {I(90)}, F5, 1},
                    {"cos(180)", frontend::kcos, {I(180)}, F5, -1},
                    {"cos(60)", frontend::kcos, {I(60)}, F5, 0.5},
                    {"atan2(1, 1)", frontend::katan2, {I(1), I(1)}, F5, 45},
                    {"atan2(0, -1)", frontend::katan2, {I(0), I(-1)}, F5, 180},
                    {"acos(0)", frontend::kacos, {I(0)}, F5, 90},
                    {"asin(1)", frontend::kasin, {I(1)}, F5, 90},
                    {"asin(0.5)", frontend::kasin, {F(0.5)}, F5, 30},
                    {"exp is not affected", frontend::kexp, {I(1)}, F5, std::exp(1.0)},
                    {"sinh is not affected", frontend::ksinh, {I(1)}, F5, std::sinh(1.0)},
                    {"cosh is not affected", frontend::kcosh, {I(1)}, F5, std::cosh(1.0)},
                    {"pi is not affected", frontend::kpi, {}, F5, kPi},
                });
}

// DEGREES counts as set when its numeric value is not zero, whatever its kind. The texts "abc" and
// "0" both convert to 0 and leave radians in effect, and so does the Char x, while a negative
// number switches degrees on.
TEST(NumericBuiltins, WhichDegreesValuesAreInEffect) {
  struct Case {
    const char* what;
    Arg degrees;
    bool inEffect;
  };
  const Case cases[] = {
      {"Integer 1", I(1), true}, {"Integer -3", I(-3), true},   {"Integer 0", I(0), false},
      {"none", N, false},        {"Float 1", F(1.0), true},     {"Float 0", F(0.0), false},
      {"text 1", S("1"), true},  {"text abc", S("abc"), false}, {"text 0", S("0"), false},
      {"Char 1", C('1'), true},  {"Char x", C('x'), false},
  };
  for (const Case& c : cases) {
    Machine m;
    m.setDegrees(c.degrees);
    ValueCell r;
    ASSERT_TRUE(m.call(frontend::kacos, {I(0)}, r));
    // acos(0) is 90 in degrees and about 1.57 in radians, so one call tells the two modes apart.
    EXPECT_NEAR(r.value.f, c.inEffect ? 90.0 : kPi / 2, 1e-9) << c.what;
  }
}

// The state that makes the next draw `draw`: the generator's step inverted (214013 is odd, so
// it has an inverse modulo 2^32).
uint32_t StateBefore(uint32_t draw) {
  // An odd number is its own inverse modulo 8, so the start value is right in its low 3 bits. Each
  // round doubles that: 6, 12, 24, 48, which passes 32 bits after four rounds.
  uint32_t inv = 214013u;  // Newton's iteration for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i) inv *= 2u - 214013u * inv;
  // The new state is taken as the draw in the bits from 16 up with zeros below, as a draw is read
  // from there. Undoing the step means subtracting the increment first and then multiplying by the
  // inverse; unsigned arithmetic wraps as needed.
  return ((draw << 16) - 2531011u) * inv;
}

TEST(Random, SequenceSeedsAndScale) {
  Machine m;
  ValueCell r;
  ASSERT_TRUE(m.call(frontend::krand, {}, r));
  ASSERT_EQ(r.kind, ValueKind::Float);
  // The state starts at 1: 214013 + 2531011 = 2745024, and divided by 65536 that gives 41. Draws
  // are scaled by 1/32767.
  EXPECT_EQ(r.value.f, 41 * (1.0 / 32767));  // the first draw of a run without srand

  std::vector<double> fresh;
  Machine a;
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(a.call(frontend::krand, {}, r));
    fresh.push_back(r.value.f);
  }
  struct Seed {
    const char* what;
    Arg seed;
  };
  // Only the low 16 bits of the seed count: all of these restart the fresh sequence.
  for (const Seed& s :
       {Seed{"1", I(1)}, Seed{"65537", I(65537)}, Seed{"text 1", S("1")}, Seed{"1.9", F(1.9)}}) {
    Machine b;
    // Seven draws move the generator away from its start, so the match below can come from srand
    // alone.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(b.call(frontend::krand, {}, r));
    ASSERT_TRUE(b.call(frontend::ksrand, {s.seed}, r));
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(b.call(frontend::krand, {}, r));
      EXPECT_EQ(r.value.f, fresh[i]) << "seed " << s.what << " draw " << i;
    }
  }
  Machine c;
  ASSERT_TRUE(c.call(frontend::ksrand, {I(-1)}, r));
  // -1 leaves 65535 in the low 16 bits. A seed of 0 is stored as it is and not replaced by another
  // value.
  EXPECT_EQ(c.state.randomState, 65535u);
  ASSERT_TRUE(c.call(frontend::ksrand, {I(0)}, r));
  EXPECT_EQ(c.state.randomState, 0u);
}

TEST(Random, SrandWithoutArgumentSeedsWithTheClock) {
  Machine m;
  ValueCell r;
  ASSERT_TRUE(m.call(frontend::ksrand, {}, r));
  // Without an argument the seed is the sum of hour, minute and second of the clock, 33 for the
  // fixed time.
  EXPECT_EQ(m.state.randomState, 21u + 5u + 7u);
  uint32_t expected = 33;
  ASSERT_TRUE(m.call(frontend::krand, {}, r));
  // NextRandom advances the state passed to it and returns the draw, so expected serves as the
  // state of a second generator kept in step with the machine's.
  EXPECT_EQ(r.value.f, NextRandom(expected) * (1.0 / 32767));
}

// The scale divides by the largest draw, 32767, and not by one more, so rand can return exactly
// 1.0 as well as 0.0. Ordinary seeds may not reach these draws at once, so the state is set
// directly.
TEST(Random, ExtremeDrawsGiveZeroAndExactlyOne) {
  for (uint32_t draw : {0u, 32767u, 16384u}) {
    Machine m;
    m.state.randomState = StateBefore(draw);
    // A copy, because NextRandom changes its argument and the machine must still stand one step
    // before the wanted draw.
    uint32_t check = m.state.randomState;
    ASSERT_EQ(NextRandom(check), draw);
    ValueCell r;
    ASSERT_TRUE(m.call(frontend::krand, {}, r));
    EXPECT_EQ(r.value.f, draw * (1.0 / 32767)) << draw;
    if (draw == 32767u) {
      EXPECT_EQ(r.value.f, 1.0);
    }
    if (draw == 0u) {
      EXPECT_EQ(r.value.f, 0.0);
    }
  }
}

// The format number is converted like other arguments and then cut to 16 bits: "9" is 9, 10.7 is
// 10, 65536 + 13 is 13, and an empty value is format 0. The kind is checked too, since sdate
// formats 15 and 16 return Integers where the other rows return texts.
TEST(DateAndTime, EveryFormatFromTheClock) {
  Machine m;
  struct Case {
    int number;
    Arg format;
    ValueKind kind;
    const char* text;
  };
  const Case cases[] = {
      {frontend::ksdate, I(0), ValueKind::String, "01/05/90"},
      {frontend::ksdate, I(3), ValueKind::String, "05/01/1990"},
      {frontend::ksdate, I(9), ValueKind::String, "Friday, January 05, 1990"},
      {frontend::ksdate, S("9"), ValueKind::String, "Friday, January 05, 1990"},
      {frontend::ksdate, F(10.7), ValueKind::String, "Jan"},
      {frontend::ksdate, I(65536 + 13), ValueKind::String, "Friday"},  // low 16 bits
      {frontend::ksdate, I(14), ValueKind::String, "900105"},
      {frontend::ksdate, I(15), ValueKind::Integer, "32877"},
      {frontend::ksdate, I(16), ValueKind::Integer, "5"},
      {frontend::ksdate, N, ValueKind::String, "01/05/90"},
      {frontend::kstime, I(0), ValueKind::String, "21:05:07.00"},
      {frontend::kstime, I(1), ValueKind::String, "21:05:07"},
      {frontend::kstime, I(2), ValueKind::String, "21:05"},
      {frontend::kstime, I(3), ValueKind::String, "9:05:07 pm"},
      {frontend::kstime, I(65536 + 4), ValueKind::String, "9:05 pm"},
  };
  for (const Case& c : cases) {
    ValueCell r;
    ASSERT_TRUE(m.call(c.number, {c.format}, r)) << c.text;
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(m.text(r), c.text);
  }
}

// The number is read as unsigned 16 bits, so -1 is 65535 and fails as too large, not as negative.
// Each function has its own limit: 16 is a valid format for sdate but not for stime, which already
// refuses 5.
TEST(DateAndTime, FormatNumbersOutsideTheTablesEndTheRun) {
  struct Case {
    int number;
    Arg format;
    const char* message;
  };
  const Case cases[] = {
      {frontend::ksdate, I(17), "Error: Incorrect Date Format.\n"},
      {frontend::ksdate, I(-1), "Error: Incorrect Date Format.\n"},  // 65535
      {frontend::ksdate, I(65535), "Error: Incorrect Date Format.\n"},
      {frontend::kstime, I(5), "Error: Incorrect Time Format.\n"},
      {frontend::kstime, I(-1), "Error: Incorrect Time Format.\n"},
      {frontend::kstime, I(16), "Error: Incorrect Time Format.\n"},
  };
  for (const Case& c : cases) {
    // A new machine for each row, so none continues on an interpreter whose run has ended in a
    // fatal error.
    Machine m;
    ValueCell r;
    Failure f = ExpectFatal([&] { m.call(c.number, {c.format}, r); });
    EXPECT_EQ(f.severity, 4) << c.message;
    EXPECT_EQ(f.stderrText, c.message);
  }
}

TEST(NumericBuiltins, OtherNumbersAreNotHandled) {
  Machine m;
  // Outside the table nothing runs.
  for (int number : {0, 54}) {
    ValueCell r;
    // The false comes from the table lookup in Machine::run, before the dispatcher is reached, and
    // the result cell therefore keeps its initial kind None.
    EXPECT_FALSE(m.call(number, {I(1)}, r)) << number;
    EXPECT_EQ(r.kind, ValueKind::None);
  }
  // The rows of other built-ins do not run a numeric handler.
  using namespace frontend;
  const int numeric[] = {katan2, kcos,  kexp,  kint,  klog,  krand,  ksin,   ksqrt,
                         ksrand, kcosh, ksinh, kacos, kasin, klog10, kfract, kpi};
  for (int number : {kprint, ksubstr, kreplace, kclose, ke_type}) {
    // Compares the handlers themselves and runs nothing. The lookups are dereferenced unchecked,
    // which relies on these numbers having rows in the table.
    for (int n : numeric) EXPECT_NE(FindBuiltin(number)->run, FindBuiltin(n)->run) << number;
  }
}

}  // namespace
}  // namespace vorin::builtins
