#include "HelpBrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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

}  // namespace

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
    const QImage image = QImage::fromData(bytes);
    return image.isNull() ? refused(type) : QVariant(image);
  }
  if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
    return QString::fromUtf8(bytes);
  return bytes;
}

}  // namespace kalvo
