// The player's folder shared by two running games, and the game in progress
// kept in it: two games saving at once, the folder's lock, the kept game's
// file, and a game killed while it writes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "Errors.h"
#include "FolderLock.h"
#include "KeptGameFile.h"
#include "KeptGameLock.h"
#include "Leftovers.h"
#include "RecordsFile.h"
#include "SaveFile.h"
#include "TempGameFolder.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;

// The folder of the running test, as the game is handed it.
GameFolders here;

class SharedFolder : public ::testing::Test {
 protected:
  void SetUp() override { here = folder_.folders(); }

  // Another running game: a child process that runs `work` and ends with its
  // result, 0 for success.
  static pid_t otherGame(const std::function<int()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(work());
    return pid;
  }
  static int endOf(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  }

  test::TempGameFolder folder_{test::TempGameFolder::Empty};
  const fs::path dir_ = folder_.path();
};

// A game whose every number tells it apart: `mark` in its move and rates.
GameState gameMarked(Int mark) {
  GameState game;
  game.PlayerCount = 2;
  game.CurPlayer = 2;
  game.MoveNo = mark;
  game.MovesPerPlayer = 1000;
  for (int f = 1; f <= FirmCount; ++f) {
    game.FirmNames[f] = "АО \"Фирма " + std::to_string(f) + "\"";
    game.Rates[f] = {10 + mark % 300, 10 + mark % 300};
  }
  for (int p = 1; p <= 2; ++p) {
    game.Players[p].Name = p == 1 ? "Анна" : "Борис";
    for (Int& shares : game.Players[p].Shares) shares = mark;
    game.Players[p].Rubles = 5000 + mark;
  }
  return game;
}

constexpr Int Typing = 100;

TEST_F(SharedFolder, TwoGamesReplacingOneFileAtOnceNeverFail) {
  constexpr int Writes = 300;
  const auto writer = [](char fill) {
    return [fill] {
      try {
        for (int i = 0; i < Writes; ++i)
          replaceFile(here.pathOf("saved.kvf"), "saved.kvf", std::string(4688, fill));
        return 0;
      } catch (const FileError&) {
        return 1;
      }
    };
  };
  const pid_t a = otherGame(writer('a'));
  const pid_t b = otherGame(writer('b'));
  EXPECT_EQ(endOf(a), 0);
  EXPECT_EQ(endOf(b), 0);
  const std::string bytes = readFileStart(here.pathOf("saved.kvf"), "saved.kvf", 5000);
  EXPECT_TRUE(bytes == std::string(4688, 'a') || bytes == std::string(4688, 'b'));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no new file is left behind";
}

// A game that opened its panel before the other saved still keeps the
// other's slot: the slot goes into the file as it is when saving.
TEST_F(SharedFolder, ASaveKeepsTheSlotsAnotherGameSavedMeanwhile) {
  const TSaveFile panelOfA;  // A opened its panel before there was a file
  const TSaveFile afterB =
      TSaveFile::saveSlot(here, TSaveFile(), TLevelsFile(), 2, "Борис", gameMarked(2), Typing)
          .games;
  const TSaveFile afterA =
      TSaveFile::saveSlot(here, panelOfA, TLevelsFile(), 1, "Анна", gameMarked(1), Typing).games;
  EXPECT_EQ(afterA.bytes(), TSaveFile::readFile(here).bytes());
  const TSaveFile file = TSaveFile::readFile(here);
  EXPECT_EQ(file.slotName(1), "Анна");
  EXPECT_EQ(file.slotName(2), "Борис");
  EXPECT_EQ(file.loadSlot(2).moveNo, 2);
  EXPECT_EQ(afterB.slotName(1), "") << "B saved before A";
}

// A file shorter than a record, which the panel reported when it opened,
// is replaced from the panel's copy as before.
TEST_F(SharedFolder, AShortFileIsReplacedFromThePanelsCopy) {
  std::ofstream(here.pathOf("saved.kvf"), std::ios::binary) << "too short";
  TSaveFile panel;
  panel.storeSlot(7, "Старая", gameMarked(7), Typing);
  TSaveFile::saveSlot(here, panel, TLevelsFile(), 3, "Новая", gameMarked(3), Typing);
  const TSaveFile file = TSaveFile::readFile(here);
  EXPECT_EQ(file.slotName(7), "Старая");
  EXPECT_EQ(file.slotName(3), "Новая");
}

TEST_F(SharedFolder, TwoGamesSavingAtOnceKeepBothSlots) {
  constexpr int Saves = 60;
  const auto saver = [](int slot) {
    return [slot] {
      try {
        for (int i = 1; i <= Saves; ++i)
          TSaveFile::saveSlot(here, TSaveFile(), TLevelsFile(), slot,
                              "Игра " + std::to_string(slot), gameMarked(i), Typing);
        return 0;
      } catch (const FileError&) {
        return 1;
      }
    };
  };
  const pid_t a = otherGame(saver(1));
  const pid_t b = otherGame(saver(2));
  EXPECT_EQ(endOf(a), 0);
  EXPECT_EQ(endOf(b), 0);
  const TSaveFile file = TSaveFile::readFile(here);
  for (int slot : {1, 2}) {
    EXPECT_EQ(file.slotName(slot), "Игра " + std::to_string(slot));
    EXPECT_EQ(file.loadSlot(slot).moveNo, Saves) << "slot " << slot;
  }
}

TEST_F(SharedFolder, TwoGamesEndingAtOnceKeepBothResults) {
  constexpr int Results = 40;
  const auto player = [](const char* name, int parity) {
    return [name, parity] {
      try {
        for (int i = 1; i <= Results; ++i) recordResult(here, PlayerName(name), 2 * i - parity);
        return 0;
      } catch (const FileError&) {
        return 1;
      }
    };
  };
  const pid_t a = otherGame(player("Анна", 1));
  const pid_t b = otherGame(player("Борис", 0));
  EXPECT_EQ(endOf(a), 0);
  EXPECT_EQ(endOf(b), 0);
  const TRecordTable table = readRecordsFile(here);
  for (int place = 0; place < RecordPlaces; ++place)
    EXPECT_EQ(table.places[static_cast<std::size_t>(place)].score, 2 * Results - place)
        << "place " << place + 1;
}

TEST_F(SharedFolder, TheFirstResultMakesTheFile) {
  const RecordedResult first = recordResult(here, PlayerName("Анна"), 700);
  EXPECT_TRUE(first.firstFile);
  const RecordedResult second = recordResult(here, PlayerName("Борис"), 900);
  EXPECT_FALSE(second.firstFile);
  EXPECT_EQ(second.table.places[0].name.str(), "Борис");
  EXPECT_EQ(second.table.places[1].name.str(), "Анна");
  EXPECT_EQ(encodeRecords(readRecordsFile(here)), encodeRecords(second.table));
}

TEST_F(SharedFolder, TheLockKeepsAnotherGameOutUntilItGoes) {
  {
    const FolderLock held(here);
    try {
      const FolderLock other(here, std::chrono::milliseconds(0));
      FAIL() << "the folder was taken twice";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("занята другой запущенной игрой"), std::string::npos)
          << e.what();
    }
  }
  EXPECT_NO_THROW(FolderLock(here, std::chrono::milliseconds(0)));
}

TEST_F(SharedFolder, ALockFileThatIsNoFileIsRefused) {
  for (const auto& place :
       {std::function<void()>([] { fs::create_directory(here.pathOf(FolderLockFile)); }),
        std::function<void()>(
            [] { fs::create_symlink("/dev/null", here.pathOf(FolderLockFile)); })}) {
    fs::remove_all(here.pathOf(FolderLockFile));
    place();
    EXPECT_THROW(FolderLock(here, std::chrono::milliseconds(0)), FileError);
    EXPECT_THROW(
        TSaveFile::saveSlot(here, TSaveFile(), TLevelsFile(), 1, "x", gameMarked(1), Typing),
        FileError);
    EXPECT_THROW(writeKeptGame(here, gameMarked(1), Typing), FileError);
    EXPECT_FALSE(fileExists(here.pathOf("saved.kvf"))) << "nothing is written without the lock";
    EXPECT_FALSE(fileExists(here.pathOf(KeptGameFile))) << "nor the kept game";
  }
}

// What stands in the lock's way is named in Russian, with the folder.
TEST_F(SharedFolder, TheLockSaysInRussianWhatStandsInItsWay) {
  const std::string in = "Не удаётся открыть файл kalvo2.lock в папке " + dir_.string() + ": ";
  const std::string removeIt = ". Уберите то, что лежит на месте файла или папки.";
  std::ofstream(dir_ / "plain", std::ios::binary) << "a file where a folder should be";
  fs::create_symlink(dir_ / "gone", dir_ / "saves");
  const struct {
    std::function<void()> place;
    fs::path folder;
    std::string says;
  } cases[] = {
      {[] { fs::create_directory(here.pathOf(FolderLockFile)); }, dir_,
       in + "на месте файла лежит папка" + removeIt},
      {[] { fs::create_symlink("/dev/null", here.pathOf(FolderLockFile)); }, dir_,
       in + "на месте файла лежит ссылка или в пути слишком много ссылок" + removeIt},
      {[] { ASSERT_EQ(::mkfifo(here.pathOf(FolderLockFile).c_str(), 0600), 0); }, dir_,
       in + "это не обычный файл. Уберите то, что лежит на его месте."},
      {[] {}, dir_ / "plain",
       "Не удаётся открыть файл kalvo2.lock в папке " + (dir_ / "plain").string() +
           ": в пути к файлу вместо папки лежит файл" + removeIt},
      {[] {}, dir_ / "saves",
       "Не удаётся создать папку " + (dir_ / "saves").string() +
           " для файла kalvo2.lock: имя уже занято файлом или ссылкой" + removeIt},
  };
  for (const auto& c : cases) {
    fs::remove_all(here.pathOf(FolderLockFile));
    c.place();
    try {
      const FolderLock lock(GameFolders{dir_, c.folder}, std::chrono::milliseconds(0));
      ADD_FAILURE() << "locked: " << c.says;
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.says);
    }
  }
}

// The player's folder that is gone is made again for the lock.
TEST_F(SharedFolder, TheLockMakesAMissingPlayersFolder) {
  const GameFolders gone{dir_, dir_ / "kalvo2"};
  EXPECT_NO_THROW(FolderLock(gone, std::chrono::milliseconds(0)));
  EXPECT_TRUE(fileExists(gone.pathOf(FolderLockFile)));
}

TEST_F(SharedFolder, TheLockInAReadOnlyFolderSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a folder without write permission";
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  try {
    const FolderLock lock(here, std::chrono::milliseconds(0));
    ADD_FAILURE() << "locked";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Не удаётся открыть файл kalvo2.lock в папке " + dir_.string() +
                  ": нет прав доступа. Проверьте права на файл и его папку.");
  }
  fs::permissions(dir_, fs::perms::owner_all);
}

TEST_F(SharedFolder, TheKeptGameIsAFileOfItsOwn) {
  EXPECT_EQ(readKeptGame(here), std::nullopt);
  writeKeptGame(here, gameMarked(12), Typing);
  const auto kept = readKeptGame(here);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->game.moveNo, 12);
  EXPECT_EQ(kept->game.curPlayer, 2);
  EXPECT_EQ(kept->game.players[1].Shares[6], 12);
  EXPECT_EQ(kept->game.typingInterval, Typing);
  EXPECT_FALSE(fileExists(here.pathOf("saved.kvf")));
  EXPECT_EQ(readFileStart(here.pathOf(KeptGameFile), KeptGameFile, 10000).size(), SaveFileSize);
  removeKeptGame(here);
  EXPECT_FALSE(fileExists(here.pathOf(KeptGameFile)));
  EXPECT_NO_THROW(removeKeptGame(here)) << "nothing to remove";
}

// A kept game is checked as a saved slot is, and the message names its file.
TEST_F(SharedFolder, AKeptGameThatFailsTheChecksIsAnError) {
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
    const char* says;
  };
  const std::string whole = [] {
    TSaveFile file;
    file.storeSlot(1, "x", gameMarked(5), Typing);
    return file.bytes();
  }();
  const Case cases[] = {
      {"short", [&] { return whole.substr(0, 100); }, "короче одной записи"},
      {"rate", [&] { return std::string(whole).replace(1160, 4, std::string("\x09\0\0\0", 4)); },
       "курс 9"},
      {"player", [&] { return std::string(whole).replace(184, 4, std::string("\x03\0\0\0", 4)); },
       "ходит игрок 3"},
      {"empty", [] { return std::string(); }, "короче одной записи"},
  };
  for (const Case& c : cases) {
    std::ofstream(here.pathOf(KeptGameFile), std::ios::binary | std::ios::trunc) << c.bytes();
    try {
      readKeptGame(here);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const FileError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(c.says), std::string::npos) << c.what << ": " << text;
      EXPECT_NE(text.find(KeptGameFile), std::string::npos) << c.what << ": " << text;
    }
  }
}

// A game killed at any moment of keeping its game leaves the game kept
// before whole: while one game keeps two games in turn as fast as it can,
// every read finds one of them whole, and so does the read after kill -9.
TEST_F(SharedFolder, AGameKilledWhileKeepingLeavesTheKeptGameWhole) {
  writeKeptGame(here, gameMarked(1), Typing);
  const pid_t keeper = otherGame([] {
    for (Int i = 0;; ++i) writeKeptGame(here, gameMarked(1 + i % 2), Typing);
    return 0;
  });
  const auto checkWhole = [] {
    const auto kept = readKeptGame(here);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->game.moveNo == 1 || kept->game.moveNo == 2) << kept->game.moveNo;
    EXPECT_EQ(kept->game.players[2].Shares[1], kept->game.moveNo) << "a game, not a mix of two";
  };
  for (int read = 0; read < 2000; ++read) checkWhole();
  ::kill(keeper, SIGKILL);
  EXPECT_EQ(endOf(keeper), 100 + SIGKILL);
  checkWhole();
}

// The kept game's lock is held by one program at a time, and only as long
// as that program lives: a second one learns at once that it is taken, and
// takes it once the first is killed.
TEST_F(SharedFolder, TheKeptGameIsHeldByOneRunningProgramAtATime) {
  int toParent[2];
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t owner = otherGame([&toParent] {
    KeptGameLock lock(here);
    const char taken = lock.take() ? 'y' : 'n';
    if (::write(toParent[1], &taken, 1) != 1) return 1;
    for (;;) ::pause();
  });
  char taken = 0;
  ASSERT_EQ(::read(toParent[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  KeptGameLock lock(here);
  EXPECT_FALSE(lock.take()) << "the owner runs";
  EXPECT_FALSE(lock.held());
  ::kill(owner, SIGKILL);
  EXPECT_EQ(endOf(owner), 100 + SIGKILL);
  EXPECT_TRUE(lock.take()) << "the owner is gone";
  EXPECT_TRUE(lock.take()) << "held already";
  KeptGameLock another(here);
  EXPECT_FALSE(another.take());
  lock.release();
  EXPECT_TRUE(another.take());
  ::close(toParent[0]);
  ::close(toParent[1]);
}

TEST_F(SharedFolder, AKeptGameLockThatIsNoFileIsRefused) {
  fs::create_symlink(dir_ / "elsewhere", here.pathOf(KeptGameLockFile));
  KeptGameLock lock(here);
  EXPECT_THROW(lock.take(), FileError);
  EXPECT_FALSE(fs::exists(dir_ / "elsewhere")) << "the link is not followed";
  fs::remove(here.pathOf(KeptGameLockFile));
  fs::create_directory(here.pathOf(KeptGameLockFile));
  EXPECT_THROW(lock.take(), FileError);
  EXPECT_FALSE(lock.held());
}

// A game killed in the middle of a write: the system stops it as its file
// grows past a few bytes, and its new bytes stay under their new name.
void killInTheMiddle(const std::function<void()>& write) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    write();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write ran through";
}

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

// Only the new files that the game's own writes left go: none behind a
// link, no folder, no other file, whatever its name.
TEST_F(SharedFolder, AStartRemovesOnlyWhatTheGamesKilledWritesLeft) {
  killInTheMiddle([] { writeKeptGame(here, gameMarked(3), Typing); });
  killInTheMiddle(
      [] { TSaveFile::saveSlot(here, TSaveFile(), TLevelsFile(), 2, "x", gameMarked(2), Typing); });
  killInTheMiddle([] { recordResult(here, PlayerName("Анна"), 700); });
  const std::set<std::string> stays = {
      "kalvo2.lock",
      "victim",
      "saved.kvf.0123456789abcdef.new",  // a link to the victim
      "kept.kvf.fedcba9876543210.new",   // a folder
      "saved.kvf.0123456789ABCDEF.new",
      "saved.kvf.0123456789abcde.new",
      "saved.kvf.0123456789abcdef.old",
      "notes.kvf.0123456789abcdef.new",
      "xsaved.kvf.0123456789abcdef.new",
  };
  std::ofstream(dir_ / "victim") << "precious";
  fs::create_symlink(dir_ / "victim", dir_ / "saved.kvf.0123456789abcdef.new");
  fs::create_directory(dir_ / "kept.kvf.fedcba9876543210.new");
  for (const std::string& name : stays)
    if (!fs::exists(fs::symlink_status(dir_ / name))) std::ofstream(dir_ / name) << "not ours";
  ASSERT_EQ(namesIn(dir_).size(), stays.size() + 3) << "one left by each killed write";

  removeLeftovers(here);
  EXPECT_EQ(namesIn(dir_), stays);
  EXPECT_EQ(readFileStart(dir_ / "victim", "victim", 100), "precious");
}

// A game that writes holds the folder's lock: its new file is not taken
// while it does, and goes at a start after it was killed.
TEST_F(SharedFolder, ANewFileThatAnotherGameWritesNowStays) {
  const fs::path writing = dir_ / "records.kvf.00000000000000ff.new";
  std::ofstream(writing) << "being written";
  {
    const FolderLock writer(here);
    removeLeftovers(here);
    EXPECT_TRUE(fs::exists(writing));
  }
  removeLeftovers(here);
  EXPECT_FALSE(fs::exists(writing));
}

}  // namespace
}  // namespace kalvo
