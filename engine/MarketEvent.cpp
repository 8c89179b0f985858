/*
 * Runs a human's market event. start draws the event through the shared table, which moves the
 * event firm's rate, then shows and announces it and sets Mode to the row's first named place.
 * Each later Yes goes to chooseFirm, which moves the pressed firm by that place's step and sets
 * Mode to the next place, or to Move2 after the last. FirmX and FirmY carry the firms named so far
 * from one call to the next.
 */
#include "MarketEvent.h"

#include <algorithm>
#include <vector>

#include "MarketEventTable.h"
#include "Rules.h"

namespace kalvo {

std::string eventChangeText(const GameState& game) {
  return spell(eventRow(game.EventKind, game.EventSub).change, game);
}

bool MarketEvent::isFirmChoice(std::string_view m) { return namedPlaceOf(m).row != nullptr; }

void MarketEvent::start() {
  expectTopLevel(c_.waits, "the market event");
  c_.display.setShown(Ctl::Anons, true);
  // False: the human's event does not reseed the generator before the variant.
  const EventRow& row = drawMarketEvent(game_, random_, false);
  c_.display.setText(Ctl::Firm1, game_.FirmNames[game_.EventFirm].str());
  c_.display.setShown(Ctl::Firm1, true);
  board_.show();
  newspaper_.headline(eventHeadline(game_));
  const Ctl labels[] = {Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string label = spell(row.labels[i], game_);
    // An empty label hides its control, so a row with one named firm shows only two of the four
    // labels.
    c_.display.setShown(labels[i], !label.empty());
    if (!label.empty()) c_.display.setText(labels[i], label);
  }

  const std::string change = spell(row.change, game_);
  for (std::string_view line :
       {std::string_view("Курс фирмы          "),
        std::string_view(game_.FirmNames[game_.EventFirm]), std::string_view(change)}) {
    console_.say(line);
    console_.waitForTyping();
  }
  console_.say(row.named[0].prompt);
  game_.Mode = row.named[0].mode;
}

// Yes in a select mode: the firm last pressed, unless it is forbidden here,
// in which case the player must press another one. The event firm is never
// named, nor a firm named before in the same event.
void MarketEvent::chooseFirm() {
  if (!board_.takePressedFirm()) return;

  const int firm = game_.SelFirm;
  const auto [row, i] = namedPlaceOf(game_.Mode);
  const std::vector<int> forbidden = namedBefore(game_, i);
  // A forbidden firm leaves Mode as it is, so the same place waits for another press.
  if (std::ranges::find(forbidden, firm) != forbidden.end()) return;

  const bool last = i + 1 == row->namedCount;
  // Only places before the last are stored for namedBefore. For example, kind 0 keeps X in FirmX
  // and Y in FirmY, but Z is last and is not stored.
  if (!last) (i == 0 ? game_.FirmX : game_.FirmY) = static_cast<Byte>(firm);
  Int& rate = game_.Rates[firm].Rate;
  rate = applyStep(row->named[static_cast<std::size_t>(i)].step, rate, game_.EventAmount2);
  applyRateLimits(game_, game_.SelFirm);
  board_.show();
  if (!last) {
    const NamedFirm& next = row->named[static_cast<std::size_t>(i + 1)];
    console_.say(next.prompt);
    game_.Mode = next.mode;
    return;
  }
  if (row->namedCount > 1) game_.FirmX = game_.FirmY = 0;
  game_.Mode = mode::Move2;
}

}  // namespace kalvo
