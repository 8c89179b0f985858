#pragma once
// The host's window's events: to the game, and then what the window and the
// game changed goes to the joined windows.

#include "EventSink.h"
#include "MirrorDisplay.h"

namespace kalvo::net {

class MirroredEvents : public EventSink {
 public:
  MirroredEvents(EventSink& game, MirrorDisplay& mirror) : game_(game), mirror_(mirror) {}

  void Click(Control c) override {
    game_.Click(c);
    mirror_.afterWindowEvent();
  }
  void MouseDown(Control c) override {
    game_.MouseDown(c);
    mirror_.afterWindowEvent();
  }
  void MouseUp(Control c) override {
    game_.MouseUp(c);
    mirror_.afterWindowEvent();
  }
  // What a tick changes is sent when the queue is flushed.
  void Tick(Ctl timer) override { game_.Tick(timer); }

 private:
  EventSink& game_;
  MirrorDisplay& mirror_;
};

}  // namespace kalvo::net
