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
  QString inGame(const QString& name) const {
    return root.path() + QStringLiteral("/game/") + name;
  }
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

// A picture is held to what the page could show before its pixels take
// memory: one point wider than that gives the blank point.
TEST_F(HostileHelp, APictureWiderThanAnyPageIsRefused) {
  const int widest = HelpBrowser::LargestPicture.width();
  ASSERT_TRUE(filled(widest, 1, Qt::red).save(inGame("edge.bmp"), "BMP"));
  ASSERT_TRUE(filled(widest + 1, 1, Qt::red).save(inGame("wide.bmp"), "BMP"));
  const auto size = [&](const char* name) {
    return qvariant_cast<QImage>(
               browser.loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name))))
        .size();
  };
  EXPECT_EQ(size("edge.bmp"), QSize(widest, 1));
  EXPECT_EQ(size("wide.bmp"), QSize(1, 1));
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

// The help's refusal of help.hlp. It goes back to the game, which tells it
// in its counted error box after "Справка недоступна. "; the help opens no
// box of its own.
std::string refusalOf(HelpWindow& help) {
  ModalWatch noBox{[] { return 0; }};
  std::string error;
  try {
    help.showTopic("help.hlp", 1);
  } catch (const FileError& e) {
    error = e.what();
  }
  EXPECT_TRUE(noBox.shown().empty());
  return error;
}

TEST_F(HostileHelp, AHelpFileFarTooLargeIsRefused) {
  writeBytes(inGame("help.hlp"), QByteArray(HelpBrowser::LargestResource + 1, ' '));
  QWidget owner;
  HelpWindow help(&owner, localPath(inGame(QString())));
  const std::string error = refusalOf(help);
  EXPECT_NE(error.find("help.hlp"), std::string::npos) << error;
  EXPECT_EQ(help.window(), nullptr) << "no page of it is made";
}

QString repeated(const QString& piece, int times) { return piece.repeated(times); }

QString nested(const QString& open, const QString& close, int depth) {
  return repeated(open, depth) + QStringLiteral("x") + repeated(close, depth);
}

QString nestedTables(int depth) {
  return nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), depth);
}

// Pages that held the layout for minutes or overflowed its stack.
TEST(HelpPageBounds, RefusesWhatTheLayoutCannotFinishInTime) {
  const struct {
    const char* what;
    QString page;
  } pages[] = {
      {"3000 nested tables", nestedTables(3000)},
      {"40 nested tables", nestedTables(40)},
      {"one nested table too many", nestedTables(HelpBrowser::MostNestedTables + 1)},
      {"deep div", nested(QStringLiteral("<div>"), QStringLiteral("</div>"), 3000)},
      {"deep ul", nested(QStringLiteral("<ul><li>"), QStringLiteral("</ul>"), 3000)},
      {"deep blockquote",
       nested(QStringLiteral("<blockquote>"), QStringLiteral("</blockquote>"), 3000)},
      {"unclosed bold", repeated(QStringLiteral("<b>x"), 3000)},
      {"900k br", repeated(QStringLiteral("<br>"), 900000)},
      {"5000 br", repeated(QStringLiteral("<br>"), 5000)},
      {"a 4 MB word", QString(4 * 1024 * 1024, u'w')},
      {"a long word", QString(HelpBrowser::LongestWord + 1, u'w')},
      {"a long word through bold and links",
       (QStringLiteral("<b>") + QString(600, u'w') + QStringLiteral("</b><a href=x>w</a>")).repeated(2)},
      {"a long word after an unfinished tag", QStringLiteral("<b ") + QString(5000, u'w')},
      {"a page too large", repeated(QStringLiteral("word "), 60000)},
  };
  for (const auto& p : pages) EXPECT_NE(HelpBrowser::pageProblem(p.page), QString()) << p.what;
}

TEST(HelpPageBounds, AcceptsTheGamesHelpAndPagesWithinTheBounds) {
  QFile help(QStringLiteral(KALVO_GAME_DIR "/help.hlp"));
  ASSERT_TRUE(help.open(QIODevice::ReadOnly));
  const struct {
    const char* what;
    QString page;
  } pages[] = {
      {"the game's help", QString::fromUtf8(help.readAll())},
      {"the most nested tables", nestedTables(HelpBrowser::MostNestedTables)},
      {"many tables side by side", repeated(nestedTables(2), 100)},
      {"open and closed paragraphs", repeated(QStringLiteral("<p>a<li>b<td>c</p>"), 1000)},
      {"a word at the bound", QString(HelpBrowser::LongestWord, u'w')},
      {"words parted by cells and lines",
       (QString(600, u'w') + QStringLiteral("<td>") + QString(600, u'w') + QStringLiteral("<br>"))
           .repeated(10)},
      {"markup in comments",
       QStringLiteral("<!--") + repeated(QStringLiteral("<div>"), 9000) + QStringLiteral("-->x")},
  };
  for (const auto& p : pages) EXPECT_EQ(HelpBrowser::pageProblem(p.page), QString()) << p.what;
}

TEST_F(HostileHelp, APageBeyondTheBoundsIsRefusedWithAMessage) {
  writeBytes(inGame("help.hlp"), nestedTables(3000).toUtf8());
  QWidget owner;
  HelpWindow help(&owner, localPath(inGame(QString())));
  EXPECT_EQ(refusalOf(help), "Файл help.hlp слишком сложен для показа (в ней больше 4 вложенных таблиц). "
                   "Переустановите игру, чтобы вернуть справку.");
  EXPECT_EQ(help.window(), nullptr) << "no page of it is made";
}

TEST_F(HostileHelp, ALinkedPageBeyondTheBoundsIsNotShown) {
  writeBytes(inGame("deep.html"), nestedTables(40).toUtf8());
  writeBytes(inGame("plain.html"), QByteArrayLiteral("<p>plain</p>"));
  const auto page = [&](const char* name) {
    return browser.loadResource(QTextDocument::HtmlResource, QUrl(QString::fromLatin1(name)))
        .toString();
  };
  EXPECT_EQ(page("plain.html"), QStringLiteral("<p>plain</p>"));
  EXPECT_EQ(page("deep.html"), QString());
}

}  // namespace
}  // namespace kalvo::test
