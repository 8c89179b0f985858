/*
 * Writes BMP and PNG files through QImage and checks written BMP, JPEG and PNG files by loading
 * them back. Every failure goes through fail, which prints the path and the reason to stderr and
 * returns false, so a caller can return its result directly. Each verify function is meant to run
 * after the matching write and compares the reloaded size with the expected one. verifyJpeg uses
 * jpegSize, which returns an empty size on any read problem.
 */
#include "ImageFiles.h"

#include <QFile>

#include <cstdio>

namespace art {

namespace {

bool fail(const QString& path, const char* why)
{
    std::fprintf(stderr, "artgen: %s: %s\n", qPrintable(path), why);
    return false;
}

// Reads a little-endian 16-bit value without bounds checks, so the caller must make sure that at +
// 1 is inside b. For example, the bytes 0x18 0x00 give 24.
quint16 le16(const QByteArray& b, int at)
{
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}

quint32 le32(const QByteArray& b, int at) { return le16(b, at) | static_cast<quint32>(le16(b, at + 2)) << 16; }

} // namespace

bool writeBmp(const QImage& image, const QString& path)
{
    // RGB888 makes Qt write a plain BITMAPINFOHEADER, 24 bits, no compression.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (!rgb.save(path, "BMP"))
        return fail(path, "QImage could not save it as BMP");
    return true;
}

bool writePng(const QImage& image, const QString& path, int quality)
{
    if (!image.save(path, "PNG", quality))
        return fail(path, "QImage could not save it as PNG");
    return true;
}

bool verifyBmp(const QString& path, QSize expected)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(path, "cannot reopen");
    // 54 bytes are the 14-byte BMP file header plus the 40-byte BITMAPINFOHEADER. Offset 28 holds
    // the bits per pixel and offset 30 holds the compression type.
    const QByteArray head = f.read(54);
    if (head.size() < 54 || head[0] != 'B' || head[1] != 'M')
        return fail(path, "no BMP signature");
    if (le16(head, 28) != 24)
        return fail(path, "not 24 bits per pixel");
    if (le32(head, 30) != 0)
        return fail(path, "compressed");
    QImage back;
    if (!back.load(path, "BMP"))
        return fail(path, "Qt cannot read it back as BMP");
    if (back.size() != expected)
        return fail(path, "read back with the wrong size");
    return true;
}

bool verifyJpeg(const QString& path, QSize expected)
{
    const QSize size = jpegSize(path);
    if (size.isEmpty())
        return fail(path, "libjpeg cannot read it back");
    if (size != expected)
        return fail(path, "read back with the wrong size");
    return true;
}

bool verifyPng(const QString& path, QSize expected)
{
    QImage back;
    if (!back.load(path, "PNG"))
        return fail(path, "Qt cannot read it back as PNG");
    if (back.size() != expected)
        return fail(path, "read back with the wrong size");
    return true;
}

} // namespace art
