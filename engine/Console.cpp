// The console: a one-line display that types its messages letter by letter,
// the digit keys, the erase key and the currency switch.

#include "Numbers.h"
#include "TMain.h"

namespace kalvo {

// Starts typing ConsoleLine from its first character; the display keeps its
// old text until the next typewriter tick shows that character.
void TMain::Pager() {
  if (game_.ConsoleLine.empty()) {
    display_.setText(Ctl::Constext, "");
    return;
  }
  game_.Typing = 1;
  game_.TypePos = 1;
}

void TMain::Timer2Timer() {
  if (game_.Typing != 1) return;
  display_.setText(Ctl::Constext, firstChars(game_.ConsoleLine.str(), game_.TypePos));
  ++game_.TypePos;
  if (game_.TypePos > game_.ConsoleLine.length()) game_.Typing = 0;
}

// Other handlers run while we wait: the caller has put the game into a busy
// mode first. Leaving ends the wait and the handler that waited.
void TMain::WaitForTyping() {
  {
    NestedWaits::Scope open(waits_);
    while (game_.Typing == 1 && !waits_.leaving()) display_.processPendingEvents();
  }
  waits_.stopIfLeaving();
}

// A line for the console, typed letter by letter from its first character.
void TMain::say(std::string_view line) {
  game_.ConsoleLine = line;
  Pager();
}

void TMain::enableKeys(std::initializer_list<Ctl> keys) {
  for (Ctl key : keys) display_.setEnabled(key, true);
}

// A digit starts a new number unless the display already shows one.
void TMain::Reseton() {
  if (isDecimalNumber(display_.text(Ctl::Constext))) return;
  game_.ConsoleLine = "";
  Pager();
}

void TMain::DigitClick(int d) {
  Reseton();
  game_.ConsoleLine = game_.ConsoleLine.str() + static_cast<char>('0' + d);  // a 31st is cut off
  Pager();
}

void TMain::RstClick() {
  game_.ConsoleLine = "";
  Pager();
}

// No player exists before a game has been set up or loaded.
bool TMain::moneyCanBeShown() const {
  const std::string_view m = game_.Mode;
  if (m == mode::Begin || m == mode::MainMenu || m == mode::HowPlayers ||
      m == mode::EnterPlayers)
    return false;
  return game_.CurPlayer >= 1 && game_.CurPlayer <= MaxPlayers;
}

void TMain::showMoney(const char* switchText, Int amount) {
  display_.setText(Ctl::Pontomon, switchText);
  display_.setText(Ctl::Mon, decimal(amount));
}

void TMain::PontomonMouseDown() {
  if (moneyCanBeShown()) showMoney("^ ВАЛЮТА ^", game_.current().Currency);
}

void TMain::PontomonMouseUp() {
  if (moneyCanBeShown()) showMoney("^ РУБЛИ ^", game_.current().Rubles);
}

}  // namespace kalvo
