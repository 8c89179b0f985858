#pragma once
// A picture control: empty until a picture is loaded, then drawn at its
// top-left corner, stretched over the control or centred in it.

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "ControlTable.h"

namespace kalvo {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(QWidget* parent, PictureLook look);

  PictureLook look() const { return look_; }
  // Whether a bitmap's see-through colour is left out when it is drawn.
  bool keysBitmaps() const;

  void setPicture(const QPixmap& picture);
  // The picture as it is drawn.
  QImage picture() const { return shown_.toImage(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawFitted(QPainter& painter, const QRect& target);

  PictureLook look_;
  // Kept only in the screen's own form: the notebook lies under everything
  // and is drawn again whenever something above it changes.
  QPixmap shown_;
  QPixmap fitted_;  // shown_ shrunk to the size it is drawn at

};

}  // namespace kalvo
