#pragma once
// The rules of money and rates that need no window: plain functions over the
// game state, each tested with a table of cases. Sums and products are taken
// in 64 bits on the way, so no typed count can make them wrap.

#include <string>

#include "GameState.h"
#include "RateLimits.h"

namespace kalvo {

// Rubles above 99999999 are changed into currency, 30000000 rubles for
// 300000 units at a time; currency above 99999999 is lost.
void creditRubles(TPlayer& player, Wide amount);

// Rubles and currency together, one unit of currency at 100 rubles.
Wide worth(const TPlayer& player);

// Pays `count` shares at `rate` rubles each: the rubles pay for as many
// whole shares as they cover and keep the rest; each further share is paid
// in rubles drawn from the currency in blocks of 1000 units whenever the
// rubles left do not cover it. The worth falls by exactly count x rate.
void payForShares(TPlayer& player, Int count, Int rate);

// A sale of `count` shares of `firm` at `rate`, as a player may make it:
// refused, changing nothing, when the count is below zero or more than he
// holds. The rubles are credited as creditRubles credits them.
bool trySale(TPlayer& player, int firm, Int rate, Int count);

// A purchase as a player may make it. Refused, changing nothing, when the
// count is below zero or his worth does not pay for it (CannotPay), or when
// it would take his holding past 900000 shares (TooMany); that test comes
// second. Paid as payForShares pays.
enum class Purchase { Made, CannotPay, TooMany };
Purchase tryPurchase(TPlayer& player, int firm, Int rate, Int count);

// How the console tells the change of the event firm's rate, as the
// event's kind, variant and first amount make it ("вырос на 100 ед.    ").
std::string eventChangeText(const GameState& game);

// What a player owns in rubles at the current rates: rubles, shares and
// currency together, in 64 bits.
Wide fortune(const TPlayer& player, const Table<TFirmRate, FirmCount>& rates);

// Brings the rate of `firm` back between 10 and 310. Above 310 every
// shareholder among the players in the game is paid a dividend of one ruble
// a share for each 10 units above; below 10 each pays the rate below zero
// per share, down to no rubles at all.
void applyRateLimits(GameState& game, int firm);

}  // namespace kalvo
