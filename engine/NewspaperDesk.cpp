#include "NewspaperDesk.h"

namespace kalvo {

void NewspaperDesk::gameOpened(std::string_view headline) {
  newspaper_.open(game_, headline);
  display_.showNewspaper(newspaper_.page());
}

// Before the first game there is no chart to add to.
void NewspaperDesk::movePassed() {
  if (!newspaper_.isOpen()) return;
  newspaper_.recordMove(game_);
  display_.showNewspaper(newspaper_.page());
}

void NewspaperDesk::headline(std::string_view text) {
  if (!newspaper_.isOpen()) return;
  newspaper_.setHeadline(text);
  display_.showNewspaper(newspaper_.page());
}

}  // namespace kalvo
