#pragma once
// The levels of the computer seats of the saved games, in a small file
// beside them. The record of "saved.kvf" stays the 4688 bytes it always was
// and has no room for them, so the levels of its eight slots lie in
// "saved-levels.kvf", and those of the kept game in "kept-levels.kvf"
// beside "kept.kvf": each named for the file whose games it completes.
//
//     0  4       "KLVL"
//     4  4       the version of the format, 1
//     8  8 x 12  an entry a slot: the fingerprint of the slot's game (4),
//                then the level of each seat 1..8 (a byte each: 0 the
//                rule, 1 a beginner, 2 strong)
//   104  4       CRC-32 of the 104 bytes before it
// Integers are 32-bit, least significant byte first; 108 bytes in all.
//
// An entry belongs to the game it was written with: the fingerprint is the
// CRC-32 of that slot's fields in the games' file (TSaveFile::fingerprint).
// A slot whose game was saved by a program that keeps no levels, before
// levels were kept, or by a save cut off between the two files, no longer
// matches its entry, and its seats play at the rule, as they always did.

#include <cstdint>
#include <string>
#include <string_view>

#include "GameFolders.h"
#include "GameState.h"

namespace kalvo {

inline constexpr const char* SavedLevelsFile = "saved-levels.kvf";
inline constexpr const char* KeptLevelsFile = "kept-levels.kvf";
inline constexpr std::size_t LevelsFileSize = 108;

using SeatLevels = Table<ComputerLevel, MaxPlayers>;

class TLevelsFile {
 public:
  // Every entry empty: every game's seats at the rule.
  TLevelsFile() = default;

  // Throws FileError saying in a few Russian words what is wrong ("не
  // сходится контрольная сумма") when the bytes are no levels file of this
  // version: a size other than 108 bytes, another beginning or version, a
  // checksum that does not match, a level the game does not know.
  static TLevelsFile decode(std::string_view bytes);
  std::string encode() const;

  // The levels of the game in `slot` whose fields have `fingerprint` now:
  // those written with it, or the rule for every seat when the entry was
  // written for another game.
  SeatLevels levelsOf(int slot, std::uint32_t fingerprint) const;
  void store(int slot, std::uint32_t fingerprint, const SeatLevels& levels);

  friend bool operator==(const TLevelsFile&, const TLevelsFile&) = default;

 private:
  struct Entry {
    std::uint32_t fingerprint = 0;
    SeatLevels levels;
    friend bool operator==(const Entry&, const Entry&) = default;
  };
  Table<Entry, SlotCount> entries_;
};

// What reading a levels file found: the levels, and, when a file lay there
// that could not be taken, why, as a few Russian words ("это не обычный
// файл"). A missing file is no fault: the games were saved before levels
// were kept. Never throws; reads at most one byte more than a levels file.
struct LevelsRead {
  TLevelsFile levels;
  std::string fault;   // empty when the file was read or is not there
  bool taken = false;  // a levels file lay there and was read
};
LevelsRead readLevelsFile(const GameFolders& folders, std::string_view fileName);

}  // namespace kalvo
