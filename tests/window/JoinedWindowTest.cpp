// The notebook window as a joined window of a network game: the host's
// table, sent as a snapshot, is built in the real window the way the game
// builds it on the host.

#include <gtest/gtest.h>

#include "HostGame.h"
#include "JoinedTable.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

using JoinedWindow = WindowTest;

TEST_F(JoinedWindow, ASnapshotOfAGameInProgressBuildsTheHostsTable) {
  net::test::HostGame host;
  host.startUp();
  host.setUp({"Борис", "Аня"});
  host.local.advance(2500);  // Boris's move: he is asked what he sells
  host.main.WaitForTyping();
  ASSERT_TRUE(host.local.click(Ctl::Yes));
  ASSERT_TRUE(host.local.click(Ctl::Fir3));
  host.main.WaitForTyping();

  net::JoinedTable table(window);
  for (const net::Operation& op : host.mirror.snapshot()) {
    if (std::holds_alternative<net::BoxOpen>(op)) continue;
    ASSERT_EQ(table.apply(op), "");
  }
  for (Control c : net::test::everyControl()) {
    const std::string name = controlName(c);
    ASSERT_EQ(table.controls().exists(c), host.local.exists(c)) << name;
    if (!host.local.exists(c)) continue;
    EXPECT_EQ(window.isShown(c), host.local.isShown(c)) << name;
    EXPECT_EQ(window.isEnabled(c), host.local.isEnabled(c)) << name;
    if (isRunTimeKind(c.ctl)) continue;
    const Kind kind = describe(c.ctl).kind;
    if (kind == Kind::DisplayField || kind == Kind::EditField || kind == Kind::Label) {
      EXPECT_EQ(window.text(c), host.local.text(c)) << name;
    }
    if (kind == Kind::FlatButton) {
      EXPECT_EQ(window.isDown(c), host.local.isDown(c)) << name;
    }
  }
  EXPECT_TRUE(window.isDown(Ctl::Fir3));
  EXPECT_EQ(window.text(Ctl::Whomove), "ХОДИТ БОРИС");
}

}  // namespace
}  // namespace kalvo::test
