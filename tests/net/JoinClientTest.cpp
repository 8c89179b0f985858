// The joined window against a host that the test plays by hand: what an
// honest host sends is shown, and whatever else a host sends ends the game
// for this window with a message instead of touching what is not there.

#include <gtest/gtest.h>

#include <QWebSocket>
#include <QWebSocketServer>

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
    host.send(Welcome{ProtocolVersion, 3, "token"});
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

  HandHost host;
  Joiner joiner;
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

TEST_F(JoinedWindow, AnsweredBoxesGoBackToTheHost) {
  welcome();
  joiner.display.answerNext(Answer::Yes);
  ops({BoxOpen{4, "Выйти?", BoxStyle::Confirmation}});
  ASSERT_TRUE(waitFor([&] { return host.got.size() >= 2; }));
  EXPECT_EQ(*decodeJoinerMessage(host.got[1]).message, JoinerMessage(BoxAnswer{4, Answer::Yes}));
}

TEST_F(JoinedWindow, TheHostLeaving) {
  welcome();
  host.send(Bye{"Ведущий вышел из игры. Игра окончена.", true});
  host.peer->close();
  expectEnded("Ведущий вышел из игры. Игра окончена.");
}

TEST_F(JoinedWindow, TheConnectionLost) {
  welcome();
  host.peer->abort();
  expectEnded("Связь с ведущим игры потеряна");
}

TEST_F(JoinedWindow, WhatAHostileHostSendsEndsTheGameWithAMessage) {
  const QByteArray picture = encode(HostMessage{Update{false, {LoadPicture{Ctl::Tablo, "x"}}}});
  const std::vector<std::pair<const char*, std::vector<QByteArray>>> cases = {
      {"garbage", {QByteArray("\x00\xff\xfe", 3)}},
      {"an update before the welcome", {encode(HostMessage{Update{false, {}}})}},
      {"a second welcome",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, ""}}),
        encode(HostMessage{Welcome{ProtocolVersion, 2, ""}})}},
      {"a control gone with its panel",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, ""}}),
        encode(HostMessage{Update{false, {Destroy{Ctl::Panel}, SetText{Ctl::Ma, "1"}}}})}},
      {"a control never made",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, ""}}),
        encode(HostMessage{Update{false, {SetShown{{Ctl::RateMarker, 2}, true}}}})}},
      {"a control made twice",
       {encode(HostMessage{Welcome{ProtocolVersion, 1, ""}}),
        encode(HostMessage{Update{false,
                                  {Create{newControl({Ctl::RateMarker, 2})},
                                   Create{newControl({Ctl::RateMarker, 2})}}}})}},
      {"a picture from outside the pictures", {picture}},
  };
  for (const auto& [what, messages] : cases) {
    SCOPED_TRACE(what);
    HandHost hand;
    Joiner j;
    j.client.join(hand.url(), QStringLiteral("K7Q2ZD"));
    ASSERT_TRUE(waitFor([&] { return !hand.got.empty(); }));
    for (const QByteArray& m : messages) hand.send(m);
    ASSERT_TRUE(waitFor([&] { return j.display.closed(); }));
    ASSERT_FALSE(j.display.boxes().empty());
    EXPECT_EQ(j.display.boxes().back().text.rfind("Ведущий игры прислал неверные данные", 0), 0u)
        << j.display.boxes().back().text;
  }
}

}  // namespace
}  // namespace kalvo::net::test
