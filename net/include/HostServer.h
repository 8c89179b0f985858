#pragma once
// The host of a network game: a WebSocket server that takes joined players
// into the network seats and sends them the table.
//
// A peer is outside input. It must join within a while with the game's code
// and this protocol's version; wrong codes lock its address out for a time
// that doubles with every one. Once joined it is bound to one seat: its clicks
// reach the game only while that seat is to move and only where a click on
// the host's window could reach (the control shown and enabled, no box
// open), and only on the keys a seat plays with. A message that is not the
// protocol's, a key that is not a seat's, or too many messages close its
// connection with a reason it is shown. Nothing a peer sends reads or writes
// a file or opens a box but through its own move, and it answers only the
// boxes of its own seat's move.
//
// A seat goes back only to its own player: a join with the seat's token
// takes it again. A joiner without one chooses among the free seats by
// their players' names; a dropped player's seat is his only when the host
// agrees.

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Clock.h"
#include "EventSink.h"
#include "MirrorDisplay.h"
#include "NetworkSeats.h"
#include "Protocol.h"

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace kalvo::net {

class HostServer : public QObject {
  Q_OBJECT

 public:
  struct Options {
    QHostAddress address = QHostAddress::Any;
    quint16 port = 0;                // 0: a free port
    std::vector<OfferedSeat> seats;  // the network seats, 1..8
    QString code;                    // empty: a random one
    int joinWithinMs = 10000;        // the handshake and the join
    // A joiner who asked for a dropped player's seat waits this long for
    // the host's decision, as long as the joined window waits for it.
    int decideWithinMs = 120000;
    // A joiner offered the free seats by name chooses within this: a player
    // reads the question, so the join's ten seconds are too short for it.
    int chooseWithinMs = 120000;
    int pingEveryMs = 5000;
    int silentForMs = 20000;     // no word from a peer for so long: dropped
    int wrongCodeLockMs = 1000;  // doubles with every wrong code, up to a minute
    int messagesPerSecond = 40;  // a peer's rate, with a burst of twice as many
    int mostConnections = 16;
    // Connections still in their handshake: from one address, and in all.
    // A connection beyond them is closed as soon as it is taken, so that
    // the host's open files stay far below what the process may open.
    int handshakesPerAddress = 4;
    int mostHandshakes = 32;
    Clock* clock = nullptr;  // the time limits' clock; none: the system's
  };

  // `seatToMove` answers the seat whose move it is, 0 when none is.
  HostServer(MirrorDisplay& mirror, EventSink& game, std::function<int()> seatToMove,
             Options options, QObject* parent = nullptr);
  ~HostServer() override;

  // Starts listening; false with a Russian reason when the port is taken.
  bool listen(QString* error);
  quint16 port() const;
  const QString& code() const { return options_.code; }

  // The network seats from now on, in place of those given before: a seat
  // kept keeps its player, and the player of a seat given up is told why.
  void setSeats(const std::vector<OfferedSeat>& seats);

  bool seatTaken(int seat) const;
  bool everySeatTaken() const;
  // The seat's player dropped and the game waits for him to join again.
  bool seatWaited(int seat) const;
  // The network seat whose move it is, its player at the table; 0 when the
  // seat to move is played at the host's window or by the computer.
  int remoteSeatToMove() const;
  // Whether the seat to move is a network seat, its player there or not:
  // the host's window does not play its move.
  bool movePlayedFromAfar() const;

  // A joiner without the token asks for a dropped player's seat: that seat,
  // 0 when no one asks. The host's answer gives it to him or turns him away.
  int askedSeat() const;
  void admit(int seat, bool yes);

  // How many messages of peers have been read, refused ones included.
  long long messagesRead() const { return messagesRead_; }
  // How many clicks and presses of peers have been handed to the game.
  long long eventsPlayed() const { return eventsPlayed_; }

  // The host's game is over: every joined window is told and closed.
  void leave();

  // A join code of six letters and digits that cannot be mistaken for each
  // other, from the system's random source.
  static QString newCode();

 signals:
  void seatsChanged();

 private:
  struct Peer;
  struct Seat {
    std::string name;
    Peer* peer = nullptr;
    std::string token;
    bool waited = false;  // was taken, and dropped
    int askedBy = 0;      // the peer that asks for it without the token
  };
  struct Lockout {
    int wrongCodes = 0;
    Clock::Ms since{0};
    Clock::Ms lockedFor{0};
  };
  // A connection in its handshake: where from, and when its time is up.
  struct Handshake {
    QString address;
    std::unique_ptr<Clock::Alarm> deadline;
  };

  void onTcpConnection();
  void onNewConnection();
  void onJoinDeadline(Peer& peer);
  bool hasAsked(const Peer& peer) const;
  void onMessage(Peer& peer, const QByteArray& bytes);
  void onJoin(Peer& peer, const Join& join);
  void onPointer(Peer& peer, const PointerEvent& event);
  void onBoxAnswer(Peer& peer, const BoxAnswer& answer);
  void onDisconnected(Peer* peer);
  void refuse(Peer& peer, const std::string& reason);
  bool lockedOut(const QString& address, QString* wait);
  void noteWrongCode(const QString& address);
  void take(Peer& peer, int number);
  void offerChoice(Peer& peer);
  Peer* peerById(int id);
  void send(Peer& peer, const HostMessage& m);
  void sendOps(Peer& peer, bool snapshot, const std::vector<Operation>& ops);
  void broadcast(const HostMessage& m);
  void broadcastOps(const std::vector<Operation>& ops);
  void checkLiveness();

  MirrorDisplay& mirror_;
  EventSink& game_;
  std::function<int()> seatToMove_;
  Options options_;
  Clock& clock_;
  QTcpServer* listener_;
  // Does the handshake of the connections the listener keeps.
  QWebSocketServer* server_;
  // The handshakes under way.
  std::map<QTcpSocket*, Handshake> handshakes_;
  // Peers and handshakes together at most, set when listening.
  int mostSockets_ = 0;
  std::unique_ptr<Clock::Alarm> pinger_;
  // Takes connections again after the listener could not take one.
  std::unique_ptr<Clock::Alarm> acceptAgain_;
  std::vector<std::unique_ptr<Peer>> peers_;
  std::map<int, Seat> seats_;
  std::map<QString, Lockout> lockouts_;
  bool seatsOffered_ = false;  // once seats were offered, even if none are left
  bool flushQueued_ = false;
  long long messagesRead_ = 0;
  long long eventsPlayed_ = 0;
};

}  // namespace kalvo::net
