/*
 * Checks typed numbers. readWholeNumber turns leading spaces, an optional sign and digits into a
 * 32-bit integer. isDecimalNumber only tests for a decimal with DecimalSeparator and an optional
 * exponent.
 */
#include "Numbers.h"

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
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digitsStart = i;
  std::int64_t value = 0;
  // The limit is one above the maximum, so -2147483648 parses while 2147483648 fails at the range
  // check below.
  constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) return std::nullopt;  // stops long digit runs early
  }
  // Trailing text is refused, spaces included: " 12" parses, "12 " does not.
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
    // Digits before or after the separator alone suffice; a separator with no digits on either
    // side fails.
    digits = digits || i > fracStart;
  }
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t expStart = i;
    i = skipDigits(text, i);
    // An exponent mark needs digits, so "1e" fails.
    if (i == expStart) return false;
  }
  // Unlike readWholeNumber, trailing spaces are allowed here.
  return skipBlanks(text, i) == text.size();
}

}  // namespace kalvo
