// The count of open waits: the handlers that must run alone, and the end of
// every wait once leaving has begun.

#include <gtest/gtest.h>

#include <type_traits>

#include "Errors.h"
#include "NestedWaits.h"

namespace kalvo {
namespace {

// A program fault is neither a file error, which the handlers' guard would
// show and survive, nor the quiet end of leaving.
static_assert(!std::is_base_of_v<GameError, NestedHandlerError>);
static_assert(!std::is_base_of_v<std::exception, GameLeft>);

TEST(WaitCount, AHandlerThatMustRunAloneStopsInsideAnyWait) {
  NestedWaits waits;
  EXPECT_NO_THROW(expectTopLevel(waits, "PassTurn"));
  {
    NestedWaits::Scope box(waits);
    EXPECT_THROW(expectTopLevel(waits, "PassTurn"), NestedHandlerError);
    NestedWaits::Scope typing(waits);
    EXPECT_EQ(waits.depth(), 2);
    try {
      expectTopLevel(waits, "PassTurn");
      ADD_FAILURE() << "no error at depth 2";
    } catch (const NestedHandlerError& e) {
      EXPECT_STREQ(
          e.what(),
          "Ошибка программы: вложенный обработчик (PassTurn runs inside a wait of depth 2)");
    }
  }
  EXPECT_EQ(waits.depth(), 0);
  EXPECT_NO_THROW(expectTopLevel(waits, "PassTurn"));
}

TEST(WaitCount, EveryWaitEndsItsHandlerOnceLeavingHasBegun) {
  NestedWaits waits;
  EXPECT_NO_THROW(waits.stopIfLeaving());
  EXPECT_FALSE(waits.leaving());
  waits.beginLeaving();
  EXPECT_TRUE(waits.leaving());
  EXPECT_THROW(waits.stopIfLeaving(), GameLeft);
  EXPECT_THROW(waits.stopIfLeaving(), GameLeft) << "leaving is final";
}

}  // namespace
}  // namespace kalvo
