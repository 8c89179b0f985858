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
//
// The window answers only the boxes of its own seat's move; the others show
// with buttons that do not act and close when the host's box closes. A box
// the host closes unwinds at once, before any later message is shown, so
// boxes never pile up inside each other.

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Allowance.h"
#include "Clock.h"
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
  // Boxes the host may open in a second, with a burst of twice as many: an
  // honest game opens one every few seconds at most.
  static constexpr int BoxesPerSecond = 10;

  // Connecting, the WebSocket handshake and the join together may take this
  // long; then the window says which of them the host did not answer.
  static constexpr std::chrono::milliseconds JoinTimeLimit{10000};
  // How long the host's player may think before he gives a dropped
  // player's seat to this one, or not.
  static constexpr std::chrono::milliseconds HostDecisionLimit{120000};

  // The time limits and the paces go by the clock given, else by the
  // system's.
  explicit JoinClient(Display& display, QObject* parent = nullptr);
  JoinClient(Display& display, Clock& clock, QObject* parent = nullptr);
  ~JoinClient() override;

  // Another time limit for joining, before join().
  void setJoinTimeLimit(std::chrono::milliseconds limit) { joinTimeLimit_ = limit; }

  // What a host may send. An honest one sends a few dozen messages a second
  // at most, while the console types, and a whole table when a window joins;
  // a host that sends more, past a generous burst, is left before its
  // messages keep the window busy.
  struct HostPace {
    double messagesPerSecond = 200, messagesBurst = 2000;
    double bytesPerSecond = 128 * 1024, bytesBurst = 512 * 1024;
  };
  void setHostPace(const HostPace& pace);

  // Connects to ws://HOST:PORT and joins with the code; a token from an
  // earlier join asks for the same seat again.
  void join(const QUrl& url, const QString& code, const std::string& token = {});
  // The window's other keys (help, jokes, music, leaving) go here, to be
  // answered on this computer; without it they do nothing.
  void setLocalKeys(EventSink* keys) { localKeys_ = keys; }

  int seat() const { return seat_; }
  // The name of the seat's player, as the host's setup names him.
  const std::string& seatName() const { return seatName_; }
  const std::string& token() const { return token_; }
  bool joined() const { return seat_ != 0 && !ended_; }
  bool seatWaited(int seat) const;
  // Why the game ended for this window; empty while it goes on.
  const QString& endReason() const { return endReason_; }
  // The game ended because its host left it, the way every game over the
  // network ends, not by a fault.
  bool hostLeft() const { return hostLeft_; }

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
  void welcomed(int seat, const QString& name);
  void ended(const QString& reason);

 private:
  // One step of the host's messages, in order: an operation, or the start
  // of a snapshot.
  struct Step {
    bool startAgain = false;
    Operation op;
  };
  // A box of the host's, open in the window.
  struct OpenBox {
    int id;        // the host's
    int windowId;  // the one the window gave it
  };

  void onMessage(const QByteArray& bytes);
  void onDisconnected();
  void sendPointer(PointerAction action, Control c);
  void send(const JoinerMessage& m);
  void runSteps();
  void openBox(const BoxOpen& box);
  void closeBox(int id);
  std::vector<OpenBox>::iterator findOpenBox(int id);
  void chooseSeat(const SeatChoice& choice);
  void end(const QString& reason, bool hostLeft = false);
  void awaitHost(std::chrono::milliseconds limit);
  void joinTimedOut();
  void checkPace(const QByteArray& bytes);
  void unreachable(QAbstractSocket::SocketError error);

  Display& display_;
  Clock& clock_;
  JoinedTable table_;
  QWebSocket* socket_;
  QString code_;
  int seat_ = 0;
  std::string token_;
  std::vector<int> waited_;
  std::deque<Step> steps_;
  std::vector<OpenBox> openBoxes_;  // innermost last
  int unwinding_ = 0;  // boxes closed whose waits have not ended yet: they end first
  Allowance boxes_{BoxesPerSecond, 2.0 * BoxesPerSecond};
  std::string seatName_;
  bool hostAsked_ = false;
  int seatQuestion_ = 0;  // the box of the question which seat is his, while it is open
  EventSink* localKeys_ = nullptr;
  std::string byeReason_;
  bool byeHostLeft_ = false;
  qint64 bytesReceived_ = 0;
  bool ended_ = false;
  QString endReason_;
  bool hostLeft_ = false;
  // Joining: where to, its time limit, the limit of the step awaited now
  // and its alarm, and whether the handshake is done.
  QUrl url_;
  std::chrono::milliseconds joinTimeLimit_ = JoinTimeLimit;
  std::chrono::milliseconds awaitedFor_ = JoinTimeLimit;
  std::unique_ptr<Clock::Alarm> joinAlarm_;
  bool connected_ = false;
  // The host's pace so far.
  Allowance hostMessages_{HostPace{}.messagesPerSecond, HostPace{}.messagesBurst};
  Allowance hostBytes_{HostPace{}.bytesPerSecond, HostPace{}.bytesBurst};
};

}  // namespace kalvo::net
