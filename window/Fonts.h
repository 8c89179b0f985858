#pragma once
// The game names Windows fonts that Linux does not have. They are mapped to
// installed fonts with Cyrillic letters, and the sizes stay in pixels as the
// control table gives them. A control's font names the installed family it
// is drawn with ("Liberation Sans" for "MS Sans Serif"), chosen once.

#include <QFont>

#include "ControlTable.h"

namespace kalvo {

// Registers the substitutes of "Impact", "MS Sans Serif" and "Times New
// Roman". Call once after the application object exists and before any font
// of the game is asked for.
void installFontSubstitutes();

// The window's own font: "MS Sans Serif" (or its substitute), 11 pixels.
QFont windowFont();

// The font of a control; Face::Default keeps the family of `inherited`.
QFont fontFor(const FontLook& look, const QFont& inherited);

}  // namespace kalvo
