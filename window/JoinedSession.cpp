/*
 * Joins this window to a game run elsewhere. The constructor hands the local keys to the join
 * client and sends the window's events to that client. join() builds a "ws" address and starts the
 * local keys once the event loop runs. stop() takes the events back and stops the keys, and acts
 * only on its first call.
 */
#include "JoinedSession.h"

#include <QTimer>
#include <QUrl>
#include <utility>

#include "MainWindow.h"

namespace kalvo {

JoinedSession::JoinedSession(MainWindow& window, AudioPlayer& audio, HelpViewer& help,
                             Random& random, const GameFolders& folders, net::Clock& clock)
    : window_(window), keys_(window, audio, help, random, folders), client_(window, clock) {
  client_.setLocalKeys(&keys_);
  QObject::connect(&client_, &net::JoinClient::welcomed, &window,
                   [&window](int, const QString& name) { window.showOwnSeat(name.toStdString()); });
  window.setEventSink(&client_);
}

JoinedSession::~JoinedSession() { stop(); }

void JoinedSession::join(const QString& host, int port, const QString& code) {
  QUrl url;
  url.setScheme(QStringLiteral("ws"));
  url.setHost(host);
  url.setPort(port);
  client_.join(url, code.toUpper());
  // The zero-delay timer runs after the event loop starts; if stop() comes first, stopped_ keeps
  // the keys from ever starting.
  QTimer::singleShot(0, &client_, [this] {
    if (!stopped_) keys_.start();
  });
}

void JoinedSession::stop() {
  if (std::exchange(stopped_, true)) return;
  window_.setEventSink(nullptr);
  keys_.stop();
}

int JoinedSession::exitStatus(int loopStatus) const {
  // An empty end reason or a host who left gives the loop's own status; any other ending gives 1.
  return client_.endReason().isEmpty() || client_.hostLeft() ? loopStatus : 1;
}

}  // namespace kalvo
