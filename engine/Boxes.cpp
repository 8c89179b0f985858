// The game's message boxes. Each is a wait: the timers keep ticking under
// it, so it is counted like the wait for the typewriter.

#include "TMain.h"

namespace kalvo {

Answer TMain::ask(const std::string& text, BoxKind kind) {
  NestedWaits::Scope open(waits_);
  return display_.messageBox(text, kind);
}

void TMain::tell(const std::string& text) {
  NestedWaits::Scope open(waits_);
  display_.plainMessage(text);
}

void TMain::showError(const std::string& text) {
  NestedWaits::Scope open(waits_);
  display_.errorMessage(text);
}

}  // namespace kalvo
