#pragma once
// Where the notebook window opens: in the middle of the screen's work area
// (the screen without the desktop's panels) when it has room to spare; on a
// work area too small in a direction, at its start in that direction, so
// that the console and the keys at the top left are never cut off.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kalvo {

QPoint placeInWorkArea(const QRect& workArea, QSize window);

}  // namespace kalvo
