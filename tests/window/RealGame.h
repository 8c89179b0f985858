#pragma once
// The real window with the game behind it, for tests that play through the
// widgets: the fakes of the audio and the help, a random of the test's
// choice, the built game folder, and a watch that fails the
// test when a modal window comes up that the game does not count as a wait.

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "TempGameFolder.h"
#include "TestGame.h"
#include "WindowTestSupport.h"

namespace kalvo::test {

// Watches every window of the application while it lives. A modal window
// shown while `waitDepth` says no wait is open is a fault: handlers would run
// under it unchecked, moves included. Such a window fails the running test
// and is closed again.
class ModalWatch : public QObject {
 public:
  explicit ModalWatch(std::function<int()> waitDepth);
  ~ModalWatch() override;
  ModalWatch(const ModalWatch&) = delete;
  ModalWatch& operator=(const ModalWatch&) = delete;

  // The class names of the modal windows shown so far, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<int()> waitDepth_;
  std::vector<std::string> shown_;
};

// The help the game is given: the fake, or the real help window on the
// notebook.
template <typename Help>
Help makeHelp(QWidget* owner) {
  if constexpr (std::is_constructible_v<Help, QWidget*, std::filesystem::path>)
    return Help(owner, builtGameFolders().data);
  else if constexpr (std::is_constructible_v<Help, QWidget*>)
    return Help(owner);
  else
    return Help();
}

template <typename RandomKind = FakeRandom, typename HelpKind = FakeHelp>
class RealGameTest : public WindowTest,
                     protected WithPlayerFolder,
                     protected TestGame<RandomKind, HelpKind> {
 protected:
  // The game's files come from the built game folder; what it writes goes
  // to the player's folder, so that a test leaves nothing in the game folder.
  RealGameTest()
      : WindowTest(BuiltGameFolder),
        TestGame<RandomKind, HelpKind>(
            window, {builtGameFolders().data, playerFolder.path()},
            DefaultMade<RandomKind>{}, [this] { return makeHelp<HelpKind>(&window); }) {
    window.setEventSink(&this->main);
  }

  ModalWatch modals{[this] { return this->main.waitDepth(); }};
};

}  // namespace kalvo::test
