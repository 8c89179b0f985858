// The notebook drawn at any size takes the mouse where it shows its
// controls: through the real window, at the middle of each control of the
// table as the notebook has it, the press lands on that control (on a
// picture, on what the notebook at its own size has over its middle), a key
// is clicked and a field pressed, the pointer resting there lights a key's
// frame, and a screen reader is told a place that holds that point. At three
// quarters of the notebook's size up to two and a half times, and in a
// window wider than 4:3, whose margins are the desk's.

#include <QAccessible>
#include <QTest>
#include <QWindow>

#include <map>

#include "FlatButton.h"
#include "NotebookPage.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

// The panels that lie over the board, one shown at a time with its children.
constexpr Ctl Panels[] = {Ctl::None, Ctl::Panel, Ctl::Saod, Ctl::Rec};

// Where a control lies in the notebook.
QRect notebookPlace(const ControlDesc& d) {
  QPoint corner(d.place.x, d.place.y);
  for (Ctl p = d.parent; p != Ctl::None; p = describe(p).parent)
    corner += QPoint(describe(p).place.x, describe(p).place.y);
  return {corner, QSize(d.place.w, d.place.h)};
}

QPoint notebookMiddle(const ControlDesc& d) {
  const QRect place = notebookPlace(d);
  return place.topLeft() + QPoint(place.width() / 2, place.height() / 2);
}

class ScaledClicks : public WindowTest {
 protected:
  ScaledClicks() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(window.windowHandle(), QPoint(0, 0));  // the pointer comes in
  }

  // Every control can be seen and pressed; only the panel `shown` is up.
  void showEverything(Ctl shown) {
    for (const ControlDesc& d : controlTable()) {
      if (d.kind == Kind::Timer) continue;
      const bool panel = d.kind == Kind::Panel;
      window.setShown(d.id, panel ? d.id == shown : true);
      window.setEnabled(d.id, true);
    }
  }

  // The control of the table that `found` is or lies in.
  std::string holderOf(const QWidget* found) const {
    for (const QWidget* w = found; w; w = w->parentWidget())
      for (const ControlDesc& d : controlTable())
        if (d.kind != Kind::Timer && window.widgetOf(d.id) == w) return std::string(ctlName(d.id));
    return "nothing";
  }

  // The point of the window where the notebook shows `middle`.
  QPoint inWindow(QPoint middle) const {
    const QRect area = window.page()->geometry();
    return area.topLeft() + QPoint(qRound(middle.x() * window.scale()),
                                   qRound(middle.y() * window.scale()));
  }

  // The controls of one panel (or of none) as a click at each middle finds
  // them; what the notebook has there at its own size is kept in `atOwnSize`
  // at the first call and expected at every later one.
  void clickEveryControlOn(Ctl panel) {
    showEverything(panel);
    for (const ControlDesc& d : controlTable()) {
      if (d.kind == Kind::Timer || d.kind == Kind::Panel) continue;
      if (d.parent != panel) continue;
      SCOPED_TRACE(ctlName(d.id));
      QWidget* control = window.widgetOf(d.id);
      // Its corners where the notebook has them, to a pixel.
      const QRect place = notebookPlace(d);
      const QPoint topLeft = control->mapTo(&window, QPoint(0, 0));
      EXPECT_LE((topLeft - inWindow(place.topLeft())).manhattanLength(), 2);
      if (d.fixedHeight) {
        EXPECT_LE((topLeft + QPoint(control->width(), control->height()) -
                   inWindow(place.topLeft() + QPoint(place.width(), place.height())))
                      .manhattanLength(),
                  2);
      }
      const QPoint at = inWindow(notebookMiddle(d));
      const std::string found = holderOf(window.childAt(at));
      const auto [kept, first] = atOwnSize.emplace(d.id, found);
      if (first && d.kind != Kind::Picture) {
        ASSERT_EQ(found, ctlName(d.id));
      }
      ASSERT_EQ(found, kept->second);
      if (found != ctlName(d.id)) continue;  // a picture under others
      const QPoint global = window.mapToGlobal(at);
      QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(reader, nullptr);
      EXPECT_TRUE(reader->rect().contains(global));

      sink.events.clear();
      QTest::mouseMove(window.windowHandle(), at);
      if (auto* key = qobject_cast<FlatButton*>(control)) {
        EXPECT_TRUE(key->underMouse());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(sink.events, std::vector<std::string>{"Click " + std::string(ctlName(d.id))});
      } else if (d.kind == Kind::DisplayField) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        const std::string name(ctlName(d.id));
        EXPECT_EQ(sink.events, (std::vector<std::string>{"MouseDown " + name, "MouseUp " + name}));
      } else if (d.kind == Kind::EditField) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(QApplication::focusWidget(), control);
      }
    }
  }

  std::map<Ctl, std::string> atOwnSize;
};

TEST_F(ScaledClicks, EachClickAtAControlsMiddleReachesIt) {
  const QSize windows[] = {windowAtScale(1),   windowAtScale(0.75), windowAtScale(1.33),
                           windowAtScale(2),   windowAtScale(2.5),  QSize(2400, 1200)};
  for (const QSize size : windows) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    window.resize(size);
    ASSERT_EQ(window.size(), size);
    for (Ctl panel : Panels) clickEveryControlOn(panel);
  }
}

// The margins of a window wider than the notebook are the desk's, and no
// control lies there.
TEST_F(ScaledClicks, AWideWindowHasTheNotebookInTheMiddleAndTheDeskBesideIt) {
  window.resize(2400, 1200);
  EXPECT_EQ(window.scale(), 1200.0 / 768);
  EXPECT_EQ(window.page()->geometry(), QRect(400, 0, 1600, 1200));
  EXPECT_EQ(window.childAt(200, 600), nullptr);
  EXPECT_EQ(window.childAt(2200, 600), nullptr);
  const QImage shot = window.grab(QRect(0, 0, 400, 1200)).toImage();
  EXPECT_EQ(shot.pixel(200, 600), QColor(0x8C, 0x59, 0x33).rgb());
}

}  // namespace
}  // namespace kalvo::test
