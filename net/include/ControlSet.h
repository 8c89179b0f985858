#pragma once
// Which controls the window has now: every fixed control of the control
// table until it is destroyed (a panel takes the controls on it along), and
// the run-time controls made and not yet destroyed. Both sides of a network
// game keep one: the host to say what a click could reach, the joined window
// to refuse an operation on a control it does not have.

#include <map>
#include <set>

#include "Display.h"

namespace kalvo::net {

class ControlSet {
 public:
  bool exists(Control c) const;
  // The panel or window the control lies on; Ctl::None for the window.
  Ctl parentOf(Control c) const;
  // Only for a run-time control that does not exist.
  void create(const NewControl& wanted) { created_[wanted.id] = wanted; }
  // Returns every control that went, the destroyed one first.
  std::vector<Control> destroy(Control c);

  const std::map<Control, NewControl>& created() const { return created_; }
  const std::set<Ctl>& destroyedFixed() const { return destroyedFixed_; }

 private:
  std::map<Control, NewControl> created_;
  std::set<Ctl> destroyedFixed_;
};

}  // namespace kalvo::net
