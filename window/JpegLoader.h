#pragma once
// JPEG pictures, decoded by libjpeg itself into an RGB image.

#include <QImage>
#include <QString>

namespace kalvo {

// Pictures wider or higher than this are refused before any pixel memory is
// taken: no picture of the game comes near it, a hostile file might.
inline constexpr int MaxJpegSide = 8192;

// Throws PictureError naming the file when it is missing, unreadable,
// truncated, broken or too large.
QImage loadJpeg(const QString& path);

}  // namespace kalvo
