#pragma once
// Whether the window has a screen to open, asked before the toolkit opens
// one: without a graphical session the toolkit ends the program with an
// abort and English lines about its plugins, which tell a player nothing.
//
// The toolkit's choice is followed as it makes it: "-platform" on the
// command line, else QT_QPA_PLATFORM, else Wayland in a Wayland session and
// X where DISPLAY is set, X by default. An X display ("-display" or
// DISPLAY) must accept a connection, a Wayland display its socket; any
// other platform (offscreen, vnc, ...) is the toolkit's to judge.

#include <optional>

namespace kalvo {

// Nothing when one of the platforms the toolkit would try can open its
// display; otherwise says on the standard error, in Russian, which display
// was tried and how to start the game, and returns the exit status 1.
std::optional<int> answerMissingDisplay(int argc, char* argv[]);

}  // namespace kalvo
