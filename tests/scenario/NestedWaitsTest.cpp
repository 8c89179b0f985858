// The places where other handlers run inside a handler, under fire: whole
// games of human and computer seats in which, at every wait for the
// typewriter and in every message box, every control that a click can reach
// is clicked in a random order while time passes. After every click the game
// must still be a game, and no handler may fail or run where it must not.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Numbers.h"
#include "SeededRandom.h"
#include "TempGameFolder.h"
#include "TestGame.h"

namespace kalvo::test {
namespace {

class UnderFire {
 public:
  explicit UnderFire(unsigned seed)
      : run_(folder_.folders(), [seed] { return SeededRandom(seed); }), clicks_(seed) {
    run_.startUp();
    // News about the firms in play, so that the calendar's boxes come often.
    folder_.writeNews(TempGameFolder::firmsInPlay(run_.main.game()),
                      [](int item) { return item % 2 == 1; });
  }

  // Two humans around a computer, three moves each, set up as a player does.
  void setUp() {
    const Seat Human{Seat::Kind::Human}, Computer{Seat::Kind::Computer};
    run_.setUpGame({.seats = {Human, Computer, Human}, .moves = "3", .speed = "1"});
    display_.observeWaits([this] { clickEverything(); });
  }

  // The humans play at random, mostly with the keys of the dialogue, while
  // the clock runs; returns whether the game reached its end.
  bool playToTheEnd(int mostClicks) {
    const Control dialogue[] = {Ctl::Yes, Ctl::No, Ctl::Fir1, Ctl::Fir2, Ctl::Fir3,
                                Ctl::Fir4, Ctl::Fir5, Ctl::Fir6, Ctl::K1,  Ctl::K0};
    for (int i = 0; i < mostClicks && game().Mode != mode::Ending; ++i) {
      display_.advance(std::uniform_int_distribution<int>(0, 1000)(clicks_));
      const std::vector<Control> all = display_.clickable();
      std::vector<Control> keys;
      for (Control c : dialogue)
        if (std::find(all.begin(), all.end(), c) != all.end()) keys.push_back(c);
      const std::vector<Control>& from = keys.empty() || coin(0.3) ? all : keys;
      if (!from.empty()) display_.click(from[pick(from.size())]);
      checkTheGame("a click of the player");
      if (::testing::Test::HasFatalFailure()) return false;
    }
    return game().Mode == mode::Ending;
  }

  int nestedClicks() const { return nestedClicks_; }
  const FakeDisplay& display() const { return display_; }

 private:
  const GameState& game() const { return run_.main.game(); }
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(clicks_);
  }
  bool coin(double p) { return std::bernoulli_distribution(p)(clicks_); }

  void clickEverything() {
    if (inside_) return;  // the clicks' own waits take no further clicks
    inside_ = true;
    // Under a box the window takes no clicks, but its timers tick.
    if (display_.boxOpen()) display_.advance(std::uniform_int_distribution<int>(0, 3000)(clicks_));
    std::vector<Control> all = display_.clickable();
    std::shuffle(all.begin(), all.end(), clicks_);
    for (Control c : all) {
      if (c == Control{Ctl::Exitt} || c == Control{Ctl::RecExit}) continue;  // leaving ends the run
      if (display_.click(c)) ++nestedClicks_;
      checkTheGame("a click inside a wait on " + controlName(c));
    }
    inside_ = false;
  }

  void checkTheGame(const std::string& after) {
    const GameState& g = game();
    SCOPED_TRACE(after);
    ASSERT_TRUE(std::find(mode::All.begin(), mode::All.end(), g.Mode.str()) != mode::All.end())
        << "unknown mode " << g.Mode.str();
    for (int f = 1; f <= FirmCount; ++f) {
      const Int rate = g.Rates[f].Rate;
      ASSERT_TRUE(rate >= LowestRate && rate <= HighestRate && rate % 10 == 0)
          << "firm " << f << " at " << rate;
    }
    for (int p = 1; p <= g.PlayerCount; ++p)
      for (int f = 1; f <= FirmCount; ++f)
        ASSERT_TRUE(g.Players[p].Shares[f] >= 0 && g.Players[p].Shares[f] <= MostShares)
            << "player " << p << " holds " << g.Players[p].Shares[f];
    if (g.MoveNo >= 1) {
      ASSERT_EQ(g.TotalMoves, 9);
      ASSERT_LE(g.MoveNo, g.TotalMoves + 1);
      ASSERT_EQ(display_.text(Ctl::Con), "Ход " + decimal(g.MoveNo) + " из 9");
      ASSERT_GE(g.CurPlayer, 1);
      ASSERT_LE(g.CurPlayer, g.PlayerCount);
    }
    ASSERT_TRUE(display_.errors().empty()) << display_.errors().front();
  }

  TempGameFolder folder_;
  FakeGameOf<SeededRandom> run_;
  FakeDisplay& display_ = run_.display;
  std::mt19937 clicks_;
  bool inside_ = false;
  int nestedClicks_ = 0;
};

TEST(NestedWaits, WholeGamesStayGamesWhenEverythingIsClickedInsideEveryWait) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    UnderFire run(seed);
    ASSERT_NO_THROW(run.setUp());
    bool ended = false;
    ASSERT_NO_THROW(ended = run.playToTheEnd(40000));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(ended) << "the game did not end";
    EXPECT_GT(run.nestedClicks(), 0) << "no click ever ran inside a wait";
  }
}

}  // namespace
}  // namespace kalvo::test
