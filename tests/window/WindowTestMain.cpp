// One QApplication for every window test; the offscreen platform unless the
// caller chose another (a real display, to watch).

#include <QApplication>

#include <gtest/gtest.h>

#include "CommandLine.h"
#include "Fonts.h"
#include "QtRussian.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  kalvo::nameProgram();
  QApplication app(argc, argv);
  kalvo::installQtRussian();
  kalvo::installFontSubstitutes();
  return RUN_ALL_TESTS();
}
