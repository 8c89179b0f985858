#include "HelpWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QKeySequence>
#include <QPoint>
#include <QShortcut>
#include <QVBoxLayout>

#include "BoundedRead.h"
#include "GameFolders.h"
#include "HelpBrowser.h"
#include "HelpPage.h"
#include "NotebookPage.h"
#include "NotebookScale.h"

namespace kalvo {

HelpWindow::~HelpWindow() { delete window_; }

// Over the right of the notebook, so the console and the board stay in
// sight, of a size for the notebook's scale, within the screen with room for
// its frame.
void HelpWindow::placeOverTheNotebook() {
  const qreal scale = notebookScale(owner_);
  QRect place(QPoint(380, 40) * scale, QSize(640, 600) * scale);
  if (const QWidget* page = notebookPageOf(owner_))
    place.moveTopLeft(page->mapToGlobal(place.topLeft()));
  else if (owner_)
    place.translate(owner_->geometry().topLeft());
  if (const QScreen* screen = owner_ ? owner_->screen() : nullptr) {
    const QRect area = screen->availableGeometry();
    place.setSize(place.size().boundedTo(area.size() * 9 / 10));
    place.moveRight(std::min(place.right(), area.right()));
    place.moveBottom(std::min(place.bottom(), area.bottom()));
    place.moveLeft(std::max(place.left(), area.left()));
    place.moveTop(std::max(place.top(), area.top()));
  }
  window_->setGeometry(place);
}

void HelpWindow::showTopic(const std::string& gameFile, int topic) {
  // A failure to read goes back to the game, which shows it in its one error
  // box: a box opened here would not be counted as a wait.
  const std::filesystem::path path = pathIn(dataFolder_, gameFile);
  const std::string bytes = readWholeFile(path, gameFile, HelpBrowser::LargestResource);
  // The layout gets the page only as written anew; one beyond what the
  // layout can take in good time is refused, and the game tells it in its
  // counted error box.
  const HelpPage page(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (!page.problem().isEmpty())
    throw FileError("Файл " + gameFile + " слишком сложен для показа (" +
                    page.problem().toStdString() +
                    "). Переустановите игру, чтобы вернуть справку.");
  const QString folder = QFileInfo(QString::fromStdString(path.string())).absolutePath();
  if (!window_) {
    // A window of its own that belongs to the notebook's: it opens over it
    // and goes with it.
    window_ = new QWidget(owner_, Qt::Window);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    // The desktop adds the program's name: "Справка — Kalvo 2".
    window_->setWindowTitle(QStringLiteral("Справка"));
    window_->setObjectName(QStringLiteral("Help"));
    placeOverTheNotebook();
    browser_ = new HelpBrowser(window_);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Escape puts the help away, as it closes any window of reading.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    close->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(close, &QShortcut::activated, window_, &QWidget::close);
  }
  // The rules read at the size the notebook's own texts have now.
  browser_->setFont(scaledFont(QApplication::font(), notebookScale(owner_)));
  browser_->setGameFolder(folder);
  browser_->setPage(page);
  browser_->scrollToAnchor(QStringLiteral("topic%1").arg(topic));
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace kalvo
