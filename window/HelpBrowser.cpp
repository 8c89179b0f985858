#include "HelpBrowser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

namespace kalvo {

namespace {

// What a refused resource gives: never nothing, since for a missing resource
// or a picture that does not decode the document goes and reads the named
// file itself. A picture is then one clear point.
QVariant refused(int type) {
  if (type != QTextDocument::ImageResource) return QByteArray();
  QImage blank(1, 1, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  return blank;
}

// Elements without content, and those whose end the page may leave out:
// neither kind nests deeper by being repeated.
bool nestsNothing(QStringView name) {
  static const QStringList names = {
      QStringLiteral("br"),    QStringLiteral("img"),   QStringLiteral("hr"),
      QStringLiteral("meta"),  QStringLiteral("link"),  QStringLiteral("input"),
      QStringLiteral("col"),   QStringLiteral("area"),  QStringLiteral("base"),
      QStringLiteral("wbr"),   QStringLiteral("p"),     QStringLiteral("li"),
      QStringLiteral("dt"),    QStringLiteral("dd"),    QStringLiteral("tr"),
      QStringLiteral("td"),    QStringLiteral("th"),    QStringLiteral("thead"),
      QStringLiteral("tbody"), QStringLiteral("tfoot"), QStringLiteral("option"),
      QStringLiteral("html"),  QStringLiteral("head"),  QStringLiteral("body")};
  return names.contains(name.toString(), Qt::CaseInsensitive);
}

// Elements that sit inside a line of text: a word goes on through them.
bool isInline(QStringView name) {
  static const QStringList names = {
      QStringLiteral("a"),     QStringLiteral("b"),    QStringLiteral("i"),     QStringLiteral("u"),
      QStringLiteral("s"),     QStringLiteral("em"),   QStringLiteral("strong"), QStringLiteral("span"),
      QStringLiteral("font"),  QStringLiteral("small"), QStringLiteral("big"),  QStringLiteral("sub"),
      QStringLiteral("sup"),   QStringLiteral("code"), QStringLiteral("tt"),    QStringLiteral("kbd"),
      QStringLiteral("var"),   QStringLiteral("cite"), QStringLiteral("dfn"),   QStringLiteral("q"),
      QStringLiteral("nobr"),  QStringLiteral("samp"), QStringLiteral("abbr"),  QStringLiteral("acronym")};
  return names.contains(name.toString(), Qt::CaseInsensitive);
}

// Walks the page's tags and words without building anything.
class PageScan {
 public:
  QString problem;

  void tag(QStringView inside) {
    const bool closing = inside.startsWith(u'/');
    if (closing) inside = inside.mid(1);
    qsizetype end = 0;
    while (end < inside.size() && inside[end].isLetterOrNumber()) ++end;
    const QStringView name = inside.left(end);
    if (name.isEmpty()) return;
    if (!isInline(name)) word_ = 0;
    const bool table = name.compare(u"table", Qt::CaseInsensitive) == 0;
    if (closing) {
      if (nestsNothing(name)) return;
      if (depth_ > 0) --depth_;
      if (table && tables_ > 0) --tables_;
      return;
    }
    if (++elements_ > HelpBrowser::MostElements)
      problem = QStringLiteral("в ней больше %1 элементов").arg(HelpBrowser::MostElements);
    if (nestsNothing(name) || inside.endsWith(u'/')) return;
    if (++depth_ > HelpBrowser::MostNesting)
      problem = QStringLiteral("вложенность её элементов глубже %1").arg(HelpBrowser::MostNesting);
    if (table && ++tables_ > HelpBrowser::MostNestedTables)
      problem =
          QStringLiteral("в ней больше %1 вложенных таблиц").arg(HelpBrowser::MostNestedTables);
  }

  void text(QChar c) {
    word_ = c.isSpace() ? 0 : word_ + 1;
    if (word_ > HelpBrowser::LongestWord)
      problem = QStringLiteral("в ней слово длиннее %1 знаков").arg(HelpBrowser::LongestWord);
  }

 private:
  int elements_ = 0, depth_ = 0, tables_ = 0, word_ = 0;
};

// A picture no larger than the page could show: its header is read first,
// so a small file that claims a huge picture takes no memory.
QImage pictureWithin(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  const QSize largest = HelpBrowser::LargestPicture;
  if (!size.isValid() || size.width() > largest.width() || size.height() > largest.height())
    return QImage();
  reader.setAllocationLimit(static_cast<int>(4LL * largest.width() * largest.height() >> 20) + 1);
  const QImage image = reader.read();
  if (image.width() > largest.width() || image.height() > largest.height()) return QImage();
  return image;
}

}  // namespace

QString HelpBrowser::pageProblem(QStringView html) {
  if (html.size() > LargestPage)
    return QStringLiteral("страница больше %1 КБ").arg(LargestPage / 1024);
  PageScan scan;
  for (qsizetype i = 0; i < html.size() && scan.problem.isEmpty(); ++i) {
    if (html[i] != u'<') {
      scan.text(html[i]);
      continue;
    }
    const bool comment = html.mid(i, 4) == u"<!--";
    const qsizetype end = comment ? html.indexOf(u"-->", i + 4) : html.indexOf(u'>', i + 1);
    if (end < 0) {
      // Nothing further closes, so the rest is taken as text.
      for (; i < html.size() && scan.problem.isEmpty(); ++i) scan.text(html[i]);
      break;
    }
    if (!comment) scan.tag(html.mid(i + 1, end - i - 1));
    i = comment ? end + 2 : end;
  }
  return scan.problem;
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(true);
  setOpenExternalLinks(false);
}

void HelpBrowser::setGameFolder(const QString& folder) {
  folder_ = QFileInfo(folder).canonicalFilePath();
  document()->setBaseUrl(QUrl::fromLocalFile(folder_ + QLatin1Char('/')));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (folder_.isEmpty()) return refused(type);
  const QUrl url = document()->baseUrl().resolved(name);
  if (!url.isLocalFile()) return refused(type);
  // The real place, links followed, must lie inside the folder.
  const QFileInfo info(url.toLocalFile());
  const QString real = info.canonicalFilePath();
  if (real.isEmpty() || !real.startsWith(folder_ + QLatin1Char('/'))) return refused(type);
  const QFileInfo target(real);
  if (!target.isFile() || target.size() > LargestResource) return refused(type);
  QFile file(real);
  if (!file.open(QIODevice::ReadOnly)) return refused(type);
  const QByteArray bytes = file.read(LargestResource + 1);
  if (bytes.size() > LargestResource) return refused(type);
  if (type == QTextDocument::ImageResource) {
    const QImage image = pictureWithin(bytes);
    return image.isNull() ? refused(type) : QVariant(image);
  }
  if (type == QTextDocument::StyleSheetResource) return QString::fromUtf8(bytes);
  if (type == QTextDocument::HtmlResource) {
    const QString page = QString::fromUtf8(bytes);
    return pageProblem(page).isEmpty() ? QVariant(page) : refused(type);
  }
  return bytes;
}

}  // namespace kalvo
