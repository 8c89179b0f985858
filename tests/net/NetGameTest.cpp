// A player at another computer plays his seat through the real protocol on
// 127.0.0.1: a whole move, a drop and a rejoin in the middle of one, and the
// host leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Loopback.h"

namespace kalvo::net::test {
namespace {

class NetGame : public Loopback {
 protected:
  // Boris plays seat 1 from another computer, Anna seat 2 at the host.
  void SetUp() override {
    host.startUp();
    serve({{1, "Борис"}}, options);
    boris = join();
    ASSERT_EQ(boris->client.seat(), 1);
    EXPECT_EQ(boris->client.seatName(), "Борис");
    host.setUp({"Борис", "Аня"});
    host.local.advance(2500);  // Boris's move begins
    host.main.WaitForTyping();
    ASSERT_EQ(game().Mode, "guess1");
    caughtUp(*boris);
  }

  HostServer::Options options;
  std::unique_ptr<Joiner> boris;
};

// A host whose joiners have less time to choose their seat than the host
// waits for a word from a peer: the clock can then run past the choice's
// limit while no ping needs an answer.
class NetGameChoosing : public NetGame {
 protected:
  NetGameChoosing() { options.chooseWithinMs = options.silentForMs - 5000; }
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

// A dropped seat goes back to its token's holder; a joiner without it has
// it only once the host agrees.
TEST_F(NetGame, ADroppedSeatIsTakenWithoutItsTokenOnlyWhenTheHostAgrees) {
  const std::string token = boris->client.token();
  boris->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));

  auto asking = [&] {
    auto j = std::make_unique<Joiner>(clock);
    j->display.answerEvery(
        "Вы играете за игрока Борис ?\rОн отключился: ведущий игры должен согласиться.",
        Answer::Yes);
    j->client.join(url(), Code);
    EXPECT_TRUE(waitFor([&] { return server->askedSeat() == 1; }));
    return j;
  };
  auto turnedAway = asking();
  EXPECT_FALSE(turnedAway->client.joined()) << "not before the host has answered";
  server->admit(1, false);
  ASSERT_TRUE(waitFor([&] { return !turnedAway->client.endReason().isEmpty(); }));
  EXPECT_EQ(turnedAway->client.endReason(), "Ведущий не отдал вам место игрока Борис");

  // Its own player coming back wins over one who asks.
  auto pushedOut = asking();
  auto again = join(token);
  EXPECT_EQ(again->client.seat(), 1);
  ASSERT_TRUE(waitFor([&] { return !pushedOut->client.endReason().isEmpty(); }));
  EXPECT_EQ(pushedOut->client.endReason(), "Игрок Борис вернулся на своё место");

  again->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));
  auto stranger = asking();
  server->admit(1, true);
  ASSERT_TRUE(waitFor([&] { return stranger->client.joined(); }));
  EXPECT_EQ(stranger->client.seat(), 1);
  EXPECT_NE(stranger->client.token(), token) << "the old token is spent";
  Joiner late(clock);  // the old token takes the seat no more: it is the new player's
  late.client.join(url(), Code, again->client.token());
  ASSERT_TRUE(waitFor([&] { return !late.client.endReason().isEmpty(); }));
  EXPECT_EQ(late.client.endReason(), "Все места игроков за другими компьютерами заняты");
}

// The host may take his time over a dropped seat: the one who asked waits
// beyond the join's ten seconds, until the decision's own limit.
TEST_F(NetGame, AJoinerWhoAskedForADroppedSeatWaitsForTheHostsDecision) {
  boris->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));
  auto asking = [&] {
    auto j = std::make_unique<Joiner>(clock);
    j->display.answerEvery(
        "Вы играете за игрока Борис ?\rОн отключился: ведущий игры должен согласиться.",
        Answer::Yes);
    j->client.join(url(), Code);
    EXPECT_TRUE(waitFor([&] { return server->askedSeat() == 1; }));
    // The joined window has the host's word that it is asked, so that its
    // own wait is for the decision, not for the join.
    EXPECT_TRUE(waitFor([&] { return !j->display.boxes().empty(); }));
    settle();
    return j;
  };
  auto patient = asking();
  clock.advance(Clock::Ms(HostServer::Options{}.joinWithinMs + 1000));
  settle();
  EXPECT_EQ(server->askedSeat(), 1) << patient->client.endReason().toStdString();
  server->admit(1, true);
  ASSERT_TRUE(waitFor([&] { return patient->client.joined(); }));
  EXPECT_EQ(patient->client.seat(), 1);

  patient->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));
  auto forgotten = asking();
  clock.advance(Clock::Ms(HostServer::Options{}.joinWithinMs));
  clock.advance(Clock::Ms(HostServer::Options{}.decideWithinMs));
  ASSERT_TRUE(waitFor([&] { return server->askedSeat() == 0; }));
}

// A player offered the free seats reads the question before he answers: he
// may take longer than the join's ten seconds, up to the choice's own
// limit, and when that is up the question closes under the box that says so.
TEST_F(NetGameChoosing, AJoinerMayTakeHisTimeOverWhichSeatIsHis) {
  const std::string question =
      "Вы играете за игрока Борис ?\rОн отключился: ведущий игры должен согласиться.";
  boris->client.dropConnection();
  ASSERT_TRUE(waitFor([&] { return server->seatWaited(1); }));
  // The question stays open while the clock runs; the player then answers
  // Yes, unless the connection ended meanwhile.
  const auto askedFor = [&](Clock::Ms thinking, bool untilEnded) {
    auto j = std::make_unique<Joiner>(clock);
    j->display.answerNext([&, thinking, untilEnded, j = j.get()] {
      clock.advance(thinking);
      settle();
      if (untilEnded) {
        EXPECT_TRUE(waitFor([&] { return !j->client.endReason().isEmpty(); }));
      }
      return Answer::Yes;
    });
    j->client.join(url(), Code);
    return j;
  };

  auto thoughtful = askedFor(Clock::Ms(options.joinWithinMs + 1000), false);
  ASSERT_TRUE(waitFor([&] { return server->askedSeat() == 1; }))
      << thoughtful->client.endReason().toStdString();
  EXPECT_EQ(thoughtful->display.boxes().front().text, question);
  EXPECT_TRUE(thoughtful->client.endReason().isEmpty());
  server->admit(1, false);
  ASSERT_TRUE(waitFor([&] { return !thoughtful->client.endReason().isEmpty(); }));

  auto away = askedFor(Clock::Ms(options.chooseWithinMs + 1000), true);
  ASSERT_TRUE(waitFor([&] { return away->display.boxes().size() >= 2; }));
  EXPECT_EQ(away->client.endReason(), "Место в игре не выбрано вовремя");
  EXPECT_EQ(server->askedSeat(), 0);
  const auto& boxes = away->display.boxes();
  const auto asked = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const FakeDisplay::Box& b) { return b.text == question; });
  ASSERT_NE(asked, boxes.end());
  EXPECT_EQ(away->display.closedBoxes(), std::vector<int>{asked->id})
      << "the question is closed, not left open under the reason";
}

TEST_F(NetGame, WhenTheHostLeavesTheJoinedWindowSaysSoAndCloses) {
  host.main.leaveGame();
  ASSERT_TRUE(waitFor([&] { return boris->display.closed(); }));
  ASSERT_FALSE(boris->display.boxes().empty());
  EXPECT_EQ(boris->display.boxes().back().text, "Ведущий вышел из игры. Игра окончена.");
}

TEST_F(NetGame, ClicksOutOfTurnOrWhereNoClickCouldReachAreIgnored) {
  // A second network seat, whose player is not to move. The seats begin
  // afresh: the first is given up, with the window that had it, and then
  // offered again beside the second.
  boris.reset();
  serve({});
  serve({{1, "Борис"}, {2, "Аня"}});
  boris = join({}, "Борис");
  auto other = join({}, "Аня");
  ASSERT_EQ(other->client.seat(), 2);
  Control unreachable = Ctl::None;
  for (Control c : everyControl())
    if (isSeatKey(PointerAction::Click, c) && !host.mirror.reachable(c)) unreachable = c;
  ASSERT_NE(unreachable.ctl, Ctl::None);

  const long long before = server->messagesRead();
  const std::string mode = game().Mode.str();
  other->client.Click(Ctl::Yes);     // seat 2 is not to move
  boris->client.Click(unreachable);  // hidden or disabled on the host
  hostRead(before + 2);
  EXPECT_EQ(server->eventsPlayed(), 0);
  EXPECT_EQ(game().Mode.str(), mode);
  EXPECT_TRUE(other->client.joined()) << "an honest late click is no fault";
  EXPECT_TRUE(boris->client.joined());
}

using LargeTable = Loopback;

// A table larger than one message goes in several, and arrives whole.
TEST_F(LargeTable, ASnapshotLargerThanOneMessageArrivesWhole) {
  host.startUp();
  std::size_t bytes = 0;
  for (const ControlDesc& d : controlTable()) {
    // Every control that shows a text: pictures and the arrows show none.
    if (d.kind == Kind::Timer || d.kind == Kind::Picture || d.kind == Kind::UpDown) continue;
    const std::string text(MaxTextBytes, static_cast<char>('a' + bytes % 26));
    host.mirror.setText(d.id, text);
    bytes += text.size();
  }
  ASSERT_GT(bytes, 2 * static_cast<std::size_t>(MaxMessageBytes));
  serve({{1, "Борис"}});
  auto j = join();
  caughtUp(*j);
  EXPECT_GT(j->client.bytesReceived(), 2 * MaxMessageBytes);
}

}  // namespace
}  // namespace kalvo::net::test
