// Seats played from other computers: the setup offers them, the first move
// waits until every one is taken, a dropped player's move waits and may go
// to the computer, and a kept game offers its humans again when hosting.

#include <gtest/gtest.h>

#include <set>

#include "ComputerSeat.h"
#include "GameFixture.h"
#include "NetworkSeats.h"
#include "RemoteSeats.h"

namespace kalvo::test {
namespace {

// The network as the game sees it, with seats taken and dropped by the test.
struct FakeNetworkSeats : NetworkSeats {
  bool offer(const std::vector<int>& seats, std::string& error) override {
    offers.push_back(seats);
    if (!refusal.empty()) error = refusal;
    return refusal.empty();
  }
  bool taken(int seat) const override { return sitting.contains(seat); }
  bool waited(int seat) const override { return dropped.contains(seat); }
  bool hosting() const override { return hostingFlag; }
  std::string invitation() const override { return "адрес 10.0.0.5:47474 код K7P2QX"; }
  std::string code() const override { return "K7P2QX"; }

  void drop(int seat) {
    sitting.erase(seat);
    dropped.insert(seat);
  }

  std::vector<std::vector<int>> offers;
  std::set<int> sitting, dropped;
  std::string refusal;
  bool hostingFlag = false;
};

constexpr int RemoteKind = 2;

class RemotePlay : public GameFixture {
 protected:
  void SetUp() override {
    main.setNetworkSeats(&net);
    startUp();
  }

  // The setup of two seats, Борис from afar at `remote` and Анна here at the
  // other, taken with Yes.
  void takeSetup(int remote = 1) {
    ASSERT_TRUE(display.click(Ctl::Onn));
    typeOut();
    ASSERT_TRUE(display.click(Ctl::K2));
    display.advance(100);
    ASSERT_TRUE(display.click(Ctl::Yes));
    const int here = 3 - remote;
    display.choose({Ctl::PlayerKindGroup, remote}, RemoteKind);
    display.type({Ctl::PlayerNameEdit, remote}, "Борис");
    display.choose({Ctl::PlayerKindGroup, here}, 1);
    display.type({Ctl::PlayerNameEdit, here}, "Анна");
    display.advance(2500 - static_cast<int>(display.now() % 2500) + 1);
    random.queue(CalendarStart);
    ASSERT_TRUE(display.click(Ctl::Yes));
  }

  FakeNetworkSeats net;
};

TEST_F(RemotePlay, EachSeatCanBePlayedFromAnotherComputer) {
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    EXPECT_EQ(display.state({Ctl::PlayerKindGroup, seat}).items,
              (std::vector<std::string>{"Компьютер", " ", "По сети"}));
  takeSetup();
  ASSERT_EQ(net.offers, (std::vector<std::vector<int>>{{1}}));
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text,
            "Игроки за другими компьютерами входят в игру так:\rадрес 10.0.0.5:47474 код K7P2QX");
  EXPECT_EQ(display.boxes()[0].kind, BoxKind::Plain);
  // Stored as a human's seat with its name.
  EXPECT_EQ(game().Players[1].Name.str(), "Борис");
  EXPECT_EQ(game().Players[1].IsComputer, 0);
  EXPECT_EQ(game().Mode, "move.1");
}

TEST_F(RemotePlay, TheFirstMoveWaitsUntilEverySeatIsTaken) {
  takeSetup();
  for (int tick = 0; tick < 3; ++tick) {
    nextTick();
    typeOut();
    EXPECT_EQ(game().Mode, "move.1");
  }
  EXPECT_EQ(console(), "ЖДЁМ ИГРОКОВ, КОД K7P2QX");
  net.sitting.insert(1);
  nextTick();
  typeOut();
  EXPECT_EQ(game().Mode, "guess1");
  EXPECT_EQ(display.text(Ctl::Whomove), "ХОДИТ БОРИС");
}

TEST_F(RemotePlay, ASeatThatCannotBeOfferedKeepsTheSetupOpen) {
  net.refusal = "Не удаётся ждать игроков на порту 47474";
  takeSetup();
  EXPECT_EQ(game().Mode, "EntPl");
  EXPECT_TRUE(display.exists(Ctl::Panel));
  EXPECT_EQ(display.errors(), std::vector<std::string>{net.refusal});
  EXPECT_TRUE(display.boxes().empty()) << "no invitation";
}

TEST_F(RemotePlay, WithoutANetworkTheSetupOffersTwoKinds) {
  FakeGame plain{folder.folders()};
  plain.startUp();
  EXPECT_EQ(plain.display.state({Ctl::PlayerKindGroup, 1}).items,
            (std::vector<std::string>{"Компьютер", " "}));
}

// A dropped player's move waits; after a while the host is asked, and No
// waits on while Yes gives the seat to the computer.
TEST_F(RemotePlay, ADroppedPlayersMoveWaitsAndMayGoToTheComputer) {
  takeSetup(2);
  // The calendar's news, the turn pass and the computer's move draw.
  for (int draw = 0; draw < 4096; ++draw) random.queue({0});
  main.computerSeat().setFirmChooser(
      [](const GameState&, int, const std::vector<int>& candidates,
         const std::function<Int(int)>&) { return candidates.front(); });
  net.sitting.insert(2);
  nextTick();  // Анна's move
  ASSERT_EQ(game().Mode, "guess1");
  game().Mode = mode::Guess2;  // the end of her move
  game().MovePhase = 2;
  no();
  ASSERT_EQ(game().CurPlayer, 2);
  ASSERT_EQ(game().Mode, "move.1");
  net.drop(2);
  for (int tick = 1; tick < kalvo::RemoteSeats::TicksBeforeHandOver; ++tick) nextTick();
  typeOut();
  EXPECT_EQ(game().Mode, "move.1");
  EXPECT_EQ(console(), "ЖДЁМ ИГРОКА БОРИС");
  const std::size_t before = display.boxes().size();
  display.answerNext(Answer::No);
  nextTick();
  ASSERT_EQ(display.boxes().size(), before + 1);
  EXPECT_EQ(display.boxes().back().text,
            "Игрок Борис отключился.\rПередать его место компьютеру ?");
  EXPECT_EQ(game().Mode, "move.1");

  for (int tick = 1; tick < kalvo::RemoteSeats::TicksBeforeHandOver; ++tick) nextTick();
  display.answerNext(Answer::Yes);
  nextTick();
  EXPECT_EQ(game().Players[2].Name.str(), "Компьютер");
  EXPECT_EQ(game().Players[2].IsComputer, 1);
  EXPECT_EQ(net.offers.back(), std::vector<int>{}) << "the seat is no longer offered";
  EXPECT_EQ(game().CurPlayer, 1) << "the computer played the move and passed the turn";
}

TEST_F(RemotePlay, AKeptGameOffersItsHumansAgainWhenHosting) {
  setUpGame({"Анна", Computer, "Борис"});
  nextTick();  // the first move is kept
  FakeNetworkSeats again;
  again.hostingFlag = true;
  FakeGame next{folder.folders()};
  next.main.setNetworkSeats(&again);
  next.startUp();
  for (int draw = 0; draw < 8; ++draw) next.random.queue({0});
  next.display.answerNext(Answer::Yes);  // the kept game
  next.display.answerNext(Answer::No);   // Анна plays here
  next.display.answerNext(Answer::Yes);  // Борис from afar
  next.main.offerKeptGame();
  ASSERT_GE(next.display.boxes().size(), 4u);
  EXPECT_EQ(next.display.boxes()[1].text, "Игрок Анна играет за другим компьютером ?");
  EXPECT_EQ(next.display.boxes()[2].text, "Игрок Борис играет за другим компьютером ?");
  EXPECT_EQ(again.offers, (std::vector<std::vector<int>>{{3}}));
  EXPECT_EQ(next.main.game().Players[3].Name.str(), "Борис");
  next.display.advance(2500);
  EXPECT_EQ(next.main.game().Mode, "move.1") << "waits for Борис";
}

TEST_F(RemotePlay, AKeptGameAsksNothingWhenNotHosting) {
  setUpGame({"Анна", "Борис"});
  nextTick();
  FakeNetworkSeats again;
  FakeGame next{folder.folders()};
  next.main.setNetworkSeats(&again);
  next.startUp();
  next.display.answerNext(Answer::Yes);
  next.main.offerKeptGame();
  EXPECT_EQ(next.display.boxes().size(), 1u);
  EXPECT_TRUE(again.offers.empty());
}

}  // namespace
}  // namespace kalvo::test
