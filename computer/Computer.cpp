// A seat played by the computer: its whole move runs inside one tick of the
// move timer and ends with the turn pass.

#include "TMain.h"

namespace kalvo {

void TMain::Computer() {
  game_.Mode = mode::SellBuy1;
  game_.Mode = mode::SellBuy2;
  PassTurn();
}

}  // namespace kalvo
