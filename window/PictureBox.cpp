#include "PictureBox.h"

#include <QPainter>

namespace kalvo {

PictureBox::PictureBox(QWidget* parent, PictureLook look) : QWidget(parent), look_(look) {}

bool PictureBox::keysBitmaps() const {
  return look_ == PictureLook::Transparent || look_ == PictureLook::StretchedTransparent;
}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  switch (look_) {
    case PictureLook::StretchedTransparent:
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(rect(), picture_);
      break;
    case PictureLook::Centred:
      painter.drawImage(QPoint((width() - picture_.width()) / 2,
                               (height() - picture_.height()) / 2),
                        picture_);
      break;
    case PictureLook::Transparent:
    case PictureLook::None:
      painter.drawImage(QPoint(0, 0), picture_);
      break;
  }
}

}  // namespace kalvo
