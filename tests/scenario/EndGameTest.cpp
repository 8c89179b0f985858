// The end of the game: valuation, the winner and the records screen.

#include <gtest/gtest.h>

#include <filesystem>

#include "BoundedRead.h"
#include "GameFixture.h"
#include "RecordsFile.h"

namespace kalvo::test {
namespace {

// Player 3 is current on move 3, so answering No to the last buying question ends the game.
class EndGame : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    setUpGame({"Анна", "Борис", "Вера"}, "1");
    game().MoveNo = 3;
    game().CurPlayer = 3;
  }
  // No to the last buying question of the last move.
  void end() {
    // Guess2 with MovePhase 2 is the last buying question of the move.
    game().Mode = mode::Guess2;
    game().MovePhase = 2;
    no();
  }
};

TEST_F(EndGame, ValuesEveryFortuneAndShowsTheRecords) {
  game().Players[2].Currency = 3;  // 5000 + 6 x 5 x 110 + 300 = 8600
  game().Players[3].Rubles = 100;
  end();
  EXPECT_EQ(game().Mode, "ending");
  // Player 1 holds no currency, so the value is 5000 + 6 x 5 x 110 = 8300.
  EXPECT_EQ(game().Players[1].Rubles, 8300);
  EXPECT_EQ(game().Players[2].Rubles, 8600);
  EXPECT_EQ(game().Players[2].Currency, 0);
  EXPECT_EQ(game().Players[2].Shares[4], 5) << "the shares stay";
  EXPECT_TRUE(display.isShown(Ctl::Rec));
  EXPECT_EQ(display.state(Ctl::RecIm).picture, "Graph\\End.jpg");
  EXPECT_EQ(display.text(Ctl::RecMan), "Борис");
  EXPECT_EQ(display.text(Ctl::Rec1), "Борис - 8600 руб.");
  EXPECT_EQ(display.text(Ctl::Rec2), "-") << "a first records file shows one line";

  const TRecordTable table = readRecordsFile(folder.folders());
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "records.kvf"), 88u);
  EXPECT_EQ(table.places[0].name, "Борис");
  EXPECT_EQ(table.places[1].score, 0);
}

// Both players end with 7000 + 3300 = 10300, above player 1's 8300. Player 2 wins because he has
// the lower number.
TEST_F(EndGame, ATieGoesToTheLowerNumber) {
  game().Players[2].Rubles = 7000;
  game().Players[3].Rubles = 7000;
  end();
  EXPECT_EQ(display.text(Ctl::RecMan), "Борис");
}

TEST_F(EndGame, EntersTheWinnerIntoAnExistingTable) {
  TRecordTable table;
  table.places[0] = {"Старый", 20000};
  // The filler bytes must come through the rewrite unchanged, as checked below.
  table.filler = {'a', 'b', 'c'};
  writeRecordsFile(folder.folders(), table);
  end();
  EXPECT_EQ(display.text(Ctl::Rec1), "Старый - 20000 руб.");
  EXPECT_EQ(display.text(Ctl::Rec2), "Анна - 8300 руб.");
  EXPECT_EQ(display.text(Ctl::Rec3), " - 0 руб.") << "empty places show their zero";
  const TRecordTable after = readRecordsFile(folder.folders());
  EXPECT_EQ(after.places[1].name, "Анна");
  EXPECT_EQ(after.filler, table.filler);
}

TEST_F(EndGame, AFortuneBeyondThirtyTwoBitsIsKeptAsTheLargest) {
  game().Players[1].Currency = 50000000;  // 5 000 000 000 rubles
  end();
  // A sum beyond the 32-bit range is stored as 2147483647, both in Rubles and on the records
  // screen.
  EXPECT_EQ(game().Players[1].Rubles, 2147483647);
  EXPECT_EQ(display.text(Ctl::Rec1), "Анна - 2147483647 руб.");
}

TEST_F(EndGame, AShortRecordsFileIsReportedAndLeftAlone) {
  // Five bytes cannot hold a table, so there is one error naming the file, no records line, and
  // the file stays as it was.
  folder.write("records.kvf", "short");
  end();
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_NE(display.errors()[0].find("records.kvf"), std::string::npos);
  EXPECT_EQ(display.text(Ctl::RecMan), "Анна") << "the winner is shown all the same";
  EXPECT_EQ(display.text(Ctl::Rec1), "-");
  EXPECT_EQ(folder.read("records.kvf"), "short");
}

TEST_F(EndGame, AMissingPictureIsShownAndTheRecordsComeAllTheSame) {
  // The failed picture gives one error naming it, but the game still ends, the records file is
  // written and the records are shown.
  display.failFile("Graph\\End.jpg");
  end();
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_NE(display.errors()[0].find("End.jpg"), std::string::npos);
  EXPECT_EQ(game().Mode, "ending");
  EXPECT_TRUE(display.isShown(Ctl::Rec)) << "on the bare panel";
  EXPECT_TRUE(fileExists(folder.path() / "records.kvf"));
  EXPECT_EQ(display.text(Ctl::Rec1), "Анна - 8300 руб.");
}

// Once the mode is "ending", neither a timer tick nor the Yes and No keys change it.
TEST_F(EndGame, NothingActsAfterTheEnd) {
  end();
  nextTick();
  display.click(Ctl::Yes);
  display.click(Ctl::No);
  EXPECT_EQ(game().Mode, "ending");
}

}  // namespace
}  // namespace kalvo::test
