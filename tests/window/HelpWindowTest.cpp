// The help window as a player meets it: its title, and Escape putting it
// away.

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "HelpWindow.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.write("help.hlp", "<html><body><a name=\"topic1\"></a><p>Правила</p></body></html>");
  }

  TempGameFolder root{TempGameFolder::Empty};
  QWidget owner;
  HelpWindow help{&owner, root.path()};
};

// The desktop adds the program's name to every title; the window's own
// title must not say it a second time.
TEST_F(HelpWindowTest, TheTitleNamesOnlyTheHelp) {
  help.showTopic("help.hlp", 1);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->windowTitle(), QStringLiteral("Справка"));
}

// It opens over the notebook, not over every other window of the desktop.
TEST_F(HelpWindowTest, BelongsToTheNotebooksWindowAndStaysOverItOnly) {
  owner.show();
  help.showTopic("help.hlp", 1);
  QWidget* window = help.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), &owner);
  EXPECT_TRUE(window->isWindow());
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), owner.windowHandle());
}

TEST_F(HelpWindowTest, EscapeClosesTheHelpAndTheNextTopicOpensItAgain) {
  help.showTopic("help.hlp", 1);
  QWidget* window = help.window();
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* page = window->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  page->setFocus();
  QTest::keyClick(page, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  help.showTopic("help.hlp", 1);
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace kalvo::test
