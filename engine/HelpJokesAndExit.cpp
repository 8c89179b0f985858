// Help and the exit keys, which leave the game (the joke key tells its joke
// straight from the routing, LocalExtras.h). Nothing is written on leaving.
// A game that the player leaves with the exit key, and did not save, is
// lost; one that a signal ends is kept for the next start (GameKeeper.h).

#include <string>

#include "Errors.h"
#include "Rooms.h"
#include "TMain.h"

namespace kalvo {

// A help file that cannot be read is told in the game's error box, a counted
// wait like every other box, and the game goes on.
void TMain::HelpClick() {
  try {
    help_.showTopic("help.hlp", 1);
  } catch (const FileError& e) {
    context_.showError(std::string("Справка недоступна. ") + e.what(), BoxFor::ThisComputer);
  }
}

// A signal while the question is open ends the game inside the box: the
// game stays kept then.
void TMain::ExittClick() {
  if (context_.ask("Вы действительно хотите выйти?", BoxKind::Confirmation,
                   BoxFor::ThisComputer) != Answer::Yes)
    return;
  rooms_->keeper.forget();
  leaveGame();
}

// The music stops and the window closes. Leaving is final: the handlers that
// wait further down the stack stop as their waits end, and no handler starts
// afterwards, so nothing more changes the game or writes a file.
void TMain::leaveGame() {
  if (waits_.leaving()) return;
  waits_.beginLeaving();
  rooms_->keeper.letGo();
  rooms_->music.stop();
  context_.display.closeWindow();
}

}  // namespace kalvo
