#include "SystemClock.h"

#include <QTimer>
#include <algorithm>

namespace kalvo::net {

namespace {

class TimerAlarm : public Clock::Alarm {
 public:
  explicit TimerAlarm(std::function<void()> ring) : ring_(std::move(ring)) {
    timer_.setSingleShot(true);
    // The alarm may be destroyed by what it rings for: the call is made on
    // a copy.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      const std::function<void()> ring = ring_;
      ring();
    });
  }

  // Short waits are kept to the millisecond, long ones may come a little
  // late, as the toolkit's single shots do.
  void set(Clock::Ms after) override {
    after = std::max(after, Clock::Ms(0));
    timer_.setTimerType(after < std::chrono::seconds(2) ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer_.start(after);
  }
  void stop() override { timer_.stop(); }
  bool isSet() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> ring_;
};

}  // namespace

Clock::Ms SystemClock::now() const {
  return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now().time_since_epoch());
}

std::unique_ptr<Clock::Alarm> SystemClock::alarm(std::function<void()> ring) {
  return std::make_unique<TimerAlarm>(std::move(ring));
}

Clock& systemClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace kalvo::net
