// Where the window is and how large: the notebook laid out for the
// window's size, F11, the window's kept place, and the states that the
// desktop takes or, without a window manager, the window takes itself.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "MainWindow.h"
#include "NotebookPage.h"
#include "NotebookScale.h"
#include "PictureScale.h"

namespace kalvo {

void MainWindow::resizeEvent(QResizeEvent*) {
  layOutNotebook();
  noteNormalPlace();
}

void MainWindow::moveEvent(QMoveEvent*) { noteNormalPlace(); }

// A window manager may resize the window to maximise it, or to put it on
// the whole screen, before it says so: a window as wide or as high as the
// work area, frame and all, is taken for one of those and not kept as the
// window's own area.
void MainWindow::noteNormalPlace() {
  if (!isVisible() || windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (fullScreenByHand_ || maximisedByHand_) return;
  const QRect area = screenArea(false), frame = frameGeometry();
  if (frame.width() >= area.width() || frame.height() >= area.height()) return;
  normalPlace_ = geometry();
}

// F11 reaches the window from any control, a field being typed in too: none
// of them takes it. A key, not a shortcut: a display without a window
// manager makes no window active, and shortcuts wait for an active one.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11 && !event->isAutoRepeat()) {
    toggleFullScreen();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A window moved to a screen of another density shows the set for it.
bool MainWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal) layOutNotebook();
  return handled;
}

qreal MainWindow::scale() const { return page_->scale(); }

// Full screen keeps a window's being maximised for when it comes back.
void MainWindow::toggleFullScreen() {
  if (statesByDesktop_) {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    return;
  }
  if (!maximisedByHand_ && !fullScreenByHand_) normalByHand_ = geometry();
  fullScreenByHand_ = !fullScreenByHand_;
  takeStateByHand();
}

// The screen the window is on, whole or its work area.
QRect MainWindow::screenArea(bool whole) const {
  const QScreen* on = QGuiApplication::screenAt(geometry().center());
  if (!on) on = screen();
  if (!on) return geometry();
  return whole ? on->geometry() : on->availableGeometry();
}

void MainWindow::takeStateByHand() {
  if (fullScreenByHand_)
    setGeometry(screenArea(true));
  else if (maximisedByHand_)
    setGeometry(screenArea(false));
  else
    setGeometry(normalByHand_);
}

WindowPlace MainWindow::place() const {
  if (!statesByDesktop_ && (maximisedByHand_ || fullScreenByHand_))
    return {normalByHand_, maximisedByHand_, fullScreenByHand_};
  const bool normal = !isMaximized() && !isFullScreen();
  const QRect before = normalPlace_.isValid() ? normalPlace_ : normalGeometry();
  return {normal || !before.isValid() ? geometry() : before, isMaximized(), isFullScreen()};
}

void MainWindow::showAt(const WindowPlace& place) {
  setGeometry(place.geometry);
  normalPlace_ = place.geometry;
  if (statesByDesktop_) {
    Qt::WindowStates state = Qt::WindowNoState;
    if (place.maximised) state |= Qt::WindowMaximized;
    if (place.fullScreen) state |= Qt::WindowFullScreen;
    setWindowState(state);
  } else {
    normalByHand_ = place.geometry;
    maximisedByHand_ = place.maximised;
    fullScreenByHand_ = place.fullScreen;
    takeStateByHand();
  }
  show();
}

void MainWindow::layOutNotebook() {
  page_->setGeometry(notebookArea(size()));
  page_->setScale(scaleToFill(size()));
  usePictureSet(pictureScaleFor(page_->scale() * devicePixelRatioF()));
}

}  // namespace kalvo
