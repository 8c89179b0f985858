#include "Trading.h"

#include "Numbers.h"
#include "Rules.h"

namespace kalvo {

namespace {
constexpr std::string_view WhichFirm = "Какой фирмы ?";
constexpr std::string_view HowMany = "Сколько акций ?";
}  // namespace

void Trading::yes() {
  GameState& game = c_.game;
  const std::string_view m = game.Mode;
  console_.stopTyping();
  if (m == mode::Guess1 || m == mode::AlsoSell) askFirm(mode::WhichSell);
  if (m == mode::WhichSell) askCount(mode::HowSell);
  if (m == mode::HowSell) sell();
  if (m == mode::Guess2 || m == mode::AlsoBuy) askFirm(mode::WhichBuy);
  if (m == mode::WhichBuy) askCount(mode::HowBuy);
  if (m == mode::HowBuy) buy();
}

void Trading::askFirm(std::string_view nextMode) {
  console_.say(WhichFirm);
  c_.game.Mode = nextMode;
}

void Trading::askCount(std::string_view nextMode) {
  if (!board_.takePressedFirm()) return;
  console_.say(HowMany);
  c_.game.Mode = nextMode;
}

// The count is what the display shows at this moment: digits the
// typewriter has not shown yet do not count. A negative count, which only
// the calculator can bring, would make shares or money from nothing.
std::optional<Int> Trading::countOnDisplay() const {
  const auto n = readWholeNumber(c_.display.text(Ctl::Constext));
  if (!n || *n < 0) return std::nullopt;
  return n;
}

void Trading::sell() {
  GameState& game = c_.game;
  TPlayer& player = game.current();
  const int firm = game.SelFirm;
  const auto n = countOnDisplay();
  if (!n || *n > player.Shares[firm]) {
    console_.say(HowMany);
    return;
  }
  creditRubles(player, Wide{*n} * game.Rates[firm].Rate);
  player.Shares[firm] -= *n;
  board_.show();
  console_.say("Ещё продашь ?");
  game.Mode = mode::AlsoSell;
}

void Trading::buy() {
  GameState& game = c_.game;
  TPlayer& player = game.current();
  const int firm = game.SelFirm;
  const Int rate = game.Rates[firm].Rate;
  const auto n = countOnDisplay();
  if (!n || worth(player) < Wide{*n} * rate) {
    console_.say(HowMany);
    return;
  }
  if (Wide{player.Shares[firm]} + *n > MostShares) {
    c_.tell("Нельзя иметь более 900000 акций одной фирмы!");
    return;
  }
  player.Shares[firm] += *n;
  payForShares(player, *n, rate);
  board_.show();
  console_.say("Ещё купишь ?");
  game.Mode = mode::AlsoBuy;
}

}  // namespace kalvo
