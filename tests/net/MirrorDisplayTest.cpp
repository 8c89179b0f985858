// The host's mirror of its display: the operations it sends, and its
// snapshot, rebuild the host's table in a joined window; reads come from the
// host's window; boxes are told and can be answered from afar.

#include <gtest/gtest.h>

#include "HostGame.h"
#include "JoinedTable.h"
#include "MirrorDisplay.h"

namespace kalvo::net::test {
namespace {

// A joined window fed with what the mirror sends, in order.
struct Joined {
  FakeDisplay display;
  JoinedTable table{display};
  std::vector<Operation> boxes;  // box operations, kept aside

  void apply(const std::vector<Operation>& ops) {
    for (const Operation& op : ops) {
      if (std::holds_alternative<BoxOpen>(op) || std::holds_alternative<BoxClose>(op)) {
        boxes.push_back(op);
        continue;
      }
      const std::string refused = table.apply(op);
      ASSERT_EQ(refused, "");
    }
  }
};

class Mirror : public ::testing::Test {
 protected:
  void SetUp() override {
    host.mirror.setSender([this](std::vector<Operation> ops) {
      ++sends;
      streamed.apply(ops);
    });
  }

  // The table as the operations sent so far built it, and as a snapshot
  // builds it in a new window, are both the host's.
  void expectJoinedWindowsAlike() {
    host.mirror.flush();
    {
      SCOPED_TRACE("streamed");
      expectSameTable(host.local, streamed.display);
    }
    Joined fresh;
    fresh.apply(host.mirror.snapshot());
    SCOPED_TRACE("snapshot");
    expectSameTable(host.local, fresh.display);
  }

  void click(Ctl c) { ASSERT_TRUE(host.local.click(c)) << ctlName(c); }
  void typeOut() { host.main.WaitForTyping(); }

  HostGame host;
  Joined streamed;
  int sends = 0;
};

TEST_F(Mirror, AJoinedWindowShowsTheHostsTableThroughAWholeMove) {
  host.startUp();
  expectJoinedWindowsAlike();
  host.setUp({"Аня", "Борис"});
  expectJoinedWindowsAlike();

  host.local.advance(2500);  // the first move: Anna sells two shares of firm 2
  typeOut();
  click(Ctl::Yes);
  click(Ctl::Fir2);
  expectJoinedWindowsAlike();  // a firm button down
  click(Ctl::Yes);
  typeOut();
  click(Ctl::K2);
  typeOut();
  click(Ctl::Yes);
  typeOut();
  click(Ctl::No);
  typeOut();
  expectJoinedWindowsAlike();

  host.random.queue({0, 0});  // the event: firm 1 rises by 100
  click(Ctl::No);
  for (Ctl f : {Ctl::Fir2, Ctl::Fir3, Ctl::Fir4}) {
    click(f);
    click(Ctl::Yes);
  }
  ASSERT_EQ(host.main.game().Mode, "move.2");
  expectJoinedWindowsAlike();  // the notepad and the newspaper

  host.local.advance(2500);
  typeOut();
  click(Ctl::No);
  typeOut();
  click(Ctl::No);
  ASSERT_EQ(host.main.game().CurPlayer, 2);
  expectJoinedWindowsAlike();
  EXPECT_GT(sends, 0);
}

TEST_F(Mirror, ReadsComeFromTheHostsWindow) {
  host.local.setText(Ctl::Con, "kept here");
  host.local.setShown(Ctl::Mon, false);
  EXPECT_EQ(host.mirror.text(Ctl::Con), "kept here");
  EXPECT_FALSE(host.mirror.isShown(Ctl::Mon));
  host.mirror.flush();
  EXPECT_EQ(sends, 0) << "only what the game does is sent";
}

TEST_F(Mirror, AGroupButtonThatTheWindowLowersOrRaisesIsSent) {
  host.local.setDown(Ctl::Fir3, true);  // as a click on it does
  host.mirror.afterWindowEvent();
  EXPECT_TRUE(streamed.display.isDown(Ctl::Fir3));
  host.local.setDown(Ctl::Fir1, true);
  host.mirror.afterWindowEvent();
  EXPECT_TRUE(streamed.display.isDown(Ctl::Fir1));
  EXPECT_FALSE(streamed.display.isDown(Ctl::Fir3));
  host.local.setDown(Ctl::Fir1, false);  // a second click raises it
  host.mirror.afterWindowEvent();
  EXPECT_FALSE(streamed.display.isDown(Ctl::Fir1));
  expectSameTable(host.local, streamed.display);
}

// No one clicked the host's window: the mirror lowers or raises the button
// as the window would, there and in the joined windows.
TEST_F(Mirror, AClickFromAfarChangesTheGroupInEveryWindow) {
  host.mirror.setShown(Ctl::Saod, true);
  for (int slot = 1; slot <= 3; ++slot) host.mirror.create(newControl({Ctl::SlotButton, slot}));
  const Control slot1{Ctl::SlotButton, 1}, slot2{Ctl::SlotButton, 2};
  const struct {
    Control clicked;
    std::vector<Control> down;
  } steps[] = {
      {Ctl::Fir2, {Ctl::Fir2}},
      {Ctl::Fir2, {}},  // taken back
      {slot2, {slot2}},
      {slot2, {slot2}},  // stays chosen
      {Ctl::Fir4, {Ctl::Fir4, slot2}},
      {slot1, {Ctl::Fir4, slot1}},
      {Ctl::Yes, {Ctl::Fir4, slot1}},  // in no group
  };
  for (const auto& step : steps) {
    host.mirror.clickGroupButton(step.clicked);
    host.mirror.afterWindowEvent();
    std::vector<Control> down;
    for (Control c : everyControl())
      if (host.local.exists(c) && host.local.isDown(c)) down.push_back(c);
    EXPECT_EQ(down, step.down) << "after " << controlName(step.clicked);
    expectSameTable(host.local, streamed.display);
  }
}

TEST_F(Mirror, TheSnapshotHasTheLastLoweredButtonOfAGroupDown) {
  host.mirror.setDown(Ctl::Fir2, true);
  host.mirror.setDown(Ctl::Fir1, true);
  Joined fresh;
  fresh.apply(host.mirror.snapshot());
  EXPECT_TRUE(fresh.display.isDown(Ctl::Fir1));
  EXPECT_FALSE(fresh.display.isDown(Ctl::Fir2));
}

TEST_F(Mirror, TheTypewritersLettersInOneSendingGoAsTheLastText) {
  std::vector<Operation> sent;
  host.mirror.setSender([&](std::vector<Operation> ops) { sent = std::move(ops); });
  for (const char* text : {"П", "ПР", "ПРО"}) host.mirror.setText(Ctl::Constext, text);
  host.mirror.setText(Ctl::Mon, "5000");
  host.mirror.setText(Ctl::Constext, "ПРОД");
  host.mirror.flush();
  const std::vector<Operation> want = {SetText{Ctl::Constext, "ПРО"}, SetText{Ctl::Mon, "5000"},
                                       SetText{Ctl::Constext, "ПРОД"}};
  EXPECT_EQ(sent, want);
}

TEST_F(Mirror, AClickCanReachOnlyAShownEnabledControlOnAShownPanelWithNoBoxOpen) {
  MirrorDisplay& m = host.mirror;
  m.setShown(Ctl::K5, true);
  m.setEnabled(Ctl::K5, true);
  m.setShown(Ctl::K6, false);
  m.setEnabled(Ctl::K7, false);
  m.setShown(Ctl::Panel, false);
  m.setShown(Ctl::Ma, true);
  m.setEnabled(Ctl::Ma, true);
  m.setShown(Ctl::Saod, true);
  m.create(newControl({Ctl::SlotButton, 3}));
  struct Case {
    Control control;
    bool reachable;
  };
  const Case cases[] = {
      {Ctl::K5, true},
      {Ctl::K6, false},               // hidden
      {Ctl::K7, false},               // disabled
      {Ctl::Ma, false},               // on a hidden panel
      {{Ctl::SlotButton, 3}, true},   // made on a shown panel
      {{Ctl::SlotButton, 4}, false},  // never made
      {{Ctl::PlayerKindGroup, 1}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(m.reachable(c.control), c.reachable) << controlName(c.control);

  m.destroy(Ctl::Saod);
  EXPECT_FALSE(m.reachable({Ctl::SlotButton, 3})) << "gone with its panel";
  host.local.answerNext([&] {
    EXPECT_FALSE(m.reachable(Ctl::K5)) << "a box covers the window";
    return Answer::Ok;
  });
  m.plainMessage("Переход хода !");
  EXPECT_TRUE(m.reachable(Ctl::K5));
}

TEST_F(Mirror, ABoxIsSentBeforeItOpensAndItsCloseAfter) {
  host.local.answerNext([&] {
    EXPECT_EQ(streamed.boxes.size(), 1u) << "the joined windows see the box while it is open";
    EXPECT_EQ(host.mirror.snapshot().back(), Operation(BoxOpen{1, "Вопрос", BoxStyle::Warning, 0}));
    return Answer::Yes;
  });
  EXPECT_EQ(host.mirror.messageBox("Вопрос", BoxKind::Warning), Answer::Yes);
  host.mirror.errorMessage("Ошибка");
  host.mirror.flush();
  const std::vector<Operation> want = {BoxOpen{1, "Вопрос", BoxStyle::Warning, 0}, BoxClose{1},
                                       BoxOpen{2, "Ошибка", BoxStyle::Error, 0}, BoxClose{2}};
  EXPECT_EQ(streamed.boxes, want);
  EXPECT_EQ(host.local.errors(), std::vector<std::string>{"Ошибка"});
  EXPECT_FALSE(host.mirror.boxOpen());
}

// A box of a network seat's move is its player's: only his answer counts,
// only of the kind the box takes, and the host's window merely shows it.
TEST_F(Mirror, OnlyTheMovingSeatsPlayerAnswersABoxOfHisMove) {
  MirrorDisplay& m = host.mirror;
  m.setBoxOwner([] { return 2; });
  const std::vector<int>& closed = host.local.closedBoxes();
  const int outerBox = host.local.nextBoxId(), innerBox = outerBox + 1;  // the window's ids
  host.local.answerNext([&] {
    host.local.answerNext([&] {
      const int inner = m.openBoxId();
      m.answerBox(1, inner, Answer::Ok);      // another seat's player
      m.answerBox(2, inner + 1, Answer::Ok);  // no such box
      m.answerBox(2, inner, Answer::Yes);     // not an answer of a plain box
      EXPECT_TRUE(closed.empty());
      m.answerBox(2, inner, Answer::Ok);
      m.answerBox(2, inner, Answer::Ok);  // answered once
      EXPECT_EQ(m.remoteAnswer(inner), Answer::Ok);
      return Answer::Ok;
    });
    m.plainMessage("Новости");
    m.answerBox(2, m.openBoxId(), Answer::Ok);  // not an answer of a Yes/No box
    m.answerBox(2, m.openBoxId(), Answer::Yes);
    return Answer::No;  // what the host's window says does not count
  });
  EXPECT_EQ(m.messageBox("Купить?", BoxKind::Confirmation), Answer::Yes)
      << "the joined player's answer is the box's";
  EXPECT_EQ(closed, (std::vector<int>{innerBox, outerBox})) << "each by its own id";
  ASSERT_EQ(host.local.boxes().size(), 2u);
  EXPECT_TRUE(host.local.boxes()[0].watched && host.local.boxes()[1].watched)
      << "the host's window shows them with buttons that do not act";
  m.flush();
  ASSERT_EQ(streamed.boxes.size(), 4u);
  EXPECT_EQ(std::get<BoxOpen>(streamed.boxes[0]).seat, 2) << "the joined windows know whose it is";
}

// The host's own boxes (his exit question, his files' errors) never reach a
// joined window, and no answer from afar reaches them.
TEST_F(Mirror, TheHostsOwnBoxesStayInHisWindow) {
  MirrorDisplay& m = host.mirror;
  m.setBoxOwner([] { return 2; });
  host.local.answerNext([&] {
    m.flush();
    EXPECT_TRUE(streamed.boxes.empty());
    for (const Operation& op : m.snapshot()) EXPECT_FALSE(std::holds_alternative<BoxOpen>(op));
    m.answerBox(2, m.openBoxId(), Answer::Yes);
    return Answer::No;
  });
  m.nextBoxHere();
  EXPECT_EQ(m.messageBox("Вы действительно хотите выйти?", BoxKind::Confirmation), Answer::No);
  m.nextBoxHere();
  m.errorMessage("Не удаётся создать файл kept.kvf");
  m.plainMessage("Переход хода !");  // the next box is the table's again
  m.flush();
  EXPECT_TRUE(host.local.closedBoxes().empty()) << "none closed from afar";
  ASSERT_EQ(streamed.boxes.size(), 2u);
  EXPECT_EQ(std::get<BoxOpen>(streamed.boxes[0]).text, "Переход хода !");
}

// The host's music is his computer's: its failure box and the hints of its
// silent keys stay in his window, and a joined window's music keys, which
// play that computer's own tunes, stay as they were.
TEST_F(Mirror, TheHostsSilentMusicStaysInHisWindow) {
  for (int track = 1; track <= 7; ++track)
    host.audio.unreadable["Audio\\" + std::to_string(track) + ".wav"] = "файл не найден";
  host.startUp();
  host.setUp({"Аня", "Борис"});
  host.mirror.flush();
  EXPECT_EQ(host.local.errors().size(), 1u);
  EXPECT_TRUE(streamed.boxes.empty());
  EXPECT_NE(host.local.state(Ctl::Next).hint, "Следующая мелодия");
  for (Ctl key : {Ctl::Next, Ctl::Mute}) {
    EXPECT_EQ(streamed.display.state(key).hint, describe(key).hint);
    EXPECT_TRUE(streamed.display.isEnabled(key));
  }
}

// An answer to a box that another box covers closes it as soon as the other
// has gone; a player who drops leaves his boxes answered as Enter would.
TEST_F(Mirror, ABoxUnderAnotherOrOfADroppedPlayerClosesInTurn) {
  MirrorDisplay& m = host.mirror;
  m.setBoxOwner([] { return 3; });
  const std::vector<int>& closed = host.local.closedBoxes();
  const int outerBox = host.local.nextBoxId();  // the window's id
  host.local.answerNext([&] {
    const int outer = m.openBoxId();
    host.local.answerNext([&] {
      m.answerBox(3, outer, Answer::Ok);
      EXPECT_TRUE(closed.empty()) << "not while a box covers it";
      return Answer::Ok;
    });
    m.nextBoxHere();
    m.plainMessage("Мелодия не играет");
    EXPECT_EQ(closed, std::vector<int>{outerBox});
    return Answer::Ok;
  });
  m.plainMessage("Переход хода !");

  const int droppedBox = host.local.nextBoxId();
  host.local.answerNext([&] {
    m.seatLeft(2);  // not his box
    EXPECT_EQ(closed.size(), 1u);
    m.seatLeft(3);
    return Answer::Ok;
  });
  EXPECT_EQ(m.messageBox("Отдать?", BoxKind::Warning), Answer::No);
  EXPECT_EQ(closed, (std::vector<int>{outerBox, droppedBox}));
}

}  // namespace
}  // namespace kalvo::net::test
