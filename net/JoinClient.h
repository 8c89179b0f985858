#pragma once
// A joined window: it connects to the host with the game's code, shows the
// host's table on its own display and sends its player's clicks on the keys
// a seat plays with; everything else of its window stays its own. Nothing
// of the game is computed here.
//
// The host is outside input too: its messages are decoded strictly and every
// operation is checked against the controls the window has; a host that
// sends anything else is left, with a message. When the host leaves or the
// connection is lost, the window says so and closes.

#include <QObject>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "EventSink.h"
#include "JoinedTable.h"
#include "Protocol.h"

class QWebSocket;

namespace kalvo::net {

class JoinClient : public QObject, public EventSink {
  Q_OBJECT

 public:
  // Boxes of the host nest no deeper than this in a joined window.
  static constexpr std::size_t MostOpenBoxes = 8;

  explicit JoinClient(Display& display, QObject* parent = nullptr);
  ~JoinClient() override;

  // Connects to ws://HOST:PORT and joins with the code; a token from an
  // earlier join asks for the same seat again.
  void join(const QUrl& url, const QString& code, const std::string& token = {});
  // Closes the window's box that the host has closed; without it the
  // window's box stays until its player answers.
  void setBoxCloser(std::function<void()> close) { closeBox_ = std::move(close); }

  // The window's other keys (help, jokes, music, leaving) go here, to be
  // answered on this computer; without it they do nothing.
  void setLocalKeys(EventSink* keys) { localKeys_ = keys; }

  int seat() const { return seat_; }
  const std::string& token() const { return token_; }
  bool joined() const { return seat_ != 0 && !ended_; }
  bool seatWaited(int seat) const;
  // Why the game ended for this window; empty while it goes on.
  const QString& endReason() const { return endReason_; }

  // The bytes of every message the host has sent this window.
  qint64 bytesReceived() const { return bytesReceived_; }

  // The connection is lost at once, as when the network fails.
  void dropConnection();

  // --- the window's events ---
  void Click(Control c) override { sendPointer(PointerAction::Click, c); }
  void MouseDown(Control c) override { sendPointer(PointerAction::MouseDown, c); }
  void MouseUp(Control c) override { sendPointer(PointerAction::MouseUp, c); }
  // The window's own timers serve only what stays here, the music.
  void Tick(Ctl timer) override {
    if (localKeys_) localKeys_->Tick(timer);
  }

 signals:
  void welcomed(int seat);
  void ended(const QString& reason);

 private:
  // One step of the host's messages, in order: an operation, or the start
  // of a snapshot.
  struct Step {
    bool startAgain = false;
    Operation op;
  };

  void onMessage(const QByteArray& bytes);
  void onDisconnected();
  void sendPointer(PointerAction action, Control c);
  void send(const JoinerMessage& m);
  void runSteps();
  void openBox(const BoxOpen& box);
  void closeBox(int id);
  void end(const QString& reason);

  Display& display_;
  JoinedTable table_;
  QWebSocket* socket_;
  QString code_;
  int seat_ = 0;
  std::string token_;
  std::vector<int> waited_;
  std::deque<Step> steps_;
  std::vector<int> openBoxes_;  // ids, innermost last
  std::function<void()> closeBox_;
  EventSink* localKeys_ = nullptr;
  std::string byeReason_;
  qint64 bytesReceived_ = 0;
  bool ended_ = false;
  QString endReason_;
};

}  // namespace kalvo::net
