// Computer seats at a level: the strong seat decides from the table alone,
// never from the draws to come, and a seat at the rule plays as ever.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "Simulation.h"

namespace kalvo::test {
namespace {

// One game with a strong seat 1 against Борис, the table set so that the
// seat has something to decide: a cheap firm, a rival's big holding.
struct StrongTable : WithTempGameFolder, FakeGame {
  StrongTable() : FakeGame(folder.folders()) {
    startUp();
    setUpGame({nullptr, "Борис"});
    display.advance(200);  // the calendar's first date is drawn
    main.game().Levels[1] = ComputerLevel::Strong;
    GameState& g = main.game();
    g.Rates[2].Rate = 20;
    g.Rates[5].Rate = 290;
    g.Players[2].Shares[2] = 700;
    g.Players[2].Shares[5] = 40;
    g.Players[1].Shares[4] = 60;
    drawsBefore = random.ranges().size();
  }
  // The computer's move: the event's own draws, then draws that only a
  // seat foreseeing the future could use.
  void play(std::initializer_list<int> event, std::initializer_list<int> toCome) {
    random.queue(event);
    random.queue(toCome);
    display.answerNext([] { return Answer::Ok; });
    display.advance(2500);
  }
  std::size_t drawsTaken() const { return random.ranges().size() - drawsBefore; }

  std::size_t drawsBefore = 0;
};

TEST(StrongSeat, DecidesTheSameWhateverTheDrawsToCome) {
  const std::vector<std::vector<int>> events = {
      {0, 0},           // firm 1 rises by 100: X, Y and Z to name
      {1, 2, 0},        // firm 3 doubles, the firm named is halved
      {1, 2, 1},        // firm 3 halves, the firm named doubles
      {3, 5, 0, 1, 5},  // firm 6 rises by 20, the firm named falls by 60
      {4, 0, 1, 2, 3},  // firm 1 falls by 30, the firm named rises by 40
  };
  for (const std::vector<int>& event : events) {
    StrongTable a, b;
    const auto queue = [](StrongTable& t, const std::vector<int>& draws,
                          std::initializer_list<int> toCome) {
      for (int d : draws) t.random.queue({d});
      t.play({}, toCome);
    };
    queue(a, event, {5, 5, 1, 0, 3, 3, 1, 1});
    queue(b, event, {0, 1, 0, 5, 2, 0, 0, 4});
    ASSERT_EQ(a.main.game().MoveNo, 2) << "the move was played";
    EXPECT_EQ(a.main.game().Players, b.main.game().Players) << "event " << event[0];
    for (int f = 1; f <= FirmCount; ++f)
      EXPECT_EQ(a.main.game().Rates[f].Rate, b.main.game().Rates[f].Rate);
    EXPECT_EQ(a.drawsTaken(), event.size()) << "it drew nothing but the event";
    EXPECT_NE(a.main.game().Players[1], StrongTable().main.game().Players[1]) << "it did trade";
  }
}

TEST(BeginnerSeat, SellsAsAPlayerSells) {
  // A sale that takes the rubles past 99999999 changes 30000000 of them
  // into currency, as a player's does; the rule's sales keep the rubles.
  StrongTable t;
  t.main.game().Levels[1] = ComputerLevel::Beginner;
  GameState& g = t.main.game();
  g.Players[1].Rubles = MostMoney - 100;
  g.Players[1].Shares[3] = 800000;
  g.Rates[3].Rate = 50;
  t.play({2, 0, 0, 0, 0}, {});  // firm 1 rises by 10, the firm named falls by 10
  const TPlayer& seat = g.Players[1];
  EXPECT_EQ(seat.Shares[3], 0) << "a firm at 50 looks lost to a beginner";
  EXPECT_LE(seat.Rubles, MostMoney);
  // 600000 units for the 60000000 rubles past the limit; its purchases
  // then draw on them a thousand at a time, as a player's do.
  EXPECT_EQ(seat.Currency % 1000, 0);
  EXPECT_GE(seat.Currency, 300000);
}

TEST(RuleSeat, PlaysDrawForDrawAsBefore) {
  // Seats set to the rule play the very game of seats left alone.
  Simulation simulation;
  for (int seats : {2, 5}) {
    ComputerGame plain{.seats = seats, .movesPerPlayer = 6, .seed = 41};
    ComputerGame ruled = plain;
    ruled.levels.assign(static_cast<std::size_t>(seats), ComputerLevel::Rule);
    EXPECT_EQ(simulation.play(plain).fortunes, simulation.play(ruled).fortunes) << seats;
  }
}

TEST(StrongSeat, PlaysWholeGamesToTheirEnd) {
  Simulation simulation;
  for (int seats : {2, 3, 8}) {
    ComputerGame game{.seats = seats, .movesPerPlayer = 8, .seed = 7};
    game.levels = {ComputerLevel::Strong, ComputerLevel::Beginner};
    const GameOutcome outcome = simulation.play(game);
    EXPECT_TRUE(outcome.ended) << seats;
    EXPECT_EQ(outcome.moves, seats * 8);
  }
}

// The levels a simulation asks for are chosen in the setup, as a player
// chooses them, and played: a strong and a beginner seat play another game
// than two seats at the rule.
TEST(SeatLevels, ALevelChosenInTheSetupIsPlayed) {
  Simulation simulation;
  const ComputerGame plain{.seats = 2, .movesPerPlayer = 6, .seed = 41};
  ComputerGame levelled = plain;
  levelled.levels = {ComputerLevel::Strong, ComputerLevel::Beginner};
  EXPECT_NE(simulation.play(plain).fortunes, simulation.play(levelled).fortunes);
}

}  // namespace
}  // namespace kalvo::test
