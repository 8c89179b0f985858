#pragma once
// The small dialog that asks for the host's address and the game's code
// when the program is to join a network game without them (the desktop's
// "join" action has no terminal to type them in).

#include "CommandLine.h"

namespace kalvo {

// Fills in what `network` lacks; false when the player cancels.
bool askJoinAddress(NetworkStart& network);

}  // namespace kalvo
