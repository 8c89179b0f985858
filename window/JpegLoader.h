#pragma once
// JPEG pictures, decoded by libjpeg itself into an RGB image.

#include <QImage>
#include <QSize>
#include <QString>
#include <string>

namespace kalvo {

// The game draws nothing larger than its 1024 x 768 window, and the large
// set nothing larger than twice that. A picture more than twice as wide or
// high as that is not one of the game's, and is refused before any pixel
// memory is taken.
inline constexpr int MaxJpegSide = 2048;
inline QSize largestPicture(int scale) { return QSize(MaxJpegSide, MaxJpegSide * 3 / 4) * scale; }

// A picture file of the game holds at most a few hundred kilobytes.
inline constexpr qint64 LargestPictureFile = 16 * 1024 * 1024;

// A progressive picture is drawn in a handful of scans; a file of thousands
// would hold the game for minutes, and is refused past this many.
inline constexpr int MostJpegScans = 100;

// Throws PictureError naming the file when it is missing, unreadable,
// truncated, broken or too large.
QImage loadJpeg(const QString& path, QSize largest = largestPicture(1));

// The picture in a JPEG file's bytes; errors as loadJpeg's, naming `path`.
QImage decodeJpeg(const std::string& bytes, const QString& path, QSize largest);

}  // namespace kalvo
