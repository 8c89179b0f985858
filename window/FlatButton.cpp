#include "FlatButton.h"

#include <QPainter>
#include <QTimer>

#include "Bevel.h"
#include "Glyphs.h"

namespace kalvo {

namespace {
// About as long as a mouse click holds a key down.
constexpr int FlashMilliseconds = 100;
// The face of a key kept down (a chosen firm, a chosen slot) in shade, so
// that it is seen across the table and not only by its thin frame.
const QColor DownShade(0x00, 0x00, 0x40, 0x60);
}  // namespace

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent) {
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
}

void FlatButton::setGlyph(const QImage& glyph) { setGlyph(glyph, embossedGlyph(glyph)); }

void FlatButton::setGlyph(const QImage& glyph, const QImage& disabled) {
  if (glyph.cacheKey() == glyph_.cacheKey() && disabled.cacheKey() == disabledGlyph_.cacheKey())
    return;
  glyph_ = glyph;
  disabledGlyph_ = disabled;
  update();
}

void FlatButton::setCaptionColour(const QColor& colour) {
  captionColour_ = colour;
  update();
}

void FlatButton::setLowered(bool lowered) {
  if (lowered_ == lowered) return;
  lowered_ = lowered;
  update();
}

void FlatButton::flashPressed() {
  if (!flash_) {
    flash_ = new QTimer(this);
    flash_->setSingleShot(true);
    flash_->setInterval(FlashMilliseconds);
    connect(flash_, &QTimer::timeout, this, [this] {
      flashing_ = false;
      update();
    });
  }
  flashing_ = true;
  flash_->start();
  update();
}

QSize FlatButton::sizeHint() const { return glyph_.isNull() ? QSize(23, 22) : glyphSize(); }

// In the window's pixels: a glyph of the large set has four times the pixels.
QSize FlatButton::glyphSize() const { return glyph_.deviceIndependentSize().toSize(); }

bool FlatButton::drawnSunken() const {
  return lowered_ || ((isDown() || flashing_) && isEnabled());
}

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintFrame(painter);
  const QPoint shift = drawnSunken() ? QPoint(1, 1) : QPoint(0, 0);
  paintGlyph(painter, shift);
  paintCaption(painter, shift);
}

// A flat key shows a one-pixel frame only when pressed or under the mouse;
// one kept down sinks deeper, with its face shaded.
void FlatButton::paintFrame(QPainter& painter) const {
  if (lowered_)
    painter.fillRect(drawBevel(painter, rect(), 2, BevelLook::Lowered), DownShade);
  else if (drawnSunken())
    drawBevel(painter, rect(), 1, BevelLook::Lowered);
  else if (isEnabled() && underMouse())
    drawBevel(painter, rect(), 1, BevelLook::Raised);
}

void FlatButton::paintGlyph(QPainter& painter, QPoint shift) const {
  const QImage& picture = isEnabled() ? glyph_ : disabledGlyph_;
  if (picture.isNull()) return;
  // The embossed copy is one pixel larger for its shadow; centre the glyph
  // itself, not the shadow.
  const QSize size = glyphSize();
  const QPoint corner((width() - size.width()) / 2, (height() - size.height()) / 2);
  painter.drawImage(corner + shift, picture);
}

void FlatButton::paintCaption(QPainter& painter, QPoint shift) const {
  if (text().isEmpty()) return;
  painter.setFont(font());
  const QRect r = rect().translated(shift);
  const int flags = Qt::AlignCenter | Qt::TextSingleLine;
  if (isEnabled()) {
    painter.setPen(captionColour_);
    painter.drawText(r, flags, text());
    return;
  }
  // Crisp pixels: smoothed edges would blur the white edge into the grey.
  QFont crisp = font();
  crisp.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(crisp);
  painter.setPen(BevelLight);
  painter.drawText(r.translated(1, 1), flags, text());
  painter.setPen(BevelShadow);
  painter.drawText(r, flags, text());
}

}  // namespace kalvo
