#pragma once
// The bevel of the window's panels and keys: nested one-pixel rings, white
// on the top and left edges and grey on the bottom and right for a raised
// look, the other way round for a lowered one.

#include <QColor>
#include <QRect>

class QPainter;

namespace kalvo {

enum class BevelLook { Raised, Lowered };

// The two colours of every bevel, which embossed texts share.
inline const QColor BevelLight{0xFF, 0xFF, 0xFF};
inline const QColor BevelShadow{0x80, 0x80, 0x80};

// Draws `width` rings inside `r` and returns the rectangle within them.
QRect drawBevel(QPainter& painter, QRect r, int width, BevelLook look);

}  // namespace kalvo
