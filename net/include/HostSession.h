#pragma once
// A game hosted on this computer, its seats open to players at other
// computers. The game plays on the host's window through the mirror, which
// sends the table to the joined windows; the network host gives the game
// the seats played from afar; and the window's events reach the game unless
// the seat to move is played from afar. The caller owns the window and this
// computer's audio, help and random source, and hands the window's events
// to windowEvents().

#include "AudioPlayer.h"
#include "Display.h"
#include "EventSink.h"
#include "GameFolders.h"
#include "HelpViewer.h"
#include "MirrorDisplay.h"
#include "MirroredEvents.h"
#include "NetworkHost.h"
#include "Random.h"
#include "TMain.h"

namespace kalvo::net {

class HostSession {
 public:
  HostSession(Display& window, AudioPlayer& audio, HelpViewer& help, Random& random,
              const GameFolders& folders, NetworkHost::Options options);
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  TMain& game() { return game_; }
  MirrorDisplay& mirror() { return mirror_; }
  NetworkHost& network() { return network_; }
  // Where the host's window sends its clicks, presses and ticks.
  EventSink& windowEvents() { return events_; }

 private:
  MirrorDisplay mirror_;
  TMain game_;
  NetworkHost network_;
  MirroredEvents events_;
};

}  // namespace kalvo::net
