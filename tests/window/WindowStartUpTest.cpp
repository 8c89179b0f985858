// The start-up of the real game from the assembled game folder: every
// picture and glyph it loads is there and readable, and the pictures the
// game loads later too.

#include <QFile>

#include "ClockRandom.h"
#include "FlatButton.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "RealGame.h"

namespace kalvo::test {
namespace {

using WindowStartUp = RealGameTest<ClockRandom>;

TEST_F(WindowStartUp, TheGameFolderHoldsEveryPictureOfTheStartUp) {
  ASSERT_NO_THROW(startUp());
  // In the notebook's pixels, from either set.
  EXPECT_EQ(widget<PictureBox>(Ctl::Mimage).picture().deviceIndependentSize(), QSizeF(1024, 768));
  for (Ctl c : {Ctl::Console, Ctl::Anons, Ctl::Cal}) {
    const QSize size = widget<PictureBox>(c).picture().deviceIndependentSize().toSize();
    EXPECT_FALSE(size.isEmpty()) << ctlName(c);
    EXPECT_LE(size.width(), describe(c).place.w) << ctlName(c);
    EXPECT_LE(size.height(), describe(c).place.h) << ctlName(c);
  }
  for (int firm = 1; firm <= 6; ++firm)
    EXPECT_NE(window.widgetOf({Ctl::RateMarker, firm}), nullptr) << firm;
}

// Key caps are two pixels narrower and lower than their keys.
TEST_F(WindowStartUp, EveryKeyCapFitsItsKey) {
  ASSERT_NO_THROW(startUp());
  std::vector<Ctl> keys(consoleGlyphKeys().begin(), consoleGlyphKeys().end());
  keys.insert(keys.end(), calculatorGlyphKeys().begin(), calculatorGlyphKeys().end());
  for (Ctl key : keys) {
    SCOPED_TRACE(ctlName(key));
    const QImage& glyph = widget<FlatButton>(key).glyph();
    const QSize size = glyph.deviceIndependentSize().toSize();
    const Rect place = describe(key).place;
    EXPECT_LE(size.width(), place.w);
    EXPECT_GE(size.width(), place.w - 2);
    EXPECT_EQ(size.height(), 24);
    EXPECT_EQ(qAlpha(glyph.pixel(0, glyph.height() - 1)), 0);
  }
}

TEST_F(WindowStartUp, ThePicturesOfLaterStepsAreThereToo) {
  NewControl marker;
  marker.id = {Ctl::RateMarker, 1};
  marker.place = {0, 0, 10, 23};
  window.create(marker);
  const struct {
    Control c;
    const char* file;
  } cases[] = {{Ctl::Tablo, "Graph\\Tablo.bmp"},
               {{Ctl::RateMarker, 1}, "Graph\\T0.bmp"},
               {{Ctl::RateMarker, 1}, "Graph\\T1.bmp"},
               {Ctl::SaodIm, "Graph\\Saod.jpg"},
               {Ctl::RecIm, "Graph\\End.jpg"}};
  for (const auto& c : cases) {
    EXPECT_NO_THROW(window.loadPicture(c.c, c.file)) << c.file;
    EXPECT_FALSE(widget<PictureBox>(c.c).picture().isNull()) << c.file;
  }
}

// The pointer, the icon and the Back glyph travel inside the program.
TEST_F(WindowStartUp, ThePicturesOfTheProgramAreBuiltIn) {
  const struct {
    const char* resource;
    const char* source;
  } files[] = {{":/program/Cursor.png", KALVO_ASSETS_DIR "/program/Cursor.png"},
               {":/program/Icon.png", KALVO_ASSETS_DIR "/program/Icon.png"},
               {":/program/Back.bmp", KALVO_ASSETS_DIR "/program/Back.bmp"}};
  for (const auto& f : files)
    EXPECT_TRUE(QFile::exists(QString::fromLatin1(f.resource))) << f.source;
  const QCursor pointer = gameCursor();
  EXPECT_EQ(pointer.shape(), Qt::BitmapCursor);
  EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32));
  EXPECT_EQ(pointer.hotSpot(), QPoint(0, 0));
  EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(widget<FlatButton>(Ctl::Back).glyph().deviceIndependentSize(), QSizeF(25, 28));
  EXPECT_FALSE(window.windowIcon().isNull());
}

}  // namespace
}  // namespace kalvo::test
