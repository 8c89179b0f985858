// Ending the game from outside: each of the signals of a logout, a shutdown
// or Ctrl-C runs the leaving sequence from the event loop.

#include <csignal>

#include <QTest>

#include "QuitSignals.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

TEST(QuitSignals, EachSignalLeavesThroughTheEventLoop) {
  for (int signal : QuitSignals::Signals) {
    int left = 0;
    QuitSignals quit([&left] { ++left; });
    std::raise(signal);
    EXPECT_EQ(left, 0) << "not from inside the handler";
    EXPECT_TRUE(QTest::qWaitFor([&left] { return left > 0; })) << signal;
  }
}

TEST(QuitSignals, ThePreviousHandlersComeBack) {
  { QuitSignals quit([] {}); }
  struct sigaction now = {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace kalvo::test
