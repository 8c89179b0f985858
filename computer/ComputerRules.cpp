#include "ComputerRules.h"

#include <algorithm>

#include "Numbers.h"

namespace kalvo {

namespace {
constexpr Int ReferenceAfterSellingOut = 300;
}  // namespace

int sellPercent(Int d) {
  if (d >= 240) return 100;
  if (d >= 201) return 80;
  if (d >= 181) return 60;
  if (d >= 131) return 50;
  if (d >= 91) return 40;
  if (d >= 71) return 30;
  return 0;
}

int buyPercent(Int rate) {
  switch (rate) {
    case 10: return 100;
    case 20: return 60;
    case 30: return 40;
    case 40: return 20;
    case 50: return 10;
    case 60: return 7;
    case 70: return 6;
    case 80: return 5;
    default: return 0;
  }
}

Int computerSell(GameState& game, int p, int f) {
  TPlayer& player = game.Players[p];
  const Int rate = game.Rates[f].Rate;
  const Int sold =
      static_cast<Int>(Wide{player.Shares[f]} * sellPercent(rate - game.AiBuyRate[p][f]) / 100);
  player.Shares[f] -= sold;
  // The computer's rubles may grow past what a human keeps, never past what they can hold.
  player.Rubles = saturated(Wide{player.Rubles} + Wide{sold} * rate);
  if (player.Shares[f] == 0) game.AiBuyRate[p][f] = ReferenceAfterSellingOut;
  return sold;
}

Int computerBuy(GameState& game, int p, int f) {
  TPlayer& player = game.Players[p];
  const Int rate = game.Rates[f].Rate;
  Wide budget = Wide{player.Rubles} * buyPercent(rate) / 100;
  // Another player holding more than the budget buys (budget / rate shares,
  // as a fraction) cancels the purchase.
  for (int k = 1; k <= game.PlayerCount; ++k)
    if (k != p && Wide{game.Players[k].Shares[f]} * rate > budget) budget = 0;
  if (budget + Wide{player.Shares[f]} * rate > Wide{MostShares} * rate)
    budget = Wide{MostShares - player.Shares[f]} * rate;
  if (budget > 0) player.Shares[f] += static_cast<Int>(budget / rate);
  player.Rubles = saturated(Wide{player.Rubles} - budget);  // the odd rubles are paid too
  game.AiBuyRate[p][f] = std::min(game.AiBuyRate[p][f], rate);
  return static_cast<Int>(budget);
}

int chooseFirm(const GameState& game, int p, const std::vector<int>& candidates,
               const std::function<Int(int)>& change) {
  if (candidates.empty()) return 0;
  const int others = game.PlayerCount - 1;
  std::vector<Wide> scores;
  for (int f : candidates) {
    // Own gain against the others' average gain, kept in whole numbers by
    // weighing the own gain by the number of others.
    Wide score = 0;
    for (int q = 1; q <= game.PlayerCount; ++q) {
      const Wide gain = Wide{game.Players[q].Shares[f]} * change(f);
      score += q == p ? gain * others : -gain;
    }
    scores.push_back(score);
  }
  const auto best = std::max_element(scores.begin(), scores.end());  // the first: lowest firm
  if (*best == *std::min_element(scores.begin(), scores.end())) return 0;
  return candidates[static_cast<std::size_t>(best - scores.begin())];
}

}  // namespace kalvo
