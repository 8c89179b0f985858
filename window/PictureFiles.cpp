#include "PictureFiles.h"

#include <QFileInfo>
#include <QImageReader>

#include "JpegLoader.h"
#include "QtText.h"

namespace kalvo {

bool isJpegName(const QString& path) {
  return path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
         path.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
}

bool isPngName(const QString& path) {
  return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

PictureError pictureError(const QString& path, const QString& reason) {
  return PictureError(fromQt(QStringLiteral("Не удаётся открыть файл %1: %2").arg(path, reason)));
}

PictureError missingPicture(const QString& path) {
  return pictureError(path, QStringLiteral("файл не найден"));
}

PictureError brokenPicture(const QString& path, const QString& detail) {
  return pictureError(path, QStringLiteral("файл повреждён (%1)").arg(detail));
}

namespace {

QImage readWithQt(const QString& path, const char* format) {
  const QFileInfo info(path);
  if (!info.isFile()) throw missingPicture(path);
  QImageReader reader(path, format);
  reader.setDecideFormatFromContent(false);
  QImage image = reader.read();
  if (image.isNull()) throw brokenPicture(path, reader.errorString());
  return image;
}

}  // namespace

QImage readPicture(const QString& path) {
  if (isJpegName(path)) return loadJpeg(path);
  return isPngName(path) ? readWithQt(path, "PNG") : readBitmap(path);
}

QImage readBitmap(const QString& path) { return readWithQt(path, "BMP"); }

}  // namespace kalvo
