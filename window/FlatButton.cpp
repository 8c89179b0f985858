#include "FlatButton.h"

#include <QPainter>
#include <QTimer>

#include "Bevel.h"
#include "Glyphs.h"
#include "NotebookPage.h"
#include "NotebookScale.h"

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

// Lengths are the notebook's pixels at its scale: the frame, how far a key
// sinks, the glyph's place and the shadow of a greyed caption.
void FlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal scale = notebookScale(this);
  paintFrame(painter, scale);
  const bool sunken = drawnSunken();
  paintGlyph(painter, sunken);
  const int step = scaledLength(1, scale);
  paintCaption(painter, sunken ? QPoint(step, step) : QPoint(0, 0), step);
}

// A flat key shows a one-pixel frame only when pressed or under the mouse;
// one kept down sinks deeper, with its face shaded.
void FlatButton::paintFrame(QPainter& painter, qreal scale) const {
  if (lowered_)
    painter.fillRect(drawBevel(painter, rect(), scaledLength(2, scale), BevelLook::Lowered),
                     DownShade);
  else if (drawnSunken())
    drawBevel(painter, rect(), scaledLength(1, scale), BevelLook::Lowered);
  else if (isEnabled() && underMouse())
    drawBevel(painter, rect(), scaledLength(1, scale), BevelLook::Raised);
}

// Placed in the notebook's pixels, then drawn over the pixels that place
// has at the notebook's scale.
void FlatButton::paintGlyph(QPainter& painter, bool sunken) const {
  const QImage& picture = isEnabled() ? glyph_ : disabledGlyph_;
  if (picture.isNull()) return;
  // The embossed copy is one pixel larger for its shadow; centre the glyph
  // itself, not the shadow.
  const QSize size = glyphSize();
  const QSize key = notebookSizeOf(this);
  QPoint corner((key.width() - size.width()) / 2, (key.height() - size.height()) / 2);
  if (sunken) corner += QPoint(1, 1);
  const QSize own = picture.deviceIndependentSize().toSize();
  const QRect place = scaledWithin(this, QRect(corner, own));
  // At its own size it is only copied: a filter would cost as much as a
  // change of size.
  if (place.size() == own) {
    painter.drawImage(place.topLeft(), picture);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(place, picture);
}

void FlatButton::paintCaption(QPainter& painter, QPoint shift, int shadow) const {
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
  painter.drawText(r.translated(shadow, shadow), flags, text());
  painter.setPen(BevelShadow);
  painter.drawText(r, flags, text());
}

}  // namespace kalvo
