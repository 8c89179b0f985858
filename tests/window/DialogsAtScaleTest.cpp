// What opens over the notebook writes at the size of the notebook's own
// texts: the message boxes, the help and the join dialog of a window drawn
// at twice the notebook's size write in fonts twice as large, and the help
// opens over the notebook's right at twice its size.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>

#include "Fonts.h"
#include "HelpWindow.h"
#include "NotebookPage.h"
#include "NotebookScale.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

class DialogsAtScale : public WindowTest {
 protected:
  DialogsAtScale() : WindowTest(QString(), 2.0) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.scale(), 2.0);
  }
  // The size the window's own font has at the notebook's own size.
  static qreal ownSize() { return pixelsOf(QApplication::font()); }
};

TEST_F(DialogsAtScale, ABoxWritesAtTheNotebooksScale) {
  qreal written = 0;
  whenBoxShows([&](QMessageBox& box) {
    const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    written = text ? pixelsOf(text->font()) : 0;
    box.accept();
  });
  window.messageBox("Переход хода !", BoxKind::Plain);
  EXPECT_EQ(written, 2 * ownSize());
}

TEST_F(DialogsAtScale, TheHelpReadsAtTheNotebooksScaleOverItsRight) {
  gameFolder.write("help.hlp", "<html><body><a name=\"topic1\"></a><p>Правила</p></body></html>");
  HelpWindow help(&window, gameFolder.path());
  help.showTopic("help.hlp", 1);
  ASSERT_NE(help.window(), nullptr);
  const auto* page = help.window()->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(pixelsOf(page->font()), 2 * ownSize());
  const QRect area = window.screen()->availableGeometry();
  EXPECT_EQ(help.window()->size(), QSize(1280, 1200).boundedTo(area.size() * 9 / 10));
  EXPECT_TRUE(area.contains(help.window()->geometry()));
}

TEST_F(DialogsAtScale, TheJoinDialogWritesAtTheScaleOfTheWindowItOpensOver) {
  qreal written = 0;
  NetworkStart network;
  network.role = NetworkStart::Role::Join;
  EXPECT_FALSE(runJoinDialog(
      network, [&](QDialog& dialog) { written = pixelsOf(dialog.font()); }, &window));
  EXPECT_EQ(written, 2 * ownSize());
}

}  // namespace
}  // namespace kalvo::test
