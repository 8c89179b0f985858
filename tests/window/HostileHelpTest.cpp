// The help file is HTML that anyone can edit: its page may show the game's
// own pictures, but nothing from devices, from outside the game's folder or
// of absurd size, and a help file far too large is refused back to the game.

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <optional>

#include "Errors.h"
#include "HelpBrowser.h"
#include "HelpPage.h"
#include "HelpWindow.h"
#include "PictureFiles.h"
#include "RealGame.h"

namespace kalvo::test {
namespace {

// Each test starts from a game folder holding a real 4 × 4 red picture under Graph and, beside it,
// a link to /dev/zero, a named pipe, a file one byte over LargestResource, and a link to a 4 × 4
// picture outside the folder; the browser is then pointed at the folder.
class HostileHelp : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(qtPath(root.path())).mkpath(QStringLiteral("game/Graph")));
    ASSERT_TRUE(filled(4, 4, Qt::red).save(inGame("Graph/Pic.bmp"), "BMP"));
    QFile::link(QStringLiteral("/dev/zero"), inGame("zero.png"));
    // Mode 0600 gives read and write to the owner only; opening a pipe for reading blocks until a
    // writer appears, so the test would hang if loading opened it.
    ASSERT_EQ(::mkfifo(inGame("pipe.png").toLocal8Bit().constData(), 0600), 0);
    writeBytes(inGame("huge.png"), QByteArray(HelpBrowser::LargestResource + 1, 'x'));
    // The outside picture is also 4 × 4, so reaching it through "../" or through the link would
    // pass loads(); only the refusal keeps those rows false.
    ASSERT_TRUE(
        filled(4, 4, Qt::blue).save(qtPath(root.path()) + QStringLiteral("/outside.bmp"), "BMP"));
    QFile::link(qtPath(root.path()) + QStringLiteral("/outside.bmp"), inGame("link.bmp"));
    // inGame(QString()) yields the folder path ending in "/game/", against which relative names
    // such as "Graph/Pic.bmp" load.
    browser.setGameFolder(inGame(QString()));
  }
  QString inGame(const QString& name) const {
    return qtPath(root.path()) + QStringLiteral("/game/") + name;
  }
  // True only for a 4 × 4 image: a refusal, whether an empty value that casts to a null image or
  // the 1 × 1 blank point, never has that size.
  bool loads(const QString& url) {
    const QVariant got = browser.loadResource(QTextDocument::ImageResource, QUrl(url));
    return qvariant_cast<QImage>(got).size() == QSize(4, 4);
  }

  TempGameFolder root{TempGameFolder::Empty};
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
  // Each refused source, from a device to a name with no file behind it, must give anything but
  // the 4 × 4 picture.
  for (const auto& r : refused) EXPECT_FALSE(loads(r.url)) << r.what;
}

// A picture is held to what the page could show before its pixels take
// memory: one point wider than that gives the blank point.
TEST_F(HostileHelp, APictureWiderThanAnyPageIsRefused) {
  // edge.bmp is exactly LargestPicture's width and keeps its size; wide.bmp is one point wider and
  // comes back as the 1 × 1 blank point rather than failing outright.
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

// Decoding is most of what pictures cost the layout: a page's pictures
// together are held to a number of points, and each page starts afresh.
TEST_F(HostileHelp, APagesPicturesAreHeldToTheirPointsTogether) {
  // Writing high = MostPicturePoints / 1024 - 1 rows of 1024 leaves, whatever the remainder of the
  // division, between 1024 and 2047 points of the page's allowance; more.bmp needs 2048, so it is
  // the first picture past the total.
  const int high = static_cast<int>(HelpBrowser::MostPicturePoints / 1024) - 1;
  ASSERT_TRUE(filled(1024, high, Qt::red).save(inGame("most.bmp"), "BMP"));
  ASSERT_TRUE(filled(1024, 2, Qt::red).save(inGame("more.bmp"), "BMP"));
  const auto size = [&](const char* name) {
    return qvariant_cast<QImage>(
               browser.loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name))))
        .size();
  };
  // setPage starts a fresh page, so the count of decoded points begins at zero here and again for
  // the second page below.
  browser.setPage(HelpPage(QStringLiteral("x")));
  EXPECT_EQ(size("most.bmp"), QSize(1024, high));
  EXPECT_EQ(size("more.bmp"), QSize(1, 1)) << "past the points of the page";
  browser.setPage(HelpPage(QStringLiteral("x")));
  EXPECT_EQ(size("more.bmp"), QSize(1024, 2)) << "a new page";
}

// Qt keeps one bound on a picture's memory for the whole program: a help
// picture read must leave the window's, which its 16-bit pictures need.
TEST_F(HostileHelp, AHelpPictureLeavesTheWindowsBoundOnPictureMemory) {
  ASSERT_TRUE(filled(16, 16, Qt::red).save(inGame("small.bmp"), "BMP"));
  browser.setPage(HelpPage(QStringLiteral("x")));
  browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("small.bmp")));
  // QImageReader's allocation limit is one setting for the whole process, so whatever the browser
  // sets while reading must be back at toolkitPictureLimitMb() once loadResource returns; the
  // loaded image itself is ignored.
  EXPECT_EQ(QImageReader::allocationLimit(), toolkitPictureLimitMb());
}

// The whole page, as the help window shows it: the hostile picture is left
// out and the page comes up at once.
TEST_F(HostileHelp, APageAskingForADeviceStillOpens) {
  // The page mixes the pipe, the device and the link to it with one genuine picture; showTopic
  // must return and show the text, which it could not do if reading the pipe waited for a writer.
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
  // noBox watches for modal boxes during the call, and the help must report only by throwing
  // FileError; the string stays empty when nothing is thrown, so a missing refusal fails the
  // callers' checks.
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
  // The file is one byte over LargestResource and made only of blanks, so its size is the one
  // reason left for refusing it.
  writeBytes(inGame("help.hlp"), QByteArray(HelpBrowser::LargestResource + 1, ' '));
  QWidget owner;
  HelpWindow help(&owner, localPath(inGame(QString())));
  const std::string error = refusalOf(help);
  EXPECT_NE(error.find("help.hlp"), std::string::npos) << error;
  EXPECT_EQ(help.window(), nullptr) << "no page of it is made";
}

QString repeated(const QString& piece, int times) { return piece.repeated(times); }

// Wraps "x" in depth openings and closings: nested("<b>", "</b>", 2) is "<b><b>x</b></b>".
QString nested(const QString& open, const QString& close, int depth) {
  return repeated(open, depth) + QStringLiteral("x") + repeated(close, depth);
}

QString nestedTables(int depth) {
  return nested(QStringLiteral("<table><tr><td>"), QStringLiteral("</td></tr></table>"), depth);
}

// Pages that held the layout for minutes or overflowed its stack.
TEST(HelpPageBounds, RefusesWhatTheLayoutCannotFinishInTime) {
  // Each page must come back with a problem. The bold-and-link row writes (600 + 1) × 2 = 1202
  // letters with no blank, which are refused as one word because b and a tags do not part it; in
  // the last word row the unfinished "<b " turns into text and does not end the word either.
  const struct {
    const char* what;
    QString page;
  } pages[] = {
      {"3000 nested tables", nestedTables(3000)},
      {"40 nested tables", nestedTables(40)},
      {"one nested table too many", nestedTables(HelpPage::MostNestedTables + 1)},
      {"deep ul", nested(QStringLiteral("<ul><li>"), QStringLiteral("</ul>"), 3000)},
      {"unclosed bold", repeated(QStringLiteral("<b>x"), 3000)},
      {"900k br", repeated(QStringLiteral("<br>"), 900000)},
      {"5000 br", repeated(QStringLiteral("<br>"), 5000)},
      {"a 4 MB word", QString(4 * 1024 * 1024, u'w')},
      {"a long word", QString(HelpPage::LongestWord + 1, u'w')},
      {"a long word through bold and links",
       (QStringLiteral("<b>") + QString(600, u'w') + QStringLiteral("</b><a href=x>w</a>"))
           .repeated(2)},
      {"a long word after an unfinished tag", QStringLiteral("<b ") + QString(5000, u'w')},
      {"a page too large", repeated(QStringLiteral("word "), 60000)},
  };
  for (const auto& p : pages) EXPECT_NE(HelpPage(p.page).problem(), QString()) << p.what;
}

TEST(HelpPageBounds, AcceptsTheGamesHelpAndPagesWithinTheBounds) {
  QFile help(QStringLiteral(KALVO_GAME_DIR "/help.hlp"));
  ASSERT_TRUE(help.open(QIODevice::ReadOnly));
  // Accepted rows sit exactly at MostNestedTables and LongestWord; 600-letter words parted by td
  // and br pass, because those end a word where b does not, and 9000 div inside a comment count
  // for nothing.
  const struct {
    const char* what;
    QString page;
  } pages[] = {
      {"the game's help", QString::fromUtf8(help.readAll())},
      {"the most nested tables", nestedTables(HelpPage::MostNestedTables)},
      {"many tables side by side", repeated(nestedTables(2), 100)},
      {"open and closed paragraphs", repeated(QStringLiteral("<p>a<li>b<td>c</p>"), 1000)},
      {"a word at the bound", QString(HelpPage::LongestWord, u'w')},
      {"words parted by cells and lines",
       (QString(600, u'w') + QStringLiteral("<td>") + QString(600, u'w') + QStringLiteral("<br>"))
           .repeated(10)},
      {"markup in comments",
       QStringLiteral("<!--") + repeated(QStringLiteral("<div>"), 9000) + QStringLiteral("-->x")},
  };
  for (const auto& p : pages) EXPECT_EQ(HelpPage(p.page).problem(), QString()) << p.what;
}

// What the text layout makes of a page, read from its document (before any
// layout): the things whose size held the layout for seconds or minutes.
struct Holdings {
  // deepestTables counts tables inside tables from 1; tableCells adds rows × columns of every
  // table, so a spanning cell fills each grid slot it covers; widestSpan is the largest row or
  // column span; deepestList is the largest list indent.
  int deepestTables = 0, tableCells = 0, widestSpan = 0, deepestList = 0;
  qreal largestFont = 0;
  bool spacing = false;       // letters or words spaced apart
  bool sizedPicture = false;  // a picture drawn at a size of the page's
  QStringList fonts;          // families named
  int styleSheetsAsked = 0;
  QString text;
};

// A document that fetches nothing and counts the style sheets it asks for.
class AskingDocument : public QTextDocument {
 public:
  int styleSheets = 0;
  // Every resource request returns an empty value, so nothing is fetched; only style sheet
  // requests are counted, which shows whether a link or an @import survived the writing.
  QVariant loadResource(int type, const QUrl&) override {
    if (type == QTextDocument::StyleSheetResource) ++styleSheets;
    return QVariant();
  }
};

// Walks the frame tree, where depth counts only enclosing tables, so a table in a plain frame
// inside a table is at depth 2. Every grid position is read through cellAt, which returns a
// spanning cell at each position it covers, so its span is seen wherever it sits.
void holdingsOfFrame(QTextFrame* frame, int depth, Holdings& h) {
  for (QTextFrame* child : frame->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(child);
    if (table) {
      h.deepestTables = std::max(h.deepestTables, depth + 1);
      h.tableCells += table->rows() * table->columns();
      for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) {
          const QTextTableCell cell = table->cellAt(r, c);
          h.widestSpan = std::max({h.widestSpan, cell.rowSpan(), cell.columnSpan()});
        }
    }
    holdingsOfFrame(child, depth + (table ? 1 : 0), h);
  }
}

Holdings holdingsOf(const QString& html) {
  AskingDocument document;
  document.setHtml(html);
  Holdings h;
  holdingsOfFrame(document.rootFrame(), 0, h);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // The list format's indent is taken as its depth of nesting and later held to MostNesting.
    if (block.textList())
      h.deepestList = std::max(h.deepestList, block.textList()->format().indent());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      h.spacing = h.spacing || f.hasProperty(QTextFormat::FontLetterSpacing) ||
                  f.hasProperty(QTextFormat::FontWordSpacing);
      // Pixel size is an int property and point size a double; both are compared as qreal, and an
      // absent property reads as 0.
      h.largestFont = std::max({h.largestFont, f.doubleProperty(QTextFormat::FontPointSize),
                                qreal(f.intProperty(QTextFormat::FontPixelSize))});
      for (const QString& family : f.fontFamilies().toStringList())
        if (!h.fonts.contains(family)) h.fonts.append(family);
      // A width or height on an image format means the picture would be drawn at a size the page
      // chose rather than at its own.
      if (f.isImageFormat())
        h.sizedPicture = h.sizedPicture || f.hasProperty(QTextFormat::ImageWidth) ||
                         f.hasProperty(QTextFormat::ImageHeight);
    }
  }
  h.styleSheetsAsked = document.styleSheets;
  h.text = document.toPlainText();
  return h;
}

// What the help hands its layout for `page`; nothing when it refuses it.
std::optional<QString> laidOut(const QString& page) {
  // A refused page yields nullopt, so a caller can tell refusal from acceptance without reading
  // the message.
  const HelpPage written(page);
  if (!written.problem().isEmpty()) return std::nullopt;
  return written.html();
}

QString tableOfRows(const QString& row, int rows) {
  return QStringLiteral("<table>") + row.repeated(rows) + QStringLiteral("</table>");
}

// Pages that kept the bounds of the text as written and still held the game
// for seconds or minutes, or crashed it: refused, or written within bounds.
TEST(HelpPageBounds, PagesThatHeldTheLayoutReachItOnlyWithinBounds) {
  const QString words = QStringLiteral("слово ").repeated(2000);
  // refused says whether the page must be refused outright; the others must be written so that the
  // parsed result stays inside every bound checked below. One cell spanning 10 000 is accepted
  // with its span held to MostSpan, while 1300 such rows are refused.
  const struct {
    const char* what;
    QString page;
    bool refused;
  } pages[] = {
      {"40 nested tables written \"< table>\"",
       nested(QStringLiteral("< table>< tr>< td>"), QStringLiteral("</td></tr></table>"), 40),
       true},
      {"3000 of them",
       nested(QStringLiteral("< table>< tr>< td>"), QStringLiteral("</td></tr></table>"), 3000),
       true},
      {"\"< ul>< li>\" 20 000 times", repeated(QStringLiteral("< ul>< li>x "), 20000), true},
      {"1300 rows spanning 10 000 columns and rows",
       tableOfRows(QStringLiteral("<tr><td colspan=10000 rowspan=10000>x</td></tr>"), 1300), true},
      {"a cell spanning 10 000 columns and rows",
       QStringLiteral("<table><tr><td colspan=10000 rowspan=10000>x</td></tr></table>"), false},
      {"a wide row over many thin ones",
       QStringLiteral("<table><tr>") + repeated(QStringLiteral("<td>x</td>"), 20) +
           QStringLiteral("</tr>") + repeated(QStringLiteral("<tr><td>x</td></tr>"), 1000) +
           QStringLiteral("</table>"),
       true},
      {"a link to a style sheet",
       QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"big.css\"><p>x</p>"),
       false},
      {"a style sheet imported", QStringLiteral("<style>@import url(big.css);</style><p>x</p>"),
       false},
      {"twenty pictures of a million points a side",
       repeated(QStringLiteral("<img src=\"Graph/Pic.bmp\" width=1000000 height=1000000>"), 20),
       false},
      {"letters 10 000 points apart, in the line",
       repeated(QStringLiteral("<span style=\"letter-spacing:10000px\">слово</span> "), 2000),
       false},
      {"letters and words spaced in the style",
       QStringLiteral("<style>p { letter-spacing: 10000px; word-spacing: 10000px }</style><p>") +
           words,
       false},
      {"a font of 100 000 points",
       QStringLiteral("<p style=\"font-size:100000pt\"><font size=100000>") + words, false},
      {"fonts the system must look for",
       QStringLiteral("<style>p { font-family: a1, a2, a3 }</style><p><font face=a4>") + words,
       false},
      {"Latin and Cyrillic in turn at every letter", repeated(QStringLiteral("жw "), 20000), true},
      {"letters no usual font has", repeated(QStringLiteral("漢\U0001F600\u0E01 "), 2000), false},
  };
  for (const auto& p : pages) {
    const std::optional<QString> html = laidOut(p.page);
    EXPECT_EQ(!html, p.refused) << p.what;
    if (!html) continue;
    const Holdings h = holdingsOf(*html);
    EXPECT_LE(h.deepestTables, HelpPage::MostNestedTables) << p.what;
    EXPECT_LE(h.tableCells, HelpPage::MostTableCells) << p.what;
    EXPECT_LE(h.widestSpan, HelpPage::MostSpan) << p.what;
    EXPECT_LE(h.deepestList, HelpPage::MostNesting) << p.what;
    EXPECT_LE(h.largestFont, 40) << p.what;
    EXPECT_FALSE(h.spacing) << p.what;
    EXPECT_FALSE(h.sizedPicture) << p.what;
    // Only the generic families serif, sans-serif and monospace may be named, so no named face has
    // to be looked up.
    for (const QString& family : h.fonts)
      EXPECT_TRUE(family == u"serif" || family == u"sans-serif" || family == u"monospace")
          << p.what << ": " << family.toStdString();
    EXPECT_EQ(h.styleSheetsAsked, 0) << p.what;
    // Letters must be common, Latin or Cyrillic; the loop stops at the first other letter, so one
    // page adds at most one failure.
    for (const QChar c : h.text)
      if (c.script() != QChar::Script_Common && c.script() != QChar::Script_Latin &&
          c.script() != QChar::Script_Cyrillic) {
        ADD_FAILURE() << p.what << ": a letter of script " << c.script();
        break;
      }
  }
}

TEST_F(HostileHelp, APageBeyondTheBoundsIsRefusedWithAMessage) {
  writeBytes(inGame("help.hlp"), nestedTables(3000).toUtf8());
  QWidget owner;
  HelpWindow help(&owner, localPath(inGame(QString())));
  // The exact text is checked, with MostNestedTables written in as a decimal number.
  EXPECT_EQ(refusalOf(help), "Файл help.hlp слишком сложен для показа (в ней больше " +
                                 std::to_string(HelpPage::MostNestedTables) +
                                 " вложенных таблиц). Переустановите игру, чтобы вернуть справку.");
  EXPECT_EQ(help.window(), nullptr) << "no page of it is made";
}

TEST_F(HostileHelp, ALinkedPageBeyondTheBoundsIsNotShown) {
  // A page reached by a link is written the same way: plain.html comes back wrapped as a full
  // page, while deep.html, with its 40 nested tables, comes back as an empty string so that
  // nothing of it is shown.
  writeBytes(inGame("deep.html"), nestedTables(40).toUtf8());
  writeBytes(inGame("plain.html"), QByteArrayLiteral("<p>plain</p>"));
  const auto page = [&](const char* name) {
    return browser.loadResource(QTextDocument::HtmlResource, QUrl(QString::fromLatin1(name)))
        .toString();
  };
  EXPECT_EQ(page("plain.html"), QStringLiteral("<html><body><p>plain</p></body></html>"));
  EXPECT_EQ(page("deep.html"), QString());
}

}  // namespace
}  // namespace kalvo::test
