#include "PictureBox.h"

#include <QPainter>

namespace kalvo {

PictureBox::PictureBox(QWidget* parent, PictureLook look) : QWidget(parent), look_(look) {}

bool PictureBox::keysBitmaps() const {
  return look_ == PictureLook::Transparent || look_ == PictureLook::StretchedTransparent;
}

void PictureBox::setPicture(const QPixmap& picture) {
  shown_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  switch (look_) {
    case PictureLook::StretchedTransparent:
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawPixmap(rect(), shown_);
      break;
    case PictureLook::Centred: {
      const QSize size = shown_.deviceIndependentSize().toSize();  // a large picture too
      painter.drawPixmap(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                         shown_);
      break;
    }
    case PictureLook::Transparent:
    case PictureLook::None:
      painter.drawPixmap(QPoint(0, 0), shown_);
      break;
  }
}

}  // namespace kalvo
