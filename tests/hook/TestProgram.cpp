// The program as it is installed, with the tests' hook on its window
// (TestHook.h): the two-process tests start this one.

#include <memory>

#include "RunGame.h"
#include "TestHook.h"

int main(int argc, char* argv[]) {
  return kalvo::runGame(argc, argv, [](kalvo::MainWindow& window, std::function<void()> leave) {
    return std::make_unique<kalvo::test::TestHook>(window, std::move(leave));
  });
}
