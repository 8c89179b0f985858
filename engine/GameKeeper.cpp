#include "GameKeeper.h"

#include "Errors.h"
#include "KeptGameFile.h"

namespace kalvo {

std::optional<std::string> GameKeeper::keep(const GameState& game, Int typingInterval) {
  try {
    writeKeptGame(folders_, game, typingInterval);
    faultShown_ = false;
    return std::nullopt;
  } catch (const FileError& e) {
    if (faultShown_) return std::nullopt;
    faultShown_ = true;
    return std::string("Текущая игра не сохранена на случай сбоя: ") + e.what() +
           ". Игра продолжается.";
  }
}

void GameKeeper::forget() { removeKeptGame(folders_); }

std::optional<SavedGame> GameKeeper::interrupted() {
  try {
    return readKeptGame(folders_);
  } catch (const FileError& e) {
    removeKeptGame(folders_);
    throw FileError(std::string("Прерванную игру продолжить нельзя, она удалена. ") + e.what());
  }
}

}  // namespace kalvo
