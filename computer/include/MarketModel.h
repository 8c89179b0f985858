#pragma once
// The market as a player at the table knows it: what a change does to a
// rate, how the limits pay dividends and take penalties, the odds of the
// market event, and what a share at a rate is worth over the moves that
// remain. The strong level plans with it; the game's own rules act on the
// real rates.

#include <array>
#include <vector>

#include "ComputerLevels.h"
#include "RateLimits.h"

namespace kalvo {

// The rate after the change, before the limits.
Int changedRate(const RateChange& change, Int rate);

// One way a market event can fall, with its odds: the event firm's change
// and the changes of the firms its mover then names (one, or X, Y and Z).
struct EventCase {
  double odds = 0;
  RateChange eventFirm;
  std::vector<RateChange> named;
};

// Every kind and variant of the event. The drawn amounts (10 to 60, each
// alike) are given as `amounts` points of equal odds: 6 lists them all,
// fewer stand for them by the middles of equal parts.
const std::vector<EventCase>& eventCases(int amounts);

// What one share held at `rate` brings by the end of the game, when `moves`
// moves of any seats remain and the market moves it as a random event and
// random names would: its rate at the end with the dividends on the way
// (mean and variance), and the penalties its holder pays on the way.
struct ShareOutlook {
  double mean = 0;
  double variance = 0;
  double penalty = 0;
};
ShareOutlook outlookOf(Int rate, Int moves);

// The outlooks of the rates 10, 20, ... 310 after `moves` moves, for a
// caller that looks up many, and one rate's outlook in them.
inline constexpr int OutlookSteps = 31;
using OutlookRow = std::array<ShareOutlook, OutlookSteps>;
const OutlookRow& outlooksAfter(Int moves);
ShareOutlook outlookIn(const OutlookRow& row, Int rate);

}  // namespace kalvo
