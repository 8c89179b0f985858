// Pictures loaded into the window's picture controls: which colour is left
// out, which pictures stay opaque, and what a missing or broken file says.

#include <QDir>
#include <QImageReader>
#include <cstring>

#include "FlatButton.h"
#include "PictureBox.h"
#include "PictureFiles.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

const QColor Key(0xC0, 0x20, 0x20);  // the bottom-left colour
const QColor Ink(0x20, 0x40, 0xA0);

// 8 x 6: the key colour at the bottom-left corner and again at the
// top-right corner; ink everywhere else.
QImage keyedPicture() {
  QImage image = filled(8, 6, Ink);
  image.setPixel(0, 5, Key.rgb());
  image.setPixel(7, 0, Key.rgb());
  return image;
}

// Pixel by pixel at the notebook's own size.
class WindowPictures : public WindowTest {
 protected:
  WindowPictures() : WindowTest(QString(), 1.0) {}

  std::string file(const char* name) const { return (dir.path() / name).string(); }

  QImage shown(Ctl c) const { return widget<PictureBox>(c).picture(); }

  TempGameFolder dir{TempGameFolder::Empty};
};

TEST_F(WindowPictures, TransparentBitmapsLeaveOutTheirBottomLeftColourEverywhere) {
  ASSERT_TRUE(keyedPicture().save(QString::fromStdString(file("board.bmp")), "BMP"));
  const struct {
    Ctl picture;
    bool keyed;
  } cases[] = {{Ctl::Tablo, true}, {Ctl::Mimage, true}, {Ctl::RecIm, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ctlName(c.picture));
    window.loadPicture(c.picture, file("board.bmp"));
    const QImage& image = shown(c.picture);
    ASSERT_EQ(image.size(), QSize(8, 6));
    const int keyAlpha = c.keyed ? 0 : 255;
    EXPECT_EQ(qAlpha(image.pixel(0, 5)), keyAlpha);
    EXPECT_EQ(qAlpha(image.pixel(7, 0)), keyAlpha);
    EXPECT_EQ(QColor(image.pixel(3, 3)), Ink);
    EXPECT_EQ(qAlpha(image.pixel(3, 3)), 255);
  }
}

// Where the picture lands: at the corner, over the whole control, or in
// its middle; the left-out colour lets the window show through.
TEST_F(WindowPictures, EachLookDrawsThePictureInItsPlace) {
  ASSERT_TRUE(keyedPicture().save(QString::fromStdString(file("board.bmp")), "BMP"));
  const auto ink = Ink.rgb();
  const struct {
    Ctl picture;
    QPoint inked, bare;  // bare: nothing drawn there
  } cases[] = {
      {Ctl::Mimage, {3, 3}, {20, 20}},
      {Ctl::Mimage, {3, 3}, {7, 0}},       // the key colour in the top-right corner
      {Ctl::Tablo, {600, 200}, {607, 0}},  // stretched: the key corner grows too
      {Ctl::RecIm, {324, 212}, {1, 1}},    // centred in 648 x 424
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ctlName(c.picture));
    window.loadPicture(c.picture, file("board.bmp"));
    QWidget* box = window.widgetOf(c.picture);
    QImage image(box->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    box->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixel(c.inked), ink);
    EXPECT_EQ(qAlpha(image.pixel(c.bare)), 0);
  }
}

TEST_F(WindowPictures, JpegPicturesStayOpaque) {
  writeJpeg(QString::fromStdString(file("notebook.jpg")), filled(16, 16, Ink), JpegColours::Rgb);
  window.loadPicture(Ctl::Mimage, file("notebook.jpg"));
  const QImage& image = shown(Ctl::Mimage);
  ASSERT_EQ(image.size(), QSize(16, 16));
  EXPECT_FALSE(image.hasAlphaChannel());
}

// In the window's data folder.
TEST_F(WindowPictures, GameFileNamesWithABackslashAreFoundInTheirFolder) {
  QDir(qtPath(gameFolder.path())).mkdir(QStringLiteral("Graph"));
  ASSERT_TRUE(keyedPicture().save(qtPath(gameFolder.path() / "Graph/T1.bmp"), "BMP"));
  NewControl marker;
  marker.id = {Ctl::RateMarker, 1};
  marker.place = {0, 0, 10, 23};
  window.create(marker);
  window.loadPicture(marker.id, "Graph\\T1.bmp");
  EXPECT_EQ(widget<PictureBox>(marker.id).picture().size(), QSize(8, 6));
}

TEST_F(WindowPictures, UnreadablePicturesNameTheFileAndKeepThePictureShown) {
  ASSERT_TRUE(keyedPicture().save(QString::fromStdString(file("board.bmp")), "BMP"));
  writeBytes(QString::fromStdString(file("broken.bmp")), QByteArray("BM this is no bitmap"));
  writeBytes(QString::fromStdString(file("broken._ld")), QByteArray(10, 'x'));
  window.loadPicture(Ctl::Tablo, file("board.bmp"));
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {file("missing.bmp"), "файл не найден"},
      {file("missing.jpg"), "файл не найден"},
      {file("broken.bmp"), "файл повреждён (картинка не читается)."},
      {file("broken._ld"), "файл повреждён (картинка не читается)."},
  };
  for (const auto& c : cases) {
    const std::string error = pictureErrorOf([&] { window.loadPicture(Ctl::Tablo, c.name); });
    EXPECT_EQ(error.rfind("Не удаётся открыть файл " + c.name + ": " + c.reason, 0), 0u) << error;
    EXPECT_EQ(shown(Ctl::Tablo).size(), QSize(8, 6));
  }
  EXPECT_EQ(pictureErrorOf([&] { window.loadGlyph(Ctl::K1, file("missing._ld")); }),
            "Не удаётся открыть файл " + file("missing._ld") +
                ": файл не найден. Верните файл на место или переустановите игру.");
}

TEST_F(WindowPictures, GlyphFilesAreBitmapsWhateverTheirExtension) {
  ASSERT_TRUE(keyedPicture().save(QString::fromStdString(file("Yes._ld")), "BMP"));
  window.loadGlyph(Ctl::Yes, file("Yes._ld"));
  EXPECT_EQ(widget<FlatButton>(Ctl::Yes).glyph().size(), QSize(8, 6));
  EXPECT_EQ(qAlpha(widget<FlatButton>(Ctl::Yes).glyph().pixel(7, 0)), 0);
}

// Bitmaps and PNG pictures are held to their set's place as JPEG pictures
// are, before their pixels take memory: the large set in "@2x" to twice it.
TEST_F(WindowPictures, BitmapsFarLargerThanTheirSetsPlaceAreRefused) {
  QDir(qtPath(dir.path())).mkpath(QStringLiteral("@2x"));
  const struct {
    const char* name;
    int width;
    bool refused;
  } cases[] = {
      {"wide.bmp", 2048, false}, {"wider.bmp", 2049, true},     {"wider._ld", 2049, true},
      {"wide.png", 2049, true},  {"@2x/wide.png", 4096, false}, {"@2x/wider.png", 4097, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QString::fromStdString(file(c.name));
    ASSERT_TRUE(filled(c.width, 2, Ink)
                    .save(path, c.name[std::strlen(c.name) - 1] == 'g' ? "PNG" : "BMP"));
    const std::string error = pictureErrorOf([&] { readPicture(path); });
    const std::string refusal =
        ": картинка слишком велика (" + std::to_string(c.width) + "x2 точек";
    EXPECT_EQ(error.find(refusal) != std::string::npos, c.refused) << error;
    EXPECT_EQ(error.empty(), !c.refused) << error;
  }
}

// A PNG of 16 bits a channel takes 8 bytes a pixel, twice what an ordinary
// picture takes: the large set's largest one loads whole, and one a pixel
// beyond the set's place either way is refused by its size as any other.
TEST_F(WindowPictures, SixteenBitPngsLoadUpToTheLargeSetsPlace) {
  QDir(qtPath(dir.path())).mkpath(QStringLiteral("@2x"));
  const struct {
    QSize size;
    const char* refusal;  // empty: it loads
  } cases[] = {
      {{4096, 3072}, ""},
      {{4097, 1}, "картинка слишком велика (4097x1 точек, а её место не больше 4096x3072)"},
      {{1, 3073}, "картинка слишком велика (1x3073 точек, а её место не больше 4096x3072)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    const QString path = QString::fromStdString(file("@2x/deep.png"));
    QImage deep(c.size, QImage::Format_RGBA64);
    deep.fill(Ink);
    ASSERT_TRUE(deep.save(path, "PNG"));
    ASSERT_EQ(QImageReader(path).imageFormat(), QImage::Format_RGBA64);
    QImage read;
    const std::string error = pictureErrorOf([&] { read = readPicture(path); });
    if (*c.refusal) {
      EXPECT_EQ(error, "Не удаётся открыть файл " + path.toStdString() + ": " + c.refusal +
                           ". Верните файл на место или переустановите игру.");
      continue;
    }
    EXPECT_EQ(error, "");
    ASSERT_EQ(read.size(), c.size);
    EXPECT_EQ(read.pixelColor(4095, 3071), Ink);
  }
}

// Found by fuzzing: a 78-byte bitmap whose header says 29 x -262145 (rows
// from the top) passed the header check and came out 29 x 262145 pixels.
TEST_F(WindowPictures, ABitmapWhoseHeaderHidesItsHeightIsRefused) {
  const QString path = QString::fromStdString(file("lying.bmp"));
  writeBytes(path,
             QByteArray::fromBase64("Qk10AAAI/////zUAAAAoAAAAHQAAAP//+/8BABgAAAAAAEAIAACSoKiOm///"
                                    "IaQA/////////////////////////////////wD/AP8A"));
  const std::string error = pictureErrorOf([&] { readPicture(path); });
  EXPECT_EQ(error.rfind("Не удаётся открыть файл " + path.toStdString() + ": ", 0), 0u) << error;
}

TEST_F(WindowPictures, OnlyJpgNamesAreJpeg) {
  const struct {
    const char* name;
    bool jpeg;
  } cases[] = {{"Graph/Notebook.jpg", true}, {"a.JPG", true},    {"Graph/Tablo.bmp", false},
               {"Graph/K0._ld", false},      {"jpg.bmp", false}, {"x.jpeg", true}};
  for (const auto& c : cases) EXPECT_EQ(isJpegName(QString::fromLatin1(c.name)), c.jpeg) << c.name;
}

}  // namespace
}  // namespace kalvo::test
