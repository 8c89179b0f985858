#pragma once
// The host's network seats for the game: a HostServer started on the first
// offer (or at once, for a program started to host), with the address and
// the code to pass on to the players at other computers.

#include <QString>
#include <functional>
#include <memory>

#include "HostServer.h"
#include "NetworkSeats.h"

namespace kalvo::net {

// The port a host listens on unless told another, which a firewall must let
// through.
inline constexpr quint16 DefaultPort = 47474;

class NetworkHost : public NetworkSeats {
 public:
  struct Options {
    quint16 port = DefaultPort;
    bool hosting = false;  // started to host: the server listens at once
  };

  NetworkHost(MirrorDisplay& mirror, EventSink& game, std::function<int()> seatToMove,
              Options options);
  ~NetworkHost() override;

  // The server's address, code, limits and clock in place of the usual
  // ones, before it listens; its port stays the one given above.
  void setServerOptions(const HostServer::Options& options) { serverOptions_ = options; }
  // Starts the server if it does not run yet; false with a Russian reason.
  bool listen(QString* error);
  HostServer* server() const { return server_.get(); }
  // The address other computers reach this one at: the first address of a
  // network interface that is up, not the loopback, else 127.0.0.1.
  static QString ownAddress();

  // --- NetworkSeats ---
  bool offer(const std::vector<OfferedSeat>& seats, std::string& error) override;
  bool taken(int seat) const override { return server_ && server_->seatTaken(seat); }
  bool waited(int seat) const override { return server_ && server_->seatWaited(seat); }
  int asked() const override { return server_ ? server_->askedSeat() : 0; }
  void admit(int seat, bool yes) override {
    if (server_) server_->admit(seat, yes);
  }
  // The seat to move is played from another computer: the host's window
  // does not play its move.
  bool movePlayedFromAfar() const { return server_ && server_->movePlayedFromAfar(); }
  bool hosting() const override { return options_.hosting; }
  std::string invitation() const override;
  std::string code() const override;

 private:
  MirrorDisplay& mirror_;
  EventSink& game_;
  std::function<int()> seatToMove_;
  Options options_;
  HostServer::Options serverOptions_;
  std::unique_ptr<HostServer> server_;
};

}  // namespace kalvo::net
