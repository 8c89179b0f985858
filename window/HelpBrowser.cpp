#include "HelpBrowser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>
#include <QUrl>

#include "BoundedRead.h"
#include "HelpPage.h"
#include "PictureFiles.h"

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

// A picture no larger than the page could show, and within the points the
// page has left: its header is read first, so a small file that claims a
// huge picture takes no memory and no time.
QImage pictureWithin(QByteArray bytes, qint64& pointsLeft) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  const QSize largest = HelpBrowser::LargestPicture;
  if (!size.isValid() || size.width() > largest.width() || size.height() > largest.height())
    return QImage();
  const qint64 points = qint64(size.width()) * size.height();
  if (points > pointsLeft) return QImage();
  pointsLeft -= points;
  reader.setAllocationLimit(toolkitPictureLimitMb());
  const QImage image = reader.read();
  if (image.width() > largest.width() || image.height() > largest.height()) return QImage();
  return image;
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

void HelpBrowser::setPage(const HelpPage& page) {
  pointsLeft_ = MostPicturePoints;
  setHtml(page.html());
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (folder_.isEmpty()) return refused(type);
  const QUrl url = document()->baseUrl().resolved(name);
  if (!url.isLocalFile()) return refused(type);
  // The real place, links followed, must lie inside the folder.
  const QFileInfo info(url.toLocalFile());
  const QString real = info.canonicalFilePath();
  if (real.isEmpty() || !real.startsWith(folder_ + QLatin1Char('/'))) return refused(type);
  const FileRead file = readBounded(QFile::encodeName(real).toStdString(),
                                    static_cast<std::size_t>(LargestResource), Longer::Refused);
  if (!file.ok()) return refused(type);
  const QByteArray bytes =
      QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
  if (type == QTextDocument::ImageResource) {
    const QImage image = pictureWithin(bytes, pointsLeft_);
    return image.isNull() ? refused(type) : QVariant(image);
  }
  if (type == QTextDocument::HtmlResource) {
    const HelpPage page(QString::fromUtf8(bytes));
    return page.problem().isEmpty() ? QVariant(page.html()) : refused(type);
  }
  return refused(type);
}

}  // namespace kalvo
