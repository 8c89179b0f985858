#pragma once
// The saved games: eight named slots in "saved.kvf", one record of 4688
// bytes. The record is kept as the bytes that were read, and a save changes
// only the fields of its slot, so the other slots, the bytes that carry no
// meaning and the reserved bytes go back to the file exactly as they came.
//
// Offsets (slot s, firm f, player p counted from 1; integers little-endian):
//      0  names, 11 bytes a slot (length byte, 10 characters)
//     88  MoveNo        120  MovesPerPlayer   152  PlayerCount
//    184  CurPlayer     216  typing interval (milliseconds)      4 bytes a slot each
//    248  firm names, 114 bytes a slot, 19 a firm
//   1160  rates, 24 bytes a slot, 4 a firm
//   1352  players, 416 bytes a slot, 52 a player:
//         0 name (13), 16 shares (6 x 4), 40 rubles, 44 currency, 48 computer flag
//   4680  8 reserved bytes

#include <cstdint>
#include <string>
#include <string_view>

#include "GameFolders.h"
#include "GameState.h"
#include "LevelsFile.h"

namespace kalvo {

inline constexpr const char* SavedGamesFile = "saved.kvf";
inline constexpr std::size_t SaveFileSize = 4688;
inline constexpr int SlotNameCapacity = 10;

// The game of one slot, checked and ready to be taken.
struct SavedGame {
  Int moveNo = 0;
  Int movesPerPlayer = 0;
  Byte playerCount = 0;
  Byte curPlayer = 0;
  Int typingInterval = 0;
  Table<FirmName, FirmCount> firmNames;
  Table<Int, FirmCount> rates;
  Table<TPlayer, MaxPlayers> players;  // 1..playerCount are meaningful
  // Kept beside the record (LevelsFile.h); the rule unless they are.
  SeatLevels levels;

  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

class TSaveFile {
 public:
  TSaveFile() : bytes_(SaveFileSize, '\0') {}

  // Throws FileError when the bytes are fewer than one record. The file's
  // name is the one its messages give.
  static TSaveFile decode(std::string_view bytes, std::string_view fileName = SavedGamesFile);
  const std::string& bytes() const { return bytes_; }

  // The slot's name as the panel lists it; empty for an empty slot.
  std::string slotName(int slot) const;

  // Throws FileError with a clear message when the slot holds what no saved
  // game can hold: a player count outside 2..8, a current player outside the
  // game, a rate outside 10..310, a text longer than its capacity, a typing
  // interval that is not positive or a game too long to count.
  SavedGame loadSlot(int slot) const;

  void storeSlot(int slot, const std::string& name, const GameState& game, Int typingInterval);

  // The CRC-32 of the slot's fields, by which its entry in a levels file
  // knows the game it belongs to (LevelsFile.h).
  std::uint32_t fingerprint(int slot) const;

  // The file: reading throws FileError when it is missing, unreadable or
  // short; writing replaces it whole or leaves the old one.
  static TSaveFile readFile(const GameFolders& folders);
  void writeFile(const GameFolders& folders) const;

  // Saves a game into one slot of the file as it is at this moment, under
  // the lock of the player's folder, so that what another running game saved
  // into the other slots stays. A file shorter than a record is replaced
  // from `known`, the panel's copy; one that cannot be read is left alone
  // and the save fails. The seats' levels go into "saved-levels.kvf" in
  // the same save, after the record: the levels of the other slots as that
  // file holds them, or, when it is missing or cannot be taken, as the
  // panel knew them (`knownLevels`). Returns both files as written.
  struct Written;
  static Written saveSlot(const GameFolders& folders, const TSaveFile& known,
                          const TLevelsFile& knownLevels, int slot, const std::string& name,
                          const GameState& game, Int typingInterval);

 private:
  std::string bytes_;
  std::string fileName_ = SavedGamesFile;
};

struct TSaveFile::Written {
  TSaveFile games;
  TLevelsFile levels;
};

}  // namespace kalvo
