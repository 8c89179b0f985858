#pragma once
// A game in the fake window, started up in a game folder of its own and
// ready for the first click. The firm draw takes the first six firms of the
// catalogue unless a test queues another draw before SetUp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeAudio.h"
#include "FakeDisplay.h"
#include "FakeHelp.h"
#include "FakeRandom.h"
#include "TMain.h"
#include "TempGameFolder.h"

namespace kalvo::test {

// One run of the program in the fake window: the fakes and the game wired
// together, with its files in `folders`.
struct FakeGame {
  explicit FakeGame(const GameFolders& folders) : main{display, audio, help, random, folders} {
    display.setSink(&main);
  }
  FakeGame(const FakeGame&) = delete;
  FakeGame& operator=(const FakeGame&) = delete;

  // The window's start-up; the firm draw takes the first six firms of the
  // catalogue unless another draw is queued.
  void startUp() {
    if (random.exhausted()) random.queue({0});
    main.FormCreate();
  }

  // The calendar's first date, drawn 100 ms after a game starts: 15 . 3 . 2002.
  static constexpr std::initializer_list<int> CalendarStart = {2, 14};

  // Presses the start key, enters the number of seats, fills the setup
  // panel (a name for a human, none for the computer) and takes it: the
  // game then waits in "move.1" for its first move.
  void setUpGame(const std::vector<const char*>& seats, const std::string& moves = "35") {
    ASSERT_TRUE(display.click(Ctl::Onn));
    main.WaitForTyping();
    ASSERT_TRUE(display.click(digitKey(static_cast<int>(seats.size()))));
    display.advance(100);
    ASSERT_TRUE(display.click(Ctl::Yes));
    for (int seat = 1; seat <= static_cast<int>(seats.size()); ++seat) {
      const char* name = seats[static_cast<std::size_t>(seat - 1)];
      display.choose({Ctl::PlayerKindGroup, seat}, name ? 1 : 0);
      if (name) display.type({Ctl::PlayerNameEdit, seat}, name);
    }
    display.type(Ctl::Ma, moves);
    // Just after a tick of the move timer, so that the calendar's first
    // date comes before the first move and takes its draws first.
    display.advance(2500 - static_cast<int>(display.now() % 2500) + 1);
    random.queue(CalendarStart);
    ASSERT_TRUE(display.click(Ctl::Yes));
    ASSERT_EQ(main.game().Mode, "move.1");
  }

  FakeDisplay display;
  FakeRandom random;
  FakeAudio audio;
  FakeHelp help;
  TMain main;
};

// The folder comes first, so that the game can be handed it.
struct WithTempGameFolder {
  TempGameFolder folder;
};

class GameFixture : public ::testing::Test, protected WithTempGameFolder, protected FakeGame {
 protected:
  GameFixture() : FakeGame(folder.folders()) {}
  // An installed game: its own files in the test's folder, the saves and
  // the records in `player`.
  explicit GameFixture(const std::filesystem::path& player) : FakeGame({folder.path(), player}) {}

  void SetUp() override { startUp(); }

  GameState& game() { return main.game(); }
  std::string console() const { return display.text(Ctl::Constext); }

  // Lets the typewriter finish the line it is typing.
  void typeOut() { main.WaitForTyping(); }

  // Seats for setUpGame: a name for a human, the computer for Computer.
  static constexpr const char* Computer = nullptr;

  // Lets the move timer start the next move.
  void nextTick() { display.advance(2500); }

  // A human at the keys: an answer, a firm button, a number on the keypad.
  void yes() { ASSERT_TRUE(display.click(Ctl::Yes)); }
  void no() { ASSERT_TRUE(display.click(Ctl::No)); }
  void firm(int f) { ASSERT_TRUE(display.click(firmButton(f))); }
  void enter(const std::string& digits) {
    for (char d : digits) {
      ASSERT_TRUE(display.click(digitKey(d - '0')));
      display.advance(display.timerInterval(Ctl::Timer2));
    }
    typeOut();
  }
};

}  // namespace kalvo::test
