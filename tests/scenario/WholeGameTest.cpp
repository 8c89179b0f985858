// Complete games of computer seats, checked after every move.

#include <gtest/gtest.h>

#include "Simulation.h"

namespace kalvo::test {
namespace {

// Runs twelve games: 2, 5 and 8 seats, each with seeds 1 to 4 and twenty moves per player.
TEST(WholeGames, KeepEveryRuleAfterEveryMove) {
  Simulation simulation;
  int news = 0;
  for (int seats = 2; seats <= 8; seats += 3) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE("seats " + std::to_string(seats) + ", seed " + std::to_string(seed));
      // The move count restarts at zero for each game, and the callback captures it by reference,
      // so it counts only the moves of the current game.
      int move = 0;
      ComputerGame game{.seats = seats, .movesPerPlayer = 20, .seed = seed};
      game.afterEachMove = [&](const GameState& g) {
        ++move;
        EXPECT_EQ(g.MoveNo, move);
        // Seats take turns from 1. For example, with five seats, move 7 gives (7 - 1) % 5 + 1 = 2.
        EXPECT_EQ(g.CurPlayer, (move - 1) % seats + 1);
        EXPECT_EQ(g.Mode, "Inproces");
        for (const TFirmRate& r : g.Rates) {
          EXPECT_GE(r.Rate, 10);
          EXPECT_LE(r.Rate, 310);
          // Rates may only lie on the grid 10, 20, …, 310.
          EXPECT_EQ(r.Rate % 10, 0);
        }
        for (int p = 1; p <= seats; ++p)
          for (Int shares : g.Players[p].Shares) {
            EXPECT_GE(shares, 0);
            EXPECT_LE(shares, 900000);
          }
      };
      const GameOutcome outcome = simulation.play(game);
      EXPECT_TRUE(outcome.ended);
      EXPECT_EQ(outcome.moves, seats * 20) << "the game ends after exactly its moves";
      // News is summed over all twelve games; only the total has to be positive.
      news += outcome.news;
    }
  }
  EXPECT_GT(news, 0) << "the long games see the calendar's news";
}

TEST(WholeGames, TheSameSeedPlaysTheSameGame) {
  Simulation simulation;
  const GameOutcome a = simulation.play({.seats = 3, .movesPerPlayer = 10, .seed = 42});
  // Seed 43 only has to give different fortunes from seed 42.
  const GameOutcome b = simulation.play({.seats = 3, .movesPerPlayer = 10, .seed = 42});
  const GameOutcome c = simulation.play({.seats = 3, .movesPerPlayer = 10, .seed = 43});
  EXPECT_EQ(a.fortunes, b.fortunes);
  EXPECT_NE(a.fortunes, c.fortunes);
}

}  // namespace
}  // namespace kalvo::test
