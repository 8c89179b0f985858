// The notebook's window as the desktop has it: a frame of the system's, and
// its close button.

#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

using WindowFrame = WindowTest;

// The close button of the frame leaves as a logout does; the window itself
// stays until the leaving hides it, since a handler may still be running.
TEST_F(WindowFrame, TheCloseButtonStartsTheLeavingSequence) {
  int leavings = 0;
  window.setLeaving([&] { ++leavings; });
  window.show();
  EXPECT_FALSE(window.close());
  EXPECT_EQ(leavings, 1);
  EXPECT_TRUE(window.isVisible());
  window.setLeaving({});
  EXPECT_FALSE(window.close()) << "nothing to leave: the button does nothing";
  EXPECT_EQ(leavings, 1);
}

}  // namespace
}  // namespace kalvo::test
