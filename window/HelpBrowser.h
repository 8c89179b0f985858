#pragma once
// The help's page. The help file is HTML, and HTML can ask for pictures and
// further pages from anywhere: a device that never ends, a file outside the
// game, a page on the network. The page fetches nothing but regular files of
// a sane size inside the game's folder.

#include <QSize>
#include <QString>
#include <QTextBrowser>

namespace kalvo {

class HelpBrowser : public QTextBrowser {
 public:
  // More than any picture or page of the help could need.
  static constexpr qint64 LargestResource = 4 * 1024 * 1024;
  // A picture wider or higher than the help's window could ever show.
  static constexpr QSize LargestPicture{2048, 2048};

  // The text layout's time grows with the nesting of tables (exponentially),
  // with any nesting, with the number of elements and with the length of a
  // word; past these bounds a page could hold the game for minutes or
  // overflow the stack. Within them any page lays out in well under a
  // second; the game's help needs a fraction of each.
  static constexpr qint64 LargestPage = 256 * 1024;
  static constexpr int MostElements = 4000;
  static constexpr int MostNesting = 64;
  static constexpr int MostNestedTables = 4;
  static constexpr int LongestWord = 1000;

  // Why a page is beyond the bounds, in Russian; empty when it is within.
  static QString pageProblem(QStringView html);

  explicit HelpBrowser(QWidget* parent = nullptr);

  // The folder whose files the page may show; relative names are taken
  // from it.
  void setGameFolder(const QString& folder);

  // A resource inside the game folder: a picture as an image, a page or a
  // style sheet as text. Anything else comes back empty.
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QString folder_;  // canonical, without a closing separator
};

}  // namespace kalvo
