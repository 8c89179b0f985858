// Help, jokes and leaving the game. Nothing is written on leaving. A game
// that the player leaves with the exit key, and did not save, is lost; one
// that a signal ends is kept for the next start (GameKeeper.h).

#include "GameKeeper.h"
#include "TMain.h"

#include <string>

#include "Errors.h"

namespace kalvo {

// A help file that cannot be read is told in the game's error box, a counted
// wait like every other box, and the game goes on.
void TMain::HelpClick() {
  try {
    help_.showTopic("help.hlp", 1);
  } catch (const FileError& e) {
    showError(std::string("Справка недоступна. ") + e.what());
  }
}

void TMain::CucumberClick() {
  random_.randomize();
  tell(game_.Jokes[1 + random_.draw(JokeCount)].str());
}

void TMain::ExittClick() {
  if (ask("Вы действительно хотите выйти?", BoxKind::Confirmation) != Answer::Yes) return;
  if (leaving_) return;  // a signal while the question was open: the game stays kept
  keeper_->forget();
  leaveGame();
}

void TMain::RecExitClick() { leaveGame(); }

// The music stops and the window closes; a handler that waits for the
// typewriter further down the stack stops waiting.
void TMain::leaveGame() {
  leaving_ = true;
  audio_.close();
  display_.closeWindow();
}

}  // namespace kalvo
