#include <gtest/gtest.h>

#include "Numbers.h"

namespace kalvo {
namespace {

TEST(ReadWholeNumber, AcceptsBlanksSignAndDigitsWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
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
