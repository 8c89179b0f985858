// The help file is HTML that anyone can edit: its page may show the game's
// own pictures, but nothing from devices, from outside the game's folder or
// of absurd size, and a help file far too large is refused back to the game.

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "Errors.h"
#include "HelpBrowser.h"
#include "HelpWindow.h"
#include "RealGame.h"

namespace kalvo::test {
namespace {

class HostileHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("game/Graph")));
    ASSERT_TRUE(filled(4, 4, Qt::red).save(inGame("Graph/Pic.bmp"), "BMP"));
    QFile::link(QStringLiteral("/dev/zero"), inGame("zero.png"));
    ASSERT_EQ(::mkfifo(inGame("pipe.png").toLocal8Bit().constData(), 0600), 0);
    writeBytes(inGame("huge.png"), QByteArray(HelpBrowser::LargestResource + 1, 'x'));
    ASSERT_TRUE(filled(4, 4, Qt::blue).save(root.path() + QStringLiteral("/outside.bmp"), "BMP"));
    QFile::link(root.path() + QStringLiteral("/outside.bmp"), inGame("link.bmp"));
    browser.setGameFolder(inGame(QString()));
  }
  QString inGame(const QString& name) const { return root.path() + QStringLiteral("/game/") + name; }
  bool loads(const QString& url) {
    const QVariant got = browser.loadResource(QTextDocument::ImageResource, QUrl(url));
    return qvariant_cast<QImage>(got).size() == QSize(4, 4);
  }

  QTemporaryDir root;
  HelpBrowser browser;
};

TEST_F(HostileHelp, LoadsOnlyTheGamesOwnFiles) {
  EXPECT_TRUE(loads(QStringLiteral("Graph/Pic.bmp")));
  EXPECT_TRUE(loads(QUrl::fromLocalFile(inGame("Graph/Pic.bmp")).toString()));
  const struct {
    const char* what;
    QString url;
  } refused[] = {
      {"a device", QStringLiteral("/dev/zero")},
      {"a device by URL", QStringLiteral("file:///dev/zero")},
      {"a link to a device", QStringLiteral("zero.png")},
      {"a pipe", QStringLiteral("pipe.png")},
      {"a file too large", QStringLiteral("huge.png")},
      {"a way out of the folder", QStringLiteral("../outside.bmp")},
      {"a link out of the folder", QStringLiteral("link.bmp")},
      {"the network", QStringLiteral("http://example.com/a.png")},
      {"nothing there", QStringLiteral("Graph/None.bmp")},
  };
  for (const auto& r : refused) EXPECT_FALSE(loads(r.url)) << r.what;
}

// The whole page, as the help window shows it: the hostile picture is left
// out and the page comes up at once.
TEST_F(HostileHelp, APageAskingForADeviceStillOpens) {
  writeBytes(inGame("help.hlp"),
             "<html><body><a name=\"topic1\"></a><p>Правила</p>"
             "<img src=\"/dev/zero\"><img src=\"zero.png\"><img src=\"pipe.png\">"
             "<img src=\"Graph/Pic.bmp\"></body></html>");
  QWidget owner;
  HelpWindow help(&owner, localPath(inGame(QString())));
  help.showTopic("help.hlp", 1);
  ASSERT_NE(help.window(), nullptr);
  auto* page = help.window()->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral(u"Правила")));
}

TEST_F(HostileHelp, AHelpFileFarTooLargeIsRefused) {
  writeBytes(inGame("help.hlp"), QByteArray(HelpBrowser::LargestResource + 1, ' '));
  QWidget owner;
  HelpWindow help(&owner, localPath(inGame(QString())));
  // The failure goes back to the game, which tells it in its counted error
  // box; the help opens no box of its own.
  ModalWatch noBox{[] { return 0; }};
  std::string error;
  try {
    help.showTopic("help.hlp", 1);
  } catch (const FileError& e) {
    error = e.what();
  }
  EXPECT_NE(error.find("help.hlp"), std::string::npos) << error;
  EXPECT_TRUE(noBox.shown().empty());
  EXPECT_EQ(help.window(), nullptr) << "no page of it is made";
}

}  // namespace
}  // namespace kalvo::test
