// The help page as the layout gets it: written anew from the tags, attributes
// and style the help knows, whatever the file holds, so that the layout
// reads it exactly as it was written and counted.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <functional>

#include "HelpPage.h"

namespace kalvo::test {
namespace {

// The written page's body, where all but the style goes.
QString bodyOf(const QString& html) {
  // Every case here is expected to be accepted, and a failure is labelled with only the first 80
  // characters of the input, so a page thousands of tags long doesn't flood the log.
  const HelpPage page(html);
  EXPECT_EQ(page.problem(), QString()) << html.left(80).toStdString();
  const QString& out = page.html();
  // Adding 6 steps past "<body>" itself, and the slice ends at the last "</body>": for
  // "<html><body>x</body></html>" begin is 6 + 6 = 12, the end is 13, and the body is "x".
  const qsizetype begin = out.indexOf(QStringLiteral("<body>")) + 6;
  return out.mid(begin, out.lastIndexOf(QStringLiteral("</body>")) - begin);
}

// Reads the help file shipped with the game as UTF-8; if it can't be opened, the result is the
// empty string, which the drawing test rejects with its assertion.
QString gameHelp() {
  QFile file(QStringLiteral(KALVO_GAME_DIR "/help.hlp"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const struct {
  const char* what;
  QString page, written;
} Writings[] = {
    {"blanks after '<' and capitals", QStringLiteral("< TABLE>< tr >< Td>x"),
     QStringLiteral("<table><tr><td>x</td></tr></table>")},
    {"a span held to ten",
     QStringLiteral("<table><tr><td colspan=10000 rowspan='99999999999'>x<td colspan=3x>y"),
     QStringLiteral("<table><tr><td colspan=\"10\" rowspan=\"10\">x</td>"
                    "<td colspan=\"3\">y</td></tr></table>")},
    {"a picture at its own size",
     QStringLiteral("<img src=\" Graph/Key.bmp\" width=1000000 height=9>"),
     QStringLiteral("<img src=\"Graph/Key.bmp\">")},
    {"pictures from elsewhere",
     QStringLiteral("<img src=/dev/zero><img src=../x.bmp><img src=http://a/b.png>"
                    "<img src=file:///etc/passwd><img src=\"a\\b.bmp\"><img>x"),
     QStringLiteral("x")},
    {"links only within the page",
     QStringLiteral("<a href=\"#topic2\" name=t1 onclick=x>a</a><a href=\"http://a\">b</a>"
                    "<a href=\"other.html\">c</a>"),
     QStringLiteral("<a href=\"#topic2\" name=\"t1\">a</a><a>b</a><a>c</a>")},
    {"style and unknown attributes left out",
     QStringLiteral("<p style=\"letter-spacing:10000px\" class=hint id=x align=center>x"),
     QStringLiteral("<p class=\"hint\">x</p>")},
    {"scripts, titles, frames and comments left out",
     QStringLiteral("<!DOCTYPE html><html><head><title>T</title><meta charset=utf-8>"
                    "<link rel=stylesheet href=big.css><script>a<b</script></head>"
                    "<body><!-- <table> -->x</body></html>"),
     QStringLiteral("x")},
    {"other tags left out, parting words as blocks do",
     QStringLiteral("a<div>b</div>c<span>d</span>e<td>f"), QStringLiteral("a b cde f")},
    {"3000 nested div", QStringLiteral("<div>").repeated(3000) + u'x', QStringLiteral("x")},
    {"3000 nested blockquote",
     QStringLiteral("<blockquote>").repeated(3000) + u'x' +
         QStringLiteral("</blockquote>").repeated(3000),
     QStringLiteral("x ")},
    {"what is left open is closed", QStringLiteral("<ul><li><b>a<p>b<li>c<table><tr><td>d"),
     QStringLiteral("<ul><li><b>a</b><p>b</p></li><li>c<table><tr><td>d</td></tr></table>"
                    "</li></ul>")},
    {"items, rows and cells get what holds them",
     QStringLiteral("<li>a</li></ul><table>b<tr>c</table><ul>d</ul>"),
     QStringLiteral("<ul><li>a</li></ul><table><tr><td>b</td></tr><tr><td>c</td></tr></table>"
                    "<ul><li>d</li></ul>")},
    {"an end tag closes nothing outside its cell",
     QStringLiteral("<b><table><tr><td>a</b>b</td></tr></table>c"),
     QStringLiteral("<b></b><table><tr><td>ab</td></tr></table>c")},
    // "< b" begins a tag, as the layout itself reads it; "< 1" does not.
    {"text escaped, entities turned into letters",
     QStringLiteral("a < 1 & c > d &laquo;&#1046;&#x416;&bogus; &#0;&#xD800;&#x110000; < b>e"),
     QStringLiteral("a &lt; 1 &amp; c &gt; d «ЖЖ&amp;bogus; ??? <b>e</b>")},
    {"an unfinished tag is text", QStringLiteral("a<b c"), QStringLiteral("a&lt;b c")},
    {"the layout's own marks and unknown letters",
     QStringLiteral("a\u2029b\u2028c\uFFFCd\x01"
                    "e漢\U0001F600f\u202Eg"),
     QStringLiteral("a b c d e??f?g")},
};

TEST(HelpPage, WritesOnlyWhatItKnows) {
  // Both sides are turned into std::string so that gtest prints the expected and written bodies as
  // readable text when they differ.
  for (const auto& w : Writings)
    EXPECT_EQ(bodyOf(w.page).toStdString(), w.written.toStdString()) << w.what;
}

TEST(HelpPage, KeepsOnlyPlainStyleWithinBounds) {
  // The expected style is normalised: selectors are lower case, runs of blanks are squeezed to
  // one, every declaration is closed by ";" and each rule sits on its own line. Only generic font
  // families survive ("Arial, serif" keeps "serif"), and of a repeated property the last value
  // wins.
  const struct {
    const char* what;
    QString css, written;
  } styles[] = {
      {"the game's own", QStringLiteral("td, TH { border: 1px solid #808080; padding: 3px  6px }"),
       QStringLiteral("td, th { border: 1px solid #808080; padding: 3px 6px; }\n")},
      {"spacing, huge sizes, searched fonts",
       QStringLiteral("p { letter-spacing: 10000px; word-spacing: 9px; font-size: 100000px; "
                      "margin: 1000px; border: 99px solid red; font-family: Arial, serif; "
                      "color: red; line-height: 900% }"),
       QStringLiteral("p { font-family: serif; color: red; }\n")},
      {"imports, at-rules and comments",
       QStringLiteral("@import url(big.css); @media screen { p { color: red } } /* h1 { color: "
                      "red } */ h2 { color: blue }"),
       QStringLiteral("h2 { color: blue; }\n")},
      {"selectors beyond a tag and a class",
       QStringLiteral("ul li, *, p.hint, .x, a:hover, #id, p > b { color: red }"),
       QStringLiteral("p.hint, .x { color: red; }\n")},
      {"a property once, its last value", QStringLiteral("p { color: red; color: blue; }"),
       QStringLiteral("p { color: blue; }\n")},
      {"no markup out of the style", QStringLiteral("p { color: red; background-color: <b>x</b> }"),
       QStringLiteral("p { color: red; }\n")},
  };
  for (const auto& s : styles) {
    const HelpPage page(QStringLiteral("<style>") + s.css + QStringLiteral("</style>x"));
    // An empty expectation stands for a style of which nothing survives, written with no head at
    // all; otherwise the kept rules sit in a style element in the head.
    const QString expected = s.written.isEmpty()
                                 ? QStringLiteral("<html><body>x</body></html>")
                                 : QStringLiteral("<html><head><style>\n") + s.written +
                                       QStringLiteral("</style></head><body>x</body></html>");
    // The whole page is compared rather than bodyOf, because the style is written into the head.
    EXPECT_EQ(page.html().toStdString(), expected.toStdString()) << s.what;
  }
}

// What is written is read back to the same page and the same counts, so
// that what was counted is what the layout reads.
TEST(HelpPage, WritingAgainChangesNothing) {
  QList<QString> pages = {gameHelp()};
  for (const auto& w : Writings) pages.append(w.page);
  for (const QString& page : pages) {
    const HelpPage once(page);
    // The second HelpPage reads the first one's output; equal html and equal counts of elements,
    // table cells and text show that the counts taken on the first pass describe what the layout
    // will parse.
    const HelpPage twice(once.html());
    EXPECT_EQ(twice.html(), once.html()) << page.left(80).toStdString();
    EXPECT_EQ(twice.counts().elements, once.counts().elements);
    EXPECT_EQ(twice.counts().tableCells, once.counts().tableCells);
    EXPECT_EQ(twice.counts().text, once.counts().text);
  }
}

// Each bound: a page at it is shown, one past it is refused, saying why.
TEST(HelpPage, RefusesAPageOnlyPastABound) {
  // Builds a table whose first row has `columns` cells and whose other rows - 1 rows have one cell
  // each. As a grid this is rows × columns cells from only columns + rows - 1 written cells:
  // cells(10, 3) writes 12 cells but fills a 3 × 10 grid of 30.
  const auto cells = [](int columns, int rows) {
    return QStringLiteral("<table><tr>") + QStringLiteral("<td>ж").repeated(columns) +
           QStringLiteral("<tr><td>ж").repeated(rows - 1) + QStringLiteral("</table>");
  };
  // Each name is written twice, so a page for n holds 2n picture tags but only n different names;
  // accepting it at the bound holds the count to those n names.
  const auto pictures = [](int n) {
    QString out;
    for (int i = 0; i < n; ++i) out += QStringLiteral("<img src=p%1.png><img src=p%1.png>").arg(i);
    return out;
  };
  const auto selectors = [](int n) {
    QString out;
    for (int i = 0; i < n; ++i) out += QStringLiteral("<style>.c%1 { color: red }</style>").arg(i);
    return out;
  };
  // n changes: n + 1 words, Cyrillic and Latin in turn.
  const auto changes = [](int n) {
    QString out;
    // The loop runs n + 1 times: for n = 2 it writes "ж w ж ", which is two changes between
    // Cyrillic and Latin.
    for (int i = 0; i <= n; ++i) out += i % 2 ? QStringLiteral("w ") : QStringLiteral("ж ");
    return out;
  };
  // Each row names a page generator, the bound it is measured at and a fragment that the refusal
  // must contain. The text generator writes exactly n characters, blanks included: n = 12 gives
  // "жжжж жжжж жж". The grid row with n = 25 gives a 2 × 10 grid and a 1 × 5 table. The word row
  // joins n letters across bold tags with no blank, so the tags do not end the word.
  const struct {
    const char* what;
    std::function<QString(int)> page;
    int bound;
    const char* problem;
  } bounds[] = {
      {"text", [](int n) { return QStringLiteral("жжжж ").repeated(n / 5) + QString(n % 5, u'ж'); },
       int(HelpPage::MostText), "знаков текста"},
      {"elements", [](int n) { return QStringLiteral("<br>").repeated(n); }, HelpPage::MostElements,
       "элементов"},
      {"nesting", [](int n) { return QStringLiteral("<b>").repeated(n); }, HelpPage::MostNesting,
       "вложенность"},
      {"nested tables", [](int n) { return QStringLiteral("<table><tr><td>").repeated(n); },
       HelpPage::MostNestedTables, "вложенных таблиц"},
      {"cells of a grid of few elements",
       [&](int n) { return cells(10, n / 10) + (n % 10 ? cells(n % 10, 1) : QString()); },
       HelpPage::MostTableCells, "клеток"},
      {"columns", [&](int n) { return cells(n, 1); }, HelpPage::MostColumns, "столбцов"},
      {"pictures", pictures, HelpPage::MostPictures, "картинок"},
      {"style selectors", selectors, HelpPage::MostStyleSelectors, "правил"},
      {"changes of alphabet", changes, HelpPage::MostScriptChanges, "латиница и кириллица"},
      {"a word", [](int n) { return QStringLiteral("<b>ж</b>").repeated(n); },
       HelpPage::LongestWord, "слово длиннее"},
  };
  for (const auto& b : bounds) {
    EXPECT_EQ(HelpPage(b.page(b.bound)).problem(), QString()) << b.what;
    // One past the bound, the message must name what overflowed and state the bound as a decimal
    // number, so the refusal says which limit was passed and what it is.
    const QString past = HelpPage(b.page(b.bound + 1)).problem();
    EXPECT_TRUE(past.contains(QString::fromUtf8(b.problem)))
        << b.what << ": " << past.toStdString();
    EXPECT_TRUE(past.contains(QString::number(b.bound))) << b.what << ": " << past.toStdString();
  }
}

// Lays the html out at a fixed width of 620 and paints it onto a white image of the resulting
// height, so that two pages can be compared pixel by pixel.
QImage drawn(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  document.setTextWidth(620);
  QImage image(document.size().toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  document.drawContents(&painter);
  return image;
}

// The game's own help looks exactly as written: every point of it.
TEST(HelpPage, TheGamesHelpLooksAsWritten) {
  const QString help = gameHelp();
  ASSERT_FALSE(help.isEmpty());
  const QImage written = drawn(HelpPage(help).html());
  // A drawing taller than 2000 shows that the help really came out at length, so a blank or nearly
  // empty rendering cannot pass the comparison below.
  EXPECT_GT(written.height(), 2000);
  // The written page must draw exactly like the raw file, pixel for pixel, so the writing loses or
  // changes nothing that the game's help uses.
  EXPECT_TRUE(written == drawn(help));
}

}  // namespace
}  // namespace kalvo::test
