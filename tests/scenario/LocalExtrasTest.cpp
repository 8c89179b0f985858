// The jokes and the music that a joined window keeps on its own computer.

#include <gtest/gtest.h>

#include "FakeAudio.h"
#include "FakeDisplay.h"
#include "FakeRandom.h"
#include "LocalExtras.h"
#include "TempGameFolder.h"

namespace kalvo::test {
namespace {

// Tests LocalExtras on its own, built over a temporary game folder and fake display, audio and
// random. The tests call its methods directly (start, joke, nextTune, watchMusic, pauseResume,
// stop) and then read back what the fakes recorded: boxes, error boxes, opened files, player
// state, draw ranges and reseeds. start comes first in every test that expects jokes or music, and
// the tests set up the jokes file and the unreadable tunes before it.
class LocalExtrasTest : public ::testing::Test {
 protected:
  // The most recently opened file stands for the tune now playing; this needs at least one file
  // opened.
  std::string playing() const { return audio.opened().back(); }

  TempGameFolder folder;
  GameFolders folders = folder.folders();
  FakeDisplay display;
  FakeAudio audio;
  FakeRandom random;
  LocalExtras extras{display, audio, random, folders};
};

// Queued draws 2 then 0 pick the third and then the first of the three lines, so each draw indexes
// the file's lines from zero. Each joke draws over JokeCount and reseeds once, which gives two
// ranges and two reseeds.
TEST_F(LocalExtrasTest, AJokeIsTheDrawnLineOfTheOwnFileInAPlainBox) {
  folder.writeLines("Frames.kvf", {"Первая", "Вторая", "Третья"});
  extras.start();
  random.queue({2, 0});
  extras.joke();
  extras.joke();
  ASSERT_EQ(display.boxes().size(), 2u);
  EXPECT_EQ(display.boxes()[0].text, "Третья");
  EXPECT_EQ(display.boxes()[0].kind, BoxKind::Plain);
  EXPECT_EQ(display.boxes()[1].text, "Первая");
  EXPECT_EQ(random.ranges(), (std::vector<int>{JokeCount, JokeCount}));
  EXPECT_EQ(random.reseeds(), 2);
  EXPECT_FALSE(display.boxOpen());
}

TEST_F(LocalExtrasTest, AMissingJokesFileIsToldInRussianAtTheJokeKey) {
  folder.remove("Frames.kvf");
  extras.start();
  EXPECT_EQ(playing(), "Audio\\1.wav") << "the music plays without the jokes";
  extras.joke();
  EXPECT_TRUE(display.boxes().empty());
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(display.errors()[0].rfind("Шутки недоступны.", 0), 0u) << display.errors()[0];
  EXPECT_NE(display.errors()[0].find("Frames.kvf"), std::string::npos);
}

// watchMusic leaves a playing tune alone and opens the next only once the track has ended, so
// after tune 7 ends the loop wraps back to tune 1.
TEST_F(LocalExtrasTest, TheSevenTunesLoopWithTheNextKeyAndTheWatchdog) {
  extras.start();
  EXPECT_EQ(playing(), "Audio\\1.wav");
  extras.watchMusic();
  EXPECT_EQ(audio.opened().size(), 1u) << "a playing tune is left alone";
  for (int track = 2; track <= 7; ++track) {
    extras.nextTune();
    EXPECT_EQ(playing(), "Audio\\" + std::to_string(track) + ".wav");
  }
  audio.finishTrack();
  extras.watchMusic();
  EXPECT_EQ(playing(), "Audio\\1.wav");
}

// pauseResume toggles between Paused and Playing, and the watchdog does not reopen a paused tune;
// stop leaves the player NotReady.
TEST_F(LocalExtrasTest, PauseResumesAndAPausedTuneStaysPaused) {
  extras.start();
  extras.pauseResume();
  EXPECT_EQ(audio.mode(), PlayerState::Paused);
  extras.watchMusic();
  EXPECT_EQ(audio.opened().size(), 1u);
  extras.pauseResume();
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  extras.stop();
  EXPECT_EQ(audio.mode(), PlayerState::NotReady);
}

// The joined window's own tunes fail as a game's do: one box, then silence
// that the music keys' hints tell.
TEST_F(LocalExtrasTest, BrokenTunesAreToldOnceAndTheKeysSaySo) {
  // All seven tunes fail, yet ten watchdog ticks, Next and pause still add no second error box,
  // and no file is ever opened.
  for (int track = 1; track <= 7; ++track)
    audio.unreadable["Audio\\" + std::to_string(track) + ".wav"] = "файл не найден";
  extras.start();
  for (int tick = 1; tick <= 10; ++tick) extras.watchMusic();
  extras.nextTune();
  extras.pauseResume();
  ASSERT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(display.errors()[0].rfind("Не удаётся сыграть мелодии из папки Audio: 1.wav,", 0), 0u)
      << display.errors()[0];
  EXPECT_EQ(display.state(Ctl::Mute).hint,
            "Музыка не играет: не удаётся сыграть ни одной мелодии из папки Audio — файл не "
            "найден");
  EXPECT_TRUE(audio.opened().empty());
}

// With nothing started, the pause reports one error box instead of raising.
TEST_F(LocalExtrasTest, APauseWithoutMusicIsToldNotThrown) {
  extras.pauseResume();  // never started: nothing is open
  EXPECT_EQ(display.errors().size(), 1u);
}

}  // namespace
}  // namespace kalvo::test
