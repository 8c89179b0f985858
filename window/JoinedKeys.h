#pragma once
// The keys of a joined window that stay on its own computer: help, the
// joke, the music keys and its watchdog, and the exit keys. Everything of
// the game is the host's.

#include "EventSink.h"
#include "HelpViewer.h"
#include "LocalExtras.h"

namespace kalvo {

class MainWindow;

class JoinedKeys : public EventSink {
 public:
  JoinedKeys(MainWindow& window, HelpViewer& help, LocalExtras& extras)
      : window_(window), help_(help), extras_(extras) {}

  void Click(Control c) override;
  void MouseDown(Control) override {}
  void MouseUp(Control) override {}
  void Tick(Ctl timer) override;

 private:
  MainWindow& window_;
  HelpViewer& help_;
  LocalExtras& extras_;
};

}  // namespace kalvo
