// The game's own words as the build writes them into the game folder, read
// back through the game's readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "Cp1251.h"
#include "NewsFile.h"
#include "Text.h"
#include "TextFile.h"

namespace kalvo {
namespace {

// Each test reads the shipped files from KALVO_GAME_DIR, which is given as both paths of the
// GameFolders.
class GameTexts : public ::testing::Test {
 protected:
  // Every line of a game file, uncut.
  static std::vector<std::string> lines(const char* file) {
    return readTextFile(inGameFolder, file, 100000, 100000);
  }
  // Static inline lets every test share one folder value without a definition outside the class.
  static inline const GameFolders inGameFolder{KALVO_GAME_DIR, KALVO_GAME_DIR};
};

TEST_F(GameTexts, TheCatalogueHoldsTwentySixFirmsWithTheSeasonalOnes) {
  const auto firms = lines("Firms.kvf");
  // The count is asserted before the loops so that a wrong count stops the test. A set of 26 names
  // then proves that no firm appears twice.
  ASSERT_EQ(firms.size(), 26u);
  std::set<std::string> unique(firms.begin(), firms.end());
  EXPECT_EQ(unique.size(), 26u);
  for (const std::string& name : firms) {
    // 18 is the same limit the news lines hold their firm names to below.
    EXPECT_LE(charCount(name), 18) << name;
    // rfind with start position 0 can only match at position 0, so this checks that the name
    // begins with the prefix.
    EXPECT_EQ(name.rfind("АО \"", 0), 0u) << name;
    EXPECT_EQ(name.back(), '"') << name;
  }
  for (const char* seasonal : {"АО \"Красфарма\"", "АО \"Пикра\"", "АО \"Квин\"", "АО \"Мебельбыт\"",
                               "АО \"Заря\"", "АО \"Ионесси\"", "АО \"Тепломонтаж\"", "АО \"Солярис\""})
    EXPECT_EQ(unique.count(seasonal), 1u) << seasonal;
}

TEST_F(GameTexts, TheJokesAre210DifferentLinesOfAtMost100) {
  const auto jokes = lines("Frames.kvf");
  ASSERT_EQ(jokes.size(), 210u);
  // A set as large as the list proves that no joke repeats.
  EXPECT_EQ(std::set<std::string>(jokes.begin(), jokes.end()).size(), 210u);
  for (const std::string& joke : jokes) {
    EXPECT_FALSE(joke.empty());
    EXPECT_LE(charCount(joke), 100) << joke;
  }
}

TEST_F(GameTexts, EveryCharacterComesFromCodePage1251) {
  for (const char* file : {"Firms.kvf", "Frames.kvf", "Events.kvf"})
    for (const std::string& line : lines(file))
      EXPECT_EQ(line.find("\uFFFD"), std::string::npos) << file << ": " << line;
}

TEST_F(GameTexts, TheNewsNamesEveryFirmForBetterAndForWorse) {
  const auto firms = lines("Firms.kvf");
  const auto news = lines("Events.kvf");
  // Events.kvf is a run of triples: the news text, the firm it names, and then + or -.
  ASSERT_EQ(news.size() % 3, 0u);
  ASSERT_GE(news.size() / 3, 60u);
  std::map<std::string, std::set<std::string>> signs;
  for (std::size_t i = 0; i < news.size(); i += 3) {
    EXPECT_GT(charCount(news[i]), 22) << news[i];
    EXPECT_LE(charCount(news[i + 1]), 18) << news[i + 1];
    EXPECT_TRUE(news[i + 2] == "+" || news[i + 2] == "-") << news[i + 2];
    signs[news[i + 1]].insert(news[i + 2]);
  }
  // signs[firm] adds an empty set for a firm with no news, so such a firm fails here. It also adds
  // that firm to the map, which keeps the size check below exact.
  for (const std::string& firm : firms)
    EXPECT_EQ(signs[firm], (std::set<std::string>{"+", "-"})) << firm;
  EXPECT_EQ(signs.size(), firms.size()) << "no news for a firm outside the catalogue";
}

TEST_F(GameTexts, EveryLineTheNewsCanStartFromLeadsToAWholeItem) {
  for (int n = 1; n <= NewsDrawLines; ++n)
    EXPECT_TRUE(readNewsItem(inGameFolder, n).has_value()) << n;
}

// Only the items the draw can reach ever come: each firm of the catalogue
// must have one among them, and good news must not crowd out the bad.
TEST_F(GameTexts, TheDrawReachesNewsOfEveryFirmForBetterAndForWorse) {
  std::map<std::string, int> reached;
  int rises = 0, falls = 0;
  std::set<std::string> texts;
  for (int n = 1; n <= NewsDrawLines; ++n) {
    const auto item = readNewsItem(inGameFolder, n);
    ASSERT_TRUE(item.has_value()) << n;
    // An item reachable from several starting lines is counted once, by its text.
    if (!texts.insert(item->Text).second) continue;
    ++reached[item->Firm];
    (item->Sign == "+" ? rises : falls) += 1;
  }
  for (const std::string& firm : lines("Firms.kvf")) EXPECT_GE(reached[firm], 1) << firm;
  // The rarer sign must make up at least two fifths of the distinct items. With 30 rises and 20
  // falls this is 100 against 100, which passes; with 31 and 19 it is 95 against 100, which fails.
  EXPECT_GE(std::min(rises, falls) * 5, (rises + falls) * 2) << rises << " + and " << falls << " -";
}

}  // namespace
}  // namespace kalvo
