#include "JoinClient.h"

#include <QTimer>
#include <QWebSocket>
#include <algorithm>

namespace kalvo::net {

JoinClient::JoinClient(Display& display, QObject* parent)
    : QObject(parent),
      display_(display),
      table_(display),
      socket_(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)) {
  socket_->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
  socket_->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
  connect(socket_, &QWebSocket::connected, this, [this] {
    send(Join{ProtocolVersion, code_.toStdString(), token_});
  });
  connect(socket_, &QWebSocket::binaryMessageReceived, this, &JoinClient::onMessage);
  connect(socket_, &QWebSocket::textMessageReceived, this,
          [this] { end(QStringLiteral("Ведущий игры прислал не то (text frame)")); });
  connect(socket_, &QWebSocket::disconnected, this, &JoinClient::onDisconnected);
}

JoinClient::~JoinClient() { socket_->disconnect(this); }

void JoinClient::join(const QUrl& url, const QString& code, const std::string& token) {
  code_ = code;
  token_ = token;
  socket_->open(url);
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
    return;
  }
  if (const auto* welcome = std::get_if<Welcome>(&*got.message)) {
    if (seat_ != 0) return end(QStringLiteral("Ведущий игры прислал неверные данные (welcome)"));
    seat_ = welcome->seat;
    token_ = welcome->token;
    emit welcomed(seat_);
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

void JoinClient::runSteps() {
  while (!steps_.empty() && !ended_) {
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.startAgain) {
      while (!openBoxes_.empty()) closeBox(openBoxes_.back());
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

void JoinClient::openBox(const BoxOpen& box) {
  if (openBoxes_.size() >= MostOpenBoxes)
    return end(QStringLiteral("Ведущий игры прислал неверные данные (too many boxes)"));
  openBoxes_.push_back(box.id);
  Answer answer = Answer::Ok;
  if (box.style == BoxStyle::Error)
    display_.errorMessage(box.text);
  else
    answer = display_.messageBox(box.text, static_cast<BoxKind>(box.style));
  // Answered here while the host's box is still open: the host takes the
  // answer if this seat is to move.
  const auto it = std::find(openBoxes_.begin(), openBoxes_.end(), box.id);
  if (it == openBoxes_.end() || ended_) return;
  openBoxes_.erase(it);
  send(BoxAnswer{box.id, answer});
}

void JoinClient::closeBox(int id) {
  const auto it = std::find(openBoxes_.begin(), openBoxes_.end(), id);
  if (it == openBoxes_.end()) return;  // answered here already
  const bool innermost = std::next(it) == openBoxes_.end();
  openBoxes_.erase(it);
  if (innermost && closeBox_) closeBox_();
}

void JoinClient::onDisconnected() {
  end(byeReason_.empty() ? QStringLiteral("Связь с ведущим игры потеряна")
                         : QString::fromStdString(byeReason_));
}

void JoinClient::end(const QString& reason) {
  if (ended_) return;
  ended_ = true;
  endReason_ = reason;
  while (!openBoxes_.empty()) closeBox(openBoxes_.back());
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
