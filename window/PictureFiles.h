#pragma once
// Reading the game's picture files. A name ending in ".jpg" is a JPEG
// picture, one ending in ".png" (the large set's bitmaps) a PNG, every other
// one (".bmp" and the "._ld" glyph files) an uncompressed bitmap. Failures
// throw PictureError naming the file.

#include <QImage>
#include <QString>

#include "Errors.h"

namespace kalvo {

bool isJpegName(const QString& path);
bool isPngName(const QString& path);

// The error the game shows: "Не удаётся открыть файл <path>: <reason>".
PictureError pictureError(const QString& path, const QString& reason);
PictureError missingPicture(const QString& path);
PictureError brokenPicture(const QString& path, const QString& detail);

// Any picture, by its extension.
QImage readPicture(const QString& path);
// A bitmap through Qt's own BMP reader, whatever the extension.
QImage readBitmap(const QString& path);

}  // namespace kalvo
