// The keys a joined window keeps on its own computer: the jokes of its own
// Frames.kvf, the seven tunes on its own player, help and the exit keys,
// each box counted as a wait.

#include <gtest/gtest.h>

#include <functional>

#include "FakeAudio.h"
#include "FakeDisplay.h"
#include "FakeHelp.h"
#include "FakeRandom.h"
#include "JoinedKeys.h"
#include "TempGameFolder.h"

namespace kalvo::test {
namespace {

class JoinedKeysTest : public ::testing::Test {
 protected:
  std::string playing() const { return audio.opened().back(); }
  void click(Ctl key) { keys.Click({key}); }

  TempGameFolder folder;
  GameFolders folders = folder.folders();
  FakeDisplay display;
  FakeAudio audio;
  FakeHelp help;
  FakeRandom random;
  JoinedKeys keys{display, audio, help, random, folders};
};

TEST_F(JoinedKeysTest, AJokeIsTheDrawnLineOfTheOwnFileInAPlainBox) {
  folder.writeLines("Frames.kvf", {"Первая", "Вторая", "Третья"});
  keys.start();
  random.queue({2, 0});
  click(Ctl::Cucumber);
  click(Ctl::Cucumber);
  ASSERT_EQ(display.boxes().size(), 2u);
  EXPECT_EQ(display.boxes()[0].text, "Третья");
  EXPECT_EQ(display.boxes()[0].kind, BoxKind::Plain);
  EXPECT_EQ(display.boxes()[1].text, "Первая");
  EXPECT_EQ(random.ranges(), (std::vector<int>{JokeCount, JokeCount}));
  EXPECT_EQ(random.reseeds(), 2);
  EXPECT_FALSE(display.boxOpen());
}

TEST_F(JoinedKeysTest, AMissingJokesFileIsToldInRussianAtTheJokeKey) {
  folder.remove("Frames.kvf");
  keys.start();
  EXPECT_EQ(playing(), "Audio\\1.wav") << "the music plays without the jokes";
  click(Ctl::Cucumber);
  EXPECT_TRUE(display.boxes().empty());
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(display.errors()[0].rfind("Шутки недоступны.", 0), 0u) << display.errors()[0];
  EXPECT_NE(display.errors()[0].find("Frames.kvf"), std::string::npos);
}

TEST_F(JoinedKeysTest, TheSevenTunesLoopWithTheNextKeyAndTheWatchdog) {
  keys.start();
  EXPECT_EQ(playing(), "Audio\\1.wav");
  keys.Tick(Ctl::Timer1);
  EXPECT_EQ(audio.opened().size(), 1u) << "a playing tune is left alone";
  for (int track = 2; track <= 7; ++track) {
    click(Ctl::Next);
    EXPECT_EQ(playing(), "Audio\\" + std::to_string(track) + ".wav");
  }
  audio.finishTrack();
  keys.Tick(Ctl::Timer1);
  EXPECT_EQ(playing(), "Audio\\1.wav");
}

TEST_F(JoinedKeysTest, PauseResumesAndAPausedTuneStaysPaused) {
  keys.start();
  click(Ctl::Mute);
  EXPECT_EQ(audio.mode(), PlayerState::Paused);
  keys.Tick(Ctl::Timer1);
  EXPECT_EQ(audio.opened().size(), 1u);
  click(Ctl::Mute);
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  keys.stop();
  EXPECT_EQ(audio.mode(), PlayerState::NotReady);
}

// The joined window's own tunes fail as a game's do: one box, then silence
// that the music keys' hints tell.
TEST_F(JoinedKeysTest, BrokenTunesAreToldOnceAndTheKeysSaySo) {
  for (int track = 1; track <= 7; ++track)
    audio.unreadable["Audio\\" + std::to_string(track) + ".wav"] = "файл не найден";
  keys.start();
  for (int tick = 1; tick <= 10; ++tick) keys.Tick(Ctl::Timer1);
  click(Ctl::Next);
  click(Ctl::Mute);
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(display.errors()[0].rfind("Не удаётся сыграть мелодии из папки Audio: 1.wav,", 0), 0u)
      << display.errors()[0];
  EXPECT_EQ(display.state(Ctl::Mute).hint,
            "Музыка не играет: не удаётся сыграть ни одной мелодии из папки Audio — файл не "
            "найден");
  EXPECT_TRUE(audio.opened().empty());
}

TEST_F(JoinedKeysTest, APauseWithoutMusicIsToldNotThrown) {
  click(Ctl::Mute);  // never started: nothing is open
  EXPECT_EQ(display.errors().size(), 1u);
}

TEST_F(JoinedKeysTest, HelpShowsTopicOneAndAFileThatCannotBeReadIsTold) {
  click(Ctl::Help);
  EXPECT_EQ(help.shown, std::vector<std::string>{"help.hlp#1"});
  help.failure = "Нет файла help.hlp";
  click(Ctl::Help);
  EXPECT_EQ(display.errors(), std::vector<std::string>{"Справка недоступна. Нет файла help.hlp"});
  EXPECT_EQ(help.shown.size(), 1u);
}

// The exit key asks, and only Yes closes the window; the records' exit
// closes it at once.
TEST_F(JoinedKeysTest, TheExitKeyAsksAndTheRecordsExitCloses) {
  display.answerNext(Answer::No);
  click(Ctl::Exitt);
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Вы действительно хотите выйти?");
  EXPECT_EQ(display.boxes()[0].kind, BoxKind::Confirmation);
  EXPECT_FALSE(display.closed());
  display.answerNext(Answer::Yes);
  click(Ctl::Exitt);
  EXPECT_TRUE(display.closed());

  FakeDisplay other;
  JoinedKeys records{other, audio, help, random, folders};
  records.Click({Ctl::RecExit});
  EXPECT_TRUE(other.closed());
  EXPECT_TRUE(other.boxes().empty());
}

// Every box these keys open, the error boxes included, is a wait of the
// window's own count, open while the box is and closed after it.
TEST_F(JoinedKeysTest, EveryBoxIsCountedAsAWait) {
  const struct {
    const char* what;
    std::function<void()> press;
  } cases[] = {
      {"a joke",
       [&] {
         random.queue({0});
         click(Ctl::Cucumber);
       }},
      {"the exit key's question", [&] { click(Ctl::Exitt); }},
      {"the help's failure",
       [&] {
         help.failure = "Нет файла help.hlp";
         click(Ctl::Help);
       }},
      {"the player's failure", [&] { click(Ctl::Mute); }},
  };
  keys.start();
  keys.stop();  // nothing plays: the pause key fails
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int depthInside = -1;
    display.observeWaits([&] { depthInside = keys.waitDepth(); });
    c.press();
    EXPECT_EQ(depthInside, 1);
    EXPECT_EQ(keys.waitDepth(), 0);
  }
}

}  // namespace
}  // namespace kalvo::test
