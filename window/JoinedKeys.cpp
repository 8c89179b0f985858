#include "JoinedKeys.h"

#include "Errors.h"

namespace kalvo {

void JoinedKeys::start() {
  helpJokesAndExit_.readJokesOrTellLater();
  music_.startFirstTrack();
}

void JoinedKeys::Click(Control c) {
  try {
    routeClick(c);
  } catch (const GameError& e) {
    context_.showError(e.what(), BoxFor::ThisComputer);
  }
}

// The exit key asks first; the records' exit closes at once, as in a game
// played here. No game is kept here, so nothing is forgotten on leaving.
void JoinedKeys::routeClick(Control c) {
  switch (c.ctl) {
    case Ctl::Help: helpJokesAndExit_.showHelp(); break;
    case Ctl::Cucumber: helpJokesAndExit_.tellJoke(); break;
    case Ctl::Next: music_.next(); break;
    case Ctl::Mute: music_.pauseResume(); break;
    case Ctl::Exitt:
      if (helpJokesAndExit_.confirmLeaving()) display_.closeWindow();
      break;
    case Ctl::RecExit: display_.closeWindow(); break;
    default: break;
  }
}

void JoinedKeys::Tick(Ctl timer) {
  if (timer == Ctl::Timer1) music_.watch();
}

}  // namespace kalvo
