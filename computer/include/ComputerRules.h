#pragma once
// How the computer trades and names firms: plain rules over the game state.

#include <functional>
#include <vector>

#include "GameState.h"

namespace kalvo {

// The percentage of a holding the computer sells when the rate stands d
// above its reference rate for the firm.
int sellPercent(Int d);

// The percentage of its rubles the computer spends on a firm at this rate.
int buyPercent(Int rate);

// One selling step of player p for firm f: sells part of the holding when
// the rate has risen well above p's reference rate; a holding left at zero
// sets the reference rate to 300. Returns the shares sold.
Int computerSell(GameState& game, int p, int f);

// One buying step: spends part of the rubles on a cheap firm, unless another
// player already holds more shares than the purchase would bring; lowers the
// reference rate to the rate. Returns the budget spent.
Int computerBuy(GameState& game, int p, int f);

// The firm the computer names for a change of its rate. `change(f)` is what
// one share of candidate f gains (positive) or loses (negative) through it.
// The computer takes the candidate on which it fares best against the other
// players on average; when every candidate is alike for it, it has no
// preference and returns 0.
int chooseFirm(const GameState& game, int p, const std::vector<int>& candidates,
               const std::function<Int(int)>& change);

// A rule for naming firms, chooseFirm or another one to play against it.
using FirmChooser =
    std::function<int(const GameState& game, int p, const std::vector<int>& candidates,
                      const std::function<Int(int)>& change)>;

}  // namespace kalvo
