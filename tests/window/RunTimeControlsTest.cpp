// Controls the game creates and destroys while it runs: the board markers,
// the setup rows, the save slots.

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "FlatButton.h"
#include "NotebookPage.h"
#include "PictureBox.h"
#include "QtText.h"
#include "RadioGroup.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

// Fixture for controls made and destroyed while the window runs; its helpers build them from a few
// fields and read their stacking among siblings.
class WindowRunTimeControls : public WindowTest {
 protected:
  // Only the fields given here are set; the rest of the NewControl keeps its defaults, so a
  // control made this way is shown. A parent of Ctl::None puts the control on the page itself, as
  // the marker test checks.
  void createOn(Ctl parent, Control id, Rect place, std::string text = {},
                std::vector<std::string> items = {}, bool readOnly = false) {
    NewControl wanted;
    wanted.id = id;
    wanted.parent = parent;
    wanted.place = place;
    wanted.text = std::move(text);
    wanted.items = std::move(items);
    wanted.readOnly = readOnly;
    window.create(wanted);
  }

  // Eight slot buttons on the save panel, one every 50 units: slot 1 at top 14 + 50 = 64, slot 8
  // at 14 + 400 = 414.
  void createSlotButtons() {
    for (int slot = 1; slot <= 8; ++slot)
      createOn(Ctl::Saod, {Ctl::SlotButton, slot}, {38, 14 + 50 * slot, 13, 13});
  }

  // Runs the deletions a destroy left for the event loop.
  static void finishDeletions() {
    // Without this, a destroyed widget lives on until an event loop runs, and the QPointer checks
    // below would never see it turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A later child in its parent's children list is drawn over the earlier ones, so a larger index
  // means higher in the stack. The control must exist and have a parent widget, or this
  // dereferences null.
  qsizetype stackPlace(Control c) const {
    const QWidget* w = window.widgetOf(c);
    return w->parentWidget()->children().indexOf(w);
  }
};

// Six markers made with no parent land on the page, between the board and the text fields over it,
// each above the one before.
TEST_F(WindowRunTimeControls, MarkersLieOverTheBoardButUnderTheTextFields) {
  for (int firm = 1; firm <= 6; ++firm)
    createOn(Ctl::None, {Ctl::RateMarker, firm}, {0, 0, 10, 23});
  for (int firm = 1; firm <= 6; ++firm) {
    SCOPED_TRACE(firm);
    const Control marker{Ctl::RateMarker, firm};
    EXPECT_EQ(window.widgetOf(marker)->objectName(), QStringLiteral("RateMarker%1").arg(firm));
    EXPECT_EQ(window.widgetOf(marker)->parentWidget(), window.page());
    EXPECT_GT(stackPlace(marker), stackPlace(Ctl::Time));
    EXPECT_GT(stackPlace(marker), stackPlace(Ctl::Tablo));
    EXPECT_LT(stackPlace(marker), stackPlace(Ctl::Pontomon));
    if (firm > 1) {
      // Markers made later lie higher, so marker 2 is drawn over marker 1.
      EXPECT_GT(stackPlace(marker), stackPlace({Ctl::RateMarker, firm - 1}));
    }
  }
  // A marker is drawn see-through, so the board shows around its picture.
  EXPECT_EQ(widget<PictureBox>({Ctl::RateMarker, 3}).look(), PictureLook::Transparent);
}

TEST_F(WindowRunTimeControls, ACreatedControlTakesItsPlaceAndShownState) {
  NewControl wanted;
  wanted.id = {Ctl::RateMarker, 2};
  wanted.place = {120, 130, 10, 23};
  // Made hidden; placing and showing it later must work on a control that was never shown.
  wanted.shown = false;
  window.create(wanted);
  const auto placed = [&] { return window.page()->placeOf(window.widgetOf(wanted.id)); };
  EXPECT_EQ(placed(), QRect(120, 130, 10, 23));
  EXPECT_FALSE(window.isShown(wanted.id));
  // Only the top changes; the left, width and height stay as made, so 120, 130 becomes 120, 200.
  window.place(wanted.id, {.top = 200});
  window.setShown(wanted.id, true);
  EXPECT_EQ(placed(), QRect(120, 200, 10, 23));
  // The widget's real geometry is the notebook place scaled by the window's current scale.
  EXPECT_EQ(window.widgetOf(wanted.id)->geometry(),
            scaledPlace(QRect(120, 200, 10, 23), {}, window.scale()));
  EXPECT_TRUE(window.isShown(wanted.id));
  // An id already in use cannot be made twice.
  EXPECT_THROW(window.create(wanted), std::logic_error);
}

// A player-kind row with two items, the second blank, and a name field beside it on the setup
// panel.
TEST_F(WindowRunTimeControls, ASetupRowChoosesNothingUntilThePlayerDoes) {
  createOn(Ctl::Panel, {Ctl::PlayerKindGroup, 1}, {24, 8, 265, 33}, "Игрок 1",
           {"Компьютер", " "});
  createOn(Ctl::Panel, {Ctl::PlayerNameEdit, 1}, {176, 16, 105, 21}, "Имя игрока 1");
  auto& group = widget<RadioGroup>({Ctl::PlayerKindGroup, 1});
  EXPECT_EQ(group.parentWidget(), window.widgetOf(Ctl::Panel));
  EXPECT_EQ(window.text({Ctl::PlayerKindGroup, 1}), "Игрок 1");
  ASSERT_EQ(group.itemCount(), 2);
  EXPECT_EQ(group.item(0)->text(), QStringLiteral(u"Компьютер"));
  // The blank item still carries a name for accessibility.
  EXPECT_EQ(group.item(1)->accessibleName(), QStringLiteral(u"Человек"));
  EXPECT_EQ(group.item(0)->y(), group.item(1)->y());  // two columns, one row
  EXPECT_LT(group.item(0)->x(), group.item(1)->x());

  const Control row{Ctl::PlayerKindGroup, 1};
  // A fresh row has no item chosen, reported as -1; each click then chooses its item.
  EXPECT_EQ(window.chosenItem(row), -1);
  group.item(1)->click();
  EXPECT_EQ(window.chosenItem(row), 1);
  group.item(0)->click();
  EXPECT_EQ(window.chosenItem(row), 0);

  EXPECT_EQ(window.text({Ctl::PlayerNameEdit, 1}), "Имя игрока 1");
  window.setText({Ctl::PlayerNameEdit, 1}, "Иван");
  EXPECT_EQ(window.text({Ctl::PlayerNameEdit, 1}), "Иван");
  // The name field is editable, since readOnly defaults to false.
  EXPECT_FALSE(widget<QLineEdit>({Ctl::PlayerNameEdit, 1}).isReadOnly());
}

// The setup rows are walked with Tab: the item and the field that have the
// keyboard focus are seen to have it, the human's blank item too, and the
// light goes with the focus.
TEST_F(WindowRunTimeControls, TheKeyboardFocusInTheSetupPanelIsDrawn) {
  createOn(Ctl::Panel, {Ctl::PlayerKindGroup, 1}, {24, 8, 265, 33}, "Игрок 1",
           {"Компьютер", " "});
  createOn(Ctl::Panel, {Ctl::PlayerNameEdit, 1}, {176, 16, 105, 21}, "Имя игрока 1");
  window.setShown(Ctl::Panel, true);
  window.show();
  window.activateWindow();
  // Focus is only given, and drawn, inside the active window, so the test waits until the window
  // is active before any setFocus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto& group = widget<RadioGroup>({Ctl::PlayerKindGroup, 1});
  auto& edit = widget<QLineEdit>({Ctl::PlayerNameEdit, 1});
  // Rendering a widget to an image shows whether its focus light is drawn: the images before and
  // after focus must differ.
  const auto look = [](QWidget& w) { return w.grab().toImage(); };
  const QImage groupUnfocused = look(group);
  const QImage editUnfocused = look(edit);
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    QRadioButton* item = group.item(i);
    const QImage itemUnfocused = look(*item);
    item->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(item->hasFocus());
    EXPECT_NE(look(*item), itemUnfocused);
    edit.setFocus(Qt::TabFocusReason);
    // Moving the focus on to the name field must bring the item back to its unfocused look.
    EXPECT_EQ(look(*item), itemUnfocused) << "the light stays behind";
  }
  // The group itself draws no focus; only its items and the field do.
  EXPECT_EQ(look(group), groupUnfocused);
  EXPECT_NE(look(edit), editUnfocused);
}

// A loaded slot's name is read-only, purple on silver, in the notebook's 13-pixel bold font; an
// empty slot's name can be typed in.
TEST_F(WindowRunTimeControls, SlotNamesArePurpleImpactOnSilver) {
  createOn(Ctl::Saod, {Ctl::SlotEdit, 1}, {80, 56, 89, 20}, "Игра Ивана", {}, true);
  createOn(Ctl::Saod, {Ctl::SlotEdit, 2}, {80, 112, 89, 20}, "имя сохр", {}, false);
  const auto& loaded = widget<QLineEdit>({Ctl::SlotEdit, 1});
  EXPECT_TRUE(loaded.isReadOnly());
  EXPECT_FALSE(widget<QLineEdit>({Ctl::SlotEdit, 2}).isReadOnly());
  EXPECT_EQ(loaded.palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(loaded.palette().color(QPalette::Text), QColor(0x80, 0, 0x80));
  EXPECT_EQ(window.page()->notebookFont(&loaded).pixelSize(), 13);
  EXPECT_TRUE(loaded.font().bold());
  EXPECT_EQ(loaded.cursor().shape(), Qt::IBeamCursor);
  // The height stays 20 as placed, not grown to fit the font.
  EXPECT_EQ(window.page()->placeOf(&loaded).height(), 20);  // its height does not follow its font
  EXPECT_EQ(window.text({Ctl::SlotEdit, 2}), "имя сохр");
}

TEST_F(WindowRunTimeControls, DestroyingRemovesTheControlAndItsNameAtOnce) {
  createSlotButtons();
  QPointer<QWidget> slot4 = window.widgetOf({Ctl::SlotButton, 4});
  // The control leaves the window's map and its name at once, and is hidden, though the widget
  // itself is deleted only later.
  window.destroy({Ctl::SlotButton, 4});
  EXPECT_EQ(window.widgetOf({Ctl::SlotButton, 4}), nullptr);
  EXPECT_TRUE(slot4->isHidden());
  EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("SlotButton4")), nullptr);
  // Asking about a destroyed control is a logic error, like asking about one never made.
  EXPECT_THROW(window.isDown({Ctl::SlotButton, 4}), std::logic_error);
  finishDeletions();
  EXPECT_TRUE(slot4.isNull());
  // The slot can be made again at the next opening of the panel.
  createOn(Ctl::Saod, {Ctl::SlotButton, 4}, {38, 214, 13, 13});
  EXPECT_NE(window.widgetOf({Ctl::SlotButton, 4}), nullptr);
}

// Destroying the setup panel drops every control on it, its fixed ones and the rows made at run
// time, but leaves controls on the page and on other panels.
TEST_F(WindowRunTimeControls, DestroyingAPanelForgetsEverythingOnIt) {
  createOn(Ctl::Panel, {Ctl::PlayerKindGroup, 2}, {24, 48, 265, 33}, "Игрок 2",
           {"Компьютер", " "});
  createOn(Ctl::Panel, {Ctl::PlayerNameEdit, 2}, {176, 56, 105, 21}, "Имя игрока 2");
  createOn(Ctl::None, {Ctl::RateMarker, 1}, {0, 0, 10, 23});
  QPointer<QWidget> panel = window.widgetOf(Ctl::Panel);
  QPointer<QWidget> speed = window.widgetOf(Ctl::Speed);
  window.destroy(Ctl::Panel);
  for (Control gone : std::initializer_list<Control>{
           Ctl::Panel, Ctl::Label1, Ctl::Ma, Ctl::Label2, Ctl::Speed, Ctl::UpDown1,
           {Ctl::PlayerKindGroup, 2}, {Ctl::PlayerNameEdit, 2}})
    EXPECT_EQ(window.widgetOf(gone), nullptr) << controlName(gone);
  EXPECT_NE(window.widgetOf({Ctl::RateMarker, 1}), nullptr);  // it lies on the window
  EXPECT_NE(window.widgetOf(Ctl::Saod), nullptr);
  finishDeletions();
  EXPECT_TRUE(panel.isNull());
  EXPECT_TRUE(speed.isNull());
}

// A key whose own click destroys it finishes its click safely: the widget
// goes only when the event loop is back.
TEST_F(WindowRunTimeControls, AKeyMayBeDestroyedByItsOwnClick) {
  // The slot's own click handler destroys it; the deletion is deferred, so the widget is still
  // there while its mouse event finishes.
  window.show();
  createSlotButtons();
  QPointer<QWidget> slot2 = window.widgetOf({Ctl::SlotButton, 2});
  // A sink that records each click and then destroys the clicked control from inside the handler.
  struct DestroyingSink : RecordingSink {
    MainWindow* window = nullptr;
    void Click(Control c) override {
      RecordingSink::Click(c);
      window->destroy(c);
    }
  } destroying;
  destroying.window = &window;
  window.setEventSink(&destroying);
  QTest::mouseClick(slot2.data(), Qt::LeftButton);
  // The window goes back to the fixture's sink, so it keeps no pointer to this local sink once the
  // test ends.
  window.setEventSink(&sink);
  // Exactly one click was delivered, and the destroy inside it did not bring a second.
  EXPECT_EQ(destroying.events, std::vector<std::string>{"Click SlotButton2"});
  EXPECT_EQ(window.widgetOf({Ctl::SlotButton, 2}), nullptr);
  finishDeletions();
  EXPECT_TRUE(slot2.isNull());
}

}  // namespace
}  // namespace kalvo::test
