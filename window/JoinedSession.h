#pragma once
// A window joined to another computer's game: its player's clicks on the
// keys of his seat go to the host, and the host's table is shown in the
// window; help, the jokes and the music with their keys stay on this
// computer. Nothing of the game runs here, no game is kept and nothing is
// saved. The caller owns the window and this computer's audio, help and
// random source.

#include <QString>

#include "AudioPlayer.h"
#include "Clock.h"
#include "GameFolders.h"
#include "HelpViewer.h"
#include "JoinClient.h"
#include "JoinedKeys.h"
#include "Random.h"
#include "SystemClock.h"

namespace kalvo {

class MainWindow;

class JoinedSession {
 public:
  // The window's events go to the session from now on.
  JoinedSession(MainWindow& window, AudioPlayer& audio, HelpViewer& help, Random& random,
                const GameFolders& folders, net::Clock& clock = net::systemClock());
  ~JoinedSession();
  JoinedSession(const JoinedSession&) = delete;
  JoinedSession& operator=(const JoinedSession&) = delete;

  // Joins the game at HOST:PORT with its code, in either case; the jokes
  // and the music start once the event loop runs.
  void join(const QString& host, int port, const QString& code);
  // The window takes no more events and the music stops.
  void stop();
  // The program's status once the window's event loop has ended with
  // `loopStatus`: 1 when the game ended for this window otherwise than by
  // the host leaving it.
  int exitStatus(int loopStatus) const;

  net::JoinClient& client() { return client_; }

 private:
  MainWindow& window_;
  JoinedKeys keys_;  // help, the jokes and the music of this computer
  net::JoinClient client_;
  bool stopped_ = false;
};

}  // namespace kalvo
