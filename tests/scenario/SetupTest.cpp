// From the start key to the first move: the number of players, the setup
// panel, the length of the game and the typing speed.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

class Setup : public GameFixture {
 protected:
  // Presses the start key and lets the typewriter finish, so the console shows the whole question
  // before a test reads it.
  void start() {
    ASSERT_TRUE(display.click(Ctl::Onn));
    typeOut();
  }
  // Puts a number on the display as the player would type it.
  void enter(const std::string& digits) {
    for (char d : digits) {
      // Each digit key is enabled before it is clicked, because at the count question K0, K1 and
      // K9 are disabled, and the refusal tests must still be able to type 0, 1 or 9.
      display.setEnabled(digitKey(d - '0'), true);
      display.click(digitKey(d - '0'));
      // Waits 100 ms after each key, one interval of the default typewriter timer, before the next
      // digit goes in.
      display.advance(100);
    }
    // Lets the typed number finish on the console, so a following Yes reads all of it.
    typeOut();
  }
  // Reaches the panel with `n` rows; the assertion stops the test if the count was refused.
  void players(int n) {
    start();
    enter(std::to_string(n));
    display.click(Ctl::Yes);
    ASSERT_EQ(game().Mode, "EntPl");
  }
  // Item 1 of a row is the human, so this makes every seat human without names.
  void chooseAll(int n) {
    for (int seat = 1; seat <= n; ++seat) display.choose({Ctl::PlayerKindGroup, seat}, 1);
  }
};

// Only the digit keys 2, 5 and 8 are checked as enabled and 0, 1 and 9 as disabled, which matches
// the asked range 2-8.
TEST_F(Setup, TheStartKeyAsksForThePlayers) {
  start();
  EXPECT_EQ(console(), "СКОЛЬКО ИГРОКОВ ? (2-8)");
  EXPECT_EQ(game().Mode, "Howpl");
  EXPECT_FALSE(display.isEnabled(Ctl::Onn));
  EXPECT_EQ(display.state(Ctl::Tablo).picture, "Graph\\Tablo.bmp");
  EXPECT_EQ(audio.opened(), std::vector<std::string>{"Audio\\1.wav"});
  for (Ctl key : {Ctl::Next, Ctl::Mute, Ctl::Cucumber, Ctl::K2, Ctl::K5, Ctl::K8, Ctl::Yes,
                  Ctl::Rst})
    EXPECT_TRUE(display.isEnabled(key)) << ctlName(key);
  for (Ctl key : {Ctl::K0, Ctl::K1, Ctl::K9, Ctl::No})
    EXPECT_FALSE(display.isEnabled(key)) << ctlName(key);
  EXPECT_TRUE(display.boxes().empty()) << "a work area the window fits needs no warning";
}

// The start warns only when the screen's work area cannot show the whole
// notebook even at three quarters of its size, 768 x 576, whatever the
// screen's width.
TEST_F(Setup, TheStartWarnsOnlyWhenTheWorkAreaCannotShowTheWindow) {
  // The limit is 768 x 576 on each side alone: 800 x 573 warns on its height though its width is
  // ample, and 640 x 1200 warns on its width though its height is ample.
  const struct {
    WorkArea area;
    bool warned;
  } cases[] = {
      {{1024, 768}, false}, {{1920, 1040}, false}, {{3840, 2120}, false}, {{1366, 728}, false},
      {{800, 600}, false},  {{768, 576}, false},   {{767, 576}, true},    {{768, 575}, true},
      {{800, 573}, true},   {{640, 1200}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.area.width) + "x" + std::to_string(c.area.height));
    // A fresh run for each case, so a box from one case is not counted in the next.
    FakeGame run{folder.folders()};
    run.startUp();
    run.display.setWorkArea(c.area);
    // The answer is set before the start key, so a warning, if it comes, is answered No and the
    // setup goes on.
    run.display.answerNext(Answer::No);
    ASSERT_TRUE(run.display.click(Ctl::Onn));
    EXPECT_EQ(run.display.boxes().size(), c.warned ? 1u : 0u);
    // The mode is "Howpl" whether or not a warning came, so a No never holds the setup back.
    EXPECT_EQ(run.main.game().Mode, "Howpl");
  }
}

TEST_F(Setup, TheWarningSaysWhatSizeTheWindowNeedsAndNoGoesOn) {
  display.setWorkArea({1366, 573});
  display.answerNext(Answer::No);
  start();
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].kind, BoxKind::Warning) << "Enter answers No: the game goes on";
  // The lines are split by "\r"; the first size is the 768 x 576 limit, the second the work area
  // given above.
  EXPECT_EQ(display.boxes()[0].text,
            "Окно игры не помещается на экране:\rему нужно 768х576 точек, а свободно\r"
            "только 1366х573.\r\r      Выйти из игры ?");
  EXPECT_EQ(game().Mode, "Howpl") << "No goes on with the game";
  EXPECT_FALSE(display.closed());
}

TEST_F(Setup, YesToTheWarningLeavesAtOnce) {
  display.setWorkArea({800, 573});
  display.answerNext(Answer::Yes);
  display.click(Ctl::Onn);
  EXPECT_TRUE(display.closed());
  // The window closes while the mode is still "begin": the count question is never reached.
  EXPECT_EQ(game().Mode, "begin");
  EXPECT_EQ(audio.mode(), PlayerState::NotReady);
}

TEST_F(Setup, RefusesAPlayerCountOutside2To8) {
  start();
  // The console still holds the question text, which is no number.
  display.click(Ctl::Yes);  // the question is not a number: nothing happens
  EXPECT_EQ(game().Mode, "Howpl");
  EXPECT_EQ(console(), "СКОЛЬКО ИГРОКОВ ? (2-8)");

  // 9, 1 and 0 fall outside 2-8, and 22 has two digits but is still out of range; each leaves
  // `PlayerCount` at 0.
  for (const char* refused : {"9", "1", "0", "22"}) {
    enter(refused);
    display.click(Ctl::Yes);
    EXPECT_EQ(console(), "ВВЕДИТЕ ЧИСЛО ОТ 2 ДО 8") << refused;
    EXPECT_EQ(game().Mode, "Howpl") << refused;
    EXPECT_EQ(game().PlayerCount, 0) << refused;
  }
}

TEST_F(Setup, ARefusalWhileTypingIsOverwrittenByTheNextTick) {
  start();
  enter("22");
  // With "22" shown, a third digit starts the typewriter over on "222", and after 200 ms only "22"
  // is back on the console.
  display.click(Ctl::K2);  // "222" is typed again from its first digit
  display.advance(200);
  ASSERT_EQ(console(), "22");
  // Yes reads the "22" that is shown at that moment, and refuses it.
  display.click(Ctl::Yes);
  EXPECT_EQ(console(), "ВВЕДИТЕ ЧИСЛО ОТ 2 ДО 8");
  // The next tick types the third digit over the refusal, so the console reads "222" again.
  display.advance(100);
  EXPECT_EQ(console(), "222");
  EXPECT_EQ(game().Mode, "Howpl");
}

TEST_F(Setup, ThePlayerCountOpensThePanelWithThatManyRows) {
  players(3);
  EXPECT_EQ(game().PlayerCount, 3);
  EXPECT_TRUE(display.isShown(Ctl::Panel));
  EXPECT_TRUE(display.isShown(Ctl::Mon));
  EXPECT_FALSE(display.isEnabled(Ctl::Save));
  EXPECT_EQ(main.rooms().console.state().Typing, 0);
  // The panel holds 8 rows; only the first `PlayerCount` are shown, each with a kind group and a
  // name edit.
  for (int seat = 1; seat <= 8; ++seat) {
    EXPECT_EQ(display.isShown({Ctl::PlayerKindGroup, seat}), seat <= 3) << seat;
    EXPECT_EQ(display.isShown({Ctl::PlayerNameEdit, seat}), seat <= 3) << seat;
  }
  EXPECT_EQ(display.text({Ctl::PlayerKindGroup, 2}), "Игрок 2");
  EXPECT_EQ(display.text({Ctl::PlayerNameEdit, 8}), "Имя игрока 8");
  EXPECT_EQ(display.state({Ctl::PlayerKindGroup, 5}).place, (Rect{304, 8, 265, 33}));
  EXPECT_EQ(display.state({Ctl::PlayerNameEdit, 4}).place, (Rect{176, 136, 105, 21}));
}

// Seat 2 is left unchosen between a human at seat 1 and a computer at seat 3.
TEST_F(Setup, AnUnchosenSeatStopsThePlayersStep) {
  players(3);
  display.choose({Ctl::PlayerKindGroup, 1}, 1);
  display.type({Ctl::PlayerNameEdit, 1}, "Анна");
  display.choose({Ctl::PlayerKindGroup, 3}, 0);
  display.click(Ctl::Yes);
  EXPECT_EQ(game().Mode, "EntPl");
  EXPECT_TRUE(display.isShown(Ctl::Panel));
  EXPECT_EQ(game().Players[1].Name, "Анна") << "seats before the gap are written";
  EXPECT_EQ(game().Players[1].Rubles, 5000);
  EXPECT_EQ(game().Players[3].Name, "") << "seats after it are not";
  EXPECT_EQ(game().CurPlayer, 0);
}

TEST_F(Setup, ThePlayersStepStartsTheGame) {
  players(2);
  display.choose({Ctl::PlayerKindGroup, 1}, 1);
  display.type({Ctl::PlayerNameEdit, 1}, "Константин Эдуардович");
  display.choose({Ctl::PlayerKindGroup, 2}, 0);
  display.click(Ctl::Yes);

  const TPlayer& human = game().Players[1];
  // "Константин Э" is 10 letters, a space and one more letter: 12 in all.
  EXPECT_EQ(human.Name, "Константин Э") << "a name keeps its first 12 characters";
  EXPECT_EQ(human.IsComputer, 0);
  EXPECT_EQ(game().Players[2].Name, "Компьютер");
  EXPECT_EQ(game().Players[2].IsComputer, 1);
  for (int p = 1; p <= 2; ++p) {
    // Each seat starts with 5 shares of every firm, 5000 rubles and no currency.
    for (int f = 1; f <= FirmCount; ++f) EXPECT_EQ(game().Players[p].Shares[f], 5);
    EXPECT_EQ(game().Players[p].Rubles, 5000);
    EXPECT_EQ(game().Players[p].Currency, 0);
  }
  EXPECT_EQ(game().Mode, "move.1");
  EXPECT_EQ(game().CurPlayer, 1);
  EXPECT_EQ(game().MoveNo, 1);
  // Without a typed length each seat gets 35 moves, so two seats make 70 in all.
  EXPECT_EQ(game().MovesPerPlayer, 35);
  EXPECT_EQ(game().TotalMoves, 70);
  EXPECT_EQ(display.text(Ctl::Con), "Ход 1 из 70");
  EXPECT_EQ(console(), "");
  EXPECT_FALSE(display.exists(Ctl::Panel));
  EXPECT_FALSE(display.exists({Ctl::PlayerKindGroup, 1}));
  EXPECT_FALSE(display.exists(Ctl::Ma));
  EXPECT_TRUE(display.timerRunning(Ctl::Clndr));
  // Speed 10 times 10 ms gives the 100 ms interval.
  EXPECT_EQ(display.timerInterval(Ctl::Timer2), 100) << "speed 10";
  for (Ctl key : {Ctl::Save, Ctl::K0, Ctl::K1, Ctl::K9, Ctl::No})
    EXPECT_TRUE(display.isEnabled(key)) << ctlName(key);
  for (int f = 1; f <= FirmCount; ++f)
    EXPECT_EQ(display.text(firmButton(f)), "АО \"Фирма " + std::to_string(f) + "\"");
}

// The computer's item chosen again steps the seat's level, up from the
// rule and round; another kind in between keeps the level the row had, and
// only a computer's row gives its seat a level.
TEST_F(Setup, TheComputersItemChosenAgainStepsTheSeatsLevel) {
  using L = ComputerLevel;
  // Item 0 of a row is the computer and item 1 the human.
  constexpr int Human = 1;
  // The level steps Rule, Strong, Beginner and back to Rule each time the computer item is chosen
  // again; a human choice keeps the step that was reached, and ending on a human gives Rule with
  // no level in the caption.
  const struct {
    const char* what;
    std::vector<int> clicks;  // the items chosen in turn
    const char* caption;
    L level;
  } cases[] = {
      {"chosen once", {0}, "Игрок 1 (обычный)", L::Rule},
      {"again", {0, 0}, "Игрок 1 (сильный)", L::Strong},
      {"twice again", {0, 0, 0}, "Игрок 1 (новичок)", L::Beginner},
      {"round again", {0, 0, 0, 0}, "Игрок 1 (обычный)", L::Rule},
      {"a human in between", {0, 0, Human, 0}, "Игрок 1 (сильный)", L::Strong},
      {"the human after it", {0, 0, Human}, "Игрок 1", L::Rule},
      {"a human chosen twice", {Human, Human}, "Игрок 1", L::Rule},
      {"a human first", {Human, 0}, "Игрок 1 (обычный)", L::Rule},
  };
  for (const auto& c : cases) {
    // Each case gets its own folder and run, so no level or caption carries over from the case
    // before.
    WithTempGameFolder own;
    FakeGame g{own.folder.folders()};
    g.startUp();
    g.setUpGame({.seats = {{Seat::Kind::Human, "Анна"}, {Seat::Kind::Human, "Борис"}},
                 .beforeStart = [&] {
                   // The clicks run inside `beforeStart`, so the captions are checked on the open
                   // panel and the levels only once the game has begun.
                   for (int item : c.clicks) g.display.choose({Ctl::PlayerKindGroup, 1}, item);
                   EXPECT_EQ(g.display.text({Ctl::PlayerKindGroup, 1}), c.caption) << c.what;
                   EXPECT_EQ(g.display.text({Ctl::PlayerKindGroup, 2}), "Игрок 2") << c.what;
                 }});
    EXPECT_EQ(g.main.game().Levels[1], c.level) << c.what;
    // Seat 2 is never clicked, so it stays at the rule in every case.
    EXPECT_EQ(g.main.game().Levels[2], L::Rule) << c.what;
  }
}

// The row's hint, which screen readers read, says how to change the level
// and, while the computer is chosen, which level it is.
TEST_F(Setup, TheRowsHintTellsTheLevel) {
  players(2);
  const Control row{Ctl::PlayerKindGroup, 2};
  EXPECT_EQ(
      display.state(row).hint,
      "Кто играет за игрока 2. Уровень компьютера меняется, если щёлкнуть «Компьютер» ещё раз");
  // The first choice makes the seat a computer at the rule, and the second steps it to strong.
  display.choose(row, 0);
  display.choose(row, 0);
  EXPECT_EQ(display.state(row).hint,
            "Компьютер играет на уровне «сильный». Щелчок по «Компьютер» ещё раз меняет уровень: "
            "новичок, обычный, сильный");
}

// A human who calls himself "Компьютер" is played by the computer at the
// rule, whatever his row showed before he was made a human.
TEST_F(Setup, ASeatNamedComputerPlaysAtTheRule) {
  players(2);
  display.choose({Ctl::PlayerKindGroup, 1}, 0);
  display.choose({Ctl::PlayerKindGroup, 1}, 0);  // strong
  display.choose({Ctl::PlayerKindGroup, 1}, 1);
  display.type({Ctl::PlayerNameEdit, 1}, "Компьютер");
  display.choose({Ctl::PlayerKindGroup, 2}, 1);
  display.click(Ctl::Yes);
  ASSERT_EQ(game().Mode, "move.1");
  // The name "Компьютер" leaves `IsComputer` at 0.
  EXPECT_EQ(game().Players[1].IsComputer, 0);
  EXPECT_EQ(game().Levels[1], ComputerLevel::Rule);
}

TEST_F(Setup, TheSpeedSetsTheTypewriterWithinRange) {
  struct Case {
    const char* speed;
    int interval;
  };
  // The interval is the speed times 10 ms, kept within speeds 1 to 70: "0" and "-5" give 10 ms,
  // "71" and "9999" give 700 ms, and a word or an empty field falls back to speed 10, 100 ms.
  const Case cases[] = {{"1", 10}, {"70", 700}, {"25", 250}, {"0", 10}, {"-5", 10},
                        {"71", 700}, {"9999", 700}, {"быстро", 100}, {"", 100}};
  for (const Case& c : cases) {
    FakeGame g{folder.folders()};
    g.startUp();
    // Mode and count are set directly and `YesClick` is called directly, so the start key and the
    // typewriter are left out of each case.
    g.main.game().Mode = mode::EnterPlayers;
    g.main.game().PlayerCount = 2;
    g.display.choose({Ctl::PlayerKindGroup, 1}, 1);
    g.display.choose({Ctl::PlayerKindGroup, 2}, 1);
    g.display.setText(Ctl::Speed, c.speed);
    g.main.YesClick();
    EXPECT_EQ(g.display.timerInterval(Ctl::Timer2), c.interval) << c.speed;
    EXPECT_EQ(g.main.game().TotalMoves, 70) << "the speed never changes the length: " << c.speed;
  }
}

TEST_F(Setup, AMoveCountThatIsNoWholeNumberKeepsThePanel) {
  players(2);
  chooseAll(2);
  // An empty field, a word, a decimal with a comma and a trailing space are each refused.
  for (const char* moves : {"", "тридцать", "3,5", "35 "}) {
    display.type(Ctl::Ma, moves);
    display.click(Ctl::Yes);
    EXPECT_EQ(game().Mode, "EntPl") << moves;
    EXPECT_TRUE(display.exists(Ctl::Panel)) << moves;
    typeOut();
    EXPECT_EQ(console(), "СКОЛЬКО ХОДОВ ?") << moves;
  }
  display.type(Ctl::Ma, "10");
  display.click(Ctl::Yes);
  EXPECT_EQ(game().Mode, "move.1");
  // The typed number counts moves per seat: 10 for each of 2 seats gives 20.
  EXPECT_EQ(game().TotalMoves, 20);
}

TEST_F(Setup, TooLongAGameIsRefused) {
  players(8);
  chooseAll(8);
  // 268435456 x 8 = 2147483648, one past the largest 32-bit signed value, while 268435455 x 8 =
  // 2147483640 still fits.
  display.type(Ctl::Ma, "268435456");  // 8 x that passes the 32-bit range
  display.click(Ctl::Yes);
  EXPECT_EQ(game().Mode, "EntPl");
  display.type(Ctl::Ma, "268435455");
  display.click(Ctl::Yes);
  EXPECT_EQ(game().TotalMoves, 2147483640);
}

TEST_F(Setup, ZeroMovesEndTheGameAtTheFirstTurnPass) {
  setUpGame({"Аня", "Борис"}, "0");
  EXPECT_EQ(display.text(Ctl::Con), "Ход 1 из 0");
  // One tick brings the first seat to "guess1", the first question of its half-move.
  nextTick();
  ASSERT_EQ(game().Mode, "guess1");
  main.PassTurn();
  // Passing the turn makes move 2 of 0, past the length, so the game ends there.
  EXPECT_EQ(game().Mode, "ending");
  EXPECT_EQ(display.text(Ctl::Con), "Ход 2 из 0");
}

}  // namespace
}  // namespace kalvo::test
