#include <gtest/gtest.h>

#include "Rules.h"

namespace kalvo {
namespace {

TEST(RateLimits, PayDividendsAndTakePenalties) {
  struct Case {
    Int rate;
    Int shares;
    Int rubles;
    Int newRate;
    Int newRubles;
  };
  const Case cases[] = {
      {310, 10, 1000, 310, 1000},   // at the top: nothing
      {320, 10, 1000, 310, 1010},   // 1 ruble a share
      {410, 10, 1000, 310, 1100},   // 10 a share
      {620, 10, 1000, 310, 1310},   // 31 a share
      {315, 10, 1000, 310, 1000},   // half a ruble rounds to even: 0
      {325, 10, 1000, 310, 1020},   // 1.5 -> 2
      {335, 10, 1000, 310, 1020},   // 2.5 -> 2
      {10, 10, 1000, 10, 1000},     // at the bottom: nothing
      {0, 10, 1000, 10, 1000},      // zero costs nothing
      {-20, 10, 1000, 10, 800},     // 20 a share
      {-20, 10, 150, 10, 0},        // more than he has: down to nothing
      {-20, 0, -50, 10, 0},         // rubles below zero go to zero
      {200, 10, -50, 200, -50},     // in range: nobody's money changes
  };
  for (const Case& c : cases) {
    GameState g;
    g.PlayerCount = 1;
    g.Rates[3].Rate = c.rate;
    g.Players[1].Shares[3] = c.shares;
    g.Players[1].Rubles = c.rubles;
    g.Players[1].Currency = 7;
    applyRateLimits(g, 3);
    EXPECT_EQ(g.Rates[3].Rate, c.newRate) << c.rate;
    EXPECT_EQ(g.Players[1].Rubles, c.newRubles) << c.rate << " " << c.rubles;
    EXPECT_EQ(g.Players[1].Currency, 7) << c.rate;
  }
}

TEST(RateLimits, TouchOnlyThePlayersInTheGame) {
  GameState g;
  g.PlayerCount = 2;
  g.Rates[1].Rate = 410;
  for (int p = 1; p <= 3; ++p) g.Players[p].Shares[1] = 5;
  applyRateLimits(g, 1);
  EXPECT_EQ(g.Players[1].Rubles, 50);
  EXPECT_EQ(g.Players[2].Rubles, 50);
  EXPECT_EQ(g.Players[3].Rubles, 0);
}

TEST(RateLimits, ALargeDividendIsPaidAndConverted) {
  GameState g;
  g.PlayerCount = 1;
  g.Rates[2].Rate = 620;
  g.Players[1].Shares[2] = 900000;    // 31 x 900000 = 27900000
  g.Players[1].Rubles = 99000000;
  g.Players[1].Currency = 10;
  const Wide before = worth(g.Players[1]);
  applyRateLimits(g, 2);
  EXPECT_EQ(worth(g.Players[1]), before + 27900000);
  EXPECT_EQ(g.Players[1].Rubles, 99000000 + 27900000 - 30000000);
  EXPECT_EQ(g.Players[1].Currency, 300010);
  EXPECT_GT(g.Players[1].Rubles, 0);
}

TEST(CreditRubles, ConvertsRublesAboveTheLimitIntoCurrency) {
  struct Case {
    Int rubles;
    Int currency;
    Wide amount;
    Int newRubles;
    Int newCurrency;
  };
  const Case cases[] = {
      {99999998, 0, 1, 99999999, 0},                    // up to the limit: kept
      {99999999, 0, 1, 70000000, 300000},               // one above: converted
      {5, 0, 130000000, 70000005, 600000},              // 130000005: twice
      {99999999, 99999999, 1, 70000000, 99999999},      // the currency stays capped
      {99999999, 99800000, 31000000, 70999999, 99999999},  // the cap cuts the excess
      {99999999, 2147483647, 1, 70000000, 99999999},    // no wrap past 32 bits
  };
  for (const Case& c : cases) {
    TPlayer p;
    p.Rubles = c.rubles;
    p.Currency = c.currency;
    creditRubles(p, c.amount);
    EXPECT_EQ(p.Rubles, c.newRubles) << c.rubles << " + " << c.amount;
    EXPECT_EQ(p.Currency, c.newCurrency) << c.rubles << " + " << c.amount;
  }
}

TEST(PayForShares, TheWorthFallsByExactlyThePrice) {
  struct Case {
    Int rubles;
    Int currency;
    Int count;
    Int rate;
  };
  const Case cases[] = {
      {5000, 0, 10, 110},     // rubles alone
      {1000, 5, 5, 300},      // 3 shares from rubles, 2 through currency
      {100, 1, 2, 100},       // 100 rubles and one unit buy two at 100
      {0, 2000, 1500, 310},   // currency alone, several blocks
      {250, 3000, 900, 10},
  };
  for (const Case& c : cases) {
    TPlayer p;
    p.Rubles = c.rubles;
    p.Currency = c.currency;
    const Wide before = worth(p);
    payForShares(p, c.count, c.rate);
    EXPECT_EQ(worth(p), before - Wide{c.count} * c.rate) << c.rubles << "/" << c.currency;
  }
}

TEST(PayForShares, KeepsTheRublesLeftAfterTheWholeShares) {
  TPlayer p;
  p.Rubles = 1000;
  p.Currency = 5;
  payForShares(p, 5, 300);  // 3 shares for 900, 100 rubles kept, then a block
  EXPECT_EQ(p.Currency, -995);
  EXPECT_EQ(p.Rubles, 100 + 100000 - 600);
}

TEST(Halved, KeepsRatesOnMultiplesOfTen) {
  const std::pair<Int, Int> cases[] = {{10, 10}, {110, 60}, {130, 70}, {310, 160},
                                       {100, 50}, {70, 40}, {200, 100}, {15, 13}};
  for (auto [rate, half] : cases) EXPECT_EQ(halved(rate), half) << rate;
}

}  // namespace
}  // namespace kalvo
