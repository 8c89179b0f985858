/*
 * Implements the modal watch: an application-wide event filter, held for the watch's lifetime,
 * records each modal top-level window as it is shown and fails the test when the game's wait depth
 * reads zero.
 */
#include "RealGame.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace kalvo::test {

ModalWatch::ModalWatch(std::function<int()> waitDepth) : waitDepth_(std::move(waitDepth)) {
  qApp->installEventFilter(this);
}

ModalWatch::~ModalWatch() { qApp->removeEventFilter(this); }

bool ModalWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(watched);
  if (!widget->isWindow() || !widget->isModal()) return false;
  shown_.emplace_back(widget->metaObject()->className());
  if (waitDepth_() == 0) {
    ADD_FAILURE() << "a modal " << shown_.back() << " came up outside the game's counted waits";
    // Closed again at once, so that the test goes on to its end.
    QTimer::singleShot(0, widget, [window = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
      if (window) window->close();
    });
  }
  // Never consumes the event, so the window still shows and the watch only observes.
  return false;
}

}  // namespace kalvo::test
