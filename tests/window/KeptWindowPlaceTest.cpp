// The window's place kept in the player's settings: where the file lies,
// what a kept place is read back as, the files that are passed over, and
// where a window opens when its kept place fits no screen any more.

#include <QFile>
#include <QScreen>
#include <QTest>

#include <filesystem>

#include "KeptWindowPlace.h"
#include "MainWindow.h"
#include "WaitFor.h"
#include "WindowPlacement.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

TEST(KeptWindowPlace, TheFileLiesInTheDesktopsFolderForSettings) {
  const struct {
    const char *home, *xdgConfigHome, *file;
  } cases[] = {
      {"/home/anna", "/home/anna/.cfg", "/home/anna/.cfg/kalvo2/window.conf"},
      {"/home/anna", "", "/home/anna/.config/kalvo2/window.conf"},
      {"/home/anna", "relative/cfg", "/home/anna/.config/kalvo2/window.conf"},
      {"", "/tmp/cfg", "/tmp/cfg/kalvo2/window.conf"},
      {"", "", ""},
      {"relative", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(windowSettingsFile(QString::fromLatin1(c.home), QString::fromLatin1(c.xdgConfigHome)),
              QString::fromLatin1(c.file))
        << c.home << " " << c.xdgConfigHome;
}

class KeptPlaceFile : public ::testing::Test {
 protected:
  QString file() const { return qtPath(folder.path() / "kalvo2/window.conf"); }
  void writeFile(const QByteArray& bytes) const {
    std::filesystem::create_directories(folder.path() / "kalvo2");
    writeBytes(file(), bytes);
  }

  TempGameFolder folder{TempGameFolder::Empty};
};

// Each window its own group: the joined window's place is not the game's.
TEST_F(KeptPlaceFile, WhatIsWrittenIsReadBackForItsWindowOnly) {
  const WindowPlace main{QRect(100, 50, 1362, 1021), false, true};
  const WindowPlace joined{QRect(-1900, 0, 800, 600), true, false};
  KeptWindowPlace(QStringLiteral("main"), file()).write(main);
  EXPECT_EQ(KeptWindowPlace(QStringLiteral("main"), file()).read(), main);
  EXPECT_EQ(KeptWindowPlace(QStringLiteral("joined"), file()).read(), std::nullopt);
  KeptWindowPlace(QStringLiteral("joined"), file()).write(joined);
  EXPECT_EQ(KeptWindowPlace(QStringLiteral("main"), file()).read(), main);
  EXPECT_EQ(KeptWindowPlace(QStringLiteral("joined"), file()).read(), joined);
  EXPECT_EQ(KeptWindowPlace(QStringLiteral("main"), QString()).read(), std::nullopt)
      << "a player without a folder for settings";
}

TEST_F(KeptPlaceFile, ABrokenFileOrNoWindowsPlaceIsPassedOver) {
  const QByteArray good = "x=10\ny=20\nwidth=1024\nheight=768\nmaximised=false\nfullScreen=false\n";
  writeFile("[main]\n" + good);
  ASSERT_EQ(KeptWindowPlace(QStringLiteral("main"), file()).read(),
            (WindowPlace{QRect(10, 20, 1024, 768), false, false}));
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"no file", QByteArray()},
      {"bytes of nothing", QByteArray("\x00\x01\xff\xfe[[[=\n\x7f", 10)},
      {"another group only", "[joined]\n" + good},
      {"a key missing", "[main]\nx=10\ny=20\nwidth=1024\nmaximised=false\nfullScreen=false\n"},
      {"a word for a number", "[main]\nx=ten\ny=20\nwidth=1024\nheight=768\nmaximised=false\n"
                              "fullScreen=false\n"},
      {"a fraction", "[main]\nx=10\ny=20\nwidth=1024.5\nheight=768\nmaximised=false\n"
                     "fullScreen=false\n"},
      {"smaller than the smallest notebook", "[main]\nx=10\ny=20\nwidth=767\nheight=576\n"
                                             "maximised=false\nfullScreen=false\n"},
      {"a negative size", "[main]\nx=10\ny=20\nwidth=-1024\nheight=768\nmaximised=false\n"
                          "fullScreen=false\n"},
      {"past any screen", "[main]\nx=10\ny=20\nwidth=99999999999\nheight=768\n"
                          "maximised=false\nfullScreen=false\n"},
      {"far away", "[main]\nx=-70000\ny=20\nwidth=1024\nheight=768\nmaximised=false\n"
                   "fullScreen=false\n"},
      {"neither yes nor no", "[main]\nx=10\ny=20\nwidth=1024\nheight=768\nmaximised=1\n"
                             "fullScreen=false\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(file());
    if (!c.bytes.isEmpty()) writeFile(c.bytes);
    EXPECT_EQ(KeptWindowPlace(QStringLiteral("main"), file()).read(), std::nullopt);
  }
  // A folder where the file should be.
  QFile::remove(file());
  std::filesystem::create_directories(folder.path() / "kalvo2/window.conf");
  EXPECT_EQ(KeptWindowPlace(QStringLiteral("main"), file()).read(), std::nullopt);
}

// A place one of the screens shows whole is kept; one that no screen shows
// any more (its screen unplugged, a smaller screen) opens as the first start
// does, maximised or on the whole screen as it was.
TEST(KeptWindowPlace, APlaceThatFitsNoScreenOpensAsTheFirstStart) {
  const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)};
  const QRect primaryArea(0, 27, 1920, 1053);
  const WindowPlace first{firstStartPlace(primaryArea)};
  const struct {
    WindowPlace kept;
    WindowPlace opened;
  } cases[] = {
      {{QRect(100, 100, 1024, 768)}, {QRect(100, 100, 1024, 768)}},
      {{QRect(2000, 10, 2048, 1400), false, true}, {QRect(2000, 10, 2048, 1400), false, true}},
      {{QRect(1500, 100, 1024, 768)}, first},                        // across two screens
      {{QRect(5000, 100, 1024, 768), true, false}, {first.geometry, true, false}},  // gone
      {{QRect(0, 0, 2560, 1440)}, first},                            // larger than its screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept.geometry.x());
    EXPECT_EQ(placeToOpen(c.kept, screens, primaryArea), c.opened);
  }
  EXPECT_EQ(placeToOpen(std::nullopt, screens, primaryArea), first);
}

// A window shown at a place is kept at that place: its own area while it is
// maximised or on the whole screen, so that it comes back to it; where the
// desktop does not maximise it or put it on the whole screen, as on an X
// display without a window manager, the window takes the size itself.
using WindowAtAPlace = WindowTest;

TEST_F(WindowAtAPlace, AWindowShownAtAPlaceIsKeptAtIt) {
  const QRect area(40, 60, 900, 700);
  const QRect screen = window.screen()->geometry();
  const QRect workArea = window.screen()->availableGeometry();
  const struct {
    WindowPlace place;
    QRect shown;
  } cases[] = {{{area, false, false}, area},
               {{area, true, false}, workArea},
               {{area, false, true}, screen},
               {{area, true, true}, screen}};
  for (const bool byDesktop : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(byDesktop) + std::to_string(c.place.maximised) +
                   std::to_string(c.place.fullScreen));
      MainWindow shown(gameFolder.path(), area.size());
      shown.leaveStatesToDesktop(byDesktop);
      shown.showAt(c.place);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
      if (byDesktop) {
        // Maximised as the desktop does it: the work area less the frame.
        EXPECT_EQ(shown.isMaximized(), c.place.maximised);
        EXPECT_EQ(shown.isFullScreen(), c.place.fullScreen);
      } else {
        // Its size; the platform may move a window by its frame.
        ASSERT_TRUE(waitFor([&] { return shown.size() == c.shown.size(); }))
            << shown.width() << "x" << shown.height();
        EXPECT_EQ(shown.windowState(), Qt::WindowNoState);
      }
      EXPECT_EQ(shown.place(), c.place);
    }
  }
}

}  // namespace
}  // namespace kalvo::test
