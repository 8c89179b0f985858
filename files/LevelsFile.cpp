/*
 * Encodes and decodes the fixed 108-byte levels file: a header, one entry per slot pairing a
 * game's fingerprint with a level byte per seat, and a trailing CRC-32. decode checks the whole
 * file before it returns anything, and encode rebuilds every byte from entries_. levelsOf hands
 * back levels only while the fingerprint still matches the slot's game, and readLevelsFile turns
 * every read or decode failure into a fault text instead of an exception.
 */
#include "LevelsFile.h"

#include <array>
#include <optional>

#include "BoundedRead.h"
#include "ByteRecord.h"
#include "Checksum.h"
#include "Errors.h"
#include "ReadErrors.h"

namespace kalvo {

namespace {

constexpr std::string_view Magic = "KLVL";
constexpr std::int32_t Version = 1;
constexpr std::size_t VersionAt = 4;
constexpr std::size_t EntriesAt = 8;
constexpr std::size_t EntrySize = 4 + MaxPlayers;
// With 8 slots of 12-byte entries this is 8 + 96 = 104; the static_assert keeps this layout and
// LevelsFileSize in step.
constexpr std::size_t ChecksumAt = EntriesAt + SlotCount * EntrySize;
static_assert(ChecksumAt + 4 == LevelsFileSize);

// Slots count from 1: slot 3 starts at 8 + 12 * 2 = 32.
std::size_t entryAt(int slot) { return EntriesAt + EntrySize * static_cast<std::size_t>(slot - 1); }

// The codes are the file's own, whatever order the levels are declared in.
constexpr std::array<ComputerLevel, 3> Codes = {ComputerLevel::Rule, ComputerLevel::Beginner,
                                                ComputerLevel::Strong};

// A byte outside the table yields no level, which decode turns into a FileError.
std::optional<ComputerLevel> levelOf(unsigned char code) {
  if (code >= Codes.size()) return std::nullopt;
  return Codes[code];
}

// A level not in the table is written as code 0, the rule.
char codeOf(ComputerLevel level) {
  for (std::size_t code = 0; code < Codes.size(); ++code)
    if (Codes[code] == level) return static_cast<char>(code);
  return 0;
}

// The signed integer is cast back to its unsigned bit pattern, so fingerprints and checksums above
// INT32_MAX come back unchanged.
std::uint32_t readWord(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes::readInt(bytes, at));
}

void writeWord(std::string& bytes, std::size_t at, std::uint32_t word) {
  bytes::writeInt(bytes, at, static_cast<std::int32_t>(word));
}

}  // namespace

TLevelsFile TLevelsFile::decode(std::string_view bytes) {
  // The size is checked first, so every fixed offset read below lies inside the bytes.
  if (bytes.size() != LevelsFileSize)
    throw FileError("длина файла не " + std::to_string(LevelsFileSize) + " байт, а " +
                    std::to_string(bytes.size()));
  if (bytes.substr(0, Magic.size()) != Magic) throw FileError("это не файл уровней игры");
  if (const std::int32_t version = bytes::readInt(bytes, VersionAt); version != Version)
    throw FileError("его записала другая версия игры (формат " + std::to_string(version) + ")");
  // The checksum covers every byte before it, header included.
  if (readWord(bytes, ChecksumAt) != crc32(bytes.substr(0, ChecksumAt)))
    throw FileError("не сходится контрольная сумма");
  TLevelsFile file;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    Entry& entry = file.entries_[slot];
    entry.fingerprint = readWord(bytes, entryAt(slot));
    for (int seat = 1; seat <= MaxPlayers; ++seat) {
      const auto code =
          static_cast<unsigned char>(bytes[entryAt(slot) + 4 + static_cast<std::size_t>(seat - 1)]);
      const std::optional<ComputerLevel> level = levelOf(code);
      if (!level)
        throw FileError("в ячейке " + std::to_string(slot) + " у игрока " + std::to_string(seat) +
                        " неизвестный уровень " + std::to_string(code));
      entry.levels[seat] = *level;
    }
  }
  return file;
}

std::string TLevelsFile::encode() const {
  // Zero-filled, so no byte is left unset.
  std::string bytes(LevelsFileSize, '\0');
  bytes.replace(0, Magic.size(), Magic);
  bytes::writeInt(bytes, VersionAt, Version);
  for (int slot = 1; slot <= SlotCount; ++slot) {
    const Entry& entry = entries_[slot];
    writeWord(bytes, entryAt(slot), entry.fingerprint);
    for (int seat = 1; seat <= MaxPlayers; ++seat)
      bytes[entryAt(slot) + 4 + static_cast<std::size_t>(seat - 1)] = codeOf(entry.levels[seat]);
  }
  // Computed last, after every byte it covers has been written.
  writeWord(bytes, ChecksumAt, crc32(std::string_view(bytes).substr(0, ChecksumAt)));
  return bytes;
}

SeatLevels TLevelsFile::levelsOf(int slot, std::uint32_t fingerprint) const {
  const Entry& entry = entries_[slot];
  // A mismatch means the slot now holds another game, so the default levels are returned instead
  // of the stored ones.
  return entry.fingerprint == fingerprint ? entry.levels : SeatLevels{};
}

void TLevelsFile::store(int slot, std::uint32_t fingerprint, const SeatLevels& levels) {
  entries_[slot] = {fingerprint, levels};
}

LevelsRead readLevelsFile(const GameFolders& folders, std::string_view fileName) {
  const FileRead read = readBounded(folders.pathOf(fileName), LevelsFileSize, Longer::Refused);
  // No file is no fault: empty levels, an empty fault, and taken left false.
  if (read.fault == ReadFault::Missing) return {};
  if (!read.ok()) return {{}, readProblem(read, LevelsFileSize)};
  try {
    return {TLevelsFile::decode(read.bytes), {}, true};
  } catch (const FileError& e) {
    return {{}, e.what()};
  }
}

}  // namespace kalvo
