#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <stdexcept>

#include "DesktopStates.h"
#include "Fonts.h"
#include "KeyboardPlay.h"
#include "NewspaperView.h"
#include "NotebookPage.h"
#include "NotebookScale.h"
#include "PictureScale.h"
#include "Pictures.h"
#include "ProgramPictures.h"
#include "QtGeometry.h"
#include "QtText.h"
#include "WindowPlacement.h"

namespace kalvo {

namespace {

qreal primaryRatio() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

MainWindow::MainWindow(std::filesystem::path dataFolder, QSize expected)
    : QWidget(nullptr),
      page_(new NotebookPage(this)),
      dataFolder_(std::move(dataFolder)) {
  const QRect area = primaryWorkArea();
  const QRect first = expected.isEmpty() ? firstStartPlace(area)
                                         : QRect(placeInWorkArea(area, expected), expected);
  // The controls are placed and given their fonts at the scale they are
  // shown at, not at the notebook's own size and then all again.
  page_->setScale(scaleToFill(first.size()));
  pictureScale_ = pictureScaleFor(page_->scale() * primaryRatio());
  readStartUpPicturesAhead();
  useGameFaceEverywhere();
  setUpWindow();
  buildControls();
  // The newspaper lies on the desk: above the background, under the rest.
  newspaper_ = new NewspaperView(page_);
  page_->place(newspaper_, NewspaperView::notebookPlace());
  newspaper_->stackUnder(require(Ctl::Console));
  new KeyboardPlay(*this);
  setGeometry(first);
  layOutNotebook();
  statesByDesktop_ = desktopTakesWindowStates();
}

// The message boxes and the help window write in the game's face too; with
// the toolkit's own default face a second family would be looked up and
// loaded at start-up for nothing. They keep Qt's fallback fonts for letters
// their face lacks.
void MainWindow::useGameFaceEverywhere() {
  QFont face = windowFont();
  face.setStyleStrategy(QFont::PreferDefault);
  QApplication::setFont(face);
}

// Timers must not tick into a sink that is being torn down with us.
MainWindow::~MainWindow() { sink_ = nullptr; }

// The frame's close button leaves as a logout does: the game in progress is
// kept and offered at the next start. The window is only hidden by the
// leaving, never closed under a handler that may still run.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (leave_) leave_();
}

// The window is the desk; the page on it is the notebook, silver where no
// picture covers it.
void MainWindow::setUpWindow() {
  setObjectName(QString::fromUtf8(ctlName(Ctl::None)));
  setWindowTitle(QStringLiteral("Kalvo 2"));
  setWindowIcon(programIcon());
  setMinimumSize(SmallestWindowWidth, SmallestWindowHeight);
  QPalette desk = palette();
  desk.setColor(QPalette::Window, rgbColour(layout::DeskColour));
  desk.setColor(QPalette::WindowText, Qt::black);
  setPalette(desk);
  setAutoFillBackground(true);
  setFont(windowFont());
  setCursor(gameCursor());
  QPalette silver = desk;
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  page_->setPalette(silver);
  page_->setAutoFillBackground(true);
  page_->setNotebookFont(page_, windowFont());
}

QWidget* MainWindow::widgetOf(Control c) const {
  const auto it = widgets_.find(c);
  return it == widgets_.end() ? nullptr : it->second.data();
}

QTimer* MainWindow::timerOf(Ctl timer) const {
  const auto it = timers_.find(timer);
  return it == timers_.end() ? nullptr : it->second;
}

// Asking for a control that does not exist is a fault of the game's code,
// not of its files: it is not a GameError.
QWidget* MainWindow::require(Control c) const {
  QWidget* w = widgetOf(c);
  if (!w) throw std::logic_error("no control " + controlName(c) + " in the window");
  return w;
}

QTimer* MainWindow::requireTimer(Ctl timer) const {
  QTimer* t = timerOf(timer);
  if (!t) throw std::logic_error("no timer " + std::string(ctlName(timer)));
  return t;
}

void MainWindow::remember(Control c, QWidget* w) { widgets_[c] = w; }

// Drops the control and every control lying on it from the map, so that no
// name leads to a widget that is about to go.
void MainWindow::forget(QWidget* gone) {
  for (auto it = widgets_.begin(); it != widgets_.end();) {
    QWidget* w = it->second.data();
    if (!w || w == gone || gone->isAncestorOf(w))
      it = widgets_.erase(it);
    else
      ++it;
  }
}

// A handler further up the stack may still hold the widget (its own key, for
// one): it is hidden now and deleted once the event loop is back.
void MainWindow::destroy(Control c) {
  QWidget* w = require(c);
  forget(w);
  w->hide();
  w->setObjectName(QString());
  w->deleteLater();
}

void MainWindow::showNewspaper(const NewspaperPage& page) { newspaper_->showPage(page); }

WorkArea MainWindow::workArea() const {
  const QScreen* on = screen();
  if (!on) return {WindowWidth, WindowHeight};
  const QRect area = on->availableGeometry();
  return {area.width(), area.height()};
}

}  // namespace kalvo
