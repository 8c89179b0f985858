// The price board: each firm's rate as a number and as a marker on the scale,
// the current player's holdings beside them and his rubles on the console.

#include "Errors.h"
#include "Numbers.h"
#include "TMain.h"

namespace kalvo {

namespace {
// One pixel per unit of rate: rate 10 puts a marker's left edge at x = 391,
// rate 310 at x = 691.
constexpr int ScaleOrigin = 381;
constexpr int MarkerRowTop = 102;
constexpr int MarkerRowStep = 23;
}  // namespace

// The marker is drawn dimmed at the rate it last showed, then bright at the
// new rate; the window repaints only after both, so the player sees the
// bright one. A marker picture that cannot be read is reported once; the
// rates still show as numbers and the game goes on.
void TMain::Totablo() {
  for (int firm = 1; firm <= FirmCount; ++firm) {
    TFirmRate& rate = game_.Rates[firm];
    const Control marker{Ctl::RateMarker, firm};
    display_.setShown(marker, true);
    display_.place(marker, {.left = rate.ShownRate + ScaleOrigin,
                            .top = MarkerRowTop + MarkerRowStep * firm});
    const bool dimmed = loadMarkerPicture(marker, "Graph\\T0.bmp");
    display_.place(marker, {.left = rate.Rate + ScaleOrigin});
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
  try {
    display_.loadPicture(marker, gameFile);
    return true;
  } catch (const PictureError& e) {
    if (!markerFaultShown_) showError(e.what());
    markerFaultShown_ = true;
    return false;
  }
}

}  // namespace kalvo
