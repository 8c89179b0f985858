// The game's message boxes. Each is a wait: the timers keep ticking under
// it, so it is counted like the wait for the typewriter. No box opens once
// leaving has begun, and one that was open when it began ends its handler.

#include "Errors.h"
#include "GameContext.h"

namespace kalvo {

namespace {

void mark(Display& display, BoxFor seen) {
  if (seen == BoxFor::ThisComputer) display.nextBoxHere();
}

}  // namespace

Answer GameContext::ask(const std::string& text, BoxKind kind, BoxFor seen) const {
  waits.stopIfLeaving();
  Answer answer = Answer::No;
  {
    NestedWaits::Scope open(waits);
    mark(display, seen);
    answer = display.messageBox(text, kind);
  }
  waits.stopIfLeaving();
  return answer;
}

void GameContext::tell(const std::string& text, BoxFor seen) const {
  waits.stopIfLeaving();
  {
    NestedWaits::Scope open(waits);
    mark(display, seen);
    display.plainMessage(text);
  }
  waits.stopIfLeaving();
}

void GameContext::showError(const std::string& text, BoxFor seen) const {
  waits.stopIfLeaving();
  {
    NestedWaits::Scope open(waits);
    mark(display, seen);
    display.errorMessage(text);
  }
  waits.stopIfLeaving();
}

bool GameContext::tryLoadPicture(Control c, const std::string& gameFile, bool quiet) const {
  try {
    display.loadPicture(c, gameFile);
    return true;
  } catch (const PictureError& e) {
    if (!quiet) showError(e.what(), BoxFor::ThisComputer);
    return false;
  }
}

}  // namespace kalvo
