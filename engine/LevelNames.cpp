#include "LevelNames.h"

namespace kalvo {

std::string_view levelName(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::Beginner: return "новичок";
    case ComputerLevel::Strong: return "сильный";
    case ComputerLevel::Rule: break;
  }
  return "обычный";
}

// The name decides who plays the seat, as it decides the move.
std::string whoMoves(const GameState& game) {
  const TPlayer& player = game.current();
  std::string line = "Ходит " + player.Name.str();
  if (player.Name == ComputerName)
    line += " (" + std::string(levelName(game.Levels[game.CurPlayer])) + ")";
  return line;
}

}  // namespace kalvo
