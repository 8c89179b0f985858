#pragma once
// The game's modal boxes: a question with Yes and No (warning or
// confirmation), a plain notice with OK, and the error box. They belong to
// the main window and open over it, writing at the notebook's scale; their
// nested event loop keeps the window's timers ticking.
// Each opens among the window's open boxes, under an id of its own
// (OpenBoxes.h).

#include <QMessageBox>
#include <QString>

#include <string>

#include "Display.h"
#include "OpenBoxes.h"

namespace kalvo {

struct BoxLook {
  QString caption;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  // Enter's answer. A warning's question is whether to give something up,
  // so Enter keeps the game: No.
  QMessageBox::StandardButton byDefault;
};

BoxLook boxLook(BoxKind kind);

// The game starts a new line with a carriage return.
QString boxText(const std::string& text);

// Shows the box and waits for the answer. Enter answers the default
// button, Escape No.
Answer askInBox(QWidget* owner, const std::string& text, BoxKind kind, OpenBoxes& open);

// The error box: critical sign, caption "Kalvo 2", OK. Without `open`, as
// before the window stands, it is no window's.
void showErrorBox(QWidget* owner, const std::string& text, OpenBoxes* open = nullptr);

// A box that a player at another computer answers: it looks as askInBox's
// or the error box would, but its buttons are greyed, and neither they nor
// Escape nor the window's close button end it; closing it by its id does.
void watchInBox(QWidget* owner, const std::string& text, BoxKind kind, bool error,
                OpenBoxes& open);

}  // namespace kalvo
