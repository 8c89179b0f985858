#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <functional>

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "Errors.h"
#include "FileSizeLimit.h"
#include "TempGameFolder.h"

namespace kalvo {
namespace {

class AtomicFile : public ::testing::Test {
 protected:
  // The names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }
  void replace(const char* gameFile, const std::string& bytes) const {
    replaceFile(dir_ / gameFile, gameFile, bytes);
  }
  std::string read(const char* name, std::size_t most = 100) const {
    return readFileStart(dir_ / name, name, most);
  }
  test::TempGameFolder folder_{test::TempGameFolder::Empty};
  const std::filesystem::path dir_ = folder_.path();
};

using Names = std::vector<std::string>;

TEST_F(AtomicFile, ReplacesTheWholeFile) {
  replace("saved.kvf", "old and long");
  replace("saved.kvf", "new");
  EXPECT_EQ(read("saved.kvf", 100), "new");
  EXPECT_EQ(read("saved.kvf", 2), "ne");
  EXPECT_EQ(names(), Names{"saved.kvf"}) << "no new file is left beside it";
}

// A disk that fills up in the middle of the new bytes: the new file goes,
// the old one stays whole, and the message says why.
TEST_F(AtomicFile, AFailedWriteLeavesTheOldFile) {
  replace("saved.kvf", "eight slots");
  try {
    const test::FileSizeLimit fullDisk(4);
    replace("saved.kvf", "lost? this is longer than four bytes");
    ADD_FAILURE() << "written past the limit";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "Не удаётся записать файл saved.kvf в папке " + dir_.string() +
                                         ": превышен предел размера файла. Снимите предел "
                                         "размера файлов, заданный игре.");
  }
  EXPECT_EQ(read("saved.kvf", 100), "eight slots");
  EXPECT_EQ(names(), Names{"saved.kvf"});
}

// A file that cannot take the new name (a folder in its place) leaves no
// new file behind either.
TEST_F(AtomicFile, AFailedRenameLeavesNoNewFile) {
  std::filesystem::create_directories(dir_ / "records.kvf" / "x");
  EXPECT_THROW(replace("records.kvf", "table"), FileError);
  EXPECT_EQ(names(), Names{"records.kvf"});
}

// Whatever lies under the names that saves once used for their new bytes
// (a link into another file, a file left by a killed save, a folder) neither
// receives the bytes nor stops the save, and is left as it was.
TEST_F(AtomicFile, TheNewFileNeverFollowsALinkNorReusesAFile) {
  std::ofstream(dir_ / "victim", std::ios::binary) << "precious";
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "saved.kvf.new");
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "records.kvf.new");
  replace("saved.kvf", "slots");
  replace("records.kvf", "table");
  EXPECT_EQ(read("victim", 100), "precious");
  EXPECT_EQ(read("saved.kvf", 100), "slots");
  EXPECT_EQ(read("records.kvf", 100), "table");
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "saved.kvf"));

  std::filesystem::remove(dir_ / "saved.kvf.new");
  std::ofstream(dir_ / "saved.kvf.new", std::ios::binary) << "left by a killed save, longer";
  replace("saved.kvf", "next");
  EXPECT_EQ(read("saved.kvf", 100), "next");
  EXPECT_EQ(read("saved.kvf.new", 100), "left by a killed save, longer");

  std::filesystem::remove(dir_ / "saved.kvf.new");
  std::filesystem::create_directories(dir_ / "saved.kvf.new" / "blocked");
  replace("saved.kvf", "after the folder");
  EXPECT_EQ(read("saved.kvf", 100), "after the folder");
  EXPECT_EQ(names(), (Names{"records.kvf", "records.kvf.new", "saved.kvf", "saved.kvf.new",
                            "victim"}));
}

// The player reads, in Russian, which file failed, the folder it lies in,
// why and what to do; never the system's English words.
TEST_F(AtomicFile, ErrorsNameTheFileItsFolderAndTheReasonInRussian) {
  std::filesystem::create_directory(dir_ / "folder.kvf");
  std::ofstream(dir_ / "big.hlp", std::ios::binary) << "0123456789";
  std::ofstream(dir_ / "plain", std::ios::binary) << "a file where a folder should be";
  std::filesystem::create_symlink(dir_ / "gone", dir_ / "saves");
  std::filesystem::create_directories(dir_ / "records.kvf" / "x");
  const std::string in = " в папке " + dir_.string();
  const struct {
    std::function<void()> act;
    std::string says;
  } cases[] = {
      {[this] { readWholeFile(dir_ / "help.hlp", "help.hlp", 100); },
       "Не удаётся открыть файл help.hlp" + in +
           ": нет такого файла или папки. Верните файл на место или переустановите игру."},
      {[this] { readWholeFile(dir_ / "folder.kvf", "folder.kvf", 100); },
       "Не удаётся открыть файл folder.kvf" + in +
           ": это не обычный файл. Верните файл на место или переустановите игру."},
      {[this] { readWholeFile(dir_ / "big.hlp", "big.hlp", 9); },
       "Файл big.hlp слишком велик: больше 0 КБ. Верните файл игры на место или переустановите "
       "игру."},
      {[this] { replace("plain/saved.kvf", "x"); },
       "Не удаётся создать файл plain/saved.kvf" + in +
           "/plain: в пути к файлу вместо папки лежит файл. Уберите то, что лежит на месте файла "
           "или папки."},
      {[this] { replace("records.kvf", "table"); },
       "Не удаётся записать файл records.kvf" + in +
           ": на месте файла лежит папка. Уберите то, что лежит на месте файла или папки."},
      // The missing folder is made; a link that leads nowhere stands in its way.
      {[this] { replace("saves/saved.kvf", "x"); },
       "Не удаётся создать папку " + (dir_ / "saves").string() +
           " для файла saves/saved.kvf: имя уже занято файлом или ссылкой. Уберите то, что "
           "лежит на месте файла или папки."},
  };
  for (const auto& c : cases) {
    try {
      c.act();
      ADD_FAILURE() << "no error for: " << c.says;
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), c.says);
    }
  }
}

// The player's folder may be gone, or could not be made when the game
// started: it is made when the file is written.
TEST_F(AtomicFile, AMissingFolderIsMadeForTheFile) {
  replace("new/deeper/saved.kvf", "slots");
  EXPECT_EQ(read("new/deeper/saved.kvf", 100), "slots");
}

// A folder the player may not write into, and one below it that cannot be
// made there, both say so. Root may write anywhere: nothing to refuse.
TEST_F(AtomicFile, AReadOnlyFolderIsNamedWithItsReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a folder without write permission";
  std::filesystem::create_directory(dir_ / "ro");
  std::filesystem::permissions(
      dir_ / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const auto errorOf = [this](const char* gameFile) -> std::string {
    try {
      replace(gameFile, "x");
    } catch (const FileError& e) {
      return e.what();
    }
    return "written";
  };
  EXPECT_EQ(errorOf("ro/kept.kvf"), "Не удаётся создать файл ro/kept.kvf в папке " +
                                        (dir_ / "ro").string() +
                                        ": нет прав доступа. Проверьте права на файл и его папку.");
  EXPECT_EQ(errorOf("ro/kalvo2/kept.kvf"),
            "Не удаётся создать папку " + (dir_ / "ro" / "kalvo2").string() +
                " для файла ro/kalvo2/kept.kvf: нет прав доступа. Проверьте права на файл и его "
                "папку.");
  std::filesystem::permissions(dir_ / "ro", std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace kalvo
