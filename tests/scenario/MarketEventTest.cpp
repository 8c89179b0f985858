// The market event after the first half of a human move, and the firm
// choices that follow it.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "Text.h"

namespace kalvo::test {
namespace {

// Tests the market event that a No to the buying question starts in the first half of a human
// move, and the X, Y and Z firm choices after it. SetUp plays two humans up to "guess2". event
// then queues the random draws and answers No again, and choose presses a firm key followed by
// Yes. The draws pick the event's kind, firm and amounts; the event changes that firm's rate,
// fills the notepad labels Do1..Do4 and asks for firms in turn. The table test builds its own
// FakeGame for each case and calls NoClick directly.
class MarketEvent : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    setUpGame({"Аня", "Борис"});
    nextTick();
    no();
    // A fatal failure here makes googletest skip the test body, so no test runs from a wrong mode.
    ASSERT_EQ(game().Mode, "guess2");
  }
  // No to the buying question with the event's draws queued.
  void event(std::initializer_list<int> draws) {
    random.queue(draws);
    no();
  }
  Int rate(int f) const { return main.game().Rates[f].Rate; }
  void choose(int f) {
    firm(f);
    yes();
  }
  // A hidden control reads as "(hidden)", which lets a case state an absent label as a plain
  // string next to the shown ones.
  std::string label(Ctl c) const { return display.isShown(c) ? display.text(c) : "(hidden)"; }
};

// Each case puts a fresh game in Guess2, phase 1, player 1 of 2, and presses No once, so only the
// case's own draws are used. For example, "rise by 100" draws kind 0 and firm index 2, which makes
// firm 3 the event firm at 210.
TEST(MarketEventKinds, ChangeTheFirmAndAnnounceIt) {
  struct Case {
    const char* name;
    std::initializer_list<int> draws;  // kind, firm - 1, variant, amount draws
    int eventFirm;
    Int eventRate;
    std::vector<std::string> labels;  // Do1..Do4
    std::string change;
    std::string prompt;
    std::string mode;
  };
  const Case cases[] = {
      {"rise by 100", {0, 2}, 3, 210, {"+ 100", "X - 30", "Y - 20", "Z - 10"},
       "ВЫРОС НА 100 ЕД.    ", "УКАЖИТЕ ФИРМУ \"X\"", "selectX"},
      {"doubling", {1, 0, 0}, 1, 220, {"x 2", "X : 2", "(hidden)", "(hidden)"},
       "УМНОЖЕН ВДВОЕ       ", "УКАЖИТЕ ФИРМУ \"X\"", "selectX1"},
      {"halving", {1, 5, 1}, 6, 60, {": 2", "(hidden)", "Y x 2", "(hidden)"},
       "УМЕНЬШЕН ВДВОЕ      ", "УКАЖИТЕ ФИРМУ \"Y\"", "selectY1"},
      {"rise by an amount", {3, 1, 0, 2, 5}, 2, 140, {"+ 30", "(hidden)", "(hidden)", "X - 60"},
       "ПОДНЯЛСЯ НА 30 ЕД. ", "УКАЖИТЕ ФИРМУ \"X\"", "selectX2"},
      {"fall by an amount", {5, 3, 1, 0, 1}, 4, 100, {"- 10", "Y + 20", "(hidden)", "(hidden)"},
       "УПАЛ НА 10 ЕД.    ", "УКАЖИТЕ ФИРМУ \"Y\"", "selectY2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempGameFolder own;
    FakeGame g{own.folders()};
    g.startUp();
    FakeDisplay& d = g.display;
    FakeRandom& r = g.random;
    TMain& m = g.main;
    m.game().Mode = mode::Guess2;
    m.game().MovePhase = 1;
    m.game().PlayerCount = 2;
    m.game().CurPlayer = 1;
    r.queue(c.draws);
    m.NoClick();

    EXPECT_EQ(m.game().EventFirm, c.eventFirm);
    EXPECT_EQ(m.game().Rates[c.eventFirm].Rate, c.eventRate);
    EXPECT_EQ(d.text(rateField(c.eventFirm)), std::to_string(c.eventRate))
        << "the board follows the event";
    EXPECT_TRUE(d.isShown(Ctl::Anons));
    EXPECT_EQ(d.text(Ctl::Firm1), m.game().FirmNames[c.eventFirm].str());
    // The four labels are compared the same way label does, so a hidden one must match "(hidden)".
    const Ctl labels[] = {Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(d.isShown(labels[i]) ? d.text(labels[i]) : "(hidden)", c.labels[i]) << i + 1;

    // Each announcement is shown whole before the next begins.
    const auto& h = d.consoleHistory();
    const std::string firmName = toCapitals(m.game().FirmNames[c.eventFirm].str());
    const std::vector<std::string> lines = {"КУРС ФИРМЫ          ", firmName, c.change};
    // Each search starts just past the previous match, so the three lines must appear in this
    // order in the console history, with anything allowed between them.
    auto at = h.begin();
    for (const std::string& line : lines) {
      at = std::find(at, h.end(), line);
      ASSERT_NE(at, h.end()) << line;
      ++at;
    }
    EXPECT_EQ(m.game().Mode, c.mode);
    // The prompt is checked only after the typewriter has finished, because until then Constext
    // holds a partial line.
    m.WaitForTyping();
    EXPECT_EQ(d.text(Ctl::Constext), c.prompt);
    // No queued draw may be left over, so the event must use exactly the draws the case lists.
    EXPECT_TRUE(r.exhausted());
  }
}

// The labels here are X - 30, Y - 20 and Z - 10. Firm 1 as X goes from 110 to 80, firm 4 as Y to
// 90 and firm 6 as Z to 100. Each step refuses the event firm and the firms already chosen, and a
// refusal lowers the pressed button and clears PressedFirm. Save stays disabled while the event
// runs.
TEST_F(MarketEvent, ChoosingXYZWithForbiddenFirms) {
  event({0, 2});  // firm 3 rises by 100
  EXPECT_FALSE(display.isEnabled(Ctl::Save));
  choose(3);  // the event firm as X: refused
  EXPECT_EQ(game().Mode, "selectX");
  EXPECT_FALSE(display.isDown(Ctl::Fir3)) << "the buttons rise all the same";
  EXPECT_EQ(game().PressedFirm, 0);
  choose(1);
  EXPECT_EQ(rate(1), 80);
  EXPECT_EQ(game().FirmX, 1);
  EXPECT_EQ(game().Mode, "selectY");
  typeOut();
  EXPECT_EQ(console(), "УКАЖИТЕ ФИРМУ \"Y\"");
  choose(1);
  choose(3);
  EXPECT_EQ(game().Mode, "selectY") << "X and the event firm are refused";
  choose(4);
  EXPECT_EQ(rate(4), 90);
  EXPECT_EQ(game().Mode, "selectZ");
  for (int refused : {1, 3, 4}) choose(refused);
  EXPECT_EQ(game().Mode, "selectZ");
  choose(6);
  EXPECT_EQ(rate(6), 100);
  EXPECT_EQ(game().FirmX, 0);
  EXPECT_EQ(game().FirmY, 0);
  EXPECT_EQ(game().Mode, "move.2");
  EXPECT_EQ(display.text(Ctl::Cur6), "100");
}

// Each case resets the mode, the phase and firm 2's rate, so the cases run one after another in
// one game. Firm 1, drawn as index 0, is the event firm and is refused. For example, X - 40 takes
// firm 2 from 110 to 70, and Y + 60 takes it to 170.
TEST_F(MarketEvent, TheSingleChoicesChangeTheChosenFirm) {
  struct Case {
    std::initializer_list<int> draws;
    Int chosenRate;
  };
  const Case cases[] = {
      {{1, 0, 0}, 60},        // X halved
      {{1, 0, 1}, 220},       // Y doubled
      {{2, 0, 0, 0, 3}, 70},  // X - 40
      {{4, 0, 1, 0, 5}, 170}, // Y + 60
  };
  for (const Case& c : cases) {
    game().Mode = mode::Guess2;
    game().MovePhase = 1;
    game().Rates[2].Rate = 110;
    event(c.draws);
    choose(1);  // the event firm: refused
    EXPECT_NE(game().Mode, "move.2");
    choose(2);
    EXPECT_EQ(rate(2), c.chosenRate);
    EXPECT_EQ(game().Mode, "move.2");
  }
}

// Rates stay between 10 and 310, and the overflow is settled in rubles per share. Firm 5 at 310 +
// 100 stays at 310 and pays 10 a share, so each player goes from 5000 to 5050. Firm 2 at 10 - 30
// stays at 10 and costs player 1 20 a share, so 5050 falls to 4950, which the board shows.
TEST_F(MarketEvent, RatesLeavingTheRangeAreBroughtBack) {
  game().Rates[5].Rate = 310;
  game().Rates[2].Rate = 10;
  event({0, 4});  // 310 + 100: 10 rubles a share to every holder
  EXPECT_EQ(rate(5), 310);
  EXPECT_EQ(game().Players[1].Rubles, 5050);
  EXPECT_EQ(game().Players[2].Rubles, 5050);
  choose(2);  // 10 - 30 = -20: 20 rubles a share
  EXPECT_EQ(rate(2), 10);
  EXPECT_EQ(game().Players[1].Rubles, 4950);
  EXPECT_EQ(display.text(Ctl::Mon), "4950");
}

// At 500 ms the announcement is still running: Yes and No are ignored, but Fir4 is kept in
// PressedFirm. After the announcement a single Yes then makes firm 4 the X, so it goes from 110 to
// 80, while event firm 1 has risen to 210.
TEST_F(MarketEvent, KeysDoNothingWhileTheEventIsAnnounced) {
  random.queue({0, 0});
  const long long start = display.now();
  display.at(start + 500, [&] {
    EXPECT_EQ(game().Mode, "inproces");
    display.click(Ctl::Yes);
    display.click(Ctl::No);
    display.click(Ctl::Fir4);  // counts later as the first choice
    EXPECT_EQ(game().Mode, "inproces");
    EXPECT_EQ(game().PressedFirm, 4);
  });
  no();
  EXPECT_EQ(game().Mode, "selectX");
  EXPECT_EQ(rate(1), 210);
  yes();
  EXPECT_EQ(rate(4), 80) << "the firm pressed during the announcement is X";
}

// After X, Y and Z the mode is move.2, and the next tick starts phase 2 at guess1. Two No answers
// end it with the turn pass, which hides the notepad's labels and firm name, keeps the notepad
// itself, enables Save again and hands the move to player 2.
TEST_F(MarketEvent, TheSecondHalfFollowsAndEndsWithTheTurnPass) {
  event({0, 0});
  choose(2);
  choose(3);
  choose(4);
  ASSERT_EQ(game().Mode, "move.2");
  nextTick();
  EXPECT_EQ(game().Mode, "guess1");
  EXPECT_EQ(game().MovePhase, 2);
  EXPECT_TRUE(display.isShown(Ctl::Do2)) << "the notepad stays through the second half";
  no();
  no();
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Переход хода !");
  EXPECT_FALSE(display.isShown(Ctl::Do2));
  EXPECT_FALSE(display.isShown(Ctl::Firm1));
  EXPECT_TRUE(display.isShown(Ctl::Anons)) << "the notepad itself stays";
  EXPECT_TRUE(display.isEnabled(Ctl::Save));
  EXPECT_EQ(game().CurPlayer, 2);
}

// A No during the firm choice leaves the mode at selectX.
TEST_F(MarketEvent, NoDoesNothingInTheSelectModes) {
  event({0, 0});
  no();
  EXPECT_EQ(game().Mode, "selectX");
}

}  // namespace
}  // namespace kalvo::test
