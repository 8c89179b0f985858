// A program that lies in its game folder plays in place; installed, it
// reads its files from its data folder and keeps the saves in the user's
// own folder (FolderChoice.h). The game runs here, its seats open to
// players at other computers, unless the program joins another computer's
// game: then its window shows that game and sends its player's keys there.

#include "RunGame.h"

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
#include "KeptWindowPlace.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "QtRussian.h"
#include "QuitSignals.h"
#include "SdlAudio.h"
#include "TMain.h"

namespace kalvo {

namespace {

std::unique_ptr<QObject> makeCompanion(const WindowCompanion& companion, MainWindow& window,
                                       std::function<void()> leave) {
  return companion ? companion(window, std::move(leave)) : nullptr;
}

// The window's size, place and full screen, kept from run to run: where it
// opens, and what is kept once its event loop has ended.
class WindowKeeping {
 public:
  explicit WindowKeeping(const QString& group) : kept_(group) {
    const std::optional<WindowPlace> was = kept_.read();
    firstStart_ = !was;
    place_ = placeToOpen(was);
  }

  QSize size() const { return sizeAt(place_); }
  void show(MainWindow& window) {
    if (shown_) return;
    shown_ = true;
    window.showAt(place_);
    if (firstStart_) fitFrameIntoWorkArea(window);
  }
  void keep(const MainWindow& window) const {
    if (shown_) kept_.write(window.placeToKeep());
  }

 private:
  KeptWindowPlace kept_;
  bool firstStart_ = true;
  WindowPlace place_;
  bool shown_ = false;
};

// A window joined to another computer's game: nothing of the game runs
// here, no game is kept and nothing is saved. Help, the jokes and the music
// are this computer's own.
int playJoined(NetworkStart network, const GameFolders& folders,
               const WindowCompanion& companion) {
  WindowKeeping keeping(QStringLiteral("joined"));
  MainWindow window(folders.data, keeping.size());
  if (network.host.isEmpty() || network.code.isEmpty()) {
    // Asked over the window, which stands empty until the game is joined.
    keeping.show(window);
    if (!askJoinAddress(network, &window)) return 0;
  }
  HelpWindow help(&window, folders.data);
  SdlAudio audio(folders.data);
  ClockRandom random;
  JoinedSession session(window, audio, help, random, folders);
  QuitSignals quitSignals([&window] { window.closeWindow(); });
  window.setLeaving([&window] { window.closeWindow(); });
  const std::unique_ptr<QObject> companionHere =
      makeCompanion(companion, window, [&window] { window.closeWindow(); });
  keeping.show(window);
  session.join(network.host, network.port, network.code);
  const int status = QApplication::exec();
  session.stop();
  keeping.keep(window);
  return session.exitStatus(status);
}

// The game, hosted here. Started to host, it waits for players at once and
// prints where to join.
int playHere(const NetworkStart& network, const GameFolders& folders,
             const WindowCompanion& companion) {
  WindowKeeping keeping(QStringLiteral("main"));
  MainWindow window(folders.data, keeping.size());
  SdlAudio audio(folders.data);
  HelpWindow help(&window, folders.data);
  ClockRandom random;
  const bool hosting = network.role == NetworkStart::Role::Host;
  net::HostSession session(
      window, audio, help, random, folders,
      {hosting ? static_cast<quint16>(network.port) : net::DefaultPort, hosting});
  TMain& game = session.game();
  net::NetworkHost& host = session.network();
  window.setEventSink(&session.windowEvents());
  QuitSignals quitSignals([&game] { game.leaveGame(); });
  window.setLeaving([&game] { game.leaveGame(); });

  if (hosting) {
    QString error;
    if (!host.listen(&error)) {
      std::fprintf(stderr, "kalvo2: %s\n", error.toLocal8Bit().constData());
      return 1;
    }
    std::printf("адрес %s:%u код %s\n", net::NetworkHost::ownAddress().toUtf8().constData(),
                static_cast<unsigned>(host.server()->port()),
                host.server()->code().toUtf8().constData());
    std::fflush(stdout);
  }

  // Without its pictures the notebook cannot be drawn: say which file is
  // missing or broken and stop.
  try {
    game.FormCreate();
  } catch (const GameError& e) {
    window.setEventSink(nullptr);
    showErrorBox(nullptr, e.what());
    return 1;
  }

  const std::unique_ptr<QObject> companionHere =
      makeCompanion(companion, window, [&game] { game.leaveGame(); });
  keeping.show(window);
  // Inside the event loop, so that a signal during the question ends the
  // game as it would at any other moment.
  QTimer::singleShot(0, &window, [&game] { game.offerKeptGame(); });
  const int status = QApplication::exec();
  window.setEventSink(nullptr);
  keeping.keep(window);
  return status;
}

}  // namespace

int runGame(int argc, char* argv[], const WindowCompanion& companion) {
  // A write past the size limit of files (ulimit -f) would end the game
  // with SIGXFSZ; ignored, the write fails (EFBIG) and the game reports it
  // as it reports a full disk, keeping the old file.
  std::signal(SIGXFSZ, SIG_IGN);
  nameProgram();
  NetworkStart network;
  if (const auto status = answerCommandLine(argc, argv, network)) return *status;
  if (const auto status = answerMissingDisplay(argc, argv)) return *status;
  QApplication app(argc, argv);
  installQtRussian();
  const GameFolders folders = settleGameFolders();
  installFontSubstitutes();
  if (network.role == NetworkStart::Role::Join) return playJoined(network, folders, companion);
  return playHere(network, folders, companion);
}

}  // namespace kalvo
