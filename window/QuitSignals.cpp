#include "QuitSignals.h"

#include <fcntl.h>
#include <semaphore.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <ctime>

namespace kalvo {

namespace {

// One process, one pipe and one alarm: the handler needs them without an
// object. sem_post is one of the few calls a handler may make.
int pipeEnds[2] = {-1, -1};
sem_t alarmBell;
bool bellReady = false;
std::atomic<int> caught{0};

extern "C" void noteSignal(int signal) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);  // a full pipe has news enough
  int none = 0;
  if (caught.compare_exchange_strong(none, signal)) sem_post(&alarmBell);
  errno = saved;
}

timespec after(std::chrono::milliseconds wait) {
  timespec when = {};
  clock_gettime(CLOCK_REALTIME, &when);
  const auto ns = when.tv_nsec + std::chrono::nanoseconds(wait).count();
  when.tv_sec += static_cast<time_t>(ns / 1000000000);
  when.tv_nsec = static_cast<long>(ns % 1000000000);
  return when;
}

void endProcess(int signal) { ::_exit(128 + signal); }

}  // namespace

QuitSignals::QuitSignals(std::function<void()> leave, QObject* parent,
                         std::chrono::milliseconds grace, EndNow endNow)
    : QObject(parent), leave_(std::move(leave)) {
  if (pipeEnds[0] < 0 && ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  if (!bellReady && sem_init(&alarmBell, 0, 0) != 0) return;
  bellReady = true;
  caught = 0;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::onSignal);
  watchdog_ = std::thread(
      [this, grace, end = endNow ? std::move(endNow) : EndNow(endProcess)] { watch(grace, end); });
  struct sigaction action = {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(Signals); ++i) {
    sigaction(Signals[i], nullptr, &previous_[i]);
    if (previous_[i].sa_handler == SIG_IGN) continue;  // nohup asked for it
    sigaction(Signals[i], &action, nullptr);
    installed_[i] = true;
  }
}

QuitSignals::~QuitSignals() {
  if (!notifier_) return;
  for (std::size_t i = 0; i < std::size(Signals); ++i)
    if (installed_[i]) sigaction(Signals[i], &previous_[i], nullptr);
  stopping_ = true;
  sem_post(&alarmBell);
  watchdog_.join();
  while (sem_trywait(&alarmBell) == 0) {
  }
}

// Waits for the first signal, then gives the event loop the grace to leave
// and this object to go.
void QuitSignals::watch(std::chrono::milliseconds grace, const EndNow& endNow) {
  while (sem_wait(&alarmBell) != 0) {
  }
  if (stopping_) return;
  const timespec deadline = after(grace);
  for (;;) {
    if (sem_timedwait(&alarmBell, &deadline) == 0) {
      if (stopping_) return;
      continue;
    }
    if (errno == ETIMEDOUT) break;
  }
  if (!stopping_) endNow(caught);
}

void QuitSignals::onSignal() {
  char bytes[16];
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  if (leave_) leave_();
}

}  // namespace kalvo
