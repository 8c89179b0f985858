// The one bounded reader: whatever lies at the path, it gives the bytes of a
// regular file within its bound or says what is wrong, and the player reads
// that in the words the game has always used.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>

#include "BoundedRead.h"
#include "Errors.h"
#include "ReadErrors.h"
#include "TempGameFolder.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;

class BoundedRead : public ::testing::Test {
 protected:
  fs::path write(const char* name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  // The throwing form the game's own files are read with.
  static std::optional<std::string> thrown(const fs::path& path, std::size_t bound, Longer longer) {
    const std::string name = path.filename().string();
    try {
      if (longer == Longer::Cut)
        readFileStart(path, name, bound);
      else
        readWholeFile(path, name, bound);
    } catch (const FileError& e) {
      return e.what();
    }
    return std::nullopt;
  }
  test::TempGameFolder folder_{test::TempGameFolder::Empty};
  const fs::path dir_ = folder_.path();
};

constexpr const char* ReturnIt = ". Верните файл на место или переустановите игру.";

// Each case: what lies at the path, what the reader says of it, the words a
// picture's or a tune's message takes, and the whole message of a game file.
TEST_F(BoundedRead, GivesARegularFileWithinItsBoundAndSaysWhatElseItFound) {
  const std::string in = " в папке " + dir_.string();
  write("a.wav", std::string("RIFF\0x", 6));
  write("big", std::string(101, 'x'));
  write("empty", "");
  write("pages", std::string(10000, 'p'));
  fs::create_directory(dir_ / "folder");
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir_ / "a.wav", dir_ / "linked.wav");
  fs::create_symlink("/dev/zero", dir_ / "saved.kvf");
  fs::create_symlink(dir_ / "gone", dir_ / "dangling");
  fs::create_symlink(dir_ / "loop2", dir_ / "loop1");
  fs::create_symlink(dir_ / "loop1", dir_ / "loop2");
  const struct {
    fs::path path;
    std::size_t bound;
    Longer longer;
    ReadFault fault;
    int error;
    std::string bytes, problem, message;
  } cases[] = {
      {dir_ / "a.wav", 6, Longer::Refused, ReadFault::None, 0, std::string("RIFF\0x", 6), "", ""},
      {dir_ / "empty", 100, Longer::Refused, ReadFault::None, 0, "", "", ""},
      {dir_ / "pages", 10000, Longer::Refused, ReadFault::None, 0, std::string(10000, 'p'), "", ""},
      {dir_ / "big", 100, Longer::Cut, ReadFault::None, 0, std::string(100, 'x'), "", ""},
      {dir_ / "big", 100, Longer::Refused, ReadFault::TooLarge, 0, "",
       "файл слишком велик (101 байт, а их может быть не больше 100)",
       "Файл big слишком велик: больше 0 КБ. Верните файл игры на место или переустановите "
       "игру."},
      // Links are followed: what decides is what they lead to.
      {dir_ / "linked.wav", 6, Longer::Refused, ReadFault::None, 0, std::string("RIFF\0x", 6), "",
       ""},
      {dir_ / "saved.kvf", 4688, Longer::Cut, ReadFault::NotRegular, 0, "", "это не обычный файл",
       "Не удаётся открыть файл saved.kvf" + in + ": это не обычный файл" + ReturnIt},
      {dir_ / "missing", 100, Longer::Refused, ReadFault::Missing, ENOENT, "", "файл не найден",
       "Не удаётся открыть файл missing" + in + ": нет такого файла или папки" + ReturnIt},
      {dir_ / "dangling", 100, Longer::Cut, ReadFault::Missing, ENOENT, "", "файл не найден",
       "Не удаётся открыть файл dangling" + in + ": нет такого файла или папки" + ReturnIt},
      {dir_ / "folder", 100, Longer::Refused, ReadFault::NotRegular, 0, "", "это не обычный файл",
       "Не удаётся открыть файл folder" + in + ": это не обычный файл" + ReturnIt},
      {"/dev/zero", 100, Longer::Refused, ReadFault::NotRegular, 0, "", "это не обычный файл",
       std::string("Не удаётся открыть файл zero в папке /dev: это не обычный файл") + ReturnIt},
      // A FIFO without a writer: opening it would wait forever.
      {dir_ / "fifo", 100, Longer::Refused, ReadFault::NotRegular, 0, "", "это не обычный файл",
       "Не удаётся открыть файл fifo" + in + ": это не обычный файл" + ReturnIt},
      {dir_ / "a.wav" / "x", 100, Longer::Refused, ReadFault::Unopenable, ENOTDIR, "",
       "файл не читается (в пути к файлу вместо папки лежит файл)",
       "Не удаётся открыть файл x" + in +
           "/a.wav: в пути к файлу вместо папки лежит файл. Уберите то, что лежит на месте файла "
           "или папки."},
      {dir_ / "loop1", 100, Longer::Refused, ReadFault::Unopenable, ELOOP, "",
       "файл не читается (на месте файла лежит ссылка или в пути слишком много ссылок)",
       "Не удаётся открыть файл loop1" + in +
           ": на месте файла лежит ссылка или в пути слишком много ссылок. Уберите то, что лежит "
           "на месте файла или папки."},
      // A regular file of no size whose first page is never mapped: it fails
      // to read for root too.
      {"/proc/self/mem", 100, Longer::Refused, ReadFault::Unreadable, EIO, "",
       "файл не читается (ошибка ввода-вывода)",
       "Не удаётся прочесть файл mem в папке /proc/self: ошибка ввода-вывода. Проверьте файл и "
       "его папку."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    const FileRead read = readBounded(c.path, c.bound, c.longer);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.bytes, c.bytes);
    EXPECT_EQ(readProblem(read, c.bound), c.problem);
    const std::optional<std::string> message = thrown(c.path, c.bound, c.longer);
    if (c.fault == ReadFault::None)
      EXPECT_EQ(message, std::nullopt);
    else
      EXPECT_EQ(message, c.message);
  }
}

// A file that tells no size, as the system's own files do, is read to its
// end, and its bound still holds.
TEST_F(BoundedRead, AFileThatTellsNoSizeIsReadToItsEndWithinTheBound) {
  const FileRead whole = readBounded("/proc/self/status", 1 << 20, Longer::Refused);
  ASSERT_TRUE(whole.ok()) << readProblem(whole, 1 << 20);
  EXPECT_EQ(whole.bytes.rfind("Name:", 0), 0u);
  ASSERT_GT(whole.bytes.size(), 10u);

  EXPECT_EQ(readBounded("/proc/self/status", 10, Longer::Cut).bytes, whole.bytes.substr(0, 10));
  const FileRead longer = readBounded("/proc/self/status", 10, Longer::Refused);
  EXPECT_EQ(longer.fault, ReadFault::TooLarge);
  EXPECT_GT(longer.found, 10u);
  EXPECT_EQ(longer.bytes, "");
}

TEST_F(BoundedRead, AFileWithoutReadPermissionSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
  const fs::path locked = write("locked.wav", "RIFF");
  fs::permissions(locked, fs::perms::none);
  const FileRead read = readBounded(locked, 100, Longer::Refused);
  EXPECT_EQ(read.fault, ReadFault::Unopenable);
  EXPECT_EQ(read.error, EACCES);
  EXPECT_EQ(readProblem(read, 100), "файл не читается (нет прав доступа)");
  EXPECT_EQ(thrown(locked, 100, Longer::Refused),
            "Не удаётся открыть файл locked.wav в папке " + dir_.string() +
                ": нет прав доступа. Проверьте права на файл и его папку.");
}

TEST_F(BoundedRead, MemoryThatRunsOutIsTheFilesProblemToo) {
  FileRead read;
  read.fault = ReadFault::OutOfMemory;
  EXPECT_EQ(readProblem(read, 100), "не хватает памяти, чтобы его прочесть");
}

TEST_F(BoundedRead, OnlyARegularFileExists) {
  write("records.kvf", "x");
  fs::create_directory(dir_ / "folder");
  EXPECT_TRUE(fileExists(dir_ / "records.kvf"));
  EXPECT_FALSE(fileExists(dir_ / "folder"));
  EXPECT_FALSE(fileExists(dir_ / "missing"));
}

}  // namespace
}  // namespace kalvo
