#include "PictureBox.h"

#include <QPainter>

#include "NotebookPage.h"

namespace kalvo {

PictureBox::PictureBox(QWidget* parent, PictureLook look) : QWidget(parent), look_(look) {}

bool PictureBox::keysBitmaps() const {
  return look_ == PictureLook::Transparent || look_ == PictureLook::StretchedTransparent;
}

// A picture without see-through pixels that fills its control, as the
// notebook does, covers what lies below: that need not be drawn first.
void PictureBox::setPicture(const QPixmap& picture) {
  shown_ = picture;
  fitted_ = QPixmap();
  const bool fills = look_ == PictureLook::StretchedTransparent ||
                     picture.deviceIndependentSize().toSize() == notebookSizeOf(this);
  setAttribute(Qt::WA_OpaquePaintEvent, fills && !picture.hasAlphaChannel());
  update();
}

// A picture takes its place in the notebook's pixels (a large one too) and
// is drawn smoothly over the pixels that place has at the notebook's scale.
void PictureBox::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  if (look_ == PictureLook::StretchedTransparent) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), shown_);
    return;
  }
  const QSize size = shown_.deviceIndependentSize().toSize();
  const QSize room = notebookSizeOf(this);
  const QPoint corner = look_ == PictureLook::Centred
                            ? QPoint((room.width() - size.width()) / 2,
                                     (room.height() - size.height()) / 2)
                            : QPoint(0, 0);
  drawFitted(painter, scaledWithin(this, QRect(corner, size)));
}

// Shrunk once and kept at that size: the notebook, full screen, would
// otherwise be filtered anew at every repaint. A picture drawn at its own
// pixels is only copied (a filter would cost as much as a change of size),
// and one drawn larger keeps no second, larger copy: it is filtered as it
// is drawn.
void PictureBox::drawFitted(QPainter& painter, const QRect& target) {
  const QSize pixels = (QSizeF(target.size()) * devicePixelRatioF()).toSize();
  const QSize own = shown_.size();
  if (pixels == own) {
    painter.drawPixmap(target.topLeft(), shown_);
    return;
  }
  if (pixels.width() > own.width() || pixels.height() > own.height()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, shown_);
    return;
  }
  if (fitted_.size() != pixels) {
    fitted_ = shown_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted_.setDevicePixelRatio(devicePixelRatioF());
  }
  painter.drawPixmap(target.topLeft(), fitted_);
}

}  // namespace kalvo
