#pragma once
// Buttons that stay down together. Of the six firm buttons at most one is
// down, and a click on the lowered one raises it again, so a player can take
// a choice back. Of the slot buttons of the save panel one is down, and it
// stays down once chosen: the panel acts on the chosen slot. The window, the
// fake display of the tests and the host's mirror all change a group here.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvo {

enum class ButtonGroup : std::uint8_t { None, Firms, Slots };

// Whether each button of a group is down, in the group's order.
using GroupDowns = std::vector<bool>;

// The game sets one button down or up: lowering it raises the others,
// raising it leaves them as they are.
GroupDowns downsAfterSetting(GroupDowns downs, std::size_t which, bool down);

// A player clicks one button: a firm button that is down rises, any other
// button of a group is lowered alone. A button of no group keeps its state.
GroupDowns downsAfterClick(ButtonGroup group, GroupDowns downs, std::size_t pressed);

}  // namespace kalvo
