#pragma once
// Numbers as the console shows and reads them.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvo {

// The calculator's decimal separator, as in Russian settings; the console
// shares it so that a transferred value reads back as a number.
inline constexpr char DecimalSeparator = ',';

// A whole number as the player types it: optional leading blanks, an optional
// "+" or "-", one or more decimal digits and nothing after them, within the
// signed 32-bit range. Anything else, the empty text included, is not one.
std::optional<std::int32_t> readWholeNumber(std::string_view text);

// Whether a text is a decimal number as the calculator reads one: blanks
// around it, an optional sign, digits with an optional separator and fraction,
// and an optional exponent (E, optional sign, digits).
bool isDecimalNumber(std::string_view text);

// A number as the calculator reads it (the form of isDecimalNumber); nullopt
// for any other text or a value beyond 64-bit floating point.
std::optional<double> readCalculatorNumber(std::string_view text);

// A number as the calculator writes it: at most 15 significant digits,
// trailing zeros dropped; fixed when at most 15 digits stand before the
// separator and the magnitude is at least 0,0001, else scientific ("1E-5",
// "1,5E20").
std::string calculatorText(double value);

// A 64-bit sum held in 32 bits: beyond their range it stops at the nearest
// end instead of wrapping.
inline std::int32_t saturated(std::int64_t x) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(x, INT32_MIN, INT32_MAX));
}

// Plain decimal: no grouping, no leading zeros, a minus sign when negative.
inline std::string decimal(std::int64_t n) { return std::to_string(n); }

}  // namespace kalvo
