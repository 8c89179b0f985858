#include "QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace kalvo {

namespace {

// One process, one pipe: the handler needs it without an object.
int pipeEnds[2] = {-1, -1};

extern "C" void noteSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);  // a full pipe has news enough
  errno = saved;
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> leave, QObject* parent)
    : QObject(parent), leave_(std::move(leave)) {
  if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::onSignal);
  struct sigaction action = {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(Signals); ++i)
    sigaction(Signals[i], &action, &previous_[i]);
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < std::size(Signals); ++i)
    sigaction(Signals[i], &previous_[i], nullptr);
}

void QuitSignals::onSignal() {
  char bytes[16];
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  if (leave_) leave_();
}

}  // namespace kalvo
