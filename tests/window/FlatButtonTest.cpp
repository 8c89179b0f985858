// The flat keys: the see-through glyph colour and the embossed look of a
// disabled key (their groups are held with the other displays).

#include <QTest>

#include "FlatButton.h"
#include "Glyphs.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

const QColor KeyColour(0xFF, 0x00, 0xFF);  // the corners around a key cap
const QColor FaceColour(0xE0, 0xE0, 0xD8);
const QColor Symbol(0x10, 0x10, 0x10);

// A key cap as the glyph files draw one: magenta corners, a light face, and
// a dark bar as the symbol in rows 10..13, columns 8..20.
QImage keyCap() {
  QImage cap = filled(29, 24, KeyColour);
  for (int y = 1; y < 23; ++y)
    for (int x = 1; x < 28; ++x) cap.setPixel(x, y, FaceColour.rgb());
  for (int y = 10; y <= 13; ++y)
    for (int x = 8; x <= 20; ++x) cap.setPixel(x, y, Symbol.rgb());
  return cap;
}

bool inSymbol(int x, int y) { return x >= 8 && x <= 20 && y >= 10 && y <= 13; }

// Pixel by pixel at the notebook's own size.
class WindowFlatButton : public WindowTest {
 protected:
  WindowFlatButton() : WindowTest(QString(), 1.0) {}

  // Loads the key cap as the glyph of `key`, through a glyph file.
  void loadKeyCap(Ctl key) {
    const QString file = qtPath(dir.path() / "K._ld");
    ASSERT_TRUE(keyCap().save(file, "BMP"));
    window.loadGlyph(key, file.toStdString());
  }

  TempGameFolder dir{TempGameFolder::Empty};
};

// The mean grey of a key's face as the window shows it, its frame left out.
int faceGrey(MainWindow& window, Ctl key) {
  const QWidget* w = window.widgetOf(key);
  const QRect face(w->mapTo(&window, QPoint(0, 0)), w->size());
  const QImage shot = window.grab(face.adjusted(3, 3, -3, -3)).toImage();
  long long sum = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) sum += qGray(shot.pixel(x, y));
  return static_cast<int>(sum / (static_cast<long long>(shot.width()) * shot.height()));
}

// A firm kept down is seen across the table: its whole face is in shade,
// not only framed by a thin line.
TEST_F(WindowFlatButton, AFirmKeptDownHasAShadedFace) {
  window.show();
  const int up = faceGrey(window, Ctl::Fir2);
  window.setDown(Ctl::Fir2, true);
  const int down = faceGrey(window, Ctl::Fir2);
  EXPECT_LT(down, up - 40) << "up " << up << ", down " << down;
  window.setDown(Ctl::Fir2, false);
  EXPECT_EQ(faceGrey(window, Ctl::Fir2), up);
}

TEST_F(WindowFlatButton, AGlyphLeavesOutTheColourOfItsBottomLeftPixel) {
  loadKeyCap(Ctl::K7);
  const QImage& glyph = widget<FlatButton>(Ctl::K7).glyph();
  ASSERT_EQ(glyph.size(), QSize(29, 24));
  const struct {
    int x, y, alpha;
    QColor colour;
  } pixels[] = {{0, 23, 0, {}},          {0, 0, 0, {}},         {28, 0, 0, {}},
                {5, 5, 255, FaceColour}, {10, 11, 255, Symbol}, {27, 22, 255, FaceColour}};
  for (const auto& p : pixels) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(qAlpha(glyph.pixel(p.x, p.y)), p.alpha);
    if (p.alpha) {
      EXPECT_EQ(QColor(glyph.pixel(p.x, p.y)), p.colour);
    }
  }
}

// Of a disabled key only the symbol stays: grey, with a white edge one pixel
// to the lower right; the face and the corners are gone.
TEST_F(WindowFlatButton, ADisabledGlyphKeepsOnlyTheDarkStrokesEmbossed) {
  loadKeyCap(Ctl::K7);
  const QImage& embossed = widget<FlatButton>(Ctl::K7).disabledGlyph();
  ASSERT_EQ(embossed.size(), QSize(30, 25));
  for (int y = 0; y < embossed.height(); ++y)
    for (int x = 0; x < embossed.width(); ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const QRgb px = embossed.pixel(x, y);
      if (inSymbol(x, y))
        EXPECT_EQ(px, qRgb(0x80, 0x80, 0x80));
      else if (inSymbol(x - 1, y - 1))
        EXPECT_EQ(px, qRgb(0xFF, 0xFF, 0xFF));
      else
        EXPECT_EQ(qAlpha(px), 0);
    }
}

TEST_F(WindowFlatButton, DarkStrokesAreVisiblePixelsBelowHalfBrightness) {
  const struct {
    QRgb pixel;
    bool dark;
  } cases[] = {{qRgb(0, 0, 0), true},          {qRgb(0x70, 0x70, 0x70), true},
               {qRgb(0x90, 0x90, 0x90), false}, {qRgb(0xFF, 0xFF, 0xFF), false},
               {qRgb(0xFF, 0x00, 0x00), true},  {qRgba(0, 0, 0, 0), false},
               {qRgb(0x00, 0xFF, 0x00), false}};
  for (const auto& c : cases) EXPECT_EQ(isDarkStroke(c.pixel), c.dark) << std::hex << c.pixel;
}

// What the key draws: the whole cap while enabled, only the embossed symbol
// while disabled, the picture below showing through everywhere else.
TEST_F(WindowFlatButton, AKeyDrawsItsCapWhenEnabledAndTheEmbossedSymbolWhenDisabled) {
  loadKeyCap(Ctl::K7);
  auto& key = widget<FlatButton>(Ctl::K7);
  const auto drawn = [&key] {
    QImage image(key.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    key.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  };
  // The cap lies centred in the 31 x 26 key: one pixel in from each side.
  window.setEnabled(Ctl::K7, true);
  const QImage enabled = drawn();
  EXPECT_EQ(QColor(enabled.pixel(1 + 5, 1 + 5)), FaceColour);
  EXPECT_EQ(QColor(enabled.pixel(1 + 10, 1 + 11)), Symbol);
  EXPECT_EQ(qAlpha(enabled.pixel(1, 1)), 0);  // a magenta corner
  window.setEnabled(Ctl::K7, false);
  const QImage disabled = drawn();
  EXPECT_EQ(qAlpha(disabled.pixel(1 + 5, 1 + 5)), 0);
  EXPECT_EQ(disabled.pixel(1 + 10, 1 + 11), qRgb(0x80, 0x80, 0x80));
  EXPECT_EQ(disabled.pixel(1 + 21, 1 + 14), qRgb(0xFF, 0xFF, 0xFF));
}

// Each stroke of the caption is drawn grey, its white copy one pixel to the
// lower right shows only where no stroke covers it.
TEST_F(WindowFlatButton, ADisabledCaptionIsGreyWithAWhiteEdge) {
  window.setText(Ctl::Cur1, "888");
  auto& rate = widget<FlatButton>(Ctl::Cur1);
  ASSERT_FALSE(rate.isEnabled());
  QImage image(rate.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  rate.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  const QRgb grey = qRgb(0x80, 0x80, 0x80), white = qRgb(0xFF, 0xFF, 0xFF);
  const auto at = [&image](int x, int y) {
    return image.rect().contains(x, y) ? image.pixel(x, y) : qRgba(0, 0, 0, 0);
  };
  int greys = 0, whites = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const QRgb px = at(x, y);
      if (px == grey) {
        ++greys;
        EXPECT_TRUE(at(x + 1, y + 1) == grey || at(x + 1, y + 1) == white);
      } else if (px == white) {
        ++whites;
        EXPECT_EQ(at(x - 1, y - 1), grey);
      } else {
        EXPECT_EQ(qAlpha(px), 0);
      }
    }
  EXPECT_GT(greys, 10);
  EXPECT_GT(whites, 10);
}

// The frame: none at rest, raised while the pointer is over an enabled key,
// sunken while the key is down; a disabled key shows none even under the
// pointer.
TEST_F(WindowFlatButton, TheFrameShowsTheKeysState) {
  const QRgb light = qRgb(0xFF, 0xFF, 0xFF), shadow = qRgb(0x80, 0x80, 0x80);
  const struct {
    const char* state;
    bool enabled, underPointer, down;
    QRgb topLeft, bottomRight;  // 0: nothing drawn
  } cases[] = {
      {"at rest", true, false, false, 0, 0},
      {"pointer over it", true, true, false, light, shadow},
      {"down", true, false, true, shadow, light},
      {"down, pointer over it", true, true, true, shadow, light},
      {"disabled, pointer over it", false, true, false, 0, 0},
  };
  auto& firm = widget<FlatButton>(Ctl::Fir2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    firm.setEnabled(c.enabled);
    firm.setAttribute(Qt::WA_UnderMouse, c.underPointer);
    window.setDown(Ctl::Fir2, c.down);
    QImage image(firm.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    firm.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto drawn = [&image](int x, int y) {
      const QRgb px = image.pixel(x, y);
      return qAlpha(px) == 0 ? QRgb(0) : px;
    };
    const int right = firm.width() - 1, bottom = firm.height() - 1;
    EXPECT_EQ(drawn(0, 0), c.topLeft);
    EXPECT_EQ(drawn(right / 2, 0), c.topLeft);
    EXPECT_EQ(drawn(0, bottom / 2), c.topLeft);
    EXPECT_EQ(drawn(right, bottom), c.bottomRight);
    EXPECT_EQ(drawn(right / 2, bottom), c.bottomRight);
    EXPECT_EQ(drawn(right, bottom / 2), c.bottomRight);
  }
}

}  // namespace
}  // namespace kalvo::test
