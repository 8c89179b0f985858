// The newspaper's history of the rates and its headlines.

#include <gtest/gtest.h>

#include "Newspaper.h"

namespace kalvo::test {
namespace {

// Every firm's rate is set alike, to 110 unless another rate is given.
GameState gameAtMove(Int moveNo, Int rate = 110) {
  GameState game;
  game.MoveNo = moveNo;
  for (TFirmRate& r : game.Rates) r.Rate = rate;
  return game;
}

TEST(Newspaper, NothingIsChartedBeforeAGameOpensIt) {
  Newspaper paper;
  // recordMove before open leaves no sample.
  paper.recordMove(gameAtMove(2));
  EXPECT_FALSE(paper.isOpen());
  EXPECT_TRUE(paper.page().samples.empty());
}

TEST(Newspaper, OpeningAgainStartsTheChartAgain) {
  Newspaper paper;
  paper.open(gameAtMove(1), "Торги открыты");
  paper.recordMove(gameAtMove(2, 150));
  // Reopening drops the earlier samples. The sample for move 9 counts 8 moves, one less than
  // MoveNo, as move 1 counts 0.
  paper.open(gameAtMove(9, 200), "Торги продолжаются");
  ASSERT_EQ(paper.page().samples.size(), 1u);
  EXPECT_EQ(paper.page().samples[0].moves, 8);
  EXPECT_EQ(paper.page().headline, "Торги продолжаются");
}

// However long the game, the chart keeps its first and latest moves and
// stays within bounds.
TEST(Newspaper, ALongGameIsThinnedNotCut) {
  Newspaper paper;
  paper.open(gameAtMove(1), "Торги открыты");
  for (Int move = 2; move <= 5001; ++move) {
    // move % 300 makes the rates run from 10 to 309, so the kept samples carry varying values.
    paper.recordMove(gameAtMove(move, 10 + move % 300));
    ASSERT_LT(paper.page().samples.size(), Newspaper::MostSamples);
  }
  const auto& samples = paper.page().samples;
  EXPECT_EQ(samples.front().moves, 0);
  EXPECT_EQ(samples.back().moves, 5000);
  EXPECT_EQ(samples.back().rates[0], 10 + 5001 % 300);
  // Thinning still keeps more than a quarter of the limit, and the moves stay strictly rising.
  EXPECT_GT(samples.size(), Newspaper::MostSamples / 4);
  for (std::size_t i = 1; i < samples.size(); ++i)
    ASSERT_LT(samples[i - 1].moves, samples[i].moves) << i;
}

TEST(Newspaper, HeadlinesAreOneLine) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"В это время года дела организации  АО \"Заря\"\r        идут как нельзя лучше.",
       "В это время года дела организации АО \"Заря\" идут как нельзя лучше."},
      {"  упал на 10 ед.    ", "упал на 10 ед."},
      {"две\r\nстроки", "две строки"},
      {"", ""},
      {" \r ", ""},
  };
  // oneLine turns each run of blanks, CR and LF into a single space and drops such runs at both
  // ends.
  for (const auto& c : cases) EXPECT_EQ(oneLine(c.text), c.line) << c.text;
}

TEST(Newspaper, EveryKindOfMarketEventMakesItsHeadline) {
  const struct {
    Byte kind, sub, amount;
    const char* headline;
  } cases[] = {
      {0, 1, 0, "Курс фирмы АО \"Заря\" вырос на 100 ед."},
      {1, 0, 0, "Курс фирмы АО \"Заря\" умножен вдвое"},
      {1, 1, 0, "Курс фирмы АО \"Заря\" уменьшен вдвое"},
      {2, 0, 30, "Курс фирмы АО \"Заря\" поднялся на 30 ед."},
      {5, 1, 60, "Курс фирмы АО \"Заря\" упал на 60 ед."},
  };
  for (const auto& c : cases) {
    GameState game;
    game.FirmNames[3] = "АО \"Заря\"";
    game.EventFirm = 3;
    game.EventKind = c.kind;
    game.EventSub = c.sub;
    game.EventAmount1 = c.amount;
    // The headline joins the firm's name to the change's words with the trailing blanks dropped,
    // taking the amount from EventAmount1.
    EXPECT_EQ(eventHeadline(game), c.headline);
  }
}

}  // namespace
}  // namespace kalvo::test
