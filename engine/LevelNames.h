#pragma once
// The words the player reads for a computer seat's level, in its setup row
// and after the name of the seat that moves.

#include <string>
#include <string_view>

#include "GameState.h"

namespace kalvo {

// "новичок", "обычный" (the rule) or "сильный".
std::string_view levelName(ComputerLevel level);

// The line naming who moves: "Ходит " and the player's name, and, for a
// seat the computer plays, its level: "Ходит Компьютер (сильный)".
std::string whoMoves(const GameState& game);

}  // namespace kalvo
