#pragma once
// Places and sizes in whole pixels of the window, and in fractions where a
// picture is drawn turned or scaled.

namespace kalvo {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int w = 0, h = 0;
  friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Point {
  int x = 0, y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct RectF {
  double x = 0, y = 0, w = 0, h = 0;
};

}  // namespace kalvo
