// Kalvo 2: the notebook window and the game behind it. A program that lies
// in its game folder plays in place; installed, it reads its files from its
// data folder and keeps the saves in the user's own folder (FolderChoice.h).

#include <QApplication>
#include <QTimer>

#include "ClockRandom.h"
#include "CommandLine.h"
#include "Errors.h"
#include "FolderChoice.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "HelpWindow.h"
#include "MessageBoxes.h"
#include "QtRussian.h"
#include "QuitSignals.h"
#include "SdlAudio.h"
#include "TMain.h"

int main(int argc, char* argv[]) {
  kalvo::nameProgram();
  if (const auto status = kalvo::answerCommandLine(argc, argv)) return *status;
  QApplication app(argc, argv);
  kalvo::installQtRussian();
  const kalvo::GameFolders folders = kalvo::settleGameFolders();
  kalvo::installFontSubstitutes();

  kalvo::MainWindow window(folders.data);
  kalvo::SdlAudio audio(folders.data);
  kalvo::HelpWindow help(&window, folders.data);
  kalvo::ClockRandom random;
  kalvo::TMain game(window, audio, help, random, folders);
  window.setEventSink(&game);
  kalvo::QuitSignals quitSignals([&game] { game.leaveGame(); });

  // Without its pictures the notebook cannot be drawn: say which file is
  // missing or broken and stop.
  try {
    game.FormCreate();
  } catch (const kalvo::GameError& e) {
    window.setEventSink(nullptr);
    kalvo::showErrorBox(nullptr, e.what());
    return 1;
  }

  window.show();
  // Inside the event loop, so that a signal during the question ends the
  // game as it would at any other moment.
  QTimer::singleShot(0, &window, [&game] { game.offerKeptGame(); });
  const int status = QApplication::exec();
  window.setEventSink(nullptr);
  return status;
}
