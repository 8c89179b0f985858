// One QApplication for every window test; the offscreen platform unless the
// caller chose another (a real display, to watch). Its screen is one of
// 1280 x 1024, where the whole window fits, as on a player's screen: on the
// platform's own 800 x 600 the game would warn at every start.

#include <QApplication>

#include <gtest/gtest.h>

#include "CommandLine.h"
#include "Fonts.h"
#include "QtRussian.h"

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KALVO_OFFSCREEN_SCREEN);
  ::testing::InitGoogleTest(&argc, argv);
  kalvo::nameProgram();
  QApplication app(argc, argv);
  kalvo::installQtRussian();
  kalvo::installFontSubstitutes();
  return RUN_ALL_TESTS();
}
