#pragma once
// The program's names and version, and its command line: --help and
// --version, which print and end the program, the network game's --host,
// --join and --code, and the toolkit's own options (-platform, -style and
// the like).
// The whole line is read before any window exists, so every answer, an
// error included, works without a display.

#include <QString>
#include <optional>

namespace kalvo {

// "kalvo2" for the system (the user's folder of saves, the desktop entry),
// "Kalvo 2" on screen, and the version. Call before any application object.
void nameProgram();

// The exit status of a wrong command line, as the usual tools have it.
inline constexpr int UsageErrorStatus = 2;

// How the program plays: here alone, hosting a network game, or in a
// window joined to another computer's game.
struct NetworkStart {
  enum class Role { Alone, Host, Join };
  Role role = Role::Alone;
  int port = 0;  // the host's port, to listen on or to reach
  QString host;  // joining: the host's name or address; empty asks for it
  QString code;  // joining: the game's code; empty asks for it
};

// Answers --help and --version on the standard output (status 0) and an
// option or argument the game does not know, or a wrong address, port or
// code, on the standard error (UsageErrorStatus), in Russian; returns
// nothing when the game is to be played, as `network` says.
std::optional<int> answerCommandLine(int argc, char* argv[], NetworkStart& network);

// HOST[:PORT] read into `network`; false when it is no such address.
bool readJoinAddress(const QString& text, NetworkStart& network);
// A join code: 4 to 16 Latin letters and digits.
bool isJoinCode(const QString& code);

}  // namespace kalvo
