// The music keys and watchdog, help, jokes and leaving the game.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "SaveFile.h"

namespace kalvo::test {
namespace {

class Music : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    setUpGame({"Аня", "Борис"});
  }
  std::string playing() const { return audio.opened().back(); }
};

TEST_F(Music, StartsWithTrackOneAndNextWrapsFromSevenToOne) {
  EXPECT_EQ(playing(), "Audio\\1.wav");
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  for (int track = 2; track <= 7; ++track) {
    display.click(Ctl::Next);
    EXPECT_EQ(playing(), "Audio\\" + std::to_string(track) + ".wav");
  }
  display.click(Ctl::Next);
  EXPECT_EQ(playing(), "Audio\\1.wav");
  EXPECT_EQ(game().TrackNo, 1);
}

TEST_F(Music, TheWatchdogActsOnlyOnAnEndedTrack) {
  display.advance(4000);
  EXPECT_EQ(audio.opened().size(), 1u);
  audio.finishTrack();
  display.advance(4000);
  EXPECT_EQ(playing(), "Audio\\2.wav");
  display.click(Ctl::Mute);
  display.advance(8000);
  EXPECT_EQ(audio.mode(), PlayerState::Paused) << "paused music stays paused";
  EXPECT_EQ(audio.opened().size(), 2u);
}

TEST_F(Music, MuteTwiceResumesAndNextWhilePausedPlays) {
  display.click(Ctl::Mute);
  EXPECT_EQ(audio.mode(), PlayerState::Paused);
  EXPECT_EQ(game().MusicMuted, 1);
  display.click(Ctl::Mute);
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  EXPECT_EQ(game().MusicMuted, 0);
  display.click(Ctl::Mute);
  display.click(Ctl::Next);
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  EXPECT_EQ(playing(), "Audio\\2.wav");
}

TEST(MusicStart, ALoadRestartsTrackOneAndNextGoesOnFromTheTrackNumber) {
  GameFolder folder;
  FakeGame g;
  g.startUp();
  FakeDisplay& display = g.display;
  g.main.game().TrackNo = 3;  // track 3 played before the load
  GameState saved;
  saved.PlayerCount = 2;
  saved.CurPlayer = 1;
  saved.MoveNo = 1;
  for (int f = 1; f <= 6; ++f) saved.Rates[f].Rate = 110;
  TSaveFile file;
  file.storeSlot(1, "Игра", saved, 100);
  file.writeFile();
  display.click(Ctl::Save);
  display.click({Ctl::SlotButton, 1});
  display.click(Ctl::SaodChange);
  EXPECT_EQ(g.audio.opened().back(), "Audio\\1.wav");
  display.click(Ctl::Next);
  EXPECT_EQ(g.audio.opened().back(), "Audio\\4.wav");
}

class Extras : public GameFixture {};

TEST_F(Extras, HelpShowsTopicOneBeforeAGame) {
  ASSERT_TRUE(display.click(Ctl::Help));
  EXPECT_EQ(help.shown, std::vector<std::string>{"help.hlp#1"});
}

TEST_F(Extras, TheCucumberDrawsEveryJokeButNeverEntryZero) {
  EXPECT_FALSE(display.click(Ctl::Cucumber)) << "disabled before a game";
  display.setEnabled(Ctl::Cucumber, true);
  for (int draw : {0, 209}) {
    random.queue({draw});
    display.click(Ctl::Cucumber);
  }
  ASSERT_EQ(display.boxes().size(), 2u);
  EXPECT_EQ(display.boxes()[0].text, "Шутка номер 1");
  EXPECT_EQ(display.boxes()[1].text, "Шутка номер 210");
  EXPECT_EQ(display.boxes()[1].kind, BoxKind::Plain);
  EXPECT_EQ(random.reseeds(), 1 + 2);
  EXPECT_EQ(random.ranges().back(), 210);
}

TEST_F(Extras, TheExitKeyAsksFirst) {
  display.answerNext(Answer::No);
  display.click(Ctl::Exitt);
  EXPECT_FALSE(display.closed());
  ASSERT_EQ(display.boxes().size(), 1u);
  EXPECT_EQ(display.boxes()[0].text, "Вы действительно хотите выйти?");
  EXPECT_EQ(display.boxes()[0].kind, BoxKind::Confirmation);
  display.answerNext(Answer::Yes);
  display.click(Ctl::Exitt);
  EXPECT_TRUE(display.closed());
  EXPECT_EQ(audio.mode(), PlayerState::NotReady) << "the music is closed";
}

TEST_F(Extras, LeavingDuringTheMarketEventEndsTheWait) {
  setUpGame({"Аня", "Борис"});
  nextTick();
  display.click(Ctl::No);
  random.queue({0, 0});
  const long long start = display.now();
  display.answerNext(Answer::Yes);
  display.at(start + 300, [&] { display.click(Ctl::Exitt); });
  display.click(Ctl::No);  // the announcement waits for the typewriter
  EXPECT_TRUE(display.closed());
  EXPECT_LT(display.now() - start, 1000) << "no more waiting once the window closes";
}

}  // namespace
}  // namespace kalvo::test
