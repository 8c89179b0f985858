// The game hosted as the program hosts it: the setup offers a seat played
// from afar through the session's network host, its player joins and plays
// his move over 127.0.0.1 while the host's keys do not play it, and the
// seat of a player who drops goes to the computer after half a minute of
// the game's time, when the host agrees.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ComputerSeat.h"
#include "Loopback.h"
#include "RemoteSeats.h"

namespace kalvo::net::test {
namespace {

class HostedGame : public Loopback {
 protected:
  // Борис plays seat 1 from another computer, Аня seat 2 at the host.
  void SetUp() override {
    host.startUp();
    listenOnLoopback();
    host.setUp({"Борис", "Аня"}, {1});
    server = host.session.network().server();
    ASSERT_NE(server, nullptr) << "the setup started the server";
    ASSERT_FALSE(host.local.boxes().empty());
    const std::string invitation = host.session.network().invitation();
    EXPECT_EQ(host.local.boxes().back().text,
              "Игроки за другими компьютерами входят в игру так:\r" + invitation);
    const std::string where =
        QStringLiteral(":%1 код %2").arg(server->port()).arg(QLatin1String(Code)).toStdString();
    EXPECT_TRUE(invitation.ends_with(where)) << invitation;

    nextTick();
    EXPECT_EQ(host.local.text(Ctl::Whomove), "ЖДЁМ ИГРОКОВ");
    ASSERT_EQ(game().Mode, "move.1") << "no move before his seat is taken";
    boris = join();
    EXPECT_EQ(boris->client.seatName(), "Борис");
    nextTick();
    ASSERT_EQ(game().Mode, "guess1");
    caughtUp(*boris);
  }

  // One tick of the move clock, and the console's typing.
  void nextTick() {
    host.local.advance(2500);
    host.main.WaitForTyping();
  }

  std::unique_ptr<Joiner> boris;
};

TEST_F(HostedGame, APlayerFromAfarPlaysHisWholeMoveAndTheHostsKeysDoNot) {
  EXPECT_EQ(boris->display.text(Ctl::Whomove), "ХОДИТ БОРИС");
  ASSERT_TRUE(host.local.click(Ctl::No));
  host.main.WaitForTyping();
  EXPECT_EQ(game().Mode, "guess1") << "the host's No does not play Борис's move";
  startSale(*boris);
  caughtUp(*boris);
  finishMove(*boris);

  // Аня's move is played at the host.
  nextTick();
  ASSERT_EQ(game().Mode, "guess1");
  ASSERT_TRUE(host.local.click(Ctl::Yes));
  host.main.WaitForTyping();
  EXPECT_EQ(game().Mode, "Whichsll");
  caughtUp(*boris);
}

TEST_F(HostedGame, ADroppedPlayersSeatGoesToTheComputerAfterHalfAMinute) {
  // The computer's move draws, and names the first firm it may.
  for (int draw = 0; draw < 4096; ++draw) host.random.queue({0});
  host.main.computerSeat().setFirmChooser(kalvo::test::firstFirmItMay);
  startSale(*boris);
  const std::string token = boris->client.token();
  boris->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));

  for (int tick = 1; tick < RemoteSeats::TicksBeforeHandOver; ++tick) nextTick();
  EXPECT_EQ(game().Mode, "Whichsll") << "his move waits where it stood";
  EXPECT_EQ(host.local.text(Ctl::Constext), "ЖДЁМ ИГРОКА БОРИС");
  host.local.answerNext(Answer::Yes);
  nextTick();
  const auto& boxes = host.local.boxes();
  EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                          [](const auto& box) {
                            return box.text ==
                                   "Игрок Борис отключился.\rПередать его место компьютеру ?";
                          }),
            1);
  EXPECT_EQ(game().Players[1].Name.str(), "Компьютер");
  EXPECT_EQ(game().CurPlayer, 2) << "the computer finished the move and passed the turn";
  EXPECT_EQ(game().Mode, "move.1");

  // The seat is offered no more, not even to its player's token.
  EXPECT_FALSE(server->seatWaited(1));
  Joiner late(clock);
  late.client.join(url(), Code, token);
  ASSERT_TRUE(waitFor([&] { return !late.client.endReason().isEmpty(); }));
  EXPECT_EQ(late.client.endReason(),
            "В этой игре больше нет мест для игроков за другими компьютерами");
}

// The level the host's setup gave a computer seat is played, and the
// joined window reads it on the board as the host's window does.
class HostedLevels : public Loopback {
 protected:
  void SetUp() override {
    using kalvo::test::Seat;
    host.startUp();
    listenOnLoopback();
    host.setUpRows(
        {{Seat::Kind::FromAfar, "Борис"}, {Seat::Kind::Computer, {}, ComputerLevel::Strong}});
    server = host.session.network().server();
    ASSERT_NE(server, nullptr);
    boris = join();
    host.local.advance(2500);
    host.main.WaitForTyping();
    ASSERT_EQ(game().Mode, "guess1");
    caughtUp(*boris);
  }

  std::unique_ptr<Joiner> boris;
};

TEST_F(HostedLevels, TheJoinedWindowReadsTheLevelOfTheComputerThatMoves) {
  EXPECT_EQ(game().Levels[2], ComputerLevel::Strong);
  startSale(*boris);
  finishMove(*boris);
  for (int draw = 0; draw < 64; ++draw) host.random.queue({0});
  std::string joinedSaw;
  host.local.answerNext([&] {  // the computer's turn pass, answered at the host
    caughtUp(*boris);
    joinedSaw = boris->display.text(Ctl::Whomove);
    return Answer::Ok;
  });
  host.local.advance(2500);  // the strong computer's whole move
  ASSERT_EQ(game().CurPlayer, 1) << "the computer's move was played";
  EXPECT_EQ(host.local.text(Ctl::Whomove), "ХОДИТ КОМПЬЮТЕР (СИЛЬНЫЙ)");
  EXPECT_EQ(joinedSaw, "ХОДИТ КОМПЬЮТЕР (СИЛЬНЫЙ)");
}

}  // namespace
}  // namespace kalvo::net::test
