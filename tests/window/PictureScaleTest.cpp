// The large picture set for screens of high density: when the window takes
// it, where its files lie, how its pictures keep their places, and that the
// game folder has a large twin of every picture.

#include <QDir>
#include <QDirIterator>
#include <QImageReader>

#include "FlatButton.h"
#include "GameFolders.h"
#include "NotebookScale.h"
#include "PictureBox.h"
#include "PictureScale.h"
#include "RealGame.h"

namespace kalvo::test {
namespace {

// The notebook's scale times the screen's device pixel ratio.
TEST(PictureScale, TheLargeSetAboveOneAndAQuarterScreenPixelsAPicturePixel) {
  const struct {
    qreal ratio;
    int scale;
  } cases[] = {{0.75, 1}, {1.0, 1}, {1.25, 1}, {1.26, 2}, {1.5, 2}, {2.0, 2}, {3.0, 2}};
  for (const auto& c : cases) EXPECT_EQ(pictureScaleFor(c.ratio), c.scale) << c.ratio;
}

TEST(PictureScale, LargePicturesLieInTheirOwnFolderAsJpegOrPng) {
  const struct {
    const char* standard;
    const char* large;
  } cases[] = {{"Graph\\Notebook.jpg", "Graph\\@2x\\Notebook.jpg"},
               {"Graph\\Tablo.bmp", "Graph\\@2x\\Tablo.png"},
               {"Graph\\K0._ld", "Graph\\@2x\\K0.png"},
               {"Graph\\on._ld", "Graph\\@2x\\on.png"},
               {"Graph\\Photo.JPG", "Graph\\@2x\\Photo.JPG"},
               {"Tablo.bmp", "@2x\\Tablo.png"}};
  for (const auto& c : cases) EXPECT_EQ(largePictureName(c.standard), c.large) << c.standard;
}

// A game folder of test pictures: the standard set blue, the large one red
// and twice the size.
class LargePictures : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(qtPath(gameFolder.path())).mkpath(QStringLiteral("Graph/@2x")));
    writeJpeg(at("Graph/Desk.jpg"), filled(40, 30, Qt::blue), JpegColours::Rgb);
    writeJpeg(at("Graph/@2x/Desk.jpg"), filled(80, 60, Qt::red), JpegColours::Rgb);
    ASSERT_TRUE(keyCap(16, 12, Qt::blue).save(at("Graph/Cap._ld"), "BMP"));
    ASSERT_TRUE(keyCap(32, 24, Qt::red).save(at("Graph/@2x/Cap.png"), "PNG"));
    ASSERT_TRUE(keyCap(16, 12, Qt::blue).save(at("Graph/Only.bmp"), "BMP"));
    window.show();
    window.resize(windowAtScale(1.5));
    ASSERT_EQ(window.pictureScale(), 2);
  }
  QString at(const char* name) const { return qtPath(gameFolder.path() / name); }
  // A cap of one colour with a dark stroke, magenta at its corners.
  static QImage keyCap(int width, int height, QColor face) {
    QImage cap = filled(width, height, face);
    for (int x = width / 4; x < width * 3 / 4; ++x) cap.setPixel(x, height / 2, qRgb(0, 0, 0));
    cap.setPixel(0, height - 1, qRgb(255, 0, 255));
    return cap;
  }
};

TEST_F(LargePictures, ALargePictureFillsTheSamePlaceWithFourTimesThePixels) {
  window.loadPicture(Ctl::Mimage, "Graph\\Desk.jpg");
  const QImage desk = widget<PictureBox>(Ctl::Mimage).picture();
  EXPECT_EQ(desk.size(), QSize(80, 60));
  EXPECT_EQ(desk.devicePixelRatio(), 2);
  EXPECT_EQ(desk.deviceIndependentSize(), QSizeF(40, 30));
  EXPECT_GT(QColor(desk.pixel(40, 30)).red(), 200) << "the large picture";

  window.loadGlyph(Ctl::K5, "Graph\\Cap._ld");
  const auto& key = widget<FlatButton>(Ctl::K5);
  EXPECT_EQ(key.glyph().size(), QSize(32, 24));
  EXPECT_EQ(key.sizeHint(), QSize(16, 12));
  EXPECT_EQ(qAlpha(key.glyph().pixel(0, 23)), 0) << "the see-through colour";
  EXPECT_EQ(key.disabledGlyph().size(), QSize(34, 26)) << "its shadow one window pixel away";
  EXPECT_EQ(key.disabledGlyph().devicePixelRatio(), 2);
}

TEST_F(LargePictures, APictureWithoutALargeTwinIsTheStandardOne) {
  window.loadPicture(Ctl::Tablo, "Graph\\Only.bmp");
  const QImage board = widget<PictureBox>(Ctl::Tablo).picture();
  EXPECT_EQ(board.size(), QSize(16, 12));
  EXPECT_EQ(board.devicePixelRatio(), 1);
}

TEST_F(LargePictures, TheNotebookAtItsOwnSizeKeepsTheStandardSet) {
  window.resize(windowAtScale(1));
  window.loadPicture(Ctl::Mimage, "Graph\\Desk.jpg");
  EXPECT_EQ(widget<PictureBox>(Ctl::Mimage).picture().size(), QSize(40, 30));
}

// Each picture and key cap shown comes again from the set of the new size,
// both ways; a picture without a large twin stays the standard one.
TEST_F(LargePictures, AWindowResizedAcrossTheBoundShowsTheOtherSet) {
  window.resize(windowAtScale(1));
  window.loadPicture(Ctl::Mimage, "Graph\\Desk.jpg");
  window.loadPicture(Ctl::Tablo, "Graph\\Only.bmp");
  window.loadGlyph(Ctl::K5, "Graph\\Cap._ld");
  const auto sizes = [this] {
    return std::vector<QSize>{widget<PictureBox>(Ctl::Mimage).picture().size(),
                              widget<PictureBox>(Ctl::Tablo).picture().size(),
                              widget<FlatButton>(Ctl::K5).glyph().size(),
                              widget<FlatButton>(Ctl::Back).glyph().size()};
  };
  const std::vector<QSize> standard = {{40, 30}, {16, 12}, {16, 12}, {25, 28}};
  const std::vector<QSize> large = {{80, 60}, {16, 12}, {32, 24}, {50, 56}};
  EXPECT_EQ(sizes(), standard);
  window.resize(windowAtScale(1.26));
  EXPECT_EQ(window.pictureScale(), 2);
  EXPECT_EQ(sizes(), large);
  window.resize(windowAtScale(1.25));
  EXPECT_EQ(window.pictureScale(), 1);
  EXPECT_EQ(sizes(), standard);
}

TEST_F(LargePictures, ABrokenLargePictureIsReportedByItsName) {
  writeBytes(at("Graph/@2x/Desk.jpg"), QByteArray("not a picture"));
  const std::string error =
      pictureErrorOf([&] { window.loadPicture(Ctl::Mimage, "Graph\\Desk.jpg"); });
  EXPECT_NE(error.find("@2x"), std::string::npos) << error;
}

// The assembled game folder: every picture has its twin at twice the size.
TEST(GameFolderPictures, EveryPictureHasALargeTwinOfTwiceItsSize) {
  const QDir graph(QStringLiteral(KALVO_GAME_DIR "/Graph"));
  int pictures = 0;
  for (const QString& name : graph.entryList(QDir::Files)) {
    SCOPED_TRACE(name.toStdString());
    const std::string large = largePictureName("Graph\\" + name.toStdString());
    const QString largePath =
        QString::fromStdString(pathIn(localPath(BuiltGameFolder), large).string());
    const char* format = name.endsWith(QStringLiteral(".jpg")) ? "JPEG" : "BMP";
    const QSize size = QImageReader(graph.filePath(name), format).size();
    const QSize largeSize = QImageReader(largePath).size();
    EXPECT_EQ(largeSize, size * 2);
    ++pictures;
  }
  EXPECT_EQ(pictures, 46);
}

// The whole start-up on the large set: the notebook in four times its
// pixels at the window's size.
using LargeStartUp = RealGameTest<>;

TEST_F(LargeStartUp, TheGameStartsOnTheLargeSet) {
  window.show();
  window.resize(windowAtScale(1.5));
  ASSERT_NO_THROW(startUp());
  const QImage notebook = widget<PictureBox>(Ctl::Mimage).picture();
  EXPECT_EQ(notebook.size(), QSize(2048, 1536));
  EXPECT_EQ(notebook.deviceIndependentSize(), QSizeF(1024, 768));
  EXPECT_EQ(widget<FlatButton>(Ctl::Help).glyph().devicePixelRatio(), 2);
  EXPECT_EQ(widget<FlatButton>(Ctl::Help).sizeHint(), QSize(50, 24));
}

}  // namespace
}  // namespace kalvo::test
