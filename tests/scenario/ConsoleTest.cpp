// The console types its line letter by letter; digits, erase and the
// currency switch act on it as a player presses them.

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

// Each test sets a line in ConsoleLine and lets the display's clock run; the typewriter shows one
// more character of it at each timer tick.
class Console : public GameFixture {
 protected:
  // Pager starts the typing. It does not write the display itself, so the old text stays until the
  // first tick.
  void say(const std::string& line) {
    game().ConsoleLine = line;
    main.Pager();
  }
  // Presses a digit key and lets one typewriter tick pass.
  void pressDigit(int d) {
    main.Click(digitKey(d));
    // At the default timer interval one tick is 100 ms, which is why the typing tests advance 100
    // per character.
    display.advance(100);
  }
};

TEST_F(Console, TypesOneCharacterPerTickInCapitals) {
  display.setText(Ctl::Constext, "old");
  say("Ход игрока");
  EXPECT_EQ(console(), "OLD") << "the display keeps its text until the first tick";
  EXPECT_EQ(main.rooms().console.state().Typing, 1);

  // One entry for each of the ten characters, the blank included; Typing is still 1 before every
  // tick, even the last one.
  const char* expected[] = {"Х", "ХО", "ХОД", "ХОД ", "ХОД И", "ХОД ИГ",
                            "ХОД ИГР", "ХОД ИГРО", "ХОД ИГРОК", "ХОД ИГРОКА"};
  for (const char* shown : expected) {
    EXPECT_EQ(main.rooms().console.state().Typing, 1);
    display.advance(100);
    EXPECT_EQ(console(), shown);
  }
  EXPECT_EQ(main.rooms().console.state().Typing, 0)
      << "the tick that shows the whole line ends the typing";
  // A further second of ticks changes nothing once Typing is 0.
  display.advance(1000);
  EXPECT_EQ(console(), "ХОД ИГРОКА");
}

// Blanks are not skipped: with four characters, three ticks leave Typing at 1, and the fourth tick
// shows the last blank and stops.
TEST_F(Console, TrailingBlanksTakeATickEach) {
  say("ab  ");
  display.advance(300);
  EXPECT_EQ(main.rooms().console.state().Typing, 1);
  display.advance(100);
  EXPECT_EQ(console(), "AB  ");
  EXPECT_EQ(main.rooms().console.state().Typing, 0);
}

// An empty line needs no tick: the display is cleared and Typing is 0 as soon as Pager returns.
TEST_F(Console, AnEmptyLineClearsTheDisplayAtOnce) {
  display.setText(Ctl::Constext, "12");
  say("");
  EXPECT_EQ(console(), "");
  EXPECT_EQ(main.rooms().console.state().Typing, 0);
}

TEST_F(Console, TypingSpeedFollowsTheTimerInterval) {
  // At a 10 ms interval the three characters take 3 x 10 = 30 ms.
  display.setTimerInterval(Ctl::Timer2, 10);  // speed 1
  say("abc");
  display.advance(30);
  EXPECT_EQ(console(), "ABC");
}

TEST_F(Console, WaitForTypingReturnsWithTheWholeLineShown) {
  say("Переход");
  const long long start = display.now();
  main.WaitForTyping();
  EXPECT_EQ(console(), "ПЕРЕХОД");
  EXPECT_EQ(main.rooms().console.state().Typing, 0);
  // WaitForTyping moves the clock itself: seven characters at 100 ms each gives 700.
  EXPECT_EQ(display.now() - start, 7 * 100);
}

TEST_F(Console, WaitForTypingLetsClicksRunAndEndsWhenTheLineIsGone) {
  display.setEnabled(Ctl::Rst, true);
  say("Переход хода !");
  // The erase at 250 comes between two ticks and clears the line; the tick at 300 finds nothing to
  // type and ends the wait.
  display.at(250, [&] { display.click(Ctl::Rst); });
  main.WaitForTyping();
  EXPECT_EQ(console(), "");
  EXPECT_EQ(main.rooms().console.state().Typing, 0);
  EXPECT_EQ(display.now(), 300) << "the tick after the erase ends the wait";
}

// A digit pressed after a question line replaces the whole line rather than appending to it.
TEST_F(Console, ADigitReplacesAQuestion) {
  say("Сколько акций ?");
  typeOut();
  pressDigit(5);
  EXPECT_EQ(game().ConsoleLine, "5");
  EXPECT_EQ(console(), "5");
}

// Each pressDigit lets a tick pass, so the previous digit is already shown and the next one
// extends it; compare the test below, which skips the tick.
TEST_F(Console, ADigitExtendsANumber) {
  pressDigit(1);
  pressDigit(2);
  pressDigit(3);
  EXPECT_EQ(game().ConsoleLine, "123");
  // After the third digit the whole line is typed again, which takes 3 ticks of 100 ms.
  display.advance(300);
  EXPECT_EQ(console(), "123");
}

TEST_F(Console, ASecondDigitBeforeTheFirstIsShownStartsAgain) {
  main.Click(digitKey(4));  // the display is still empty: not a number
  main.Click(digitKey(7));
  EXPECT_EQ(game().ConsoleLine, "7");
}

// The line stops at 30 characters and still begins with the first digits typed.
TEST_F(Console, ThirtyOneDigitsLeaveThirty) {
  for (int i = 0; i < 31; ++i) pressDigit(i % 10);
  EXPECT_EQ(game().ConsoleLine.length(), 30);
  EXPECT_EQ(game().ConsoleLine.str().substr(0, 3), "012");
  typeOut();
  EXPECT_EQ(console(), game().ConsoleLine.str()) << "the line is typed again unchanged";
}

// The digit is appended to ConsoleLine ("12"), not to whatever the display holds.
TEST_F(Console, ADigitAfterATransferredValueExtendsTheTypedLine) {
  pressDigit(1);
  pressDigit(2);
  typeOut();
  display.setText(Ctl::Constext, "-15");  // the calculator writes the display only
  pressDigit(3);
  EXPECT_EQ(game().ConsoleLine, "123");
  typeOut();
  EXPECT_EQ(console(), "123");
}

// Three ticks show the first three letters. The erase then clears both the display and
// ConsoleLine, so the typewriter has nothing left to type.
TEST_F(Console, EraseWhileTypingLeavesTheDisplayEmpty) {
  say("Какой фирмы ?");
  display.advance(300);
  ASSERT_EQ(console(), "КАК");
  main.Click(Ctl::Rst);
  EXPECT_EQ(console(), "");
  display.advance(2000);
  EXPECT_EQ(console(), "") << "the typewriter does not bring the line back";
  EXPECT_EQ(game().ConsoleLine, "");
}

// display.click returns false for a disabled control and passes nothing on; the other tests call
// main.Click, which does not check this.
TEST_F(Console, TheKeysReachTheConsoleOnlyWhenEnabled) {
  EXPECT_FALSE(display.click(Ctl::K5)) << "the digit keys are disabled before a game";
  display.setEnabled(Ctl::K5, true);
  display.setEnabled(Ctl::Rst, true);
  EXPECT_TRUE(display.click(Ctl::K5));
  EXPECT_EQ(game().ConsoleLine, "5");
  EXPECT_TRUE(display.click(Ctl::Rst));
  EXPECT_EQ(game().ConsoleLine, "");
}

// Player 2 is current, with a negative ruble balance and a distinct currency amount, so the Mon
// text shows which of the two is displayed.
class CurrencySwitch : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game().PlayerCount = 2;
    game().CurPlayer = 2;
    game().Players[2].Rubles = -250;
    game().Players[2].Currency = 300000;
  }
};

TEST_F(CurrencySwitch, DoesNothingBeforeAGameExists) {
  // In these pre-game modes, pressing and releasing the switch leaves both texts empty.
  for (std::string_view m : {mode::Begin, mode::MainMenu, mode::HowPlayers, mode::EnterPlayers}) {
    game().Mode = m;
    display.press(Ctl::Pontomon);
    EXPECT_EQ(display.text(Ctl::Mon), "") << m;
    EXPECT_EQ(display.text(Ctl::Pontomon), "") << m;
    display.release(Ctl::Pontomon);
    EXPECT_EQ(display.text(Ctl::Mon), "") << m;
  }
}

TEST_F(CurrencySwitch, ShowsTheCurrencyWhileHeld) {
  // These modes include the save panel. Holding the switch shows the currency label and amount;
  // releasing it brings back the rubles.
  for (std::string_view m : {mode::Move1, mode::Guess1, mode::StartingMove, mode::Save}) {
    game().Mode = m;
    display.press(Ctl::Pontomon);
    EXPECT_EQ(display.text(Ctl::Pontomon), "^ ВАЛЮТА ^") << m;
    EXPECT_EQ(display.text(Ctl::Mon), "300000") << m;
    display.release(Ctl::Pontomon);
    EXPECT_EQ(display.text(Ctl::Pontomon), "^ РУБЛИ ^") << m;
    EXPECT_EQ(display.text(Ctl::Mon), "-250") << m;
  }
}

TEST_F(CurrencySwitch, ShowsNothingWhenNoPlayerExistsYet) {
  // With CurPlayer 0 there is no player to show, and pressing reports no error.
  game().Mode = mode::Load;  // the load panel opened before any game
  game().CurPlayer = 0;
  display.press(Ctl::Pontomon);
  EXPECT_EQ(display.text(Ctl::Mon), "");
  EXPECT_TRUE(display.errors().empty());
}

TEST_F(CurrencySwitch, ComparesTheModeExactly) {
  // Because the mode differs in case, it is not treated as a pre-game mode, and the switch acts.
  game().Mode = "Begin";  // not "begin"
  display.press(Ctl::Pontomon);
  EXPECT_EQ(display.text(Ctl::Pontomon), "^ ВАЛЮТА ^");
}

}  // namespace
}  // namespace kalvo::test
