// The market as the strong level knows it must be the market the game
// plays: the same changes, the same limits and the same odds.

#include <gtest/gtest.h>

#include <map>

#include "MarketEventTable.h"
#include "MarketModel.h"
#include "Rules.h"

namespace kalvo {
namespace {

TEST(MarketModel, ChangesRatesAsTheMarketEventDoes) {
  for (Int rate = -40; rate <= 700; rate += 5) {
    EXPECT_EQ(changedRate({RateChange::Op::Halve}, rate), applyStep(event_rows::Halved, rate, 0));
    EXPECT_EQ(changedRate({RateChange::Op::Double}, rate), applyStep(event_rows::Doubled, rate, 0));
    EXPECT_EQ(changedRate({RateChange::Op::Add, -30}, rate),
              applyStep(event_rows::plus(-30), rate, 0));
  }
}

TEST(MarketModel, LimitsPayAndTakeAsTheGameDoes) {
  for (Int rate = -60; rate <= 700; rate += 5) {
    GameState game;
    game.PlayerCount = 1;
    game.Players[1].Shares[1] = 7;
    game.Players[1].Rubles = 100000;
    game.Rates[1].Rate = rate;
    applyRateLimits(game, 1);
    const Limited l = withinLimits(rate);
    EXPECT_EQ(l.rate, game.Rates[1].Rate) << rate;
    EXPECT_EQ(100000 + 7 * (l.dividend - l.penalty), game.Players[1].Rubles) << rate;
  }
}

// Each row of the game's event table, with the odds of its kind and variant.
TEST(MarketModel, EventOddsAreTheGamesRows) {
  for (int amounts : {1, 2, 3, 6}) {
    double all = 0;
    for (const EventCase& c : eventCases(amounts)) all += c.odds;
    EXPECT_NEAR(all, 1.0, 1e-12) << amounts;
  }
  // Each case's changes, applied to a rate of 100, against the row's.
  std::map<std::vector<Int>, double> model, game;
  for (const EventCase& c : eventCases(6)) {
    std::vector<Int> key = {changedRate(c.eventFirm, 100)};
    for (const RateChange& n : c.named) key.push_back(changedRate(n, 100));
    model[key] += c.odds;
  }
  for (int kind = 0; kind < EventKinds; ++kind)
    for (int variant = 0; variant <= (kind == 0 ? 0 : 1); ++variant)
      for (Int a1 = 10; a1 <= (kind >= 2 ? 60 : 10); a1 += 10)
        for (Int a2 = 10; a2 <= (kind >= 2 ? 60 : 10); a2 += 10) {
          const EventRow& row = eventRow(kind, variant);
          std::vector<Int> key = {applyStep(row.eventFirm, 100, a1)};
          for (int i = 0; i < row.namedCount; ++i)
            key.push_back(applyStep(row.named[static_cast<std::size_t>(i)].step, 100, a2));
          const double kindOdds = 1.0 / EventKinds / (kind == 0 ? 1 : 2) / (kind >= 2 ? 36 : 1);
          game[key] += kindOdds;
        }
  ASSERT_EQ(model.size(), game.size());
  for (const auto& [key, odds] : game) EXPECT_NEAR(model[key], odds, 1e-12);
}

TEST(MarketModel, AShareOutlookOverOneMove) {
  struct Case {
    Int rate, moves;
    double mean, penalty;
  };
  // Worked out by hand from the odds: a firm at 10 can only rise, and pays
  // a penalty when it falls below; at 310 it pays dividends and can only fall.
  const Case cases[] = {
      {10, 0, 10, 0},          {310, 0, 310, 0},
      {10, 1, 16.9444, 3.6111}, {20, 1, 25.0, 2.1296},
      {110, 1, 112.7778, 0},   {310, 1, 301.8056, 0},
  };
  for (const Case& c : cases) {
    const ShareOutlook o = outlookOf(c.rate, c.moves);
    EXPECT_NEAR(o.mean, c.mean, 1e-3) << c.rate << " after " << c.moves;
    EXPECT_NEAR(o.penalty, c.penalty, 1e-3) << c.rate << " after " << c.moves;
    EXPECT_EQ(o.variance == 0, c.moves == 0);
  }
  // Between the steps, between their outlooks.
  const ShareOutlook a = outlookOf(110, 5), b = outlookOf(120, 5), mid = outlookOf(115, 5);
  EXPECT_NEAR(mid.mean, (a.mean + b.mean) / 2, 1e-9);
  // A longer game is a wider spread.
  EXPECT_LT(outlookOf(110, 10).variance, outlookOf(110, 100).variance);
}

}  // namespace
}  // namespace kalvo
