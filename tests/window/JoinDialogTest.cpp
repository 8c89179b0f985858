// The dialog that asks for the host's address and the game's code: at the
// size it opens with, every field shows its whole hint.

#include <QDialog>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

// The room a line edit has for its text: its contents rectangle less the
// frame the style draws, the text margins and the edit's own margin of two
// pixels a side.
int textRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = edit.contentsRect();
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  const QMargins margins = edit.textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * 2;
}

TEST(JoinDialog, EveryFieldShowsItsWholeHint) {
  for (const char* host : {"", "192.168.100.200"}) {
    SCOPED_TRACE(host);
    NetworkStart network;
    network.role = NetworkStart::Role::Join;
    network.host = QString::fromLatin1(host);
    network.port = 47474;
    int hints = 0;
    EXPECT_FALSE(runJoinDialog(network, [&](QDialog& dialog) {
      for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        const QString hint = edit->placeholderText();
        if (hint.isEmpty()) continue;
        ++hints;
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(hint), textRoom(*edit))
            << hint.toStdString() << " in a field of " << edit->width() << " pixels";
      }
    }));
    EXPECT_GT(hints, 0) << "the address field has a hint";
  }
}

// Asked from the joined window, it opens over it.
TEST(JoinDialog, OpensOverTheWindowItIsAskedFrom) {
  QWidget joined;
  joined.show();
  NetworkStart network;
  network.role = NetworkStart::Role::Join;
  bool looked = false;
  EXPECT_FALSE(runJoinDialog(
      network,
      [&](QDialog& dialog) {
        looked = true;
        EXPECT_EQ(dialog.parentWidget(), &joined);
        ASSERT_NE(dialog.windowHandle(), nullptr);
        EXPECT_EQ(dialog.windowHandle()->transientParent(), joined.windowHandle());
      },
      &joined));
  EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace kalvo::test
