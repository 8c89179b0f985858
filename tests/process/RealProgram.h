#pragma once
// The real program, in the tests' own build that holds the test hook
// (tests/hook/TestHook.h), run from a copy of the build's game folder under
// the offscreen platform and driven through the hook on the standard input;
// every step waits for what the window shows, never for a time.

#include <sys/resource.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "TempGameFolder.h"

namespace kalvo::test {

namespace fs = std::filesystem;

// The longest any one step may take before the test gives up on it.
constexpr int StepBoundMs = 30000;

// The game folder of the build, with a program of its own: a game played in
// place keeps its files beside the program.
class GameCopy {
 public:
  GameCopy() {
    const fs::path game(KALVO_GAME_DIR);
    for (const char* name : {"Graph", "Audio", "Firms.kvf", "Frames.kvf", "Events.kvf", "help.hlp"})
      fs::create_symlink(game / name, folder() / name);
    fs::copy_file(KALVO_TEST_PROGRAM, program());
    fs::permissions(program(), fs::perms::owner_all);
  }
  fs::path program() const { return folder() / "kalvo2_testhook"; }
  const fs::path& folder() const { return folder_.path(); }
  // The player's folder for settings (XDG_CONFIG_HOME), the window's kept
  // place among them.
  fs::path configFolder() const { return folder() / "config"; }

 private:
  // Below the build's folder: the system's temporary folder may forbid
  // running a program.
  TempGameFolder folder_{TempGameFolder::Empty, KALVO_TEST_WORK_DIR};
};

// A box as the hook tells it: the id the window opened it under, its text
// with a '|' for each new line, and whether its buttons act.
struct Box {
  int id = 0;
  QString text;
  bool acts = true;
  friend bool operator==(const Box&, const Box&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << (box.acts ? "box " : "watched box ") << box.id << ' ' << box.text.toStdString();
}

// "box ID TEXT" or "watched box ID TEXT".
inline std::optional<Box> readBox(QString line) {
  Box box;
  if (line.startsWith(QLatin1String("watched "))) {
    box.acts = false;
    line = line.mid(8);
  }
  if (!line.startsWith(QLatin1String("box "))) return std::nullopt;
  const QString rest = line.mid(4);
  bool number = false;
  box.id = rest.section(QLatin1Char(' '), 0, 0).toInt(&number);
  if (!number) return std::nullopt;
  box.text = rest.section(QLatin1Char(' '), 1);
  return box;
}

// One running program and its hook.
class Program {
 public:
  // `largestFile` bounds every file the program writes (as ulimit -f does),
  // in bytes; none by default.
  Program(const GameCopy& game, const QStringList& arguments, rlim_t largestFile = RLIM_INFINITY) {
    if (largestFile != RLIM_INFINITY)
      process_.setChildProcessModifier([largestFile] {
        rlimit limit = {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = largestFile;
        ::setrlimit(RLIMIT_FSIZE, &limit);
      });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" KALVO_OFFSCREEN_SCREEN);
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(game.configFolder().string()));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(QString::fromStdString(game.program().string()), arguments);
  }
  ~Program() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(StepBoundMs);
  }

  void send(const QString& line) {
    process_.write((line + QLatin1Char('\n')).toUtf8());
    process_.waitForBytesWritten(StepBoundMs);
  }
  // The next line the program prints; empty when none comes within the bound.
  QString nextLine() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(StepBoundMs)) return {};
    return QString::fromUtf8(process_.readLine()).chopped(1);
  }
  // Waits until the control shows the text.
  bool shows(const QString& control, const QString& text) {
    send("await text " + control + ' ' + text);
    return nextLine() == QLatin1String("ok");
  }
  // Waits until the control shows one of the texts; returns that one, or
  // an empty text when none comes within the bound.
  QString showsOneOf(const QString& control, const QStringList& texts) {
    send("await oneof " + control + ' ' + texts.join(QLatin1Char('|')));
    const QString line = nextLine();
    return line.startsWith(QLatin1String("ok ")) ? line.mid(3) : QString();
  }
  // What the control shows now.
  QString text(const QString& control) {
    send("show " + control);
    const QString line = nextLine();
    return line.startsWith(QLatin1String("text ")) ? line.mid(5) : QString();
  }
  // Waits until a box is open and tells the innermost; an empty box, of
  // id 0, when none comes within the bound.
  Box awaitBox() {
    send(QStringLiteral("await box"));
    return readBox(nextLine()).value_or(Box{});
  }
  // The innermost box open now, if any.
  std::optional<Box> peekBox() {
    send(QStringLiteral("peek box"));
    return readBox(nextLine());
  }
  // The seat that a joined window's player plays, as the window names it.
  QString peekSeat() {
    send(QStringLiteral("peek seat"));
    return nextLine();
  }
  // Presses the button ("yes", "no", "ok") of the box; the hook's reply:
  // "ok", "no box ID" or "greyed".
  QString answer(const Box& box, const QString& button) {
    send("answer " + QString::number(box.id) + ' ' + button);
    return nextLine();
  }
  bool endsWith(int status) {
    return process_.waitForFinished(StepBoundMs) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == status;
  }

 private:
  QProcess process_;
};

}  // namespace kalvo::test
