#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "AtomicFile.h"
#include "Errors.h"

namespace kalvo {
namespace {

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("kalvo2-atomic-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_, previous_;
};

TEST_F(AtomicFile, ReplacesTheWholeFile) {
  replaceFile("saved.kvf", "old and long");
  replaceFile("saved.kvf", "new");
  EXPECT_EQ(readFileStart("saved.kvf", 100), "new");
  EXPECT_EQ(readFileStart("saved.kvf", 2), "ne");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "saved.kvf.new"));
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFile) {
  replaceFile("saved.kvf", "eight slots");
  // The new file cannot be created beside the old one.
  std::filesystem::create_directory(dir_ / "saved.kvf.new");
  std::filesystem::create_directory(dir_ / "saved.kvf.new" / "x");
  EXPECT_THROW(replaceFile("saved.kvf", "lost?"), FileError);
  EXPECT_EQ(readFileStart("saved.kvf", 100), "eight slots");
}

// A link placed where the save writes its new bytes must not carry them
// into another file; the link itself goes, and so does a file left by a save
// that was killed half-way.
TEST_F(AtomicFile, TheNewFileNeverFollowsALinkNorReusesAFile) {
  std::ofstream(dir_ / "victim", std::ios::binary) << "precious";
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "saved.kvf.new");
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "records.kvf.new");
  replaceFile("saved.kvf", "slots");
  replaceFile("records.kvf", "table");
  EXPECT_EQ(readFileStart("victim", 100), "precious");
  EXPECT_EQ(readFileStart("saved.kvf", 100), "slots");
  EXPECT_EQ(readFileStart("records.kvf", 100), "table");
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "saved.kvf"));

  std::ofstream(dir_ / "saved.kvf.new", std::ios::binary) << "left by a killed save, longer";
  replaceFile("saved.kvf", "next");
  EXPECT_EQ(readFileStart("saved.kvf", 100), "next");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "saved.kvf.new"));
}

TEST_F(AtomicFile, ReadsOnlyRegularFilesWithinTheirBound) {
  std::filesystem::create_symlink("/dev/zero", dir_ / "saved.kvf");
  EXPECT_THROW(readFileStart("saved.kvf", 4688), FileError);
  std::ofstream(dir_ / "help.hlp", std::ios::binary) << "0123456789";
  EXPECT_EQ(readWholeFile("help.hlp", 10), "0123456789");
  EXPECT_THROW(readWholeFile("help.hlp", 9), FileError);
}

TEST_F(AtomicFile, AMissingFileIsAnErrorNamingIt) {
  EXPECT_FALSE(fileExists("records.kvf"));
  try {
    readFileStart("records.kvf", 88);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("records.kvf"), std::string::npos);
  }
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
      {[] { readWholeFile("help.hlp", 100); },
       "Не удаётся открыть файл help.hlp (No such file or directory). Верните файл на место или "
       "переустановите игру."},
      {[] { readWholeFile("folder.kvf", 100); },
       "Не удаётся открыть файл folder.kvf: это не обычный файл. Верните файл на место или "
       "переустановите игру."},
      {[] { readWholeFile("big.hlp", 9); },
       "Файл big.hlp слишком велик: больше 0 КБ. Верните файл игры на место или переустановите "
       "игру."},
      {[] { replaceFile("none/saved.kvf", "x"); },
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
