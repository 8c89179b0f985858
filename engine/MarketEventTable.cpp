/*
 * Works the event table's rows: it draws an event into GameState and moves the event firm's rate,
 * turns a RateStep into a new rate or a per-share gain, fills drawn amounts into wordings, and
 * lists the firms a named place may not take.
 */
#include "MarketEventTable.h"

#include "Numbers.h"
#include "Rules.h"

namespace kalvo {

namespace {

Int sumOf(const RateStep& step, Int amount) {
  // A zero sign means the fixed sum; drawn(-1) with an amount of 30 gives -30.
  return step.drawnSign == 0 ? step.sum : step.drawnSign * amount;
}

}  // namespace

std::vector<int> namedBefore(const GameState& game, int index) {
  // The event firm is always forbidden; at index 2 the list is EventFirm, FirmX, FirmY.
  std::vector<int> named = {game.EventFirm};
  if (index >= 1) named.push_back(game.FirmX);
  if (index >= 2) named.push_back(game.FirmY);
  return named;
}

Int applyStep(const RateStep& step, Int rate, Int amount) {
  switch (step.op) {
    case RateStep::Op::Double: return rate * 2;
    case RateStep::Op::Halve: return halved(rate);
    case RateStep::Op::Add: break;
  }
  return rate + sumOf(step, amount);
}

Int shareGain(const RateStep& step, Int rate, Int amount) {
  switch (step.op) {
    case RateStep::Op::Double: return rate;
    // This is integer division, so a rate of 75 gains -37.
    case RateStep::Op::Halve: return -(rate / 2);
    case RateStep::Op::Add: break;
  }
  return sumOf(step, amount);
}

std::string spell(const EventWording& wording, const GameState& game) {
  std::string text(wording.before);
  if (wording.amount == 1) text += decimal(game.EventAmount1);
  if (wording.amount == 2) text += decimal(game.EventAmount2);
  return text + std::string(wording.after);
}

Int drawEventAmount(Random& random) { return 10 * (random.draw(6) + 1); }

const EventRow& drawMarketEvent(GameState& game, Random& random, bool reseedBeforeVariant) {
  game.EventKind = static_cast<Byte>(random.draw(6));
  game.EventFirm = static_cast<Byte>(random.draw(FirmCount) + 1);
  if (reseedBeforeVariant && game.EventKind >= 2) random.randomize();
  // Kind 0 draws no variant or amounts, and kind 1 no amounts. They keep their old values, which
  // those rows never read.
  if (game.EventKind >= 1) game.EventSub = static_cast<Byte>(random.draw(2));
  if (game.EventKind >= 2) {
    game.EventAmount1 = static_cast<Byte>(drawEventAmount(random));
    game.EventAmount2 = static_cast<Byte>(drawEventAmount(random));
  }
  const EventRow& row = eventRow(game.EventKind, game.EventSub);
  Int& rate = game.Rates[game.EventFirm].Rate;
  // The event firm moves by the first amount, and only then is its rate held within the limits.
  rate = applyStep(row.eventFirm, rate, game.EventAmount1);
  applyRateLimits(game, game.EventFirm);
  return row;
}

}  // namespace kalvo
