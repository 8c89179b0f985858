#pragma once
// The layout's places and sizes as Qt's.

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "Geometry.h"

namespace kalvo {

constexpr QRect toQt(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
constexpr QRectF toQt(const RectF& r) { return {r.x, r.y, r.w, r.h}; }
constexpr QSize toQt(const Size& s) { return {s.w, s.h}; }
constexpr QPoint toQt(const Point& p) { return {p.x, p.y}; }

}  // namespace kalvo
