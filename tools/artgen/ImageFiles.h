#pragma once
// Writing the pictures in the formats the game reads, and reading them back
// to make sure the game will be able to load what was written.

#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// Baseline JPEG through libjpeg (4:4:4 sampling keeps small coloured print sharp).
bool writeJpeg(const QImage& image, const QString& path, int quality = 90);
// Reads only the JPEG header; returns an empty size if the file is not a JPEG.
QSize jpegSize(const QString& path);

// 24-bit uncompressed BMP, whatever the file extension.
bool writeBmp(const QImage& image, const QString& path);
// quality -1 keeps Qt's default compression, 0 packs hardest.
bool writePng(const QImage& image, const QString& path, int quality = -1);

// Reloads a written file and checks its size (and for BMP the 24-bit,
// uncompressed header). Prints the reason and returns false on any problem.
bool verifyBmp(const QString& path, QSize expected);
bool verifyJpeg(const QString& path, QSize expected);
bool verifyPng(const QString& path, QSize expected);

} // namespace art
