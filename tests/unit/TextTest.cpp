/*
 * These tests check the UTF-8 text helpers. FixedText cuts what is assigned to it to N characters,
 * never N bytes. charCount and firstChars treat a stray byte as one character and keep it.
 * toCapitals upper-cases Latin and Cyrillic letters and leaves digits and punctuation as they are.
 */
#include <gtest/gtest.h>

#include "GameState.h"
#include "Text.h"

namespace kalvo {
namespace {

TEST(FixedText, KeepsTheFirstNCharactersNotBytes) {
  // PlayerName keeps 12 characters: here 12 characters of 21, or 23 bytes of 41.
  PlayerName name = "Александр Македонский";  // 21 characters, 41 bytes
  EXPECT_EQ(name, "Александр Ма");
  EXPECT_EQ(name.length(), 12);

  name = "Имя игрока 1";  // exactly 12: kept whole
  EXPECT_EQ(name, "Имя игрока 1");

  FixedText<3> shortText = "ab";
  EXPECT_EQ(shortText, "ab");
}

TEST(FixedText, ConsoleLineHoldsThirtyCharacters) {
  GameState g;
  g.ConsoleLine = std::string(29, '7').append("89");
  // 31 characters go in and 30 are kept, so the last '9' is dropped.
  EXPECT_EQ(g.ConsoleLine.str(), std::string(29, '7').append("8"));
}

TEST(Utf8, CutsBrokenSequencesWithoutSplittingOrLosingBytes) {
  const std::string broken = "a\xD0" "b";  // a lead byte without its continuation
  EXPECT_EQ(charCount(broken), 3);
  // The lone lead byte counts as one character, so two characters are "a" plus that byte.
  EXPECT_EQ(firstChars(broken, 2), "a\xD0");
  const std::string truncated = "ab\xD0";  // cut off at the very end
  EXPECT_EQ(charCount(truncated), 3);
  EXPECT_EQ(firstChars(truncated, 3), truncated);
}

TEST(Capitals, CoverLatinAndCyrillicLettersOfTheGame) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Ходит иван", "ХОДИТ ИВАН"},
      {"ёжик в тумане", "ЁЖИК В ТУМАНЕ"},
      {"^ рубли ^", "^ РУБЛИ ^"},
      {"Player 2", "PLAYER 2"},
      {"ўґє", "ЎҐЄ"},
      {"12 ,-+?", "12 ,-+?"},
  };
  for (const Case& c : cases) EXPECT_EQ(toCapitals(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace kalvo
