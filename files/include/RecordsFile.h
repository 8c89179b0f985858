#pragma once
// The records table: the five best results of all games played in the
// game's folder, kept in "records.kvf" as one record of 88 bytes.
//
//   0  5 x 13  names: a length byte and 12 characters of code page 1251
//  65  3       filler, written back as it was read
//  68  5 x 4   scores, signed 32-bit little-endian, best first

#include <array>
#include <string>
#include <string_view>

#include "GameFolders.h"
#include "GameState.h"

namespace kalvo {

inline constexpr const char* RecordsFile = "records.kvf";
inline constexpr std::size_t RecordsFileSize = 88;
inline constexpr int RecordPlaces = 5;

struct RecordEntry {
  PlayerName name;  // empty with score 0: an empty place
  Int score = 0;
};

struct TRecordTable {
  std::array<RecordEntry, RecordPlaces> places{};  // place 1 first
  std::array<char, 3> filler{};
};

// Throws FileError when the bytes are fewer than one record. A name whose
// length byte exceeds 12 keeps its first 12 characters.
TRecordTable decodeRecords(std::string_view bytes);
std::string encodeRecords(const TRecordTable& table);

// Puts a result in the first place whose score is lower, moving the places
// below it down and dropping the last; an equal score stays above. Returns
// the place taken, or 0 when the result does not enter the table.
int insertRecord(TRecordTable& table, const PlayerName& name, Int score);

// The line the records screen shows for a place: "name - score руб.".
std::string recordLine(const RecordEntry& entry);

TRecordTable readRecordsFile(const GameFolders& folders);
void writeRecordsFile(const GameFolders& folders, const TRecordTable& table);

// A game's result entered into the records file as it is at this moment,
// under the lock of the player's folder, so that a result another running
// game entered meanwhile stays. Without a file the result is the first of a
// new one. Throws FileError when the file cannot be read or written.
struct RecordedResult {
  TRecordTable table;      // as the file now holds it
  bool firstFile = false;  // the file was made for this result
};
RecordedResult recordResult(const GameFolders& folders, const PlayerName& name, Int score);

}  // namespace kalvo
