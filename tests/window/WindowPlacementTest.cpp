// Where the notebook window opens in the screen's work area.

#include <gtest/gtest.h>

#include "WindowPlacement.h"

namespace kalvo::test {
namespace {

TEST(WindowPlacement, MiddleOfALargerWorkAreaAndItsStartWhereItIsTooSmall) {
  const QSize window(1024, 768);
  const struct {
    QRect workArea;
    QPoint place;
  } cases[] = {
      {QRect(0, 0, 1024, 768), QPoint(0, 0)},            // exactly the window
      {QRect(0, 0, 1920, 1080), QPoint(448, 156)},       // room on every side
      {QRect(0, 32, 1920, 1048), QPoint(448, 172)},      // a panel at the top
      {QRect(64, 0, 1856, 1080), QPoint(480, 156)},      // a dock on the left
      {QRect(1920, 0, 2560, 1440), QPoint(2688, 336)},   // the second screen
      {QRect(0, 0, 1366, 728), QPoint(171, 0)},          // too low: from the top
      {QRect(0, 27, 800, 573), QPoint(0, 27)},           // too small both ways
      {QRect(0, 0, 1025, 769), QPoint(0, 0)},            // one spare pixel: no half
  };
  for (const auto& c : cases)
    EXPECT_EQ(placeInWorkArea(c.workArea, window), c.place)
        << c.workArea.width() << "x" << c.workArea.height() << "+" << c.workArea.left() << "+"
        << c.workArea.top();
}

// As large as the work area lets the notebook be, 4:3, but never below
// three quarters of its size.
TEST(WindowPlacement, TheFirstStartFillsTheWorkAreaDownToThreeQuarters) {
  const struct {
    QRect workArea;
    QRect window;
  } cases[] = {
      {QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768)},             // its own size
      {QRect(0, 0, 1920, 1080), QRect(240, 0, 1440, 1080)},         // 1.41
      {QRect(0, 32, 1920, 1016), QRect(282, 32, 1355, 1016)},       // a panel at the top: 1.32
      {QRect(0, 0, 3840, 2160), QRect(480, 0, 2880, 2160)},         // 2.81
      {QRect(1920, 0, 2560, 1440), QRect(2240, 0, 1920, 1440)},     // the second screen
      {QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},               // 0.78
      {QRect(0, 0, 768, 576), QRect(0, 0, 768, 576)},               // 0.75
      {QRect(0, 0, 640, 480), QRect(0, 0, 768, 576)},               // no smaller
      {QRect(0, 0, 2560, 800), QRect(746, 0, 1067, 800)},           // wide: by its height
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstStartPlace(c.workArea), c.window)
        << c.workArea.width() << "x" << c.workArea.height() << "+" << c.workArea.left() << "+"
        << c.workArea.top();
}

}  // namespace
}  // namespace kalvo::test
