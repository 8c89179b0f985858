// The real program under a limit on the size of its files (ulimit -f): the
// kept game cannot be written whole, and the game says so in a box and
// plays on, where the system would have ended it with SIGXFSZ.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "RealProgram.h"

namespace {

using kalvo::test::GameCopy;
using kalvo::test::Program;

TEST(FileSizeLimit, AKeptGameTooLargeForTheLimitIsABoxAndThePlayGoesOn) {
  GameCopy game;
  Program player(game, {}, 1000);  // a kept game takes 4688 bytes
  player.send("click Onn");
  ASSERT_TRUE(player.shows("Constext", "СКОЛЬКО ИГРОКОВ ? (2-8)"));
  player.send("click K2");
  ASSERT_TRUE(player.shows("Constext", "2"));
  player.send("click Yes");
  player.send("choose PlayerKindGroup1 1");
  player.send("type PlayerNameEdit1 Анна");
  player.send("choose PlayerKindGroup2 1");
  player.send("type PlayerNameEdit2 Борис");
  player.send("click Yes");
  const kalvo::test::Box tooLarge = player.awaitBox();
  EXPECT_EQ(tooLarge.text.toStdString(),
            "Текущая игра не сохранена на случай сбоя. Не удаётся записать файл kept.kvf в "
            "папке " +
                kalvo::test::fs::canonical(game.folder()).string() +
                ": превышен предел размера файла. Снимите предел размера файлов, заданный игре. "
                "Игра продолжается.");
  EXPECT_EQ(player.answer(tooLarge, "ok"), "ok");
  EXPECT_TRUE(player.shows("Constext", "ПРОДАЁШЬ АКЦИИ ?"));
  player.send("leave");
  EXPECT_TRUE(player.endsWith(0));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
