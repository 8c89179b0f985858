/*
 * Implements the window tests' helpers: answering modal message boxes and the join dialog from
 * timers that fire inside those windows' own event loops, converting paths between Qt and
 * std::filesystem, showing a window until it is active, and writing test files. JPEGs are encoded
 * directly with libjpeg in one of four colour layouts, and storePixel, componentsOf and spaceOf
 * must agree on how many samples each pixel has. The file helpers throw std::runtime_error when a
 * file cannot be opened or fully written, and pictureErrorOf turns a thrown PictureError into its
 * text.
 */
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "Errors.h"

namespace kalvo::test {

// An unset, non-numeric or non-positive value gives 1.0: "1.5" gives 1.5, while "0" and "abc" both
// give 1.0.
qreal testScale() {
  bool given = false;
  const qreal scale = qEnvironmentVariable("KALVO_TEST_SCALE").toDouble(&given);
  return given && scale > 0 ? scale : 1.0;
}

namespace {

// A box is up once it is the active modal widget; until then look again
// after the events already waiting have run. Gives up after many rounds so
// that a box that never comes fails the test instead of hanging it.
void lookForBox(std::function<void(QMessageBox&)> answer, int roundsLeft) {
  if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
    answer(*box);
    return;
  }
  if (roundsLeft == 0) {
    ADD_FAILURE() << "no message box came up";
    return;
  }
  // A zero-delay single shot runs only after the events already queued, including those of a modal
  // loop that has just started, so each round gives the box one more chance to appear.
  QTimer::singleShot(0, qApp, [answer = std::move(answer), roundsLeft] {
    lookForBox(answer, roundsLeft - 1);
  });
}

// Deleter for the unique_ptr in writeJpeg, so the file is closed on every way out of that
// function.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The samples of one pixel in the stored colour space.
void storePixel(QRgb rgb, JpegColours colours, JSAMPLE* out) {
  const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
  // out must have room for componentsOf(colours) samples; for a pure red pixel, PlainCmyk stores
  // 0, 255, 255, 0 and AdobeCmyk stores 255, 0, 0, 255.
  switch (colours) {
    case JpegColours::Rgb:
      out[0] = static_cast<JSAMPLE>(r), out[1] = static_cast<JSAMPLE>(g);
      out[2] = static_cast<JSAMPLE>(b);
      return;
    case JpegColours::Grey:
      out[0] = static_cast<JSAMPLE>(qGray(rgb));
      return;
    case JpegColours::AdobeCmyk:  // inverted: 255 - C, 255 - M, 255 - Y, 255 - K with K = 0
      out[0] = static_cast<JSAMPLE>(r), out[1] = static_cast<JSAMPLE>(g);
      out[2] = static_cast<JSAMPLE>(b), out[3] = 255;
      return;
    case JpegColours::PlainCmyk:
      out[0] = static_cast<JSAMPLE>(255 - r), out[1] = static_cast<JSAMPLE>(255 - g);
      out[2] = static_cast<JSAMPLE>(255 - b), out[3] = 0;
      return;
  }
}

// Must match the number of samples storePixel writes for each layout, because writeJpeg sizes its
// row buffer and steps through it by this count.
int componentsOf(JpegColours colours) {
  switch (colours) {
    case JpegColours::Rgb: return 3;
    case JpegColours::Grey: return 1;
    case JpegColours::AdobeCmyk:
    case JpegColours::PlainCmyk: return 4;
  }
  return 3;
}

J_COLOR_SPACE spaceOf(JpegColours colours) {
  switch (colours) {
    case JpegColours::Rgb: return JCS_RGB;
    case JpegColours::Grey: return JCS_GRAYSCALE;
    case JpegColours::AdobeCmyk:
    case JpegColours::PlainCmyk: return JCS_CMYK;
  }
  return JCS_RGB;
}

}  // namespace

// The search is deferred so that the caller can go on to open the box; lookForBox then gets 1000
// rounds.
void whenBoxShows(std::function<void(QMessageBox&)> answer) {
  QTimer::singleShot(0, qApp, [answer = std::move(answer)] { lookForBox(answer, 1000); });
}

bool runJoinDialog(NetworkStart& network, const std::function<void(QDialog&)>& look,
                   QWidget* owner) {
  // The timer keeps firing inside askJoinAddress's modal loop; it waits for a visible dialog,
  // stops before calling look so look runs once, and rejects the dialog so askJoinAddress can
  // return.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll.stop();
    look(*dialog);
    dialog->reject();
  });
  poll.start(10);
  return askJoinAddress(network, owner);
}

// encodeName and decodeName use the platform's local file name encoding, so qtPath(localPath(f))
// gives back f.
std::filesystem::path localPath(const QString& folder) {
  return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

QString qtPath(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

GameFolders builtGameFolders() {
  const std::filesystem::path folder = localPath(BuiltGameFolder);
  return {folder, folder};
}

void showActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  // An ASSERT inside a void helper only ends this function; the test is marked failed, but the
  // caller keeps running.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void writeJpeg(const QString& path, const QImage& image, JpegColours colours, bool progressive) {
  std::unique_ptr<std::FILE, FileCloser> file(
      std::fopen(QFile::encodeName(path).constData(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path.toStdString());
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file.get());
  cinfo.image_width = static_cast<JDIMENSION>(image.width());
  cinfo.image_height = static_cast<JDIMENSION>(image.height());
  // The component count and colour space must be set before jpeg_set_defaults, which chooses its
  // defaults from them.
  cinfo.input_components = componentsOf(colours);
  cinfo.in_color_space = spaceOf(colours);
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  // Only the Adobe variant gets the marker, which tells readers that its CMYK samples are stored
  // inverted.
  cinfo.write_Adobe_marker = colours == JpegColours::AdobeCmyk ? TRUE : FALSE;
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width() * cinfo.input_components));
  // One scanline is written per call; next_scanline advances until it reaches the image height.
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < image.width(); ++x)
      storePixel(image.pixel(x, y), colours,
                 &row[static_cast<std::size_t>(x * cinfo.input_components)]);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as a failure, just like a file that cannot be opened.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

QImage filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage stripes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // Each channel changes from pixel to pixel so the JPEG compresses poorly; at (1, 2) the colour
  // is 59, 111, 12.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y,
                     qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x ^ y) * 4 % 256));
  return image;
}

std::string pictureErrorOf(const std::function<void()>& load) {
  // Only a PictureError is caught; any other exception thrown by load passes on to the caller.
  try {
    load();
  } catch (const PictureError& e) {
    return e.what();
  }
  return {};
}

}  // namespace kalvo::test
