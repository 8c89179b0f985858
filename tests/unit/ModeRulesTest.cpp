// What every mode lets happen: whether the seat to move plays, whether a
// game exists for the currency switch, whether the save key loads, and
// whether Yes stops the typewriter first.

#include <gtest/gtest.h>

#include <set>

#include "GameState.h"

namespace kalvo {
namespace {

TEST(ModeRules, EveryModeSaysWhatItLets) {
  const struct Case {
    std::string_view mode;
    bool seatPlays, gameExists, saveKeyLoads, trading;
  } cases[] = {
      {mode::Begin, false, false, true, false},
      {mode::MainMenu, false, false, false, false},
      {mode::HowPlayers, false, false, true, false},
      {mode::EnterPlayers, false, false, false, false},
      {mode::Move1, true, true, false, false},
      {mode::Move2, true, true, false, false},
      {mode::StartingMove, true, true, false, false},
      {mode::Guess1, true, true, false, true},
      {mode::WhichSell, true, true, false, true},
      {mode::HowSell, true, true, false, true},
      {mode::AlsoSell, true, true, false, true},
      {mode::Guess2, true, true, false, true},
      {mode::WhichBuy, true, true, false, true},
      {mode::HowBuy, true, true, false, true},
      {mode::AlsoBuy, true, true, false, true},
      {mode::InEvent, true, true, false, false},
      {mode::SelectX, true, true, false, false},
      {mode::SelectY, true, true, false, false},
      {mode::SelectZ, true, true, false, false},
      {mode::SelectX1, true, true, false, false},
      {mode::SelectY1, true, true, false, false},
      {mode::SelectX2, true, true, false, false},
      {mode::SelectY2, true, true, false, false},
      {mode::SellBuy1, true, true, false, false},
      {mode::SellBuy2, true, true, false, false},
      {mode::Ending, false, true, false, false},
      {mode::Load, false, true, false, false},
      {mode::Save, false, true, false, false},
      // Texts that are no mode: case counts, and so does every letter.
      {"Move.1", true, true, false, false},
      {"Begin", true, true, false, false},
      {"", true, true, false, false},
  };
  std::set<std::string_view> asked;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode \"") + std::string(c.mode) + "\"");
    EXPECT_EQ(mode::seatPlays(c.mode), c.seatPlays);
    EXPECT_EQ(mode::gameExists(c.mode), c.gameExists);
    EXPECT_EQ(mode::saveKeyLoads(c.mode), c.saveKeyLoads);
    EXPECT_EQ(mode::isTrading(c.mode), c.trading);
    asked.insert(c.mode);
  }
  for (std::string_view m : mode::All) EXPECT_EQ(asked.count(m), 1U) << m << " has no case";
}

}  // namespace
}  // namespace kalvo
