/*
 * Checks the records file's byte layout and its table of best results. decodeRecords and
 * encodeRecords are held to bytes built by hand, insertRecord to where a new result lands among
 * the five places, and recordLine to the text of one place.
 */
#include <gtest/gtest.h>

#include "Cp1251.h"
#include "Errors.h"
#include "RecordsFile.h"

namespace kalvo {
namespace {

// A records file built byte by byte from its layout.
std::string recordsBytes(const std::vector<std::pair<std::string, Int>>& places,
                         std::string filler = std::string("\0\0\0", 3)) {
  // The layout as built here is 88 bytes. Five 13-byte name fields start at 0, each a length byte
  // and up to 12 CP1251 bytes, filling bytes 0 to 64. Three filler bytes sit at 65 to 67, and five
  // little-endian 32-bit scores fill 68 to 87.
  std::string bytes(88, '\0');
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::string name = toCp1251(places[i].first);
    // The length byte counts CP1251 bytes, one per character, so "Анна" stores 4.
    bytes[13 * i] = static_cast<char>(name.size());
    bytes.replace(13 * i + 1, name.size(), name);
    const auto score = static_cast<std::uint32_t>(places[i].second);
    // A negative score goes through the unsigned cast as two's complement: -5 is written as FB FF
    // FF FF.
    for (std::size_t b = 0; b < 4; ++b) bytes[68 + 4 * i + b] = static_cast<char>(score >> (8 * b));
  }
  // The filler is whatever the caller passes, so a round trip can show that encodeRecords writes
  // back the filler it read.
  bytes.replace(65, 3, filler);
  return bytes;
}

TEST(RecordsFile, DecodesAndEncodesTheLayout) {
  const std::string bytes =
      recordsBytes({{"Анна", 120000}, {"Компьютер", -5}, {"Константин Э", 3}}, "\x01\x02\x03");
  const TRecordTable table = decodeRecords(bytes);
  EXPECT_EQ(table.places[0].name, "Анна");
  EXPECT_EQ(table.places[0].score, 120000);
  EXPECT_EQ(table.places[1].score, -5);
  EXPECT_EQ(table.places[2].name, "Константин Э") << "12 characters, stored whole";
  EXPECT_EQ(table.places[4].name, "");
  EXPECT_EQ(encodeRecords(table), bytes) << "the filler goes back as it was read";
}

TEST(RecordsFile, CutsANameWithTooLongALengthAndRefusesAShortFile) {
  std::string bytes = recordsBytes({{"ABCDEFGHIJKL", 1}});
  // A length byte of 200 claims more than the 12 bytes the field holds; the decoded name keeps
  // only those 12.
  bytes[0] = static_cast<char>(200);
  EXPECT_EQ(decodeRecords(bytes).places[0].name, "ABCDEFGHIJKL");
  // 87 bytes, one short of the 88 the layout needs.
  EXPECT_THROW(decodeRecords(bytes.substr(0, 87)), FileError);
}

TEST(RecordsTable, InsertsBelowEqualScores) {
  struct Case {
    const char* name;
    std::vector<Int> scores;
    Int result;
    int place;
    std::vector<Int> after;
  };
  // Each case fills the first places with its scores and leaves the rest at their defaults. A
  // result goes below any equal score: 3000 among 5000…1000 lands at place 4 and pushes 1000 out.
  // A result equal to place 5, or -10 against empty places, returns 0 and changes nothing.
  const Case cases[] = {
      {"into an empty table", {}, 900, 1, {900, 0, 0, 0, 0}},
      {"below place 1 with empty places", {8000}, 500, 2, {8000, 500, 0, 0, 0}},
      {"into the middle", {5000, 4000, 3000, 2000, 1000}, 3000, 4, {5000, 4000, 3000, 3000, 2000}},
      {"equal to place 5", {5000, 4000, 3000, 2000, 1000}, 1000, 0, {5000, 4000, 3000, 2000, 1000}},
      {"a new best", {5000, 4000, 3000, 2000, 1000}, 6000, 1, {6000, 5000, 4000, 3000, 2000}},
      {"a loss into empty places", {5000}, -10, 0, {5000, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    TRecordTable table;
    for (std::size_t i = 0; i < c.scores.size(); ++i) table.places[i] = {"x", c.scores[i]};
    EXPECT_EQ(insertRecord(table, "Winner", c.result), c.place) << c.name;
    std::vector<Int> after;
    for (const RecordEntry& e : table.places) after.push_back(e.score);
    EXPECT_EQ(after, c.after) << c.name;
    // Place 0 means the result did not enter, so there is no name to check.
    if (c.place) {
      EXPECT_EQ(table.places[static_cast<std::size_t>(c.place - 1)].name, "Winner");
    }
  }
}

TEST(RecordsTable, WritesItsLines) {
  EXPECT_EQ(recordLine({"Анна", 8600}), "Анна - 8600 руб.");
  // A default entry writes an empty name and 0.
  EXPECT_EQ(recordLine({}), " - 0 руб.");
}

}  // namespace
}  // namespace kalvo
