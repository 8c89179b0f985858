/*
 * Carries out the money and rate rules declared in Rules.h on a player's rubles, currency and
 * shares. Purchases and sales go through worth and then creditRubles or payForShares, so a surplus
 * of rubles spills into currency and a shortfall is drawn from it. applyRateLimits pays or charges
 * each player in the game before it clamps a firm's rate.
 */
#include "Rules.h"

#include <algorithm>

namespace kalvo {

namespace {

constexpr Int RublesConverted = 30000000;
constexpr Int CurrencyForRubles = 300000;
constexpr Int CurrencyBlock = 1000;

Int narrow(Wide x) { return static_cast<Int>(x); }  // callers keep x within range

}  // namespace

void creditRubles(TPlayer& player, Wide amount) {
  Wide rubles = player.Rubles + amount;
  // Example: 99999999 rubles plus 1 gives 100000000, and one pass leaves 70000000 rubles and adds
  // 300000 currency; a larger credit takes more passes.
  while (rubles > MostMoney) {
    rubles -= RublesConverted;
    player.Currency = narrow(std::min<Wide>(Wide{player.Currency} + CurrencyForRubles, MostMoney));
  }
  player.Rubles = narrow(rubles);
}

Wide worth(const TPlayer& player) {
  return Wide{player.Rubles} + Wide{RublesPerCurrency} * player.Currency;
}

void payForShares(TPlayer& player, Int count, Int rate) {
  const Wide price = Wide{count} * rate;
  if (price <= player.Rubles) {
    player.Rubles = narrow(player.Rubles - price);
    return;
  }
  // Example: 250 rubles, rate 100, count 4. Two shares leave 50 rubles; the third draws 1000
  // currency, making 100050, and pays; the fourth pays from what is left. The test against zero
  // keeps a negative balance from giving a negative count.
  const Int coveredByRubles = player.Rubles > 0 ? player.Rubles / rate : 0;
  player.Rubles -= coveredByRubles * rate;
  for (Int left = count - coveredByRubles; left > 0; --left) {
    if (rate > player.Rubles) {
      player.Currency -= CurrencyBlock;
      player.Rubles += CurrencyBlock * RublesPerCurrency;
    }
    player.Rubles -= rate;
  }
}

Wide fortune(const TPlayer& player, const Table<TFirmRate, FirmCount>& rates) {
  Wide total = worth(player);
  for (int f = 1; f <= FirmCount; ++f) total += Wide{rates[f].Rate} * player.Shares[f];
  return total;
}

bool trySale(TPlayer& player, int firm, Int rate, Int count) {
  if (count < 0 || count > player.Shares[firm]) return false;
  creditRubles(player, Wide{count} * rate);
  player.Shares[firm] -= count;
  return true;
}

Purchase tryPurchase(TPlayer& player, int firm, Int rate, Int count) {
  if (count < 0 || worth(player) < Wide{count} * rate) return Purchase::CannotPay;
  if (Wide{player.Shares[firm]} + count > MostShares) return Purchase::TooMany;
  player.Shares[firm] += count;
  payForShares(player, count, rate);
  return Purchase::Made;
}

void applyRateLimits(GameState& game, int firm) {
  Int& rate = game.Rates[firm].Rate;
  const Limited limited = withinLimits(rate);
  if (limited.rate == rate) return;
  for (int p = 1; p <= game.PlayerCount; ++p) {
    TPlayer& player = game.Players[p];
    if (rate > HighestRate) creditRubles(player, Wide{limited.dividend} * player.Shares[firm]);
    if (rate < LowestRate) {
      const Wide loss = Wide{limited.penalty} * player.Shares[firm];
      player.Rubles = loss > player.Rubles ? 0 : narrow(player.Rubles - loss);
    }
  }
  // The rate is set last because the dividend and penalty tests above must compare the unclamped
  // rate.
  rate = limited.rate;
}

}  // namespace kalvo
