#pragma once
// A clock of the network game that stands still until the test lets time
// pass: then every alarm due rings at its own time, in the order of those
// times, one set while another rings included. Nothing waits for real time.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Clock.h"

namespace kalvo::test {

class FakeClock : public net::Clock {
 public:
  FakeClock() = default;
  // Whatever set alarms on the clock must be gone before it: an alarm left
  // would ring on a clock that is no more.
  ~FakeClock() override {
    if (alarms_.empty()) return;
    std::fputs("A fake clock went before the alarms set on it\n", stderr);
    std::abort();
  }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  Ms now() const override { return now_; }

  std::unique_ptr<Alarm> alarm(std::function<void()> ring) override {
    return std::make_unique<FakeAlarm>(*this, std::move(ring));
  }

  // Lets the span pass.
  void advance(Ms span) {
    const Ms until = now_ + std::max(span, Ms(0));
    while (FakeAlarm* next = nextDue(until)) {
      now_ = next->due;
      next->active = false;
      // The alarm may be destroyed by what it rings for.
      const std::function<void()> ring = next->ring;
      ring();
    }
    now_ = until;
  }

  // When the next alarm rings; none while no alarm is set.
  std::optional<Ms> nextAlarm() const {
    const FakeAlarm* next = nextDue(Ms::max());
    return next ? std::optional<Ms>(next->due) : std::nullopt;
  }

 private:
  struct FakeAlarm : Alarm {
    FakeAlarm(FakeClock& clock, std::function<void()> ring) : clock(clock), ring(std::move(ring)) {
      clock.alarms_.push_back(this);
    }
    ~FakeAlarm() override { std::erase(clock.alarms_, this); }
    void set(Ms after) override {
      due = clock.now_ + std::max(after, Ms(0));
      order = ++clock.lastOrder_;
      active = true;
    }
    void stop() override { active = false; }
    bool isSet() const override { return active; }

    FakeClock& clock;
    std::function<void()> ring;
    Ms due{0};
    long long order = 0;  // alarms due at one time ring in the order they were set
    bool active = false;
  };

  FakeAlarm* nextDue(Ms until) const {
    FakeAlarm* next = nullptr;
    for (FakeAlarm* a : alarms_) {
      if (!a->active || a->due > until) continue;
      if (!next || a->due < next->due || (a->due == next->due && a->order < next->order)) next = a;
    }
    return next;
  }

  Ms now_{0};
  long long lastOrder_ = 0;
  std::vector<FakeAlarm*> alarms_;
};

}  // namespace kalvo::test
