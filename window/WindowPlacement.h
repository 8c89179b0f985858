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

// The primary screen's work area; the notebook's own size where there is no
// screen.
QRect primaryWorkArea();

// The window of the first start: the notebook as large as the work area
// lets it (at its own size on a work area of 1024 x 768), but never below
// three quarters of its size, in the middle of the work area.
QRect firstStartPlace(const QRect& workArea);

}  // namespace kalvo
