// The numeric built-ins (trigonometry with DEGREES, logarithms, int, fract, the random-number
// generator, pi) and the date and time built-ins sdate and stime.
#include "builtins/numeric_builtins.h"

#include <cmath>
#include <limits>

#include "frontend/builtin_names.h"
#include "interp/interpreter.h"
#include "interp/vm.h"

namespace vorin::builtins {

using values::ValueCell;
using values::ValueKind;

namespace {

// The constants as the language has always used them, not recomputed from pi.
constexpr double kDegreesPerRadian = 57.2957795130823;
constexpr double kRadiansPerDegree = 0.0174532925199433;
constexpr double kIntegerBound = 2147483647.0;
constexpr double kRandomScale = 1.0 / 32767;
constexpr double kPi = 3.141592653589793;

// A missing argument reads as an empty value; a bare array name as its first element.
const ValueCell& Arg(const ValueCell* const* args, int argc, int i) {
  static const ValueCell none;
  if (i >= argc || !args[i]) return none;
  return interp::ScalarOf(*args[i]);
}

// DEGREES counts when its value is a non-zero number: an Integer as usual, but also a Float or
// a numeric text such as a command-line DEGREES=1, which a user means the same way.
bool DegreesInEffect(interp::Interpreter& in) {
  const ValueCell& d = interp::ScalarOf(in.variables.VariableCell(vars::kDEGREES));
  if (d.kind == ValueKind::Integer) return d.value.i != 0;
  if (d.kind == ValueKind::None) return false;
  return values::CellToFloat(d, in.convertEnv()) != 0.0;
}

// Domain errors give NaN from the library with either sign; one sign keeps the printed text the
// same ("nan") whichever function produced it.
void SetFloatResult(ValueCell& result, double v) {
  if (std::isnan(v)) v = std::numeric_limits<double>::quiet_NaN();
  result.setFloat(v);
}

void IntOf(const ValueCell& a, const values::ConvertEnv& env, ValueCell& result) {
  if (a.kind == ValueKind::Integer) {
    result.setInt(a.value.i);
    return;
  }
  double whole = 0;
  std::modf(values::CellToFloat(a, env), &whole);
  // Beyond the 32-bit range (either side), and NaN, the integer part stays a Float.
  if (!(whole <= kIntegerBound && whole >= -kIntegerBound - 1)) {
    SetFloatResult(result, whole);
  } else {
    result.setInt(static_cast<int32_t>(whole));
  }
}

void FractOf(const ValueCell& a, const values::ConvertEnv& env, ValueCell& result) {
  if (a.kind == ValueKind::Integer) {
    result.setFloat(0.0);
    return;
  }
  double whole = 0;
  SetFloatResult(result, std::modf(values::CellToFloat(a, env), &whole));
}

// The format number: the low 16 bits of the argument as an unsigned number.
unsigned FormatNumber(const ValueCell& a, const values::ConvertEnv& env) {
  return static_cast<uint32_t>(values::CellToInteger(a, env)) & 0xFFFFu;
}

void Stime(interp::Interpreter& in, const ValueCell& a, NumericState& state, ValueCell& result) {
  unsigned n = FormatNumber(a, in.convertEnv());
  if (n > timefmt::kLastTimeFormat) in.reporter.fatal("Incorrect Time Format.", 4);
  timefmt::TimeText text;
  timefmt::FormatTime(text, state.readClock(), static_cast<int>(n));
  result.setText(text.view());
}

void Sdate(interp::Interpreter& in, const ValueCell& a, NumericState& state, ValueCell& result) {
  unsigned n = FormatNumber(a, in.convertEnv());
  if (n > timefmt::kLastDateFormat) in.reporter.fatal("Incorrect Date Format.", 4);
  timefmt::TimeText text;
  int32_t r = timefmt::FormatDate(text, state.readClock(), static_cast<int>(n));
  if (n <= timefmt::kLastTextDateFormat) {
    result.setText(text.view());
  } else {
    result.setInt(r);
  }
}

}  // namespace

bool CallNumericBuiltin(interp::Interpreter& in, int number, const ValueCell* const* args, int argc,
                        ValueCell& result, NumericState& state) {
  const values::ConvertEnv& env = in.convertEnv();
  auto x = [&](int i) { return values::CellToFloat(Arg(args, argc, i), env); };
  switch (number) {
    case frontend::katan2: {
      double v = std::atan2(x(0), x(1));
      SetFloatResult(result, DegreesInEffect(in) ? v * kDegreesPerRadian : v);
      return true;
    }
    case frontend::kcos:
    case frontend::ksin: {
      double v = x(0);
      if (DegreesInEffect(in)) v *= kRadiansPerDegree;
      SetFloatResult(result, number == frontend::kcos ? std::cos(v) : std::sin(v));
      return true;
    }
    case frontend::kacos:
    case frontend::kasin: {
      double v = number == frontend::kacos ? std::acos(x(0)) : std::asin(x(0));
      SetFloatResult(result, DegreesInEffect(in) ? v * kDegreesPerRadian : v);
      return true;
    }
    case frontend::kexp:
      SetFloatResult(result, std::exp(x(0)));
      return true;
    case frontend::klog:
      SetFloatResult(result, std::log(x(0)));
      return true;
    case frontend::klog10:
      SetFloatResult(result, std::log10(x(0)));
      return true;
    case frontend::ksqrt:
      SetFloatResult(result, std::sqrt(x(0)));
      return true;
    case frontend::kcosh:
      SetFloatResult(result, std::cosh(x(0)));
      return true;
    case frontend::ksinh:
      SetFloatResult(result, std::sinh(x(0)));
      return true;
    case frontend::kint:
      IntOf(Arg(args, argc, 0), env, result);
      return true;
    case frontend::kfract:
      FractOf(Arg(args, argc, 0), env, result);
      return true;
    case frontend::kpi:
      result.setFloat(kPi);
      return true;
    case frontend::krand:
      result.setFloat(NextRandom(state.randomState) * kRandomScale);
      return true;
    case frontend::ksrand: {
      uint32_t seed;
      if (argc > 0) {
        seed = static_cast<uint32_t>(values::CellToInteger(Arg(args, argc, 0), env)) & 0xFFFFu;
      } else {
        timefmt::ClockTime now = state.readClock();
        seed = static_cast<uint32_t>(now.hour + now.minute + now.second);
      }
      state.randomState = seed;
      result.setInt(1);
      return true;
    }
    case frontend::kstime:
      Stime(in, Arg(args, argc, 0), state, result);
      return true;
    case frontend::ksdate:
      Sdate(in, Arg(args, argc, 0), state, result);
      return true;
    default:
      return false;
  }
}

}  // namespace vorin::builtins
