// The game's message boxes. Each is a wait: the timers keep ticking under
// it, so it is counted like the wait for the typewriter. No box opens once
// leaving has begun, and one that was open when it began ends its handler.

#include "GameContext.h"

#include "Errors.h"

namespace kalvo {

namespace {

// Opens one box by `show`, counted as a wait.
template <typename Show>
void openBox(const GameContext& context, BoxFor seen, Show&& show) {
  context.waits.stopIfLeaving();
  {
    NestedWaits::Scope open(context.waits);
    if (seen == BoxFor::ThisComputer) context.display.nextBoxHere();
    show();
  }
  context.waits.stopIfLeaving();
}

}  // namespace

Answer GameContext::ask(const std::string& text, BoxKind kind, BoxFor seen) const {
  Answer answer = Answer::No;
  openBox(*this, seen, [&] { answer = display.messageBox(text, kind); });
  return answer;
}

void GameContext::tell(const std::string& text, BoxFor seen) const {
  openBox(*this, seen, [&] { display.plainMessage(text); });
}

void GameContext::showError(const std::string& text, BoxFor seen) const {
  openBox(*this, seen, [&] { display.errorMessage(text); });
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
