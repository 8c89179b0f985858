#pragma once
// A game in the fake window, started up in a game folder of its own and
// ready for the first click. The firm draw takes the first six firms of the
// catalogue unless a test queues another draw before SetUp.

#include <gtest/gtest.h>

#include <string>

#include "TempGameFolder.h"
#include "TestGame.h"

namespace kalvo::test {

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
