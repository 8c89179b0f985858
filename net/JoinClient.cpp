#include "JoinClient.h"

#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <utility>

#include "SystemClock.h"

namespace kalvo::net {

namespace {

// "10 секунд", "1 секунду", "300 миллисекунд": how long, in Russian.
QString howLong(std::chrono::milliseconds limit) {
  const bool whole = limit.count() % 1000 == 0;
  const long long n = whole ? limit.count() / 1000 : limit.count();
  const long long last = n % 10, lastTwo = n % 100;
  const int form = last == 1 && lastTwo != 11                                 ? 0
                   : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? 1
                                                                              : 2;
  static const char* const seconds[] = {"секунду", "секунды", "секунд"};
  static const char* const milliseconds[] = {"миллисекунду", "миллисекунды", "миллисекунд"};
  return QStringLiteral("%1 %2").arg(n).arg(
      QString::fromUtf8(whole ? seconds[form] : milliseconds[form]));
}

// Why a connection could not be made, in the player's words.
QString whyUnreachable(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
      return QStringLiteral("соединение отклонено, там не ждут игроков");
    case QAbstractSocket::HostNotFoundError: return QStringLiteral("такой адрес не найден");
    case QAbstractSocket::NetworkError: return QStringLiteral("сеть недоступна");
    case QAbstractSocket::SocketTimeoutError: return QStringLiteral("время ожидания истекло");
    case QAbstractSocket::SocketAccessError: return QStringLiteral("нет доступа к сети");
    case QAbstractSocket::SocketResourceError: return QStringLiteral("не хватает ресурсов системы");
    case QAbstractSocket::RemoteHostClosedError:
      return QStringLiteral("соединение закрыто, не начавшись");
    default: return QStringLiteral("ошибка сети");
  }
}

}  // namespace

JoinClient::JoinClient(Display& display, QObject* parent)
    : JoinClient(display, systemClock(), parent) {}

JoinClient::JoinClient(Display& display, Clock& clock, QObject* parent)
    : QObject(parent),
      display_(display),
      clock_(clock),
      table_(display),
      socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)) {
  socket_->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
  socket_->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
  connect(socket_, &QWebSocket::connected, this, [this] {
    send(Join{ProtocolVersion, code_.toStdString(), token_});
  });
  // The host's pace is checked before its message is read.
  connect(socket_, &QWebSocket::binaryMessageReceived, this, &JoinClient::checkPace);
  connect(socket_, &QWebSocket::binaryMessageReceived, this, &JoinClient::onMessage);
  connect(socket_, &QWebSocket::textMessageReceived, this,
          [this] { end(QStringLiteral("Ведущий игры прислал не то (text frame)")); });
  connect(socket_, &QWebSocket::disconnected, this, &JoinClient::onDisconnected);
  // Joining ends with the host's first message; a connection that is never
  // made ends with its error.
  connect(socket_, &QWebSocket::connected, this, [this] { connected_ = true; });
  connect(socket_, &QWebSocket::binaryMessageReceived, this, [this] { joinAlarm_->stop(); });
  // Qt 6.4 names the signal error(); later versions errorOccurred().
  connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          [this](QAbstractSocket::SocketError error) {
            if (!connected_) unreachable(error);
          });
  joinAlarm_ = clock_.alarm([this] { joinTimedOut(); });
}

JoinClient::~JoinClient() { socket_->disconnect(this); }

void JoinClient::join(const QUrl& url, const QString& code, const std::string& token) {
  code_ = code;
  token_ = token;
  url_ = url;
  awaitHost(joinTimeLimit_);
  socket_->open(url);
}

// The host's answer to the step just taken is awaited so long.
void JoinClient::awaitHost(std::chrono::milliseconds limit) {
  awaitedFor_ = limit;
  joinAlarm_->set(limit);
}

// Which step the host did not answer: the connection, the WebSocket
// handshake, or the join itself.
void JoinClient::joinTimedOut() {
  QString what;
  if (hostAsked_)
    what = QStringLiteral("он не решил, отдать ли вам место");
  else if (connected_)
    what = QStringLiteral("вход в игру не подтверждён");
  else if (socket_->localPort() != 0)
    what = QStringLiteral("соединение есть, но рукопожатие WebSocket не завершено");
  else
    what = QStringLiteral("соединение с %1:%2 не установлено").arg(url_.host()).arg(url_.port());
  end(QStringLiteral("Ведущий игры не ответил за %1: %2.").arg(howLong(awaitedFor_), what));
}

void JoinClient::setHostPace(const HostPace& pace) {
  hostMessages_ = Allowance(pace.messagesPerSecond, pace.messagesBurst);
  hostBytes_ = Allowance(pace.bytesPerSecond, pace.bytesBurst);
}

void JoinClient::checkPace(const QByteArray& bytes) {
  const qint64 now = clock_.now().count();
  if (!hostMessages_.take(1, now) || !hostBytes_.take(double(bytes.size()), now))
    end(QStringLiteral("Ведущий игры прислал неверные данные (слишком много сообщений)"));
}

void JoinClient::unreachable(QAbstractSocket::SocketError error) {
  end(QStringLiteral("Не удаётся связаться с ведущим игры по адресу %1:%2: %3.")
          .arg(url_.host())
          .arg(url_.port())
          .arg(whyUnreachable(error)));
}

bool JoinClient::seatWaited(int seat) const {
  return std::find(waited_.begin(), waited_.end(), seat) != waited_.end();
}

void JoinClient::dropConnection() { socket_->abort(); }

void JoinClient::send(const JoinerMessage& m) { socket_->sendBinaryMessage(encode(m)); }

void JoinClient::sendPointer(PointerAction action, Control c) {
  if (isSeatKey(action, c)) {
    if (joined()) send(PointerEvent{action, c});
    return;
  }
  if (!localKeys_) return;
  switch (action) {
    case PointerAction::Click: localKeys_->Click(c); break;
    case PointerAction::MouseDown: localKeys_->MouseDown(c); break;
    case PointerAction::MouseUp: localKeys_->MouseUp(c); break;
  }
}

void JoinClient::onMessage(const QByteArray& bytes) {
  bytesReceived_ += bytes.size();
  if (ended_) return;
  const Decoded<HostMessage> got = decodeHostMessage(bytes);
  if (!got.message)
    return end(QStringLiteral("Ведущий игры прислал неверные данные (%1)")
                   .arg(QString::fromStdString(got.error)));
  if (const auto* bye = std::get_if<Bye>(&*got.message)) {
    byeReason_ = bye->reason;  // the connection closes next
    byeHostLeft_ = bye->hostLeft;
    return;
  }
  if (const auto* welcome = std::get_if<Welcome>(&*got.message)) {
    if (seat_ != 0) return end(QStringLiteral("Ведущий игры прислал неверные данные (welcome)"));
    seat_ = welcome->seat;
    token_ = welcome->token;
    seatName_ = welcome->name;
    emit welcomed(seat_, QString::fromStdString(seatName_));
    return;
  }
  if (const auto* choice = std::get_if<SeatChoice>(&*got.message)) {
    if (seat_ != 0)
      return end(QStringLiteral(
          "Ведущий игры прислал неверные данные (выбор места, когда место уже дано)"));
    // The player is asked once the socket's signal has returned, and takes
    // his time: the host bounds it, and tells when it is up.
    joinAlarm_->stop();
    QTimer::singleShot(0, this, [this, c = *choice] { chooseSeat(c); });
    return;
  }
  if (std::holds_alternative<HostAsked>(*got.message)) {
    if (seat_ != 0)
      return end(QStringLiteral(
          "Ведущий игры прислал неверные данные (вопрос о месте, когда место уже дано)"));
    // The host's player decides; his Welcome or his refusal comes next,
    // within a limit of its own (the clock restarts once this signal is over).
    hostAsked_ = true;
    QTimer::singleShot(0, this, [this] {
      if (!ended_ && seat_ == 0) awaitHost(HostDecisionLimit);
    });
    return;
  }
  if (seat_ == 0) return end(QStringLiteral("Ведущий игры прислал неверные данные (not joined)"));
  if (const auto* waited = std::get_if<SeatWaited>(&*got.message)) {
    std::erase(waited_, waited->seat);
    if (waited->waiting) waited_.push_back(waited->seat);
    return;
  }
  const Update& update = std::get<Update>(*got.message);
  if (update.snapshot) steps_.push_back({true, {}});
  for (const Operation& op : update.ops) steps_.push_back({false, op});
  // The window is changed after the socket's signal: a box waits, and the
  // host's messages go on arriving meanwhile.
  QTimer::singleShot(0, this, &JoinClient::runSteps);
}

// The player chooses his seat by its player's name; the host gives it, or
// asks its own player first when that one dropped.
void JoinClient::chooseSeat(const SeatChoice& choice) {
  if (ended_ || seat_ != 0) return;
  for (const FreeSeat& free : choice.seats) {
    std::string question = "Вы играете за игрока " + free.name + " ?";
    if (free.dropped) question += "\rОн отключился: ведущий игры должен согласиться.";
    seatQuestion_ = display_.nextBoxId();
    const Answer answer = display_.messageBox(question, BoxKind::Confirmation);
    seatQuestion_ = 0;
    if (ended_) return;
    if (answer != Answer::Yes) continue;
    send(Join{ProtocolVersion, code_.toStdString(), token_, free.seat});
    awaitHost(joinTimeLimit_);  // the seat's welcome is awaited as the first was
    return;
  }
  end(QStringLiteral("Вы не выбрали место в игре."));
}

void JoinClient::runSteps() {
  while (!steps_.empty() && !ended_ && unwinding_ == 0) {
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.startAgain) {
      while (!openBoxes_.empty()) closeBox(openBoxes_.back().id);
      table_.startAgain();
    } else if (const auto* box = std::get_if<BoxOpen>(&step.op)) {
      openBox(*box);
    } else if (const auto* close = std::get_if<BoxClose>(&step.op)) {
      closeBox(close->id);
    } else if (const std::string refused = table_.apply(step.op); !refused.empty()) {
      end(QStringLiteral("Ведущий игры прислал неверные данные (%1)")
              .arg(QString::fromStdString(refused)));
    }
  }
}

// A box of this seat's move is answered here; any other only shows until the
// host closes it.
void JoinClient::openBox(const BoxOpen& box) {
  if (openBoxes_.size() >= MostOpenBoxes || !boxes_.take(1, clock_.now().count()))
    return end(QStringLiteral("Ведущий игры прислал неверные данные (слишком много окон)"));
  const int windowId = display_.nextBoxId();
  openBoxes_.push_back({box.id, windowId});
  // What came after the box goes on while it is open: its close, above all.
  if (!steps_.empty()) QTimer::singleShot(0, this, &JoinClient::runSteps);
  const bool ours = box.seat == seat_;
  const bool error = box.style == BoxStyle::Error;
  Answer answer = Answer::Ok;
  if (!ours)
    display_.watchBox(box.text, error ? BoxKind::Plain : static_cast<BoxKind>(box.style), error);
  else if (error)
    display_.errorMessage(box.text);
  else
    answer = display_.messageBox(box.text, static_cast<BoxKind>(box.style));
  const auto it = std::find_if(openBoxes_.begin(), openBoxes_.end(),
                               [windowId](const OpenBox& b) { return b.windowId == windowId; });
  const bool closedByHost = it == openBoxes_.end();
  if (closedByHost) --unwinding_;
  // The steps that came while the box was open go on once every closed box
  // has ended its wait.
  if (unwinding_ == 0 && !steps_.empty()) QTimer::singleShot(0, this, &JoinClient::runSteps);
  if (closedByHost || ended_) return;
  openBoxes_.erase(it);
  // Answered here while the host's box is still open: the host takes it.
  if (ours) send(BoxAnswer{box.id, answer});
}

std::vector<JoinClient::OpenBox>::iterator JoinClient::findOpenBox(int id) {
  return std::find_if(openBoxes_.begin(), openBoxes_.end(),
                      [id](const OpenBox& b) { return b.id == id; });
}

// The host closes its boxes innermost first. The window's box closes, and
// nothing more is shown until its wait has ended.
void JoinClient::closeBox(int id) {
  const auto it = findOpenBox(id);
  if (it == openBoxes_.end()) return;  // answered here already
  if (std::next(it) != openBoxes_.end())
    return end(QStringLiteral("Ведущий игры прислал неверные данные (окно закрыто не по порядку)"));
  const int windowId = it->windowId;
  openBoxes_.erase(it);
  ++unwinding_;
  display_.closeBox(windowId);
}

void JoinClient::onDisconnected() {
  if (!connected_ && byeReason_.empty()) return unreachable(socket_->error());
  if (byeReason_.empty()) return end(QStringLiteral("Связь с ведущим игры потеряна"));
  end(QString::fromStdString(byeReason_), byeHostLeft_);
}

void JoinClient::end(const QString& reason, bool hostLeft) {
  if (ended_) return;
  ended_ = true;
  endReason_ = reason;
  hostLeft_ = hostLeft;
  joinAlarm_->stop();
  while (!openBoxes_.empty()) closeBox(openBoxes_.back().id);
  // A question the connection no longer waits for is not left open under
  // the box that tells why.
  if (seatQuestion_ != 0) display_.closeBox(std::exchange(seatQuestion_, 0));
  steps_.clear();
  socket_->abort();
  // Told in a box of its own once the socket's signal has returned.
  QTimer::singleShot(0, this, [this] {
    display_.plainMessage(endReason_.toStdString());
    display_.closeWindow();
    emit ended(endReason_);
  });
}

}  // namespace kalvo::net
