#include "Console.h"

#include "Numbers.h"

namespace kalvo {

// The display keeps its old text until the next typewriter tick shows the
// first character.
void Console::startTyping() {
  const GameState& game = c_.game;
  if (game.ConsoleLine.empty()) {
    c_.display.setText(Ctl::Constext, "");
    return;
  }
  state_.Typing = 1;
  state_.TypePos = 1;
}

void Console::typeNextLetter() {
  if (state_.Typing != 1) return;
  const GameState& game = c_.game;
  c_.display.setText(Ctl::Constext, firstChars(game.ConsoleLine.str(), state_.TypePos));
  ++state_.TypePos;
  if (state_.TypePos > game.ConsoleLine.length()) state_.Typing = 0;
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
  c_.game.ConsoleLine = line;
  startTyping();
}

void Console::startNumber() {
  if (isDecimalNumber(c_.display.text(Ctl::Constext))) return;
  c_.game.ConsoleLine = "";
  startTyping();
}

void Console::digit(int d) {
  startNumber();
  GameState& game = c_.game;
  game.ConsoleLine = game.ConsoleLine.str() + static_cast<char>('0' + d);  // a 31st is cut off
  startTyping();
}

void Console::erase() {
  c_.game.ConsoleLine = "";
  startTyping();
}

// No player exists before a game has been set up or loaded.
bool Console::moneyCanBeShown() const {
  const GameState& game = c_.game;
  if (!mode::gameExists(game.Mode.str())) return false;
  return game.CurPlayer >= 1 && game.CurPlayer <= MaxPlayers;
}

void Console::showMoney(const char* switchText, Int amount) {
  c_.display.setText(Ctl::Pontomon, switchText);
  c_.display.setText(Ctl::Mon, decimal(amount));
}

void Console::showCurrency() {
  if (moneyCanBeShown()) showMoney("^ ВАЛЮТА ^", c_.game.current().Currency);
}

void Console::showRubles() {
  if (moneyCanBeShown()) showMoney("^ РУБЛИ ^", c_.game.current().Rubles);
}

}  // namespace kalvo
