// A hostile peer against the host: whatever it sends, its connection is
// closed with a reason it is shown or its click is ignored, and the host's
// game goes on with its saves untouched.

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QWebSocket>
#include <filesystem>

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
    send(Join{version, code, ""});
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
    HostServer::Options options;
    options.joinWithinMs = 1500;
    options.wrongCodeLockMs = 30000;
    serve({2}, options);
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
    EXPECT_EQ(sink.events, 0);
    for (const char* file : {"saved.kvf", "records.kvf"})
      EXPECT_FALSE(std::filesystem::exists(host.folder.path() / file)) << file;
  }

  GameState before;
};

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
      {"a second join", true, encode(JoinerMessage{Join{ProtocolVersion, Code, ""}}),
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
    ASSERT_TRUE(waitFor([&] { return !server->seatTaken(2); }));
  }
  settle();
  expectGameUntouched();
}

TEST_F(HostilePeer, ATextFrameOrAHugeMessageClosesTheConnection) {
  RawPeer text(url());
  text.socket.sendTextMessage(QStringLiteral("привет"));
  ASSERT_TRUE(waitFor([&] { return text.closed; }));
  EXPECT_FALSE(text.reason().empty());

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
  EXPECT_EQ(peer.reason(), "Слишком много сообщений (flood)");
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
  ASSERT_TRUE(waitFor([&] { return tcpClosed && silent.closed; }));
  EXPECT_EQ(silent.reason(), "Код игры не назван вовремя");
  expectGameUntouched();
}

}  // namespace
}  // namespace kalvo::net::test
