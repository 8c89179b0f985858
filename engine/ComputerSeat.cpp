// A seat played by the computer: its selling and buying passes and the firms
// its market event names, by the computer's rule or at random when the rule
// has no choice.

#include "ComputerSeat.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "MarketEventTable.h"
#include "Rules.h"

namespace kalvo {

void ComputerSeat::trade() {
  const int p = game_.CurPlayer;
  if (game_.Levels[p] != ComputerLevel::Rule) return tradeByPlan(game_.Levels[p]);
  for (int f = 1; f <= FirmCount; ++f) {
    game_.AiWork = computerSell(game_, p, f);
    board_.show();
  }
  for (int f = 1; f <= FirmCount; ++f) {
    game_.AiWork = computerBuy(game_, p, f);
    board_.show();
  }
}

// The firm the computer names: its own choice among the candidates, or, when
// it has none, a random one that differs from the excluded firms.
int ComputerSeat::choice(std::vector<int> excluded, const std::function<Int(int)>& change,
                         bool reseedEachDraw) {
  std::vector<int> candidates;
  for (int f = 1; f <= FirmCount; ++f)
    if (std::find(excluded.begin(), excluded.end(), f) == excluded.end()) candidates.push_back(f);
  int f = 0;
  if (!plannedNames_.empty()) {
    // A player may name only a permitted firm; a level is held to that too.
    f = plannedNames_.front();
    plannedNames_.erase(plannedNames_.begin());
    if (std::find(candidates.begin(), candidates.end(), f) == candidates.end()) f = 0;
  } else {
    f = chooser_ ? chooser_(game_, game_.CurPlayer, candidates, change)
                 : chooseFirm(game_, game_.CurPlayer, candidates, change);
  }
  game_.AiWork = f;
  while (f == 0 || std::find(excluded.begin(), excluded.end(), f) != excluded.end()) {
    if (reseedEachDraw) random_.randomize();
    f = random_.draw(FirmCount) + 1;
  }
  return f;
}

// The same events as a human's, read from the same table, with the computer
// naming the firms. Its draws come in the same order as a human's, but the
// generator is reseeded before the variant of kinds 2 to 5.
void ComputerSeat::marketEvent() {
  nameFirms(drawMarketEvent(game_, random_, true));
  newspaper_.headline(eventHeadline(game_));
}

// A player's choices so far stand: the firms still to be named differ from
// the event firm and from those he named, as his own next choice would.
void ComputerSeat::nameRemainingFirms() {
  const auto [row, from] = namedPlaceOf(game_.Mode.str());
  if (!row) return;
  const bool several = row->namedCount > 1;
  planNames(*row, from, namedBefore(game_, from));
  for (int i = from; i < row->namedCount; ++i) {
    const RateStep& step = row->named[static_cast<std::size_t>(i)].step;
    const int f = nameFirm(step, namedBefore(game_, i), several);
    if (i == 0) game_.FirmX = static_cast<Byte>(f);
    if (i == 1) game_.FirmY = static_cast<Byte>(f);
  }
  if (several) game_.FirmX = game_.FirmY = 0;
  game_.Mode = mode::Move2;
}

// One firm is named by the computer's own rule; of three, each differs from
// the ones named before, and the generator is reseeded before every random
// fallback. The board shows a one-firm event's change before the choice.
void ComputerSeat::nameFirms(const EventRow& row) {
  const bool several = row.namedCount > 1;
  if (several)
    game_.AiFirmX = game_.AiFirmY = game_.AiFirmZ = 0;
  else
    board_.show();
  Byte* remembered[] = {&game_.AiFirmX, &game_.AiFirmY, &game_.AiFirmZ};
  planNames(row, 0, {game_.EventFirm});
  for (int i = 0; i < row.namedCount; ++i) {
    std::vector<int> excluded = {game_.EventFirm};
    if (several) excluded = {game_.EventFirm, game_.AiFirmX, game_.AiFirmY};
    const int f =
        nameFirm(row.named[static_cast<std::size_t>(i)].step, std::move(excluded), several);
    if (several) *remembered[i] = static_cast<Byte>(f);
  }
}

// One firm named, by the computer's rule among those not excluded, and its
// rate changed by the step within the limits; returns the firm.
int ComputerSeat::nameFirm(const RateStep& step, std::vector<int> excluded, bool several) {
  const auto gain = [this, &step](int f) {  // what one share of a candidate gains
    return shareGain(step, game_.Rates[f].Rate, game_.EventAmount2);
  };
  const int f = choice(std::move(excluded), gain, several);
  game_.SelFirm = static_cast<Byte>(f);
  Int& rate = game_.Rates[f].Rate;
  rate = applyStep(step, rate, game_.EventAmount2);
  applyRateLimits(game_, game_.SelFirm);
  board_.show();
  return f;
}

// A seat above or below the rule: the level plans the whole half-move from
// what the table shows, and each sale and purchase goes through a player's
// checks, firm by firm as the rule's steps go, so that a refused one
// changes nothing.
void ComputerSeat::tradeByPlan(ComputerLevel level) {
  const int p = game_.CurPlayer;
  const MoveHalf half = game_.Mode == mode::SellBuy2 ? MoveHalf::AfterEvent : MoveHalf::BeforeEvent;
  const TableView view = viewOf(game_, p);
  const TradePlan plan =
      level == ComputerLevel::Strong ? strongTrades(view, half) : beginnerTrades(view, half);
  TPlayer& player = game_.Players[p];
  for (int f = 1; f <= FirmCount; ++f) {
    const Int n = plan.sell[f];
    game_.AiWork = n > 0 && trySale(player, f, game_.Rates[f].Rate, n) ? n : 0;
    board_.show();
  }
  for (int f = 1; f <= FirmCount; ++f) {
    const Int n = plan.buy[f];
    game_.AiWork =
        n > 0 && tryPurchase(player, f, game_.Rates[f].Rate, n) == Purchase::Made ? n : 0;
    board_.show();
  }
}

// The names a seat's level chooses for the event's firms from `from` on,
// given before the first of them is named; the rule's seats choose each
// name as it comes.
void ComputerSeat::planNames(const EventRow& row, int from, std::vector<int> excluded) {
  plannedNames_.clear();
  const ComputerLevel level = game_.Levels[game_.CurPlayer];
  if (level == ComputerLevel::Rule) return;
  NamingTask task;
  task.excluded = std::move(excluded);
  for (int i = from; i < row.namedCount; ++i) {
    const RateStep& step = row.named[static_cast<std::size_t>(i)].step;
    switch (step.op) {
      case RateStep::Op::Double: task.changes.push_back({RateChange::Op::Double}); break;
      case RateStep::Op::Halve: task.changes.push_back({RateChange::Op::Halve}); break;
      case RateStep::Op::Add:
        task.changes.push_back({RateChange::Op::Add, shareGain(step, 0, game_.EventAmount2)});
        break;
    }
  }
  const TableView view = viewOf(game_, game_.CurPlayer);
  plannedNames_ =
      level == ComputerLevel::Strong ? strongNames(view, task) : beginnerNames(view, task);
}

}  // namespace kalvo
