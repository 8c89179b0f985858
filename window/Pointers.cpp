/*
 * Sets a widget's mouse pointer from the control table's pointer kind, either the game's own
 * shared cursor or one of Qt's standard shapes.
 */
#include "Pointers.h"

#include "ProgramPictures.h"

namespace kalvo {

void applyPointer(QWidget* widget, Pointer pointer) {
  // A value matching no case leaves the widget's pointer as it was.
  switch (pointer) {
    case Pointer::Inherit: widget->unsetCursor(); break;
    case Pointer::Game: widget->setCursor(gameCursor()); break;
    case Pointer::Hand: widget->setCursor(Qt::PointingHandCursor); break;
    case Pointer::HelpPointer: widget->setCursor(Qt::WhatsThisCursor); break;
    case Pointer::Cross: widget->setCursor(Qt::CrossCursor); break;
    case Pointer::Text: widget->setCursor(Qt::IBeamCursor); break;
  }
}

}  // namespace kalvo
