// The price board: each firm's rate as a number and as a marker on the scale,
// the current player's holdings beside them and his rubles on the console.

#include "Numbers.h"
#include "TMain.h"

namespace kalvo {

// The marker is drawn dimmed at the rate it last showed, then bright at the
// new rate; the window repaints only after both, so the player sees the
// bright one. A marker picture that cannot be read is reported once; the
// rates still show as numbers and the game goes on.
void TMain::Totablo() {
  for (int firm = 1; firm <= FirmCount; ++firm) {
    TFirmRate& rate = game_.Rates[firm];
    const Control marker{Ctl::RateMarker, firm};
    display_.setShown(marker, true);
    const Rect dimmedAt = rateMarkerPlace(firm, rate.ShownRate);
    display_.place(marker, {.left = dimmedAt.x, .top = dimmedAt.y});
    const bool dimmed = loadMarkerPicture(marker, "Graph\\T0.bmp");
    display_.place(marker, {.left = rateMarkerPlace(firm, rate.Rate).x});
    const bool bright = loadMarkerPicture(marker, "Graph\\T1.bmp");
    if (!dimmed || !bright) display_.setShown(marker, false);
    rate.ShownRate = rate.Rate;
  }
  const TPlayer& player = game_.current();
  display_.setText(Ctl::Mon, decimal(player.Rubles));
  for (int firm = 1; firm <= FirmCount; ++firm)
    display_.setText(rateField(firm), decimal(game_.Rates[firm].Rate));
  for (int firm = 1; firm <= FirmCount; ++firm)
    display_.setText(holdingField(firm), decimal(player.Shares[firm]));
}

bool TMain::loadMarkerPicture(Control marker, const std::string& gameFile) {
  const bool loaded = tryLoadPicture(marker, gameFile, markerFaultShown_);
  if (!loaded) markerFaultShown_ = true;
  return loaded;
}

}  // namespace kalvo
