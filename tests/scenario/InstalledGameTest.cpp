// An installed game: its own files come from the data folder, the saves and
// the records go to the player's folder, and the working folder is left
// alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "GameFixture.h"
#include "SaveFile.h"

namespace kalvo::test {
namespace {

namespace fs = std::filesystem;

// Names are sorted so that two listings compare equal whatever order the directory returns.
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// WithPlayerFolder is the first base, so it is constructed first and playerFolder exists when its
// path is handed to GameFixture.
class InstalledGame : protected WithPlayerFolder, public GameFixture {
 protected:
  InstalledGame() : GameFixture(playerFolder.path()) {}
};

TEST_F(InstalledGame, ReadsItsFirmsFromTheDataFolder) {
  // The firm names come from the data folder, with no error shown.
  EXPECT_EQ(game().FirmNames[1].str(), "АО \"Фирма 1\"");
  EXPECT_TRUE(display.errors().empty());
}

TEST_F(InstalledGame, SavesAndRecordsOnlyInThePlayersFolder) {
  // The data folder listing is taken before anything is played, to compare with the listing after
  // the game ends.
  const std::vector<std::string> gameFiles = filesIn(folder.path());
  setUpGame({"Анна", "Борис"}, "1");
  ASSERT_TRUE(display.click(Ctl::Save));
  ASSERT_TRUE(display.click({Ctl::SlotButton, 3}));
  display.type({Ctl::SlotEdit, 3}, "Дома");
  ASSERT_TRUE(display.click(Ctl::SaodChange));
  // Player 2 on move 2 with the last buying question pending: the No below ends the game and
  // writes the records.
  game().MoveNo = 2;
  game().CurPlayer = 2;
  game().Mode = mode::Guess2;
  game().MovePhase = 2;
  no();
  ASSERT_EQ(game().Mode, "ending");

  EXPECT_TRUE(display.errors().empty());
  EXPECT_EQ(filesIn(playerFolder.path()),
            (std::vector<std::string>{"kalvo2.lock", "kept.lock", "records.kvf", "saved-levels.kvf",
                                      "saved.kvf"}))
      << "and the game in progress with its levels, which is forgotten at its end";
  EXPECT_EQ(TSaveFile::readFile({{}, playerFolder.path()}).slotName(3), "Дома");
  EXPECT_EQ(filesIn(folder.path()), gameFiles) << "the data folder is never written";
  // The working folder gets no save or records file either.
  for (const char* file : {"saved.kvf", "records.kvf"})
    EXPECT_FALSE(fs::exists(fs::current_path() / file)) << "nothing goes to the working folder";
}

}  // namespace
}  // namespace kalvo::test
