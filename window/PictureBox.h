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

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureLook look_;
  QImage picture_;
  // The same picture in the screen's own form: the notebook lies under
  // everything and is drawn again whenever something above it changes.
  QPixmap shown_;
};

}  // namespace kalvo
