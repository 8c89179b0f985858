// The display operations on the fixed controls: texts and capitals, shown
// and enabled, places, timers, the currency switch's presses, the speed
// arrows, waiting for events and leaving.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "DisplayField.h"
#include "QtText.h"
#include "FlatButton.h"
#include "UpDownArrows.h"
#include "NotebookPage.h"
#include "NotebookScale.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

using WindowDisplay = WindowTest;

// For Whomove, Constext and Pontomon the stored text is capitalised, since both the window's
// reading and the DisplayField's own text show capitals; Cyrillic letters, ё included, are raised
// too. Mon and LCD hand back exactly what was written, and an empty text stays empty.
TEST_F(WindowDisplay, CapitalsFieldsShowAndReadBackCapitals) {
  const struct {
    Ctl field;
    std::string written, shown;
  } cases[] = {
      {Ctl::Whomove, "Ходит иван", "ХОДИТ ИВАН"},
      {Ctl::Constext, "Продаёшь акции ?", "ПРОДАЁШЬ АКЦИИ ?"},
      {Ctl::Pontomon, "^ рубли ^", "^ РУБЛИ ^"},
      {Ctl::Whomove, "", ""},
      {Ctl::Mon, "Иван 5000", "Иван 5000"},  // not a capitals field
      {Ctl::LCD, "1,5e+10", "1,5e+10"},
  };
  for (const auto& c : cases) {
    // Whomove appears twice among the cases, so the control's name is attached to any failure to
    // tell the cases apart.
    SCOPED_TRACE(ctlName(c.field));
    window.setText(c.field, c.written);
    EXPECT_EQ(window.text(c.field), c.shown);
    EXPECT_EQ(widget<DisplayField>(c.field).text(), toQt(c.shown));
  }
}

// The line naming who moves draws a text too long for it smaller, so that
// a computer's level after its name is read whole; a text that fits keeps
// the field's font, and the console line is cut, not made smaller.
TEST_F(WindowDisplay, TheLineNamingWhoMovesFitsItsText) {
  // The width the text may take is the field's width less a one-unit indent, converted through the
  // notebook scale found for that field.
  const auto room = [](const DisplayField& f) {
    return f.width() - scaledLength(1, notebookScale(&f));  // its indent
  };
  const auto wide = [](const DisplayField& f) {
    // The width is measured in the font actually drawn, not the field's set font, so the check
    // sees the shrinking.
    return QFontMetricsF(f.fontDrawn()).horizontalAdvance(f.text());
  };
  auto& whoMoves = widget<DisplayField>(Ctl::Whomove);
  window.setText(Ctl::Whomove, "Ходит Иван");
  // "Ходит Иван" fits, so the drawn font stays the field's own.
  EXPECT_EQ(whoMoves.fontDrawn(), whoMoves.font());
  for (const char* level : {"сильный", "новичок", "обычный"}) {
    window.setText(Ctl::Whomove, std::string("Ходит Компьютер (") + level + ")");
    // Each computer line must be drawn smaller, but never below 70 percent of the field's pixel
    // size; the 0.01 allows for rounding.
    EXPECT_LT(pixelsOf(whoMoves.fontDrawn()), pixelsOf(whoMoves.font())) << level;
    EXPECT_GE(pixelsOf(whoMoves.fontDrawn()), 0.7 * pixelsOf(whoMoves.font()) - 0.01) << level;
    // After shrinking, the whole text fits inside the indented width.
    EXPECT_LE(wide(whoMoves), room(whoMoves)) << level;
  }
  // A line far too long drives the font down to the 70 percent floor exactly; what still does not
  // fit is cut.
  window.setText(Ctl::Whomove, "Ходит Компьютер (сильный) и ещё много других слов");
  EXPECT_NEAR(pixelsOf(whoMoves.fontDrawn()), 0.7 * pixelsOf(whoMoves.font()), 0.01)
      << "no smaller than that, then cut";

  auto& console = widget<DisplayField>(Ctl::Constext);
  window.setText(Ctl::Constext, "Сколько игроков ? (2-8) и ещё, и ещё");
  // The console text really overflows its room, yet the drawn font stays unchanged: this field
  // cuts instead of shrinking.
  EXPECT_GT(wide(console), room(console));
  EXPECT_EQ(console.fontDrawn(), console.font());
}

// A text written to any of these kinds (firm keys, rate keys, labels, fields, counters) is read
// back unchanged, not capitalised.
TEST_F(WindowDisplay, TextsReachEveryKindThatShowsOne) {
  const struct {
    Control c;
    std::string text;
  } cases[] = {
      {Ctl::Fir1, "АО \"Фирма 1\""}, {Ctl::Cur3, "110"},    {Ctl::Time, "1 января 2002"},
      {Ctl::Label2, "Скорость"},     {Ctl::Rec1, "Иван 1"}, {Ctl::Rec, "Rec"},
      {Ctl::Ma, "20"},               {Ctl::Speed, "7"},     {Ctl::SaodChange, "ЗАГРУЗИТЬ"},
  };
  for (const auto& c : cases) {
    window.setText(c.c, c.text);
    EXPECT_EQ(window.text(c.c), c.text) << controlName(c.c);
  }
  // The text reaches the widgets themselves, the FlatButton's caption and the QLabel's text, as
  // QStrings.
  EXPECT_EQ(widget<FlatButton>(Ctl::Fir1).text(), QStringLiteral(u"АО \"Фирма 1\""));
  EXPECT_EQ(widget<QLabel>(Ctl::Rec1).text(), QStringLiteral(u"Иван 1"));
}

TEST_F(WindowDisplay, TheFixedTextsOfTheTableAreThereAtFirst) {
  // The run of spaces belongs to the expected text and must match character for character.
  EXPECT_EQ(window.text(Ctl::Label1), "Каждый игрок делает по                  ходов");
  EXPECT_EQ(window.text(Ctl::Label2), "Скорость вывода сообщений ");
  EXPECT_EQ(window.text(Ctl::Ma), "35");
  // The speed starts at 10, the same value the speed arrows start from.
  EXPECT_EQ(window.text(Ctl::Speed), "10");
  EXPECT_EQ(window.text(Ctl::Rec3), "-");
  EXPECT_EQ(window.text(Ctl::Constext), "");
}

// A screen reader says the firm's name, and the number a counter shows.
TEST_F(WindowDisplay, ButtonCaptionsReachScreenReaders) {
  // A firm key's accessible name follows its caption.
  window.setText(Ctl::Fir2, "АО \"Нефть\"");
  EXPECT_EQ(window.widgetOf(Ctl::Fir2)->accessibleName(), QStringLiteral(u"АО \"Нефть\""));
  // An empty caption falls back to the key's fixed name, "Фирма 2".
  window.setText(Ctl::Fir2, "");
  EXPECT_EQ(window.widgetOf(Ctl::Fir2)->accessibleName(), QStringLiteral(u"Фирма 2"));
  window.setText(Ctl::SaodChange, "СОХРАНИТЬ");
  EXPECT_EQ(window.widgetOf(Ctl::SaodChange)->accessibleName(), QStringLiteral(u"СОХРАНИТЬ"));
  // A rate key keeps its fixed name and carries the number it shows as its description.
  window.setText(Ctl::Cur4, "215");
  EXPECT_EQ(window.widgetOf(Ctl::Cur4)->accessibleName(), QStringLiteral(u"Курс фирмы 4"));
  EXPECT_EQ(window.widgetOf(Ctl::Cur4)->accessibleDescription(), QStringLiteral("215"));
}

// The records table's labels keep their names and tell what they show now,
// so a screen reader reads the winner and each record, not the name alone.
TEST_F(WindowDisplay, LabelTextsReachScreenReaders) {
  // Each label keeps a fixed name for its kind ("Победитель" for the winner, "Рекорд" for every
  // record line) while its description follows the current text.
  const struct {
    Ctl label;
    const char* text;
    QString name;
  } cases[] = {
      {Ctl::RecMan, "Иванов", QStringLiteral(u"Победитель")},
      {Ctl::Rec1, "1. Петров 1 500 000", QStringLiteral(u"Рекорд")},
      {Ctl::Rec5, "5. Сидоров 20 000", QStringLiteral(u"Рекорд")},
  };
  for (const auto& c : cases) {
    window.setText(c.label, c.text);
    QWidget* w = window.widgetOf(c.label);
    EXPECT_EQ(w->accessibleName(), c.name) << ctlName(c.label);
    EXPECT_EQ(w->accessibleDescription(), QString::fromUtf8(c.text)) << ctlName(c.label);
  }
}

// isShown reports the control's own setting: Label1 counts as shown while it cannot be seen,
// because its Panel is hidden.
TEST_F(WindowDisplay, ShownIsTheControlsOwnSettingEvenOnAHiddenPanel) {
  ASSERT_FALSE(window.isShown(Ctl::Panel));
  EXPECT_TRUE(window.isShown(Ctl::Label1));
  EXPECT_FALSE(window.widgetOf(Ctl::Label1)->isVisibleTo(&window));
  window.setShown(Ctl::Panel, true);
  EXPECT_TRUE(window.isShown(Ctl::Panel));
  // Showing the Panel makes Label1 visible, its own setting unchanged.
  EXPECT_TRUE(window.widgetOf(Ctl::Label1)->isVisibleTo(&window));
  window.setShown(Ctl::Label1, false);
  EXPECT_FALSE(window.isShown(Ctl::Label1));
  window.setShown(Ctl::Panel, false);
  EXPECT_FALSE(window.isShown(Ctl::Panel));
}

TEST_F(WindowDisplay, EnabledIsTheControlsOwnSetting) {
  window.setEnabled(Ctl::K5, true);
  EXPECT_TRUE(window.isEnabled(Ctl::K5));
  window.setEnabled(Ctl::K5, false);
  EXPECT_FALSE(window.isEnabled(Ctl::K5));
  window.setEnabled(Ctl::Saod, false);
  // Back sits inside Saod: Qt disables it with its parent, while the window still reports Back's
  // own setting as enabled.
  EXPECT_TRUE(window.isEnabled(Ctl::Back));  // disabled with its panel, not by itself
  EXPECT_FALSE(window.widgetOf(Ctl::Back)->isEnabled());
}

// In the notebook's pixels.
TEST_F(WindowDisplay, PlaceChangesOnlyTheFieldsGiven) {
  // Each placement changes only the fields it names, and the cases build on one another: after
  // {.left = 10}, {.top = 20} gives (10, 20, start width, start height). The empty placement
  // leaves (1, 2, 3, 4) as it was.
  const auto placeOfTime = [this] { return window.page()->placeOf(window.widgetOf(Ctl::Time)); };
  const QRect start = placeOfTime();
  const struct {
    Placement p;
    QRect expected;
  } cases[] = {
      {{.left = 10}, QRect(10, start.y(), start.width(), start.height())},
      {{.top = 20}, QRect(10, 20, start.width(), start.height())},
      {{.width = 30}, QRect(10, 20, 30, start.height())},
      {{.height = 40}, QRect(10, 20, 30, 40)},
      {{.left = 1, .top = 2, .width = 3, .height = 4}, QRect(1, 2, 3, 4)},
      {{}, QRect(1, 2, 3, 4)},
  };
  for (const auto& c : cases) {
    window.place(Ctl::Time, c.p);
    EXPECT_EQ(placeOfTime(), c.expected);
    // The widget's real geometry is the notebook rectangle scaled by the window's scale.
    EXPECT_EQ(window.widgetOf(Ctl::Time)->geometry(), scaledPlace(c.expected, {}, window.scale()));
  }
}

TEST_F(WindowDisplay, TheCurrencySwitchReportsPressAndRelease) {
  window.show();
  QWidget* field = window.widgetOf(Ctl::Pontomon);
  // A separate press and release must come through as two events, MouseDown then MouseUp, before
  // the click on Whomove adds its own pair.
  QTest::mousePress(field, Qt::LeftButton);
  QTest::mouseRelease(field, Qt::LeftButton);
  QTest::mouseClick(window.widgetOf(Ctl::Whomove), Qt::LeftButton);
  EXPECT_EQ(sink.events,
            (std::vector<std::string>{"MouseDown Pontomon", "MouseUp Pontomon",
                                      "MouseDown Whomove", "MouseUp Whomove"}));
  // Pressing the field selects no text and cannot give it the focus.
  EXPECT_TRUE(widget<DisplayField>(Ctl::Pontomon).selectedText().isEmpty());
  EXPECT_EQ(field->focusPolicy(), Qt::NoFocus);
}

// The console line: black letters on lime from the left edge on; the end of
// a long line is cut off rather than scrolled into view.
TEST_F(WindowDisplay, ADisplayFieldDrawsItsTextFromTheLeftOnLime) {
  auto& console = widget<DisplayField>(Ctl::Constext);
  const auto drawn = [&console] {
    QImage image(console.size(), QImage::Format_RGB32);
    console.render(&image);
    return image;
  };
  // Collects, in rising order, each x column holding at least one dark pixel (grey below 0x60), so
  // each column is listed once.
  const auto inkColumns = [](const QImage& image) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 0x60) {
          columns.push_back(x);
          break;
        }
    return columns;
  };
  window.setText(Ctl::Constext, "");
  const QImage empty = drawn();
  EXPECT_TRUE(inkColumns(empty).empty());
  // An empty field draws no ink and shows pure lime.
  EXPECT_EQ(empty.pixel(5, 5), qRgb(0, 0xFF, 0));
  window.setText(Ctl::Constext, "Ж");
  const std::vector<int> one = inkColumns(drawn());
  ASSERT_FALSE(one.empty());
  // One letter starts within 3 units of the left edge and ends before 20, both in scaled pixels.
  EXPECT_LE(one.front(), 3 * window.scale());
  EXPECT_LT(one.back(), 20 * window.scale());
  // "Ж" followed by 80 zeros overflows the field; its first ink column still matches the single
  // letter's, so the line was not scrolled to show its end.
  window.setText(Ctl::Constext, "Ж" + std::string(80, '0'));
  const std::vector<int> longLine = inkColumns(drawn());
  ASSERT_FALSE(longLine.empty());
  EXPECT_EQ(longLine.front(), one.front());  // still its beginning
}

TEST_F(WindowDisplay, TheSpeedArrowsStepTheSpeedWithinOneToSeventy) {
  auto& arrows = widget<UpDownArrows>(Ctl::UpDown1);
  const struct {
    std::string before;
    QToolButton* key;
    std::string after;
  } cases[] = {
      {"10", arrows.upKey(), "11"}, {"10", arrows.downKey(), "9"},
      {"70", arrows.upKey(), "70"}, {"1", arrows.downKey(), "1"},
      {"99", arrows.upKey(), "70"}, {" 5", arrows.upKey(), "6"},
  };
  for (const auto& c : cases) {
    window.setText(Ctl::Speed, c.before);
    c.key->click();
    EXPECT_EQ(window.text(Ctl::Speed), c.after) << c.before;
  }
}

TEST_F(WindowDisplay, TheSpeedArrowsGoOnFromTheirPositionWhenTheFieldHoldsNoNumber) {
  auto& arrows = widget<UpDownArrows>(Ctl::UpDown1);
  // The arrows start at position 10.
  EXPECT_EQ(arrows.position(), 10);
  window.setText(Ctl::Speed, "быстро");
  // With no number in the field, up steps from the position, 10, to 11.
  arrows.upKey()->click();
  EXPECT_EQ(window.text(Ctl::Speed), "11");
  window.setText(Ctl::Speed, "25");
  arrows.downKey()->click();
  window.setText(Ctl::Speed, "");
  arrows.downKey()->click();
  // "25" down gives 24 and moves the position there; the empty field then steps from 24 down to
  // 23.
  EXPECT_EQ(window.text(Ctl::Speed), "23");
}

TEST_F(WindowDisplay, TimersStartStopAndRestartTheirCount) {
  QTimer* calendar = window.timerOf(Ctl::Clndr);
  window.setTimerRunning(Ctl::Clndr, true);
  EXPECT_TRUE(calendar->isActive());
  window.setTimerInterval(Ctl::Clndr, 20000);
  EXPECT_EQ(window.timerInterval(Ctl::Clndr), 20000);
  EXPECT_TRUE(calendar->isActive());
  // More than 10000 of the 20000 ms remain, so the running timer restarted its count with the new
  // interval.
  EXPECT_GT(calendar->remainingTime(), 10000);  // counting afresh from the new interval
  window.setTimerRunning(Ctl::Clndr, false);
  EXPECT_FALSE(calendar->isActive());
  window.setTimerInterval(Ctl::Clndr, 50);
  EXPECT_FALSE(calendar->isActive());  // a new interval does not start a stopped timer
}

// Waiting returns once an event has come: here the tick of a fast timer.
TEST_F(WindowDisplay, WaitingForEventsLetsTheTimersTick) {
  // The other timers are stopped, so the first tick can only come from Clndr with its 1 ms
  // interval.
  for (Ctl t : {Ctl::Timer1, Ctl::Quarz, Ctl::Timer2}) window.setTimerRunning(t, false);
  window.setTimerInterval(Ctl::Clndr, 1);
  window.setTimerRunning(Ctl::Clndr, true);
  // processPendingEvents is called at most 1000 times, stopping as soon as any tick has been
  // recorded.
  for (int round = 0; round < 1000 && sink.ticks.empty(); ++round) window.processPendingEvents();
  ASSERT_FALSE(sink.ticks.empty());
  EXPECT_EQ(sink.ticks.front(), Ctl::Clndr);
}

TEST_F(WindowDisplay, DisabledKeysIgnoreClicksAndEnabledOnesReportThem) {
  window.show();
  // K5 starts disabled, so this first click reports nothing.
  QTest::mouseClick(window.widgetOf(Ctl::K5), Qt::LeftButton);
  window.setEnabled(Ctl::K5, true);
  QTest::mouseClick(window.widgetOf(Ctl::K5), Qt::LeftButton);
  QTest::mouseClick(window.widgetOf(Ctl::Exitt), Qt::LeftButton);
  // Only the two clicks on enabled keys are reported, in order.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"Click K5", "Click Exitt"}));
}

TEST_F(WindowDisplay, TheWorkAreaIsTheAvailablePartOfTheWindowsScreen) {
  const QRect available = window.screen()->availableGeometry();
  const WorkArea area = window.workArea();
  // The work area takes its size, not its position, from the available part of the window's
  // screen.
  EXPECT_EQ(area.width, available.width());
  EXPECT_EQ(area.height, available.height());
}

// Leaving from inside a handler hides the window and ends the main loop;
// the window object itself lives on until its owner ends.
TEST_F(WindowDisplay, ClosingHidesTheWindowAndEndsTheMainLoop) {
  window.show();
  // The zero-delay single shot runs closeWindow only after exec has started, as a handler would.
  QTimer::singleShot(0, &window, [this] { window.closeWindow(); });
  // exec returns 0 once closeWindow has ended the loop.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowDisplay, AskingForAControlThatIsNotThereIsAFaultOfTheCode) {
  // Each call names a control the operation does not have (the third SlotEdit, the down state of a
  // display field, a picture or a timer on key K1), and each must throw std::logic_error.
  EXPECT_THROW(window.setText({Ctl::SlotEdit, 3}, "x"), std::logic_error);
  EXPECT_THROW(window.isDown(Ctl::Constext), std::logic_error);
  EXPECT_THROW(window.loadPicture(Ctl::K1, "Graph\\Tablo.bmp"), std::logic_error);
  EXPECT_THROW(window.setTimerRunning(Ctl::K1, true), std::logic_error);
}

}  // namespace
}  // namespace kalvo::test
