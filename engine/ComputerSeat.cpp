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
  GameState& game = c_.game;
  const int p = game.CurPlayer;
  for (int f = 1; f <= FirmCount; ++f) {
    game.AiWork = computerSell(game, p, f);
    board_.show();
  }
  for (int f = 1; f <= FirmCount; ++f) {
    game.AiWork = computerBuy(game, p, f);
    board_.show();
  }
}

// The firm the computer names: its own choice among the candidates, or, when
// it has none, a random one that differs from the excluded firms.
int ComputerSeat::choice(std::vector<int> excluded, const std::function<Int(int)>& change,
                         bool reseedEachDraw) {
  GameState& game = c_.game;
  std::vector<int> candidates;
  for (int f = 1; f <= FirmCount; ++f)
    if (std::find(excluded.begin(), excluded.end(), f) == excluded.end()) candidates.push_back(f);
  int f = chooser_ ? chooser_(game, game.CurPlayer, candidates, change)
                   : chooseFirm(game, game.CurPlayer, candidates, change);
  game.AiWork = f;
  while (f == 0 || std::find(excluded.begin(), excluded.end(), f) != excluded.end()) {
    if (reseedEachDraw) c_.random.randomize();
    f = c_.random.draw(FirmCount) + 1;
  }
  return f;
}

// The same events as a human's, read from the same table, with the computer
// naming the firms. Its draws come in the same order as a human's, but the
// generator is reseeded before the variant of kinds 2 to 5.
void ComputerSeat::marketEvent() {
  nameFirms(drawMarketEvent(c_.game, c_.random, true));
  newspaper_.headline(eventHeadline(c_.game));
}

// A player's choices so far stand: the firms still to be named differ from
// the event firm and from those he named, as his own next choice would.
void ComputerSeat::nameRemainingFirms() {
  GameState& game = c_.game;
  const auto [row, from] = namedPlaceOf(game.Mode.str());
  if (!row) return;
  const bool several = row->namedCount > 1;
  for (int i = from; i < row->namedCount; ++i) {
    std::vector<int> excluded = {game.EventFirm};
    if (i >= 1) excluded.push_back(game.FirmX);
    if (i >= 2) excluded.push_back(game.FirmY);
    const int f = nameFirm(row->named[static_cast<std::size_t>(i)].step, std::move(excluded), several);
    if (i == 0) game.FirmX = static_cast<Byte>(f);
    if (i == 1) game.FirmY = static_cast<Byte>(f);
  }
  if (several) game.FirmX = game.FirmY = 0;
  game.Mode = mode::Move2;
}

// One firm is named by the computer's own rule; of three, each differs from
// the ones named before, and the generator is reseeded before every random
// fallback. The board shows a one-firm event's change before the choice.
void ComputerSeat::nameFirms(const EventRow& row) {
  GameState& game = c_.game;
  const bool several = row.namedCount > 1;
  if (several)
    game.AiFirmX = game.AiFirmY = game.AiFirmZ = 0;
  else
    board_.show();
  Byte* remembered[] = {&game.AiFirmX, &game.AiFirmY, &game.AiFirmZ};
  for (int i = 0; i < row.namedCount; ++i) {
    std::vector<int> excluded = {game.EventFirm};
    if (several) excluded = {game.EventFirm, game.AiFirmX, game.AiFirmY};
    const int f = nameFirm(row.named[static_cast<std::size_t>(i)].step, std::move(excluded), several);
    if (several) *remembered[i] = static_cast<Byte>(f);
  }
}

// One firm named, by the computer's rule among those not excluded, and its
// rate changed by the step within the limits; returns the firm.
int ComputerSeat::nameFirm(const RateStep& step, std::vector<int> excluded, bool several) {
  GameState& game = c_.game;
  const auto gain = [&game, &step](int f) {  // what one share of a candidate gains
    return shareGain(step, game.Rates[f].Rate, game.EventAmount2);
  };
  const int f = choice(std::move(excluded), gain, several);
  game.SelFirm = static_cast<Byte>(f);
  Int& rate = game.Rates[f].Rate;
  rate = applyStep(step, rate, game.EventAmount2);
  applyRateLimits(game, game.SelFirm);
  board_.show();
  return f;
}

}  // namespace kalvo
