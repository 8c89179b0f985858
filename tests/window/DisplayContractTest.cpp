// What the game relies on from any display, held once against the fake
// display of the scenario tests, the real window and the host's mirror over
// the real window: texts and capitals, shown and enabled, controls made and
// removed at run time, the groups of buttons (at most one firm down, and
// a click on it raises it again; one slot down, which stays down; the two
// groups apart), and boxes closed from outside by the id they opened with.

#include <QTest>
#include <type_traits>

#include "FakeDisplay.h"
#include "MirrorDisplay.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

// A display and a player at it: clicks come as a player's would.
template <typename D>
struct Seat;

template <>
struct Seat<FakeDisplay> {
  Seat() { listen(&sink); }
  void listen(EventSink* to) { display.setSink(to); }
  void click(Control c) { display.click(c); }
  // Runs `inside` while the next box is open.
  void insideNextBox(std::function<void()> inside) {
    display.answerNext([inside = std::move(inside)] {
      inside();
      return Answer::Yes;
    });
  }

  FakeDisplay display;
  RecordingSink sink;
};

template <>
struct Seat<MainWindow> {
  Seat() {
    listen(&sink);
    display.show();
  }
  ~Seat() { listen(nullptr); }
  void listen(EventSink* to) { display.setEventSink(to); }
  void click(Control c) { QTest::mouseClick(display.widgetOf(c), Qt::LeftButton); }
  void insideNextBox(std::function<void()> inside) {
    whenBoxShows([inside = std::move(inside)](QMessageBox&) { inside(); });
  }

  MainWindow display{builtGameFolders().data};
  RecordingSink sink;
};

// The host's window seen through its mirror: a click comes from a joined
// window's player, and the host lets it through only where a click could
// reach, as it does with every click from afar.
template <>
struct Seat<net::MirrorDisplay> {
  Seat() {
    listen(&sink);
    window.show();
  }
  void listen(EventSink* to) { game = to; }
  void click(Control c) {
    if (!display.reachable(c)) return;
    display.clickGroupButton(c);
    if (game) game->Click(c);
    display.afterWindowEvent();
  }
  void insideNextBox(std::function<void()> inside) {
    whenBoxShows([inside = std::move(inside)](QMessageBox&) { inside(); });
  }

  MainWindow window{builtGameFolders().data};
  net::MirrorDisplay display{window};
  RecordingSink sink;
  EventSink* game = nullptr;
};

template <typename D>
class DisplayContract : public ::testing::Test {
 protected:
  Display& display() { return seat.display; }
  void click(Control c) { seat.click(c); }
  void insideNextBox(std::function<void()> inside) { seat.insideNextBox(std::move(inside)); }
  const std::vector<std::string>& clicks() const { return seat.sink.events; }

  std::vector<int> down(Ctl kind, int count) {
    std::vector<int> found;
    for (int i = 1; i <= count; ++i) {
      const Control c = kind == Ctl::SlotButton ? Control{kind, i} : firmButton(i);
      if (display().isDown(c)) found.push_back(i);
    }
    return found;
  }
  std::vector<int> downFirms() { return down(Ctl::Fir1, FirmCount); }
  std::vector<int> downSlots() { return down(Ctl::SlotButton, SlotCount); }

  void openSlots() {
    display().setShown(Ctl::Saod, true);
    for (int slot = 1; slot <= SlotCount; ++slot)
      display().create(newControl({Ctl::SlotButton, slot}));
  }

  Seat<D> seat;
};

using Displays = ::testing::Types<FakeDisplay, MainWindow, net::MirrorDisplay>;
class DisplayName {
 public:
  template <typename D>
  static std::string GetName(int) {
    if (std::is_same_v<D, FakeDisplay>) return "Fake";
    return std::is_same_v<D, MainWindow> ? "Window" : "Mirror";
  }
};
TYPED_TEST_SUITE(DisplayContract, Displays, DisplayName);

TYPED_TEST(DisplayContract, TextsComeBackAsShownCapitalsFieldsInCapitals) {
  const struct {
    Control c;
    std::string written, shown;
  } cases[] = {
      {Ctl::Whomove, "Ходит иван", "ХОДИТ ИВАН"},
      {Ctl::Constext, "", ""},
      {Ctl::Mon, "Иван 5000", "Иван 5000"},
      {Ctl::Fir1, "АО \"Фирма 1\"", "АО \"Фирма 1\""},
      {Ctl::Ma, "20", "20"},
  };
  for (const auto& c : cases) {
    this->display().setText(c.c, c.written);
    EXPECT_EQ(this->display().text(c.c), c.shown) << controlName(c.c);
  }
}

TYPED_TEST(DisplayContract, ShownAndEnabledAreTheControlsOwnSettings) {
  Display& d = this->display();
  d.setShown(Ctl::Panel, false);
  d.setShown(Ctl::Label1, true);
  EXPECT_TRUE(d.isShown(Ctl::Label1)) << "on a hidden panel";
  d.setEnabled(Ctl::K5, true);
  EXPECT_TRUE(d.isEnabled(Ctl::K5));
  d.setEnabled(Ctl::K5, false);
  EXPECT_FALSE(d.isEnabled(Ctl::K5));
  d.setEnabled(Ctl::Saod, false);
  EXPECT_TRUE(d.isEnabled(Ctl::Back)) << "disabled with its panel, not by itself";
}

TYPED_TEST(DisplayContract, AtMostOneFirmIsDownAndTheDownOneRisesWhenClickedAgain) {
  EXPECT_TRUE(this->downFirms().empty());
  const struct {
    int clicked;
    std::vector<int> down;
  } steps[] = {{3, {3}}, {5, {5}}, {5, {}}, {1, {1}}, {1, {}}};
  for (const auto& step : steps) {
    this->click(firmButton(step.clicked));
    EXPECT_EQ(this->downFirms(), step.down) << "after firm " << step.clicked;
  }
  EXPECT_EQ(this->clicks(), (std::vector<std::string>{"Click Fir3", "Click Fir5", "Click Fir5",
                                                      "Click Fir1", "Click Fir1"}));
}

TYPED_TEST(DisplayContract, SetDownLowersOneFirmAndRaisesTheOthers) {
  this->display().setDown(Ctl::Fir2, true);
  EXPECT_EQ(this->downFirms(), std::vector<int>{2});
  this->display().setDown(Ctl::Fir6, true);
  EXPECT_EQ(this->downFirms(), std::vector<int>{6});
  this->display().setDown(Ctl::Fir6, false);
  EXPECT_TRUE(this->downFirms().empty());
  EXPECT_TRUE(this->clicks().empty()) << "the game's own changes are not clicks";
}

// The game's handler must already see the new state when it hears the click.
TYPED_TEST(DisplayContract, TheDownStateChangesBeforeTheClickIsReported) {
  bool downWhenClicked = false;
  struct Watching : EventSink {
    Display* display = nullptr;
    bool* downWhenClicked = nullptr;
    void Click(Control c) override { *downWhenClicked = display->isDown(c); }
    void MouseDown(Control) override {}
    void MouseUp(Control) override {}
    void Tick(Ctl) override {}
  } watching;
  watching.display = &this->display();
  watching.downWhenClicked = &downWhenClicked;
  this->seat.listen(&watching);
  this->click(Ctl::Fir4);
  this->seat.listen(&this->seat.sink);
  EXPECT_TRUE(downWhenClicked);
}

TYPED_TEST(DisplayContract, OneSlotButtonStaysDownOnceChosenInAGroupOfItsOwn) {
  this->openSlots();
  EXPECT_TRUE(this->downSlots().empty());
  const struct {
    int clicked;
    std::vector<int> down;
  } steps[] = {{3, {3}}, {5, {5}}, {5, {5}}, {1, {1}}};
  for (const auto& step : steps) {
    this->click({Ctl::SlotButton, step.clicked});
    EXPECT_EQ(this->downSlots(), step.down) << "after slot " << step.clicked;
  }
  EXPECT_EQ(this->clicks(), (std::vector<std::string>{"Click SlotButton3", "Click SlotButton5",
                                                      "Click SlotButton5", "Click SlotButton1"}));
  this->display().setDown(Ctl::Fir2, true);
  EXPECT_EQ(this->downSlots(), std::vector<int>{1}) << "the firms are another group";
  this->display().setDown({Ctl::SlotButton, 4}, true);
  EXPECT_EQ(this->downFirms(), std::vector<int>{2}) << "the slots are another group";
}

TYPED_TEST(DisplayContract, ARemovedControlCanBeMadeAgain) {
  this->openSlots();
  this->display().setDown({Ctl::SlotButton, 4}, true);
  this->display().destroy({Ctl::SlotButton, 4});
  EXPECT_THROW(this->display().isDown({Ctl::SlotButton, 4}), std::logic_error);
  this->display().create(newControl({Ctl::SlotButton, 4}));
  EXPECT_FALSE(this->display().isDown({Ctl::SlotButton, 4})) << "made afresh";
}

// A box closed from outside is the one of the id named, and only while it
// is open: a question closed so answers No, and an id of no open box closes
// nothing and says so.
TYPED_TEST(DisplayContract, ABoxIsClosedByTheIdItOpenedWithAndNoOther) {
  Display& d = this->display();
  const int outer = d.nextBoxId();
  std::vector<bool> closed;
  this->insideNextBox([&] {
    const int inner = d.nextBoxId();
    EXPECT_NE(inner, outer);
    this->insideNextBox([&] {
      closed.push_back(d.closeBox(inner + 1));  // never opened
      closed.push_back(d.closeBox(inner));
      closed.push_back(d.closeBox(inner));  // closed already
    });
    d.watchBox("Переход хода !", BoxKind::Plain, false);
    closed.push_back(d.closeBox(outer));
  });
  EXPECT_EQ(d.messageBox("Отдать?", BoxKind::Confirmation), Answer::No);
  EXPECT_EQ(closed, (std::vector<bool>{false, true, false, true}));
  EXPECT_FALSE(d.closeBox(outer)) << "it has ended";
}

}  // namespace
}  // namespace kalvo::test
