#pragma once
// The program's names and version, and its command line. The game takes no
// settings from it: only --help and --version, which print and end the
// program before any window exists, so they work without a display.

#include <optional>

class QCoreApplication;

namespace kalvo {

// "kalvo2" for the system (the user's folder of saves, the desktop entry),
// "Kalvo 2" on screen, and the version. Call before any application object.
void nameProgram();

// Answers --help and --version on the standard output and returns the exit
// status; returns nothing when the game is to be played.
std::optional<int> answerCommandLine(int argc, char* argv[]);

// Once the application is up and has taken out the toolkit's own options:
// false, after a message on the standard error, when the line holds an
// option or argument the game does not know.
bool argumentsAreKnown(const QCoreApplication& app);

}  // namespace kalvo
