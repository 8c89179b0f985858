// Where a run of the game keeps its files: in place when started from a
// game folder, otherwise the installed data folder and the user's own.

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "GameFolders.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

namespace fs = std::filesystem;

class FolderChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    for (const char* folder : {"usr/bin", "usr/share/kalvo2/Graph", "play/Graph", "home/anna",
                               "build/game/Graph", "odd"})
      ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    writeBytes(at("odd/Graph"), "not a folder");
  }
  QString at(const char* folder) const { return root.filePath(QString::fromLatin1(folder)); }
  fs::path pathAt(const char* folder) const { return fs::path(at(folder).toStdString()); }

  QTemporaryDir root;
  const QString user = QStringLiteral("/home/anna/.local/share/kalvo2");
};

TEST_F(FolderChoice, AGameFolderPlaysInPlace) {
  const GameFolders chosen = chooseGameFolders(at("play"), at("usr/bin"), user);
  EXPECT_TRUE(chosen.data.empty());
  EXPECT_TRUE(chosen.player.empty());
}

TEST_F(FolderChoice, AnyOtherFolderPlaysTheInstalledGame) {
  for (const char* working : {"home/anna", "odd", "usr/bin"}) {
    const GameFolders chosen = chooseGameFolders(at(working), at("usr/bin"), user);
    EXPECT_EQ(chosen.data, pathAt("usr/share/kalvo2")) << working;
    EXPECT_EQ(chosen.player, fs::path(user.toStdString())) << working;
  }
}

TEST_F(FolderChoice, AProgramInAGameFolderReadsFromThereWhenNothingIsInstalledBesideIt) {
  const GameFolders chosen = chooseGameFolders(at("home/anna"), at("build/game"), user);
  EXPECT_EQ(chosen.data, pathAt("build/game"));
  EXPECT_EQ(chosen.player, fs::path(user.toStdString()));
}

TEST_F(FolderChoice, WithoutAUsersFolderTheSavesStayInTheWorkingFolder) {
  const GameFolders chosen = chooseGameFolders(at("home/anna"), at("usr/bin"), QString());
  EXPECT_EQ(chosen.data, pathAt("usr/share/kalvo2"));
  EXPECT_TRUE(chosen.player.empty());
}

// The whole start-up step: the user's folder follows XDG_DATA_HOME, is
// made on the spot and is handed to the game.
TEST_F(FolderChoice, TheInstalledGameMakesTheUsersFolderAndHandsItOn) {
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", at("home/anna/data").toUtf8());
  const QString working = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(at("home/anna")));
  const GameFolders chosen = settleGameFolders();
  QDir::setCurrent(working);
  before.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", before);

  EXPECT_EQ(chosen.player, pathAt("home/anna/data/kalvo2"));
  EXPECT_TRUE(QDir(at("home/anna/data/kalvo2")).exists());
  EXPECT_EQ(gamePath("records.kvf"), pathAt("home/anna/data/kalvo2/records.kvf"));
  setGameFolders({});
}

}  // namespace
}  // namespace kalvo::test
