#include "DisplayField.h"

#include <QMouseEvent>
#include <QPainter>

#include "NotebookPage.h"
#include "NotebookScale.h"

namespace kalvo {

namespace {
constexpr int TextIndent = 1;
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

// A text longer than the field is cut off at the right edge (or hidden under
// the money field lying over it).
void DisplayField::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setPen(palette().color(QPalette::Text));
  painter.setFont(font());
  painter.drawText(rect().adjusted(scaledLength(TextIndent, notebookScale(this)), 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

}  // namespace kalvo
