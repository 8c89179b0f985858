// The joined window against a host that the test plays by hand: what an
// honest host sends is shown, and whatever else a host sends ends the game
// for this window with a message instead of touching what is not there.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <chrono>
#include <functional>

#include "JoinClient.h"
#include "Loopback.h"

namespace kalvo::net::test {
namespace {

// A host that answers the join with a welcome and then sends what it is told.
class HandHost {
 public:
  HandHost() {
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
      peer = server.nextPendingConnection();
      peer->setParent(&server);
      QObject::connect(peer, &QWebSocket::binaryMessageReceived,
                       [this](const QByteArray& b) { got.push_back(b); });
    });
  }

  QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())); }
  void send(const QByteArray& bytes) { peer->sendBinaryMessage(bytes); }
  void send(const HostMessage& m) { send(encode(m)); }

  QWebSocketServer server{QStringLiteral("hand"), QWebSocketServer::NonSecureMode};
  QWebSocket* peer = nullptr;
  std::vector<QByteArray> got;
};

class JoinedWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    joiner.client.join(host.url(), QStringLiteral("K7Q2ZD"));
    ASSERT_TRUE(waitFor([&] { return !host.got.empty(); }));
    const Decoded<JoinerMessage> join = decodeJoinerMessage(host.got.front());
    ASSERT_TRUE(join.message) << join.error;
    EXPECT_EQ(std::get<Join>(*join.message).code, "K7Q2ZD");
  }

  void welcome() {
    host.send(Welcome{ProtocolVersion, 3, "token", ""});
    ASSERT_TRUE(waitFor([&] { return joiner.client.joined(); }));
  }

  void ops(std::vector<Operation> list, bool snapshot = false) {
    host.send(Update{snapshot, std::move(list)});
  }

  // The window told its player and closed.
  void expectEnded(const std::string& reasonStart) {
    ASSERT_TRUE(waitFor([&] { return joiner.display.closed(); }));
    ASSERT_FALSE(joiner.display.boxes().empty());
    const std::string said = joiner.display.boxes().back().text;
    EXPECT_EQ(said.rfind(reasonStart, 0), 0u) << said;
  }

  FakeClock clock;
  HandHost host;
  Joiner joiner{clock};
};

TEST_F(JoinedWindow, ShowsWhatTheHostSendsAndStartsAgainAtASnapshot) {
  welcome();
  EXPECT_EQ(joiner.client.seat(), 3);
  ops({SetText{Ctl::Constext, "ПРОДАЁШЬ АКЦИИ ?"}, Create{newControl({Ctl::SlotButton, 1})},
       SetDown{Ctl::Fir4, true}});
  ASSERT_TRUE(waitFor([&] { return joiner.display.exists({Ctl::SlotButton, 1}); }));
  EXPECT_EQ(joiner.display.text(Ctl::Constext), "ПРОДАЁШЬ АКЦИИ ?");
  EXPECT_TRUE(joiner.display.isDown(Ctl::Fir4));

  ops({SetText{Ctl::Con, "Ход 3 из 70"}}, true);
  ASSERT_TRUE(waitFor([&] { return joiner.display.text(Ctl::Con) == "Ход 3 из 70"; }));
  EXPECT_FALSE(joiner.display.exists({Ctl::SlotButton, 1})) << "made before the snapshot";
  EXPECT_FALSE(joiner.display.closed());
}

TEST_F(JoinedWindow, SendsOnlyTheKeysASeatPlaysWithAndKeepsTheOthers) {
  welcome();
  struct Kept : EventSink {
    void Click(Control c) override { clicked.push_back(c); }
    void MouseDown(Control c) override { pressed.push_back(c); }
    void MouseUp(Control) override {}
    void Tick(Ctl) override {}
    std::vector<Control> clicked, pressed;
  } kept;
  joiner.client.setLocalKeys(&kept);
  for (Ctl c : {Ctl::Help, Ctl::Save, Ctl::Yes, Ctl::Cucumber, Ctl::Fir2, Ctl::Onn})
    joiner.client.Click(c);
  joiner.client.MouseDown(Ctl::Pontomon);
  joiner.client.MouseDown(Ctl::K1);
  ASSERT_TRUE(waitFor([&] { return host.got.size() >= 4; }));
  settle();
  std::vector<JoinerMessage> sent;
  for (std::size_t i = 1; i < host.got.size(); ++i)
    sent.push_back(*decodeJoinerMessage(host.got[i]).message);
  const std::vector<JoinerMessage> want = {PointerEvent{PointerAction::Click, Ctl::Yes},
                                           PointerEvent{PointerAction::Click, Ctl::Fir2},
                                           PointerEvent{PointerAction::MouseDown, Ctl::Pontomon}};
  EXPECT_EQ(sent, want);
  EXPECT_EQ(kept.clicked, (std::vector<Control>{Ctl::Help, Ctl::Save, Ctl::Cucumber, Ctl::Onn}));
  EXPECT_EQ(kept.pressed, std::vector<Control>{Ctl::K1});
}

// Only a box of this seat's move is answered here; a box of another's shows
// with buttons that do not act, and nothing goes back for it.
TEST_F(JoinedWindow, AnsweredBoxesGoBackToTheHost) {
  welcome();
  joiner.display.answerEvery("Купить?", Answer::Yes);
  ops({BoxOpen{5, "Переход хода !", BoxStyle::Plain, 1}, BoxClose{5},
       BoxOpen{6, "Ошибка", BoxStyle::Error, 0}, BoxClose{6},
       BoxOpen{4, "Купить?", BoxStyle::Confirmation, 3}});
  ASSERT_TRUE(waitFor([&] { return host.got.size() >= 2; }));
  settle();
  ASSERT_EQ(host.got.size(), 2u);
  EXPECT_EQ(*decodeJoinerMessage(host.got[1]).message, JoinerMessage(BoxAnswer{4, Answer::Yes}));
  const auto& boxes = joiner.display.boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(boxes[0].watched);
  EXPECT_TRUE(boxes[1].watched);
  EXPECT_FALSE(boxes[2].watched);
}

// A joiner who asks for a dropped player's seat waits longer for the host's
// decision than for a step of joining, and then no longer.
TEST_F(JoinedWindow, TheHostsDecisionOnADroppedSeatHasALimitOfItsOwn) {
  host.send(HostAsked{2});
  ASSERT_TRUE(waitFor([&] { return clock.nextAlarm() == JoinClient::HostDecisionLimit; }));
  clock.advance(JoinClient::JoinTimeLimit);
  settle();
  EXPECT_FALSE(joiner.display.closed());
  clock.advance(JoinClient::HostDecisionLimit - JoinClient::JoinTimeLimit);
  expectEnded("Ведущий игры не ответил за 120 секунд: он не решил, отдать ли вам место.");
}

// The program ends as the host's did when the host left, and with a failure
// for any other end.
TEST_F(JoinedWindow, TheHostLeaving) {
  welcome();
  host.send(Bye{"Ведущий вышел из игры. Игра окончена.", true});
  host.peer->close();
  expectEnded("Ведущий вышел из игры. Игра окончена.");
  EXPECT_TRUE(joiner.client.hostLeft());
}

// The host's leaving is its message's flag, not its words: a refusal in the
// same words is no leaving.
TEST_F(JoinedWindow, ARefusalInTheWordsOfLeavingIsNoLeaving) {
  welcome();
  host.send(Bye{"Ведущий вышел из игры. Игра окончена.", false});
  host.peer->close();
  expectEnded("Ведущий вышел из игры. Игра окончена.");
  EXPECT_FALSE(joiner.client.hostLeft());
}

TEST_F(JoinedWindow, TheConnectionLost) {
  welcome();
  host.peer->abort();
  expectEnded("Связь с ведущим игры потеряна");
  EXPECT_FALSE(joiner.client.hostLeft());
}

TEST_F(JoinedWindow, WhatAHostileHostSendsEndsTheGameWithAMessage) {
  const QByteArray picture = encode(HostMessage{Update{false, {LoadPicture{Ctl::Tablo, "x"}}}});
  const std::vector<std::pair<const char*, std::vector<QByteArray>>> cases = {
      {"garbage", {QByteArray("\x00\xff\xfe", 3)}},
      {"an update before the welcome", {encode(HostMessage{Update{false, {}}})}},
      {"a second welcome",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, "", ""}}),
        encode(HostMessage{Welcome{ProtocolVersion, 2, "", ""}})}},
      {"a control gone with its panel",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, "", ""}}),
        encode(HostMessage{Update{false, {Destroy{Ctl::Panel}, SetText{Ctl::Ma, "1"}}}})}},
      {"a control never made",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, "", ""}}),
        encode(HostMessage{Update{false, {SetShown{{Ctl::RateMarker, 2}, true}}}})}},
      {"a control made twice",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, "", ""}}),
        encode(HostMessage{Update{false,
                                  {Create{newControl({Ctl::RateMarker, 2})},
                                   Create{newControl({Ctl::RateMarker, 2})}}}})}},
      {"a picture from outside the pictures", {picture}},
  };
  for (const auto& [what, messages] : cases) {
    SCOPED_TRACE(what);
    HandHost hand;
    Joiner j(clock);
    j.client.join(hand.url(), QStringLiteral("K7Q2ZD"));
    ASSERT_TRUE(waitFor([&] { return !hand.got.empty(); }));
    for (const QByteArray& m : messages) hand.send(m);
    ASSERT_TRUE(waitFor([&] { return j.display.closed(); }));
    ASSERT_FALSE(j.display.boxes().empty());
    EXPECT_EQ(j.display.boxes().back().text.rfind("Ведущий игры прислал неверные данные", 0), 0u)
        << j.display.boxes().back().text;
  }
}

// --- joining a host that cannot be reached or does not answer ---

// Where a join goes: a port nothing listens on, a listener that accepts and
// never says a word, a WebSocket server that never welcomes, each kept open
// for the test. Each counts what it has heard from the window.
struct NoHost {
  NoHost() {
    QObject::connect(&tcp, &QTcpServer::newConnection, [this] {
      QTcpSocket* socket = tcp.nextPendingConnection();
      QObject::connect(socket, &QTcpSocket::readyRead, [this] { ++heard; });
    });
    QObject::connect(&webSocket, &QWebSocketServer::newConnection, [this] {
      QWebSocket* socket = webSocket.nextPendingConnection();
      socket->setParent(&webSocket);
      QObject::connect(socket, &QWebSocket::binaryMessageReceived, [this] { ++heard; });
    });
  }
  QUrl url(quint16 port) const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)); }
  QTcpServer tcp;
  QWebSocketServer webSocket{QStringLiteral("silent"), QWebSocketServer::NonSecureMode};
  int heard = 0;
};

// A window whose boxes wait in an event loop of their own until the host
// closes them, each by its id, as the real window's do; it counts how deep
// they nest.
struct NestingDisplay : FakeDisplay {
  struct Waiting {
    int id;
    QEventLoop* loop;
  };
  void watchBox(const std::string& text, BoxKind kind, bool error) override {
    const int id = nextBoxId();
    FakeDisplay::watchBox(text, kind, error);
    QEventLoop loop;
    loops.push_back({id, &loop});
    deepest = std::max(deepest, static_cast<int>(loops.size()));
    loop.exec();
    forget(id);
  }
  bool closeBox(int id) override {
    const auto it =
        std::find_if(loops.begin(), loops.end(), [id](const Waiting& w) { return w.id == id; });
    if (it == loops.end()) return false;
    it->loop->quit();
    forget(id);
    return true;
  }
  void forget(int id) {
    std::erase_if(loops, [id](const Waiting& w) { return w.id == id; });
  }
  std::vector<Waiting> loops;
  int deepest = 0;
};

// Boxes opened and closed in quick succession each end before the next
// opens; more of them in a second than any game opens end the game.
TEST(JoinedBoxes, BoxesTheHostClosesUnwindBeforeTheNextOpensAndTheirRateIsBounded) {
  for (const int pairs : {JoinClient::BoxesPerSecond, 10 * JoinClient::BoxesPerSecond}) {
    SCOPED_TRACE(pairs);
    HandHost host;
    NestingDisplay display;
    FakeClock clock;
    JoinClient client(display, clock);
    client.join(host.url(), QStringLiteral("K7Q2ZD"));
    ASSERT_TRUE(waitFor([&] { return host.peer != nullptr; }));
    host.send(Welcome{ProtocolVersion, 3, "token", "Борис"});
    ASSERT_TRUE(waitFor([&] { return client.joined(); }));
    std::vector<Operation> ops;
    for (int id = 1; id <= pairs; ++id) {
      ops.push_back(BoxOpen{id, "Новости", BoxStyle::Plain, 1});
      ops.push_back(BoxClose{id});
    }
    ops.push_back(SetText{Ctl::Constext, "после"});
    host.send(Update{false, ops});
    ASSERT_TRUE(waitFor([&] {
      return display.text(Ctl::Constext) == "ПОСЛЕ" || !client.endReason().isEmpty();
    }));
    settle();
    EXPECT_EQ(display.deepest, 1) << "a closed box ends before the next opens";
    EXPECT_TRUE(display.loops.empty());
    if (pairs <= JoinClient::BoxesPerSecond) {
      EXPECT_TRUE(client.joined()) << client.endReason().toStdString();
      EXPECT_EQ(display.boxes().size(), static_cast<std::size_t>(pairs));
    } else {
      EXPECT_EQ(client.endReason(), "Ведущий игры прислал неверные данные (слишком много окон)");
    }
  }
}

TEST(Joining, AHostThatCannotBeReachedOrDoesNotAnswerEndsTheJoinSayingWhy) {
  using namespace std::chrono_literals;
  struct Case {
    const char* what;
    std::function<quint16(NoHost&)> serve;  // the port to join
    std::string said;                       // PORT stands for the port
    bool heard;  // the host hears the window's request, or its join, in time
  };
  const std::vector<Case> cases = {
      {"nothing listens",
       [](NoHost& h) {
         h.tcp.listen(QHostAddress::LocalHost, 0);
         const quint16 port = h.tcp.serverPort();
         h.tcp.close();
         return port;
       },
       "Не удаётся связаться с ведущим игры по адресу 127.0.0.1:PORT: соединение отклонено, там "
       "не ждут игроков.",
       false},
      {"a listener that never answers",
       [](NoHost& h) {
         h.tcp.listen(QHostAddress::LocalHost, 0);
         return h.tcp.serverPort();
       },
       "Ведущий игры не ответил за 300 миллисекунд: соединение есть, но рукопожатие WebSocket не "
       "завершено.",
       true},
      {"a WebSocket server that never welcomes",
       [](NoHost& h) {
         h.webSocket.listen(QHostAddress::LocalHost, 0);
         return h.webSocket.serverPort();
       },
       "Ведущий игры не ответил за 300 миллисекунд: вход в игру не подтверждён.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoHost host;
    const quint16 port = c.serve(host);
    ASSERT_NE(port, 0);
    FakeClock clock;
    Joiner j(clock);
    j.client.setJoinTimeLimit(300ms);
    j.client.join(host.url(port), QStringLiteral("K7Q2ZD"));
    // The window has taken the step the host then leaves unanswered; its
    // time runs out.
    if (c.heard) {
      ASSERT_TRUE(waitFor([&] { return host.heard > 0; }));
      clock.advance(300ms);
    }
    ASSERT_TRUE(waitFor([&] { return j.display.closed(); }));
    std::string said = c.said;
    if (const auto at = said.find("PORT"); at != std::string::npos)
      said.replace(at, 4, std::to_string(port));
    ASSERT_FALSE(j.display.boxes().empty());
    EXPECT_EQ(j.display.boxes().back().text, said);
    EXPECT_EQ(j.client.endReason().toStdString(), said);
  }
}

// A host that sends beyond the pace an honest host keeps, past the burst, is
// left before its messages keep the window busy: too many messages, or too
// many bytes. A host within the burst plays on. The pace is made small here.
TEST(HostPace, AHostThatSendsTooMuchIsLeft) {
  JoinClient::HostPace pace;
  pace.messagesPerSecond = 1;
  pace.messagesBurst = 20;
  pace.bytesPerSecond = 1;
  pace.bytesBurst = 20 * 1024;
  const Update small{false, {SetText{Ctl::Con, "Ход 1"}}};
  const Update large{false, {SetText{Ctl::Constext, std::string(4000, 'x')}}};
  struct Case {
    const char* what;
    Update update;
    int times;
    bool left;
  };
  const Case cases[] = {
      {"messages within the burst", small, 15, false},
      {"messages past the burst", small, 60, true},
      {"bytes within the burst", large, 3, false},
      {"bytes past the burst", large, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HandHost host;
    FakeClock clock;
    Joiner j(clock);
    j.client.setHostPace(pace);
    j.client.join(host.url(), QStringLiteral("K7Q2ZD"));
    ASSERT_TRUE(waitFor([&] { return !host.got.empty(); }));
    Welcome welcome;
    welcome.seat = 2;
    host.send(HostMessage{welcome});
    for (int i = 0; i < c.times; ++i) host.send(HostMessage{c.update});
    host.send(HostMessage{Update{false, {SetText{Ctl::Con, "конец"}}}});
    ASSERT_TRUE(waitFor([&] { return j.display.text(Ctl::Con) == "конец" || j.display.closed(); }));
    settle();
    if (c.left) {
      EXPECT_EQ(j.client.endReason().toStdString(),
                "Ведущий игры прислал неверные данные (слишком много сообщений)");
    } else {
      EXPECT_TRUE(j.client.joined()) << j.client.endReason().toStdString();
    }
  }
}

// The clock of the join stops at the host's first message: a welcomed
// window plays on past the time limit.
TEST(Joining, AWelcomeInTimeStopsTheClock) {
  using namespace std::chrono_literals;
  HandHost host;
  FakeClock clock;
  Joiner j(clock);
  j.client.setJoinTimeLimit(300ms);
  j.client.join(host.url(), QStringLiteral("K7Q2ZD"));
  ASSERT_TRUE(waitFor([&] { return !host.got.empty(); }));
  Welcome welcome;
  welcome.seat = 2;
  host.send(HostMessage{welcome});
  ASSERT_TRUE(waitFor([&] { return j.client.joined(); }));
  clock.advance(3 * 300ms);
  settle();
  EXPECT_TRUE(j.client.joined()) << j.client.endReason().toStdString();
  EXPECT_FALSE(j.display.closed());
}

}  // namespace
}  // namespace kalvo::net::test
