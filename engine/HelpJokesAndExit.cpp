// Help, jokes and the exit keys, which leave the game. Nothing is written
// on leaving: a game that was not saved is lost.

#include "TMain.h"

namespace kalvo {

void TMain::HelpClick() { help_.showTopic("help.hlp", 1); }

void TMain::CucumberClick() {
  random_.randomize();
  context_.tell(game_.Jokes[1 + random_.draw(JokeCount)].str());
}

void TMain::ExittClick() {
  if (context_.ask("Вы действительно хотите выйти?", BoxKind::Confirmation) == Answer::Yes)
    leaveGame();
}

void TMain::RecExitClick() { leaveGame(); }

// The music stops and the window closes. Leaving is final: the handlers that
// wait further down the stack stop as their waits end, and no handler starts
// afterwards, so nothing more changes the game or writes a file.
void TMain::leaveGame() {
  if (waits_.leaving()) return;
  waits_.beginLeaving();
  audio_.close();
  display_.closeWindow();
}

}  // namespace kalvo
