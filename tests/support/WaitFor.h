#pragma once
// Waiting in a test for what Qt's event loop brings: a socket's message, a
// timer of the real window, a signal, a tune played to its end. The loop
// runs until the condition holds and the wait ends at once then; the bound
// only keeps a broken test from hanging, nothing is measured.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace kalvo::test {

// Whether the condition came to hold within the bound.
inline bool waitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds bound = std::chrono::seconds(20)) {
  const QDeadlineTimer deadline(bound);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    // Looks again soon when nothing comes that the loop would wake for: a
    // condition another thread makes true.
    QTimer wake;
    wake.start(5);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace kalvo::test
