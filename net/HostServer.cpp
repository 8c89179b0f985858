#include "HostServer.h"

#include <sys/resource.h>

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>

#include "Allowance.h"
#include "SystemClock.h"

namespace kalvo::net {

namespace {

// A message the host cannot read: the decoder's reason is for programmers and
// in English, so the player is told only what he can act on.
constexpr const char* NotUnderstood =
    "Ведущий игры не понял сообщение вашей программы: оно повреждено или пришло от другой "
    "версии игры";

constexpr Clock::Ms LongestLock{60000};
constexpr std::size_t MostLockouts = 4096;
// An update is cut into messages of about this many bytes, well within the
// limit a joined window takes.
constexpr qsizetype UpdateBytes = 48 * 1024;

// After the listener could not take a connection (too many open files, say),
// it takes them again this much later.
constexpr Clock::Ms AcceptAgain{1000};

std::string text(const QString& s) { return s.toStdString(); }

// How many sockets peers may hold, joined or in their handshake: those
// wanted, but never more than half the files the process may open, so that
// saves, pictures and music can always be opened.
int socketsWithinFileLimit(int wanted) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
  const auto most = static_cast<rlim_t>(std::max(wanted, 1));
  return static_cast<int>(std::clamp<rlim_t>(files.rlim_cur / 2, 1, most));
}

// Why the port cannot be listened on, in the player's words: Qt's own are
// English, or missing from its translation.
QString whyNotListening(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::AddressInUseError:
      return QStringLiteral("порт уже занят другой программой");
    case QAbstractSocket::SocketAccessError: return QStringLiteral("нет прав на этот порт");
    case QAbstractSocket::SocketAddressNotAvailableError:
      return QStringLiteral("у этого компьютера нет такого адреса");
    case QAbstractSocket::SocketResourceError: return QStringLiteral("не хватает ресурсов системы");
    default: return QStringLiteral("ошибка сети");
  }
}

std::string newToken() {
  QString token;
  for (int i = 0; i < 4; ++i)
    token += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
  return text(token);
}

// The operations cut into updates of bounded size, the first marked as the
// start of a snapshot when it is one.
std::vector<QByteArray> updates(bool snapshot, const std::vector<Operation>& ops) {
  std::vector<QByteArray> out;
  Update chunk{snapshot, {}};
  qsizetype bytes = 0;
  for (const Operation& op : ops) {
    const qsizetype size = encode(HostMessage{Update{false, {op}}}).size();
    if (!chunk.ops.empty() && (bytes + size > UpdateBytes || chunk.ops.size() >= MaxOpsPerUpdate)) {
      out.push_back(encode(HostMessage{chunk}));
      chunk = Update{false, {}};
      bytes = 0;
    }
    chunk.ops.push_back(op);
    bytes += size;
  }
  if (!chunk.ops.empty() || snapshot) out.push_back(encode(HostMessage{chunk}));
  return out;
}

}  // namespace

struct HostServer::Peer {
  int id = 0;
  QWebSocket* socket = nullptr;
  QString address;
  int seat = 0;  // 0 until joined
  bool closing = false;
  bool pressed = false;  // a press on the currency switch was passed on
  Clock::Ms heard{0};    // when its last word came
  Allowance pace{0, 0};  // the messages it may send
  std::unique_ptr<Clock::Alarm> joinDeadline;
  bool waitedForDecision = false;  // its deadline was moved on for the host's decision
  bool choosing = false;           // offered the free seats, its code taken
};

HostServer::HostServer(MirrorDisplay& mirror, EventSink& game, std::function<int()> seatToMove,
                       Options options, QObject* parent)
    : QObject(parent),
      mirror_(mirror),
      game_(game),
      seatToMove_(std::move(seatToMove)),
      options_(std::move(options)),
      clock_(options_.clock ? *options_.clock : systemClock()),
      listener_(new QTcpServer(this)),
      server_(
          new QWebSocketServer(QStringLiteral("kalvo2"), QWebSocketServer::NonSecureMode, this)) {
  if (options_.code.isEmpty()) options_.code = newCode();
  setSeats(options_.seats);
  // The listener takes the connections, so that they are counted before the
  // handshake; the WebSocket server only does the handshake of those kept.
  connect(listener_, &QTcpServer::newConnection, this, &HostServer::onTcpConnection);
  acceptAgain_ = clock_.alarm([this] { listener_->resumeAccepting(); });
  connect(listener_, &QTcpServer::acceptError, this, [this] { acceptAgain_->set(AcceptAgain); });
  connect(server_, &QWebSocketServer::newConnection, this, &HostServer::onNewConnection);
  pinger_ = clock_.alarm([this] {
    checkLiveness();
    pinger_->set(Clock::Ms(options_.pingEveryMs));
  });
  mirror_.setSender([this](std::vector<Operation> ops) { broadcastOps(ops); });
  mirror_.setLeaving([this] { leave(); });
  mirror_.setBoxOwner([this] { return remoteSeatToMove(); });
  mirror_.setQueuedNotice([this] {
    if (flushQueued_) return;
    flushQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      flushQueued_ = false;
      mirror_.flush();
    });
  });
}

HostServer::~HostServer() {
  mirror_.setSender(nullptr);
  mirror_.setQueuedNotice(nullptr);
  mirror_.setLeaving(nullptr);
  mirror_.setBoxOwner(nullptr);
  for (auto& p : peers_) p->socket->disconnect(this);
  for (const auto& [socket, handshake] : handshakes_) socket->disconnect(this);
}

QString HostServer::newCode() {
  static constexpr char letters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  QString code;
  for (int i = 0; i < 6; ++i)
    code += QChar(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
  return code;
}

bool HostServer::listen(QString* error) {
  if (!listener_->listen(options_.address, options_.port)) {
    if (error)
      *error = QStringLiteral("Не удаётся ждать игроков на порту %1: %2.")
                   .arg(options_.port)
                   .arg(whyNotListening(listener_->serverError()));
    return false;
  }
  mostSockets_ = socketsWithinFileLimit(options_.mostConnections + options_.mostHandshakes);
  pinger_->set(Clock::Ms(options_.pingEveryMs));
  return true;
}

quint16 HostServer::port() const { return listener_->serverPort(); }

void HostServer::setSeats(const std::vector<OfferedSeat>& seats) {
  std::map<int, Seat> kept;
  for (const OfferedSeat& offered : seats) {
    const auto it = seats_.find(offered.seat);
    Seat& seat = kept[offered.seat] = it == seats_.end() ? Seat{} : it->second;
    seat.name = offered.name;
  }
  std::vector<int> givenUp;
  for (auto& [number, seat] : seats_) {
    if (kept.contains(number)) continue;
    if (seat.peer) givenUp.push_back(seat.peer->id);
    if (seat.askedBy) givenUp.push_back(seat.askedBy);
  }
  seats_ = std::move(kept);
  seatsOffered_ = seatsOffered_ || !seats_.empty();
  for (int id : givenUp)
    if (Peer* peer = peerById(id)) refuse(*peer, "Ведущий отдал ваше место компьютеру");
  emit seatsChanged();
}

HostServer::Peer* HostServer::peerById(int id) {
  for (auto& p : peers_)
    if (p->id == id) return p.get();
  return nullptr;
}

int HostServer::remoteSeatToMove() const {
  const auto it = seats_.find(seatToMove_());
  return it != seats_.end() && it->second.peer ? it->first : 0;
}

bool HostServer::movePlayedFromAfar() const { return seats_.contains(seatToMove_()); }

int HostServer::askedSeat() const {
  for (const auto& [number, seat] : seats_)
    if (seat.askedBy && !seat.peer) return number;
  return 0;
}

void HostServer::admit(int number, bool yes) {
  const auto it = seats_.find(number);
  if (it == seats_.end() || !it->second.askedBy || it->second.peer) return;
  Peer* peer = peerById(std::exchange(it->second.askedBy, 0));
  if (!peer || peer->closing) return;
  if (!yes) return refuse(*peer, "Ведущий не отдал вам место игрока " + it->second.name);
  it->second.token.clear();  // the dropped player's token takes it no more
  take(*peer, number);
}

bool HostServer::seatTaken(int seat) const {
  const auto it = seats_.find(seat);
  return it != seats_.end() && it->second.peer;
}

bool HostServer::everySeatTaken() const {
  return std::all_of(seats_.begin(), seats_.end(), [](const auto& s) { return s.second.peer; });
}

bool HostServer::seatWaited(int seat) const {
  const auto it = seats_.find(seat);
  return it != seats_.end() && it->second.waited;
}

// A connection beyond the handshakes one address or all may have under way,
// or beyond the sockets the host keeps, is closed at once; one kept has the
// time to join for its handshake.
void HostServer::onTcpConnection() {
  while (QTcpSocket* socket = listener_->nextPendingConnection()) {
    const QString address = socket->peerAddress().toString();
    const auto fromThere =
        std::count_if(handshakes_.begin(), handshakes_.end(),
                      [&](const auto& h) { return h.second.address == address; });
    const auto under = static_cast<int>(handshakes_.size());
    if (fromThere >= options_.handshakesPerAddress || under >= options_.mostHandshakes ||
        under + static_cast<int>(peers_.size()) >= mostSockets_) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // The handshake ends here when it fails or runs out of time, and in
    // onNewConnection when it succeeds.
    Handshake& handshake = handshakes_[socket];
    handshake.address = address;
    handshake.deadline = clock_.alarm([socket] { socket->abort(); });
    handshake.deadline->set(Clock::Ms(options_.joinWithinMs));
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { handshakes_.erase(socket); });
    connect(socket, &QObject::destroyed, this, [this, socket] { handshakes_.erase(socket); });
    server_->handleConnection(socket);
  }
}

void HostServer::onNewConnection() {
  while (QWebSocket* socket = server_->nextPendingConnection()) {
    socket->setParent(this);  // the server hands it over without an owner
    // Its handshake is over: the TCP socket it came on is the WebSocket's.
    std::erase_if(handshakes_, [&](const auto& h) {
      return h.first->peerPort() == socket->peerPort() &&
             h.first->peerAddress() == socket->peerAddress();
    });
    static int lastId = 0;
    auto peer = std::make_unique<Peer>();
    peer->id = ++lastId;
    peer->socket = socket;
    peer->address = socket->peerAddress().toString();
    peer->heard = clock_.now();
    peer->pace = Allowance(options_.messagesPerSecond, 2.0 * options_.messagesPerSecond);
    // Far larger messages are cut off by the socket itself; those a little
    // too large reach the decoder, which tells the peer why.
    socket->setMaxAllowedIncomingMessageSize(4 * MaxMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(4 * MaxMessageBytes);
    Peer* p = peer.get();
    peers_.push_back(std::move(peer));
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, p](const QByteArray& bytes) { onMessage(*p, bytes); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, p] { refuse(*p, "Ведущий игры принимает только сообщения игры"); });
    connect(socket, &QWebSocket::pong, this, [this, p] { p->heard = clock_.now(); });
    connect(socket, &QWebSocket::disconnected, this, [this, p] { onDisconnected(p); });
    p->joinDeadline = clock_.alarm([this, p] { onJoinDeadline(*p); });
    p->joinDeadline->set(Clock::Ms(options_.joinWithinMs));
    if (static_cast<int>(peers_.size()) > options_.mostConnections)
      refuse(*p, "Слишком много подключений к ведущему игры");
  }
}

// A peer that has not joined in time is closed, unless it asked for a
// dropped player's seat: the host's decision then has a limit of its own.
void HostServer::onJoinDeadline(Peer& peer) {
  if (peer.seat != 0 || peer.closing) return;
  if (!hasAsked(peer))
    return refuse(peer, peer.choosing ? "Место в игре не выбрано вовремя"
                                      : "Код игры не назван вовремя");
  if (peer.waitedForDecision) return refuse(peer, "Ведущий не решил вовремя, отдать ли вам место");
  peer.waitedForDecision = true;
  peer.joinDeadline->set(Clock::Ms(options_.decideWithinMs));
}

bool HostServer::hasAsked(const Peer& peer) const {
  return std::any_of(seats_.begin(), seats_.end(),
                     [&](const auto& entry) { return entry.second.askedBy == peer.id; });
}

void HostServer::onMessage(Peer& peer, const QByteArray& bytes) {
  ++messagesRead_;
  if (peer.closing) return;
  peer.heard = clock_.now();
  if (!peer.pace.take(1, peer.heard.count()))
    return refuse(peer, "Ваша программа шлёт слишком много сообщений");
  const Decoded<JoinerMessage> got = decodeJoinerMessage(bytes);
  if (!got.message) return refuse(peer, NotUnderstood);
  if (const auto* join = std::get_if<Join>(&*got.message)) return onJoin(peer, *join);
  if (peer.seat == 0) return refuse(peer, "Сначала нужно назвать код игры");
  if (const auto* event = std::get_if<PointerEvent>(&*got.message)) return onPointer(peer, *event);
  onBoxAnswer(peer, std::get<BoxAnswer>(*got.message));
}

bool HostServer::lockedOut(const QString& address, QString* wait) {
  const auto it = lockouts_.find(address);
  if (it == lockouts_.end()) return false;
  const Clock::Ms left = it->second.lockedFor - (clock_.now() - it->second.since);
  if (left <= Clock::Ms(0)) return false;
  *wait = QString::number((left.count() + 999) / 1000);
  return true;
}

void HostServer::noteWrongCode(const QString& address) {
  if (lockouts_.size() >= MostLockouts) {
    const Clock::Ms now = clock_.now();
    std::erase_if(lockouts_,
                  [&](const auto& l) { return now - l.second.since >= l.second.lockedFor; });
    if (lockouts_.size() >= MostLockouts) lockouts_.erase(lockouts_.begin());
  }
  Lockout& l = lockouts_[address];
  ++l.wrongCodes;
  const int doublings = std::min(l.wrongCodes - 1, 16);
  l.lockedFor = std::min(LongestLock, Clock::Ms(qint64(options_.wrongCodeLockMs) << doublings));
  l.since = clock_.now();
}

// A seat goes back only to its own player. A joiner with the seat's token
// has it at once; one without chooses among the free seats by name, a
// dropped player's seat only if the host agrees; a seat no one ever took is
// his when it is the only free one.
void HostServer::onJoin(Peer& peer, const Join& join) {
  if (peer.seat != 0) return refuse(peer, "Вы уже в игре");
  for (auto& [number, seat] : seats_)
    if (seat.askedBy == peer.id) return refuse(peer, "Вы уже попросили место");
  QString wait;
  if (lockedOut(peer.address, &wait))
    return refuse(peer, text("Слишком много неверных кодов: попробуйте через " + wait + " с"));
  if (join.version != ProtocolVersion)
    return refuse(peer, "Другая версия игры: у ведущего протокол " +
                            std::to_string(ProtocolVersion) + ", у вас " +
                            std::to_string(join.version));
  if (QString::fromStdString(join.code).toUpper() != options_.code) {
    noteWrongCode(peer.address);
    return refuse(peer, "Неверный код игры");
  }
  if (seats_.empty())
    return refuse(peer, seatsOffered_
                            ? "В этой игре больше нет мест для игроков за другими компьютерами"
                            : "Ведущий ещё не открыл места игроков: войдите чуть позже");
  if (!join.token.empty())
    for (auto& [number, seat] : seats_)
      if (seat.token == join.token) return take(peer, number);
  if (join.seat == 0) return offerChoice(peer);
  const auto it = seats_.find(join.seat);
  if (it == seats_.end() || it->second.peer || it->second.askedBy)
    return refuse(peer, "Это место уже занято или его нет: войдите снова и выберите другое");
  if (it->second.token.empty()) return take(peer, join.seat);
  // A dropped player's seat: the host decides.
  it->second.askedBy = peer.id;
  send(peer, HostAsked{join.seat});
  emit seatsChanged();
}

// The free seats by their players' names; the only seat never taken is
// given at once.
void HostServer::offerChoice(Peer& peer) {
  SeatChoice choice;
  int neverTaken = 0, firstNeverTaken = 0;
  for (const auto& [number, seat] : seats_) {
    if (seat.peer || seat.askedBy) continue;
    choice.seats.push_back({number, seat.name, !seat.token.empty()});
    if (seat.token.empty() && neverTaken++ == 0) firstNeverTaken = number;
  }
  if (choice.seats.empty()) return refuse(peer, "Все места игроков за другими компьютерами заняты");
  if (choice.seats.size() == 1 && neverTaken == 1) return take(peer, firstNeverTaken);
  send(peer, choice);
  peer.choosing = true;
  peer.joinDeadline->set(Clock::Ms(options_.chooseWithinMs));
}

void HostServer::take(Peer& peer, int number) {
  mirror_.flush();  // what the others have seen, before the new window's snapshot
  Seat& seat = seats_[number];
  if (seat.peer) refuse(*seat.peer, "Ваше место заняло новое подключение");
  if (seat.askedBy) {
    // Its own player is back: the one who asked for it without the token
    // is turned away.
    if (Peer* asking = peerById(std::exchange(seat.askedBy, 0)))
      refuse(*asking, "Игрок " + seat.name + " вернулся на своё место");
  }
  seat.token = newToken();
  const bool wasWaited = seat.waited;
  seat.peer = &peer;
  seat.waited = false;
  peer.seat = number;
  send(peer, Welcome{ProtocolVersion, number, seat.token, seat.name});
  sendOps(peer, true, mirror_.snapshot());
  for (const auto& [other, s] : seats_)
    if (s.waited) send(peer, SeatWaited{other, true});
  if (wasWaited) broadcast(SeatWaited{number, false});
  emit seatsChanged();
}

void HostServer::onPointer(Peer& peer, const PointerEvent& event) {
  if (!isSeatKey(event.action, event.control))
    return refuse(peer, "Эта клавиша не для игрока за другим компьютером");
  // The game runs after this message has been read, not inside the
  // socket's signal: a handler may wait, and other messages come meanwhile.
  const int id = peer.id, seat = peer.seat;
  QTimer::singleShot(0, this, [this, id, seat, event] {
    const auto it = std::find_if(peers_.begin(), peers_.end(), [&](const auto& p) {
      return p->id == id && p->seat == seat && !p->closing;
    });
    // Out of turn, or where no click could reach: as if nothing was pressed.
    if (it == peers_.end() || seatToMove_() != seat) return;
    Peer& p = **it;
    switch (event.action) {
      case PointerAction::Click:
        if (!mirror_.reachable(event.control)) return;
        mirror_.clickGroupButton(event.control);
        ++eventsPlayed_;
        game_.Click(event.control);
        break;
      case PointerAction::MouseDown:
        if (!mirror_.reachable(event.control)) return;
        p.pressed = true;
        ++eventsPlayed_;
        game_.MouseDown(event.control);
        break;
      case PointerAction::MouseUp:
        if (!p.pressed) return;
        p.pressed = false;
        ++eventsPlayed_;
        game_.MouseUp(event.control);
        break;
    }
    mirror_.afterWindowEvent();
  });
}

// Only a box of the peer's own move takes his answer.
void HostServer::onBoxAnswer(Peer& peer, const BoxAnswer& answer) {
  mirror_.answerBox(peer.seat, answer.id, answer.answer);
}

// The socket is closed from the event loop, never here: closing reports the
// disconnection at once, which takes the peer off the list that a caller may
// be walking, or out from under a caller that goes on with it.
void HostServer::refuse(Peer& peer, const std::string& reason) {
  if (peer.closing) return;
  send(peer, Bye{reason, false});
  peer.closing = true;
  QTimer::singleShot(0, this, [this, id = peer.id] {
    if (Peer* p = peerById(id))
      p->socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("refused"));
  });
}

void HostServer::onDisconnected(Peer* peer) {
  const auto it =
      std::find_if(peers_.begin(), peers_.end(), [&](const auto& p) { return p.get() == peer; });
  if (it == peers_.end()) return;
  const int number = peer->seat;
  peer->socket->disconnect(this);
  peer->socket->deleteLater();
  const int id = peer->id;
  peers_.erase(it);
  for (auto& [other, s] : seats_)
    if (s.askedBy == id) s.askedBy = 0;
  const auto seat = seats_.find(number);
  if (seat == seats_.end() || seat->second.peer != peer) return emit seatsChanged();
  seat->second.peer = nullptr;
  seat->second.waited = true;
  broadcast(SeatWaited{number, true});
  emit seatsChanged();
  // The boxes of his move wait for him no more: the move goes on where it
  // stands, and waits for him or for the computer at the next tick.
  mirror_.seatLeft(number);
}

void HostServer::send(Peer& peer, const HostMessage& m) {
  if (!peer.closing) peer.socket->sendBinaryMessage(encode(m));
}

void HostServer::sendOps(Peer& peer, bool snapshot, const std::vector<Operation>& ops) {
  for (const QByteArray& bytes : updates(snapshot, ops))
    if (!peer.closing) peer.socket->sendBinaryMessage(bytes);
}

void HostServer::broadcast(const HostMessage& m) {
  const QByteArray bytes = encode(m);
  for (auto& p : peers_)
    if (p->seat != 0 && !p->closing) p->socket->sendBinaryMessage(bytes);
}

void HostServer::broadcastOps(const std::vector<Operation>& ops) {
  const std::vector<QByteArray> messages = updates(false, ops);
  for (auto& p : peers_)
    if (p->seat != 0 && !p->closing)
      for (const QByteArray& bytes : messages) p->socket->sendBinaryMessage(bytes);
}

void HostServer::checkLiveness() {
  // Aborting reports the disconnection at once, which removes the peer: the
  // silent ones are gathered first and each looked up again.
  std::vector<int> silent;
  for (auto& p : peers_) {
    if (clock_.now() - p->heard > Clock::Ms(options_.silentForMs))
      silent.push_back(p->id);
    else
      p->socket->ping();
  }
  for (int id : silent)
    if (Peer* p = peerById(id)) p->socket->abort();
}

void HostServer::leave() {
  mirror_.flush();
  std::vector<int> open;
  for (auto& p : peers_) {
    if (p->closing) continue;
    send(*p, Bye{"Ведущий вышел из игры. Игра окончена.", true});
    p->closing = true;
    open.push_back(p->id);
  }
  // Each close removes its peer at once.
  for (int id : open)
    if (Peer* p = peerById(id))
      p->socket->close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("host left"));
  pinger_->stop();
  listener_->close();
  server_->close();
}

}  // namespace kalvo::net
