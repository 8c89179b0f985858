#pragma once
// The newspaper on the desk, told of the moments of the game rather than
// called from inside its handlers: a game opened (started or loaded), a move
// passed, and a headline (the market event, the calendar's news).

#include <string_view>

#include "Display.h"
#include "GameState.h"
#include "Newspaper.h"

namespace kalvo {

class NewspaperDesk {
 public:
  NewspaperDesk(const GameState& game, Display& display) : game_(game), display_(display) {}

  void gameOpened(std::string_view headline);
  void movePassed();
  void headline(std::string_view text);

 private:
  const GameState& game_;
  Display& display_;
  Newspaper newspaper_;
};

}  // namespace kalvo
