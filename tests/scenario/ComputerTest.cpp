// A computer seat plays its whole move inside one tick of the move timer.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

class ComputerMove : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    setUpGame({Computer, "Борис", "Вера"});
    consoleBefore = console();
  }
  // Runs the computer's move with the draws of its market event; the test
  // looks inside the turn-pass box, while the ended move is still shown.
  void play(std::initializer_list<int> draws) {
    random.queue(draws);
    display.answerNext([this] {
      modeInBox = std::string(game().Mode);
      return Answer::Ok;
    });
    nextTick();
    ASSERT_EQ(display.boxes().size(), 1u);
    EXPECT_TRUE(random.exhausted());
  }
  Int rate(int f) { return game().Rates[f].Rate; }

  std::string consoleBefore;
  std::string modeInBox;
};

TEST_F(ComputerMove, ASilentMoveEndingInTheTurnPass) {
  play({2, 2, 1, 1, 3, /* random firm: */ 4});  // firm 3 falls by 20; firm 5 rises by 40
  EXPECT_EQ(rate(3), 90);
  EXPECT_EQ(rate(5), 150);
  EXPECT_EQ(modeInBox, "Inproces");
  EXPECT_EQ(console(), "") << "the turn pass empties the console";
  EXPECT_FALSE(display.isShown(Ctl::Anons)) << "the computer's event shows no notepad";
  EXPECT_EQ(game().MovePhase, 1);
  EXPECT_EQ(game().CurPlayer, 2);
  EXPECT_EQ(game().Mode, "move.1");
  EXPECT_EQ(display.text(Ctl::Cur5), "150") << "the board shows the new rates";
  EXPECT_EQ(random.reseeds(), 2) << "the firm draw and the event's amounts";
}

TEST_F(ComputerMove, NamesThreeDifferentFirmsInARiseBy100) {
  // Event firm 2 rises; the computer has no preference, so its firms are
  // drawn: 2 (the event firm) and 5 are drawn again where excluded.
  play({0, 1, /* X */ 1, 4, /* Y */ 4, 0, /* Z */ 0, 5});
  EXPECT_EQ(rate(2), 210);
  EXPECT_EQ(game().AiFirmX, 5);
  EXPECT_EQ(game().AiFirmY, 1);
  EXPECT_EQ(game().AiFirmZ, 6);
  EXPECT_EQ(rate(5), 80);
  EXPECT_EQ(rate(1), 90);
  EXPECT_EQ(rate(6), 100);
  EXPECT_EQ(random.reseeds(), 1 + 6) << "reseeded before each of the six firm draws";
}

TEST_F(ComputerMove, PrefersAFirmTheOthersHold) {
  game().Players[2].Shares[4] = 500;  // Борис holds much of firm 4
  play({1, 0, 0});  // firm 1 doubles; the firm named is halved
  EXPECT_EQ(rate(1), 220);
  EXPECT_EQ(rate(4), 60);
  EXPECT_EQ(game().SelFirm, 4);
}

TEST_F(ComputerMove, TradesInBothPasses) {
  // A cheap firm 6 at 10 with nobody else holding it: the first pass spends
  // every ruble on it, the second has nothing left.
  for (int p : {2, 3}) game().Players[p].Shares[6] = 0;
  game().Rates[6].Rate = 10;
  play({2, 0, 0, 0, 0});  // firm 1 rises by 10; the computer names a firm to fall by 10
  const TPlayer& computer = game().Players[1];
  EXPECT_EQ(rate(6), 10) << "not its own big holding";
  EXPECT_EQ(rate(2), 100) << "the first of the firms where it fares best";
  EXPECT_EQ(computer.Shares[6], 5 + 500);
  EXPECT_EQ(computer.Rubles, 0);
  EXPECT_EQ(game().AiBuyRate[1][6], 10);
}

}  // namespace
}  // namespace kalvo::test
