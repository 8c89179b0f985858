#include "GameKeeper.h"

#include "Errors.h"
#include "KeptGameFile.h"
#include "TMain.h"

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

// At the start, before anything else. A signal that ends the game while
// the question is open leaves the kept game for the next start.
// It runs outside the window's events, so it shows its own errors.
void TMain::offerKeptGame() {
  try {
    const std::optional<SavedGame> saved = keeper_->interrupted();
    if (!saved) return;
    const Answer answer = ask("Продолжить прерванную игру?", BoxKind::Confirmation);
    if (leaving_) return;
    if (answer == Answer::Yes)
      loadSavedGame(*saved);
    else
      keeper_->forget();
  } catch (const GameError& e) {
    showError(e.what());
  }
}

// Nothing is written once leaving has begun: a turn pass that a signal
// interrupted in its box keeps the move it ended.
void TMain::keepGame() {
  if (leaving_) return;
  if (const auto fault = keeper_->keep(game_, display_.timerInterval(Ctl::Timer2)))
    showError(*fault);
}

}  // namespace kalvo
