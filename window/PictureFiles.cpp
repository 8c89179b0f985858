#include "PictureFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <new>

#include "BoundedRead.h"
#include "QtText.h"
#include "ReadErrors.h"

namespace kalvo {

bool isJpegName(const QString& path) {
  return path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
         path.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
}

bool isPngName(const QString& path) {
  return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

PictureError pictureError(const QString& path, const QString& reason) {
  return PictureError(fromQt(QStringLiteral("Не удаётся открыть файл %1: %2. Верните файл на место "
                                            "или переустановите игру.")
                                 .arg(path, reason)));
}

PictureError brokenPicture(const QString& path, const QString& detail) {
  return pictureError(path, QStringLiteral("файл повреждён (%1)").arg(detail));
}

std::string readPictureFile(const QString& path) {
  constexpr auto largest = static_cast<std::size_t>(LargestPictureFile);
  FileRead file = readBounded(path.toStdString(), largest, Longer::Refused);
  if (!file.ok()) throw pictureError(path, QString::fromStdString(readProblem(file, largest)));
  return std::move(file.bytes);
}

int pictureSetScale(const QString& path) {
  return path.contains(QStringLiteral("/@2x/")) || path.contains(QStringLiteral("\\@2x\\")) ? 2 : 1;
}

namespace {

bool fits(QSize size, QSize largest) {
  return size.width() <= largest.width() && size.height() <= largest.height();
}

PictureError tooLarge(const QString& path, QSize size, QSize largest) {
  return pictureError(path, QStringLiteral("картинка слишком велика (%1x%2 точек, а её место не "
                                           "больше %3x%4)")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(largest.width())
                                .arg(largest.height()));
}

// Qt's own words for a broken picture are English (or missing from the
// translation): the game names the fault itself.
QString readerProblem(const QImageReader& reader) {
  switch (reader.error()) {
    case QImageReader::UnsupportedFormatError: return QStringLiteral("это картинка не того вида");
    case QImageReader::InvalidDataError: return QStringLiteral("данные картинки испорчены");
    case QImageReader::DeviceError: return QStringLiteral("ошибка чтения");
    default: return QStringLiteral("картинка не читается");
  }
}

QImage decodeWithQt(const std::string& bytes, const QString& path, const char* format,
                    QSize largest) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(false);
  reader.setAllocationLimit(toolkitPictureLimitMb());
  const QSize size = reader.size();
  if (!size.isValid()) throw brokenPicture(path, readerProblem(reader));
  if (!fits(size, largest)) throw tooLarge(path, size, largest);
  QImage image = reader.read();
  if (image.isNull()) throw brokenPicture(path, readerProblem(reader));
  // A header may tell one size and the pixels come out another.
  if (!fits(image.size(), largest)) throw tooLarge(path, image.size(), largest);
  return image;
}

QImage decodeByName(const std::string& bytes, const QString& path, QSize largest) {
  if (isJpegName(path)) return decodeJpeg(bytes, path, largest);
  return decodeWithQt(bytes, path, isPngName(path) ? "PNG" : "BMP", largest);
}

PictureError outOfMemory(const QString& path) {
  return pictureError(path, QStringLiteral("не хватает памяти для картинки"));
}

}  // namespace

// Qt's own bound on a picture's memory, for pixels that come out larger
// than the header check below saw. The pixels of a PNG of 16 bits a channel
// take 8 bytes each, so the bound is the large set's largest picture at 8
// bytes a pixel, and a megabyte more. It is one value for every picture:
// Qt keeps it for the whole program, and the start-up pictures are read on
// a thread of their own while the window reads others.
constexpr int MostBytesPerPixel = 8;
int toolkitPictureLimitMb() {
  const QSize largest = largestPicture(2);
  const qint64 bytes = qint64{MostBytesPerPixel} * largest.width() * largest.height();
  return static_cast<int>(bytes >> 20) + 1;
}

QImage decodePicture(const std::string& bytes, const QString& path, QSize largest) {
  try {
    return decodeByName(bytes, path, largest);
  } catch (const std::bad_alloc&) {
    throw outOfMemory(path);
  }
}

QImage readPicture(const QString& path) {
  return decodePicture(readPictureFile(path), path, largestPicture(pictureSetScale(path)));
}

QImage readBitmap(const QString& path, QSize largest) {
  try {
    return decodeWithQt(readPictureFile(path), path, "BMP", largest);
  } catch (const std::bad_alloc&) {
    throw outOfMemory(path);
  }
}

}  // namespace kalvo
