#pragma once
// Ending the game from outside: a logout or shutdown (SIGTERM, SIGHUP) or
// Ctrl-C in the terminal (SIGINT) leaves the game through its own leaving
// sequence, as the exit key does, whatever the game is doing at that moment.
//
// A signal handler may do almost nothing, so it only writes a byte into a
// pipe; the event loop sees the byte and calls `leave` in the ordinary
// course of events, inside a message box or a wait for the typewriter too.
// When the event loop does not come round (a long layout, an open that
// blocks), a watchdog thread woken by the same handler ends the process
// after a short grace: saves are written atomically, so nothing is lost.
//
// A signal that was ignored when the game started (SIGHUP under nohup)
// stays ignored.

#include <QObject>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <iterator>
#include <thread>

class QSocketNotifier;

namespace kalvo {

class QuitSignals : public QObject {
 public:
  using EndNow = std::function<void(int signal)>;
  static constexpr std::chrono::milliseconds Grace{2000};

  // Installs the handlers; the previous ones come back when this object goes.
  // `endNow` ends the process when the grace has passed without this object
  // going; by default _exit with 128 + the signal, as the shell reports it.
  explicit QuitSignals(std::function<void()> leave, QObject* parent = nullptr,
                       std::chrono::milliseconds grace = Grace, EndNow endNow = {});
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

 private:
  void onSignal();
  void watch(std::chrono::milliseconds grace, const EndNow& endNow);

  std::function<void()> leave_;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[std::size(Signals)] = {};
  bool installed_[std::size(Signals)] = {};
  std::atomic<bool> stopping_{false};
  std::thread watchdog_;
};

}  // namespace kalvo
