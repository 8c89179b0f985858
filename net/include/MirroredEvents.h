#pragma once
// The host's window's events: to the game, and then what the window and the
// game changed goes to the joined windows. During the move of a seat played
// from another computer the host's keys do not play it: only that seat's
// player does (the host takes a dropped player's seat over by handing it to
// the computer).

#include <functional>
#include <utility>

#include "EventSink.h"
#include "MirrorDisplay.h"
#include "Protocol.h"

namespace kalvo::net {

class MirroredEvents : public EventSink {
 public:
  // `playedFromAfar` tells whether the seat to move is played at another
  // computer.
  MirroredEvents(EventSink& game, MirrorDisplay& mirror, std::function<bool()> playedFromAfar)
      : game_(game), mirror_(mirror), playedFromAfar_(std::move(playedFromAfar)) {}

  void Click(Control c) override {
    if (!takes(PointerAction::Click, c)) return mirror_.afterWindowEvent();
    game_.Click(c);
    mirror_.afterWindowEvent();
  }
  void MouseDown(Control c) override {
    if (!takes(PointerAction::MouseDown, c)) return;
    pressed_ = true;
    game_.MouseDown(c);
    mirror_.afterWindowEvent();
  }
  void MouseUp(Control c) override {
    if (!std::exchange(pressed_, false)) return;
    game_.MouseUp(c);
    mirror_.afterWindowEvent();
  }
  // What a tick changes is sent when the queue is flushed.
  void Tick(Ctl timer) override { game_.Tick(timer); }

 private:
  bool takes(PointerAction action, Control c) const {
    if (!playedFromAfar_ || !playedFromAfar_()) return true;
    if (action == PointerAction::MouseDown) return c.ctl != Ctl::Pontomon;
    return !isSeatKey(action, c);
  }

  EventSink& game_;
  MirrorDisplay& mirror_;
  std::function<bool()> playedFromAfar_;
  bool pressed_ = false;  // the press on the currency switch was passed on
};

}  // namespace kalvo::net
