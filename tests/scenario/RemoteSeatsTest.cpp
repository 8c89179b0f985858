// Seats played from other computers: the setup offers them, the first move
// waits until every one is taken, a dropped player's move waits and may go
// to the computer, and a kept game offers its humans again when hosting.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "ComputerSeat.h"
#include "GameFixture.h"
#include "NetworkSeats.h"
#include "RemoteSeats.h"

namespace kalvo::test {
namespace {

// The network as the game sees it, with seats taken and dropped by the test.
struct FakeNetworkSeats : NetworkSeats {
  bool offer(const std::vector<OfferedSeat>& seats, std::string& error) override {
    offers.emplace_back();
    for (const OfferedSeat& s : seats) {
      offers.back().push_back(s.seat);
      names[s.seat] = s.name;
    }
    if (!refusal.empty()) error = refusal;
    return refusal.empty();
  }
  bool taken(int seat) const override { return sitting.contains(seat); }
  bool waited(int seat) const override { return dropped.contains(seat); }
  int asked() const override { return askedFor; }
  void admit(int seat, bool yes) override {
    admitted.push_back({seat, yes});
    askedFor = 0;
  }
  bool hosting() const override { return hostingFlag; }
  std::string invitation() const override { return "адрес 10.0.0.5:47474 код K7P2QX"; }
  std::string code() const override { return "K7P2QX"; }

  void drop(int seat) {
    sitting.erase(seat);
    dropped.insert(seat);
  }

  std::vector<std::vector<int>> offers;
  std::map<int, std::string> names;  // as the seats were offered
  std::set<int> sitting, dropped;
  int askedFor = 0;
  std::vector<std::pair<int, bool>> admitted;
  std::string refusal;
  bool hostingFlag = false;
};

class RemotePlay : public GameFixture {
 protected:
  void SetUp() override {
    main.setNetworkSeats(&net);
    startUp();
  }

  // The setup of two seats, Борис from afar at `remote` and Анна here at the
  // other, taken with Yes.
  void takeSetup(int remote = 1) {
    std::vector<Seat> seats(2, Seat{Seat::Kind::Human, "Анна"});
    seats[static_cast<std::size_t>(remote - 1)] = {Seat::Kind::FromAfar, "Борис"};
    setUpGame(
        {.seats = seats, .beforeStart = justAfterAMoveTick(display, random), .mustStart = false});
  }

  FakeNetworkSeats net;
};

TEST_F(RemotePlay, EachSeatCanBePlayedFromAnotherComputer) {
  for (int seat = 1; seat <= MaxPlayers; ++seat)
    EXPECT_EQ(display.state({Ctl::PlayerKindGroup, seat}).items,
              (std::vector<std::string>{"Компьютер", " ", "По сети"}));
  takeSetup();
  ASSERT_EQ(net.offers, (std::vector<std::vector<int>>{{1}}));
  EXPECT_EQ(net.names[1], "Борис") << "offered under its player's name";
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
  // The code alone fits the console.
  EXPECT_EQ(console(), "КОД ИГРЫ K7P2QX");
  EXPECT_EQ(display.text(Ctl::Whomove), "ЖДЁМ ИГРОКОВ");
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
  main.computerSeat().setFirmChooser(firstFirmItMay);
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
  EXPECT_EQ(display.text(Ctl::Whomove), "ХОДИТ БОРИС") << "not the player before him";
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

// A drop in the middle of a move is waited for at once, the move standing
// where it was; the player who comes back finds his question again.
TEST_F(RemotePlay, ADropInTheMiddleOfAMoveIsWaitedForWhereItStands) {
  takeSetup(1);
  net.sitting.insert(1);
  nextTick();  // Борис's move
  typeOut();
  yes();  // he sells
  typeOut();
  const std::string mode = game().Mode.str(), asked = console();
  ASSERT_EQ(mode, "Whichsll");
  net.drop(1);
  nextTick();
  typeOut();
  EXPECT_EQ(console(), "ЖДЁМ ИГРОКА БОРИС");
  EXPECT_EQ(display.text(Ctl::Whomove), "ХОДИТ БОРИС");
  EXPECT_EQ(game().Mode, mode);
  net.dropped.erase(1);
  net.sitting.insert(1);
  nextTick();
  typeOut();
  EXPECT_EQ(console(), asked);
  EXPECT_EQ(game().Mode, mode);
  EXPECT_EQ(game().CurPlayer, 1);
}

// Given to the computer in the middle of the move, the seat plays on from
// where its player stood, at each step where a move can stand.
struct Midway {
  const char* stood;
  void (*playTo)(FakeGame&);
};

class MidwayHandOver : public RemotePlay, public ::testing::WithParamInterface<Midway> {
 protected:
  void handOverMidway();
};

TEST_P(MidwayHandOver, TheComputerGoesOnFromWhereTheMoveStood) {
  takeSetup(1);
  main.computerSeat().setFirmChooser(firstFirmItMay);
  handOverMidway();
}

// A strong computer plans the names still asked for and the trades of the
// half it is in, from the table as the player left it.
TEST_P(MidwayHandOver, AStrongComputerGoesOnFromWhereTheMoveStood) {
  takeSetup(1);
  main.game().Levels[1] = ComputerLevel::Strong;
  handOverMidway();
  for (int f = 1; f <= FirmCount; ++f) EXPECT_GE(game().Players[1].Shares[f], 0);
  EXPECT_GE(game().Players[1].Rubles, 0);
}

void MidwayHandOver::handOverMidway() {
  for (int draw = 0; draw < 4096; ++draw) random.queue({0});
  net.sitting.insert(1);
  nextTick();  // Борис's move
  typeOut();
  GetParam().playTo(*this);
  typeOut();
  ASSERT_NE(game().Mode, "move.1");
  const Int movesBefore = game().MoveNo;
  net.drop(1);
  for (int tick = 1; tick < kalvo::RemoteSeats::TicksBeforeHandOver; ++tick) nextTick();
  display.answerNext(Answer::Yes);
  nextTick();
  EXPECT_EQ(game().Players[1].Name.str(), "Компьютер");
  EXPECT_EQ(game().CurPlayer, 2) << "the computer finished the move and passed the turn";
  EXPECT_EQ(game().MoveNo, movesBefore + 1);
  EXPECT_EQ(game().Mode, "move.1");
  EXPECT_EQ(game().FirmX, 0);
  EXPECT_EQ(game().FirmY, 0);
  EXPECT_TRUE(display.errors().empty());
}

void click(FakeGame& g, Ctl key) {
  ASSERT_TRUE(g.display.click(key));
  g.main.WaitForTyping();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MidwayHandOver,
    ::testing::Values(Midway{"selling", [](FakeGame& g) { click(g, Ctl::Yes); }},
                      Midway{"naming the market event's firms",
                             [](FakeGame& g) {
                               click(g, Ctl::No);  // no sale
                               click(g, Ctl::No);  // no purchase: the market event
                             }},
                      Midway{"the second half",
                             [](FakeGame& g) {
                               g.main.game().Mode = mode::Move2;
                               g.display.advance(2500);
                             }}),
    [](const auto& info) {
      std::string name;
      for (char ch : std::string(info.param.stood)) name += std::isalnum(ch) ? ch : '_';
      return name;
    });

// A joiner without the token asks for a dropped player's seat: the host
// alone gives it, in a box of his own whose Enter keeps the seat.
TEST_F(RemotePlay, TheHostDecidesWhetherADroppedPlayersSeatIsGivenAway) {
  takeSetup(1);
  net.sitting.insert(1);
  nextTick();
  typeOut();
  net.drop(1);
  for (Answer answer : {Answer::No, Answer::Yes}) {
    net.askedFor = 1;
    display.answerNext(answer);
    nextTick();
    ASSERT_FALSE(display.boxes().empty());
    EXPECT_EQ(display.boxes().back().text,
              "Игрок за другим компьютером просит место игрока Борис,\rкоторый отключился.\r"
              "Отдать ему это место ?");
    EXPECT_EQ(display.boxes().back().kind, BoxKind::Warning);
    ASSERT_FALSE(net.admitted.empty());
    EXPECT_EQ(net.admitted.back(), (std::pair<int, bool>{1, answer == Answer::Yes}));
  }
  EXPECT_EQ(net.admitted.size(), 2u);
}

TEST_F(RemotePlay, AKeptGameOffersItsHumansAgainWhenHosting) {
  setUpGame({"Анна", Computer, "Борис"});
  nextTick();  // the first move is kept
  main.leaveGame();  // and the host is interrupted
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
  main.leaveGame();
  FakeNetworkSeats again;
  FakeGame next{folder.folders()};
  next.main.setNetworkSeats(&again);
  next.startUpAnsweringTheKeptGame(Answer::Yes);
  EXPECT_EQ(next.display.boxes().size(), 1u);
  EXPECT_TRUE(again.offers.empty());
}

// A hosted game keeps its computers' levels through the kept game: the
// host is asked only of its humans, and the computers play on at theirs.
TEST_F(RemotePlay, AHostedKeptGameKeepsItsComputersLevels) {
  setUpGame({.seats = {{Seat::Kind::Human, "Анна"},
                       {Seat::Kind::Computer, {}, ComputerLevel::Strong},
                       {Seat::Kind::Computer, {}, ComputerLevel::Beginner}},
             .beforeStart = justAfterAMoveTick(display, random)});
  main.leaveGame();  // the host is interrupted in the first move
  FakeNetworkSeats again;
  again.hostingFlag = true;
  FakeGame next{folder.folders()};
  next.main.setNetworkSeats(&again);
  next.startUp();
  next.display.answerNext(Answer::Yes);  // the kept game
  next.display.answerNext(Answer::Yes);  // Анна from afar
  next.main.offerKeptGame();
  ASSERT_EQ(next.display.boxes().size(), 3u) << "the kept game, Анна, the invitation";
  EXPECT_EQ(next.display.boxes()[1].text, "Игрок Анна играет за другим компьютером ?");
  EXPECT_EQ(again.offers, (std::vector<std::vector<int>>{{1}}));
  EXPECT_EQ(next.main.game().Levels[2], ComputerLevel::Strong);
  EXPECT_EQ(next.main.game().Levels[3], ComputerLevel::Beginner);
}

// A dropped player's seat that the host hands to the computer is played at
// the rule, and the board says so.
TEST_F(RemotePlay, ASeatHandedToTheComputerPlaysAtTheRule) {
  takeSetup(1);
  // The computer's move draws, and names the first firm it may.
  for (int draw = 0; draw < 4096; ++draw) random.queue({0});
  main.computerSeat().setFirmChooser(firstFirmItMay);
  net.sitting.insert(1);
  nextTick();  // Борис's move
  net.drop(1);
  for (int tick = 1; tick < kalvo::RemoteSeats::TicksBeforeHandOver; ++tick) nextTick();
  display.answerNext(Answer::Yes);
  std::string line;
  display.answerNext([&] {  // the computer's turn pass
    line = display.text(Ctl::Whomove);
    return Answer::Ok;
  });
  nextTick();
  EXPECT_EQ(game().Levels[1], ComputerLevel::Rule);
  EXPECT_EQ(line, "ХОДИТ КОМПЬЮТЕР (ОБЫЧНЫЙ)");
}

}  // namespace
}  // namespace kalvo::test
