#pragma once

#include <cstdint>
#include <string>

namespace drovank {

// Number display. Every rounding works on the exact binary value of the
// double: an exact half goes away from zero (1649.25 -> "1649.3"), a value
// stored just below a half goes down (0.15 -> "0.1"). Not-a-number prints as
// "NaN", infinities as "Infinity" / "-Infinity".

// Fixed notation with exactly `decimals` digits after the point; a negative
// value that rounds to zero keeps its sign (-0.04 -> "-0.0").
std::string formatFixed(double x, int decimals);

// The screen's rule for stats, bonuses and damage: one decimal.
inline std::string formatOneDecimal(double x) {
  return formatFixed(x, 1);
}
inline std::string formatTwoDecimals(double x) {
  return formatFixed(x, 2);
}

// Shortest text that reads back as the same double, with at least one
// decimal: 61.870000000000005 stays as it is, 124 -> "124.0". Plain decimals
// from 1e-6 up to 1e21 in magnitude (100000.0, 0.00001); outside that range
// the exponent form of the build record (1e-7, 1.5e+21). Negative zero keeps
// its sign ("-0.0").
std::string formatShortest(double x);

// Whole numbers (levels, counts, stars, resistances).
std::string formatWhole(std::int64_t n);

// The nearest integer, halves away from zero, as text ("NaN"/"Infinity" kept).
std::string formatNearestInt(double x);

}  // namespace drovank
