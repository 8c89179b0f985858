// The market event between the two halves of a human move: a random event
// moves one firm's rate, the notepad shows it, the console announces it
// letter by letter, and the player names one or three further firms whose
// rates then change.

#include "MarketEventTable.h"
#include "Rules.h"
#include "TMain.h"

namespace kalvo {

std::string eventChangeText(const GameState& game) {
  return spell(eventRow(game.EventKind, game.EventSub).change, game);
}

bool TMain::isFirmChoice(std::string_view m) { return namedPlaceOf(m).row != nullptr; }

void TMain::Correct() { applyRateLimits(game_, game_.EventFirm); }
void TMain::Correct2() { applyRateLimits(game_, game_.SelFirm); }

void TMain::startMarketEvent() {
  expectTopLevel(waits_, "the market event");
  display_.setShown(Ctl::Anons, true);
  game_.EventKind = static_cast<Byte>(random_.draw(6));
  game_.EventFirm = static_cast<Byte>(random_.draw(FirmCount) + 1);
  display_.setText(Ctl::Firm1, game_.FirmNames[game_.EventFirm].str());
  display_.setShown(Ctl::Firm1, true);
  if (game_.EventKind >= 1) game_.EventSub = static_cast<Byte>(random_.draw(2));
  if (game_.EventKind >= 2) {
    game_.EventAmount1 = static_cast<Byte>(drawEventAmount(random_));
    game_.EventAmount2 = static_cast<Byte>(drawEventAmount(random_));
  }

  const EventRow& row = eventRow(game_.EventKind, game_.EventSub);
  Int& rate = game_.Rates[game_.EventFirm].Rate;
  rate = applyStep(row.eventFirm, rate, game_.EventAmount1);
  Correct();
  Totablo();
  newspaperHeadline(eventHeadline(game_));
  const Ctl labels[] = {Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string label = spell(row.labels[i], game_);
    display_.setShown(labels[i], !label.empty());
    if (!label.empty()) display_.setText(labels[i], label);
  }

  const std::string change = spell(row.change, game_);
  for (std::string_view line :
       {std::string_view("Курс фирмы          "), std::string_view(game_.FirmNames[game_.EventFirm]),
        std::string_view(change)}) {
    say(line);
    WaitForTyping();
  }
  say(row.named[0].prompt);
  game_.Mode = row.named[0].mode;
}

// Yes in a select mode: the firm last pressed, unless it is forbidden here,
// in which case the player must press another one. The event firm is never
// named, nor a firm named before in the same event.
void TMain::chooseEventFirm() {
  if (!takePressedFirm()) return;

  const int firm = game_.SelFirm;
  const auto [row, i] = namedPlaceOf(game_.Mode);
  const bool forbidden = firm == game_.EventFirm || (i >= 1 && firm == game_.FirmX) ||
                         (i >= 2 && firm == game_.FirmY);
  if (forbidden) return;

  const bool last = i + 1 == row->namedCount;
  if (!last) (i == 0 ? game_.FirmX : game_.FirmY) = static_cast<Byte>(firm);
  Int& rate = game_.Rates[firm].Rate;
  rate = applyStep(row->named[static_cast<std::size_t>(i)].step, rate, game_.EventAmount2);
  Correct2();
  Totablo();
  if (!last) {
    const NamedFirm& next = row->named[static_cast<std::size_t>(i + 1)];
    say(next.prompt);
    game_.Mode = next.mode;
    return;
  }
  if (row->namedCount > 1) game_.FirmX = game_.FirmY = 0;
  game_.Mode = mode::Move2;
}

}  // namespace kalvo
