// Share trading: in each half of a move the player may sell and then buy,
// one firm at a time, answering the console's questions with Yes, No, the
// firm buttons and the keypad.

#include "Numbers.h"
#include "Rooms.h"
#include "Rules.h"
#include "TMain.h"

namespace kalvo {

namespace {
constexpr std::string_view WhichFirm = "Какой фирмы ?";
constexpr std::string_view HowMany = "Сколько акций ?";
}  // namespace

void TMain::askFirm(std::string_view nextMode) {
  say(WhichFirm);
  game_.Mode = nextMode;
}

void TMain::askCount(std::string_view nextMode) {
  if (!rooms_->board.takePressedFirm()) return;
  say(HowMany);
  game_.Mode = nextMode;
}

// The count is what the display shows at this moment: digits the
// typewriter has not shown yet do not count. A negative count, which only
// the calculator can bring, would make shares or money from nothing.
std::optional<Int> TMain::countOnDisplay() const {
  const auto n = readWholeNumber(display_.text(Ctl::Constext));
  if (!n || *n < 0) return std::nullopt;
  return n;
}

void TMain::sellShares() {
  TPlayer& player = game_.current();
  const int firm = game_.SelFirm;
  const auto n = countOnDisplay();
  if (!n || *n > player.Shares[firm]) {
    say(HowMany);
    return;
  }
  creditRubles(player, Wide{*n} * game_.Rates[firm].Rate);
  player.Shares[firm] -= *n;
  Totablo();
  say("Ещё продашь ?");
  game_.Mode = mode::AlsoSell;
}

void TMain::buyShares() {
  TPlayer& player = game_.current();
  const int firm = game_.SelFirm;
  const Int rate = game_.Rates[firm].Rate;
  const auto n = countOnDisplay();
  if (!n || worth(player) < Wide{*n} * rate) {
    say(HowMany);
    return;
  }
  if (Wide{player.Shares[firm]} + *n > MostShares) {
    context_.tell("Нельзя иметь более 900000 акций одной фирмы!");
    return;
  }
  player.Shares[firm] += *n;
  payForShares(player, *n, rate);
  Totablo();
  say("Ещё купишь ?");
  game_.Mode = mode::AlsoBuy;
}

}  // namespace kalvo
