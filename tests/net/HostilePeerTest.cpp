// A hostile peer against the host: whatever it sends, its connection is
// closed with a reason it is shown or its click is ignored, and the host's
// game goes on with its saves untouched.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QFile>
#include <QTcpSocket>
#include <QWebSocket>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

#include "Loopback.h"

namespace kalvo::net::test {
namespace {

// A peer that sends what the test tells it, byte for byte.
struct RawPeer {
  explicit RawPeer(const QUrl& url) {
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& b) { got.push_back(b); });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
    socket.open(url);
    connected =
        waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState || closed; });
  }

  void send(const QByteArray& bytes) { socket.sendBinaryMessage(bytes); }
  void send(const JoinerMessage& m) { send(encode(m)); }

  bool joinWith(const std::string& code, int version = ProtocolVersion) {
    send(Join{version, code, "", 0});
    return waitFor([&] { return welcomed() || closed; }) && welcomed();
  }

  template <typename Message>
  std::optional<Message> first() const {
    for (const QByteArray& b : got) {
      const Decoded<HostMessage> d = decodeHostMessage(b);
      if (d.message && std::holds_alternative<Message>(*d.message))
        return std::get<Message>(*d.message);
    }
    return std::nullopt;
  }
  bool welcomed() const { return first<Welcome>().has_value(); }
  std::string reason() const { return first<Bye>() ? first<Bye>()->reason : std::string(); }

  QWebSocket socket;
  std::vector<QByteArray> got;
  bool closed = false;
  bool connected = false;
};

class HostilePeer : public Loopback {
 protected:
  void SetUp() override {
    host.startUp();
    serve({{2, "Аня"}});
    host.setUp({"Аня", "Борис"});
    host.local.advance(2500);  // Anna's move at the host
    host.main.WaitForTyping();
    before = host.main.game();
  }

  // The host's game is as it was, and nothing was written.
  void expectGameUntouched() {
    const GameState& now = host.main.game();
    EXPECT_EQ(now.Mode.str(), before.Mode.str());
    EXPECT_EQ(now.CurPlayer, before.CurPlayer);
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(now.Players[p].Rubles, before.Players[p].Rubles);
      for (int f = 1; f <= FirmCount; ++f)
        EXPECT_EQ(now.Players[p].Shares[f], before.Players[p].Shares[f]);
    }
    EXPECT_EQ(server->eventsPlayed(), 0);
    for (const char* file : {"saved.kvf", "records.kvf"})
      EXPECT_FALSE(std::filesystem::exists(host.folder.path() / file)) << file;
  }

  GameState before;
};

// A reason is shown to the joined player as it stands: no decoder's English.
bool hasLatinLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

TEST_F(HostilePeer, MessagesThatAreNotTheProtocolsCloseTheConnectionWithAReason) {
  const QByteArray click = encode(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::Yes}});
  struct Case {
    const char* what;
    bool joinFirst;
    QByteArray bytes;
    const char* reason;  // the start of what the peer is told
  };
  const Case cases[] = {
      {"garbage", false, QByteArray("\xff\xfe\x00\x01garbage", 11), "Ведущий игры не понял"},
      {"truncated", true, click.left(click.size() - 2), "Ведущий игры не понял"},
      {"oversized", true, QByteArray(MaxMessageBytes + 100, 'x'), "Ведущий игры не понял"},
      {"a click before the join", false, click, "Сначала нужно назвать код"},
      {"a second join", true, encode(JoinerMessage{Join{ProtocolVersion, Code, "", 0}}),
       "Вы уже в игре"},
      {"the save key", true, encode(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::Save}}),
       "Эта клавиша не для игрока"},
      {"the start key", true, encode(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::Onn}}),
       "Эта клавиша не для игрока"},
      {"a slot of the save panel", true,
       encode(JoinerMessage{PointerEvent{PointerAction::Click, {Ctl::SlotButton, 1}}}),
       "Эта клавиша не для игрока"},
      {"a press on a key", true,
       encode(JoinerMessage{PointerEvent{PointerAction::MouseDown, Ctl::K1}}),
       "Эта клавиша не для игрока"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawPeer peer(url());
    ASSERT_TRUE(peer.connected);
    if (c.joinFirst) {
      ASSERT_TRUE(peer.joinWith(Code));
    }
    peer.send(c.bytes);
    ASSERT_TRUE(waitFor([&] { return peer.closed; }));
    EXPECT_EQ(peer.reason().rfind(c.reason, 0), 0u) << peer.reason();
    EXPECT_FALSE(hasLatinLetter(peer.reason())) << "the player reads Russian: " << peer.reason();
    ASSERT_TRUE(waitFor([&] { return !server->seatTaken(2); }));
    // A dropped seat goes back only to its own player: the next case's peer
    // finds a seat that no one has taken yet.
    server->setSeats({});
    server->setSeats({{2, "Аня"}});
  }
  settle();
  expectGameUntouched();
}

TEST_F(HostilePeer, ATextFrameOrAHugeMessageClosesTheConnection) {
  RawPeer text(url());
  text.socket.sendTextMessage(QStringLiteral("привет"));
  ASSERT_TRUE(waitFor([&] { return text.closed; }));
  EXPECT_FALSE(text.reason().empty());
  EXPECT_FALSE(hasLatinLetter(text.reason())) << text.reason();

  RawPeer huge(url());
  ASSERT_TRUE(huge.joinWith(Code));
  huge.send(QByteArray(8 * MaxMessageBytes, 'x'));  // cut off by the socket itself
  ASSERT_TRUE(waitFor([&] { return huge.closed; }));
  settle();
  expectGameUntouched();
}

TEST_F(HostilePeer, AFloodClosesTheConnection) {
  RawPeer peer(url());
  ASSERT_TRUE(peer.joinWith(Code));
  for (int i = 0; i < 500; ++i)
    peer.send(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::K1}});
  ASSERT_TRUE(waitFor([&] { return peer.closed; }));
  EXPECT_EQ(peer.reason(), "Ваша программа шлёт слишком много сообщений");
  settle();
  expectGameUntouched();
}

TEST_F(HostilePeer, WrongCodesLockTheAddressOutEvenForTheRightOne) {
  {
    RawPeer first(url());
    EXPECT_FALSE(first.joinWith("AAAAAA"));
    EXPECT_EQ(first.reason(), "Неверный код игры");
  }
  for (const std::string& code : {std::string("BBBBBB"), std::string(Code)}) {
    RawPeer next(url());
    EXPECT_FALSE(next.joinWith(code)) << code;
    EXPECT_EQ(next.reason().rfind("Слишком много неверных кодов: попробуйте через", 0), 0u)
        << next.reason();
  }
  EXPECT_FALSE(server->seatTaken(2));
  expectGameUntouched();
}

// A wrong code locks the address out for a second, the next one for two,
// and a code tried while locked out counts for nothing; once the time is
// up the right code joins.
TEST_F(HostilePeer, TheLockOutDoublesWithEveryWrongCodeAndEnds) {
  const std::string locked = "Слишком много неверных кодов: попробуйте через ";
  struct Try {
    Clock::Ms after;  // since the try before
    const char* code;
    std::string told;  // empty: welcomed
  };
  const Try tries[] = {
      {0ms, "AAAAAA", "Неверный код игры"}, {999ms, Code, locked + "1 с"},
      {1ms, "BBBBBB", "Неверный код игры"}, {1ms, "CCCCCC", locked + "2 с"},
      {1998ms, Code, locked + "1 с"},       {1ms, Code, ""},
  };
  for (const Try& t : tries) {
    SCOPED_TRACE(t.code + (" after " + std::to_string(t.after.count()) + " ms"));
    clock.advance(t.after);
    RawPeer peer(url());
    ASSERT_TRUE(peer.connected);
    EXPECT_EQ(peer.joinWith(t.code), t.told.empty());
    EXPECT_EQ(peer.reason(), t.told);
  }
}

// A peer may send twice its second's worth of messages at once, and then
// a second's worth each second.
TEST_F(HostilePeer, APeersPaceRefillsWithTime) {
  const int perSecond = HostServer::Options{}.messagesPerSecond;
  RawPeer peer(url());
  ASSERT_TRUE(peer.joinWith(Code));  // its first message
  const auto clicks = [&](int count) {
    const long long read = server->messagesRead();
    for (int i = 0; i < count; ++i)
      peer.send(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::K1}});
    hostRead(read + count);
  };
  clicks(2 * perSecond - 1);
  clock.advance(1000ms);
  clicks(perSecond);
  EXPECT_FALSE(peer.closed) << "within its pace";
  clicks(1);
  ASSERT_TRUE(waitFor([&] { return peer.closed; }));
  EXPECT_EQ(peer.reason(), "Ваша программа шлёт слишком много сообщений");
  expectGameUntouched();
}

TEST_F(HostilePeer, AnotherVersionIsRefusedByName) {
  RawPeer peer(url());
  EXPECT_FALSE(peer.joinWith(Code, ProtocolVersion + 1));
  EXPECT_EQ(peer.reason(), "Другая версия игры: у ведущего протокол " +
                               std::to_string(ProtocolVersion) + ", у вас " +
                               std::to_string(ProtocolVersion + 1));
}

TEST_F(HostilePeer, AMoveOutOfTurnChangesNothing) {
  RawPeer peer(url());
  ASSERT_TRUE(peer.joinWith(Code));
  const long long read = server->messagesRead();
  for (Ctl key : {Ctl::Yes, Ctl::No, Ctl::K1, Ctl::Fir3})
    peer.send(JoinerMessage{PointerEvent{PointerAction::Click, key}});
  peer.send(JoinerMessage{PointerEvent{PointerAction::MouseDown, Ctl::Pontomon}});
  peer.send(JoinerMessage{BoxAnswer{1, Answer::Ok}});
  hostRead(read + 6);
  EXPECT_FALSE(peer.closed);
  expectGameUntouched();
  EXPECT_FALSE(host.local.isDown(Ctl::Fir3));
}

TEST_F(HostilePeer, AConnectionThatNeverJoinsIsClosed) {
  QTcpSocket halfOpen;  // an HTTP request that never ends
  bool tcpClosed = false;
  QObject::connect(&halfOpen, &QTcpSocket::disconnected, [&] { tcpClosed = true; });
  halfOpen.connectToHost(QHostAddress::LocalHost, server->port());
  ASSERT_TRUE(waitFor([&] { return halfOpen.state() == QAbstractSocket::ConnectedState; }));
  halfOpen.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n");

  RawPeer silent(url());  // a WebSocket that never names the code
  ASSERT_TRUE(silent.connected);
  // The host took both before the WebSocket was connected: its time to
  // join runs out now.
  clock.advance(Clock::Ms(HostServer::Options{}.joinWithinMs));
  ASSERT_TRUE(waitFor([&] { return tcpClosed && silent.closed; }));
  EXPECT_EQ(silent.reason(), "Код игры не назван вовремя");
  expectGameUntouched();
}

// A TCP connection from the address given (any of 127.0.0.0/8 reaches the
// host on 127.0.0.1) that sends what it is told and nothing more.
struct RawTcp {
  RawTcp(quint16 port, const QByteArray& bytes, const QByteArray& from) {
    socket.bind(QHostAddress(QString::fromLatin1(from)));
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write(bytes);
  }
  bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }
  QTcpSocket socket;
};

// The start of a WebSocket handshake that never ends.
const QByteArray PartialUpgrade =
    "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n";

// Connections that never join, and ones refused, beside a player who joins
// and plays his move: each is closed, at once or when its time to join is
// up, while the host goes on serving the player.
class Crowd : public Loopback {
 protected:
  void SetUp() override { host.startUp(); }

  void serveWithin(int joinWithinMs) {
    HostServer::Options options;
    options.joinWithinMs = joinWithinMs;
    serve({{1, "Борис"}}, options);
  }
};

TEST_F(Crowd, ConnectionsThatNeverJoinOrAreRefusedLeaveThePlayerHisGame) {
  serveWithin(1000);
  // Before the player: TCP connections that send nothing, handshakes never
  // finished, and WebSockets that never name the code; their time runs out
  // while he plays, his connection among theirs.
  std::vector<std::unique_ptr<RawTcp>> tcp;
  std::vector<std::unique_ptr<RawPeer>> silent;
  for (int i = 0; i < 3; ++i) {
    tcp.push_back(std::make_unique<RawTcp>(server->port(), QByteArray(), "127.0.0.2"));
    tcp.push_back(std::make_unique<RawTcp>(server->port(), PartialUpgrade, "127.0.0.3"));
    silent.push_back(std::make_unique<RawPeer>(url()));
    ASSERT_TRUE(silent.back()->connected);
  }
  auto boris = join();
  ASSERT_EQ(boris->client.seat(), 1);
  for (int i = 0; i < 2; ++i) {
    silent.push_back(std::make_unique<RawPeer>(url()));
    ASSERT_TRUE(silent.back()->connected);
  }

  // Refused at once, while the silent ones wait.
  const QByteArray click = encode(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::Yes}});
  struct Refusal {
    const char* what;
    std::function<void(RawPeer&)> send;
    const char* reason;  // the start of what the peer is told
  };
  const Refusal refusals[] = {
      {"every seat taken", [](RawPeer& p) { p.joinWith(Code); }, "Все места игроков"},
      {"a text frame", [](RawPeer& p) { p.socket.sendTextMessage(QStringLiteral("привет")); },
       "Ведущий игры принимает только"},
      {"a flood of clicks before the join",
       [&](RawPeer& p) {
         for (int i = 0; i < 300; ++i) p.send(click);
       },
       "Сначала нужно назвать код"},
      {"a flood of garbage",
       [](RawPeer& p) {
         for (int i = 0; i < 300; ++i) p.send(QByteArray("\xff\xfe garbage", 10));
       },
       "Ведущий игры не понял"},
      {"a wrong code", [](RawPeer& p) { p.joinWith("AAAAAA"); }, "Неверный код игры"},
  };
  std::vector<std::unique_ptr<RawPeer>> refused;
  for (const Refusal& r : refusals) {
    refused.push_back(std::make_unique<RawPeer>(url()));
    ASSERT_TRUE(refused.back()->connected) << r.what;
    r.send(*refused.back());
  }

  host.setUp({"Борис", "Аня"});
  host.local.advance(2500);  // Boris's move begins
  host.main.WaitForTyping();
  caughtUp(*boris);
  startSale(*boris);
  // The time to join runs out for the others, in the middle of his move.
  clock.advance(1000ms);

  for (std::size_t i = 0; i < std::size(refusals); ++i) {
    SCOPED_TRACE(refusals[i].what);
    ASSERT_TRUE(waitFor([&] { return refused[i]->closed; }));
    EXPECT_EQ(refused[i]->reason().rfind(refusals[i].reason, 0), 0u) << refused[i]->reason();
  }
  for (const auto& s : silent) {
    ASSERT_TRUE(waitFor([&] { return s->closed; }));
    EXPECT_EQ(s->reason(), "Код игры не назван вовремя");
  }
  for (const auto& t : tcp) ASSERT_TRUE(waitFor([&] { return t->closed(); }));

  EXPECT_TRUE(server->seatTaken(1));
  EXPECT_TRUE(boris->client.joined()) << boris->client.endReason().toStdString();
  caughtUp(*boris);
  finishMove(*boris);
}

// The descriptors the process has open; nothing when it can open no more.
std::optional<int> openDescriptors() {
  std::error_code error;
  std::filesystem::directory_iterator it("/proc/self/fd", error);
  if (error) return std::nullopt;
  int count = 0;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) return std::nullopt;
    ++count;
  }
  return count;
}

// The process may open no more than so many files until the end of the test.
class FileLimit {
 public:
  explicit FileLimit(rlim_t most) {
    if (getrlimit(RLIMIT_NOFILE, &before_) != 0) return;
    rlimit lower = before_;
    lower.rlim_cur = std::min(most, before_.rlim_max);
    lowered_ = setrlimit(RLIMIT_NOFILE, &lower) == 0;
  }
  ~FileLimit() {
    if (lowered_) setrlimit(RLIMIT_NOFILE, &before_);
  }
  FileLimit(const FileLimit&) = delete;
  FileLimit& operator=(const FileLimit&) = delete;
  bool lowered() const { return lowered_; }

 private:
  rlimit before_{};
  bool lowered_ = false;
};

// Handshakes begun and never finished, by the hundred, from one address and
// from many, while a player plays: the host keeps only a few of them open,
// another address still gets through, and the host can still open its files.
TEST_F(Crowd, HalfFinishedHandshakesLeaveTheHostItsFiles) {
  FileLimit limit(384);
  ASSERT_TRUE(limit.lowered());
  serveWithin(10000);  // none of the flood runs out of time during the test
  auto boris = join();
  host.setUp({"Борис", "Аня"});
  host.local.advance(2500);  // Boris's move begins
  host.main.WaitForTyping();
  caughtUp(*boris);

  // The host's own descriptors beyond those it had: all that are open, less
  // the flood's ends of its connections; the most seen while the flood lasts.
  const std::optional<int> before = openDescriptors();
  ASSERT_TRUE(before);
  std::vector<std::unique_ptr<RawTcp>> flood;
  int hostMost = 0;
  bool ranOut = false;
  const auto look = [&] {
    int ends = 0;
    for (const auto& t : flood) ends += t->socket.socketDescriptor() != -1;
    const std::optional<int> open = openDescriptors();
    ranOut = ranOut || !open;
    if (open) hostMost = std::max(hostMost, *open - *before - ends);
  };
  QTimer looking;
  QObject::connect(&looking, &QTimer::timeout, look);
  looking.start(1);
  const auto floodFrom = [&](int count, const std::function<QByteArray(int)>& address) {
    for (int i = 0; i < count; ++i) {
      flood.push_back(std::make_unique<RawTcp>(server->port(), PartialUpgrade, address(i)));
      if (i % 20 < 19 && i + 1 < count) continue;
      ASSERT_TRUE(waitFor([&] {
        return std::none_of(flood.begin(), flood.end(), [](const auto& t) {
          return t->socket.state() == QAbstractSocket::ConnectingState;
        });
      }));
      settle();
      look();
    }
  };

  floodFrom(100, [](int) { return QByteArray("127.0.0.2"); });
  RawPeer other(url());  // from 127.0.0.1
  EXPECT_TRUE(other.connected) << "one address's handshakes leave room for others";
  startSale(*boris);

  floodFrom(200, [](int i) { return "127.0.0." + QByteArray::number(3 + i % 10); });
  // The 32 handshakes the host has under way at most, the other address's
  // connection and a few descriptors the toolkit opens on the way.
  EXPECT_LE(hostMost, 32 + 8) << "of " << flood.size() << " handshakes";
  EXPECT_FALSE(ranOut) << "the process could open no more files";

  std::vector<std::unique_ptr<QFile>> files;
  for (int i = 0; i < 64; ++i) {
    files.push_back(std::make_unique<QFile>(
        QString::fromStdString((host.folder.path() / ("file" + std::to_string(i))).string())));
    ASSERT_TRUE(files.back()->open(QIODevice::WriteOnly)) << i << " files open";
  }
  files.clear();

  caughtUp(*boris);
  finishMove(*boris);
}

}  // namespace
}  // namespace kalvo::net::test
