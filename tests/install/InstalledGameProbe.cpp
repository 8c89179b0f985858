// Plays the installed game where a test can watch it. The install test
// copies this program beside the installed kalvo2, so it starts exactly as
// the program does (its names, the folders chosen from where it lies and
// where it is started, the fonts), and then plays what the test needs: the
// start-up with every picture, the help, the first music track, a game of
// two computer seats saved into slot 1, and that game to its end, which
// writes the records. Any error box is a failure.
//
// Prints the two folders it used, the desktop entry it names, and "played"
// when all went well; exit status 0 then, 1 otherwise.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "ClockRandom.h"
#include "CommandLine.h"
#include "FolderChoice.h"
#include "Fonts.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "QtRussian.h"
#include "SdlAudio.h"
#include "TMain.h"
#include "TestGame.h"
#include "WaitFor.h"
#include "WindowHands.h"

namespace {

using namespace kalvo;

std::vector<std::string> failures;

void fail(const std::string& what) { failures.push_back(what); }

// Answers each modal box as soon as it is up: No to a question (the game
// goes on), OK to a notice. An error box is noted as a failure.
void answerBoxes() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box) return;
  if (box->icon() == QMessageBox::Critical) fail("error box: " + box->text().toStdString());
  if (QAbstractButton* no = box->button(QMessageBox::No))
    no->click();
  else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
    ok->click();
}

template <typename W>
W* widgetAs(const MainWindow& window, Control c) {
  W* w = qobject_cast<W*>(window.widgetOf(c));
  if (!w) fail("no widget for " + controlName(c));
  return w;
}

// Runs the window's events until the game is in `mode` or a minute is over.
void waitForMode(TMain& game, std::string_view mode) {
  if (test::waitFor([&] { return game.game().Mode == mode; }, std::chrono::minutes(1))) return;
  fail("the game never reached \"" + std::string(mode) + "\", it is in \"" +
       game.game().Mode.str() + "\"");
}

void checkStartUpPictures(const MainWindow& window) {
  if (auto* notebook = widgetAs<PictureBox>(window, Ctl::Mimage))
    if (notebook->picture().size() != QSize(1024, 768)) fail("the notebook picture is missing");
  if (auto* console = widgetAs<PictureBox>(window, Ctl::Console))
    if (console->picture().isNull()) fail("the console picture is missing");
}

void openHelp(const MainWindow& window, test::Hands& hands) {
  hands.click(Ctl::Help);
  const QWidget* help = window.findChild<QWidget*>(QStringLiteral("Help"));
  if (!help || !help->isVisible()) fail("the help window did not open");
}

void saveIntoSlotOne(test::Hands& hands) {
  hands.click(Ctl::Save);
  hands.click({Ctl::SlotButton, 1});
  hands.type({Ctl::SlotEdit, 1}, "Проверка");
  hands.click(Ctl::SaodChange);
}

}  // namespace

int main(int argc, char* argv[]) {
  nameProgram();
  QApplication app(argc, argv);
  installQtRussian();
  const GameFolders folders = settleGameFolders();
  installFontSubstitutes();
  std::printf("data folder: %s\nplayer folder: %s\n", folders.data.c_str(), folders.player.c_str());
  // The desktop entry the window names, which the installed one must be.
  std::printf("desktop entry: %s.desktop\n",
              QGuiApplication::desktopFileName().toStdString().c_str());

  QTimer boxes;
  QObject::connect(&boxes, &QTimer::timeout, &answerBoxes);
  boxes.start(20);

  MainWindow window(folders.data);
  // The program's own parts.
  test::TestGame<ClockRandom, HelpWindow, SdlAudio> game(
      window, folders, test::DefaultMade<ClockRandom>{},
      [&] { return HelpWindow(&window, folders.data); }, [&] { return SdlAudio(folders.data); });
  window.setEventSink(&game.main);
  try {
    game.startUp();
    window.show();
    checkStartUpPictures(window);
    test::WindowHands hands(window, game.main);
    openHelp(window, hands);
    // Two computer seats of one move each, typing as fast as the game allows.
    game.setUpGame(hands, {.seats = {{}, {}}, .moves = "1", .speed = "1"});
    saveIntoSlotOne(hands);
    waitForMode(game.main, "ending");
  } catch (const std::exception& e) {  // the game's errors, and a step that went wrong
    fail(e.what());
  }
  window.setEventSink(nullptr);

  for (const std::string& f : failures) std::printf("FAILED: %s\n", f.c_str());
  if (!failures.empty()) return 1;
  std::printf("played\n");
  return 0;
}
