#include "PriceBoard.h"

#include "Numbers.h"

namespace kalvo {

// The marker is drawn dimmed at the rate it last showed, then bright at the
// new rate; the window repaints only after both, so the player sees the
// bright one. A marker picture that cannot be read is reported once; the
// rates still show as numbers and the game goes on.
void PriceBoard::show() {
  Display& display = c_.display;
  for (int firm = 1; firm <= FirmCount; ++firm) {
    TFirmRate& rate = game_.Rates[firm];
    const Control marker{Ctl::RateMarker, firm};
    display.setShown(marker, true);
    const Rect dimmedAt = rateMarkerPlace(firm, rate.ShownRate);
    display.place(marker, {.left = dimmedAt.x, .top = dimmedAt.y});
    const bool dimmed = loadMarkerPicture(marker, "Graph\\T0.bmp");
    display.place(marker, {.left = rateMarkerPlace(firm, rate.Rate).x});
    const bool bright = loadMarkerPicture(marker, "Graph\\T1.bmp");
    if (!dimmed || !bright) display.setShown(marker, false);
    rate.ShownRate = rate.Rate;
  }
  const TPlayer& player = game_.current();
  display.setText(Ctl::Mon, decimal(player.Rubles));
  for (int firm = 1; firm <= FirmCount; ++firm)
    display.setText(rateField(firm), decimal(game_.Rates[firm].Rate));
  for (int firm = 1; firm <= FirmCount; ++firm)
    display.setText(holdingField(firm), decimal(player.Shares[firm]));
}

bool PriceBoard::loadMarkerPicture(Control marker, const std::string& gameFile) {
  const bool loaded = c_.tryLoadPicture(marker, gameFile, markerFaultShown_);
  if (!loaded) markerFaultShown_ = true;
  return loaded;
}

void PriceBoard::showMoveCounter() {
  c_.display.setText(Ctl::Con, "Ход " + decimal(game_.MoveNo) + " из " + decimal(game_.TotalMoves));
}

bool PriceBoard::takePressedFirm() {
  if (game_.PressedFirm == 0) return false;
  for (int firm = 1; firm <= FirmCount; ++firm) c_.display.setDown(firmButton(firm), false);
  game_.SelFirm = game_.PressedFirm;
  game_.PressedFirm = 0;
  return true;
}

}  // namespace kalvo
