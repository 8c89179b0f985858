// Every modal window of the game opens inside a wait the game counts, so
// that no move runs under it: the watch of the real-window tests catches one
// that does not, and the help's failure comes up in the game's own box.

#include <QTest>

#include <gtest/gtest-spi.h>

#include "HelpWindow.h"
#include "MessageBoxes.h"
#include "RealGame.h"

namespace kalvo::test {
namespace {

void openErrorBox(QWidget& owner) { showErrorBox(&owner, "Ошибка"); }

TEST(ModalWatch, FailsOnABoxOutsideEveryWaitAndPassesOneInside) {
  QWidget owner;
  EXPECT_NONFATAL_FAILURE(
      {
        ModalWatch uncounted{[] { return 0; }};
        openErrorBox(owner);  // closed again by the watch
      },
      "outside the game's counted waits");
  ModalWatch counted{[] { return 1; }};
  whenBoxShows([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
  openErrorBox(owner);
  EXPECT_EQ(counted.shown(), std::vector<std::string>{"QMessageBox"});
}

// The real help window, on a data folder that holds no help file.
struct HelpWithoutFile : HelpWindow {
  explicit HelpWithoutFile(QWidget* owner)
      : HelpWindow(owner, builtGameFolders().data / "no-such-folder") {}
};

using HelpOnTheWindow = RealGameTest<FakeRandom, HelpWithoutFile>;

// A game folder without its help file: the help key brings the game's error
// box, counted like every box, and no page.
TEST_F(HelpOnTheWindow, AMissingHelpFileComesUpInTheCountedErrorBox) {
  ASSERT_NO_THROW(startUp());
  window.show();
  QString shown;
  whenBoxShows([&shown](QMessageBox& box) {
    shown = box.text();
    QTest::keyClick(&box, Qt::Key_Return);
  });
  QWidget* key = window.widgetOf(Ctl::Help);
  ASSERT_NE(key, nullptr);
  QTest::mouseClick(key, Qt::LeftButton);
  EXPECT_TRUE(shown.startsWith(QStringLiteral(u"Справка недоступна."))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("help.hlp"))) << shown.toStdString();
  EXPECT_EQ(modals.shown().size(), 1u);
  EXPECT_EQ(help.window(), nullptr);
  EXPECT_EQ(main.waitDepth(), 0);
}

}  // namespace
}  // namespace kalvo::test
