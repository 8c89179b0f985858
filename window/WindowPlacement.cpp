/*
 * Centres a window in a work area, at the area's start in any direction where the window does not
 * fit, and sizes the first-start window by the scale that fills the work area.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "ControlTable.h"
#include "NotebookScale.h"

namespace kalvo {

namespace {

int middleOrStart(int start, int room, int length) {
  // With room 800 and length 1000, max(0, -100) gives 0, so the window starts at the area's edge.
  return start + std::max(0, (room - length) / 2);
}

}  // namespace

QPoint placeInWorkArea(const QRect& workArea, QSize window) {
  return {middleOrStart(workArea.left(), workArea.width(), window.width()),
          middleOrStart(workArea.top(), workArea.height(), window.height())};
}

QRect primaryWorkArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, WindowWidth, WindowHeight);
}

QRect firstStartPlace(const QRect& workArea) {
  constexpr qreal Smallest = qreal(SmallestWindowWidth) / WindowWidth;
  const QSize size = windowAtScale(std::max(Smallest, scaleToFill(workArea.size())));
  return {placeInWorkArea(workArea, size), size};
}

}  // namespace kalvo
