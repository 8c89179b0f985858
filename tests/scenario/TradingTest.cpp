// Selling and buying in a human's half-move, question by question.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "Rules.h"

namespace kalvo::test {
namespace {

class Trading : public GameFixture {
 protected:
  // Two human seats; one tick brings Аня, seat 1, to "guess1", her first question.
  void SetUp() override {
    GameFixture::SetUp();
    setUpGame({"Аня", "Борис"});
    nextTick();
    ASSERT_EQ(game().Mode, "guess1");
  }
  TPlayer& anna() { return game().Players[1]; }

  // From "guess1" to the count question of a sale or a purchase of `f`.
  void toSale(int f) {
    // Yes to selling, the firm's key, then Yes to take that firm.
    yes();
    firm(f);
    yes();
    ASSERT_EQ(game().Mode, "Howsll");
  }
  void toPurchase(int f) {
    // No to selling, then Yes to buying, before the firm's key and its Yes.
    no();
    yes();
    firm(f);
    yes();
    ASSERT_EQ(game().Mode, "Howbuy");
  }
  // A value the calculator transfer puts on the display.
  void transfer(const std::string& value) { display.setText(Ctl::Constext, value); }
};

TEST_F(Trading, ASaleAndAPurchase) {
  yes();
  typeOut();
  EXPECT_EQ(console(), "КАКОЙ ФИРМЫ ?");
  EXPECT_EQ(game().Mode, "Whichsll");
  firm(2);
  EXPECT_TRUE(display.isDown(Ctl::Fir2));
  yes();
  EXPECT_FALSE(display.isDown(Ctl::Fir2)) << "the firm buttons rise";
  EXPECT_EQ(game().SelFirm, 2);
  EXPECT_EQ(game().PressedFirm, 0);
  typeOut();
  EXPECT_EQ(console(), "СКОЛЬКО АКЦИЙ ?");
  enter("3");
  yes();
  // At the starting rate of 110, selling 3 of her 5 shares brings 5000 + 330 = 5330 rubles.
  EXPECT_EQ(anna().Shares[2], 2);
  EXPECT_EQ(anna().Rubles, 5330);
  EXPECT_EQ(display.text(Ctl::Mon), "5330");
  EXPECT_EQ(display.text(Ctl::Shar2), "2");
  typeOut();
  EXPECT_EQ(console(), "ЕЩЁ ПРОДАШЬ ?");
  EXPECT_EQ(game().Mode, "alsosll");

  no();
  typeOut();
  EXPECT_EQ(console(), "ПОКУПАЕШЬ АКЦИИ ?");
  yes();
  firm(5);
  yes();
  enter("10");
  yes();
  // Buying 10 at 110 costs 1100: 5330 - 1100 = 4230 rubles, and 5 + 10 = 15 shares.
  EXPECT_EQ(anna().Shares[5], 15);
  EXPECT_EQ(anna().Rubles, 4230);
  EXPECT_EQ(display.text(Ctl::Shar5), "15");
  typeOut();
  EXPECT_EQ(console(), "ЕЩЁ КУПИШЬ ?");
  EXPECT_EQ(game().Mode, "alsobuy");
  yes();
  EXPECT_EQ(game().Mode, "Whichbuy") << "another purchase";
}

TEST_F(Trading, RefusedSalesAskAgainAndChangeNothing) {
  toSale(1);
  const TPlayer before = anna();
  // Refused: more than the 5 she holds, a negative count, an empty field, one past the 32-bit
  // range, a decimal, and the question text itself.
  for (const char* count : {"6", "-3", "", "2147483648", "3,5", "СКОЛЬКО АКЦИЙ ?"}) {
    transfer(count);
    yes();
    EXPECT_EQ(game().Mode, "Howsll") << count;
    EXPECT_EQ(anna().Shares[1], before.Shares[1]) << count;
    EXPECT_EQ(anna().Rubles, before.Rubles) << count;
    typeOut();
    EXPECT_EQ(console(), "СКОЛЬКО АКЦИЙ ?") << count;
  }
  transfer("5");  // exactly what he holds
  yes();
  EXPECT_EQ(anna().Shares[1], 0);
  EXPECT_EQ(game().Mode, "alsosll");
}

TEST_F(Trading, RefusedPurchasesAskAgainAndChangeNothing) {
  toPurchase(3);
  anna().Rubles = 100;
  anna().Currency = 1;
  // With 100 rubles and 1 unit of currency, 3 shares at 110 cost too much, as does the largest
  // 32-bit count; "x" is no number.
  for (const char* count : {"3", "-3", "2147483647", "x"}) {
    transfer(count);
    yes();
    EXPECT_EQ(game().Mode, "Howbuy") << count;
    EXPECT_EQ(anna().Shares[3], 5) << count;
    EXPECT_EQ(anna().Rubles, 100) << count;
    EXPECT_EQ(anna().Currency, 1) << count;
  }
  game().Rates[3].Rate = 100;
  // At a rate of 100, 2 shares cost 200, and `worth` comes to 0 afterwards; the expected numbers
  // in these tests count one unit of currency as 100 rubles.
  transfer("2");  // 100 rubles and one unit of currency: exactly enough
  yes();
  EXPECT_EQ(anna().Shares[3], 7);
  EXPECT_EQ(worth(anna()), 0);
}

TEST_F(Trading, CountZeroChangesNothingButGoesOn) {
  toSale(4);
  transfer("0");
  yes();
  // A count of 0 moves on to the next question with the rubles untouched.
  EXPECT_EQ(game().Mode, "alsosll");
  EXPECT_EQ(anna().Rubles, 5000);
}

TEST_F(Trading, TheHoldingLimitIsGuardedByABox) {
  toPurchase(6);
  anna().Shares[6] = 899990;
  anna().Rubles = 10000000;
  // 899990 + 11 = 900001, one past the limit, even though the rubles are ample.
  transfer("11");
  yes();
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Нельзя иметь более 900000 акций одной фирмы!");
  EXPECT_EQ(game().Mode, "Howbuy");
  EXPECT_EQ(console(), "11") << "the console keeps what it shows";
  EXPECT_EQ(anna().Shares[6], 899990);

  transfer("10");
  yes();
  EXPECT_EQ(anna().Shares[6], 900000);
  // 10 more reach exactly 900000 and cost 10 x 110 = 1100 rubles.
  EXPECT_EQ(anna().Rubles, 10000000 - 1100);
}

TEST_F(Trading, AnUnaffordableCountOverTheLimitIsAskedAgainWithoutABox) {
  toPurchase(6);
  anna().Shares[6] = 899990;
  // 100 shares at 110 cost 11000, more than her 5000 rubles and also past the limit; the count is
  // asked again with no box, so the cost is judged before the limit.
  transfer("100");
  yes();
  EXPECT_TRUE(display.boxes().empty());
  typeOut();
  EXPECT_EQ(console(), "СКОЛЬКО АКЦИЙ ?");
}

TEST_F(Trading, APurchaseBeyondTheRublesDrawsOnTheCurrency) {
  toPurchase(1);
  anna().Rubles = 1000;
  anna().Currency = 50;
  game().Rates[1].Rate = 300;
  transfer("5");
  yes();
  EXPECT_EQ(anna().Shares[1], 10);
  // 5 at 300 cost 1500: the 1000 rubles go first and the rest comes out of the currency.
  EXPECT_EQ(worth(anna()), 1000 + 5000 - 1500);
  EXPECT_EQ(display.text(Ctl::Mon), std::to_string(anna().Rubles));
}

TEST_F(Trading, ASaleAboveTheRubleLimitConvertsIntoCurrency) {
  toSale(2);
  anna().Rubles = 99999900;
  transfer("5");  // 550 rubles more
  yes();
  // 99999900 + 550 = 100000450 rubles; 30000000 of them go into 300000 units of currency, which
  // leaves 70000450.
  EXPECT_EQ(anna().Rubles, 70000450);
  EXPECT_EQ(anna().Currency, 300000);
}

TEST_F(Trading, TheCountIsWhatTheDisplayShowsAtThatMoment) {
  toSale(1);
  typeOut();
  display.click(Ctl::K3);
  display.advance(100);
  // The second key starts the typewriter over on "32", so after one tick only "3" is shown.
  display.click(Ctl::K2);  // "32" is typed again: only "3" shows after a tick
  display.advance(100);
  ASSERT_EQ(console(), "3");
  anna().Shares[1] = 40;
  yes();
  // Yes takes the "3" shown at that moment: 40 - 3 = 37.
  EXPECT_EQ(anna().Shares[1], 37);
}

TEST_F(Trading, AFirmPressedBeforeTheQuestionCounts) {
  // The firm key is pressed at "guess1", before the firm question; the first Yes answers the sale
  // question and the second takes firm 4.
  firm(4);  // during "guess1"
  yes();
  yes();
  EXPECT_EQ(game().Mode, "Howsll");
  EXPECT_EQ(game().SelFirm, 4);
}

TEST_F(Trading, AFirmPressedTwiceRisesButStillCounts) {
  yes();
  firm(3);
  firm(3);
  // A second press raises the key, yet `SelFirm` still becomes 3.
  EXPECT_FALSE(display.isDown(Ctl::Fir3));
  yes();
  EXPECT_EQ(game().SelFirm, 3);
}

TEST_F(Trading, YesWithoutAFirmOnlyStopsTheTypewriter) {
  yes();
  // After 300 ms the typewriter has shown only part of "КАКОЙ ФИРМЫ ?".
  display.advance(300);
  ASSERT_EQ(main.rooms().console.state().Typing, 1);
  yes();
  EXPECT_EQ(main.rooms().console.state().Typing, 0);
  // The console keeps the part that was already typed.
  EXPECT_EQ(console(), "КАК");
  EXPECT_EQ(game().Mode, "Whichsll");
}

TEST_F(Trading, NoDoesNothingOnceAFirmOrCountIsAsked) {
  yes();
  // The first pass runs at the firm question and the second at the count question that the firm
  // and its Yes lead to.
  for (int step = 0; step < 2; ++step) {
    const std::string m(game().Mode);
    display.advance(100);
    no();
    EXPECT_EQ(game().Mode, m);
    EXPECT_EQ(main.rooms().console.state().Typing, 1) << "the typewriter goes on";
    firm(1);
    yes();
  }
}

}  // namespace
}  // namespace kalvo::test
