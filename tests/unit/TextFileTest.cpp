/*
 * These tests check how the game's text data files are read. splitTextLines ends lines at CR LF or
 * at a lone CR, stops at Ctrl-Z, cuts each line to a number of characters and decodes code page
 * 1251 to UTF-8. The Cp1251 converters are checked in both directions. readTextFile is run on real
 * files in an empty temporary game folder, with a line limit and a width. Missing files, folders,
 * devices, pipes and oversized files must each raise a FileError whose text names the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Cp1251.h"
#include "Errors.h"
#include "NewsFile.h"
#include "TempGameFolder.h"
#include "TextFile.h"

namespace kalvo {
namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, FollowTheLineEndsOfTheGameFiles) {
  struct Case {
    const char* name;
    std::string bytes;
    int keep;
    Lines lines;
  };
  // The third field is the width in characters. A lone LF stays inside the line and counts toward
  // it: with width 8, "abcdef\nghijkl" keeps "abcdef\ng". A final line end adds no empty entry,
  // but "\r\n" alone still gives one empty line.
  const Case cases[] = {
      {"CR LF", "one\r\ntwo\r\n", 18, {"one", "two"}},
      {"last line without an end", "one\r\ntwo", 18, {"one", "two"}},
      {"CR alone", "one\rtwo\rthree", 18, {"one", "two", "three"}},
      {"LF alone is a character", "one\ntwo\nthree", 18, {"one\ntwo\nthree"}},
      {"LF alone cut with the line", "abcdef\nghijkl", 8, {"abcdef\ng"}},
      {"empty lines are entries", "a\r\n\r\n\rb\r\n", 18, {"a", "", "", "b"}},
      {"a long line keeps its start", "0123456789ABCDEFGHIJKL\r\nnext", 18,
       {"0123456789ABCDEFGH", "next"}},
      {"Ctrl-Z ends the file", "one\r\ntw\x1Ao\r\nthree\r\n", 18, {"one", "tw"}},
      {"Ctrl-Z right after a line end", "one\r\n\x1Atwo", 18, {"one"}},
      {"empty file", "", 18, {}},
      {"a lone line end", "\r\n", 18, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitTextLines(c.bytes, c.keep), c.lines) << c.name;
}

TEST(TextLines, DecodeCodePage1251AndCutByCharacters) {
  const std::string bytes = toCp1251("АО \"Тепломонтаж\" и ещё длинный хвост") + "\r\n" +
                            toCp1251("Ёлка") + "\x98";
  // The width counts characters, not bytes. The first line keeps exactly 18 characters, ending at
  // "и". Byte 0x98, which has no character in 1251, becomes U+FFFD.
  EXPECT_EQ(splitTextLines(bytes, 18), (Lines{"АО \"Тепломонтаж\" и", "Ёлка\uFFFD"}));
}

TEST(Cp1251, RoundTripsEveryAssignedByte) {
  std::string all;
  // Byte 0 and byte 0x98 are left out. Every other byte must survive the trip to UTF-8 and back
  // unchanged.
  for (int b = 1; b < 256; ++b)
    if (b != 0x98) all += static_cast<char>(b);
  const std::string utf8 = fromCp1251(all);
  EXPECT_TRUE(fitsCp1251(utf8));
  EXPECT_EQ(toCp1251(utf8), all);
}

TEST(Cp1251, ReplacesWhatItCannotHold) {
  EXPECT_FALSE(fitsCp1251("日本"));
  EXPECT_FALSE(fitsCp1251("€\xD0"));  // a broken sequence does not fit either
  // A character that does not fit becomes one '?' byte, and its neighbours are converted as usual.
  EXPECT_EQ(toCp1251("Ан日на"), toCp1251("Ан") + "?" + toCp1251("на"));
  EXPECT_EQ(toCp1251("№ €"), "\xB9 \x88");
}

class TextFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directory(dir_ / "sub"); }
  test::TempGameFolder folder_{test::TempGameFolder::Empty};
  // Members initialise in the order they are declared, so folder_ must come before dir_ and
  // folders_, which read from it.
  const std::filesystem::path dir_ = folder_.path();
  const GameFolders folders_ = folder_.folders();
};

TEST_F(TextFileOnDisk, IgnoresLinesBeyondTheTable) {
  std::ofstream(dir_ / "sub" / "Five.kvf", std::ios::binary) << "1\r\n2\r\n3\r\n4\r\n5\r\n";
  EXPECT_EQ(readTextFile(folders_, "sub\\Five.kvf", 3, 18), (Lines{"1", "2", "3"}));
  // The third argument limits how many lines come back. A limit above the file's five lines
  // returns all of them.
  EXPECT_EQ(readTextFile(folders_, "sub\\Five.kvf", 26, 18), (Lines{"1", "2", "3", "4", "5"}));
}

TEST_F(TextFileOnDisk, AMissingOrUnreadableFileIsAnErrorNamingIt) {
  // "sub" is a folder made in SetUp, and reading it must fail just as a missing file does.
  for (const char* name : {"Firms.kvf", "sub"}) {
    try {
      readTextFile(folders_, name, 26, 18);
      ADD_FAILURE() << name << " was read";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}

// A data file linked to a device, a pipe that nobody writes, or a file far
// larger than the game's own would stall the game at start-up or at the first
// news: each is refused with a message naming it, and nothing waits.
TEST_F(TextFileOnDisk, RefusesWhatCouldStallTheGame) {
  std::filesystem::create_symlink("/dev/zero", dir_ / "Firms.kvf");
  // A FIFO with no writer: a plain blocking open for reading would wait for a writer.
  ASSERT_EQ(::mkfifo((dir_ / "Frames.kvf").c_str(), 0600), 0);
  // This file is one byte over LargestTextFile.
  std::ofstream(dir_ / "Huge.kvf", std::ios::binary) << std::string(LargestTextFile + 1, 'x');
  std::filesystem::create_symlink("/dev/zero", dir_ / "Events.kvf");
  for (const char* name : {"Firms.kvf", "Frames.kvf", "Huge.kvf"}) {
    try {
      readTextFile(folders_, name, 26, 18);
      ADD_FAILURE() << name << " was read";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  // Events.kvf is not read in the loop above. The news reader is called against this folder
  // instead, and it must throw FileError too.
  EXPECT_THROW(readNewsItem(folders_, 1), FileError);
}

TEST_F(TextFileOnDisk, ReadsAFileUpToTheLimit) {
  std::string bytes = "first\r\n";
  // A file of exactly LargestTextFile bytes is still read. With a limit of 2, the second line is
  // cut to 18 characters.
  bytes.resize(LargestTextFile, 'x');
  std::ofstream(dir_ / "Large.kvf", std::ios::binary) << bytes;
  EXPECT_EQ(readTextFile(folders_, "Large.kvf", 2, 18), (Lines{"first", "xxxxxxxxxxxxxxxxxx"}));
}

}  // namespace
}  // namespace kalvo
