#include "Glyphs.h"

namespace kalvo {

namespace {
constexpr QRgb EmbossLight = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb EmbossDark = qRgb(0x80, 0x80, 0x80);
}  // namespace

QImage withTransparentKey(const QImage& image) {
  if (image.isNull()) return image;
  QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = keyed.pixel(0, keyed.height() - 1);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
  }
  return keyed;
}

// Luminance with the usual weights; Qt's qGray counts green too lightly for
// this (pure green would come out dark).
bool isDarkStroke(QRgb pixel) {
  const int luminance = (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
  return qAlpha(pixel) > 0 && luminance < 128;
}

QImage embossedGlyph(const QImage& glyph) {
  if (glyph.isNull()) return {};
  const QImage source = glyph.convertToFormat(QImage::Format_ARGB32);
  const int pixel = qMax(1, qRound(glyph.devicePixelRatio()));
  QImage out(source.width() + pixel, source.height() + pixel, QImage::Format_ARGB32);
  out.setDevicePixelRatio(glyph.devicePixelRatio());
  out.fill(Qt::transparent);
  // The white shadow first, then the grey stroke over it, as light falling
  // from the upper left would draw an engraved mark. Whole lines at a time:
  // the start-up embosses every key.
  for (const QRgb colour : {EmbossLight, EmbossDark}) {
    const int shift = colour == EmbossLight ? pixel : 0;
    for (int y = 0; y < source.height(); ++y) {
      const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y + shift)) + shift;
      for (int x = 0; x < source.width(); ++x)
        if (isDarkStroke(in[x])) line[x] = colour;
    }
  }
  return out;
}

}  // namespace kalvo
