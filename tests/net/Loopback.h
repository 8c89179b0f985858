#pragma once
// A host's game served on 127.0.0.1 and joined windows in the same process,
// all on Qt's event loop, their time limits on a clock the test moves.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "FakeClock.h"
#include "HostGame.h"
#include "HostServer.h"
#include "JoinClient.h"
#include "WaitFor.h"

namespace kalvo::net::test {

using kalvo::test::waitFor;

// Lets every event that is already due run, zero timers included.
inline void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

using kalvo::test::FakeClock;
using namespace std::chrono_literals;

// A joined window: the fake display, its clicks going to the client, whose
// time limits go by the clock given.
struct Joiner {
  explicit Joiner(Clock& clock) : client(display, clock) { display.setSink(&client); }
  FakeDisplay display;
  JoinClient client;
};

inline bool sameTable(const FakeDisplay& a, const FakeDisplay& b) {
  for (Control c : everyControl()) {
    if (a.exists(c) != b.exists(c)) return false;
    if (!a.exists(c)) continue;
    const FakeDisplay::ControlState &x = a.state(c), &y = b.state(c);
    if (x.text != y.text || x.shown != y.shown || x.enabled != y.enabled || x.down != y.down ||
        x.place != y.place || x.picture != y.picture || x.glyph != y.glyph)
      return false;
  }
  return a.newspaper() == b.newspaper();
}

class Loopback : public ::testing::Test {
 protected:
  static constexpr const char* Code = "K7Q2ZD";

  // The host's server, once it listens, is on 127.0.0.1 with the test's
  // code and clock and the options given.
  void listenOnLoopback(HostServer::Options options = {}) {
    options.address = QHostAddress::LocalHost;
    options.code = Code;
    options.clock = &clock;
    host.session.network().setServerOptions(options);
  }

  // Offers the network seats given as the game does, in place of those
  // offered before; the first offer starts the server with the options.
  void serve(const std::vector<OfferedSeat>& seats, HostServer::Options options = {}) {
    NetworkHost& network = host.session.network();
    if (!network.server()) listenOnLoopback(options);
    std::string error;
    ASSERT_TRUE(network.offer(seats, error)) << error;
    server = network.server();
  }

  QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server->port())); }

  // Joins with the code; asked which seat is his, the player says yes to the
  // one of `name`.
  std::unique_ptr<Joiner> join(const std::string& token = {}, const std::string& name = {}) {
    auto j = std::make_unique<Joiner>(clock);
    if (!name.empty()) j->display.answerEvery("Вы играете за игрока " + name + " ?", Answer::Yes);
    j->client.join(url(), Code, token);
    EXPECT_TRUE(waitFor([&] { return j->client.joined() || !j->client.endReason().isEmpty(); }));
    EXPECT_TRUE(j->client.joined()) << j->client.endReason().toStdString();
    return j;
  }

  // The joined window shows what the host's window shows.
  void caughtUp(Joiner& j) {
    host.mirror.flush();
    waitFor([&] { return sameTable(host.local, j.display); });
    expectSameTable(host.local, j.display);
  }

  // The joined player clicks; the host's game takes the click and the
  // console types out its answer.
  void remoteClick(Joiner& j, Control c) {
    const long long before = server->eventsPlayed();
    ASSERT_TRUE(j.display.click(c)) << controlName(c) << " cannot be clicked in the joined window";
    ASSERT_TRUE(waitFor([&] { return server->eventsPlayed() > before; })) << controlName(c);
    host.main.WaitForTyping();
  }

  // Every message sent so far has been read by the host and acted on.
  void hostRead(long long messages) {
    ASSERT_TRUE(waitFor([&] { return server->messagesRead() >= messages; }));
    settle();
  }

  GameState& game() { return host.main.game(); }

  // Seat 1 plays from afar. It sells two shares of firm 2, up to where the
  // count is asked.
  void startSale(Joiner& j) {
    remoteClick(j, Ctl::Yes);
    remoteClick(j, Ctl::Fir2);
    EXPECT_TRUE(host.local.isDown(Ctl::Fir2));
  }

  // From the count of the sale to the turn pass: the event raises firm 1
  // by 100, Boris names firms 2, 3 and 4, and buys nothing.
  void finishMove(Joiner& j) {
    remoteClick(j, Ctl::Yes);
    ASSERT_EQ(game().Mode, "Howsll");
    remoteClick(j, Ctl::K2);
    host.local.advance(host.local.timerInterval(Ctl::Timer2));
    host.main.WaitForTyping();
    remoteClick(j, Ctl::Yes);
    EXPECT_EQ(game().Players[1].Shares[2], 3);
    remoteClick(j, Ctl::No);  // no more sales
    host.random.queue({0, 0});
    remoteClick(j, Ctl::No);  // no purchase: the market event
    for (Ctl f : {Ctl::Fir2, Ctl::Fir3, Ctl::Fir4}) {
      remoteClick(j, f);
      remoteClick(j, Ctl::Yes);
    }
    ASSERT_EQ(game().Mode, "move.2");
    caughtUp(j);

    host.local.advance(2500);  // the second half
    host.main.WaitForTyping();
    caughtUp(j);
    remoteClick(j, Ctl::No);
    // The turn pass's box stays open on the host until Boris answers it.
    bool answeredFromAfar = false;
    host.local.answerNext([&] {
      answeredFromAfar =
          waitFor([&] { return host.mirror.remoteAnswer(host.mirror.openBoxId()).has_value(); });
      return Answer::Ok;
    });
    remoteClick(j, Ctl::No);
    EXPECT_TRUE(answeredFromAfar);
    EXPECT_EQ(game().CurPlayer, 2);
    EXPECT_EQ(game().Mode, "move.1");
    caughtUp(j);
  }

  FakeClock clock;
  HostGame host;
  HostServer* server = nullptr;  // the host's, once it listens
};

}  // namespace kalvo::net::test
