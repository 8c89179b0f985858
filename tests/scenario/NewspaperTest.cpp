// The desk's newspaper follows the game: the rates after every move since the
// game was started or loaded, and the latest market event or news.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

class NewspaperFollowsTheGame : public GameFixture {
 protected:
  const NewspaperPage& paper() const { return display.newspaper(); }

  // A human move without trading around a market event of one choice.
  void playMove(std::initializer_list<int> eventDraws, int chosenFirm) {
    nextTick();
    no();
    random.queue(eventDraws);
    no();
    firm(chosenFirm);
    yes();
    ASSERT_EQ(game().Mode, "move.2");
    nextTick();
    no();
    no();
  }
};

TEST_F(NewspaperFollowsTheGame, AGameOpensThePaperWithTheRatesAtItsStart) {
  EXPECT_EQ(display.newspaperPrints(), 0) << "before a game the paper shows its picture";
  setUpGame({"Аня", "Борис"});
  EXPECT_EQ(display.newspaperPrints(), 1);
  EXPECT_EQ(paper().headline, "Торги открыты");
  EXPECT_EQ(paper().samples,
            (std::vector<RateSample>{{0, {110, 110, 110, 110, 110, 110}}}));
}

TEST_F(NewspaperFollowsTheGame, EveryMoveAddsTheRatesAfterItAndEveryEventTheHeadline) {
  setUpGame({"Аня", "Борис"});
  nextTick();
  no();
  random.queue({1, 0, 0});  // firm 1 doubled
  no();
  EXPECT_EQ(paper().headline, "Курс фирмы АО \"Фирма 1\" умножен вдвое");
  EXPECT_EQ(paper().samples.size(), 1u) << "the chart waits for the end of the move";
  firm(2);  // halved as X
  yes();
  nextTick();
  no();
  no();
  playMove({2, 2, 0, 0, 3}, 4);  // firm 3 up by 10, firm 4 down by 40

  EXPECT_EQ(paper().headline, "Курс фирмы АО \"Фирма 3\" поднялся на 10 ед.");
  EXPECT_EQ(paper().samples, (std::vector<RateSample>{{0, {110, 110, 110, 110, 110, 110}},
                                                      {1, {220, 60, 110, 110, 110, 110}},
                                                      {2, {220, 60, 120, 70, 110, 110}}}));
  EXPECT_DOUBLE_EQ(averageRate(paper().samples.back()), 115);
  EXPECT_EQ(display.newspaperPrints(), 5) << "the start, two events and two moves";
}

TEST_F(NewspaperFollowsTheGame, TheCalendarsNewsMakeTheHeadline) {
  setUpGame({"Аня", "Борис"});
  folder.writeLines("Events.kvf",
                    {"Сильный спрос на продукцию второй фирмы", "АО \"Фирма 2\"", "+"});
  game().FirmNames[4] = "АО \"Красфарма\"";
  const auto untilNews = [&] {
    while ((main.rooms().calendar.state().CalendarTicks + 1) % 14 != 0) main.ClndrTimer();
  };
  untilNews();
  random.queue({1, 0, 2});  // firm 2, the first item, a rise of 30
  main.ClndrTimer();
  EXPECT_EQ(paper().headline, "Сильный спрос на продукцию второй фирмы");
  game().Day = 1;
  game().Month = 4;
  untilNews();
  random.queue({3, 6});  // the firm of April, a rise of 70
  main.ClndrTimer();
  EXPECT_EQ(paper().headline,
            "В это время года дела организации АО \"Красфарма\" идут как нельзя лучше.");
  EXPECT_EQ(paper().samples.size(), 1u) << "news change rates, the chart shows moves";
}

TEST_F(NewspaperFollowsTheGame, ALoadedGameStartsTheChartAgainFromItsRates) {
  setUpGame({"Анна", "Вера"});
  game().Rates[4].Rate = 270;
  game().MoveNo = 7;
  ASSERT_TRUE(display.click(Ctl::Save));
  ASSERT_TRUE(display.click({Ctl::SlotButton, 3}));
  display.type({Ctl::SlotEdit, 3}, "Вечер");
  ASSERT_TRUE(display.click(Ctl::SaodChange));

  // Another run of the program in the same folder.
  FakeGame next{folder.folders()};
  next.random.queue({3});
  next.startUp();
  next.random.queue(CalendarStart);
  ASSERT_TRUE(next.display.click(Ctl::Save));
  ASSERT_TRUE(next.display.click({Ctl::SlotButton, 3}));
  ASSERT_TRUE(next.display.click(Ctl::SaodChange));
  ASSERT_EQ(next.main.game().Mode, "move.1");
  const NewspaperPage& loaded = next.display.newspaper();
  EXPECT_EQ(loaded.headline, "Торги продолжаются");
  EXPECT_EQ(loaded.samples, (std::vector<RateSample>{{6, {110, 110, 110, 270, 110, 110}}}));

  next.display.advance(2500);  // the move of Анна
  ASSERT_EQ(next.main.game().Mode, "guess1");
  ASSERT_TRUE(next.display.click(Ctl::No));
  next.random.queue({3, 5, 1, 1, 0});  // firm 6 down by 20, Y up by 10
  ASSERT_TRUE(next.display.click(Ctl::No));
  ASSERT_TRUE(next.display.click(Ctl::Fir1));
  ASSERT_TRUE(next.display.click(Ctl::Yes));
  next.display.advance(2500);
  ASSERT_TRUE(next.display.click(Ctl::No));
  ASSERT_TRUE(next.display.click(Ctl::No));
  ASSERT_EQ(loaded.samples.size(), 2u);
  EXPECT_EQ(loaded.samples[1], (RateSample{7, {120, 110, 110, 270, 110, 90}}));
}

}  // namespace
}  // namespace kalvo::test
