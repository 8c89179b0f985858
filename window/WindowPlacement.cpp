#include "WindowPlacement.h"

#include <algorithm>

namespace kalvo {

namespace {

int middleOrStart(int start, int room, int length) {
  return start + std::max(0, (room - length) / 2);
}

}  // namespace

QPoint placeInWorkArea(const QRect& workArea, QSize window) {
  return {middleOrStart(workArea.left(), workArea.width(), window.width()),
          middleOrStart(workArea.top(), workArea.height(), window.height())};
}

}  // namespace kalvo
