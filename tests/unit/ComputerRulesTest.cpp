#include <gtest/gtest.h>

#include "ComputerRules.h"

namespace kalvo {
namespace {

// Player 1 is the computer; player 2 holds `otherShares` of every firm.
GameState table(Int shares, Int rubles, Int rate, Int reference, Int otherShares = 5) {
  GameState g;
  g.PlayerCount = 2;
  g.Players[1].Shares[1] = shares;
  g.Players[1].Rubles = rubles;
  g.Players[2].Shares[1] = otherShares;
  g.Rates[1].Rate = rate;
  g.AiBuyRate[1][1] = reference;
  return g;
}

TEST(ComputerSells, WhenTheRateStandsWellAboveItsReference) {
  struct Case {
    Int shares, rate, reference;
    Int sold, newReference;
  };
  const Case cases[] = {
      {5, 110, 100, 0, 100},    // d = 10: the start of a game sells nothing
      {10, 170, 100, 0, 100},   // d = 70
      {10, 171, 100, 3, 100},   // d = 71: 30 %
      {10, 180, 100, 3, 100},   // d = 80
      {10, 190, 100, 3, 100},   // d = 90
      {10, 191, 100, 4, 100},   // d = 91: 40 %
      {5, 180, 100, 1, 100},    // 30 % of 5 is 1.5: one share
      {10, 200, 100, 4, 100},   // d = 100: 40 %
      {10, 250, 100, 5, 100},   // d = 150: 50 %
      {10, 290, 100, 6, 100},   // d = 190: 60 %
      {10, 330, 100, 8, 100},   // d = 230: 80 %
      {10, 339, 100, 8, 100},   // d = 239
      {53, 310, 70, 53, 300},   // d = 240: everything, reference 300
      {0, 110, 100, 0, 300},    // nothing held: reference 300 all the same
  };
  for (const Case& c : cases) {
    GameState g = table(c.shares, 1000, c.rate, c.reference);
    EXPECT_EQ(computerSell(g, 1, 1), c.sold) << c.rate << "/" << c.reference;
    EXPECT_EQ(g.Players[1].Shares[1], c.shares - c.sold);
    EXPECT_EQ(g.Players[1].Rubles, 1000 + c.sold * c.rate);
    EXPECT_EQ(g.AiBuyRate[1][1], c.newReference);
  }
}

TEST(ComputerSells, WithoutConvertingRubles) {
  GameState g = table(900000, 99999999, 310, 10);
  computerSell(g, 1, 1);
  EXPECT_EQ(g.Players[1].Rubles, 99999999 + 279000000);
  EXPECT_EQ(g.Players[1].Currency, 0);
}

TEST(ComputerBuys, CheapFirmsUnlessAnotherHoldsMore) {
  struct Case {
    Int rubles, rate, otherShares;
    Int bought, paid;
  };
  const Case cases[] = {
      {5000, 110, 0, 0, 0},     // not a buying rate
      {5000, 80, 3, 3, 250},    // 5 % = 250 rubles, 3.125 shares: pays all 250
      {5000, 80, 4, 0, 0},      // another holds 4 > 3.125: cancelled
      {5000, 10, 5, 500, 5000}, // 100 %
      {5000, 20, 5, 150, 3000}, // 60 %
      {5000, 30, 5, 66, 2000},  // 40 %: 66.6 shares, 2000 paid
      {5000, 40, 5, 25, 1000},
      {5000, 50, 5, 10, 500},
      {5000, 60, 5, 5, 350},    // 7 %: exactly 5 shares ties with the other's 5
      {5000, 70, 5, 0, 0},      // 6 % = 300 rubles, 4.3 shares < 5 held by the other
  };
  for (const Case& c : cases) {
    GameState g = table(0, c.rubles, c.rate, 300, c.otherShares);
    EXPECT_EQ(computerBuy(g, 1, 1), c.paid) << c.rate << " " << c.otherShares;
    EXPECT_EQ(g.Players[1].Shares[1], c.bought) << c.rate;
    EXPECT_EQ(g.Players[1].Rubles, c.rubles - c.paid) << c.rate;
    EXPECT_EQ(g.AiBuyRate[1][1], std::min<Int>(300, c.rate)) << "lowered to the rate";
  }
}

TEST(ComputerBuys, UpToTheHoldingLimit) {
  GameState g = table(899999, 1000000, 10, 300, 0);
  EXPECT_EQ(computerBuy(g, 1, 1), 10);
  EXPECT_EQ(g.Players[1].Shares[1], 900000);
  EXPECT_EQ(g.Players[1].Rubles, 1000000 - 10);
}

TEST(ComputerChooses, TheFirmThatHurtsItLeastAgainstTheOthers) {
  GameState g;
  g.PlayerCount = 3;
  for (int f = 1; f <= FirmCount; ++f)
    for (int p = 1; p <= 3; ++p) g.Players[p].Shares[f] = 5;
  const auto fall = [](int) { return Int{-30}; };
  EXPECT_EQ(chooseFirm(g, 1, {2, 3, 4, 5, 6}, fall), 0) << "all alike: no preference";

  g.Players[2].Shares[4] = 100;  // a rival's big holding
  g.Players[1].Shares[5] = 0;    // and a firm the computer does not hold
  EXPECT_EQ(chooseFirm(g, 1, {2, 3, 4, 5, 6}, fall), 4);
  g.Players[1].Shares[4] = 1000;  // now the computer would lose most there
  EXPECT_EQ(chooseFirm(g, 1, {2, 3, 4, 5, 6}, fall), 5);

  const auto rise = [](int) { return Int{60}; };
  EXPECT_EQ(chooseFirm(g, 1, {2, 3, 4, 5, 6}, rise), 4) << "a rise goes to its own holding";
}

}  // namespace
}  // namespace kalvo
