#pragma once
// The two rules by which a rate changes beside a sum added: halving, and the
// limits of 10 and 310 with the dividend and the penalty they make. The
// game's market applies them to the real rates; the strong computer plans
// with the same functions, so the two cannot drift apart.

#include "GameState.h"

namespace kalvo {

// A halved rate: the half rounded to even, then raised by 5 when it does not
// end in 0, so that a multiple of 10 stays one (110 -> 60, 10 -> 10).
Int halved(Int rate);

// What the limits make of a rate: back within 10..310, a dividend of one
// ruble a share for each 10 above 310 (halves to even), a penalty of the
// rate below zero for each share below 10 (its own value between 0 and 9).
struct Limited {
  Int rate = 0;
  Int dividend = 0;  // rubles a share
  Int penalty = 0;   // rubles a share, taken from the rubles only
};
Limited withinLimits(Int rate);

}  // namespace kalvo
