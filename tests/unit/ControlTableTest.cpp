/*
 * Checks the fixed control table and the helpers read from it against the rules the window depends
 * on. The names must be unique per control, each fixed control must appear once, and parents must
 * come before their children. The window-level stacking order, the hints, the glyph paths and the
 * accessible names are checked next, then the placement of the controls created while the game
 * runs, and finally the defaults of the setup fields. Most tests walk controlTable() in its order,
 * because that order is the order in which rows are built and stacked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ControlTable.h"
#include "GameFolders.h"

namespace kalvo {
namespace {

TEST(ControlNames, EveryMemberHasItsOwnName) {
  std::set<std::string_view> names;
  // Walks every Ctl value from 0 to CtlCount-1; the set makes a second control with the same name
  // fail at its insert.
  for (int i = 0; i < CtlCount; ++i) {
    const std::string_view name = ctlName(static_cast<Ctl>(i));
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(ctlName(Ctl::K7), "K7");
  EXPECT_EQ(ctlName(Ctl::Fir3), "Fir3");
  EXPECT_EQ(ctlName(Ctl::Rec5), "Rec5");
  EXPECT_EQ(ctlName(Ctl::Clndr), "Clndr");
  // A run-time control is named by its kind followed by its index, so RateMarker with index 4
  // gives "RateMarker4".
  EXPECT_EQ(controlName({Ctl::RateMarker, 4}), "RateMarker4");
}

TEST(ControlTable, DescribesEveryFixedControlOnce) {
  std::set<Ctl> seen;
  for (const ControlDesc& d : controlTable()) EXPECT_TRUE(seen.insert(d.id).second) << ctlName(d.id);
  for (int i = 0; i < CtlCount; ++i) {
    const Ctl c = static_cast<Ctl>(i);
    // Run-time kinds and None have no fixed row, so they are the only values allowed to be absent
    // from the table.
    if (isRunTimeKind(c) || c == Ctl::None) continue;
    EXPECT_EQ(seen.count(c), 1u) << ctlName(c);
    EXPECT_EQ(describe(c).id, c);
  }
}

TEST(ControlTable, ParentsComeBeforeTheirChildren) {
  // Only rows already passed are in the set, so a parent listed after its child fails here even if
  // it exists further down.
  std::set<Ctl> built;
  for (const ControlDesc& d : controlTable()) {
    if (d.parent != Ctl::None) {
      EXPECT_TRUE(built.count(d.parent)) << ctlName(d.id);
      EXPECT_EQ(describe(d.parent).kind, Kind::Panel) << ctlName(d.id);
    }
    built.insert(d.id);
  }
}

// Text fields and panels lie above every picture, button and label of the
// window, so the window's own rows must be in that order.
TEST(ControlTable, FieldsAndPanelsAreStackedAboveThePictures) {
  // Once any top-level field or panel has appeared, every later top-level row must also be one.
  // Timers and child rows are skipped because they take no place in the window's stacking.
  bool fieldSeen = false;
  for (const ControlDesc& d : controlTable()) {
    if (d.parent != Ctl::None || d.kind == Kind::Timer) continue;
    const bool field = d.kind == Kind::DisplayField || d.kind == Kind::EditField ||
                       d.kind == Kind::Panel;
    if (fieldSeen) {
      EXPECT_TRUE(field) << ctlName(d.id) << " lies under a text field";
    }
    fieldSeen = fieldSeen || field;
  }
}

TEST(ControlTable, OnlyTheTenKeysHaveHints) {
  std::set<Ctl> hinted;
  for (const ControlDesc& d : controlTable())
    if (!d.hint.empty()) hinted.insert(d.id);
  // Exactly these ten, no more and no fewer: a hint added to any other control, or dropped from
  // one of these, fails the comparison.
  EXPECT_EQ(hinted, (std::set<Ctl>{Ctl::Onn, Ctl::Calcon, Ctl::Trans, Ctl::Rst, Ctl::Next,
                                   Ctl::Mute, Ctl::Help, Ctl::Save, Ctl::Cucumber, Ctl::Exitt}));
  EXPECT_EQ(describe(Ctl::Save).hint, "Загрузить\\Сохранить");
}

TEST(ControlTable, EveryGlyphFileIsInGraphAndNamedAfterItsKey) {
  int glyphs = 0;
  for (const ControlDesc& d : controlTable()) {
    if (d.glyph.empty()) continue;
    ++glyphs;
    // Onn is the one key whose file does not follow its name: it uses on._ld, while K7, for
    // example, would use Graph\K7._ld.
    const std::string expected =
        d.id == Ctl::Onn ? "Graph\\on._ld" : "Graph\\" + std::string(ctlName(d.id)) + "._ld";
    EXPECT_EQ(d.glyph, expected);
    // With an empty folder pathIn only converts the backslash, so the parent is the bare Graph
    // folder.
    EXPECT_EQ(pathIn({}, d.glyph).parent_path(), "Graph");
  }
  // The 37 glyph rows must match the console and calculator key lists taken together.
  EXPECT_EQ(glyphs, 37);
  EXPECT_EQ(consoleGlyphKeys().size() + calculatorGlyphKeys().size(), 37u);
}

TEST(ControlTable, EveryControlHasAnAccessibleName) {
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) continue;
    if (d.id == Ctl::SaodChange) continue;  // its caption, set when the panel opens, names it
    EXPECT_FALSE(accessibleName(d).empty()) << ctlName(d.id);
  }
  EXPECT_EQ(accessibleName(describe(Ctl::K7)), "7");
  EXPECT_EQ(accessibleName(describe(Ctl::Yes)), "Да");
  EXPECT_EQ(accessibleName(describe(Ctl::No)), "Нет");
  EXPECT_EQ(accessibleName(describe(Ctl::Exitt)), "Выход");
}

// The edges are inclusive: r may end exactly on outer's right or bottom edge.
bool inside(const Rect& r, const Rect& outer) {
  return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w &&
         r.y + r.h <= outer.y + outer.h;
}

// The setup rows, the slot controls and the board markers are made while
// the game runs: each must lie wholly on its panel, and a marker on the board
// at every rate from 10 to 310.
TEST(ControlTable, EveryRunTimeControlLiesInsideItsParent) {
  for (const RunTimeKind& kind : runTimeKinds()) {
    // Top-level kinds are measured against the whole window. A child's place is relative to its
    // panel, so it is compared with a rectangle of the panel's size at the origin.
    const Rect parent = kind.parent == Ctl::None ? Rect{0, 0, WindowWidth, WindowHeight}
                                                 : describe(kind.parent).place;
    for (int i = 1; i <= kind.count; ++i) {
      const Rect r = runTimePlace({kind.kind, i});
      EXPECT_TRUE(inside(r, {0, 0, parent.w, parent.h})) << controlName({kind.kind, i});
    }
  }
  const Rect board = describe(Ctl::Tablo).place;
  // Rates 10 and 310 are the two ends of the board, and 110 lies between them; the marker must
  // stay on the board at each of them.
  for (int firm = 1; firm <= 6; ++firm)
    for (int rate : {10, 110, 310}) {
      const Rect marker = rateMarkerPlace(firm, rate);
      // The marker is compared with the board's own rectangle, not one at the origin, so
      // rateMarkerPlace and the board's place are read in the same coordinates.
      EXPECT_TRUE(inside(marker, board)) << "firm " << firm << " at " << rate;
      EXPECT_EQ(marker.w, runTimePlace({Ctl::RateMarker, firm}).w);
    }
  // Two rows of the same panel never overlap (the markers share one spot
  // until the board places them).
  for (const RunTimeKind& kind : runTimeKinds()) {
    // Only rows sharing a panel are compared; top-level kinds are skipped.
    if (kind.parent == Ctl::None) continue;
    for (int i = 1; i <= kind.count; ++i)
      for (int j = i + 1; j <= kind.count; ++j) {
        const Rect a = runTimePlace({kind.kind, i}), b = runTimePlace({kind.kind, j});
        // The inequalities are strict, so two rows whose edges only touch do not count as
        // overlapping.
        EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
            << controlName({kind.kind, i}) << " and " << j;
      }
  }
}

TEST(ControlTable, TheSetupFieldsStartAtTheGamesDefaults) {
  // The text fields hold the defaults as strings, while the spinner's range holds numbers: 1 to
  // 70, starting at 10.
  EXPECT_EQ(describe(Ctl::Ma).text, "35");
  EXPECT_EQ(describe(Ctl::Speed).text, "10");
  EXPECT_EQ(describe(Ctl::Timer2).interval, 100);
  const StepRange r = describe(Ctl::UpDown1).range;
  EXPECT_EQ(r.low, 1);
  EXPECT_EQ(r.high, 70);
  EXPECT_EQ(r.start, 10);
}

TEST(GamePath, TurnsTheBackslashIntoThePlatformSeparator) {
  // Each backslash becomes the platform separator, and a name without one passes through as a
  // single component.
  EXPECT_EQ(pathIn({}, "Graph\\Tablo.bmp"), std::filesystem::path("Graph") / "Tablo.bmp");
  EXPECT_EQ(pathIn({}, "Firms.kvf"), std::filesystem::path("Firms.kvf"));
}

}  // namespace
}  // namespace kalvo
