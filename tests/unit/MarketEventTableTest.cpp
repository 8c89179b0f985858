// The market event's rows, read by the human's event and the computer's
// alike: each row's changes, wording and firm choices, worked on a firm at
// 110 with the amounts 30 and 60 drawn.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MarketEventTable.h"

namespace kalvo {
namespace {

// This is what one firm the player names must turn into, with the amount 60 drawn for the named
// firms.
struct Named {
  std::string_view mode;
  std::string_view prompt;
  Int rate;  // 110 after the change
  Int gain;  // what the computer expects of one share at 110
};

// A row is chosen by kind and variant; the other fields are what that row should give.
struct Case {
  const char* name;
  int kind, variant;
  Int eventRate;  // 110 after the event
  std::string change;
  std::array<std::string, 4> labels;
  std::vector<Named> named;
};

// For example, rise by an amount takes 110 to 140 with the first amount of 30, and takes its X to
// 110 - 60 = 50 with the second amount. Doubling gives 220 and halving gives 60.
const Case Cases[] = {
    {"rise by 100", 0, 1, 210, "вырос на 100 ед.    ", {"+ 100", "X - 30", "Y - 20", "Z - 10"},
     {{"selectX", "укажите фирму \"X\"", 80, -30},
      {"selectY", "укажите фирму \"Y\"", 90, -20},
      {"selectZ", "укажите фирму \"Z\"", 100, -10}}},
    {"doubling", 1, 0, 220, "умножен вдвое       ", {"x 2", "X : 2", "", ""},
     {{"selectX1", "укажите фирму \"X\"", 60, -55}}},
    {"halving", 1, 1, 60, "уменьшен вдвое      ", {": 2", "", "Y x 2", ""},
     {{"selectY1", "укажите фирму \"Y\"", 220, 110}}},
    {"rise by an amount", 2, 0, 140, "поднялся на 30 ед. ", {"+ 30", "", "", "X - 60"},
     {{"selectX2", "укажите фирму \"X\"", 50, -60}}},
    {"fall by an amount", 5, 1, 80, "упал на 30 ед.    ", {"- 30", "Y + 60", "", ""},
     {{"selectY2", "укажите фирму \"Y\"", 170, 60}}},
};

TEST(MarketEventTable, EachRowChangesTheRatesAndWordsTheEvent) {
  GameState game;
  game.EventAmount1 = 30;
  game.EventAmount2 = 60;
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.name);
    const EventRow& row = eventRow(c.kind, c.variant);
    // The event firm's step uses the first amount; the named firms' steps use the second.
    EXPECT_EQ(applyStep(row.eventFirm, 110, game.EventAmount1), c.eventRate);
    EXPECT_EQ(spell(row.change, game), c.change);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(spell(row.labels[i], game), c.labels[i]) << i;
    ASSERT_EQ(row.namedCount, static_cast<int>(c.named.size()));
    for (std::size_t i = 0; i < c.named.size(); ++i) {
      SCOPED_TRACE(i);
      const NamedFirm& named = row.named[i];
      EXPECT_EQ(named.mode, c.named[i].mode);
      EXPECT_EQ(named.prompt, c.named[i].prompt);
      EXPECT_EQ(applyStep(named.step, 110, game.EventAmount2), c.named[i].rate);
      EXPECT_EQ(shareGain(named.step, 110, game.EventAmount2), c.named[i].gain);
      // namedPlaceOf must lead from the mode back to the same row and index.
      const NamedPlace place = namedPlaceOf(named.mode);
      EXPECT_EQ(place.row, &row) << "the mode leads back to its row";
      EXPECT_EQ(place.index, static_cast<int>(i));
    }
  }
}

TEST(MarketEventTable, KindsTwoToFiveShareTheirRowsAndOnlySelectModesNameFirms) {
  for (int variant : {0, 1}) {
    // Row 0 serves kind 0, rows 1 and 2 serve kind 1's variants, and rows 3 and 4 are shared by
    // every kind from 2 on.
    EXPECT_EQ(&eventRow(1, variant), &EventTable[static_cast<std::size_t>(1 + variant)]);
    for (int kind = 2; kind < EventKinds; ++kind)
      EXPECT_EQ(&eventRow(kind, variant), &EventTable[static_cast<std::size_t>(3 + variant)]);
  }
  EXPECT_EQ(&eventRow(0, 1), &EventTable[0]) << "kind 0 has no variant";
  EXPECT_EQ(&eventRow(1, 7), &eventRow(1, 1)) << "any variant but 0 is the second";
  // Modes that name no firm, and an unknown select mode, give no row.
  for (std::string_view m : {mode::Guess1, mode::InEvent, mode::Move2, std::string_view("selectW")})
    EXPECT_EQ(namedPlaceOf(m).row, nullptr) << m;
}

// Draws from a list, checking the range of each.
class ListedDraws : public Random {
 public:
  explicit ListedDraws(std::vector<int> draws) : draws_(std::move(draws)) {}
  // Every draw must ask for one of 6 values. at throws once the list runs out, so an extra draw is
  // caught.
  int draw(int n) override {
    EXPECT_EQ(n, 6);
    return draws_.at(next_++);
  }
  void randomize() override {}

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

TEST(MarketEventTable, AmountsAreTensFromTenToSixty) {
  ListedDraws random({0, 2, 5});
  // Draws of 0, 2 and 5 give 10, 30 and 60, which is ten times the draw plus one.
  for (Int amount : {10, 30, 60}) EXPECT_EQ(drawEventAmount(random), amount);
}

}  // namespace
}  // namespace kalvo
