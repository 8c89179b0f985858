// Leaving the game is final: once it has begun, whether from the exit key or
// from a quit signal while a box is open, the handler that waited stops, no
// handler starts afterwards and nothing is written.

#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"

namespace kalvo::test {
namespace {

// A computer's market event that moves no rate beyond its limits: kind 2,
// firm 1, rising by 10, the firm named falling by 10, a random firm 2.
const std::initializer_list<int> QuietComputerEvent = {2, 0, 0, 0, 0, 1};

class Leaving : public GameFixture {
 protected:
  // The next box is answered by a quit signal reaching the game.
  void leaveInsideTheNextBox() {
    display.answerNext([&] {
      main.leaveGame();
      return Answer::Ok;
    });
  }
  bool recordsWritten() const { return std::filesystem::exists(folder.path() / "records.kvf"); }
};

TEST_F(Leaving, InsideTheLastTurnPassNeitherEndsTheGameNorWritesRecords) {
  setUpGame({Computer, Computer}, "1");
  random.queue(QuietComputerEvent);
  nextTick();
  ASSERT_EQ(display.boxes().size(), 1u);
  random.queue(QuietComputerEvent);
  leaveInsideTheNextBox();
  nextTick();

  ASSERT_EQ(display.boxes().size(), 2u);
  EXPECT_EQ(display.boxes()[1].text, "Переход хода !");
  EXPECT_TRUE(display.closed());
  EXPECT_FALSE(recordsWritten());
  EXPECT_NE(game().Mode, mode::Ending);
  EXPECT_FALSE(display.isShown(Ctl::Rec)) << "no records table";
  EXPECT_EQ(display.text(Ctl::Con), "Ход 2 из 2") << "the move is not counted";
  display.advance(10000);
  EXPECT_FALSE(recordsWritten());
  EXPECT_EQ(display.boxes().size(), 2u);
}

// A box opened by a handler that runs inside the wait for the typewriter: the
// quit signal ends the joke's handler and the market event below it, so no
// firm is asked for and the firm keys change nothing.
TEST_F(Leaving, InsideABoxInMidMoveStopsTheMove) {
  setUpGame({"Аня", "Борис"});
  nextTick();
  no();
  random.queue({0, 0, 0});  // the event: kind 0, firm 1; then the joke
  const long long start = display.now();
  leaveInsideTheNextBox();
  display.at(start + 300, [&] { display.click(Ctl::Cucumber); });
  no();  // the announcement waits for the typewriter

  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Шутка номер 1");
  EXPECT_TRUE(display.closed());
  EXPECT_EQ(game().Mode, mode::InEvent);
  EXPECT_NE(game().ConsoleLine.str(), "укажите фирму \"X\"") << "no firm is asked for";
  const Int rateOfTwo = game().Rates[2].Rate;
  display.click(Ctl::Fir2);
  display.click(Ctl::Yes);
  EXPECT_EQ(game().Rates[2].Rate, rateOfTwo);
}

// Between handlers: the move timer starts no move after it.
TEST_F(Leaving, NoHandlerRunsAfterIt) {
  setUpGame({"Аня", "Борис"});
  main.leaveGame();
  nextTick();
  EXPECT_EQ(game().Mode, mode::Move1);
  display.click(Ctl::Next);
  EXPECT_EQ(audio.opened().size(), 1u) << "only the first track, before leaving";
}

}  // namespace
}  // namespace kalvo::test
