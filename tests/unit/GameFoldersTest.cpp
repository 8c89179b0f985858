// Where a game file name leads once the program has chosen its two folders.

#include <gtest/gtest.h>

#include "CatalogAndJokes.h"
#include "FolderLock.h"
#include "GameFolders.h"
#include "KeptGameFile.h"
#include "KeptGameLock.h"
#include "LevelsFile.h"
#include "NewsFile.h"
#include "RecordsFile.h"
#include "SaveFile.h"

namespace kalvo {
namespace {

TEST(GameFolders, OnlyTheSavesAndTheRecordsLiveInThePlayersFolder) {
  // Holds the two folders in a value: the installed one first, the player's second. pathOf uses
  // only this object, unlike gamePath, which reads the folders set by setGameFolders.
  const GameFolders installed{"/usr/share/kalvo2", "/home/anna/.local/share/kalvo2"};
  const struct {
    const char* gameFile;
    const char* path;
  } cases[] = {
      {SavedGamesFile, "/home/anna/.local/share/kalvo2/saved.kvf"},
      {RecordsFile, "/home/anna/.local/share/kalvo2/records.kvf"},
      {KeptGameFile, "/home/anna/.local/share/kalvo2/kept.kvf"},
      {SavedLevelsFile, "/home/anna/.local/share/kalvo2/saved-levels.kvf"},
      {KeptLevelsFile, "/home/anna/.local/share/kalvo2/kept-levels.kvf"},
      {FolderLockFile, "/home/anna/.local/share/kalvo2/kalvo2.lock"},
      {KeptGameLockFile, "/home/anna/.local/share/kalvo2/kept.lock"},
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
  // The saves, the records, the kept game, both level files and both lock files resolve to the
  // player's folder; all other names resolve to the installed folder.
  for (const auto& c : cases)
    EXPECT_EQ(installed.pathOf(c.gameFile), std::filesystem::path(c.path)) << c.gameFile;
}

TEST(GameFolders, AGameFileIsFoundInTheFolderItIsAskedIn) {
  // pathIn joins the folder with the name and turns every backslash into the separator, nested
  // folders such as @2x included.
  EXPECT_EQ(pathIn("/opt/kalvo2", "Graph\\@2x\\T0.png"), "/opt/kalvo2/Graph/@2x/T0.png");
  EXPECT_EQ(pathIn("/opt/kalvo2", "saved.kvf"), "/opt/kalvo2/saved.kvf");
}

}  // namespace
}  // namespace kalvo
