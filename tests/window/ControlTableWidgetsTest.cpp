// The control table built into widgets: names, kinds, places, parents,
// hints, pointers, first states, stacking and the window itself.

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QTimer>

#include <set>

#include "BevelPanel.h"
#include "DisplayField.h"
#include "FlatButton.h"
#include "NotebookPage.h"
#include "PictureBox.h"
#include "QtText.h"
#include "UpDownArrows.h"
#include "WindowPlacement.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

using WindowControlTable = WindowTest;

// Widgets and timers are found by object name, which is the control's table name.
QString nameOf(const ControlDesc& d) { return toQt(ctlName(d.id)); }

// A set, so comparisons below ignore order and duplicates.
std::set<std::string> namesOf(std::initializer_list<Ctl> ids) {
  std::set<std::string> names;
  for (Ctl id : ids) names.emplace(ctlName(id));
  return names;
}

// The position of a control among the children of its parent: later ones
// are drawn above earlier ones.
qsizetype stackPlace(const QWidget* w) { return w->parentWidget()->children().indexOf(w); }

// Timers are QTimer children rather than widgets, so they are found and matched separately; every
// other row must name exactly one widget, the same one the window hands out for its id.
TEST_F(WindowControlTable, EveryRowHasOneWidgetOrTimerOfItsName) {
  for (const ControlDesc& d : controlTable()) {
    SCOPED_TRACE(ctlName(d.id));
    if (d.kind == Kind::Timer) {
      EXPECT_EQ(window.findChildren<QTimer*>(nameOf(d)).size(), 1);
      EXPECT_EQ(window.timerOf(d.id), window.findChild<QTimer*>(nameOf(d)));
      continue;
    }
    const QList<QWidget*> named = window.findChildren<QWidget*>(nameOf(d));
    // ASSERT rather than EXPECT, so front() is never reached on an empty list.
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named.front(), window.widgetOf(d.id));
  }
}

// An edit field must be a QLineEdit that is neither a DisplayField nor read-only, so a display
// field cannot pass as an edit field. The final return covers a value outside the listed kinds.
TEST_F(WindowControlTable, EachKindBecomesItsWidget) {
  const auto kindMatches = [](Kind kind, QWidget* w) {
    switch (kind) {
      case Kind::Picture: return qobject_cast<PictureBox*>(w) != nullptr;
      case Kind::FlatButton: return qobject_cast<FlatButton*>(w) != nullptr;
      case Kind::DisplayField: return qobject_cast<DisplayField*>(w) != nullptr;
      case Kind::EditField:
        return qobject_cast<QLineEdit*>(w) && !qobject_cast<DisplayField*>(w) &&
               !static_cast<QLineEdit*>(w)->isReadOnly();
      case Kind::Label: return qobject_cast<QLabel*>(w) != nullptr;
      case Kind::Panel: return qobject_cast<BevelPanel*>(w) != nullptr;
      case Kind::UpDown: return qobject_cast<UpDownArrows*>(w) != nullptr;
      case Kind::Timer: return false;
    }
    return false;
  };
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) continue;
    EXPECT_TRUE(kindMatches(d.kind, window.widgetOf(d.id))) << ctlName(d.id);
  }
}

// In the notebook's pixels, and on the screen at the window's scale.
TEST_F(WindowControlTable, PlacesSizesAndParentsFollowTheTable) {
  const NotebookPage& page = *window.page();
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) continue;
    SCOPED_TRACE(ctlName(d.id));
    QWidget* w = window.widgetOf(d.id);
    // A row with no parent lies directly on the notebook page.
    const QWidget* parent = d.parent == Ctl::None ? window.page() : window.widgetOf(d.parent);
    EXPECT_EQ(w->parentWidget(), parent);
    // Places are read back in the notebook's own pixels, before scaling.
    const QRect place = page.placeOf(w);
    EXPECT_EQ(place.x(), d.place.x);
    EXPECT_EQ(place.y(), d.place.y);
    EXPECT_EQ(place.width(), d.place.w);
    // A row without a fixed height takes the line height of its notebook font, so the table's h is
    // ignored for it.
    const int height = d.fixedHeight ? d.place.h : QFontMetrics(page.notebookFont(w)).height();
    EXPECT_EQ(place.height(), height);
    // The real geometry is the notebook place, taken relative to the parent's origin and
    // multiplied by the window's scale.
    EXPECT_EQ(w->geometry(), scaledPlace(place, page.originOf(parent), window.scale()));
  }
}

// Pontomon has no fixed height, so its height comes only from its font; the last check makes sure
// that font gives it a visible height.
TEST_F(WindowControlTable, TheCurrencySwitchIsAsHighAsItsFont) {
  const QWidget& field = widget<DisplayField>(Ctl::Pontomon);
  const NotebookPage& page = *window.page();
  EXPECT_FALSE(describe(Ctl::Pontomon).fixedHeight);
  EXPECT_EQ(page.placeOf(&field).height(), QFontMetrics(page.notebookFont(&field)).height());
  EXPECT_GT(field.height(), 0);
}

TEST_F(WindowControlTable, OnlyTheTenKeysWithHintsShowOne) {
  std::set<std::string> hinted;
  // Every widget in the window is searched, not only the table rows, so a stray hint on any widget
  // fails the test.
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (!w->toolTip().isEmpty()) hinted.insert(w->objectName().toStdString());
  EXPECT_EQ(hinted, namesOf({Ctl::Onn, Ctl::Calcon, Ctl::Trans, Ctl::Rst, Ctl::Next, Ctl::Mute,
                             Ctl::Help, Ctl::Cucumber, Ctl::Save, Ctl::Exitt}));
  // A key with a keyboard shortcut names it after the hint.
  for (const ControlDesc& d : controlTable())
    if (!d.hint.empty()) {
      // startsWith, because a shortcut may follow the hint, as in the save key's "(Ctrl+S)".
      EXPECT_TRUE(window.widgetOf(d.id)->toolTip().startsWith(toQt(d.hint))) << ctlName(d.id);
    }
}

TEST_F(WindowControlTable, TheSaveHintHasOneBackslash) {
  EXPECT_EQ(window.widgetOf(Ctl::Save)->toolTip(),
            QStringLiteral(u"Загрузить\\Сохранить (Ctrl+S)"));
  // The literal's "\\" is a single character, so the full text holds exactly one.
  EXPECT_EQ(window.widgetOf(Ctl::Save)->toolTip().count(QLatin1Char('\\')), 1);
}

// Only the load/save key starts nameless: its caption, set when the panel
// opens, names it.
TEST_F(WindowControlTable, EveryWidgetHasItsRussianAccessibleName) {
  std::set<std::string> nameless;
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) continue;
    // Each widget's accessible name must equal what accessibleName derives from its row.
    const QString name = window.widgetOf(d.id)->accessibleName();
    EXPECT_EQ(name, toQt(accessibleName(d))) << ctlName(d.id);
    if (name.isEmpty()) nameless.emplace(ctlName(d.id));
  }
  EXPECT_EQ(nameless, namesOf({Ctl::SaodChange}));
}

// A screen reader hears what each control shows as soon as the window is
// built, not only after the game's first text: the records places' "-"
// too, beside their name. Asked as the reader asks, through the accessible
// interface. Pictures and arrows show no text, and a panel's caption lies
// under what lies on it (the records table's under its picture).
TEST_F(WindowControlTable, EveryControlTellsScreenReadersWhatItShowsFromTheStart) {
  // These kinds are skipped, as are controls whose text is still empty at start-up.
  const std::set<Kind> textless = {Kind::Timer, Kind::Picture, Kind::UpDown, Kind::Panel};
  std::set<std::string> telling;
  for (const ControlDesc& d : controlTable()) {
    if (textless.contains(d.kind)) continue;
    const QString shown = toQt(window.text(d.id));
    if (shown.isEmpty()) continue;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window.widgetOf(d.id));
    ASSERT_NE(reader, nullptr) << ctlName(d.id);
    // The shown text counts as heard when it is the accessible name, the value or the description,
    // whichever the widget's interface uses.
    const QStringList heard = {reader->text(QAccessible::Name), reader->text(QAccessible::Value),
                               reader->text(QAccessible::Description)};
    EXPECT_TRUE(heard.contains(shown)) << ctlName(d.id) << " shows " << shown.toStdString()
                                       << ", heard: " << heard.join(" | ").toStdString();
    telling.emplace(ctlName(d.id));
  }
  // Exactly these nine show text at start-up. The records lines carry "-" as their description,
  // beside the shared name "Рекорд", as Rec3 shows below.
  EXPECT_EQ(telling, namesOf({Ctl::Label1, Ctl::Label2, Ctl::Ma, Ctl::Speed, Ctl::Rec1, Ctl::Rec2,
                              Ctl::Rec3, Ctl::Rec4, Ctl::Rec5}));
  QAccessibleInterface* place = QAccessible::queryAccessibleInterface(window.widgetOf(Ctl::Rec3));
  EXPECT_EQ(place->text(QAccessible::Name), QStringLiteral(u"Рекорд"));
  EXPECT_EQ(place->text(QAccessible::Description), QStringLiteral("-"));
}

// Right after start-up only the start keys and the firm buttons can be
// pressed: enabled, and not hidden on the way up to the window.
TEST_F(WindowControlTable, AtFirstOnlyTheStartKeysAndFirmButtonsCanBePressed) {
  std::vector<Ctl> keys(consoleGlyphKeys().begin(), consoleGlyphKeys().end());
  keys.insert(keys.end(), calculatorGlyphKeys().begin(), calculatorGlyphKeys().end());
  keys.push_back(Ctl::Mute);
  // Each of the six firms adds its button together with its rate and holding fields.
  for (int firm = 1; firm <= 6; ++firm)
    keys.insert(keys.end(), {firmButton(firm), rateField(firm), holdingField(firm)});
  std::set<std::string> pressable;
  for (Ctl key : keys) {
    const QWidget* w = window.widgetOf(key);
    // isVisibleTo follows the chain of parents up to the window, so a key on a hidden panel counts
    // as not pressable even if it is shown itself.
    if (w->isEnabled() && w->isVisibleTo(&window)) pressable.emplace(ctlName(key));
  }
  EXPECT_EQ(pressable, namesOf({Ctl::Onn, Ctl::Calcon, Ctl::Trans, Ctl::Help, Ctl::Save,
                                Ctl::Exitt, Ctl::Fir1, Ctl::Fir2, Ctl::Fir3, Ctl::Fir4,
                                Ctl::Fir5, Ctl::Fir6}));
}

TEST_F(WindowControlTable, AtFirstTheseKeysAreDisabled) {
  // These keys are disabled but still shown; the pressable test above cannot tell those two apart.
  for (Ctl key : {Ctl::K0, Ctl::K1, Ctl::K2, Ctl::K3, Ctl::K4, Ctl::K5, Ctl::K6, Ctl::K7, Ctl::K8,
                  Ctl::K9, Ctl::Yes, Ctl::No, Ctl::Rst, Ctl::Next, Ctl::Mute, Ctl::Cucumber}) {
    EXPECT_FALSE(window.isEnabled(key)) << ctlName(key);
    EXPECT_TRUE(window.isShown(key)) << ctlName(key);
  }
}

TEST_F(WindowControlTable, AtFirstTheseControlsAreHidden) {
  std::set<std::string> hidden;
  for (const ControlDesc& d : controlTable())
    if (d.kind != Kind::Timer && !window.isShown(d.id)) hidden.emplace(ctlName(d.id));
  // This list holds hidden controls only, not their children: a child of a hidden panel that is
  // shown itself is absent from it.
  EXPECT_EQ(hidden, namesOf({Ctl::Cal, Ctl::Anons, Ctl::LCD, Ctl::Mon, Ctl::C0, Ctl::C1, Ctl::C2,
                             Ctl::C3, Ctl::C4, Ctl::C5, Ctl::C6, Ctl::C7, Ctl::C8, Ctl::C9,
                             Ctl::Cc, Ctl::Cp, Ctl::Cm, Ctl::Cu, Ctl::Cd, Ctl::Cr, Ctl::Firm1,
                             Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4, Ctl::Panel, Ctl::Saod,
                             Ctl::Rec}));
}

TEST_F(WindowControlTable, EnabledAndShownFollowTheTable) {
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) continue;
    EXPECT_EQ(window.isEnabled(d.id), d.enabled) << ctlName(d.id);
    EXPECT_EQ(window.isShown(d.id), d.shown) << ctlName(d.id);
  }
}

// stackPlace is the widget's index among its parent's children. For each parent, a row's widget
// must have a higher index than the previous row with the same parent, so the table order is the
// drawing order.
TEST_F(WindowControlTable, LaterRowsLieAboveEarlierSiblings) {
  std::map<const QWidget*, qsizetype> lastPlace;
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) continue;
    const QWidget* w = window.widgetOf(d.id);
    const qsizetype place = stackPlace(w);
    const auto previous = lastPlace.find(w->parentWidget());
    if (previous != lastPlace.end()) {
      EXPECT_GT(place, previous->second) << ctlName(d.id);
    }
    lastPlace[w->parentWidget()] = place;
  }
}

// Pairs that overlap on purpose; below must come earlier among the siblings than above.
TEST_F(WindowControlTable, NamedOverlapsAreStackedAsDesigned) {
  const struct {
    Ctl below, above;
  } cases[] = {
      {Ctl::Constext, Ctl::Mon},  // the money covers the end of the console line
      {Ctl::Saod, Ctl::Rec},      // the records hide the save panel
      {Ctl::Mimage, Ctl::Console}, {Ctl::Tablo, Ctl::Fir1},  {Ctl::Anons, Ctl::Firm1},
      {Ctl::Time, Ctl::Pontomon},  {Ctl::SaodIm, Ctl::Back}, {Ctl::RecIm, Ctl::Rec1},
  };
  for (const auto& c : cases)
    EXPECT_LT(stackPlace(window.widgetOf(c.below)), stackPlace(window.widgetOf(c.above)))
        << ctlName(c.below) << " under " << ctlName(c.above);
}

TEST_F(WindowControlTable, TextFieldsLieAbovePicturesAndButtons) {
  // The starting values make the check pass when no top-level picture or no display field exists:
  // -1 is below any index, and 1 << 30 is above any.
  qsizetype highestPicture = -1, lowestField = 1 << 30;
  for (const ControlDesc& d : controlTable()) {
    // Only controls lying directly on the page are compared, since stacking order is per parent.
    if (d.parent != Ctl::None || d.kind == Kind::Timer) continue;
    const qsizetype place = stackPlace(window.widgetOf(d.id));
    if (d.kind == Kind::Picture || d.kind == Kind::FlatButton)
      highestPicture = std::max(highestPicture, place);
    if (d.kind == Kind::DisplayField) lowestField = std::min(lowestField, place);
  }
  EXPECT_LT(highestPicture, lowestField);
}

TEST_F(WindowControlTable, PointersFollowTheTable) {
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) continue;
    SCOPED_TRACE(ctlName(d.id));
    const QWidget* w = window.widgetOf(d.id);
    // Qt sets WA_SetCursor only when a widget has its own cursor, so Inherit means the widget must
    // not have one.
    const bool ownPointer = w->testAttribute(Qt::WA_SetCursor);
    switch (d.pointer) {
      case Pointer::Inherit: EXPECT_FALSE(ownPointer); break;
      // Game takes the window's own cursor shape, whatever that shape is.
      case Pointer::Game: EXPECT_EQ(w->cursor().shape(), window.cursor().shape()); break;
      case Pointer::Hand: EXPECT_EQ(w->cursor().shape(), Qt::PointingHandCursor); break;
      case Pointer::HelpPointer: EXPECT_EQ(w->cursor().shape(), Qt::WhatsThisCursor); break;
      case Pointer::Cross: EXPECT_EQ(w->cursor().shape(), Qt::CrossCursor); break;
      case Pointer::Text: EXPECT_EQ(w->cursor().shape(), Qt::IBeamCursor); break;
    }
    if (d.pointer != Pointer::Inherit) {
      EXPECT_TRUE(ownPointer);
    }
  }
}

TEST_F(WindowControlTable, TimersStartWithTheirIntervalAndState) {
  const struct {
    Ctl timer;
    int interval;
    bool running;
  } cases[] = {{Ctl::Timer1, 4000, true},
               {Ctl::Quarz, 2500, true},
               {Ctl::Timer2, 100, true},
               {Ctl::Clndr, 100, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(window.timerInterval(c.timer), c.interval) << ctlName(c.timer);
    EXPECT_EQ(window.timerOf(c.timer)->isActive(), c.running) << ctlName(c.timer);
  }
}

TEST_F(WindowControlTable, TheWindowIsAnOrdinarySilverWindowTitledKalvo2) {
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Masking with WindowType_Mask leaves the window type, which must be a plain Qt::Window, not a
  // dialog or tool window.
  EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Window);
  EXPECT_EQ(window.size(), windowAtScale(testScale()));
  // 768x576 is the least size, whatever scale the window opens at.
  EXPECT_EQ(window.minimumSize(), QSize(768, 576));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Kalvo 2"));
  // The notebook's page is silver where no picture covers it; the window
  // round it is the desk.
  EXPECT_EQ(window.page()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_TRUE(window.page()->autoFillBackground());
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x8C, 0x59, 0x33));
  const QString family = window.font().family();
  // The family is accepted as MS Sans Serif itself or as any substitute registered for it, matched
  // without regard to case.
  const QStringList substitutes = QFont::substitutes(QStringLiteral("MS Sans Serif"));
  EXPECT_TRUE(family == QStringLiteral("MS Sans Serif") ||
              substitutes.contains(family, Qt::CaseInsensitive))
      << family.toStdString();
  EXPECT_EQ(window.font().pixelSize(), 11);
  // Opened in the middle of the work area where it has room, at its top
  // where it has not.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(window.pos(), placeInWorkArea(area, window.size()));
  // The vertical centre is checked only when the work area is tall enough; within 1 pixel allows
  // for an odd difference in height.
  if (area.height() >= window.height()) {
    EXPECT_NEAR(window.geometry().center().y(), area.center().y(), 1);
  }
}

TEST_F(WindowControlTable, FontsAndColoursFollowTheTable) {
  const struct {
    Ctl id;
    int pixelSize;
    bool bold, italic;
    QColor colour;
  } cases[] = {
      {Ctl::Constext, 15, true, false, Qt::black},     // Impact's substitute is bold
      {Ctl::Whomove, 9, false, false, Qt::black},
      {Ctl::Con, 11, false, true, QColor(0xFF, 0, 0)},
      {Ctl::Time, 13, false, false, QColor(0xFF, 0xFF, 0)},
      {Ctl::Do1, 11, true, true, Qt::black},
      {Ctl::RecMan, 24, true, true, QColor(0xFF, 0, 0)},
      {Ctl::Rec1, 19, true, false, QColor(0xFF, 0xFF, 0)},
      {Ctl::Rec2, 19, true, false, QColor(0xFF, 0xFF, 0xFF)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ctlName(c.id));
    const QWidget* w = window.widgetOf(c.id);
    // The notebook font holds the table's size unscaled. The real font is that size times the
    // scale, so 15 becomes 30 at a scale of 2.0.
    EXPECT_EQ(window.page()->notebookFont(w).pixelSize(), c.pixelSize);
    EXPECT_EQ(pixelsOf(w->font()), c.pixelSize * window.scale());
    EXPECT_EQ(w->font().bold(), c.bold);
    EXPECT_EQ(w->font().italic(), c.italic);
    // The colour is read where each kind draws its text: a flat button's caption colour, a line
    // edit's Text role, otherwise the WindowText role.
    if (auto* button = qobject_cast<const FlatButton*>(w))
      EXPECT_EQ(button->captionColour(), c.colour);
    else if (qobject_cast<const QLineEdit*>(w))
      EXPECT_EQ(w->palette().color(QPalette::Text), c.colour);
    else
      EXPECT_EQ(w->palette().color(QPalette::WindowText), c.colour);
  }
  EXPECT_EQ(widget<DisplayField>(Ctl::Constext).palette().color(QPalette::Base),
            QColor(0, 0xFF, 0));
  EXPECT_EQ(widget<BevelPanel>(Ctl::Rec).palette().color(QPalette::Window),
            QColor(0, 0x80, 0x80));
  // The bevel width is compared as written, without scaling.
  EXPECT_EQ(widget<BevelPanel>(Ctl::Panel).bevelWidth(), 2);
}

}  // namespace
}  // namespace kalvo::test
