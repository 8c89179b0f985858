/*
 * Tracks which of the window's controls still exist. Fixed controls from the control table last
 * until destroyed, and run-time ones only while recorded as created. Destroying a fixed control
 * also removes its direct children, both fixed and created, and returns every control that went.
 */
#include "ControlSet.h"

#include "Protocol.h"

namespace kalvo::net {

bool ControlSet::exists(Control c) const {
  if (!isWindowControl(c)) return false;
  if (isRunTimeKind(c.ctl)) return created_.count(c) != 0;
  return destroyedFixed_.count(c.ctl) == 0;
}

Ctl ControlSet::parentOf(Control c) const {
  if (!isRunTimeKind(c.ctl)) return describe(c.ctl).parent;
  const auto it = created_.find(c);
  return it == created_.end() ? Ctl::None : it->second.parent;
}

std::vector<Control> ControlSet::destroy(Control c) {
  std::vector<Control> gone{c};
  if (isRunTimeKind(c.ctl)) {
    created_.erase(c);
    return gone;
  }
  destroyedFixed_.insert(c.ctl);
  for (const ControlDesc& d : controlTable()) {
    // Only direct children are marked here. A child already destroyed is skipped, so it is never
    // listed twice.
    if (d.parent != c.ctl || destroyedFixed_.count(d.id)) continue;
    destroyedFixed_.insert(d.id);
    gone.push_back(d.id);
  }
  for (auto it = created_.begin(); it != created_.end();) {
    if (it->second.parent != c.ctl) {
      ++it;
      continue;
    }
    gone.push_back(it->first);
    // erase returns the next entry, so the walk stays valid while removing.
    it = created_.erase(it);
  }
  return gone;
}

}  // namespace kalvo::net
