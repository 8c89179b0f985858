// Pictures read ahead on a thread of their own and kept once made: the same
// pictures and the same errors as reading them on the spot.

#include <QDir>
#include <QFile>

#include "FlatButton.h"
#include "PictureBox.h"
#include "PictureFiles.h"
#include "PictureStore.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

class ReadAhead : public ::testing::Test {
 protected:
  QString at(const TempGameFolder& dir, const char* name) const {
    return qtPath(dir.path() / name);
  }
  TempGameFolder first{TempGameFolder::Empty}, second{TempGameFolder::Empty};
};

TEST_F(ReadAhead, GivesThePicturesOfTheFilesAsTheyWere) {
  writeJpeg(at(first, "desk.jpg"), filled(40, 30, Qt::red), JpegColours::Rgb);
  writeJpeg(at(first, "card.jpg"), filled(20, 10, Qt::blue), JpegColours::Rgb);
  PictureStore store;
  store.readAhead({at(first, "desk.jpg"), at(first, "card.jpg")});
  EXPECT_EQ(store.read(at(first, "card.jpg")).size(), QSize(20, 10));
  EXPECT_EQ(store.read(at(first, "desk.jpg")).size(), QSize(40, 30));
}

// The thread reads by absolute path: a file of the same name in another
// folder is read from there, never taken for the picture read ahead, and
// another spelling of the same file finds it.
TEST_F(ReadAhead, FindsTheFileTheRequestNames) {
  writeJpeg(at(first, "desk.jpg"), filled(40, 30, Qt::red), JpegColours::Rgb);
  writeJpeg(at(second, "desk.jpg"), filled(8, 6, Qt::blue), JpegColours::Rgb);
  PictureStore store;
  store.readAhead({QDir::current().relativeFilePath(at(first, "desk.jpg"))});
  EXPECT_EQ(store.read(at(second, "desk.jpg")).size(), QSize(8, 6));
  EXPECT_EQ(store.read(qtPath(first.path()) + QStringLiteral("/./desk.jpg")).size(), QSize(40, 30));
}

TEST_F(ReadAhead, AFileThatCannotBeReadGivesTheErrorOfReadingItNow) {
  writeBytes(at(first, "broken.jpg"), QByteArray("not a picture"));
  PictureStore store;
  store.readAhead({at(first, "missing.jpg"), at(first, "broken.jpg")});
  for (const char* name : {"missing.jpg", "broken.jpg"}) {
    const QString path = at(first, name);
    const std::string now = pictureErrorOf([&] { readPicture(path); });
    EXPECT_FALSE(now.empty());
    EXPECT_EQ(pictureErrorOf([&] { store.read(path); }), now) << name;
  }
}

using KeptPictures = WindowTest;

// The board loads its markers at every redraw: once read, a picture comes
// from memory, even when its file has gone since.
TEST_F(KeptPictures, APictureIsReadFromItsFileOnce) {
  const TempGameFolder dir{TempGameFolder::Empty};
  const QString marker = qtPath(dir.path() / "T1.bmp");
  ASSERT_TRUE(filled(10, 23, Qt::yellow).save(marker, "BMP"));
  window.loadPicture(Ctl::Tablo, marker.toStdString());
  ASSERT_TRUE(QFile::remove(marker));
  EXPECT_NO_THROW(window.loadPicture(Ctl::Tablo, marker.toStdString()));
  EXPECT_EQ(widget<PictureBox>(Ctl::Tablo).picture().size(), QSize(10, 23));
}

// A host of a network game may load the same glyph thousands of times: once
// made, a glyph and its disabled look come from memory, even when the file
// has gone since, and the same glyph again leaves the key as it was.
TEST_F(KeptPictures, AGlyphIsMadeFromItsFileOnce) {
  const TempGameFolder dir{TempGameFolder::Empty};
  const std::string cap = (dir.path() / "K._ld").string();
  QImage picture = filled(29, 24, Qt::magenta);
  for (int x = 8; x <= 20; ++x) picture.setPixel(x, 12, qRgb(16, 16, 16));
  ASSERT_TRUE(picture.save(QString::fromStdString(cap), "BMP"));
  window.loadGlyph(Ctl::K1, cap);
  const FlatButton& key = widget<FlatButton>(Ctl::K1);
  const qint64 glyph = key.glyph().cacheKey(), disabled = key.disabledGlyph().cacheKey();
  ASSERT_TRUE(QFile::remove(QString::fromStdString(cap)));
  EXPECT_NO_THROW(window.loadGlyph(Ctl::K1, cap));
  EXPECT_NO_THROW(window.loadGlyph(Ctl::K2, cap));
  EXPECT_EQ(key.glyph().cacheKey(), glyph);
  EXPECT_EQ(key.disabledGlyph().cacheKey(), disabled);
  EXPECT_EQ(widget<FlatButton>(Ctl::K2).glyph().cacheKey(), glyph);
  EXPECT_EQ(widget<FlatButton>(Ctl::K2).disabledGlyph().cacheKey(), disabled);
}

// Names past the bound let the kept ones go: the store never grows past it,
// and the latest is kept.
TEST(PictureStoreBound, KeepsNoMoreThanItsBound) {
  PictureStore store;
  const std::size_t names = 3 * PictureStore::MostKept;
  for (std::size_t i = 0; i < names; ++i) {
    store.keep(QString::number(i), QPixmap(1, 1));
    store.keepGlyph(QString::number(i), {});
    ASSERT_LE(store.kept(), 2 * PictureStore::MostKept);
  }
  EXPECT_NE(store.find(QString::number(names - 1)), nullptr);
  EXPECT_NE(store.findGlyph(QString::number(names - 1)), nullptr);
}

}  // namespace
}  // namespace kalvo::test
