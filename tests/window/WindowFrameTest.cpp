// The notebook's window as the desktop has it: a frame of the system's, its
// close button, and the whole screen by F11.

#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "WaitFor.h"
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

// F11 takes the whole screen, the notebook as large as it goes, and gives
// it back as it was, maximised or not; while a field is being typed in too.
// Escape stays the keypad's НЕТ.
TEST_F(WindowFrame, F11TakesTheWholeScreenAndGivesItBack) {
  showActive(window);
  const QRect before = window.geometry();
  const QRect screen = window.screen()->geometry();
  QTest::keyClick(&window, Qt::Key_F11);
  ASSERT_TRUE(waitFor([&] { return window.geometry() == screen; }));
  EXPECT_TRUE(window.isFullScreen());
  EXPECT_EQ(window.scale(), std::min(screen.width() / 1024.0, screen.height() / 768.0));
  QTest::keyClick(&window, Qt::Key_F11);
  ASSERT_TRUE(waitFor([&] { return window.geometry() == before; }));
  EXPECT_FALSE(window.isFullScreen());

  window.setShown(Ctl::Panel, true);
  auto& moves = widget<QLineEdit>(Ctl::Ma);
  moves.setFocus();
  QTest::keyClick(&moves, Qt::Key_F11);
  EXPECT_TRUE(window.windowState().testFlag(Qt::WindowFullScreen));
  QTest::keyClick(&moves, Qt::Key_F11);
  EXPECT_FALSE(window.windowState().testFlag(Qt::WindowFullScreen));

  window.showMaximized();
  QTest::keyClick(&window, Qt::Key_F11);
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized | Qt::WindowFullScreen);
  QTest::keyClick(&window, Qt::Key_F11);
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized);

  window.setEnabled(Ctl::No, true);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(sink.events, std::vector<std::string>{"Click No"});
  EXPECT_EQ(window.windowState(), Qt::WindowMaximized);
}

// Where the desktop does not put windows on the whole screen (an X display
// without a window manager), the window takes the screen's size itself and
// gives it back.
TEST_F(WindowFrame, WithoutTheDesktopsHelpF11TakesTheScreenItself) {
  window.leaveStatesToDesktop(false);
  showActive(window);
  const QRect before = window.geometry();
  QTest::keyClick(&window, Qt::Key_F11);
  ASSERT_TRUE(waitFor([&] { return window.geometry() == window.screen()->geometry(); }));
  EXPECT_TRUE(window.place().fullScreen);
  EXPECT_EQ(window.place().geometry, before);
  QTest::keyClick(&window, Qt::Key_F11);
  ASSERT_TRUE(waitFor([&] { return window.geometry() == before; }));
  EXPECT_FALSE(window.place().fullScreen);
}

}  // namespace
}  // namespace kalvo::test
