#pragma once
// A game in the fake window, started up in a game folder of its own and
// ready for the first click. The firm draw takes the first six firms of the
// catalogue unless a test queues another draw before SetUp.

#include <gtest/gtest.h>

#include "FakeAudio.h"
#include "FakeDisplay.h"
#include "FakeHelp.h"
#include "FakeRandom.h"
#include "GameFolder.h"
#include "TMain.h"

namespace kalvo::test {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() { display.setSink(&main); }

  void SetUp() override {
    if (random.exhausted()) random.queue({0});
    main.FormCreate();
  }

  GameState& game() { return main.game(); }
  std::string console() const { return display.text(Ctl::Constext); }

  // Lets the typewriter finish the line it is typing.
  void typeOut() { main.WaitForTyping(); }

  GameFolder folder;
  FakeDisplay display;
  FakeRandom random;
  FakeAudio audio;
  FakeHelp help;
  TMain main{display, audio, help, random};
};

}  // namespace kalvo::test
