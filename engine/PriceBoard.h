#pragma once
// The price board: each firm's rate as a number and as a marker on the scale,
// the current player's holdings beside them, his rubles on the console and
// the move counter, and the firm buttons beside it.

#include "GameContext.h"
#include "GameState.h"

namespace kalvo {

class PriceBoard {
 public:
  PriceBoard(GameState& game, const GameContext& context) : game_(game), c_(context) {}

  // Shows the rates, the markers and the current player's holdings.
  void show();
  void showMoveCounter();
  // Yes with a firm button down takes that firm (SelFirm) and raises the
  // buttons; without one it takes nothing.
  bool takePressedFirm();

 private:
  bool loadMarkerPicture(Control marker, const std::string& gameFile);

  GameState& game_;
  const GameContext& c_;
  bool markerFaultShown_ = false;  // a marker picture failed and was reported
};

}  // namespace kalvo
