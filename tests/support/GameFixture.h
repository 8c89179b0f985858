#pragma once
// A game in the fake window, started up and ready for the first click.

#include <gtest/gtest.h>

#include "FakeAudio.h"
#include "FakeDisplay.h"
#include "FakeHelp.h"
#include "FakeRandom.h"
#include "TMain.h"

namespace kalvo::test {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() { display.setSink(&main); }

  void SetUp() override { main.FormCreate(); }

  GameState& game() { return main.game(); }
  std::string console() const { return display.text(Ctl::Constext); }

  // Lets the typewriter finish the line it is typing.
  void typeOut() { main.WaitForTyping(); }

  FakeDisplay display;
  FakeRandom random;
  FakeAudio audio;
  FakeHelp help;
  TMain main{display, audio, help, random};
};

}  // namespace kalvo::test
