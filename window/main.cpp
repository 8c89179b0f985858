// Kalvo 2: the notebook window and the game behind it. The game opens its
// files relative to the working folder, so start it from the game folder.

#include <QApplication>

#include "ClockRandom.h"
#include "Errors.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "HelpWindow.h"
#include "MessageBoxes.h"
#include "QuitSignals.h"
#include "SdlAudio.h"
#include "TMain.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kalvo 2"));
  QApplication::setApplicationDisplayName(QStringLiteral("Kalvo 2"));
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
