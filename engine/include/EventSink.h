#pragma once
// Everything that happens in the window reaches the game through here.

#include "Controls.h"

namespace kalvo {

class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void Click(Control c) = 0;
  virtual void MouseDown(Control c) = 0;
  virtual void MouseUp(Control c) = 0;
  virtual void Tick(Ctl timer) = 0;
};

}  // namespace kalvo
