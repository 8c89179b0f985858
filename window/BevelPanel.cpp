#include "BevelPanel.h"

#include <QPainter>

namespace kalvo {

namespace {
const QColor kLight(0xFF, 0xFF, 0xFF);
const QColor kShadow(0x80, 0x80, 0x80);

// `width` nested one-pixel rings, light at the top and left for a raised
// bevel, at the bottom and right for a lowered one. Returns the rectangle
// inside the rings.
QRect drawBevel(QPainter& painter, QRect r, int width, bool raised) {
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    painter.setPen(raised ? kLight : kShadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(raised ? kShadow : kLight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    r.adjust(1, 1, -1, -1);
  }
  return r;
}
}  // namespace

BevelPanel::BevelPanel(QWidget* parent, int bevelWidth, const QColor& background)
    : QFrame(parent), bevelWidth_(bevelWidth) {
  setFrameShape(QFrame::NoFrame);
  QPalette p = palette();
  p.setColor(QPalette::Window, background);
  setPalette(p);
  setAutoFillBackground(true);
}

void BevelPanel::setCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = drawBevel(painter, rect(), bevelWidth_, true);
  drawBevel(painter, r, bevelWidth_, false);
  if (caption_.isEmpty()) return;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace kalvo
