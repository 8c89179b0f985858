#pragma once
// The console: a one-line display that types its messages letter by letter,
// the digit keys, the erase key and the currency switch.

#include <string_view>

#include "GameContext.h"
#include "GameState.h"

namespace kalvo {

class Console {
 public:
  // The typewriter: Typing is 1 while the console line is being typed,
  // TypePos the number of its letters the next tick shows.
  struct State {
    Int Typing = 0;
    Int TypePos = 0;
  };

  Console(GameState& game, const GameContext& context) : game_(game), c_(context) {}

  const State& state() const { return state_; }

  // A line for the console, typed letter by letter from its first character.
  void say(std::string_view line);
  // Starts typing the console line from its first character.
  void startTyping();
  // A tick of the typewriter: one more letter shown.
  void typeNextLetter();
  // Lets other handlers run until the line is typed; leaving ends the wait
  // and the handler that waited.
  void waitForTyping();
  // The line stays as far as it is shown: a question being typed freezes.
  void stopTyping() { state_.Typing = 0; }

  void digit(int d);
  void erase();
  // A digit starts a new number unless the display already shows one.
  void startNumber();

  // The currency switch pressed and released: currency, then rubles.
  void showCurrency();
  void showRubles();

 private:
  bool moneyCanBeShown() const;
  void showMoney(const char* switchText, Int amount);

  GameState& game_;
  const GameContext& c_;
  State state_;
};

}  // namespace kalvo
