// The real program keeps its window's size, place and full screen for the
// player from one run to the next, in the player's folder for settings, and
// passes over a settings file that is broken.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fstream>

#include "RealProgram.h"

namespace {

using kalvo::test::GameCopy;
using kalvo::test::Program;

// The window as the hook tells it: "window X Y WIDTH HEIGHT STATE".
QString windowOf(Program& program) {
  program.send(QStringLiteral("window"));
  return program.nextLine();
}

QString geometryOf(const QString& window) { return window.section(QLatin1Char(' '), 1, 4); }

TEST(KeptWindow, TheWindowOpensAsItWasLeftAndABrokenFileIsPassedOver) {
  GameCopy game;
  QString firstStart, resized;
  {
    Program program(game, {});
    firstStart = windowOf(program);
    ASSERT_TRUE(firstStart.endsWith(QLatin1String(" normal"))) << firstStart.toStdString();
    program.send(QStringLiteral("resize 1100 825"));
    ASSERT_EQ(program.nextLine(), QLatin1String("ok"));
    resized = windowOf(program);
    ASSERT_TRUE(resized.endsWith(QLatin1String(" 1100 825 normal"))) << resized.toStdString();
    program.send(QStringLiteral("leave"));
    ASSERT_TRUE(program.endsWith(0));
  }
  const kalvo::test::fs::path file = game.configFolder() / "kalvo2" / "window.conf";
  ASSERT_TRUE(kalvo::test::fs::exists(file));
  {
    Program program(game, {});
    EXPECT_EQ(windowOf(program), resized);
    program.send(QStringLiteral("key F11"));
    ASSERT_EQ(program.nextLine(), QLatin1String("ok"));
    EXPECT_TRUE(windowOf(program).endsWith(QLatin1String(" full")));
    program.send(QStringLiteral("leave"));
    ASSERT_TRUE(program.endsWith(0));
  }
  {
    // Full screen again, and F11 gives back the window it was.
    Program program(game, {});
    EXPECT_TRUE(windowOf(program).endsWith(QLatin1String(" full")));
    program.send(QStringLiteral("key F11"));
    ASSERT_EQ(program.nextLine(), QLatin1String("ok"));
    EXPECT_EQ(windowOf(program), resized);
    program.send(QStringLiteral("leave"));
    ASSERT_TRUE(program.endsWith(0));
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x01\x02[main\nwidth=-7\n\xff";
  {
    Program program(game, {});
    EXPECT_EQ(windowOf(program), firstStart);
    program.send(QStringLiteral("leave"));
    ASSERT_TRUE(program.endsWith(0));
  }
  EXPECT_NE(geometryOf(firstStart), geometryOf(resized));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
