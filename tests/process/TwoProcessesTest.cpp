// Two real programs on 127.0.0.1 under the offscreen platform: one hosts a
// game whose first seat is played from afar, the other joins it and plays
// the sale of that seat's move; then the host leaves and the joined window
// says so and ends. Each is driven through its test hook on the standard
// input, and every step waits for what the window shows, never for a time.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The longest any one step may take before the test gives up on it.
constexpr int StepBoundMs = 30000;

// The game folder of the build, with a program of its own: a game played in
// place keeps its files beside the program.
class GameCopy {
 public:
  GameCopy() {
    path_ = fs::path(KALVO_TEST_WORK_DIR) / ("two-processes-" + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    const fs::path game(KALVO_GAME_DIR);
    for (const char* name : {"Graph", "Audio", "Firms.kvf", "Frames.kvf", "Events.kvf", "help.hlp"})
      fs::create_symlink(game / name, path_ / name);
    fs::copy_file(game / "kalvo2", path_ / "kalvo2");
    fs::permissions(path_ / "kalvo2", fs::perms::owner_all);
  }
  ~GameCopy() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path program() const { return path_ / "kalvo2"; }

 private:
  fs::path path_;
};

// One running program and its hook.
class Program {
 public:
  Program(const GameCopy& game, const QStringList& arguments) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" KALVO_OFFSCREEN_SCREEN);
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("KALVO_TEST_HOOK", "1");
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
  QString awaitBox() {
    send(QStringLiteral("await box"));
    return nextLine();
  }
  bool endsWith(int status) {
    return process_.waitForFinished(StepBoundMs) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == status;
  }

 private:
  QProcess process_;
};

TEST(TwoProcesses, AHostAndAJoinedWindowPlayOneGame) {
  GameCopy game;
  Program host(game, {"--host=0"});
  const QStringList invitation = host.nextLine().split(QLatin1Char(' '));
  ASSERT_EQ(invitation.size(), 4) << invitation.join(' ').toStdString();
  ASSERT_EQ(invitation[0], "адрес");
  ASSERT_EQ(invitation[2], "код");
  const QString port = invitation[1].section(QLatin1Char(':'), -1);
  const QString code = invitation[3];

  // The host's setup: Борис from afar at seat 1, Анна here at seat 2.
  host.send("click Onn");
  ASSERT_TRUE(host.shows("Constext", "СКОЛЬКО ИГРОКОВ ? (2-8)"));
  host.send("click K2");
  ASSERT_TRUE(host.shows("Constext", "2"));
  host.send("click Yes");
  host.send("choose PlayerKindGroup1 2");
  host.send("type PlayerNameEdit1 Борис");
  host.send("choose PlayerKindGroup2 1");
  host.send("type PlayerNameEdit2 Анна");
  host.send("click Yes");
  EXPECT_EQ(host.awaitBox(),
            "box Игроки за другими компьютерами входят в игру так:|" + invitation.join(' '));
  host.send("answer ok");
  // No move before the seat is taken.
  ASSERT_TRUE(host.shows("Constext", "ЖДЁМ ИГРОКОВ, КОД " + code));

  Program boris(game, {"--join=127.0.0.1:" + port, "--code=" + code.toLower()});
  ASSERT_TRUE(boris.shows("Whomove", "ХОДИТ БОРИС"));
  ASSERT_TRUE(boris.shows("Constext", "ПРОДАЁШЬ АКЦИИ ?"));

  // Борис sells two shares of the second firm from his own window.
  boris.send("click Yes");
  ASSERT_TRUE(host.shows("Constext", "КАКОЙ ФИРМЫ ?"));
  ASSERT_TRUE(boris.shows("Constext", "КАКОЙ ФИРМЫ ?"));
  boris.send("click Fir2");
  boris.send("click Yes");
  ASSERT_TRUE(boris.shows("Constext", "СКОЛЬКО АКЦИЙ ?"));
  boris.send("click K2");
  ASSERT_TRUE(boris.shows("Constext", "2"));
  boris.send("click Yes");
  ASSERT_TRUE(host.shows("Constext", "ЕЩЁ ПРОДАШЬ ?"));
  ASSERT_TRUE(boris.shows("Constext", "ЕЩЁ ПРОДАШЬ ?"));

  // The host leaves: the joined window says so and ends too.
  host.send("leave");
  EXPECT_EQ(boris.awaitBox(), "box Ведущий вышел из игры. Игра окончена.");
  boris.send("answer ok");
  EXPECT_TRUE(host.endsWith(0));
  EXPECT_TRUE(boris.endsWith(0));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
