#include "DisplayField.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "NotebookPage.h"
#include "NotebookScale.h"

namespace kalvo {

namespace {
constexpr int TextIndent = 1;
// How small a fitted text may get, and the step it gets smaller by.
constexpr qreal SmallestFit = 0.7;
constexpr qreal FitStep = 0.05;
}

DisplayField::DisplayField(QWidget* parent, bool capitals) : QLabel(parent), capitals_(capitals) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  // The field covers itself wholly: the pictures below need not be drawn
  // again at every letter the typewriter adds.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayField::showText(const QString& text) {
  setText(capitals_ ? text.toUpper() : text);
  setAccessibleDescription(this->text());
}

void DisplayField::mousePressEvent(QMouseEvent* event) {
  emit pressed();
  event->accept();
}

void DisplayField::mouseReleaseEvent(QMouseEvent* event) {
  emit released();
  event->accept();
}

void DisplayField::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void DisplayField::mouseDoubleClickEvent(QMouseEvent* event) {
  // A quick second press is still a press of the switch.
  mousePressEvent(event);
}

QFont DisplayField::fontDrawn() const {
  const int room = width() - scaledLength(TextIndent, notebookScale(this));
  QFont drawn = font();
  if (!fitsText_) return drawn;
  const qreal own = pixelsOf(drawn);
  for (qreal size = 1; size > SmallestFit - FitStep / 2; size -= FitStep) {
    drawn = withPixels(font(), own * size);
    if (QFontMetricsF(drawn).horizontalAdvance(text()) <= room) break;
  }
  return drawn;
}

// A text longer than the field is cut off at the right edge (or hidden under
// the money field lying over it), once a field that fits its text can make
// it no smaller.
void DisplayField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  painter.setFont(fontDrawn());
  painter.drawText(rect().adjusted(scaledLength(TextIndent, notebookScale(this)), 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

}  // namespace kalvo
