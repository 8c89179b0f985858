// The price board shows rates, markers and the current player's holdings
// only when Totablo redraws it.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

// Two players with the first to move, so the board's figures come from Players[1] until CurPlayer
// changes and Totablo runs again.
class Board : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game().PlayerCount = 2;
    game().CurPlayer = 1;
  }
  // Where the display last placed the marker picture for the firm.
  Rect marker(int firm) const { return display.state({Ctl::RateMarker, firm}).place; }
};

TEST_F(Board, PlacesTheMarkersOnTheScale) {
  game().Rates[2].Rate = 10;
  game().Rates[5].Rate = 310;
  main.Totablo();
  // The rows step down 23 pixels per firm. Across, the test's numbers give 381 plus the rate: 10
  // gives 391, firm 1's 110 gives 491, and 310 gives 691.
  const int rows[] = {125, 148, 171, 194, 217, 240};
  for (int firm = 1; firm <= FirmCount; ++firm) {
    EXPECT_TRUE(display.isShown({Ctl::RateMarker, firm}));
    EXPECT_EQ(marker(firm).y, rows[firm - 1]) << firm;
    EXPECT_EQ(display.state({Ctl::RateMarker, firm}).picture, "Graph\\T1.bmp");
    EXPECT_EQ(game().Rates[firm].ShownRate, game().Rates[firm].Rate);
  }
  EXPECT_EQ(marker(1).x, 491);
  EXPECT_EQ(marker(2).x, 391);
  EXPECT_EQ(marker(5).x, 691);
}

TEST_F(Board, DimsTheOldPlaceBeforeDrawingTheNewOne) {
  game().Rates[1].Rate = 200;
  const auto before = display.pictureLoads().size();
  main.Totablo();
  const auto loads = display.pictureLoads();
  // Each of the six firms loads a dimmed picture at its old place and then the marker at its new
  // one, which makes twelve loads; the first pair checks that order.
  ASSERT_EQ(loads.size() - before, 12u);
  EXPECT_EQ(loads[before], "Graph\\T0.bmp");
  EXPECT_EQ(loads[before + 1], "Graph\\T1.bmp");
}

TEST_F(Board, ShowsTheCurrentPlayersFigures) {
  game().Players[1].Rubles = -40;
  game().Players[1].Shares[3] = 123456;
  game().Players[2].Rubles = 777;
  game().Rates[4].Rate = 70;
  main.Totablo();
  EXPECT_EQ(display.text(Ctl::Mon), "-40");
  EXPECT_EQ(display.text(Ctl::Shar3), "123456");
  EXPECT_EQ(display.text(Ctl::Shar1), "0");
  EXPECT_EQ(display.text(Ctl::Cur4), "70");
  EXPECT_EQ(display.text(Ctl::Cur1), "110");

  game().CurPlayer = 2;
  // Changing CurPlayer alone leaves player 1's -40 on the board, so only the second Totablo call
  // shows player 2's 777.
  EXPECT_EQ(display.text(Ctl::Mon), "-40") << "nothing but Totablo updates the board";
  main.Totablo();
  EXPECT_EQ(display.text(Ctl::Mon), "777");
}

// The markers can be done without: the player is told once, the rates still
// show as numbers, and the moves go on.
TEST_F(Board, AMissingMarkerPictureIsShownOnceAndTheGameGoesOn) {
  // The marker file fails before the game starts, so the first tick's redraw reports it once. The
  // later Totablo call must add no second error while the rates still update as numbers.
  display.failFile("Graph\\T1.bmp");
  setUpGame({"Аня", "Борис"});
  nextTick();
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_NE(display.errors()[0].find("T1.bmp"), std::string::npos);
  EXPECT_EQ(game().Mode, "guess1");
  EXPECT_EQ(display.text(Ctl::Cur1), "110");
  EXPECT_FALSE(display.isShown({Ctl::RateMarker, 1}));
  game().Rates[2].Rate = 200;
  main.Totablo();
  EXPECT_EQ(display.errors().size(), 1u) << "every redraw after the first is silent";
  EXPECT_EQ(display.text(Ctl::Cur2), "200");
}

}  // namespace
}  // namespace kalvo::test
