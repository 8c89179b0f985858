#include "PictureBox.h"

#include <QPainter>

#include "NotebookPage.h"

namespace kalvo {

PictureBox::PictureBox(QWidget* parent, PictureLook look) : QWidget(parent), look_(look) {}

bool PictureBox::keysBitmaps() const {
  return look_ == PictureLook::Transparent || look_ == PictureLook::StretchedTransparent;
}

void PictureBox::setPicture(const QPixmap& picture) {
  shown_ = picture;
  update();
}

// A picture takes its place in the notebook's pixels (a large one too) and
// is drawn smoothly over the pixels that place has at the notebook's scale.
void PictureBox::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (look_ == PictureLook::StretchedTransparent) {
    painter.drawPixmap(rect(), shown_);
    return;
  }
  const QSize size = shown_.deviceIndependentSize().toSize();
  const QSize room = notebookSize();
  const QPoint corner = look_ == PictureLook::Centred
                            ? QPoint((room.width() - size.width()) / 2,
                                     (room.height() - size.height()) / 2)
                            : QPoint(0, 0);
  painter.drawPixmap(scaledWithin(this, QRect(corner, size)), shown_);
}

QSize PictureBox::notebookSize() const {
  const NotebookPage* page = notebookPageOf(this);
  return page ? page->placeOf(this).size() : size();
}

}  // namespace kalvo
