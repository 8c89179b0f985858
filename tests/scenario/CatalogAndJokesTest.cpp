// The jokes and the firm catalogue read at start-up, and the six firms in play.

#include <gtest/gtest.h>

#include "Errors.h"
#include "GameFixture.h"

namespace kalvo::test {
namespace {

// Each test queues the firm draw itself before the game starts, since start-up takes that draw.
class CatalogAndJokes : public GameFixture {
 protected:
  // Left empty so the game does not start before a test has queued its draw or changed its files.
  void SetUp() override {}  // each test starts the game itself
  void startWithFirstFirm(int first) {
    // The draw is zero-based: first - 1 picks catalogue entry `first`, and the six firms run on
    // from it, so 21 gives entries 21 to 26.
    random.queue({first - 1});
    GameFixture::SetUp();
  }
};

TEST_F(CatalogAndJokes, DrawsSixConsecutiveFirmsFromTheFirstEntry) {
  startWithFirstFirm(1);
  EXPECT_EQ(random.reseeds(), 1) << "seeded from the clock before the draw";
  for (int f = 1; f <= FirmCount; ++f)
    EXPECT_EQ(game().FirmNames[f], "АО \"Фирма " + std::to_string(f) + "\"");
}

TEST_F(CatalogAndJokes, DrawsUpToTheLastEntry) {
  startWithFirstFirm(21);
  EXPECT_EQ(game().FirmNames[1], "АО \"Фирма 21\"");
  EXPECT_EQ(game().FirmNames[6], "АО \"Фирма 26\"");
}

TEST_F(CatalogAndJokes, ReadsEveryJokeAndCatalogueEntry) {
  startWithFirstFirm(1);
  EXPECT_EQ(main.rooms().helpJokesAndExit.state().Jokes[1], "Шутка номер 1");
  EXPECT_EQ(main.rooms().helpJokesAndExit.state().Jokes[210], "Шутка номер 210");
  EXPECT_EQ(game().FirmCatalog[26], "АО \"Фирма 26\"");
}

TEST_F(CatalogAndJokes, AShortCatalogueLeavesEmptyNames) {
  folder.writeLines("Firms.kvf", {"АО \"Один\"", "АО \"Два\""});
  // An empty Frames.kvf leaves Jokes[1] empty, and a two-entry Firms.kvf leaves every firm name
  // from the third on empty.
  folder.write("Frames.kvf", "");
  startWithFirstFirm(1);
  EXPECT_EQ(game().FirmNames[2], "АО \"Два\"");
  EXPECT_EQ(game().FirmNames[3], "");
  EXPECT_EQ(main.rooms().helpJokesAndExit.state().Jokes[1], "");
}

TEST_F(CatalogAndJokes, AMissingFileStopsTheStartNamingIt) {
  for (const char* file : {"Frames.kvf", "Firms.kvf"}) {
    // A fresh folder for each file, so each start misses exactly one file.
    TempGameFolder own;
    own.remove(file);
    FakeGame g{own.folders()};
    try {
      g.startUp();
      ADD_FAILURE() << "started without " << file;
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    // startUp throws before the setup rows are made, so none exist after the failure.
    EXPECT_FALSE(g.display.exists({Ctl::PlayerKindGroup, 1})) << "the setup rows are not created";
  }
}

}  // namespace
}  // namespace kalvo::test
