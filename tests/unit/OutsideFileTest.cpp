// Reading a file from outside: a regular file within its bound, and nothing
// else, whatever lies at the path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OutsideFile.h"

namespace kalvo {
namespace {

class OutsideFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("kalvo2-outside-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path write(const char* name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  std::filesystem::path dir_;
};

TEST_F(OutsideFileTest, ReadsARegularFileWithinItsBound) {
  const OutsideFile file = readOutsideFile(write("a.wav", std::string("RIFF\0x", 6)), 6);
  EXPECT_EQ(file.problem, "");
  EXPECT_EQ(file.bytes, std::string("RIFF\0x", 6));
}

TEST_F(OutsideFileTest, RefusesWhatIsNotAFileOfSaneSize) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  std::filesystem::create_directory(dir_ / "folder");
  const struct {
    std::filesystem::path path;
    std::size_t largest;
    const char* problem;
  } cases[] = {
      // A FIFO without a writer: opening it would wait forever.
      {dir_ / "fifo", 100, "это не обычный файл"},
      {dir_ / "folder", 100, "это не обычный файл"},
      {"/dev/zero", 100, "это не обычный файл"},
      {dir_ / "missing", 100, "файл не найден"},
      {write("big", std::string(101, 'x')), 100,
       "файл слишком велик (101 байт, а их может быть не больше 100)"},
  };
  for (const auto& c : cases) {
    const OutsideFile file = readOutsideFile(c.path, c.largest);
    EXPECT_EQ(file.problem, c.problem) << c.path;
    EXPECT_EQ(file.bytes, "") << c.path;
  }
}

// A file that cannot be read says why in Russian, never in the system's
// English words. /proc/self/mem is a regular file of no size whose first
// page is never mapped: it fails to read for root too.
TEST_F(OutsideFileTest, AnUnreadableFileSaysWhyInRussian) {
  EXPECT_EQ(readOutsideFile("/proc/self/mem", 100).problem,
            "файл не читается (ошибка ввода-вывода)");
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
  const std::filesystem::path locked = write("locked.wav", "RIFF");
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  EXPECT_EQ(readOutsideFile(locked, 100).problem, "файл не читается (нет прав доступа)");
}

}  // namespace
}  // namespace kalvo
