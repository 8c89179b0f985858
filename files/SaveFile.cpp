/*
 * Holds the saved-games file as raw bytes and reads or writes one slot at a time at fixed offsets,
 * so a slot is checked only when loadSlot takes it. Each field has one array running across all
 * slots, and the helpers below give a slot's place in it. saveSlot writes the games file first,
 * then stores the levels under the fingerprint of the bytes just written, all under the folder
 * lock.
 */
#include "SaveFile.h"

#include <algorithm>

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "ByteRecord.h"
#include "Checksum.h"
#include "Errors.h"
#include "FolderLock.h"
#include "Numbers.h"

namespace kalvo {

namespace {

// Slots count from 1; 11-byte names fill bytes 0 to 87, then five 32-byte arrays of 4-byte
// integers follow from 88, so slot 2's move number lies at 92.
std::size_t slotNameAt(int s) { return 11 * static_cast<std::size_t>(s - 1); }
std::size_t moveNoAt(int s) { return 88 + 4 * static_cast<std::size_t>(s - 1); }
std::size_t movesPerPlayerAt(int s) { return 120 + 4 * static_cast<std::size_t>(s - 1); }
std::size_t playerCountAt(int s) { return 152 + 4 * static_cast<std::size_t>(s - 1); }
std::size_t curPlayerAt(int s) { return 184 + 4 * static_cast<std::size_t>(s - 1); }
std::size_t intervalAt(int s) { return 216 + 4 * static_cast<std::size_t>(s - 1); }
std::size_t firmNameAt(int s, int f) {
  // Six 19-byte firm names make 114 bytes a slot; the eight slots end at 248 + 912 = 1160, where
  // the rates begin.
  return 248 + 114 * static_cast<std::size_t>(s - 1) + 19 * static_cast<std::size_t>(f - 1);
}
std::size_t rateAt(int s, int f) {
  // Six 4-byte rates, 24 bytes a slot, end at 1160 + 192 = 1352, where the 52-byte player records
  // begin.
  return 1160 + 24 * static_cast<std::size_t>(s - 1) + 4 * static_cast<std::size_t>(f - 1);
}
std::size_t playerAt(int s, int p) {
  return 1352 + 416 * static_cast<std::size_t>(s - 1) + 52 * static_cast<std::size_t>(p - 1);
}

constexpr std::size_t PlayerSize = 52;
// Within a player record: the name from 0, six 4-byte share counts from 16 to 39, then rubles,
// currency and a one-byte computer flag.
constexpr std::size_t SharesOffset = 16;
constexpr std::size_t RublesOffset = 40;
constexpr std::size_t CurrencyOffset = 44;
constexpr std::size_t ComputerOffset = 48;

// Every check loadSlot fails ends here, naming the slot and the file.
[[noreturn]] void broken(const std::string& file, int slot, const std::string& what) {
  throw FileError("Игра в ячейке " + decimal(slot) + " файла " + file + " повреждена: " + what);
}

std::string checkedText(std::string_view bytes, std::size_t offset, int capacity,
                        const std::string& file, int slot, const char* what) {
  // readText gives no value when the stored text is longer than its capacity.
  auto text = bytes::readText(bytes, offset, capacity);
  if (!text) broken(file, slot, std::string(what) + " длиннее допустимого");
  return *text;
}

// What a game can give a player: holdings within the limit of a purchase,
// rubles that are never negative (a penalty stops at none), currency that
// the money display can show, and a seat that is a human's or the computer's.
void checkPlayer(const TPlayer& player, const std::string& file, int slot) {
  for (int f = 1; f <= FirmCount; ++f)
    if (player.Shares[f] < 0 || player.Shares[f] > MostShares)
      broken(file, slot, "акций " + decimal(player.Shares[f]));
  if (player.Rubles < 0) broken(file, slot, "рублей " + decimal(player.Rubles));
  if (player.Currency < -MostMoney || player.Currency > MostMoney)
    broken(file, slot, "валюты " + decimal(player.Currency));
  if (player.IsComputer > 1)
    broken(file, slot, "признак компьютера " + decimal(player.IsComputer));
}

}  // namespace

TSaveFile TSaveFile::decode(std::string_view bytes, std::string_view fileName) {
  // Only a file shorter than one record is refused; a longer one keeps its first SaveFileSize
  // bytes, and no slot is checked yet.
  if (bytes.size() < SaveFileSize)
    throw FileError("Файл " + std::string(fileName) + " короче одной записи (" +
                    decimal(static_cast<std::int64_t>(bytes.size())) + " байт из 4688)");
  TSaveFile file;
  file.fileName_ = fileName;
  file.bytes_.assign(bytes.substr(0, SaveFileSize));
  return file;
}

std::string TSaveFile::slotName(int slot) const {
  // No check here, so even a damaged slot can be listed by its name.
  return bytes::readTextCut(bytes_, slotNameAt(slot), SlotNameCapacity);
}

SavedGame TSaveFile::loadSlot(int slot) const {
  SavedGame g;
  // The name is only checked; its value is not kept in the game.
  checkedText(bytes_, slotNameAt(slot), SlotNameCapacity, fileName_, slot, "имя ячейки");
  // The counts are taken from the low byte of their stored integers.
  g.playerCount = static_cast<Byte>(bytes::readInt(bytes_, playerCountAt(slot)) & 0xFF);
  g.curPlayer = static_cast<Byte>(bytes::readInt(bytes_, curPlayerAt(slot)) & 0xFF);
  // At least two players, and the one to move must be one of them.
  if (g.playerCount < 2 || g.playerCount > MaxPlayers)
    broken(fileName_, slot, "число игроков " + decimal(g.playerCount));
  if (g.curPlayer < 1 || g.curPlayer > g.playerCount)
    broken(fileName_, slot, "ходит игрок " + decimal(g.curPlayer));
  g.moveNo = bytes::readInt(bytes_, moveNoAt(slot));
  g.movesPerPlayer = bytes::readInt(bytes_, movesPerPlayerAt(slot));
  // Multiplied in 64 bits so that two large counts cannot overflow, then refused unless the
  // product fits Int; 3 players of 10 moves each allow moves 1 to 30.
  const std::int64_t total = std::int64_t{g.playerCount} * g.movesPerPlayer;
  if (total != static_cast<Int>(total)) broken(fileName_, slot, "слишком много ходов");
  // A game is saved during one of its moves, 1 to the last. A game set up
  // with no moves at all still plays its first one.
  if (g.moveNo < 1 || g.moveNo > std::max<std::int64_t>(total, 1))
    broken(fileName_, slot, "ход " + decimal(g.moveNo) + " из " + decimal(total));
  g.typingInterval = bytes::readInt(bytes_, intervalAt(slot));
  if (g.typingInterval < ShortestTypingInterval || g.typingInterval > LongestTypingInterval)
    broken(fileName_, slot, "скорость вывода " + decimal(g.typingInterval));
  for (int f = 1; f <= FirmCount; ++f) {
    g.firmNames[f] = checkedText(bytes_, firmNameAt(slot, f), FirmName::capacity, fileName_,
                                 slot, "название фирмы");
    g.rates[f] = bytes::readInt(bytes_, rateAt(slot, f));
    if (g.rates[f] < LowestRate || g.rates[f] > HighestRate)
      broken(fileName_, slot, "курс " + decimal(g.rates[f]));
  }
  // Only the first playerCount records are read and checked.
  for (int p = 1; p <= g.playerCount; ++p) {
    const std::size_t at = playerAt(slot, p);
    TPlayer& player = g.players[p];
    player.Name = checkedText(bytes_, at, PlayerName::capacity, fileName_, slot, "имя игрока");
    for (int f = 1; f <= FirmCount; ++f)
      player.Shares[f] =
          bytes::readInt(bytes_, at + SharesOffset + 4 * static_cast<std::size_t>(f - 1));
    player.Rubles = bytes::readInt(bytes_, at + RublesOffset);
    player.Currency = bytes::readInt(bytes_, at + CurrencyOffset);
    player.IsComputer = static_cast<Byte>(bytes_[at + ComputerOffset]);
    checkPlayer(player, fileName_, slot);
  }
  return g;
}

// Writes without checking, and only the first PlayerCount player records; records of higher seats
// keep their old bytes, which fingerprint still covers.
void TSaveFile::storeSlot(int slot, const std::string& name, const GameState& game,
                          Int typingInterval) {
  bytes::writeInt(bytes_, playerCountAt(slot), game.PlayerCount);
  for (int p = 1; p <= game.PlayerCount; ++p) {
    const std::size_t at = playerAt(slot, p);
    const TPlayer& player = game.Players[p];
    bytes::writeText(bytes_, at, PlayerName::capacity, player.Name);
    for (int f = 1; f <= FirmCount; ++f)
      bytes::writeInt(bytes_, at + SharesOffset + 4 * static_cast<std::size_t>(f - 1),
                      player.Shares[f]);
    bytes::writeInt(bytes_, at + RublesOffset, player.Rubles);
    bytes::writeInt(bytes_, at + CurrencyOffset, player.Currency);
    bytes_[at + ComputerOffset] = static_cast<char>(player.IsComputer);
  }
  bytes::writeText(bytes_, slotNameAt(slot), SlotNameCapacity, name);
  bytes::writeInt(bytes_, moveNoAt(slot), game.MoveNo);
  bytes::writeInt(bytes_, movesPerPlayerAt(slot), game.MovesPerPlayer);
  bytes::writeInt(bytes_, curPlayerAt(slot), game.CurPlayer);
  bytes::writeInt(bytes_, intervalAt(slot), typingInterval);
  for (int f = 1; f <= FirmCount; ++f) {
    bytes::writeText(bytes_, firmNameAt(slot, f), FirmName::capacity, game.FirmNames[f]);
    bytes::writeInt(bytes_, rateAt(slot, f), game.Rates[f].Rate);
  }
}

// The fields of the slot, in the record's order, the bytes after a text's
// characters among them: what a save of the slot wrote.
std::uint32_t TSaveFile::fingerprint(int slot) const {
  const std::string_view all = bytes_;
  const auto piece = [&](std::size_t at, std::size_t size) { return all.substr(at, size); };
  // Each piece's CRC-32 seeds the next, so the pieces and their order are part of the result:
  // changing either changes every slot's fingerprint, and levels already stored stop matching,
  // leaving those seats at the rule.
  std::uint32_t crc = crc32(piece(slotNameAt(slot), SlotNameCapacity + 1));
  for (const std::size_t at : {moveNoAt(slot), movesPerPlayerAt(slot), playerCountAt(slot),
                               curPlayerAt(slot), intervalAt(slot)})
    crc = crc32(piece(at, 4), crc);
  crc = crc32(piece(firmNameAt(slot, 1), FirmCount * (FirmName::capacity + 1)), crc);
  crc = crc32(piece(rateAt(slot, 1), FirmCount * 4), crc);
  return crc32(piece(playerAt(slot, 1), MaxPlayers * PlayerSize), crc);
}

TSaveFile TSaveFile::readFile(const GameFolders& folders) {
  return decode(readFileStart(folders.pathOf(SavedGamesFile), SavedGamesFile, SaveFileSize));
}

void TSaveFile::writeFile(const GameFolders& folders) const {
  replaceFile(folders.pathOf(SavedGamesFile), SavedGamesFile, bytes_);
}

// The record goes first: a save cut off before the levels leaves the game
// saved, its seats at the rule.
TSaveFile::Written TSaveFile::saveSlot(const GameFolders& folders, const TSaveFile& known,
                                       const TLevelsFile& knownLevels, int slot,
                                       const std::string& name, const GameState& game,
                                       Int typingInterval) {
  // The lock is held across the reads and writes of both files.
  const FolderLock lock(folders);
  Written written{known, knownLevels};
  const std::filesystem::path path = folders.pathOf(SavedGamesFile);
  // Read again so that slots another program saved since `known` was taken are kept; with no file,
  // or one shorter than a record, `known` stays and decode is not reached.
  if (fileExists(path)) {
    const std::string bytes = readFileStart(path, SavedGamesFile, SaveFileSize);
    if (bytes.size() == SaveFileSize) written.games = decode(bytes);
  }
  // Only a levels file that was read and decoded replaces knownLevels; a damaged one is written
  // over below.
  if (const LevelsRead read = readLevelsFile(folders, SavedLevelsFile); read.taken)
    written.levels = read.levels;
  written.games.storeSlot(slot, name, game, typingInterval);
  written.games.writeFile(folders);
  // The fingerprint comes from the bytes just stored, once writeFile has succeeded.
  written.levels.store(slot, written.games.fingerprint(slot), game.Levels);
  try {
    replaceFile(folders.pathOf(SavedLevelsFile), SavedLevelsFile, written.levels.encode());
  } catch (const FileError& e) {
    // The games file is already replaced, so the message says the game was saved and only its
    // computer levels were lost.
    throw FileError("Игра сохранена, но её компьютеры будут играть на уровне «обычный». " +
                    std::string(e.what()));
  }
  return written;
}

}  // namespace kalvo
