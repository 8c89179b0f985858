// The levels of the computer seats go wherever the game goes: into a save
// and back out of it, into the kept game and back. The saved games' file
// stays the record it always was; the levels lie beside it, and a file of
// levels that cannot be taken is told of once and leaves the seats at the
// rule.

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "KeptGameFile.h"
#include "LevelsFile.h"
#include "SaveFile.h"

namespace kalvo::test {
namespace {

using L = ComputerLevel;

class LevelsKept : public GameFixture {
 protected:
  // Three seats chosen in the setup: a strong computer, Анна, a beginner.
  void setUpWithLevels() {
    setUpGame({.seats = {{Seat::Kind::Computer, {}, L::Strong},
                         {Seat::Kind::Human, "Анна"},
                         {Seat::Kind::Computer, {}, L::Beginner}},
               .beforeStart = justAfterAMoveTick(display, random)});
    ASSERT_EQ(levelsOf(game()), (std::vector<L>{L::Strong, L::Rule, L::Beginner}));
  }

  void saveInto(int slot) {
    ASSERT_TRUE(display.click(Ctl::Save));
    ASSERT_TRUE(display.click({Ctl::SlotButton, slot}));
    display.type({Ctl::SlotEdit, slot}, "Уровни");
    ASSERT_TRUE(display.click(Ctl::SaodChange));
    ASSERT_TRUE(display.errors().empty()) << display.errors()[0];
  }

  // The player leaves this program with the exit key.
  void leave() {
    display.answerNext(Answer::Yes);
    ASSERT_TRUE(display.click(Ctl::Exitt));
    ASSERT_TRUE(display.closed());
  }

  // Another run in the same folder loads the slot.
  void load(FakeGame& next, int slot) {
    leave();
    next.startUp();
    ASSERT_TRUE(next.display.click(Ctl::Save));
    ASSERT_TRUE(next.display.click({Ctl::SlotButton, slot}));
    ASSERT_TRUE(next.display.click(Ctl::SaodChange));
    ASSERT_EQ(next.main.game().Mode, "move.1");
  }

  static std::vector<L> levelsOf(const GameState& g) {
    std::vector<L> levels;
    for (int seat = 1; seat <= g.PlayerCount; ++seat) levels.push_back(g.Levels[seat]);
    return levels;
  }

  // What the player is told of a levels file that cannot be taken.
  std::string ignored(const char* file, const std::string& why, const char* whose) const {
    return std::string("Уровни компьютеров ") + whose + " не прочитаны из файла " + file +
           " в папке " + folder.path().string() + ": " + why;
  }
};

TEST_F(LevelsKept, ASaveAndALoadKeepEachSeatsLevel) {
  setUpWithLevels();
  saveInto(2);
  TSaveFile record;
  record.storeSlot(2, "Уровни", game(), display.timerInterval(Ctl::Timer2));
  EXPECT_EQ(folder.read(SavedGamesFile), record.bytes())
      << "saved.kvf is byte for byte what the game always wrote";
  EXPECT_EQ(folder.read(SavedLevelsFile).size(), LevelsFileSize);

  FakeGame next{folder.folders()};
  load(next, 2);
  EXPECT_EQ(levelsOf(next.main.game()), (std::vector<L>{L::Strong, L::Rule, L::Beginner}));
  EXPECT_TRUE(next.display.errors().empty()) << next.display.errors()[0];
}

TEST_F(LevelsKept, AGameSavedWithoutLevelsPlaysAtTheRule) {
  setUpWithLevels();
  TSaveFile old;  // as a program that keeps no levels saves it
  old.storeSlot(5, "Старая", game(), 100);
  old.writeFile(folder.folders());

  FakeGame next{folder.folders()};
  load(next, 5);
  EXPECT_EQ(levelsOf(next.main.game()), (std::vector<L>{L::Rule, L::Rule, L::Rule}));
  EXPECT_TRUE(next.display.errors().empty()) << "an old save is no fault";
}

// The entry of a slot saved over by a program that keeps no levels belongs
// to the game that was there before: the new game plays at the rule.
TEST_F(LevelsKept, ASlotSavedOverByAnotherProgramPlaysAtTheRule) {
  setUpWithLevels();
  saveInto(3);
  TSaveFile file = TSaveFile::readFile(folder.folders());
  GameState other = game();  // as another program saves it
  other.MoveNo = 2;
  file.storeSlot(3, "Другая", other, 100);
  file.writeFile(folder.folders());

  FakeGame next{folder.folders()};
  load(next, 3);
  EXPECT_EQ(next.main.game().MoveNo, 2);
  EXPECT_EQ(levelsOf(next.main.game()), (std::vector<L>{L::Rule, L::Rule, L::Rule}));
  EXPECT_TRUE(next.display.errors().empty());
}

// A levels file that cannot be taken is told of once, however often the
// panel opens; the saved games load as ever, at the rule, and nothing
// writes over saved.kvf until the player saves, which mends the levels.
TEST_F(LevelsKept, ABrokenLevelsFileIsToldOnceAndTheGamesLoadAtTheRule) {
  setUpWithLevels();
  saveInto(2);
  std::string levels = folder.read(SavedLevelsFile);
  levels[30] = static_cast<char>(levels[30] ^ 1);
  folder.write(SavedLevelsFile, levels);
  const std::string games = folder.read(SavedGamesFile);
  leave();

  FakeGame next{folder.folders()};
  next.startUp();
  FakeDisplay& d = next.display;
  ASSERT_TRUE(d.click(Ctl::Save));
  ASSERT_EQ(d.errors().size(), 1u);
  EXPECT_EQ(d.errors()[0],
            ignored(SavedLevelsFile, "не сходится контрольная сумма", "в сохранённых играх") +
                ". Компьютеры этих игр играют на уровне «обычный».");
  EXPECT_TRUE(d.exists({Ctl::SlotEdit, 2})) << "the games are listed";
  ASSERT_TRUE(d.click(Ctl::Back));
  ASSERT_TRUE(d.click(Ctl::Save));
  EXPECT_EQ(d.errors().size(), 1u) << "told once";
  ASSERT_TRUE(d.click({Ctl::SlotButton, 2}));
  ASSERT_TRUE(d.click(Ctl::SaodChange));
  EXPECT_EQ(levelsOf(next.main.game()), (std::vector<L>{L::Rule, L::Rule, L::Rule}));
  EXPECT_EQ(folder.read(SavedGamesFile), games);
  EXPECT_EQ(folder.read(SavedLevelsFile), levels) << "read, never written";

  next.main.game().Levels[3] = L::Strong;  // as a level the game could have
  ASSERT_TRUE(d.click(Ctl::Save));
  EXPECT_EQ(d.errors().size(), 1u) << "still once";
  ASSERT_TRUE(d.click({Ctl::SlotButton, 6}));
  ASSERT_TRUE(d.click(Ctl::SaodChange));
  const TSaveFile after = TSaveFile::readFile(folder.folders());
  EXPECT_EQ(after.loadSlot(2), TSaveFile::decode(games).loadSlot(2)) << "the other slots stay";
  const LevelsRead mended = readLevelsFile(folder.folders(), SavedLevelsFile);
  EXPECT_EQ(mended.fault, "");
  EXPECT_EQ(mended.levels.levelsOf(6, after.fingerprint(6))[3], L::Strong);
}

TEST_F(LevelsKept, TheKeptGameKeepsEachSeatsLevel) {
  setUpWithLevels();  // kept from the start of the first move
  EXPECT_EQ(readKeptGame(folder.folders())->game.levels[1], L::Strong);
  main.leaveGame();  // as a signal leaves it: kept

  FakeGame next{folder.folders()};
  next.startUpAnsweringTheKeptGame(Answer::Yes);
  EXPECT_EQ(next.main.game().Mode, "move.1");
  EXPECT_EQ(levelsOf(next.main.game()), (std::vector<L>{L::Strong, L::Rule, L::Beginner}));
  EXPECT_TRUE(next.display.errors().empty());
}

TEST_F(LevelsKept, BrokenKeptLevelsAreToldAndTheGameGoesOnAtTheRule) {
  setUpWithLevels();
  main.leaveGame();  // as a signal leaves it: kept
  folder.write(KeptLevelsFile, "KLVL");

  FakeGame next{folder.folders()};
  next.startUpAnsweringTheKeptGame(Answer::Yes);
  ASSERT_EQ(next.display.errors().size(), 1u);
  EXPECT_EQ(next.display.errors()[0],
            ignored(KeptLevelsFile, "длина файла не 108 байт, а 4", "прерванной игры") +
                ". Компьютеры в ней играют на уровне «обычный».");
  EXPECT_EQ(next.main.game().Mode, "move.1");
  EXPECT_EQ(levelsOf(next.main.game()), (std::vector<L>{L::Rule, L::Rule, L::Rule}));
  EXPECT_EQ(readLevelsFile(folder.folders(), KeptLevelsFile).fault, "")
      << "kept again, whole, as the game goes on";
}

TEST_F(LevelsKept, AForgottenKeptGameTakesItsLevelsWithIt) {
  setUpWithLevels();
  main.leaveGame();
  ASSERT_FALSE(folder.read(KeptLevelsFile).empty());

  FakeGame next{folder.folders()};
  next.startUpAnsweringTheKeptGame(Answer::No);
  EXPECT_EQ(folder.read(KeptGameFile), "");
  EXPECT_EQ(folder.read(KeptLevelsFile), "");
}

}  // namespace
}  // namespace kalvo::test
