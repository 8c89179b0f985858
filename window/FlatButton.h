#pragma once
// A flat picture button: no frame until the pointer rests on it, the
// picture below shows through, a glyph and/or a caption in the middle. A
// button of a group can stay lowered ("down"). A disabled button draws its
// glyph and caption greyed and embossed.

#include <QAbstractButton>
#include <QColor>
#include <QImage>

class QTimer;

namespace kalvo {

class FlatButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit FlatButton(QWidget* parent);

  // The glyph with its see-through colour already removed.
  void setGlyph(const QImage& glyph);
  // With its disabled look already made (embossedGlyph); the same pair
  // again changes nothing.
  void setGlyph(const QImage& glyph, const QImage& disabled);
  const QImage& glyph() const { return glyph_; }
  const QImage& disabledGlyph() const { return disabledGlyph_; }

  void setCaptionColour(const QColor& colour);
  const QColor& captionColour() const { return captionColour_; }

  void setLowered(bool lowered);
  bool isLowered() const { return lowered_; }

  // Shows the pressed look for a moment, as a key pressed on the keyboard
  // instead of with the mouse; the lowered state of a group is not touched.
  void flashPressed();
  bool isFlashing() const { return flashing_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool drawnSunken() const;
  QSize glyphSize() const;
  void paintFrame(QPainter& painter, qreal scale) const;
  void paintGlyph(QPainter& painter, bool sunken) const;
  void paintCaption(QPainter& painter, QPoint shift, int shadow) const;

  QImage glyph_;
  QImage disabledGlyph_;
  QColor captionColour_ = Qt::black;
  bool lowered_ = false;
  bool flashing_ = false;
  QTimer* flash_ = nullptr;  // made at the first flash
};

}  // namespace kalvo
