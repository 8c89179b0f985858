/*
 * Holds TSaveFile to a 4688-byte save file built by hand at fixed offsets. The tests cover
 * decoding a slot, storing a slot without touching any byte outside its fields, and a stored slot
 * loading back equal. They also cover the out-of-range values that make loadSlot throw FileError,
 * the edge values that must still load, and characters CP1251 cannot hold.
 */
#include <gtest/gtest.h>

#include "Cp1251.h"
#include "Errors.h"
#include "SaveFile.h"

namespace kalvo {
namespace {

void putInt(std::string& b, std::size_t at, std::int32_t v) {
  // Writes v little-endian; getInt reads the same order back.
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
}
void putText(std::string& b, std::size_t at, const std::string& utf8) {
  const std::string s = toCp1251(utf8);
  // The length byte counts CP1251 bytes, not UTF-8 bytes.
  b[at] = static_cast<char>(s.size());
  b.replace(at + 1, s.size(), s);
}
std::int32_t getInt(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}

// A file whose every byte is "noise" except slot 3, written field by field
// at the offsets of the layout: a two-player game.
std::string fileWithSlot3() {
  // As the offsets below show, the file holds eight slots. Names come first, 11 bytes each from 0,
  // then five arrays of eight ints from 88. Firm names follow at 248 in 114-byte blocks of six
  // 19-byte names, then rates at 1160 in 24-byte blocks. Players start at 1352 in 416-byte blocks
  // of eight 52-byte players, which ends at 4680.
  std::string b(4688, '\0');
  // With distinct noise everywhere, a field read from the wrong offset gives a wrong value and
  // untouched bytes can be compared later.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>(i * 7 + 3);
  // Zero length bytes make every slot name empty until slot 3's name is written at 22.
  for (int s = 1; s <= 8; ++s) b[11 * static_cast<std::size_t>(s - 1)] = 0;  // all slots empty
  putText(b, 22, "Партия");
  putInt(b, 96, 17);      // MoveNo
  putInt(b, 128, 35);     // MovesPerPlayer
  // The loader reads only the low byte here, so 0x0102 must load as 2.
  putInt(b, 160, 0x0102); // PlayerCount: the low byte, 2
  putInt(b, 192, 2);      // CurPlayer
  putInt(b, 224, 250);    // typing interval
  for (int f = 1; f <= 6; ++f) {
    putText(b, 248 + 114 * 2 + 19 * static_cast<std::size_t>(f - 1), "АО \"Ф" + std::to_string(f) + "\"");
    // Rates of 110 to 160, so firm 4 loads as 140.
    putInt(b, 1160 + 24 * 2 + 4 * static_cast<std::size_t>(f - 1), 10 * f + 100);
  }
  for (int p = 1; p <= 2; ++p) {
    // Within a player: the name is at 0, six shares at 16, rubles at 40, currency at 44 and the
    // computer flag at 48.
    const std::size_t at = 1352 + 416 * 2 + 52 * static_cast<std::size_t>(p - 1);
    putText(b, at, p == 1 ? "Анна" : "Компьютер");
    // Shares p*100+f, so player 2's firm 3 holds 203.
    for (int f = 1; f <= 6; ++f) putInt(b, at + 16 + 4 * static_cast<std::size_t>(f - 1), p * 100 + f);
    putInt(b, at + 40, 5000 * p);
    putInt(b, at + 44, -7);
    b[at + 48] = static_cast<char>(p == 2);
  }
  return b;
}

TEST(SaveFile, ReadsASlotFromItsOffsets) {
  const TSaveFile file = TSaveFile::decode(fileWithSlot3());
  EXPECT_EQ(file.slotName(3), "Партия");
  EXPECT_EQ(file.slotName(1), "");
  const SavedGame g = file.loadSlot(3);
  EXPECT_EQ(g.moveNo, 17);
  EXPECT_EQ(g.movesPerPlayer, 35);
  EXPECT_EQ(g.playerCount, 2);
  EXPECT_EQ(g.curPlayer, 2);
  EXPECT_EQ(g.typingInterval, 250);
  EXPECT_EQ(g.firmNames[6], "АО \"Ф6\"");
  EXPECT_EQ(g.rates[4], 140);
  EXPECT_EQ(g.players[1].Name, "Анна");
  EXPECT_EQ(g.players[2].Shares[3], 203);
  EXPECT_EQ(g.players[2].Rubles, 10000);
  EXPECT_EQ(g.players[1].Currency, -7);
  EXPECT_EQ(g.players[2].IsComputer, 1);
}

TEST(SaveFile, ASaveChangesOnlyTheFieldsOfItsSlot) {
  const std::string before = fileWithSlot3();
  TSaveFile file = TSaveFile::decode(before);
  GameState g;
  g.PlayerCount = 3;
  g.CurPlayer = 1;
  g.MoveNo = 4;
  g.MovesPerPlayer = 12;
  for (int f = 1; f <= 6; ++f) {
    g.FirmNames[f] = "АО \"Новая " + std::to_string(f) + "\"";
    g.Rates[f].Rate = 300;
  }
  for (int p = 1; p <= 3; ++p) g.Players[p].Name = "Игрок " + std::to_string(p);
  g.Players[3].Rubles = 77;
  // The name is longer than a slot's 10 characters, and the game has 3 players where slot 3 has 2.
  file.storeSlot(5, "Очень длинное имя", g, 100);
  const std::string& after = file.bytes();
  ASSERT_EQ(after.size(), 4688u);

  EXPECT_EQ(file.slotName(5), "Очень длин") << "10 characters";
  // Slot 5's int fields sit 16 bytes into each array: MoveNo at 104, PlayerCount at 168.
  EXPECT_EQ(getInt(after, 88 + 16), 4);
  EXPECT_EQ(getInt(after, 152 + 16), 3);
  EXPECT_EQ(getInt(after, 1352 + 416 * 4 + 52 * 2 + 40), 77);
  // Every byte outside slot 5's fields is as it was: the other slots, the
  // pad bytes, the players beyond 3 and the reserved bytes.
  std::vector<bool> slot5(4688, false);
  // Marks the bytes slot 5 owns; every unmarked byte must stay as it was.
  auto mark = [&](std::size_t at, std::size_t n) { std::fill_n(slot5.begin() + static_cast<long>(at), n, true); };
  mark(44, 11);
  for (std::size_t base : {88u, 120u, 152u, 184u, 216u}) mark(base + 16, 4);
  for (int f = 0; f < 6; ++f) {
    mark(248 + 114 * 4 + 19 * static_cast<std::size_t>(f), 19);
    mark(1160 + 24 * 4 + 4 * static_cast<std::size_t>(f), 4);
  }
  for (int p = 0; p < 3; ++p) {
    // Only players 1 to 3 are marked, each with its 13 name bytes and the 33 bytes from shares
    // through the flag. Pad bytes 13 to 15 and 49 to 51 stay unmarked.
    const std::size_t at = 1352 + 416 * 4 + 52 * static_cast<std::size_t>(p);
    mark(at, 13);
    mark(at + 16, 33);
  }
  for (std::size_t i = 0; i < 4688; ++i)
    if (!slot5[i]) {
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }

  const SavedGame reloaded = file.loadSlot(5);
  EXPECT_EQ(reloaded.playerCount, 3);
  EXPECT_EQ(reloaded.players[3].Name, "Игрок 3");
  EXPECT_EQ(reloaded.rates[1], 300);
}

// Whatever loads from a slot goes back into it unchanged and loads the same.
TEST(SaveFile, ASlotStoredAgainLoadsTheSameGame) {
  TSaveFile file = TSaveFile::decode(fileWithSlot3());
  const SavedGame first = file.loadSlot(3);
  GameState g;
  g.PlayerCount = first.playerCount;
  g.CurPlayer = first.curPlayer;
  g.MoveNo = first.moveNo;
  g.MovesPerPlayer = first.movesPerPlayer;
  for (int f = 1; f <= FirmCount; ++f) {
    g.FirmNames[f] = first.firmNames[f];
    g.Rates[f].Rate = first.rates[f];
  }
  for (int p = 1; p <= first.playerCount; ++p) g.Players[p] = first.players[p];
  // Only Rate is copied into the rates, the field loadSlot returns; the comparison then needs the
  // loaded SavedGame to be equal as a whole.
  file.storeSlot(7, file.slotName(3), g, first.typingInterval);
  EXPECT_EQ(file.loadSlot(7), first);
  EXPECT_EQ(file.slotName(7), "Партия");
}

TEST(SaveFile, RefusesSlotsThatNoSavedGameCanHold) {
  struct Case {
    const char* name;
    std::size_t at;
    std::int32_t value;
    bool isByte;
  };
  // Each case breaks one value of slot 3. In these offsets, 1160+48 is firm 1's rate and 1352+832
  // is slot 3's player 1, with +52 for player 2. With 35 moves per player and 2 players, move 70
  // loads and 71 is refused.
  const Case cases[] = {
      {"one player", 160, 1, false},
      {"nine players", 160, 9, false},
      {"current player 0", 192, 0, false},
      {"current player beyond the count", 192, 3, false},
      {"rate 320", 1160 + 48, 320, false},
      {"rate 0", 1160 + 48 + 20, 0, false},
      {"typing interval 0", 224, 0, false},
      {"too long a game", 128, 1 << 30, false},
      {"move 0", 96, 0, false},
      {"a move past the last", 96, 71, false},
      {"the largest move number", 96, 2147483647, false},
      {"typing interval of 1 ms", 224, 1, false},
      {"typing interval of 24 days", 224, 2147483647, false},
      {"holding of -1", 1352 + 832 + 16, -1, false},
      {"holding above 900000", 1352 + 832 + 16 + 20, 900001, false},
      {"negative rubles", 1352 + 832 + 40, -1, false},
      {"currency beyond 8 digits", 1352 + 832 + 52 + 44, 2147483647, false},
      {"computer flag 2", 1352 + 832 + 48, 2, true},
      {"slot name of 11", 22, 11, true},
      {"firm name of 19", 248 + 228, 19, true},
      {"player name of 13", 1352 + 832, 13, true},
  };
  for (const Case& c : cases) {
    std::string b = fileWithSlot3();
    // Lengths and the flag are single bytes; putInt would also overwrite the three bytes after
    // them.
    if (c.isByte)
      b[c.at] = static_cast<char>(c.value);
    else
      putInt(b, c.at, c.value);
    EXPECT_THROW(TSaveFile::decode(b).loadSlot(3), FileError) << c.name;
  }
  // One byte short of the 4688 the layout needs.
  EXPECT_THROW(TSaveFile::decode(std::string(4687, '\0')), FileError) << "short file";
}

// The edges of what a game can reach load as they are: the last move, the
// fastest and slowest typing, full holdings, the computer's largest rubles,
// a purchase's overdrawn currency, and a game set up with no moves.
TEST(SaveFile, LoadsEveryValueAGameCanReach) {
  struct Case {
    const char* name;
    std::size_t at;
    std::int32_t value;
  };
  // The values just inside what loadSlot refuses: 10 and 700 load while 1 is refused, and a
  // holding of 900000 loads while 900001 is refused.
  const Case cases[] = {
      {"the last move", 96, 70},
      {"typing at speed 1", 224, 10},
      {"typing at speed 70", 224, 700},
      {"holding of 900000", 1352 + 832 + 16, 900000},
      {"rubles of 2147483647", 1352 + 832 + 52 + 40, 2147483647},
      {"overdrawn currency", 1352 + 832 + 44, -999},
  };
  for (const Case& c : cases) {
    std::string b = fileWithSlot3();
    putInt(b, c.at, c.value);
    EXPECT_NO_THROW(TSaveFile::decode(b).loadSlot(3)) << c.name;
  }
  // A game with no moves still has move 1, and it loads.
  std::string noMoves = fileWithSlot3();
  putInt(noMoves, 128, 0);  // MovesPerPlayer
  putInt(noMoves, 96, 1);   // MoveNo
  EXPECT_EQ(TSaveFile::decode(noMoves).loadSlot(3).movesPerPlayer, 0);
}

TEST(SaveFile, ReplacesCharactersTheCodePageCannotHold) {
  // A default-built TSaveFile, holding no file read from disk, is enough to store and load a slot.
  TSaveFile file;
  GameState g;
  g.PlayerCount = 2;
  g.CurPlayer = 1;
  g.MoveNo = 1;
  // Rates are set because rate 0 fails loadSlot's checks.
  for (int f = 1; f <= 6; ++f) g.Rates[f].Rate = 110;
  g.Players[1].Name = "Ян日";
  file.storeSlot(1, "日本", g, 100);
  EXPECT_EQ(file.slotName(1), "??");
  // Each character outside CP1251 becomes one '?', while the Cyrillic letters stay.
  EXPECT_EQ(file.loadSlot(1).players[1].Name, "Ян?");
}

}  // namespace
}  // namespace kalvo
