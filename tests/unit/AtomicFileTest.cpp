#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "Errors.h"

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
  void replace(const char* gameFile, const std::string& bytes) const {
    replaceFile(dir_ / gameFile, gameFile, bytes);
  }
  std::string read(const char* name, std::size_t most = 100) const {
    return readFileStart(dir_ / name, name, most);
  }
  std::filesystem::path dir_;
};

TEST_F(AtomicFile, ReplacesTheWholeFile) {
  replace("saved.kvf", "old and long");
  replace("saved.kvf", "new");
  EXPECT_EQ(read("saved.kvf"), "new");
  EXPECT_EQ(read("saved.kvf", 2), "ne");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "saved.kvf.new"));
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFile) {
  replace("saved.kvf", "eight slots");
  // The new file cannot be created beside the old one.
  std::filesystem::create_directory(dir_ / "saved.kvf.new");
  std::filesystem::create_directory(dir_ / "saved.kvf.new" / "x");
  EXPECT_THROW(replace("saved.kvf", "lost?"), FileError);
  EXPECT_EQ(read("saved.kvf"), "eight slots");
}

// A link placed where the save writes its new bytes must not carry them
// into another file; the link itself goes, and so does a file left by a save
// that was killed half-way.
TEST_F(AtomicFile, TheNewFileNeverFollowsALinkNorReusesAFile) {
  std::ofstream(dir_ / "victim", std::ios::binary) << "precious";
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "saved.kvf.new");
  std::filesystem::create_symlink(dir_ / "victim", dir_ / "records.kvf.new");
  replace("saved.kvf", "slots");
  replace("records.kvf", "table");
  EXPECT_EQ(read("victim"), "precious");
  EXPECT_EQ(read("saved.kvf"), "slots");
  EXPECT_EQ(read("records.kvf"), "table");
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "saved.kvf"));

  std::ofstream(dir_ / "saved.kvf.new", std::ios::binary) << "left by a killed save, longer";
  replace("saved.kvf", "next");
  EXPECT_EQ(read("saved.kvf"), "next");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "saved.kvf.new"));
}

}  // namespace
}  // namespace kalvo
