// The notebook window as a joined window of a network game: the host's
// table, sent as a snapshot, is built in the real window the way the game
// builds it on the host, and the joke key stays on the joined computer.

#include <gtest/gtest.h>

#include <QLabel>

#include "FakeAudio.h"
#include "FakeClock.h"
#include "FakeHelp.h"
#include "FakeRandom.h"
#include "HostGame.h"
#include "JoinedSession.h"
#include "JoinedTable.h"
#include "Loopback.h"
#include "NotebookPage.h"
#include "NotebookScale.h"
#include "Pictures.h"
#include "QtGeometry.h"
#include "TempGameFolder.h"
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

// Boris plays seat 1 from this window; the host's game is on 127.0.0.1.
TEST_F(JoinedWindow, TheJokeAndMusicKeysActHereAndSendNothingToTheHost) {
  FakeClock clock;  // the network's, before the host that sets alarms on it
  net::test::HostGame host;
  host.startUp();
  net::HostServer::Options options;
  options.address = QHostAddress::LocalHost;
  options.code = QStringLiteral("K7Q2ZD");
  options.clock = &clock;
  host.session.network().setServerOptions(options);
  std::string error;
  ASSERT_TRUE(host.session.network().offer({{1, "Борис"}}, error)) << error;
  net::HostServer& server = *host.session.network().server();

  TempGameFolder ownFolder;  // this computer's own jokes
  const GameFolders ownFolders = ownFolder.folders();
  FakeAudio audio;
  FakeHelp help;
  FakeRandom random;
  JoinedSession session(window, audio, help, random, ownFolders, clock);
  net::JoinClient& client = session.client();
  session.join(QStringLiteral("127.0.0.1"), server.port(), options.code.toLower());
  ASSERT_TRUE(waitFor([&] { return client.joined(); })) << client.endReason().toStdString();
  // The window writes whose seat it plays, as the host named him.
  const auto* note = window.findChild<QLabel*>(QStringLiteral("OwnSeat"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text().toStdString(), "Вы играете за игрока Борис");
  EXPECT_EQ(note->accessibleName(), note->text());
  // On the page below the date, at the notebook's scale as every control.
  EXPECT_EQ(note->parentWidget(), window.page());
  EXPECT_EQ(note->geometry(), scaledPlace(toQt(layout::OwnSeat), {}, window.scale()));
  EXPECT_EQ(pixelsOf(note->font()), 13 * window.scale());
  host.setUp({"Борис", "Аня"});
  host.local.advance(2500);  // Boris's move: he is asked what he sells
  host.main.WaitForTyping();
  // The music started as the window joined.
  EXPECT_EQ(audio.opened(), std::vector<std::string>{"Audio\\1.wav"});

  const long long readBefore = server.messagesRead();
  const long long eventsBefore = server.eventsPlayed();
  random.queue({4});
  std::string shown;
  whenBoxShows([&](QMessageBox& box) {
    shown = box.text().toStdString();
    box.accept();
  });
  client.Click({Ctl::Cucumber});
  EXPECT_EQ(shown, "Шутка номер 5");
  EXPECT_TRUE(random.exhausted());
  // The music keys and the watchdog's tick play the tunes here as well.
  client.Click({Ctl::Next});
  EXPECT_EQ(audio.opened().back(), "Audio\\2.wav");
  client.Click({Ctl::Mute});
  EXPECT_EQ(audio.mode(), PlayerState::Paused);
  client.Click({Ctl::Mute});
  audio.finishTrack();
  client.Tick(Ctl::Timer1);
  EXPECT_EQ(audio.opened().back(), "Audio\\3.wav");

  // A key of the seat goes after them; once the host has taken that one,
  // any of them sent would have come before it.
  client.Click({Ctl::Yes});
  ASSERT_TRUE(waitFor([&] { return server.eventsPlayed() > eventsBefore; }));
  EXPECT_EQ(server.messagesRead(), readBefore + 1);
  EXPECT_EQ(server.eventsPlayed(), eventsBefore + 1);
  host.main.WaitForTyping();
}

}  // namespace
}  // namespace kalvo::test
