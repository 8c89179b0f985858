// The move timer starts each half-move; the turn pass counts the move and
// hands the next one to the next player.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

using MoveCycle = GameFixture;

// A computer's market event of kind 2: firm 1 rises by 10, and with every
// holding alike the computer names a random firm, 2, which falls by 10.
const std::initializer_list<int> QuietComputerEvent = {2, 0, 0, 0, 0, 1};

TEST_F(MoveCycle, TheMoveTimerStartsAHumanMove) {
  setUpGame({"иван", "Мария"});
  const long long setUpAt = display.now();
  while (game().Mode == "move.1") display.advance(10);
  EXPECT_LE(display.now() - setUpAt, 2500) << "the first move starts within 2.5 s";
  EXPECT_EQ(game().Mode, "guess1");
  EXPECT_EQ(game().MovePhase, 1);
  EXPECT_EQ(display.text(Ctl::Whomove), "ХОДИТ ИВАН");
  EXPECT_EQ(display.text(Ctl::Pontomon), "^ РУБЛИ ^");
  EXPECT_EQ(display.text(Ctl::Mon), "5000");
  EXPECT_EQ(display.text(Ctl::Cur6), "110");
  EXPECT_EQ(display.text(Ctl::Shar6), "5");
  typeOut();
  EXPECT_EQ(console(), "ПРОДАЁШЬ АКЦИИ ?");
}

// The line naming who moves gives the level of a seat the computer plays,
// at each level and for a seat it plays by its name too; a human's stays
// his name alone.
TEST_F(MoveCycle, TheBoardNamesTheLevelOfTheComputerThatMoves) {
  using L = ComputerLevel;
  const struct {
    Seat seat;
    const char* line;
  } cases[] = {
      {{Seat::Kind::Computer, {}, L::Strong}, "ХОДИТ КОМПЬЮТЕР (СИЛЬНЫЙ)"},
      {{Seat::Kind::Computer, {}, L::Beginner}, "ХОДИТ КОМПЬЮТЕР (НОВИЧОК)"},
      {{Seat::Kind::Computer}, "ХОДИТ КОМПЬЮТЕР (ОБЫЧНЫЙ)"},
      {{Seat::Kind::Human, "Компьютер"}, "ХОДИТ КОМПЬЮТЕР (ОБЫЧНЫЙ)"},
      {{Seat::Kind::Human, "Вера"}, "ХОДИТ ВЕРА"},
  };
  for (const auto& c : cases) {
    WithTempGameFolder own;
    FakeGame g{own.folder.folders()};
    g.startUp();
    g.setUpGame({.seats = {c.seat, {Seat::Kind::Human, "Анна"}},
                 .beforeStart = justAfterAMoveTick(g.display, g.random)});
    g.random.queue(QuietComputerEvent);
    for (int draw = 0; draw < 64; ++draw) g.random.queue({0});
    std::string shown;
    g.display.observeBoxes([&](const std::string&) { shown = g.display.text(Ctl::Whomove); });
    g.display.advance(2500);
    if (shown.empty()) shown = g.display.text(Ctl::Whomove);  // a human's move shows no box
    EXPECT_EQ(shown, c.line);
  }
}

TEST_F(MoveCycle, TheSecondHalfAsksAgainWithoutRedrawing) {
  setUpGame({"Аня", "Борис"});
  nextTick();
  game().Mode = mode::Move2;  // as the market event leaves it
  display.setText(Ctl::Whomove, "kept");
  nextTick();
  EXPECT_EQ(game().Mode, "guess1");
  EXPECT_EQ(game().MovePhase, 2);
  EXPECT_EQ(display.text(Ctl::Whomove), "KEPT");
  typeOut();
  EXPECT_EQ(console(), "ПРОДАЁШЬ АКЦИИ ?");
}

TEST_F(MoveCycle, TheTimerDoesNothingInOtherModes) {
  setUpGame({"Аня", "Борис"});
  for (std::string_view m : {mode::Guess1, mode::StartingMove, mode::InEvent, mode::SelectX,
                             mode::Ending, mode::Save}) {
    game().Mode = m;
    nextTick();
    EXPECT_EQ(game().Mode, m);
  }
}

TEST_F(MoveCycle, NoToTheLastBuyingQuestionOfTheSecondHalfPassesTheTurn) {
  setUpGame({"Аня", "Борис"});
  nextTick();
  game().Mode = mode::Guess2;
  game().MovePhase = 2;
  display.click(Ctl::No);
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Переход хода !");
  EXPECT_EQ(display.boxes()[0].kind, BoxKind::Plain);
  EXPECT_EQ(game().CurPlayer, 2);
  EXPECT_EQ(game().Mode, "move.1");
  EXPECT_EQ(display.text(Ctl::Con), "Ход 2 из 70");
}

TEST_F(MoveCycle, TheTurnPassGoesFromTheLastPlayerBackToTheFirst) {
  setUpGame({"Аня", "Борис"});
  game().CurPlayer = 2;
  game().MoveNo = 2;
  display.setShown(Ctl::Do2, true);
  display.setEnabled(Ctl::Save, false);

  // While the box is open the move timer finds "Inproces" and does nothing.
  display.answerNext([&] {
    EXPECT_EQ(game().Mode, "Inproces");
    EXPECT_EQ(display.text(Ctl::Con), "Ход 1 из 70") << "the board shows the ended move";
    display.advance(5000);
    EXPECT_EQ(game().Mode, "Inproces");
    return Answer::Ok;
  });
  main.PassTurn();
  EXPECT_EQ(game().CurPlayer, 1);
  EXPECT_EQ(game().MoveNo, 3);
  EXPECT_EQ(display.text(Ctl::Con), "Ход 3 из 70");
  EXPECT_FALSE(display.isShown(Ctl::Do2));
  EXPECT_TRUE(display.isEnabled(Ctl::Save));
  EXPECT_EQ(console(), "");
  EXPECT_EQ(game().Mode, "move.1");
}

TEST_F(MoveCycle, TheLastMoveEndsTheGame) {
  setUpGame({"Аня", "Борис"}, "1");
  game().MoveNo = 2;
  game().CurPlayer = 2;
  main.PassTurn();
  EXPECT_EQ(display.text(Ctl::Con), "Ход 3 из 2");
  EXPECT_EQ(game().Mode, "ending");
}

TEST_F(MoveCycle, TheNameDecidesWhoIsTheComputer) {
  setUpGame({"Компьютер", "компьютер"});
  EXPECT_EQ(game().Players[1].IsComputer, 0);
  random.queue(QuietComputerEvent);
  nextTick();  // "Компьютер" typed by a human: the computer plays it
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Переход хода !");
  EXPECT_EQ(game().CurPlayer, 2);
  nextTick();  // a small first letter is a human
  EXPECT_EQ(game().Mode, "guess1");
  EXPECT_EQ(display.boxes().size(), 1u);
}

TEST_F(MoveCycle, AGameOfComputersStopsAtEveryTurnPass) {
  setUpGame({Computer, Computer, Computer});
  for (int move = 1; move <= 4; ++move) {
    random.queue(QuietComputerEvent);
    nextTick();
    EXPECT_EQ(display.boxes().size(), static_cast<std::size_t>(move));
  }
  EXPECT_EQ(game().CurPlayer, 2);
  EXPECT_EQ(display.text(Ctl::Con), "Ход 5 из 105");
}

// A box that stays open over a tick of the move timer: the computer's move
// waits for it to close instead of running whole underneath it.
TEST_F(MoveCycle, NoMoveStartsUnderAnOpenBox) {
  setUpGame({Computer, "Борис"});
  display.advance(200);  // the calendar's first date
  random.queue({0});     // the joke
  display.answerNext([&] {
    display.advance(6000);
    return Answer::Ok;
  });
  ASSERT_TRUE(display.click(Ctl::Cucumber));
  EXPECT_EQ(game().Mode, "move.1");
  EXPECT_EQ(display.boxes().size(), 1u) << "only the joke";
  random.queue(QuietComputerEvent);
  nextTick();
  ASSERT_EQ(display.boxes().size(), 2u);
  EXPECT_EQ(display.boxes()[1].text, "Переход хода !");
}

// The turn pass and the end of the game change the whole game: run inside an
// open box they stop as a fault of the program, in every build.
TEST_F(MoveCycle, TheTurnPassAndTheEndRefuseToRunInsideABox) {
  setUpGame({"Аня", "Борис"}, "1");
  random.queue({0});  // the joke
  display.answerNext([&] {
    EXPECT_THROW(main.PassTurn(), NestedHandlerError);
    EXPECT_THROW(main.EndGame(), NestedHandlerError);
    return Answer::Ok;
  });
  ASSERT_TRUE(display.click(Ctl::Cucumber));
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(game().Mode, mode::Move1);
  EXPECT_EQ(display.text(Ctl::Con), "Ход 1 из 2");
}

}  // namespace
}  // namespace kalvo::test
