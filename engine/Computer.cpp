// A seat played by the computer: its whole move runs inside one tick of the
// move timer, silently: two passes of selling and buying around its own
// market event, then the turn pass. Nothing waits and nothing is typed.

#include <algorithm>
#include <functional>
#include <vector>

#include "ComputerRules.h"
#include "MarketEventTable.h"
#include "Rules.h"
#include "TMain.h"

namespace kalvo {

void TMain::Computer() {
  const int p = game_.CurPlayer;
  game_.Mode = mode::SellBuy1;
  for (;;) {
    for (int f = 1; f <= FirmCount; ++f) {
      game_.AiWork = computerSell(game_, p, f);
      Totablo();
    }
    for (int f = 1; f <= FirmCount; ++f) {
      game_.AiWork = computerBuy(game_, p, f);
      Totablo();
    }
    if (game_.Mode == mode::SellBuy2) break;
    computerMarketEvent();
    game_.Mode = mode::SellBuy2;
  }
  PassTurn();
}

// The firm the computer names: its own choice among the candidates, or, when
// it has none, a random one that differs from the excluded firms.
int TMain::computerChoice(std::vector<int> excluded, const std::function<Int(int)>& change,
                          bool reseedEachDraw) {
  std::vector<int> candidates;
  for (int f = 1; f <= FirmCount; ++f)
    if (std::find(excluded.begin(), excluded.end(), f) == excluded.end()) candidates.push_back(f);
  int f = chooser_ ? chooser_(game_, game_.CurPlayer, candidates, change)
                   : chooseFirm(game_, game_.CurPlayer, candidates, change);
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
void TMain::computerMarketEvent() {
  game_.EventKind = static_cast<Byte>(random_.draw(6));
  game_.EventFirm = static_cast<Byte>(random_.draw(FirmCount) + 1);
  if (game_.EventKind >= 2) random_.randomize();
  if (game_.EventKind >= 1) game_.EventSub = static_cast<Byte>(random_.draw(2));
  if (game_.EventKind >= 2) {
    game_.EventAmount1 = static_cast<Byte>(drawEventAmount(random_));
    game_.EventAmount2 = static_cast<Byte>(drawEventAmount(random_));
  }
  const EventRow& row = eventRow(game_.EventKind, game_.EventSub);
  Int& eventRate = game_.Rates[game_.EventFirm].Rate;
  eventRate = applyStep(row.eventFirm, eventRate, game_.EventAmount1);
  Correct();
  computerNamesFirms(row);
  newspaperHeadline(eventHeadline(game_));
}

// One firm is named by the computer's own rule; of three, each differs from
// the ones named before, and the generator is reseeded before every random
// fallback. The board shows a one-firm event's change before the choice.
void TMain::computerNamesFirms(const EventRow& row) {
  const bool several = row.namedCount > 1;
  if (several)
    game_.AiFirmX = game_.AiFirmY = game_.AiFirmZ = 0;
  else
    Totablo();
  Byte* remembered[] = {&game_.AiFirmX, &game_.AiFirmY, &game_.AiFirmZ};
  for (int i = 0; i < row.namedCount; ++i) {
    const RateStep step = row.named[static_cast<std::size_t>(i)].step;
    std::vector<int> excluded = {game_.EventFirm};
    if (several) excluded = {game_.EventFirm, game_.AiFirmX, game_.AiFirmY};
    const auto gain = [this, step](int f) {  // what one share of a candidate gains
      return shareGain(step, game_.Rates[f].Rate, game_.EventAmount2);
    };
    const int f = computerChoice(std::move(excluded), gain, several);
    if (several) *remembered[i] = static_cast<Byte>(f);
    game_.SelFirm = static_cast<Byte>(f);
    Int& rate = game_.Rates[f].Rate;
    rate = applyStep(step, rate, game_.EventAmount2);
    Correct2();
    Totablo();
  }
}

}  // namespace kalvo
