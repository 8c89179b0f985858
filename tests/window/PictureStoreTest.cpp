// Pictures read ahead on a thread of their own and kept once made: the same
// pictures and the same errors as reading them on the spot.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "PictureBox.h"
#include "PictureFiles.h"
#include "PictureStore.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

class ReadAhead : public ::testing::Test {
 protected:
  QString at(const QTemporaryDir& dir, const char* name) const {
    return dir.filePath(QString::fromLatin1(name));
  }
  QTemporaryDir first, second;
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
  EXPECT_EQ(store.read(first.path() + QStringLiteral("/./desk.jpg")).size(), QSize(40, 30));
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
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("T1.bmp"));
  ASSERT_TRUE(filled(10, 23, Qt::yellow).save(marker, "BMP"));
  window.loadPicture(Ctl::Tablo, marker.toStdString());
  ASSERT_TRUE(QFile::remove(marker));
  EXPECT_NO_THROW(window.loadPicture(Ctl::Tablo, marker.toStdString()));
  EXPECT_EQ(widget<PictureBox>(Ctl::Tablo).picture().size(), QSize(10, 23));
}

}  // namespace
}  // namespace kalvo::test
