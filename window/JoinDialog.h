#pragma once
// The small dialog that asks for the host's address and the game's code
// when the program is to join a network game without them (the desktop's
// "join" action has no terminal to type them in).

#include "CommandLine.h"

class QWidget;

namespace kalvo {

// Fills in what `network` lacks; false when the player cancels. The dialog
// opens over its owner, the joined window, when it has one.
bool askJoinAddress(NetworkStart& network, QWidget* owner = nullptr);

}  // namespace kalvo
