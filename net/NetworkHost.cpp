/*
 * Starts a HostServer on the first call that needs one and tells how to reach it. Both listen and
 * offer create it; invitation and code stay empty until a server exists. The server takes the
 * mirror, the game's event sink, the seat-to-move function and the configured port.
 */
#include "NetworkHost.h"

#include <QNetworkInterface>

namespace kalvo::net {

NetworkHost::NetworkHost(MirrorDisplay& mirror, EventSink& game, std::function<int()> seatToMove,
                         Options options)
    : mirror_(mirror), game_(game), seatToMove_(std::move(seatToMove)), options_(options) {}

NetworkHost::~NetworkHost() = default;

bool NetworkHost::listen(QString* error) {
  // A second call keeps the running server and succeeds.
  if (server_) return true;
  HostServer::Options o = serverOptions_;
  o.port = options_.port;
  auto server = std::make_unique<HostServer>(mirror_, game_, seatToMove_, o);
  if (!server->listen(error)) return false;
  // Stored only after listening succeeds, so a failed attempt leaves no server and a later call
  // tries afresh.
  server_ = std::move(server);
  return true;
}

QString NetworkHost::ownAddress() {
  // Takes the first IPv4 address of the first interface that is up and not loopback, else
  // loopback.
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto flags = i.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& e : i.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString();
  }
  return QStringLiteral("127.0.0.1");
}

bool NetworkHost::offer(const std::vector<OfferedSeat>& seats, std::string& error) {
  QString why;
  if (!listen(&why)) {
    error = why.toStdString();
    return false;
  }
  // Seats are set only once the server is listening.
  server_->setSeats(seats);
  return true;
}

std::string NetworkHost::invitation() const {
  if (!server_) return {};
  return QStringLiteral("адрес %1:%2 код %3")
      .arg(ownAddress())
      .arg(server_->port())
      .arg(server_->code())
      .toStdString();
}

std::string NetworkHost::code() const { return server_ ? server_->code().toStdString() : ""; }

}  // namespace kalvo::net
