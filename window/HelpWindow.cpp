#include "HelpWindow.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QPoint>
#include <QShortcut>
#include <QVBoxLayout>

#include "BoundedRead.h"
#include "GameFolders.h"
#include "HelpBrowser.h"
#include "HelpPage.h"

namespace kalvo {

HelpWindow::~HelpWindow() { delete window_; }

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
    window_->resize(640, 600);
    // Over the right of the notebook, so the console and the board stay in sight.
    window_->move(owner_->geometry().topLeft() + QPoint(380, 40));
    browser_ = new HelpBrowser(window_);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Escape puts the help away, as it closes any window of reading.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    close->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(close, &QShortcut::activated, window_, &QWidget::close);
  }
  browser_->setGameFolder(folder);
  browser_->setPage(page);
  browser_->scrollToAnchor(QStringLiteral("topic%1").arg(topic));
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace kalvo
