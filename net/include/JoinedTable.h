#pragma once
// The joined window's side of the table: the host's operations applied to
// the local display, each checked first against the controls the window
// has, so that a host that sends nonsense is refused instead of touching a
// control that is not there. Boxes are the joined side's own business.

#include <string>

#include "ControlSet.h"
#include "Display.h"
#include "Protocol.h"

namespace kalvo::net {

class JoinedTable {
 public:
  explicit JoinedTable(Display& display) : display_(display) {}

  // Applies a window operation (not a box); returns an empty text, or why it
  // was refused. A picture that cannot be read is no refusal: the window
  // goes on without it, as the host's does.
  std::string apply(const Operation& op);
  // A snapshot begins: the run-time controls made so far go.
  void startAgain();

  const ControlSet& controls() const { return controls_; }
  const std::string& lastPictureError() const { return pictureError_; }

 private:
  std::string refuse(Control c, const char* what) const;

  Display& display_;
  ControlSet controls_;
  std::string pictureError_;
};

}  // namespace kalvo::net
