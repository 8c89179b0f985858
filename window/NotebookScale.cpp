#include "NotebookScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "ControlTable.h"

namespace kalvo {

namespace {

int scaledEdge(int edge, qreal scale) { return static_cast<int>(std::lround(edge * scale)); }

// The points per inch Qt turns a point size into pixels with.
qreal pixelsPerPoint() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

}  // namespace

qreal scaleToFill(QSize window) {
  return std::min(qreal(window.width()) / WindowWidth, qreal(window.height()) / WindowHeight);
}

QRect notebookArea(QSize window) {
  const QSize size = windowAtScale(scaleToFill(window));
  return {QPoint((window.width() - size.width()) / 2, (window.height() - size.height()) / 2),
          size};
}

QSize windowAtScale(qreal scale) {
  return {scaledEdge(WindowWidth, scale), scaledEdge(WindowHeight, scale)};
}

QRect scaledPlace(const QRect& place, QPoint parentOrigin, qreal scale) {
  const int parentX = scaledEdge(parentOrigin.x(), scale);
  const int parentY = scaledEdge(parentOrigin.y(), scale);
  const int left = parentOrigin.x() + place.x(), top = parentOrigin.y() + place.y();
  return QRect(QPoint(scaledEdge(left, scale) - parentX, scaledEdge(top, scale) - parentY),
               QPoint(scaledEdge(left + place.width(), scale) - parentX - 1,
                      scaledEdge(top + place.height(), scale) - parentY - 1));
}

int scaledLength(int length, qreal scale) {
  return length <= 0 ? length : std::max(1, scaledEdge(length, scale));
}

QFont scaledFont(const QFont& font, qreal scale) {
  return scale == 1.0 ? font : withPixels(font, pixelsOf(font) * scale);
}

qreal pixelsOf(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * pixelsPerPoint();
}

// Qt holds a size in pixels only as a whole number; a size between two is
// given in points, which it turns into exactly that many pixels.
QFont withPixels(const QFont& font, qreal pixels) {
  QFont sized = font;
  if (std::abs(pixels - std::round(pixels)) < 1e-6)
    sized.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  else
    sized.setPointSizeF(pixels / pixelsPerPoint());
  return sized;
}

}  // namespace kalvo
