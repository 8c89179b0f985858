// A seat played by the computer: its whole move runs inside one tick of the
// move timer, silently: two passes of selling and buying around its own
// market event, then the turn pass. Nothing waits and nothing is typed.

#include <algorithm>
#include <functional>
#include <vector>

#include "ComputerRules.h"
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

// The same events as a human's, with the computer naming the firms.
void TMain::computerMarketEvent() {
  game_.EventKind = static_cast<Byte>(random_.draw(6));
  game_.EventFirm = static_cast<Byte>(random_.draw(FirmCount) + 1);
  const int eventFirm = game_.EventFirm;
  Int& eventRate = game_.Rates[eventFirm].Rate;
  auto rateOf = [this](int f) -> Int& { return game_.Rates[f].Rate; };

  if (game_.EventKind == 0) {
    eventRate += 100;
    Correct();
    game_.AiFirmX = game_.AiFirmY = game_.AiFirmZ = 0;
    Byte* named[] = {&game_.AiFirmX, &game_.AiFirmY, &game_.AiFirmZ};
    const Int fall[] = {30, 20, 10};
    for (int letter = 0; letter < 3; ++letter) {
      const Int c = fall[letter];
      const int f = computerChoice({eventFirm, game_.AiFirmX, game_.AiFirmY},
                                   [c](int) { return -c; }, true);
      *named[letter] = static_cast<Byte>(f);
      game_.SelFirm = static_cast<Byte>(f);
      rateOf(f) -= c;
      Correct2();
      Totablo();
    }
    return;
  }

  std::function<Int(int)> change;  // what one share of a candidate gains
  if (game_.EventKind == 1) {
    game_.EventSub = static_cast<Byte>(random_.draw(2));
    eventRate = game_.EventSub == 0 ? eventRate * 2 : halved(eventRate);
    // Doubling the event firm halves the firm named, and the other way round.
    if (game_.EventSub == 0)
      change = [this](int f) { return -(game_.Rates[f].Rate / 2); };
    else
      change = [this](int f) { return game_.Rates[f].Rate; };
  } else {
    random_.randomize();
    game_.EventSub = static_cast<Byte>(random_.draw(2));
    game_.EventAmount1 = static_cast<Byte>(10 * (random_.draw(6) + 1));
    game_.EventAmount2 = static_cast<Byte>(10 * (random_.draw(6) + 1));
    const Int a2 = game_.EventAmount2;
    if (game_.EventSub == 0) {
      eventRate += game_.EventAmount1;
      change = [a2](int) { return -a2; };
    } else {
      eventRate -= game_.EventAmount1;
      change = [a2](int) { return a2; };
    }
  }
  Correct();
  Totablo();

  const int f = computerChoice({eventFirm}, change, false);
  game_.SelFirm = static_cast<Byte>(f);
  Int& rate = rateOf(f);
  if (game_.EventKind == 1)
    rate = game_.EventSub == 0 ? halved(rate) : rate * 2;
  else
    rate = game_.EventSub == 0 ? rate - game_.EventAmount2 : rate + game_.EventAmount2;
  Correct2();
  Totablo();
}

}  // namespace kalvo
