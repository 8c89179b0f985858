// Ending the game from outside: each of the signals of a logout, a shutdown
// or Ctrl-C runs the leaving sequence from the event loop.

#include <chrono>
#include <csignal>
#include <future>

#include "QuitSignals.h"
#include "WaitFor.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

TEST(QuitSignals, EachSignalLeavesThroughTheEventLoop) {
  for (int signal : QuitSignals::Signals) {
    int left = 0;
    QuitSignals quit([&left] { ++left; }, nullptr, std::chrono::minutes(1));
    std::raise(signal);
    EXPECT_EQ(left, 0) << "not from inside the handler";
    EXPECT_TRUE(waitFor([&left] { return left > 0; })) << signal;
  }
}

TEST(QuitSignals, ThePreviousHandlersComeBack) {
  {
    QuitSignals quit([] {});
  }
  struct sigaction now = {};
  sigaction(SIGTERM, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

// The main thread is busy elsewhere (a long layout, an open that blocks)
// and never returns to the event loop: the watchdog ends the game anyway.
TEST(QuitSignals, WhenTheEventLoopDoesNotComeTheWatchdogEndsTheGame) {
  for (int signal : QuitSignals::Signals) {
    int left = 0;
    std::promise<int> ended;
    QuitSignals quit([&left] { ++left; }, nullptr, std::chrono::milliseconds(20),
                     [&ended](int s) { ended.set_value(s); });
    std::raise(signal);
    std::future<int> end = ended.get_future();
    ASSERT_EQ(end.wait_for(std::chrono::minutes(1)), std::future_status::ready) << signal;
    EXPECT_EQ(end.get(), signal);
    EXPECT_EQ(left, 0) << "the event loop never ran";
  }
}

TEST(QuitSignals, AGameThatLeavesInTimeIsNotEndedByTheWatchdog) {
  int ends = 0;
  {
    QuitSignals quit([] {}, nullptr, std::chrono::minutes(1), [&ends](int) { ++ends; });
    std::raise(SIGTERM);
  }
  EXPECT_EQ(ends, 0);
}

// Started under nohup, the game keeps SIGHUP ignored.
TEST(QuitSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  struct sigaction ignore = {}, before = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGHUP, &ignore, &before);
  {
    QuitSignals quit([] {});
    struct sigaction hup = {}, term = {};
    sigaction(SIGHUP, nullptr, &hup);
    sigaction(SIGTERM, nullptr, &term);
    EXPECT_EQ(hup.sa_handler, SIG_IGN);
    EXPECT_NE(term.sa_handler, SIG_DFL) << "the others are taken";
  }
  struct sigaction after = {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
  sigaction(SIGHUP, &before, nullptr);
}

}  // namespace
}  // namespace kalvo::test
