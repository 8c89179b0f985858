// The calendar: a date every 20 seconds, news every fourteenth date.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

class Calendar : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game().PlayerCount = 2;
    game().CurPlayer = 1;
    game().Mode = mode::Guess1;
    for (int p = 1; p <= 2; ++p) {
      game().Players[p].Shares[2] = 10;
      game().Players[p].Rubles = 5000;
    }
  }
  // The calendar's first date, as its first tick draws it.
  void start(int month, int day) {
    random.queue({month - 1, day - 1});
    main.ClndrTimer();
  }
  // Days pass without news: the ticks before the next fourteenth date.
  void pass(int days) {
    for (int i = 0; i < days; ++i) main.ClndrTimer();
  }
  std::string date() const { return display.text(Ctl::Time); }
};

TEST_F(Calendar, StartsWithARandomDateOf2002) {
  start(3, 7);
  EXPECT_EQ(date(), "7 . 3 . 2002");
  EXPECT_EQ(main.rooms().calendar.state().CalendarTicks, 1);
  EXPECT_EQ(display.timerInterval(Ctl::Clndr), 20000);
}

TEST_F(Calendar, AFebruaryStartNeverPassesThe28th) {
  const std::size_t before = random.ranges().size();
  random.queue({1, 27});
  main.ClndrTimer();
  EXPECT_EQ(date(), "28 . 2 . 2002");
  EXPECT_EQ(
      std::vector<int>(random.ranges().begin() + static_cast<long>(before), random.ranges().end()),
      (std::vector<int>{12, 28}));
}

TEST_F(Calendar, TurnsMonthsAndYears) {
  struct Case {
    int month, day, year;
    std::vector<std::string> next;
  };
  const Case cases[] = {
      {2, 28, 2002, {"1 . 3 . 2002"}},
      {2, 28, 2004, {"29 . 2 . 2004", "1 . 3 . 2004"}},
      {4, 30, 2002, {"1 . 5 . 2002"}},
      {5, 31, 2002, {"1 . 6 . 2002"}},
      {12, 31, 2002, {"1 . 1 . 2003"}},
  };
  start(1, 1);  // the calendar runs; the six days that follow bring no news
  for (const Case& c : cases) {
    game().Year = c.year;
    game().Month = c.month;
    game().Day = c.day;
    for (const std::string& expected : c.next) {
      main.ClndrTimer();
      EXPECT_EQ(date(), expected);
    }
  }
}

TEST_F(Calendar, SeasonalNewsRaisesTheFirm) {
  game().FirmNames[2] = "АО \"Красфарма\"";
  start(4, 1);
  pass(12);
  random.queue({1, 6});  // firm 2 in April; a rise of 70
  game().SelFirm = 5;    // a firm choice under way
  main.ClndrTimer();
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text,
            "В это время года дела организации  АО \"Красфарма\"\r        идут как нельзя лучше.");
  EXPECT_EQ(game().Rates[2].Rate, 180);
  EXPECT_EQ(display.text(Ctl::Cur2), "180");
  EXPECT_EQ(game().SelFirm, 5);
  EXPECT_EQ(random.reseeds(), 2) << "the firm draw at start-up and the news";
}

TEST_F(Calendar, NewsComesOnEveryFourteenthDate) {
  folder.writeLines("Events.kvf",
                    {"Сильный спрос на продукцию второй фирмы", "АО \"Фирма 2\"", "+"});
  start(5, 1);
  pass(12);
  EXPECT_TRUE(display.boxes().empty());
  random.queue({1, 0, 2});  // firm 2 (not seasonal), line 1, a rise of 30
  main.ClndrTimer();        // date 14
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Сильный спрос на продукцию второй фирмы");
  EXPECT_EQ(game().Rates[2].Rate, 140);
  pass(13);
  random.queue({0, 0, 4});
  main.ClndrTimer();        // date 28
  EXPECT_EQ(display.boxes().size(), 2u);
  EXPECT_EQ(game().Rates[2].Rate, 190);
}

TEST_F(Calendar, FileNewsSkipsShortLinesAndKeepsToItsFirm) {
  folder.writeLines("Events.kvf", {"короткая", "АО \"Фирма 9\"", "-",
                                   "Обвал на рынке: шестая фирма в убытках", "АО \"Фирма 6\"", "-",
                                   "Новость о фирме, которой нет в игре", "АО \"Фирма 20\"", "+",
                                   "Слухи о шестой фирме не подтвердились", "АО \"Фирма 6\"", "?"});
  game().Rates[6].Rate = 30;
  for (int p = 1; p <= 2; ++p) game().Players[p].Shares[6] = 10;
  start(5, 1);
  pass(12);
  random.queue({0, 1, 4});  // from line 2: the next long line is line 4; a fall of 50
  main.ClndrTimer();
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Обвал на рынке: шестая фирма в убытках");
  EXPECT_EQ(game().Rates[6].Rate, 10) << "30 - 50 = -20, brought back";
  EXPECT_EQ(game().Players[1].Rubles, 4800) << "20 rubles a share";

  pass(13);
  random.queue({0, 6});  // a firm not in play: nothing at all
  main.ClndrTimer();
  EXPECT_EQ(display.boxes().size(), 1u);

  pass(13);
  random.queue({0, 9});  // a sign that is neither: the text, no change
  main.ClndrTimer();
  EXPECT_EQ(display.boxes().size(), 2u);
  EXPECT_EQ(game().Rates[6].Rate, 10);

  pass(13);
  random.queue({0, 11});  // the file ends before a whole item: no news
  main.ClndrTimer();
  EXPECT_EQ(display.boxes().size(), 2u);
  EXPECT_TRUE(display.errors().empty());
}

TEST_F(Calendar, AMissingNewsFileIsReportedAndTheCalendarGoesOn) {
  folder.remove("Events.kvf");
  start(5, 1);
  pass(12);
  random.queue({0, 0});
  display.setSink(&main);
  main.Tick(Ctl::Clndr);
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_NE(display.errors()[0].find("Events.kvf"), std::string::npos);
  EXPECT_EQ(date(), "14 . 5 . 2002");
  main.Tick(Ctl::Clndr);
  EXPECT_EQ(date(), "15 . 5 . 2002");
}

}  // namespace
}  // namespace kalvo::test
