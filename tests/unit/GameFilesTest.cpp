// Where a game file name leads once the program has chosen its two folders.

#include <gtest/gtest.h>

#include "GameData.h"
#include "GameFiles.h"
#include "NewsFile.h"
#include "RecordsFile.h"
#include "SaveFile.h"

namespace kalvo {
namespace {

// Sets both folders before each test and clears them after, so the folder choice, shared by every
// gamePath call, does not leak into other tests.
class GameFilesIn : public ::testing::Test {
 protected:
  // The installed game's folder comes first and the player's folder second.
  void SetUp() override { setGameFolders({"/usr/share/kalvo2", "/home/anna/.local/share/kalvo2"}); }
  void TearDown() override { setGameFolders({}); }
};

// Only the saved games and the records go to the player's folder; every other name resolves under
// the installed folder, with backslashes turned into separators.
TEST_F(GameFilesIn, OnlyTheSavesAndTheRecordsLiveInThePlayersFolder) {
  const struct {
    const char* gameFile;
    const char* path;
  } cases[] = {
      {SavedGamesFile, "/home/anna/.local/share/kalvo2/saved.kvf"},
      {RecordsFile, "/home/anna/.local/share/kalvo2/records.kvf"},
      {"Graph\\Tablo.bmp", "/usr/share/kalvo2/Graph/Tablo.bmp"},
      {"Audio\\7.wav", "/usr/share/kalvo2/Audio/7.wav"},
      {"help.hlp", "/usr/share/kalvo2/help.hlp"},
      {CatalogFile, "/usr/share/kalvo2/Firms.kvf"},
      {JokesFile, "/usr/share/kalvo2/Frames.kvf"},
      {NewsFile, "/usr/share/kalvo2/Events.kvf"},
      // Names are compared whole and with their case.
      {"Saved.kvf", "/usr/share/kalvo2/Saved.kvf"},
      {"Graph\\records.kvf", "/usr/share/kalvo2/Graph/records.kvf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(gamePath(c.gameFile), std::filesystem::path(c.path)) << c.gameFile;
}

// With no folders chosen, gamePath returns relative paths, which resolve against the working
// folder.
TEST_F(GameFilesIn, NoFoldersMeanTheWorkingFolder) {
  setGameFolders({});
  EXPECT_EQ(gamePath(SavedGamesFile), std::filesystem::path("saved.kvf"));
  EXPECT_EQ(gamePath("Graph\\T0.bmp"), std::filesystem::path("Graph") / "T0.bmp");
}

}  // namespace
}  // namespace kalvo
