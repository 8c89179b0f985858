// The game's message boxes. Each is a wait: the timers keep ticking under
// it, so it is counted like the wait for the typewriter. No box opens once
// leaving has begun, and one that was open when it began ends its handler.

#include "TMain.h"

namespace kalvo {

Answer TMain::ask(const std::string& text, BoxKind kind) {
  waits_.stopIfLeaving();
  Answer answer = Answer::No;
  {
    NestedWaits::Scope open(waits_);
    answer = display_.messageBox(text, kind);
  }
  waits_.stopIfLeaving();
  return answer;
}

void TMain::tell(const std::string& text) {
  waits_.stopIfLeaving();
  {
    NestedWaits::Scope open(waits_);
    display_.plainMessage(text);
  }
  waits_.stopIfLeaving();
}

void TMain::showError(const std::string& text) {
  waits_.stopIfLeaving();
  {
    NestedWaits::Scope open(waits_);
    display_.errorMessage(text);
  }
  waits_.stopIfLeaving();
}

}  // namespace kalvo
