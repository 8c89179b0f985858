// The seats' levels beside the saved games and the kept game: the file's
// layout, every way a file from outside can be refused, and the entry that
// belongs only to the game it was written with.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Checksum.h"
#include "Errors.h"
#include "KeptGameFile.h"
#include "LevelsFile.h"
#include "SaveFile.h"
#include "TempGameFolder.h"

namespace kalvo {
namespace {

namespace fs = std::filesystem;
using L = ComputerLevel;

// Seats are numbered from 1 in list order. Seats not listed keep SeatLevels' default, which the
// test below shows is the rule.
SeatLevels levels(std::initializer_list<ComputerLevel> seats) {
  SeatLevels all;
  int seat = 1;
  for (ComputerLevel level : seats) all[seat++] = level;
  return all;
}

// Stores v lowest byte first at at..at+3; the string must already be long enough.
void putWord(std::string& b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// A file as the layout gives it, written byte by byte: slot 2 with seat 1
// strong and seat 3 a beginner, for the game of fingerprint 0xA1B2C3D4.
std::string slot2File() {
  // This layout is written by hand: the magic at 0, the format word at 4, then from 8 one 12-byte
  // entry per slot, each a 4-byte fingerprint followed by a level byte per seat. The CRC of bytes
  // 0 to 103 sits at 104. Slot 2's entry starts at 20, so seat 1's byte is at 24 and seat 3's at
  // 26. The bytes 2, 0 and 1 read back as strong, rule and beginner.
  std::string b(108, '\0');
  b.replace(0, 4, "KLVL");
  putWord(b, 4, 1);
  putWord(b, 8 + 12, 0xA1B2C3D4u);
  b[8 + 12 + 4 + 0] = 2;
  b[8 + 12 + 4 + 2] = 1;
  // The checksum is sealed last because it covers every byte before it.
  putWord(b, 104, crc32(std::string_view(b).substr(0, 104)));
  return b;
}

// The same bytes with the checksum made to fit them again.
std::string resealed(std::string b) {
  // The refusal cases use this so that the one field they change, and not the checksum, is the
  // reason given.
  putWord(b, 104, crc32(std::string_view(b).substr(0, 104)));
  return b;
}

TEST(LevelsFile, TheChecksumIsZipsCrc32) {
  // 0xCBF43926 is the standard CRC-32 check value for "123456789". The second argument carries on
  // from an earlier result.
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("6789", crc32("12345")), crc32("123456789")) << "taken in pieces";
}

TEST(LevelsFile, ReadsAndWritesTheLayout) {
  const TLevelsFile file = TLevelsFile::decode(slot2File());
  EXPECT_EQ(file.levelsOf(2, 0xA1B2C3D4u), levels({L::Strong, L::Rule, L::Beginner}));
  // Decoding and then encoding gives back the same bytes, and a file built by store matches them
  // too.
  EXPECT_EQ(file.encode(), slot2File());

  TLevelsFile written;
  written.store(2, 0xA1B2C3D4u, levels({L::Strong, L::Rule, L::Beginner}));
  EXPECT_EQ(written.encode(), slot2File());
  // A file with no entries still encodes to the full fixed size.
  EXPECT_EQ(TLevelsFile().encode().size(), LevelsFileSize);
}

TEST(LevelsFile, AnEntryCountsOnlyForTheGameItWasWrittenWith) {
  TLevelsFile file;
  file.store(5, 77, levels({L::Beginner, L::Strong}));
  EXPECT_EQ(file.levelsOf(5, 77), levels({L::Beginner, L::Strong}));
  // levelsOf falls back to the default levels whenever no entry matches both the slot and the
  // fingerprint.
  EXPECT_EQ(file.levelsOf(5, 78), SeatLevels()) << "another game in the slot: the rule";
  EXPECT_EQ(file.levelsOf(4, 77), SeatLevels()) << "each slot its own entry";
  EXPECT_EQ(TLevelsFile().levelsOf(1, 0), SeatLevels()) << "an empty file: the rule";
  EXPECT_EQ(SeatLevels()[8], L::Rule);
}

TEST(LevelsFile, RefusesWhatNoLevelsFileOfThisVersionHolds) {
  const std::string good = slot2File();
  const struct {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "длина файла не 108 байт, а 0"},
      {"a byte short", good.substr(0, 107), "длина файла не 108 байт, а 107"},
      {"a byte more", good + '\0', "длина файла не 108 байт, а 109"},
      {"another beginning", resealed(std::string(good).replace(0, 4, "KLVX")),
       "это не файл уровней игры"},
      {"a saved games file", std::string(4688, '\0').substr(0, 108), "это не файл уровней игры"},
      {"a later version", resealed(std::string(good).replace(4, 1, "\x02")),
       "его записала другая версия игры (формат 2)"},
      {"a changed level", std::string(good).replace(24, 1, "\x01"),
       "не сходится контрольная сумма"},
      {"a changed fingerprint", std::string(good).replace(20, 1, "\x01"),
       "не сходится контрольная сумма"},
      {"a changed checksum", std::string(good).replace(107, 1, "\x55"),
       "не сходится контрольная сумма"},
      {"a level past strong", resealed(std::string(good).replace(8 + 7 * 12 + 4 + 7, 1, "\x03")),
       "в ячейке 8 у игрока 8 неизвестный уровень 3"},
      {"a level far past", resealed(std::string(good).replace(12, 1, "\xFF")),
       "в ячейке 1 у игрока 1 неизвестный уровень 255"},
  };
  // Every case must throw FileError; a decode that returns is reported as a failure. The resealed
  // cases each carry one fault under a fitting checksum, while the three unresealed changes leave
  // the checksum stale. Offset 12 is slot 1 seat 1, and 8 + 7*12 + 4 + 7 = 103 is slot 8 seat 8.
  for (const auto& c : cases) {
    try {
      TLevelsFile::decode(c.bytes);
      ADD_FAILURE() << c.what << ": taken";
    } catch (const FileError& e) {
      // find == 0 asks only that the message start with the expected words; more text may follow.
      EXPECT_EQ(std::string(e.what()).find(c.says), 0u) << c.what << ": " << e.what();
    }
  }
}

// A slot's fingerprint is of its own fields, every byte of them, and of
// nothing else: no other slot, no reserved byte.
TEST(LevelsFile, ASlotsFingerprintFollowsEveryByteOfItsFieldsAndNoOther) {
  // Filling with i*13+5 gives neighbouring bytes different values, so no field of two or more
  // bytes is all zeros.
  std::string bytes(SaveFileSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 + 5);
  const std::uint32_t before = TSaveFile::decode(bytes).fingerprint(3);
  // The offsets follow per-slot strides: names are 11 bytes apart, MoveNo 4, firm names 114, rates
  // 24 and players 416. So slot 3's firm names begin at 248 + 2*114 = 476 and slot 4's at 590.
  const struct {
    const char* field;
    std::size_t at;
    bool ofSlot3;
  } cases[] = {
      {"name's length", 22, true},
      {"name's last byte", 32, true},
      {"MoveNo", 96, true},
      {"MovesPerPlayer", 131, true},
      {"PlayerCount", 160, true},
      {"CurPlayer", 192, true},
      {"typing interval", 224, true},
      {"first firm name", 248 + 228, true},
      {"last firm name", 248 + 228 + 113, true},
      {"first rate", 1160 + 48, true},
      {"last rate", 1160 + 48 + 23, true},
      {"first player", 1352 + 832, true},
      {"pad of player 8", 1352 + 832 + 415, true},
      {"slot 2's name", 11, false},
      {"slot 4's MoveNo", 100, false},
      {"slot 4's first firm", 248 + 342, false},
      {"slot 2's last player", 1352 + 416 + 415, false},
      {"reserved", 4680, false},
  };
  for (const auto& c : cases) {
    std::string changed = bytes;
    // XOR with 0x40 flips one bit, so the byte always changes, whatever it held.
    changed[c.at] = static_cast<char>(changed[c.at] ^ 0x40);
    EXPECT_EQ(TSaveFile::decode(changed).fingerprint(3) != before, c.ofSlot3) << c.field;
  }
}

// folder is the game's own folder; elsewhere is a second folder outside it, used for link targets.
class LevelsOnDisk : public ::testing::Test {
 protected:
  GameFolders here() const { return folder.folders(); }
  fs::path path(const char* name) const { return folder.path() / name; }

  test::TempGameFolder folder{test::TempGameFolder::Empty};
  test::TempGameFolder elsewhere{test::TempGameFolder::Empty};
};

TEST_F(LevelsOnDisk, AMissingFileIsNoFault) {
  const LevelsRead read = readLevelsFile(here(), SavedLevelsFile);
  EXPECT_EQ(read.fault, "");
  EXPECT_FALSE(read.taken);
  EXPECT_EQ(read.levels, TLevelsFile());
}

TEST_F(LevelsOnDisk, AGoodFileIsRead) {
  folder.write(SavedLevelsFile, slot2File());
  const LevelsRead read = readLevelsFile(here(), SavedLevelsFile);
  EXPECT_EQ(read.fault, "");
  EXPECT_TRUE(read.taken);
  EXPECT_EQ(read.levels.levelsOf(2, 0xA1B2C3D4u)[1], L::Strong);
}

// What stands in the file's place from outside is ignored, every seat at
// the rule, and the reason told; nothing waits or reads without end.
TEST_F(LevelsOnDisk, WhatCannotBeTakenIsIgnoredWithItsReason) {
  elsewhere.write("good", slot2File());
  const struct {
    const char* what;
    std::function<void(const fs::path&)> put;
    const char* says;  // "" for a file taken
  } cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "это не обычный файл"},
      {"a pipe without a writer", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
       "это не обычный файл"},
      {"a link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "это не обычный файл"},
      {"a huge file",
       [](const fs::path& p) {
         // The temporary stream creates the empty file and closes it at once, because resize_file
         // needs the file to exist. 1 << 30 is the 1073741824 that the message quotes.
         std::ofstream{p};
         fs::resize_file(p, 1 << 30);
       },
       "файл слишком велик (1073741824 байт, а их может быть не больше 108)"},
      {"a short file", [](const fs::path& p) { std::ofstream(p) << "KLVL"; },
       "длина файла не 108 байт, а 4"},
      {"a link to a good file elsewhere",
       [this](const fs::path& p) { fs::create_symlink(elsewhere.path() / "good", p); }, ""},
  };
  for (const auto& c : cases) {
    const fs::path p = path(SavedLevelsFile);
    // Each case starts with nothing at the path, whatever the previous case left there, a folder
    // included.
    fs::remove_all(p);
    c.put(p);
    const LevelsRead read = readLevelsFile(here(), SavedLevelsFile);
    EXPECT_EQ(read.fault, c.says) << c.what;
    // A case counts as taken exactly when its expected fault text is empty.
    EXPECT_EQ(read.taken, !*c.says) << c.what;
    // A taken file is slot2File, whose slot 2 seat 1 is strong; a refused file leaves every seat
    // at the rule.
    const L seat1 = *c.says ? L::Rule : L::Strong;
    EXPECT_EQ(read.levels.levelsOf(2, 0xA1B2C3D4u)[1], seat1) << c.what;
  }
}

// Seat 1 is the computer and seat 2 a human. Every firm starts at 110, and the given levels go
// into the state that the save reads.
GameState twoSeats(Int move, SeatLevels seatLevels) {
  GameState game;
  game.PlayerCount = 2;
  game.CurPlayer = 1;
  game.MoveNo = move;
  game.MovesPerPlayer = 35;
  for (int f = 1; f <= FirmCount; ++f) game.Rates[f] = {110, 110};
  game.Players[1].Name = "Компьютер";
  game.Players[1].IsComputer = 1;
  game.Players[2].Name = "Анна";
  game.Levels = seatLevels;
  return game;
}

constexpr Int Typing = 100;

TEST_F(LevelsOnDisk, ASaveWritesTheRecordAsEverAndTheLevelsBesideIt) {
  const GameState strong = twoSeats(3, levels({L::Strong}));
  // saveSlot is handed the saves and levels known so far and returns what it wrote, levels
  // included.
  const auto written =
      TSaveFile::saveSlot(here(), TSaveFile(), TLevelsFile(), 4, "Партия", strong, Typing);
  TSaveFile plain;
  plain.storeSlot(4, "Партия", strong, Typing);
  // The record is byte-equal to one stored with storeSlot alone, so the levels change nothing in
  // the saved games file.
  EXPECT_EQ(folder.read(SavedGamesFile), plain.bytes()) << "the record holds no levels";
  EXPECT_EQ(folder.read(SavedLevelsFile), written.levels.encode());
  const LevelsRead read = readLevelsFile(here(), SavedLevelsFile);
  // The entry is found under the fingerprint of the slot as read back from disk.
  EXPECT_EQ(read.levels.levelsOf(4, TSaveFile::readFile(here()).fingerprint(4)),
            levels({L::Strong}));
}

// Another game's save into the other slots stays, the levels with it; a
// levels file that cannot be taken, or none, is replaced from what the
// panel knew.
TEST_F(LevelsOnDisk, ASaveKeepsTheOtherSlotsLevels) {
  // Both saves start from empty in-memory copies, yet the test expects slot 1's levels back
  // afterwards. So saveSlot is expected to keep the other slots as it finds them on disk.
  TSaveFile::saveSlot(here(), TSaveFile(), TLevelsFile(), 1, "Первая",
                      twoSeats(1, levels({L::Beginner})), Typing);
  TSaveFile::saveSlot(here(), TSaveFile(), TLevelsFile(), 2, "Вторая",
                      twoSeats(2, levels({L::Strong})), Typing);
  const TSaveFile games = TSaveFile::readFile(here());
  const TLevelsFile levelsRead = readLevelsFile(here(), SavedLevelsFile).levels;
  EXPECT_EQ(levelsRead.levelsOf(1, games.fingerprint(1)), levels({L::Beginner}));
  EXPECT_EQ(levelsRead.levelsOf(2, games.fingerprint(2)), levels({L::Strong}));

  TLevelsFile known;
  known.store(1, games.fingerprint(1), levels({L::Beginner}));
  // "broken" cannot be taken, so the levels written come from known. Slot 1 keeps beginner, and
  // slot 2, which is absent from known, falls to the default.
  folder.write(SavedLevelsFile, "broken");
  TSaveFile::saveSlot(here(), games, known, 3, "Третья", twoSeats(3, levels({})), Typing);
  const TSaveFile after = TSaveFile::readFile(here());
  const LevelsRead again = readLevelsFile(here(), SavedLevelsFile);
  EXPECT_EQ(again.fault, "");
  EXPECT_EQ(again.levels.levelsOf(1, after.fingerprint(1)), levels({L::Beginner}));
  EXPECT_EQ(again.levels.levelsOf(2, after.fingerprint(2)), SeatLevels()) << "not known";

  // With no levels file at all, known again supplies slot 1's entry.
  fs::remove(path(SavedLevelsFile));
  TSaveFile::saveSlot(here(), after, known, 4, "Четвёртая", twoSeats(4, levels({})), Typing);
  const TSaveFile last = TSaveFile::readFile(here());
  EXPECT_EQ(readLevelsFile(here(), SavedLevelsFile).levels.levelsOf(1, last.fingerprint(1)),
            levels({L::Beginner}))
      << "no levels file";
}

// A game saved over by a program that keeps no levels plays at the rule.
TEST_F(LevelsOnDisk, ASlotSavedOverWithoutLevelsPlaysAtTheRule) {
  TSaveFile::saveSlot(here(), TSaveFile(), TLevelsFile(), 6, "Новая",
                      twoSeats(5, levels({L::Strong})), Typing);
  TSaveFile games = TSaveFile::readFile(here());
  // This slot is stored without saveSlot, so the levels file still holds slot 6's strong entry
  // under the old fingerprint. The new name and move give a new fingerprint, so the lookup finds
  // nothing.
  games.storeSlot(6, "Старая", twoSeats(6, levels({})), Typing);
  games.writeFile(here());
  EXPECT_EQ(readLevelsFile(here(), SavedLevelsFile).levels.levelsOf(6, games.fingerprint(6)),
            SeatLevels());
}

// A save never writes through a link: the link is replaced, and what it
// led to stays as it was.
TEST_F(LevelsOnDisk, ASaveReplacesALinkAndNotWhatItLeadsTo) {
  elsewhere.write("victim", "not the game's");
  // The levels path is made a link to a file outside the game's folder.
  fs::create_symlink(elsewhere.path() / "victim", path(SavedLevelsFile));
  TSaveFile::saveSlot(here(), TSaveFile(), TLevelsFile(), 1, "x", twoSeats(1, levels({})), Typing);
  EXPECT_EQ(elsewhere.read("victim"), "not the game's");
  EXPECT_FALSE(fs::is_symlink(path(SavedLevelsFile)));
  EXPECT_EQ(readLevelsFile(here(), SavedLevelsFile).fault, "");
}

TEST_F(LevelsOnDisk, TheKeptGameKeepsItsLevelsBesideIt) {
  writeKeptGame(here(), twoSeats(4, levels({L::Beginner, L::Strong})), Typing);
  auto kept = readKeptGame(here());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->game.levels, levels({L::Beginner, L::Strong}));
  EXPECT_EQ(kept->levelsFault, "");
  EXPECT_EQ(folder.read(SavedLevelsFile), "") << "the saved games' levels are not touched";

  // The format byte is set to 7 and the file resealed, so the version alone is the reason for
  // refusal.
  folder.write(KeptLevelsFile,
               resealed(std::string(folder.read(KeptLevelsFile)).replace(4, 1, "\x07")));
  kept = readKeptGame(here());
  ASSERT_TRUE(kept) << "the game goes on without its levels";
  EXPECT_EQ(kept->game.moveNo, 4);
  EXPECT_EQ(kept->game.levels, SeatLevels());
  EXPECT_EQ(kept->levelsFault, "его записала другая версия игры (формат 7)");

  // Removing the kept game removes its levels file along with it.
  removeKeptGame(here());
  EXPECT_FALSE(fs::exists(path(KeptGameFile)));
  EXPECT_FALSE(fs::exists(path(KeptLevelsFile)));
}

}  // namespace
}  // namespace kalvo
