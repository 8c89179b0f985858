// Reading a game file within bounds: only regular files, never more than
// asked, and errors that name the file as the game names it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BoundedRead.h"
#include "Errors.h"

namespace kalvo {
namespace {

class BoundedRead : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("kalvo2-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(BoundedRead, ReadsOnlyRegularFilesWithinTheirBound) {
  std::filesystem::create_symlink("/dev/zero", dir_ / "saved.kvf");
  EXPECT_THROW(readFileStart(dir_ / "saved.kvf", "saved.kvf", 4688), FileError);
  std::ofstream(dir_ / "help.hlp", std::ios::binary) << "0123456789";
  EXPECT_EQ(readWholeFile(dir_ / "help.hlp", "help.hlp", 10), "0123456789");
  EXPECT_THROW(readWholeFile(dir_ / "help.hlp", "help.hlp", 9), FileError);
}

TEST_F(BoundedRead, AMissingFileIsAnErrorNamingIt) {
  EXPECT_FALSE(fileExists(dir_ / "records.kvf"));
  try {
    readFileStart(dir_ / "records.kvf", "records.kvf", 88);
    FAIL();
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("records.kvf"), std::string::npos);
  }
}

}  // namespace
}  // namespace kalvo
