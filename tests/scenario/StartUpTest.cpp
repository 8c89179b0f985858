// The window's start-up: start values, pictures and glyphs in their order,
// the board markers; a missing picture stops the start.

#include <gtest/gtest.h>

#include <algorithm>

#include "Errors.h"
#include "GameFixture.h"

namespace kalvo::test {
namespace {

using StartUp = GameFixture;

TEST_F(StartUp, SetsTheStartValues) {
  // These values are what the fixture's start-up leaves, before the start key.
  EXPECT_EQ(game().Mode, "begin");
  EXPECT_EQ(main.rooms().music.state().TrackNo, 1);
  EXPECT_EQ(main.rooms().calculator.state().CalcOp, 4);
  EXPECT_EQ(game().CurPlayer, 0);
  EXPECT_EQ(game().PlayerCount, 0);
  // Every seat and firm begins with a computer buy rate of 100, and every firm's real and shown
  // rate is 110.
  for (int p = 1; p <= MaxPlayers; ++p)
    for (int f = 1; f <= FirmCount; ++f) EXPECT_EQ(game().AiBuyRate[p][f], 100);
  for (const TFirmRate& r : game().Rates) {
    EXPECT_EQ(r.Rate, 110);
    EXPECT_EQ(r.ShownRate, 110);
  }
  EXPECT_EQ(console(), "");
  EXPECT_EQ(main.rooms().console.state().Typing, 0);
}

TEST_F(StartUp, LoadsPicturesThenGlyphsInOrder) {
  const std::vector<std::string> loads = display.pictureLoads();
  // The 4 backgrounds load first, then 37 glyphs: index 4 is the first glyph and index 40 the
  // last.
  ASSERT_EQ(loads.size(), 4u + 37u);
  EXPECT_EQ(std::vector<std::string>(loads.begin(), loads.begin() + 4),
            (std::vector<std::string>{"Graph\\Notebook.jpg", "Graph\\Console.jpg",
                                      "Graph\\Bloknote.jpg", "Graph\\Calc.jpg"}));
  EXPECT_EQ(loads[4], "Graph\\K0._ld");
  EXPECT_EQ(loads[14], "Graph\\on._ld");
  // Exitt at index 24 and C0 at index 25 sit side by side, with Exitt the last of the first 21
  // glyphs.
  EXPECT_EQ(loads[24], "Graph\\Exitt._ld");
  EXPECT_EQ(loads[25], "Graph\\C0._ld");
  EXPECT_EQ(loads.back(), "Graph\\Cr._ld");
  EXPECT_EQ(display.state(Ctl::Anons).picture, "Graph\\Bloknote.jpg");
  EXPECT_EQ(display.state(Ctl::Save).glyph, "Graph\\Save._ld");
  EXPECT_EQ(display.state(Ctl::Mute).glyph, "") << "Mute has no glyph";
  EXPECT_EQ(display.state(Ctl::Tablo).picture, "") << "the board stays empty until a game";
}

TEST_F(StartUp, CreatesSixHiddenMarkersOnTheWindow) {
  for (int firm = 1; firm <= FirmCount; ++firm) {
    // One marker per firm is checked; parent `None` puts it on the window itself, not on a panel.
    const Control marker{Ctl::RateMarker, firm};
    ASSERT_TRUE(display.exists(marker));
    EXPECT_FALSE(display.isShown(marker));
    EXPECT_EQ(display.state(marker).parent, Ctl::None);
    EXPECT_EQ(display.state(marker).place.w, 10);
    EXPECT_EQ(display.state(marker).place.h, 23);
  }
  // No marker exists past the last firm.
  EXPECT_FALSE(display.exists({Ctl::RateMarker, 7}));
}

TEST_F(StartUp, LeavesOnlyTheStartKeysPressable) {
  std::vector<std::string> pressable;
  // Con is left out of the flat buttons that are visible and enabled.
  for (const ControlDesc& d : controlTable())
    if (d.kind == Kind::FlatButton && display.visible(d.id) && display.isEnabled(d.id) &&
        d.id != Ctl::Con)
      pressable.emplace_back(ctlName(d.id));
  // Sorted, so the order of the control table does not matter to the comparison.
  std::sort(pressable.begin(), pressable.end());
  EXPECT_EQ(pressable, (std::vector<std::string>{"Calcon", "Exitt", "Fir1", "Fir2", "Fir3",
                                                 "Fir4", "Fir5", "Fir6", "Help", "Onn", "Save",
                                                 "Trans"}));
}

TEST_F(StartUp, RunsTheTimersOfTheWindow) {
  EXPECT_TRUE(display.timerRunning(Ctl::Timer1));
  EXPECT_TRUE(display.timerRunning(Ctl::Quarz));
  EXPECT_TRUE(display.timerRunning(Ctl::Timer2));
  EXPECT_FALSE(display.timerRunning(Ctl::Clndr)) << "the calendar waits for a game";
  // Quarz ticks every 2500 ms, and Timer2 at the 100 ms of the default speed 10.
  EXPECT_EQ(display.timerInterval(Ctl::Quarz), 2500);
  EXPECT_EQ(display.timerInterval(Ctl::Timer2), 100);
}

TEST(StartUpFailure, AMissingPictureStopsTheStartNamingTheFile) {
  // One background and two glyphs are made to fail, each in its own folder and run.
  for (const char* file : {"Graph\\Console.jpg", "Graph\\Cucumber._ld", "Graph\\Cd._ld"}) {
    TempGameFolder folder;
    FakeGame g{folder.folders()};
    g.display.failFile(file);
    try {
      g.startUp();
      ADD_FAILURE() << "the start-up went on without " << file;
    } catch (const PictureError& e) {
      // The error's text must name the file that failed.
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    // The markers are made only after every picture has loaded, so a missing marker shows the
    // start-up stopped.
    EXPECT_FALSE(g.display.exists({Ctl::RateMarker, 1})) << "nothing after the failed step runs";
  }
}

}  // namespace
}  // namespace kalvo::test
