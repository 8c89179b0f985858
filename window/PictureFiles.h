#pragma once
// Reading the game's picture files. A name ending in ".jpg" is a JPEG
// picture, one ending in ".png" (the large set's bitmaps) a PNG, every other
// one (".bmp" and the "._ld" glyph files) an uncompressed bitmap. Failures
// throw PictureError naming the file.

#include <QImage>
#include <QString>
#include <string>

#include "Errors.h"
#include "JpegLoader.h"

namespace kalvo {

bool isJpegName(const QString& path);
bool isPngName(const QString& path);

// The error the game shows: "Не удаётся открыть файл <path>: <reason>.",
// then what the player can do about it.
PictureError pictureError(const QString& path, const QString& reason);
PictureError brokenPicture(const QString& path, const QString& detail);

// Qt's bound on a picture's memory, in megabytes. Qt keeps one bound for
// the whole program, so every reader of pictures (the window's, the help's)
// sets this same value: a smaller one set by one reader would refuse the
// others' large pictures.
int toolkitPictureLimitMb();

// The bytes of a picture file: a regular file of at most LargestPictureFile
// bytes (JpegLoader.h).
std::string readPictureFile(const QString& path);

// 2 for a picture of the large set (in a folder "@2x"), else 1.
int pictureSetScale(const QString& path);

// The picture in a file's bytes, by the extension of its path, which the
// errors name.
QImage decodePicture(const std::string& bytes, const QString& path, QSize largest);

// Any picture, by its extension, no larger than its set's largest picture
// (JpegLoader.h). Running out of memory is the file's error too.
QImage readPicture(const QString& path);
// A bitmap through Qt's own BMP reader, whatever the extension.
QImage readBitmap(const QString& path, QSize largest = largestPicture(1));

}  // namespace kalvo
