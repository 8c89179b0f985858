// The libjpeg loader on files written by libjpeg here: the colour spaces a
// picture may come in, and files that are missing, cut short, not JPEG at
// all or too large to be honest.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <string>

#include "JpegLoader.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

// Each test gets its own empty temporary folder, and path() turns a bare file name into a Qt path
// inside it.
class WindowJpeg : public ::testing::Test {
 protected:
  QString path(const char* name) const { return qtPath(dir.path() / name); }

  // A JPEG of busy stripes, large enough for a long scan.
  QString writeStripes(const char* name) const {
    const QString file = path(name);
    writeJpeg(file, stripes(96, 64), JpegColours::Rgb);
    return file;
  }

  // The folder starts empty, so a file exists only once a test writes it; AMissingFileIsNamed
  // relies on this.
  TempGameFolder dir{TempGameFolder::Empty};
};

// JPEG is lossy, so pixels are compared channel by channel within a tolerance and alpha is
// ignored; for example, qRgb(203, 38, 92) is near (200, 40, 90) at tolerance 6.
bool near(QRgb a, QColor b, int tolerance) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

// The expected colour equals the written one in every case, so the loader must turn grey and both
// CMYK forms back into the same RGB.
TEST_F(WindowJpeg, DecodesEveryColourSpaceIntoRgb) {
  const struct {
    const char* name;
    JpegColours colours;
    QColor written, expected;
  } cases[] = {
      {"rgb.jpg", JpegColours::Rgb, QColor(200, 40, 90), QColor(200, 40, 90)},
      {"grey.jpg", JpegColours::Grey, QColor(128, 128, 128), QColor(128, 128, 128)},
      {"adobe.jpg", JpegColours::AdobeCmyk, QColor(30, 160, 220), QColor(30, 160, 220)},
      {"plain.jpg", JpegColours::PlainCmyk, QColor(250, 200, 10), QColor(250, 200, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeJpeg(path(c.name), filled(37, 21, c.written), c.colours);
    const QImage image = loadJpeg(path(c.name));
    ASSERT_EQ(image.size(), QSize(37, 21));
    // Two opposite corners and the centre of the 37x21 picture are checked, so the whole area is
    // decoded and not just one row.
    for (const QPoint p : {QPoint(0, 0), QPoint(18, 10), QPoint(36, 20)})
      EXPECT_TRUE(near(image.pixel(p), c.expected, 6))
          << p.x() << "," << p.y() << " is " << QColor(image.pixel(p)).name().toStdString();
  }
}

// The top eight rows are white and the bottom eight black; rows 2 and 13 are sampled away from the
// edge at row 8, where compression blurs, and reversed rows would swap their colours.
TEST_F(WindowJpeg, KeepsTheRowsInOrder) {
  QImage halves = filled(16, 16, Qt::white);
  for (int y = 8; y < 16; ++y)
    for (int x = 0; x < 16; ++x) halves.setPixel(x, y, qRgb(0, 0, 0));
  writeJpeg(path("halves.jpg"), halves, JpegColours::Rgb);
  const QImage image = loadJpeg(path("halves.jpg"));
  EXPECT_TRUE(near(image.pixel(8, 2), Qt::white, 8));
  EXPECT_TRUE(near(image.pixel(8, 13), Qt::black, 8));
}

TEST_F(WindowJpeg, AMissingFileIsNamed) {
  const QString file = path("Notebook.jpg");
  EXPECT_EQ(pictureErrorOf([&] { loadJpeg(file); }),
            "Не удаётся открыть файл " + file.toStdString() +
                ": файл не найден. Верните файл на место или переустановите игру.");
}

// libjpeg's own words are English; the game names the fault in Russian.
TEST_F(WindowJpeg, BrokenFilesSayWhatIsWrongInRussian) {
  const QByteArray good = readBytes(writeStripes("good.jpg"));
  // The good file must be well over 1000 bytes, so that dropping its last 200 bytes cuts inside
  // the scan data while keeping 100 bytes cuts inside the header.
  ASSERT_GT(good.size(), 1000);
  QByteArray garbage(2000, '\0');
  // A repeatable byte pattern whose first byte is 0, so the file lacks the JPEG start marker.
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 131 % 251);
  const struct {
    const char* name;
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {"cut-in-scan.jpg", good.left(good.size() - 200), "файл обрывается раньше конца картинки"},
      {"cut-in-header.jpg", good.left(100), "файл обрывается раньше конца картинки"},
      {"garbage.jpg", garbage, "это не картинка JPEG"},
      {"empty.jpg", QByteArray(), "в файле нет ни байта"},
  };
  // Every reason goes into the same sentence, and both cut files are expected to give the same
  // reason.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path(c.name), c.bytes);
    const std::string error = pictureErrorOf([&] { loadJpeg(path(c.name)); });
    EXPECT_EQ(error, "Не удаётся открыть файл " + path(c.name).toStdString() +
                         ": файл повреждён (" + c.reason +
                         "). Верните файл на место или переустановите игру.");
  }
}

// The frame header claims 60000 x 60000: refused before any pixel memory.
TEST_F(WindowJpeg, RefusesPicturesTooLargeToBeHonest) {
  QByteArray bytes = readBytes(writeStripes("huge.jpg"));
  // The first baseline frame header (0xFF 0xC0) is located in a genuine file, so only the claimed
  // size is false.
  const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  ASSERT_GT(frame, 0);
  // marker (2), length (2), precision (1), then height and width, big-endian
  for (qsizetype at : {frame + 5, frame + 7}) {
    // Height at frame+5 and width at frame+7 each become 0xEA 0x60, which is 60000 big-endian.
    bytes[at] = static_cast<char>(0xEA);
    bytes[at + 1] = static_cast<char>(0x60);
  }
  writeBytes(path("huge.jpg"), bytes);
  const std::string error = pictureErrorOf([&] { loadJpeg(path("huge.jpg")); });
  EXPECT_NE(error.find(path("huge.jpg").toStdString()), std::string::npos) << error;
  EXPECT_NE(error.find("60000x60000"), std::string::npos) << error;
}

// The limit is inclusive: a side of exactly MaxJpegSide still loads.
TEST_F(WindowJpeg, AcceptsTheLargestHonestSide) {
  writeJpeg(path("wide.jpg"), filled(MaxJpegSide, 8, Qt::red), JpegColours::Rgb);
  EXPECT_EQ(loadJpeg(path("wide.jpg")).size(), QSize(MaxJpegSide, 8));
}

// The game draws nothing larger than its window, the large set nothing
// larger than twice that: a picture far beyond its set's place is refused.
TEST_F(WindowJpeg, RefusesPicturesFarLargerThanTheirSetsPlace) {
  // At scale 1 the limit is 2048x1536, and at scale 2 it is 4096x3072; one point past either side
  // is refused, so 2049 wide fails at scale 1 but loads at scale 2.
  const struct {
    int width, height, scale;
    bool refused;
  } cases[] = {
      {2048, 1536, 1, false}, {2049, 8, 1, true}, {8, 1537, 1, true}, {2049, 8, 2, false},
      {4096, 8, 2, false},    {4097, 8, 2, true}, {8, 3073, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                 std::to_string(c.scale));
    writeJpeg(path("big.jpg"), filled(c.width, c.height, Qt::red), JpegColours::Grey);
    const std::string error =
        pictureErrorOf([&] { loadJpeg(path("big.jpg"), largestPicture(c.scale)); });
    const std::string refusal = "картинка слишком велика (" + std::to_string(c.width) + "x" +
                                std::to_string(c.height) + " точек";
    EXPECT_EQ(error.find(refusal) != std::string::npos, c.refused) << error;
    // Refused pictures must carry their size in the message, and accepted ones must load with no
    // error at all.
    EXPECT_EQ(error.empty(), !c.refused) << error;
  }
}

TEST_F(WindowJpeg, RefusesAFileTooLargeBeforeReadingIt) {
  QFile file(path("huge-file.jpg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The expected 16777217 in the message means the limit is 16777216 bytes, and a file one byte
  // over is refused by its size alone.
  ASSERT_TRUE(file.resize(LargestPictureFile + 1));  // sparse: no disk taken
  file.close();
  const std::string error = pictureErrorOf([&] { loadJpeg(path("huge-file.jpg")); });
  EXPECT_NE(error.find(": файл слишком велик (16777217 байт"), std::string::npos) << error;
}

TEST_F(WindowJpeg, RefusesWhatIsNoFile) {
  // Both names end in .jpg, yet neither is a regular file, and both must give the same message.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.jpg")).constData(), 0600), 0);
  ASSERT_TRUE(QDir(qtPath(dir.path())).mkdir(QStringLiteral("folder.jpg")));
  for (const char* name : {"pipe.jpg", "folder.jpg"}) {
    const std::string error = pictureErrorOf([&] { loadJpeg(path(name)); });
    EXPECT_NE(error.find(": это не обычный файл."), std::string::npos) << error;
  }
}

// The picture's last scan, repeated: each repetition is decoded anew, and
// thousands of them held the game for minutes.
QByteArray withScansRepeated(const QByteArray& progressive, int times) {
  // The last scan marker (0xFF 0xDA) and the end marker (0xFF 0xD9) must both be present; the
  // segment between them is inserted again before the end marker.
  const qsizetype lastScan = progressive.lastIndexOf(QByteArray("\xFF\xDA", 2));
  const qsizetype end = progressive.lastIndexOf(QByteArray("\xFF\xD9", 2));
  const QByteArray scan = progressive.mid(lastScan, end - lastScan);
  return progressive.left(end) + scan.repeated(times) + progressive.mid(end);
}

TEST_F(WindowJpeg, RefusesAPictureOfTooManyScans) {
  writeJpeg(path("progressive.jpg"), stripes(96, 64), JpegColours::Rgb, true);
  const QByteArray progressive = readBytes(path("progressive.jpg"));
  // More than five scans confirms that the writer really produced a progressive file.
  ASSERT_GT(progressive.count(QByteArray("\xFF\xDA", 2)), 5) << "a progressive picture";
  EXPECT_EQ(loadJpeg(path("progressive.jpg")).size(), QSize(96, 64));

  // Sixty extra scans stay within the limit of 100, while 3000 go past it and are refused with
  // that limit named.
  writeBytes(path("scans.jpg"), withScansRepeated(progressive, 60));
  EXPECT_EQ(loadJpeg(path("scans.jpg")).size(), QSize(96, 64)) << "within the limit";

  writeBytes(path("scans.jpg"), withScansRepeated(progressive, 3000));
  EXPECT_EQ(pictureErrorOf([&] { loadJpeg(path("scans.jpg")); }),
            "Не удаётся открыть файл " + path("scans.jpg").toStdString() +
                ": картинка записана слишком многими проходами (больше 100). Верните файл на "
                "место или переустановите игру.");
}

}  // namespace
}  // namespace kalvo::test
