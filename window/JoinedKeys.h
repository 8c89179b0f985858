#pragma once
// The keys of a joined window that stay on its own computer: help, the
// joke, the exit keys, and the music with its keys and its watchdog.
// Everything of the game is the host's. The music and the help room are the
// rooms a game played here has, on a context of this window's own, so that
// their boxes are counted as every box of the game is.

#include "AudioPlayer.h"
#include "Display.h"
#include "EventSink.h"
#include "GameContext.h"
#include "GameFolders.h"
#include "HelpJokesAndExit.h"
#include "HelpViewer.h"
#include "Music.h"
#include "NestedWaits.h"
#include "Random.h"

namespace kalvo {

class JoinedKeys : public EventSink {
 public:
  JoinedKeys(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
             const GameFolders& folders)
      : display_(display),
        context_{display, waits_},
        music_(context_, audio),
        helpJokesAndExit_(context_, help, random, folders) {}
  JoinedKeys(const JoinedKeys&) = delete;
  JoinedKeys& operator=(const JoinedKeys&) = delete;

  // Reads the jokes and starts the first tune. A jokes file that cannot be
  // read is told when a joke is asked for; tunes that cannot play are told
  // once and passed over, as in a game played here.
  void start();
  // The music stops as the window closes.
  void stop() { music_.stop(); }
  // How many of its boxes are open now.
  int waitDepth() const { return waits_.depth(); }

  // A failure of this computer's audio player is told in the error box, and
  // the window goes on.
  void Click(Control c) override;
  void MouseDown(Control) override {}
  void MouseUp(Control) override {}
  void Tick(Ctl timer) override;

 private:
  void routeClick(Control c);

  Display& display_;
  NestedWaits waits_;
  GameContext context_;
  Music music_;
  HelpJokesAndExit helpJokesAndExit_;
};

}  // namespace kalvo
