/*
 * Reads and writes the numbers the player types and the calculator shows: whole numbers within
 * int32, and decimals written with DecimalSeparator and an optional E exponent.
 * readCalculatorNumber checks the shape with isDecimalNumber before it rewrites the text for
 * from_chars. calculatorText writes a double back with at most fifteen significant digits.
 */
#include "Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kalvo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

std::size_t skipDigits(std::string_view s, std::size_t i) {
  while (i < s.size() && isDigit(s[i])) ++i;
  return i;
}

}  // namespace

std::optional<std::int32_t> readWholeNumber(std::string_view text) {
  std::size_t i = skipBlanks(text, 0);
  bool negative = false;
  // Only leading blanks are allowed; a trailing blank fails the end check below.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsStart = i;
  std::int64_t value = 0;
  // The bound is one past int32's largest so that -2147483648 parses: its digits reach exactly
  // this bound, and the sign then brings it within range. "2147483648" reaches the bound too, but
  // it is refused after the sign is applied.
  constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) return std::nullopt;  // stops long digit runs early
  }
  if (i == digitsStart || i != text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

bool isDecimalNumber(std::string_view text) {
  std::size_t i = skipBlanks(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intStart = i;
  i = skipDigits(text, i);
  bool digits = i > intStart;
  if (i < text.size() && text[i] == DecimalSeparator) {
    const std::size_t fracStart = ++i;
    i = skipDigits(text, i);
    digits = digits || i > fracStart;
  }
  // A sign or a separator alone holds no digit and is refused.
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t expStart = i;
    i = skipDigits(text, i);
    if (i == expStart) return false;
  }
  return skipBlanks(text, i) == text.size();
}

std::optional<double> readCalculatorNumber(std::string_view text) {
  if (!isDecimalNumber(text)) return std::nullopt;
  std::string plain;
  for (char c : text) {
    // Both plus signs, the leading one and the exponent's, are dropped, since from_chars refuses a
    // leading plus.
    if (c == ' ' || c == '+') continue;
    plain += c == DecimalSeparator ? '.' : c;
  }
  // from_chars reads the same whatever the process's locale says.
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string calculatorText(double value) {
  if (value == 0) return "0";
  // Fifteen significant digits, rounded, as d.dddddddddddddde±x.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  const std::string formatted(buffer);
  const std::size_t e = formatted.find('e');
  std::string digits = formatted.substr(0, 1) + formatted.substr(2, e - 2);
  const int exponent = std::stoi(formatted.substr(e + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : "";
  // Plain notation covers exponents -4 to 14. 0.1+0.2 prints as 3.00000000000000e-01, which trims
  // to digits "3" and exponent -1, giving zero, the separator, then 3. 1e15 gives 1E15.
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      text += '0';
      text += DecimalSeparator;
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else {
      // For 12.5, digits "125" and exponent 1 give two whole digits, so the text is 12, the
      // separator, then 5. For 1500, digits "15" are padded to 1500.
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        text += digits + std::string(whole - digits.size(), '0');
      } else {
        text += digits.substr(0, whole) + DecimalSeparator + digits.substr(whole);
      }
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) text += DecimalSeparator + digits.substr(1);
  return text + "E" + std::to_string(exponent);
}

}  // namespace kalvo
