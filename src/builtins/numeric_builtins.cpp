// The handlers of the numeric built-ins: trigonometry with DEGREES, logarithms, int, fract, the
// random-number generator and pi.
#include "builtins/numeric_builtins.h"

#include <cmath>
#include <limits>

#include "builtins/builtin_table.h"
#include "builtins/dispatch.h"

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
const ValueCell& Arg(const BuiltinCall& c, int i) {
  static const ValueCell none;
  if (i >= c.argc || !c.args[i]) return none;
  return interp::ScalarOf(*c.args[i]);
}

double X(const BuiltinCall& c, int i) {
  return values::CellToFloat(Arg(c, i), c.env());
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

// A result in radians, in degrees when DEGREES asks for them.
void SetAngle(BuiltinCall& c, double radians) {
  SetFloatResult(c.result, DegreesInEffect(c.in) ? radians * kDegreesPerRadian : radians);
}

// The argument as an angle in radians.
double AngleArgument(BuiltinCall& c) {
  double v = X(c, 0);
  if (DegreesInEffect(c.in)) v *= kRadiansPerDegree;
  return v;
}

}  // namespace

namespace handlers {

void Atan2(BuiltinCall& c) {
  SetAngle(c, std::atan2(X(c, 0), X(c, 1)));
}
void Cos(BuiltinCall& c) {
  SetFloatResult(c.result, std::cos(AngleArgument(c)));
}
void Sin(BuiltinCall& c) {
  SetFloatResult(c.result, std::sin(AngleArgument(c)));
}
void Acos(BuiltinCall& c) {
  SetAngle(c, std::acos(X(c, 0)));
}
void Asin(BuiltinCall& c) {
  SetAngle(c, std::asin(X(c, 0)));
}
void Exp(BuiltinCall& c) {
  SetFloatResult(c.result, std::exp(X(c, 0)));
}
void Log(BuiltinCall& c) {
  SetFloatResult(c.result, std::log(X(c, 0)));
}
void Log10(BuiltinCall& c) {
  SetFloatResult(c.result, std::log10(X(c, 0)));
}
void Sqrt(BuiltinCall& c) {
  SetFloatResult(c.result, std::sqrt(X(c, 0)));
}
void Cosh(BuiltinCall& c) {
  SetFloatResult(c.result, std::cosh(X(c, 0)));
}
void Sinh(BuiltinCall& c) {
  SetFloatResult(c.result, std::sinh(X(c, 0)));
}

void Int(BuiltinCall& c) {
  const ValueCell& a = Arg(c, 0);
  if (a.kind == ValueKind::Integer) {
    c.result.setInt(a.value.i);
    return;
  }
  double whole = 0;
  std::modf(values::CellToFloat(a, c.env()), &whole);
  // Beyond the 32-bit range (either side), and NaN, the integer part stays a Float.
  if (!(whole <= kIntegerBound && whole >= -kIntegerBound - 1)) {
    SetFloatResult(c.result, whole);
  } else {
    c.result.setInt(static_cast<int32_t>(whole));
  }
}

void Fract(BuiltinCall& c) {
  const ValueCell& a = Arg(c, 0);
  if (a.kind == ValueKind::Integer) {
    c.result.setFloat(0.0);
    return;
  }
  double whole = 0;
  SetFloatResult(c.result, std::modf(values::CellToFloat(a, c.env()), &whole));
}

void Pi(BuiltinCall& c) {
  c.result.setFloat(kPi);
}

void Rand(BuiltinCall& c) {
  c.result.setFloat(NextRandom(c.builtins.numeric().randomState) * kRandomScale);
}

void Srand(BuiltinCall& c) {
  NumericState& state = c.builtins.numeric();
  uint32_t seed;
  if (c.argc > 0) {
    seed = static_cast<uint32_t>(values::CellToInteger(Arg(c, 0), c.env())) & 0xFFFFu;
  } else {
    timefmt::ClockTime now = state.readClock();
    seed = static_cast<uint32_t>(now.hour + now.minute + now.second);
  }
  state.randomState = seed;
  c.result.setInt(1);
}

}  // namespace handlers

}  // namespace vorin::builtins
