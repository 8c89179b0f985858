// Kalvo 2: the notebook window and the game behind it. A program that lies
// in its game folder plays in place; installed, it reads its files from its
// data folder and keeps the saves in the user's own folder (FolderChoice.h).
// The game runs here, its seats open to players at other computers, unless
// the program joins another computer's game: then its window shows that
// game and sends its player's keys there.

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>

#include "ClockRandom.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Errors.h"
#include "FolderChoice.h"
#include "Fonts.h"
#include "HelpWindow.h"
#include "HostSession.h"
#include "JoinDialog.h"
#include "JoinedSession.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "QtRussian.h"
#include "QuitSignals.h"
#include "SdlAudio.h"
#include "TMain.h"
#include "TestHook.h"

namespace {

// A window joined to another computer's game: nothing of the game runs
// here, no game is kept and nothing is saved. Help, the jokes and the music
// are this computer's own.
int playJoined(kalvo::NetworkStart network, const kalvo::GameFolders& folders) {
  if ((network.host.isEmpty() || network.code.isEmpty()) && !kalvo::askJoinAddress(network))
    return 0;
  kalvo::MainWindow window(folders.data);
  kalvo::HelpWindow help(&window, folders.data);
  kalvo::SdlAudio audio(folders.data);
  kalvo::ClockRandom random;
  kalvo::JoinedSession session(window, audio, help, random, folders);
  kalvo::QuitSignals quitSignals([&window] { window.closeWindow(); });
  std::unique_ptr<kalvo::TestHook> hook;
  if (kalvo::TestHook::wanted())
    hook = std::make_unique<kalvo::TestHook>(window, [&window] { window.closeWindow(); });
  window.show();
  session.join(network.host, network.port, network.code);
  const int status = QApplication::exec();
  session.stop();
  return session.exitStatus(status);
}

// The game, hosted here. Started to host, it waits for players at once and
// prints where to join.
int playHere(const kalvo::NetworkStart& network, const kalvo::GameFolders& folders) {
  kalvo::MainWindow window(folders.data);
  kalvo::SdlAudio audio(folders.data);
  kalvo::HelpWindow help(&window, folders.data);
  kalvo::ClockRandom random;
  const bool hosting = network.role == kalvo::NetworkStart::Role::Host;
  kalvo::net::HostSession session(
      window, audio, help, random, folders,
      {hosting ? static_cast<quint16>(network.port) : kalvo::net::DefaultPort, hosting});
  session.mirror().setBoxCloser([](kalvo::Answer) { kalvo::closeInnermostBox(); });
  kalvo::TMain& game = session.game();
  kalvo::net::NetworkHost& host = session.network();
  window.setEventSink(&session.windowEvents());
  kalvo::QuitSignals quitSignals([&game] { game.leaveGame(); });

  if (hosting) {
    QString error;
    if (!host.listen(&error)) {
      std::fprintf(stderr, "kalvo2: %s\n", error.toLocal8Bit().constData());
      return 1;
    }
    std::printf("адрес %s:%u код %s\n", kalvo::net::NetworkHost::ownAddress().toUtf8().constData(),
                static_cast<unsigned>(host.server()->port()),
                host.server()->code().toUtf8().constData());
    std::fflush(stdout);
  }

  // Without its pictures the notebook cannot be drawn: say which file is
  // missing or broken and stop.
  try {
    game.FormCreate();
  } catch (const kalvo::GameError& e) {
    window.setEventSink(nullptr);
    kalvo::showErrorBox(nullptr, e.what());
    return 1;
  }

  std::unique_ptr<kalvo::TestHook> hook;
  if (kalvo::TestHook::wanted())
    hook = std::make_unique<kalvo::TestHook>(window, [&game] { game.leaveGame(); });
  window.show();
  // Inside the event loop, so that a signal during the question ends the
  // game as it would at any other moment.
  QTimer::singleShot(0, &window, [&game] { game.offerKeptGame(); });
  const int status = QApplication::exec();
  window.setEventSink(nullptr);
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A write past the size limit of files (ulimit -f) would end the game
  // with SIGXFSZ; ignored, the write fails (EFBIG) and the game reports it
  // as it reports a full disk, keeping the old file.
  std::signal(SIGXFSZ, SIG_IGN);
  kalvo::nameProgram();
  kalvo::NetworkStart network;
  if (const auto status = kalvo::answerCommandLine(argc, argv, network)) return *status;
  if (const auto status = kalvo::answerMissingDisplay(argc, argv)) return *status;
  QApplication app(argc, argv);
  kalvo::installQtRussian();
  const kalvo::GameFolders folders = kalvo::settleGameFolders();
  kalvo::installFontSubstitutes();
  if (network.role == kalvo::NetworkStart::Role::Join) return playJoined(network, folders);
  return playHere(network, folders);
}
