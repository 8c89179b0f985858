#pragma once
// The whole program behind main(): the command line, the display, the
// game's folders, then the game hosted here or joined from here. The
// program that is installed runs it as it is; a build of the tests hands it
// a companion for the window (tests/hook/), of which the installed program
// holds nothing.

#include <QObject>
#include <functional>
#include <memory>

namespace kalvo {

class MainWindow;

// Made once the window stands, before it shows, and kept until the
// window's event loop has ended. `leave` is the program's leaving sequence,
// as the window's exit key starts it.
using WindowCompanion =
    std::function<std::unique_ptr<QObject>(MainWindow& window, std::function<void()> leave)>;

// The program's exit status.
int runGame(int argc, char* argv[], const WindowCompanion& companion = {});

}  // namespace kalvo
