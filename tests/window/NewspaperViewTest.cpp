// The newspaper on the desk: its printed picture until a game opens it, then
// the game's page over it, on the paper, under every control, drawn once per
// change.

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <numbers>

#include "Pictures.h"
#include "QtGeometry.h"
#include "NewspaperPrint.h"
#include "NewspaperView.h"
#include "NotebookPage.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

class DeskNewspaper : public WindowTest {
 protected:
  NewspaperView& view() const { return *window.findChild<NewspaperView*>(); }

  static NewspaperPage page(std::string headline) {
    return {{{0, {110, 110, 110, 110, 110, 110}}, {1, {220, 60, 110, 110, 110, 110}}},
            std::move(headline)};
  }
  QImage shot() {
    window.show();
    return window.grab(view().geometry()).toImage();
  }
};

TEST_F(DeskNewspaper, ShowsItsPrintedPictureUntilAGameOpensIt) {
  EXPECT_TRUE(view().isHidden());
  window.showNewspaper(page("Торги открыты"));
  EXPECT_FALSE(view().isHidden());
  EXPECT_EQ(view().page().headline, "Торги открыты");
}

TEST_F(DeskNewspaper, LiesOnTheDeskUnderEveryControl) {
  const QList<QObject*>& siblings = window.page()->children();
  EXPECT_EQ(siblings.indexOf(&view()), siblings.indexOf(window.widgetOf(Ctl::Mimage)) + 1);
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer || d.parent != Ctl::None || d.id == Ctl::Mimage) continue;
    EXPECT_FALSE(view().geometry().intersects(window.widgetOf(d.id)->geometry())) << ctlName(d.id);
  }
  EXPECT_TRUE(view().testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The window prints over the paper's own headline and chart, never beyond
// the sheet, at the place the background picture has the paper.
TEST_F(DeskNewspaper, PrintsOverThePrintedHeadlineAndChart) {
  namespace sheet = layout::newspaper;
  EXPECT_EQ(sheetToWindow().map(QPointF(0, 0)), QPointF(toQt(sheet::Origin)));
  EXPECT_NEAR(sheetToWindow().map(QPointF(100, 0)).y() - sheet::Origin.y,
              100 * std::sin(sheet::Angle * std::numbers::pi / 180), 1e-9);
  const QPainterPath area = newspaperPrintArea();
  EXPECT_TRUE(area.contains(QRectF(toQt(sheet::Headline))));
  EXPECT_TRUE(area.contains(QRectF(toQt(sheet::Chart))));
  EXPECT_TRUE(
      QRectF(QPointF(0, 0), QSizeF(toQt(sheet::PictureSize))).contains(area.boundingRect()));
}

// Repaints copy the page; only a new page draws it again.
TEST_F(DeskNewspaper, DrawsItsPageOncePerChange) {
  const QImage before = shot();
  window.showNewspaper(page("Торги открыты"));
  const QImage opened = shot();
  EXPECT_NE(opened, before);
  for (int i = 0; i < 3; ++i) window.repaint();
  EXPECT_EQ(shot(), opened);
  EXPECT_EQ(view().printings(), 1);
  window.showNewspaper(page("Курс фирмы АО \"Заря\" умножен вдвое"));
  EXPECT_NE(shot(), opened);
  EXPECT_EQ(view().printings(), 2);
}

// A page from a hostile host may count moves far apart: the chart still runs
// from the left of the plot to its right, as for any two samples, and no
// count of moves overflows on the way.
TEST_F(DeskNewspaper, ChartsMovesFarApartAcrossThePlot) {
  const auto plot = [](Int first, Int last) {
    QImage sheet(400, 300, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    printNewspaper(painter,
                   {{{first, {110, 110, 110, 110, 110, 110}}, {last, {220, 60, 110, 110, 310, 10}}},
                    "Торги открыты"});
    painter.end();
    return sheet.copy(toQt(layout::newspaper::Plot).toAlignedRect());
  };
  constexpr Int least = std::numeric_limits<Int>::min(), most = std::numeric_limits<Int>::max();
  const QImage nearby = plot(0, 1);
  EXPECT_EQ(plot(least, most), nearby);
  EXPECT_EQ(plot(-1, most), nearby);
  EXPECT_EQ(plot(least, 0), nearby);
}

}  // namespace
}  // namespace kalvo::test
