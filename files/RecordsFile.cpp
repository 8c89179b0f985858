/*
 * Reads, ranks and writes the fixed-layout records table. decodeRecords and encodeRecords map the
 * table to bytes, insertRecord places a new score, and recordResult runs the whole read, insert
 * and write under the folder lock so that two programs cannot interleave them.
 */
#include "RecordsFile.h"

#include <algorithm>

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "ByteRecord.h"
#include "Errors.h"
#include "FolderLock.h"
#include "Numbers.h"

namespace kalvo {

namespace {
constexpr std::size_t NameSize = 13;
constexpr std::size_t FillerOffset = 65;
constexpr std::size_t ScoresOffset = 68;
}  // namespace

TRecordTable decodeRecords(std::string_view bytes) {
  if (bytes.size() < RecordsFileSize)
    throw FileError(std::string("Файл ") + RecordsFile + " короче одной записи таблицы рекордов");
  TRecordTable table;
  for (std::size_t i = 0; i < RecordPlaces; ++i) {
    // Name fields lie every 13 bytes from the start; scores are 4-byte integers from offset 68.
    table.places[i].name = bytes::readTextCut(bytes, i * NameSize, PlayerName::capacity);
    table.places[i].score = bytes::readInt(bytes, ScoresOffset + 4 * i);
  }
  // The three bytes at offset 65 are kept as read, so encodeRecords writes them back unchanged.
  std::copy_n(bytes.begin() + FillerOffset, 3, table.filler.begin());
  return table;
}

std::string encodeRecords(const TRecordTable& table) {
  std::string bytes(RecordsFileSize, '\0');
  for (std::size_t i = 0; i < RecordPlaces; ++i) {
    bytes::writeText(bytes, i * NameSize, PlayerName::capacity, table.places[i].name);
    bytes::writeInt(bytes, ScoresOffset + 4 * i, table.places[i].score);
  }
  std::copy(table.filler.begin(), table.filler.end(), bytes.begin() + FillerOffset);
  return bytes;
}

int insertRecord(TRecordTable& table, const PlayerName& name, Int score) {
  auto& places = table.places;
  // Takes the first place with a strictly lower score, so an equal score ranks below the one
  // already there: into 500, 300, 100 a new 300 goes third, and every entry below shifts down
  // while the last falls off.
  const auto lower = std::find_if(places.begin(), places.end(),
                                  [score](const RecordEntry& e) { return e.score < score; });
  // 0 when the score beats no place.
  if (lower == places.end()) return 0;
  std::move_backward(lower, places.end() - 1, places.end());
  *lower = {name, score};
  return static_cast<int>(lower - places.begin()) + 1;
}

std::string recordLine(const RecordEntry& entry) {
  return entry.name.str() + " - " + decimal(entry.score) + " руб.";
}

TRecordTable readRecordsFile(const GameFolders& folders) {
  return decodeRecords(readFileStart(folders.pathOf(RecordsFile), RecordsFile, RecordsFileSize));
}

void writeRecordsFile(const GameFolders& folders, const TRecordTable& table) {
  replaceFile(folders.pathOf(RecordsFile), RecordsFile, encodeRecords(table));
}

RecordedResult recordResult(const GameFolders& folders, const PlayerName& name, Int score) {
  const FolderLock lock(folders);
  RecordedResult result;
  result.firstFile = !fileExists(folders.pathOf(RecordsFile));
  // With no file yet, the new result alone fills the first place.
  if (result.firstFile) {
    result.table.places[0] = {name, score};
    writeRecordsFile(folders, result.table);
    return result;
  }
  result.table = readRecordsFile(folders);
  // The file is rewritten only when the score made the table; the table read is returned either
  // way.
  if (insertRecord(result.table, name, score) != 0) writeRecordsFile(folders, result.table);
  return result;
}

}  // namespace kalvo
