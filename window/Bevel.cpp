/*
 * Paints up to `width` one-pixel rings, shrinking the rectangle by a pixel on every side after
 * each, and returns the remainder so a second bevel or content can nest inside it.
 */
#include "Bevel.h"

#include <QPainter>

namespace kalvo {

QRect drawBevel(QPainter& painter, QRect r, int width, BevelLook look) {
  const bool raised = look == BevelLook::Raised;
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    painter.setPen(raised ? BevelLight : BevelShadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(raised ? BevelShadow : BevelLight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

}  // namespace kalvo
