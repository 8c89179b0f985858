#include "DisplayField.h"

#include <QMouseEvent>

namespace kalvo {

DisplayField::DisplayField(QWidget* parent, bool capitals)
    : QLineEdit(parent), capitals_(capitals) {
  setReadOnly(true);
  setFrame(false);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setTextMargins(0, 0, 0, 0);
}

void DisplayField::showText(const QString& text) {
  setText(capitals_ ? text.toUpper() : text);
  // A long line shows its beginning, as the console types from the left.
  setCursorPosition(0);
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

}  // namespace kalvo
