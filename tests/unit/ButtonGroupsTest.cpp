// The buttons that stay down together: which controls form a group, and
// how a click or the game changes a group. A group is written as a row of
// its buttons, "X" down and "-" up.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ControlTable.h"
#include "GameState.h"

namespace kalvo {
namespace {

GroupDowns downs(const std::string& row) {
  GroupDowns d;
  for (char c : row) d.push_back(c == 'X');
  return d;
}

std::string row(const GroupDowns& d) {
  std::string r;
  for (bool down : d) r += down ? 'X' : '-';
  return r;
}

TEST(ButtonGroups, TheFirmNamesAndTheSlotButtonsAreTheGroups) {
  const struct {
    Control c;
    ButtonGroup group;
  } cases[] = {
      {Ctl::Fir1, ButtonGroup::Firms},
      {Ctl::Fir6, ButtonGroup::Firms},
      {{Ctl::SlotButton, 1}, ButtonGroup::Slots},
      {{Ctl::SlotButton, 8}, ButtonGroup::Slots},
      {Ctl::Cur1, ButtonGroup::None},
      {Ctl::Shar6, ButtonGroup::None},
      {Ctl::Yes, ButtonGroup::None},
      {Ctl::Save, ButtonGroup::None},
      {{Ctl::SlotEdit, 1}, ButtonGroup::None},
      {{Ctl::RateMarker, 3}, ButtonGroup::None},
  };
  for (const auto& c : cases) EXPECT_EQ(buttonGroup(c.c), c.group) << controlName(c.c);
}

// A group on anything but a flat button could never be lowered.
TEST(ButtonGroups, OnlyFlatButtonsBelongToAGroup) {
  int firms = 0;
  for (const ControlDesc& d : controlTable()) {
    if (d.group == ButtonGroup::None) continue;
    EXPECT_EQ(d.kind, Kind::FlatButton) << ctlName(d.id);
    firms += d.group == ButtonGroup::Firms;
  }
  EXPECT_EQ(firms, FirmCount);
}

TEST(ButtonGroups, AClickOnAFirmTakesItOrTakesItBackAClickOnASlotChoosesIt) {
  const struct {
    ButtonGroup group;
    std::string before;
    std::size_t pressed;
    std::string after;
  } cases[] = {
      {ButtonGroup::Firms, "------", 2, "--X---"},
      {ButtonGroup::Firms, "--X---", 4, "----X-"},
      {ButtonGroup::Firms, "--X---", 2, "------"},  // taken back
      {ButtonGroup::Firms, "X-X---", 1, "-X----"},  // lowered alone whatever was down
      {ButtonGroup::Slots, "--------", 3, "---X----"},
      {ButtonGroup::Slots, "---X----", 3, "---X----"},  // stays chosen
      {ButtonGroup::Slots, "---X----", 0, "X-------"},
      {ButtonGroup::Slots, "-X-", 2, "--X"},  // only the slots that exist
      {ButtonGroup::None, "X", 0, "X"},
      {ButtonGroup::None, "-", 0, "-"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(row(downsAfterClick(c.group, downs(c.before), c.pressed)), c.after)
        << c.before << " pressed " << c.pressed;
}

TEST(ButtonGroups, TheGameLowersOneAloneAndRaisesOnlyTheOneItNames) {
  const struct {
    std::string before;
    std::size_t which;
    bool down;
    std::string after;
  } cases[] = {
      {"--X---", 4, true, "----X-"},  {"--X---", 2, true, "--X---"}, {"--X---", 4, false, "--X---"},
      {"--X---", 2, false, "------"}, {"X", 0, false, "-"},          {"-", 0, true, "X"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(row(downsAfterSetting(downs(c.before), c.which, c.down)), c.after)
        << c.before << " " << c.which << (c.down ? " down" : " up");
}

TEST(ButtonGroups, AButtonOutsideTheGroupIsRefused) {
  EXPECT_THROW(downsAfterClick(ButtonGroup::Firms, downs("---"), 3), std::logic_error);
  EXPECT_THROW(downsAfterClick(ButtonGroup::None, {}, 0), std::logic_error);
  EXPECT_THROW(downsAfterSetting(downs("--"), 2, true), std::logic_error);
}

}  // namespace
}  // namespace kalvo
