#include "Console.h"

#include "Numbers.h"

namespace kalvo {

// The display keeps its old text until the next typewriter tick shows the
// first character.
void Console::startTyping() {
  if (game_.ConsoleLine.empty()) {
    c_.display.setText(Ctl::Constext, "");
    return;
  }
  state_.Typing = 1;
  state_.TypePos = 1;
}

void Console::typeNextLetter() {
  if (state_.Typing != 1) return;
  c_.display.setText(Ctl::Constext, firstChars(game_.ConsoleLine.str(), state_.TypePos));
  ++state_.TypePos;
  if (state_.TypePos > game_.ConsoleLine.length()) state_.Typing = 0;
}

// Other handlers run while we wait: the caller has put the game into a busy
// mode first.
void Console::waitForTyping() {
  {
    NestedWaits::Scope open(c_.waits);
    while (state_.Typing == 1 && !c_.waits.leaving()) c_.display.processPendingEvents();
  }
  c_.waits.stopIfLeaving();
}

void Console::say(std::string_view line) {
  game_.ConsoleLine = line;
  startTyping();
}

void Console::startNumber() {
  if (isDecimalNumber(c_.display.text(Ctl::Constext))) return;
  game_.ConsoleLine = "";
  startTyping();
}

void Console::digit(int d) {
  startNumber();
  game_.ConsoleLine = game_.ConsoleLine.str() + static_cast<char>('0' + d);  // a 31st is cut off
  startTyping();
}

void Console::erase() {
  game_.ConsoleLine = "";
  startTyping();
}

// No player exists before a game has been set up or loaded.
bool Console::moneyCanBeShown() const {
  if (!mode::gameExists(game_.Mode.str())) return false;
  return game_.CurPlayer >= 1 && game_.CurPlayer <= MaxPlayers;
}

void Console::showMoney(const char* switchText, Int amount) {
  c_.display.setText(Ctl::Pontomon, switchText);
  c_.display.setText(Ctl::Mon, decimal(amount));
}

void Console::showCurrency() {
  if (moneyCanBeShown()) showMoney("^ ВАЛЮТА ^", game_.current().Currency);
}

void Console::showRubles() {
  if (moneyCanBeShown()) showMoney("^ РУБЛИ ^", game_.current().Rubles);
}

}  // namespace kalvo
