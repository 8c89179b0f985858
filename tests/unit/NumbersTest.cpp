/*
 * Checks the number readers and writers: whole numbers held to 32 bits, decimal text with a comma
 * as the calculator reads it, plain integer text, and the calculator's general format, which
 * reading takes back.
 */
#include <gtest/gtest.h>

#include "Numbers.h"

namespace kalvo {
namespace {

TEST(ReadWholeNumber, AcceptsBlanksSignAndDigitsWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  // -2147483647 - 1 is written this way because 2147483648 alone does not fit an int. Leading
  // blanks, one sign and leading zeros are accepted; trailing blanks, a second sign and values
  // outside 32 bits are refused.
  const Case cases[] = {
      {"0", 0},
      {"35", 35},
      {"   7", 7},
      {"+12", 12},
      {"-15", -15},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"3,5", std::nullopt},
      {"СКОЛЬКО АКЦИЙ ?", std::nullopt},
      {"+-3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(readWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(IsDecimalNumber, ReadsAsTheCalculatorDoes) {
  struct Case {
    const char* text;
    bool number;
  };
  // The comma is the decimal point and a dot is refused. Blanks around the number are allowed, an
  // exponent needs digits after E, and only one comma may appear.
  const Case cases[] = {
      {"12", true},        {" -15 ", true},  {"3,5", true},       {",5", true},
      {"5,", true},        {"1E20", true},   {"1E-5", true},      {"0,333333333333333", true},
      {"+7e3", true},      {"", false},      {"   ", false},      {",", false},
      {"1E", false},       {"E5", false},    {"3.5", false},      {"12A", false},
      {"СКОЛЬКО ?", false}, {"- 5", false},  {"1,2,3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isDecimalNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(Decimal, WritesPlainIntegers) {
  EXPECT_EQ(decimal(0), "0");
  EXPECT_EQ(decimal(99999999), "99999999");
  EXPECT_EQ(decimal(-1234), "-1234");
}

}  // namespace
}  // namespace kalvo

namespace kalvo {
namespace {

TEST(CalculatorText, WritesTheGeneralFormatWithADecimalComma) {
  struct Case {
    double value;
    const char* text;
  };
  // At most 15 significant digits are written, so 1234567890123456 rounds to 1,23456789012346E15.
  // 0.0001 stays plain, but 0.00001 switches to the exponent form.
  const Case cases[] = {
      {3.5, "3,5"},
      {1.0 / 3, "0,333333333333333"},
      {-15, "-15"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {1e20, "1E20"},
      {0, "0"},
      {7, "7"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1,23456789012346E15"},
      {2.0 / 3, "0,666666666666667"},
      {-0.00012345, "-0,00012345"},
      {1.5e-7, "1,5E-7"},
      {100, "100"},
  };
  for (const Case& c : cases) EXPECT_EQ(calculatorText(c.value), c.text) << c.value;
}

TEST(ReadCalculatorNumber, ReadsWhatItWrites) {
  // Values of at most 15 digits come back exactly from their own text.
  for (double v : {3.5, 0.333333333333333, -15.0, 1e-5, 1e20, 0.0001})
    EXPECT_DOUBLE_EQ(readCalculatorNumber(calculatorText(v)).value(), v);
  EXPECT_EQ(readCalculatorNumber(" +12 "), 12.0);
  EXPECT_EQ(readCalculatorNumber("3,52"), 3.52);
  // 1E400 is beyond what a double holds, so it gives no value.
  EXPECT_FALSE(readCalculatorNumber("1E400")) << "beyond 64-bit floating point";
  EXPECT_FALSE(readCalculatorNumber("3.5"));
  EXPECT_FALSE(readCalculatorNumber(""));
}

}  // namespace
}  // namespace kalvo
