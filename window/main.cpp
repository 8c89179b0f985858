// Kalvo 2: the notebook window and the game behind it. Started from a game
// folder it plays in place; installed, it reads its files from its data
// folder and keeps the saves in the user's own folder (GameFolders.h).

#include <QApplication>

#include "ClockRandom.h"
#include "CommandLine.h"
#include "Errors.h"
#include "Fonts.h"
#include "GameFolders.h"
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
  kalvo::settleGameFolders();
  kalvo::installFontSubstitutes();

  kalvo::MainWindow window;
  kalvo::SdlAudio audio;
  kalvo::HelpWindow help(&window);
  kalvo::ClockRandom random;
  kalvo::TMain game(window, audio, help, random);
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
  const int status = QApplication::exec();
  window.setEventSink(nullptr);
  return status;
}
