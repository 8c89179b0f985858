#pragma once
// The help's page. The help file is HTML, and HTML can ask for pictures and
// further pages from anywhere: a device that never ends, a file outside the
// game, a page on the network. The page fetches nothing but pictures and
// pages, regular files of a sane size inside the game's folder; a page is
// shown as HelpPage writes it, and no style sheet is fetched at all.

#include <QSize>
#include <QString>
#include <QTextBrowser>

namespace kalvo {

class HelpPage;

class HelpBrowser : public QTextBrowser {
 public:
  // More than any picture or page of the help could need.
  static constexpr qint64 LargestResource = 4 * 1024 * 1024;
  // A picture wider or higher than the help's window could ever show.
  static constexpr QSize LargestPicture{2048, 2048};
  // The points of all the pictures of one page: decoding them is most of
  // the time a page of pictures takes. Pictures past them are left out.
  static constexpr qint64 MostPicturePoints = 1024 * 1024;

  explicit HelpBrowser(QWidget* parent = nullptr);

  // Shows the page, its pictures held to MostPicturePoints.
  void setPage(const HelpPage& page);

  // The folder whose files the page may show; relative names are taken
  // from it.
  void setGameFolder(const QString& folder);

  // A resource inside the game folder: a picture as an image, a page as
  // HelpPage writes it. Anything else comes back empty.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QString folder_;  // canonical, without a closing separator
  qint64 pointsLeft_ = MostPicturePoints;
};

}  // namespace kalvo
