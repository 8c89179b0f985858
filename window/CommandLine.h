#pragma once
// The program's names and version, and its command line. The game takes no
// settings from it: only --help and --version, which print and end the
// program, and the toolkit's own options (-platform, -style and the like).
// The whole line is read before any window exists, so every answer, an
// error included, works without a display.

#include <optional>

namespace kalvo {

// "kalvo2" for the system (the user's folder of saves, the desktop entry),
// "Kalvo 2" on screen, and the version. Call before any application object.
void nameProgram();

// The exit status of a wrong command line, as the usual tools have it.
inline constexpr int UsageErrorStatus = 2;

// Answers --help and --version on the standard output (status 0) and an
// option or argument the game does not know on the standard error
// (UsageErrorStatus), in Russian; returns nothing when the game is to be
// played.
std::optional<int> answerCommandLine(int argc, char* argv[]);

}  // namespace kalvo
