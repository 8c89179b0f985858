/*
 * Fills the background from the palette, paints a raised bevel and then a lowered one inside the
 * rectangle the first leaves, both of the stored width scaled for the notebook, and centres any
 * caption across the whole widget.
 */
#include "BevelPanel.h"

#include <QPainter>

#include "Bevel.h"
#include "NotebookPage.h"
#include "NotebookScale.h"

namespace kalvo {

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
  const int width = scaledLength(bevelWidth_, notebookScale(this));
  const QRect inner = drawBevel(painter, rect(), width, BevelLook::Raised);
  drawBevel(painter, inner, width, BevelLook::Lowered);
  if (caption_.isEmpty()) return;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

}  // namespace kalvo
