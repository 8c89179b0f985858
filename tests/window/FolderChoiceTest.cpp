// Where a run of the game keeps its files: in place when the program lies in
// a game folder, otherwise the installed data folder and the user's own.
// What the working folder holds never decides it.

#include <QDir>
#include <optional>

#include "FolderChoice.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

namespace fs = std::filesystem;

class FolderChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"usr/bin", "usr/share/kalvo2/Graph", "unpacked/Graph",
                               "home/anna/Graph", "build/game/Graph", "odd"})
      ASSERT_TRUE(QDir(qtPath(root.path())).mkpath(QString::fromLatin1(folder)));
    writeBytes(at("odd/Graph"), "not a folder");
  }
  QString at(const char* folder) const { return qtPath(root.path() / folder); }
  fs::path pathAt(const char* folder) const { return localPath(at(folder)); }

  TempGameFolder root{TempGameFolder::Empty};
  const QString user = QStringLiteral("/home/anna/.local/share/kalvo2");
};

TEST_F(FolderChoice, AProgramInItsGameFolderPlaysInPlace) {
  for (const char* program : {"unpacked", "build/game"})
    for (const char* working : {"home/anna", "usr/bin", "odd"}) {
      const GameFolders chosen = chooseGameFolders(at(program), user, at(working));
      EXPECT_EQ(chosen.data, pathAt(program)) << program << " from " << working;
      EXPECT_EQ(chosen.player, pathAt(program)) << program << " from " << working;
    }
}

// Started from a menu the working folder is the home folder, which may hold
// a folder of graphs named Graph.
TEST_F(FolderChoice, AnInstalledProgramPlaysTheInstalledGameFromAnyFolder) {
  for (const char* working : {"home/anna", "unpacked", "odd", "usr/bin"}) {
    const GameFolders chosen = chooseGameFolders(at("usr/bin"), user, at(working));
    EXPECT_EQ(chosen.data, pathAt("usr/share/kalvo2")) << working;
    EXPECT_EQ(chosen.player, fs::path(user.toStdString())) << working;
  }
}

TEST_F(FolderChoice, WithoutAUsersFolderTheSavesStayInTheWorkingFolder) {
  const GameFolders chosen = chooseGameFolders(at("usr/bin"), QString(), at("home/anna"));
  EXPECT_EQ(chosen.data, pathAt("usr/share/kalvo2"));
  EXPECT_EQ(chosen.player, pathAt("home/anna"));
}

// A relative XDG_DATA_HOME is ignored, as the desktop's rules say.
TEST(UsersFolder, IsUnderAnAbsoluteDataHomeOrHomeOrNowhere) {
  const struct {
    const char* home;
    const char* xdgDataHome;
    const char* folder;
  } cases[] = {
      {"/home/anna", "", "/home/anna/.local/share/kalvo2"},
      {"/home/anna/", "", "/home/anna/.local/share/kalvo2"},
      {"/home/anna", "/home/anna/data", "/home/anna/data/kalvo2"},
      {"", "/home/anna/data", "/home/anna/data/kalvo2"},
      {"/home/anna", "data", "/home/anna/.local/share/kalvo2"},
      {"", "", ""},
      {"anna", "", ""},
      {"", "data", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(usersDataFolder(QString::fromLatin1(c.home), QString::fromLatin1(c.xdgDataHome)),
              QString::fromLatin1(c.folder))
        << "HOME=" << c.home << " XDG_DATA_HOME=" << c.xdgDataHome;
}

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<QString> value)
      : name_(name), before_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
    value ? qputenv(name, value->toLocal8Bit()) : qunsetenv(name);
  }
  ~ScopedEnv() { wasSet_ ? qputenv(name_, before_) : qunsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  QByteArray before_;
  bool wasSet_;
};

// The whole start-up step: the user's folder follows XDG_DATA_HOME and is
// made on the spot.
TEST_F(FolderChoice, TheInstalledGameMakesTheUsersFolder) {
  ScopedEnv data("XDG_DATA_HOME", at("home/anna/data"));
  const GameFolders chosen = settleGameFolders();
  EXPECT_EQ(chosen.player, pathAt("home/anna/data/kalvo2"));
  EXPECT_TRUE(QDir(at("home/anna/data/kalvo2")).exists());
  EXPECT_EQ(chosen.pathOf("records.kvf"), pathAt("home/anna/data/kalvo2/records.kvf"));
}

// Without HOME the toolkit names "/.local/share/kalvo2", no user's folder:
// the saves stay in the working folder instead.
TEST_F(FolderChoice, WithoutAHomeTheInstalledGameSavesInTheWorkingFolder) {
  ScopedEnv home("HOME", std::nullopt);
  ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  const GameFolders chosen = settleGameFolders();
  EXPECT_EQ(chosen.player, localPath(QDir::currentPath()));
  EXPECT_NE(chosen.player.string().rfind("/.local", 0), 0u) << chosen.player;
}

}  // namespace
}  // namespace kalvo::test
