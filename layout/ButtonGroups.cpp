/*
 * Works out a group's new down states on a copy of the old ones: downsAfterClick picks the state a
 * click asks for, and downsAfterSetting applies it.
 */
#include "ButtonGroups.h"

#include <stdexcept>
#include <utility>

namespace kalvo {

GroupDowns downsAfterSetting(GroupDowns downs, std::size_t which, bool down) {
  if (which >= downs.size()) throw std::logic_error("no such button in the group");
  if (down) downs.assign(downs.size(), false);
  downs[which] = down;
  return downs;
}

GroupDowns downsAfterClick(ButtonGroup group, GroupDowns downs, std::size_t pressed) {
  if (pressed >= downs.size()) throw std::logic_error("no such button in the group");
  bool down = true;
  switch (group) {
    case ButtonGroup::None: return downs;
    case ButtonGroup::Firms: down = !downs[pressed]; break;
    // Slot buttons are always lowered, even one that is already down.
    case ButtonGroup::Slots: break;
  }
  return downsAfterSetting(std::move(downs), pressed, down);
}

}  // namespace kalvo
