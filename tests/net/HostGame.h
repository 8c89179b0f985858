#pragma once
// A host's game in the fake window, hosted as the program hosts it: its
// display mirrored for joined windows, its seats open to them once the game
// or the test offers them; and what the tests of the network game compare:
// two tables alike.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "MirrorDisplay.h"
#include "TMain.h"
#include "TempGameFolder.h"
#include "TestGame.h"

namespace kalvo::net::test {

using kalvo::test::FakeDisplay;

// The parts come first, so that the session can be handed them.
struct HostGame : kalvo::test::GameParts<> {
  HostGame() { local.setSink(&session.windowEvents()); }
  HostGame(const HostGame&) = delete;
  HostGame& operator=(const HostGame&) = delete;

  void startUp() { kalvo::test::startUp(main, random); }

  // The start key, the seats (a name for a human, nullptr for the
  // computer; the humans of `fromAfar` play at other computers) and the
  // setup panel taken: the game waits in "move.1".
  void setUp(const std::vector<const char*>& seats, const std::vector<int>& fromAfar = {}) {
    std::vector<kalvo::test::Seat> rows = kalvo::test::seatsNamed(seats);
    for (int seat : fromAfar)
      rows[static_cast<std::size_t>(seat - 1)].kind = kalvo::test::Seat::Kind::FromAfar;
    setUpRows(rows);
  }
  // The rows as given, a computer's level among them.
  void setUpRows(const std::vector<kalvo::test::Seat>& rows) {
    kalvo::test::FakeHands hands(local);
    kalvo::test::setUpGame(
        main, hands,
        {.seats = rows, .beforeStart = kalvo::test::justAfterAMoveTick(local, random)});
  }

  kalvo::test::TempGameFolder folder;
  FakeDisplay local;
  // On a free port, listening once seats are offered.
  HostSession session{local, audio, help, random, folder.folders(), {0, false}};
  MirrorDisplay& mirror = session.mirror();
  TMain& main = session.game();
};

// Every control of the window, fixed and made at run time.
inline std::vector<Control> everyControl() {
  std::vector<Control> all;
  for (const ControlDesc& d : controlTable())
    if (d.kind != Kind::Timer) all.push_back(d.id);
  for (const RunTimeKind& k : runTimeKinds())
    for (int i = 1; i <= k.count; ++i) all.push_back({k.kind, i});
  return all;
}

// The two windows show the same table: the same controls, each alike.
inline void expectSameTable(const FakeDisplay& want, const FakeDisplay& got) {
  for (Control c : everyControl()) {
    const std::string name = controlName(c);
    ASSERT_EQ(want.exists(c), got.exists(c)) << name;
    if (!want.exists(c)) continue;
    const FakeDisplay::ControlState &w = want.state(c), &g = got.state(c);
    EXPECT_EQ(w.text, g.text) << name;
    EXPECT_EQ(w.shown, g.shown) << name;
    EXPECT_EQ(w.enabled, g.enabled) << name;
    EXPECT_EQ(w.down, g.down) << name;
    EXPECT_EQ(w.place, g.place) << name;
    EXPECT_EQ(w.picture, g.picture) << name;
    EXPECT_EQ(w.glyph, g.glyph) << name;
  }
  EXPECT_EQ(want.newspaper(), got.newspaper());
}

}  // namespace kalvo::net::test
