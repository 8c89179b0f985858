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
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

#include "ClockRandom.h"
#include "CommandLine.h"
#include "Errors.h"
#include "FolderChoice.h"
#include "Fonts.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "QtRussian.h"
#include "RadioGroup.h"
#include "SdlAudio.h"
#include "TMain.h"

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

void click(const MainWindow& window, Control c) {
  if (auto* button = widgetAs<QAbstractButton>(window, c)) button->click();
}

void type(const MainWindow& window, Control c, const char* text) {
  if (auto* edit = widgetAs<QLineEdit>(window, c)) edit->setText(QString::fromUtf8(text));
}

// Runs the window's events until the game is in `mode` or a minute is over.
bool waitForMode(TMain& game, std::string_view mode) {
  QElapsedTimer clock;
  clock.start();
  while (game.game().Mode != mode && clock.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  if (game.game().Mode == mode) return true;
  fail("the game never reached \"" + std::string(mode) + "\", it is in \"" +
       game.game().Mode.str() + "\"");
  return false;
}

void checkStartUpPictures(const MainWindow& window) {
  if (auto* notebook = widgetAs<PictureBox>(window, Ctl::Mimage))
    if (notebook->picture().size() != QSize(1024, 768)) fail("the notebook picture is missing");
  if (auto* console = widgetAs<PictureBox>(window, Ctl::Console))
    if (console->picture().isNull()) fail("the console picture is missing");
}

void openHelp(const MainWindow& window) {
  click(window, Ctl::Help);
  const QWidget* help = window.findChild<QWidget*>(QStringLiteral("Help"));
  if (!help || !help->isVisible()) fail("the help window did not open");
}

// Two computer seats of one move each, typing as fast as the game allows.
void setUpGame(const MainWindow& window, TMain& game) {
  click(window, Ctl::Onn);
  game.WaitForTyping();
  click(window, Ctl::K2);
  game.WaitForTyping();  // the digit shows on the console letter by letter too
  click(window, Ctl::Yes);
  for (int seat = 1; seat <= 2; ++seat)
    if (auto* kind = widgetAs<RadioGroup>(window, {Ctl::PlayerKindGroup, seat}))
      kind->item(0)->click();
  type(window, Ctl::Ma, "1");
  type(window, Ctl::Speed, "1");
  click(window, Ctl::Yes);
}

void saveIntoSlotOne(const MainWindow& window) {
  click(window, Ctl::Save);
  click(window, {Ctl::SlotButton, 1});
  type(window, {Ctl::SlotEdit, 1}, "Проверка");
  click(window, Ctl::SaodChange);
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
  SdlAudio audio(folders.data);
  HelpWindow help(&window, folders.data);
  ClockRandom random;
  TMain game(window, audio, help, random, folders);
  window.setEventSink(&game);
  try {
    game.FormCreate();
    window.show();
    checkStartUpPictures(window);
    openHelp(window);
    setUpGame(window, game);
    if (waitForMode(game, "move.1")) {
      saveIntoSlotOne(window);
      waitForMode(game, "ending");
    }
  } catch (const GameError& e) {
    fail(e.what());
  }
  window.setEventSink(nullptr);

  for (const std::string& f : failures) std::printf("FAILED: %s\n", f.c_str());
  if (!failures.empty()) return 1;
  std::printf("played\n");
  return 0;
}
