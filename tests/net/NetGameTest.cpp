// A player at another computer plays his seat through the real protocol on
// 127.0.0.1: a whole move, a drop and a rejoin in the middle of one, and the
// host leaving.

#include <gtest/gtest.h>

#include "Loopback.h"

namespace kalvo::net::test {
namespace {

class NetGame : public Loopback {
 protected:
  // Boris plays seat 1 from another computer, Anna seat 2 at the host.
  void SetUp() override {
    host.startUp();
    serve({1});
    boris = join();
    ASSERT_EQ(boris->client.seat(), 1);
    host.setUp({"Борис", "Аня"});
    host.local.advance(2500);  // Boris's move begins
    host.main.WaitForTyping();
    ASSERT_EQ(game().Mode, "guess1");
    caughtUp(*boris);
  }

  GameState& game() { return host.main.game(); }

  // Sells two shares of firm 2, up to where the count is asked.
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

  std::unique_ptr<Joiner> boris;
};

TEST_F(NetGame, APlayerAtAnotherComputerPlaysAWholeMove) {
  EXPECT_EQ(boris->display.text(Ctl::Whomove), "ХОДИТ БОРИС");
  EXPECT_EQ(boris->display.text(Ctl::Constext), "ПРОДАЁШЬ АКЦИИ ?");
  startSale(*boris);
  caughtUp(*boris);
  finishMove(*boris);
  ASSERT_FALSE(boris->display.boxes().empty());
  EXPECT_EQ(boris->display.boxes().back().text, "Переход хода !");
  EXPECT_EQ(game().Rates[1].Rate, 210) << "the market event ran on the host";
  EXPECT_EQ(boris->display.text(Ctl::Cur1), "210");
}

TEST_F(NetGame, APlayerWhoDropsMidMoveJoinsAgainAndFinishesIt) {
  startSale(*boris);
  const std::string token = boris->client.token();
  boris->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));
  EXPECT_FALSE(server->seatTaken(1));

  // The game waits: the move timer finds the seat's move under way.
  host.local.advance(5000);
  EXPECT_EQ(game().Mode, "Whichsll");

  auto again = join(token);
  EXPECT_EQ(again->client.seat(), 1);
  EXPECT_FALSE(server->seatWaited(1));
  caughtUp(*again);  // the table as it is now, the firm button down
  EXPECT_TRUE(again->display.isDown(Ctl::Fir2));
  finishMove(*again);
}

TEST_F(NetGame, AWaitedSeatGoesToTheNextPlayerWithTheCode) {
  boris->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));
  auto stranger = join();
  EXPECT_EQ(stranger->client.seat(), 1);
  EXPECT_NE(stranger->client.token(), boris->client.token()) << "the old token is spent";
}

TEST_F(NetGame, WhenTheHostLeavesTheJoinedWindowSaysSoAndCloses) {
  server->leave();
  ASSERT_TRUE(waitFor([&] { return boris->display.closed(); }));
  ASSERT_FALSE(boris->display.boxes().empty());
  EXPECT_EQ(boris->display.boxes().back().text, "Ведущий вышел из игры. Игра окончена.");
}

TEST_F(NetGame, ClicksOutOfTurnOrWhereNoClickCouldReachAreIgnored) {
  // A second network seat, whose player is not to move.
  boris.reset();
  serve({1, 2});
  boris = join();
  auto other = join();
  ASSERT_EQ(other->client.seat(), 2);
  Control unreachable = Ctl::None;
  for (Control c : everyControl())
    if (isSeatKey(PointerAction::Click, c) && !host.mirror.reachable(c)) unreachable = c;
  ASSERT_NE(unreachable.ctl, Ctl::None);

  const long long before = server->messagesRead();
  const std::string mode = game().Mode.str();
  other->client.Click(Ctl::Yes);       // seat 2 is not to move
  boris->client.Click(unreachable);    // hidden or disabled on the host
  hostRead(before + 2);
  EXPECT_EQ(sink.events, 0);
  EXPECT_EQ(game().Mode.str(), mode);
  EXPECT_TRUE(other->client.joined()) << "an honest late click is no fault";
  EXPECT_TRUE(boris->client.joined());
}

}  // namespace
}  // namespace kalvo::net::test
