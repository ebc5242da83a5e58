// Conversions between value kinds, the in-place numeric conversions of arithmetic and `++`/`--`,
// the numeric reading of input fields, and truth values.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "values/diagnostics.h"
#include "values/number_format.h"
#include "values/value_cell.h"

namespace vorin::values {

// What a conversion reads from the running program: the OFMT cell for Float to text, and the
// source texts of the regular-expression constants for Regex cells. Either may be absent.
struct ConvertEnv {
  const ValueCell* ofmt = nullptr;
  const std::vector<Text>* regexSources = nullptr;
};

// --- ConvertCell, one function per requested kind (the cell is never changed) ---
int32_t CellToInteger(const ValueCell& cell, const ConvertEnv& env);     // requested kind 0 or 4
double CellToFloat(const ValueCell& cell, const ConvertEnv& env);        // requested kind 5
unsigned char CellToChar(const ValueCell& cell, const ConvertEnv& env);  // requested kind 3
// Requested kind 2. String and Regex cells give their own text; the others are made in `buf`.
std::string_view CellText(const ValueCell& cell, const ConvertEnv& env, NumberText& buf);
// Requested kind 1 gives the text that is compiled: like CellText, but a Float's first '.' is
// escaped so that it matches only a point. (Compiling it is the regular-expression engine's job.)
std::string CellRegexText(const ValueCell& cell, const ConvertEnv& env);

// The text of a Regex cell (its source as written between the slashes).
std::string_view RegexSource(uint16_t index, const ConvertEnv& env);

// Text to number: leading white space, then the longest sign-digits-fraction-exponent prefix
// (exponent letters e E d D); 0 without one.
double TextToNumber(std::string_view s);
// Decimal text (optional sign, digits) to a 32-bit integer, saturating like a 32-bit strtol.
int32_t DecimalToInt32(std::string_view s);
// Toward zero, saturated to the target range; NaN gives 0.
int32_t TruncateToInt32(double v);
int64_t TruncateToInt64(double v);

// The number recogniser: longest prefix of `s` that is a number. Alternative 1 integer,
// 2 decimal, 3 with exponent; 0 (and length 0) when no prefix is a number.
struct NumberMatch {
  size_t length = 0;
  int alternative = 0;
};
NumberMatch MatchNumber(std::string_view s);

// Stores the converted value of the cell in it: kind Char, Integer or Float only.
void ConvertInPlace(ValueCell& cell, ValueKind kind, const ConvertEnv& env);
// Makes the cell an Integer (converting it in place) and adds `delta` with 32-bit wrap-around:
// the counters NR, FNR and CYCLE_COUNT.
void AddToInteger(ValueCell& cell, int32_t delta, const ConvertEnv& env);
// Number-prefix conversion in place; the new kind, or None when the cell was left unchanged.
ValueKind MakeNumeric(ValueCell& cell, const ConvertEnv& env);
// MakeNumeric, and a cell it left alone becomes Integer 0. Returns Integer or Float.
ValueKind ForceNumeric(ValueCell& cell, const ConvertEnv& env);
// For a String cell whose whole text is a number: `out` receives it and the result is true.
// Otherwise the cell itself stands (result false).
bool NumericIfNumber(const ValueCell& cell, ValueCell& out);
bool CellTruth(const ValueCell& cell);
// ++ (delta 1) and -- (delta -1) on a home cell.
void StepCell(ValueCell& cell, int delta, const ConvertEnv& env, ErrorReporter& reporter);

}  // namespace vorin::values
