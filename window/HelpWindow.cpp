#include "HelpWindow.h"

#include <QFile>
#include <QPoint>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "GameFiles.h"
#include "MessageBoxes.h"

namespace kalvo {

HelpWindow::~HelpWindow() { delete window_; }

void HelpWindow::showTopic(const std::string& gameFile, int topic) {
  const QString path = QString::fromStdString(gamePath(gameFile).string());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    showErrorBox(owner_, "Не удаётся открыть файл справки " + gameFile);
    return;
  }
  const QString html = QString::fromUtf8(file.readAll());
  if (!window_) {
    // Its own window above the notebook, which stays above all others.
    window_ = new QWidget(owner_, Qt::Window | Qt::WindowStaysOnTopHint);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setWindowTitle(QStringLiteral("Kalvo 2 - Справка"));
    window_->setObjectName(QStringLiteral("Help"));
    window_->resize(640, 600);
    // Over the right of the notebook, so the console and the board stay in sight.
    window_->move(owner_->geometry().topLeft() + QPoint(380, 40));
    browser_ = new QTextBrowser(window_);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
  }
  browser_->setHtml(html);
  browser_->scrollToAnchor(QStringLiteral("topic%1").arg(topic));
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace kalvo
