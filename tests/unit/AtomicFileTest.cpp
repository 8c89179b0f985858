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

namespace kalvo {
namespace {

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("kalvo2-atomic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }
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
  std::filesystem::path dir_;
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
// the old one stays whole.
TEST_F(AtomicFile, AFailedWriteLeavesTheOldFile) {
  replace("saved.kvf", "eight slots");
  {
    const test::FileSizeLimit fullDisk(4);
    EXPECT_THROW(replace("saved.kvf", "lost? this is longer than four bytes"), FileError);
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

// The player reads Russian and what to do; the system's English words
// follow in parentheses, never alone.
TEST_F(AtomicFile, ErrorsAreRussianWithTheSystemsWordsInParentheses) {
  std::filesystem::create_directory(dir_ / "folder.kvf");
  std::ofstream(dir_ / "big.hlp", std::ios::binary) << "0123456789";
  const struct {
    std::function<void()> act;
    std::string says;
  } cases[] = {
      {[this] { readWholeFile(dir_ / "help.hlp", "help.hlp", 100); },
       "Не удаётся открыть файл help.hlp (No such file or directory). Верните файл на место или "
       "переустановите игру."},
      {[this] { readWholeFile(dir_ / "folder.kvf", "folder.kvf", 100); },
       "Не удаётся открыть файл folder.kvf: это не обычный файл. Верните файл на место или "
       "переустановите игру."},
      {[this] { readWholeFile(dir_ / "big.hlp", "big.hlp", 9); },
       "Файл big.hlp слишком велик: больше 0 КБ. Верните файл игры на место или переустановите "
       "игру."},
      {[this] { replaceFile(dir_ / "none/saved.kvf", "none/saved.kvf", "x"); },
       "Не удаётся создать файл none/saved.kvf (No such file or directory). Проверьте, что папка "
       "файла на месте."},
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

}  // namespace
}  // namespace kalvo
