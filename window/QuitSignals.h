#pragma once
// Ending the game from outside: a logout or shutdown (SIGTERM, SIGHUP) or
// Ctrl-C in the terminal (SIGINT) leaves the game through its own leaving
// sequence, as the exit key does, whatever the game is doing at that moment.
//
// A signal handler may do almost nothing, so it only writes a byte into a
// pipe; the event loop sees the byte and calls `leave` in the ordinary
// course of events, inside a message box or a wait for the typewriter too.

#include <QObject>

#include <csignal>
#include <functional>
#include <iterator>

class QSocketNotifier;

namespace kalvo {

class QuitSignals : public QObject {
 public:
  // Installs the handlers; the previous ones come back when this object goes.
  explicit QuitSignals(std::function<void()> leave, QObject* parent = nullptr);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

 private:
  void onSignal();

  std::function<void()> leave_;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[std::size(Signals)] = {};
};

}  // namespace kalvo
