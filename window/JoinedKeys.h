#pragma once
// The keys of a joined window that stay on its own computer: help and the
// exit keys. Everything of the game is the host's.

#include "EventSink.h"
#include "HelpViewer.h"

namespace kalvo {

class MainWindow;

class JoinedKeys : public EventSink {
 public:
  JoinedKeys(MainWindow& window, HelpViewer& help) : window_(window), help_(help) {}

  void Click(Control c) override;
  void MouseDown(Control) override {}
  void MouseUp(Control) override {}
  void Tick(Ctl) override {}

 private:
  MainWindow& window_;
  HelpViewer& help_;
};

}  // namespace kalvo
