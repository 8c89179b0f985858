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
  if (game_.EventKind == 0)
    computerNamesThreeFirms();
  else
    computerNamesOneFirm();
  newspaperHeadline(eventHeadline(game_));
}

// The event firm rises by 100; X, Y and Z fall by 30, 20 and 10.
void TMain::computerNamesThreeFirms() {
  game_.Rates[game_.EventFirm].Rate += 100;
  Correct();
  game_.AiFirmX = game_.AiFirmY = game_.AiFirmZ = 0;
  Byte* named[] = {&game_.AiFirmX, &game_.AiFirmY, &game_.AiFirmZ};
  const Int fall[] = {30, 20, 10};
  for (int letter = 0; letter < 3; ++letter) {
    const Int c = fall[letter];
    const int f = computerChoice({game_.EventFirm, game_.AiFirmX, game_.AiFirmY},
                                 [c](int) { return -c; }, true);
    *named[letter] = static_cast<Byte>(f);
    game_.SelFirm = static_cast<Byte>(f);
    game_.Rates[f].Rate -= c;
    Correct2();
    Totablo();
  }
}

// Kind 1 doubles or halves the event firm and does the opposite to the firm
// named; kinds 2 to 5 move the event firm by one amount and the firm named
// the other way by another.
void TMain::computerNamesOneFirm() {
  Int& eventRate = game_.Rates[game_.EventFirm].Rate;
  std::function<Int(int)> change;  // what one share of a candidate gains
  if (game_.EventKind == 1) {
    game_.EventSub = static_cast<Byte>(random_.draw(2));
    eventRate = game_.EventSub == 0 ? eventRate * 2 : halved(eventRate);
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
    eventRate += game_.EventSub == 0 ? game_.EventAmount1 : -game_.EventAmount1;
    change = [a2, rises = game_.EventSub == 1](int) { return rises ? a2 : -a2; };
  }
  Correct();
  Totablo();

  const int f = computerChoice({game_.EventFirm}, change, false);
  game_.SelFirm = static_cast<Byte>(f);
  Int& rate = game_.Rates[f].Rate;
  if (game_.EventKind == 1)
    rate = game_.EventSub == 0 ? halved(rate) : rate * 2;
  else
    rate += game_.EventSub == 0 ? -game_.EventAmount2 : game_.EventAmount2;
  Correct2();
  Totablo();
}

}  // namespace kalvo
