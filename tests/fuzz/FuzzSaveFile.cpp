// Any bytes as a saved-games file: listing, loading and saving every slot
// must neither crash nor touch memory outside the record, and a slot that
// loads must load the same after it is stored again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Errors.h"
#include "SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    kalvo::TSaveFile file = kalvo::TSaveFile::decode(bytes);
    for (int slot = 1; slot <= kalvo::SlotCount; ++slot) {
      (void)file.slotName(slot);
      try {
        const kalvo::SavedGame saved = file.loadSlot(slot);
        kalvo::GameState game;
        game.PlayerCount = saved.playerCount;
        game.CurPlayer = saved.curPlayer;
        game.MoveNo = saved.moveNo;
        game.MovesPerPlayer = saved.movesPerPlayer;
        for (int p = 1; p <= saved.playerCount; ++p) game.Players[p] = saved.players[p];
        for (int f = 1; f <= kalvo::FirmCount; ++f) {
          game.FirmNames[f] = saved.firmNames[f];
          game.Rates[f].Rate = saved.rates[f];
        }
        file.storeSlot(slot, file.slotName(slot), game, saved.typingInterval);
        if (file.bytes().size() != kalvo::SaveFileSize) __builtin_trap();
        if (!(file.loadSlot(slot) == saved)) __builtin_trap();  // a slot stored again loads the same
      } catch (const kalvo::FileError&) {
        // a slot that no saved game can hold
      }
    }
  } catch (const kalvo::FileError&) {
    // shorter than one record
  }
  return 0;
}
