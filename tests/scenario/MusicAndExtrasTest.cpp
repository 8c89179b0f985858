// The music keys and watchdog, help, jokes and leaving the game.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "SaveFile.h"

namespace kalvo::test {
namespace {

// Tests the music keys, the music watchdog, help, jokes and leaving through whole games. The
// fixtures click controls on the fake display and advance its clock so that timers tick. They then
// check what the fake audio opened, the player state, error boxes and key hints, the music room's
// TrackNo and MusicMuted, and the help topics shown. Music sets up a two-human game first.
// BrokenTunes marks tunes either unreadable, which fails the start check, or unplayable, which
// passes the check and fails on opening, before any game starts. Extras and MusicStart begin from
// the bare fixture or from their own FakeGame.
class Music : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    setUpGame({"Аня", "Борис"});
  }
  // The last opened file stands for the current tune; this needs one to have been opened.
  std::string playing() const { return audio.opened().back(); }
};

// Six presses of Next open tunes 2 to 7, and the seventh wraps to 1; TrackNo follows the tune that
// plays.
TEST_F(Music, StartsWithTrackOneAndNextWrapsFromSevenToOne) {
  EXPECT_EQ(playing(), "Audio\\1.wav");
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  for (int track = 2; track <= 7; ++track) {
    display.click(Ctl::Next);
    EXPECT_EQ(playing(), "Audio\\" + std::to_string(track) + ".wav");
  }
  display.click(Ctl::Next);
  EXPECT_EQ(playing(), "Audio\\1.wav");
  EXPECT_EQ(main.rooms().music.state().TrackNo, 1);
}

// 4000 ms with a tune still playing opens nothing. After the track ends, the next 4000 ms open
// tune 2. Once muted, 8000 ms more leave the player Paused, with still only two files opened.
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

// Mute toggles MusicMuted between 1 and 0. Next while paused opens the next tune and plays it, so
// the pause does not carry over.
TEST_F(Music, MuteTwiceResumesAndNextWhilePausedPlays) {
  display.click(Ctl::Mute);
  EXPECT_EQ(audio.mode(), PlayerState::Paused);
  EXPECT_EQ(main.rooms().music.state().MusicMuted, 1);
  display.click(Ctl::Mute);
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  EXPECT_EQ(main.rooms().music.state().MusicMuted, 0);
  display.click(Ctl::Mute);
  display.click(Ctl::Next);
  EXPECT_EQ(audio.mode(), PlayerState::Playing);
  EXPECT_EQ(playing(), "Audio\\2.wav");
}

// Two presses of Next before any game bring TrackNo to 3. A slot written to the folder and loaded
// through Save, slot 1 and SaodChange opens tune 1 again. The following Next opens tune 4, so the
// load keeps TrackNo.
TEST(MusicStart, ALoadRestartsTrackOneAndNextGoesOnFromTheTrackNumber) {
  TempGameFolder folder;
  FakeGame g{folder.folders()};
  g.startUp();
  FakeDisplay& display = g.display;
  g.main.Click({Ctl::Next});  // tracks 2 and 3 played before the load
  g.main.Click({Ctl::Next});
  ASSERT_EQ(g.main.rooms().music.state().TrackNo, 3);
  GameState saved;
  saved.PlayerCount = 2;
  saved.CurPlayer = 1;
  saved.MoveNo = 1;
  for (int f = 1; f <= 6; ++f) saved.Rates[f].Rate = 110;
  TSaveFile file;
  file.storeSlot(1, "Игра", saved, 100);
  file.writeFile(folder.folders());
  display.click(Ctl::Save);
  display.click({Ctl::SlotButton, 1});
  display.click(Ctl::SaodChange);
  EXPECT_EQ(g.audio.opened().back(), "Audio\\1.wav");
  display.click(Ctl::Next);
  EXPECT_EQ(g.audio.opened().back(), "Audio\\4.wav");
}

// Tunes that cannot play, broken before the game starts.
class BrokenTunes : public GameFixture {
 protected:
  static std::string file(int track) { return "Audio\\" + std::to_string(track) + ".wav"; }
  // Unreadable files fail the start check made when the game is set up, so they must be marked
  // before setUpGame.
  void failCheck(std::initializer_list<int> tracks, const std::string& why) {
    for (int track : tracks) audio.unreadable[file(track)] = why;
  }
  std::vector<std::string> files(std::initializer_list<int> tracks) const {
    std::vector<std::string> names;
    for (int track : tracks) names.push_back(file(track));
    return names;
  }
  std::string hint(Ctl key) const { return display.state(key).hint; }
};

// The start checks all seven, names those that fail in one box and plays
// the others in their order; the loop then passes them over in silence.
TEST_F(BrokenTunes, ThoseThatFailAreToldInOneBoxAndPassedOver) {
  // Tunes 1, 5 and 6 fail, and the one error box groups them by reason in track order. Play starts
  // at tune 2, the first that passes. The opened files then run 2, 3, 4, 7, 2: Next and the
  // watchdog skip 5, 6 and 1. The 40 s advance with no ended track adds nothing.
  failCheck({1}, "файл не найден");
  failCheck({5, 6}, "неверное число каналов (0)");
  setUpGame({"Аня", "Борис"});
  EXPECT_EQ(display.errors(), std::vector<std::string>{
                                  "Не удаётся сыграть мелодии из папки Audio: 1.wav — файл не "
                                  "найден; 5.wav и 6.wav — неверное число каналов (0). Игра идёт "
                                  "без них."});
  EXPECT_EQ(main.rooms().music.state().TrackNo, 2) << "Next goes on from the tune that plays";
  display.click(Ctl::Next);
  audio.finishTrack();
  display.advance(4000);
  display.click(Ctl::Next);
  display.click(Ctl::Next);
  display.advance(40000);
  EXPECT_EQ(audio.opened(), files({2, 3, 4, 7, 2}));
  EXPECT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(hint(Ctl::Next), "Следующая мелодия") << "the music plays";
}

// A tune that passed the check and that the player still cannot open is
// told once the loop has come round, with any other found meanwhile.
TEST_F(BrokenTunes, OneThatFailsLaterIsToldWhenTheLoopHasComeRound) {
  // Tune 4 passes the check but fails to open, and it never appears among the opened files. After
  // five presses the one error box names it. Six more presses go round again past it and back to 7
  // without a second box.
  audio.unplayable[file(4)] = "библиотека звука не читает мелодию";
  setUpGame({"Аня", "Борис"});
  for (int press = 1; press <= 5; ++press) display.click(Ctl::Next);
  EXPECT_EQ(audio.opened(), files({1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(display.errors(), std::vector<std::string>{
                                  "Не удаётся сыграть мелодию из папки Audio: 4.wav — библиотека "
                                  "звука не читает мелодию. Игра идёт без неё."});
  for (int press = 1; press <= 6; ++press) display.click(Ctl::Next);
  EXPECT_EQ(display.errors().size(), 1u);
  EXPECT_EQ(audio.opened().back(), "Audio\\7.wav") << "round again, past tune 4";
}

// Seven broken tunes, and a player who takes his time over the setup: one
// box, and then the music keys tell why they do nothing.
TEST_F(BrokenTunes, WithNothingToPlayTheMusicIsSilentAndItsKeysSaySo) {
  // Both cases end in the same single box naming all seven tunes, and the same silent hint on Next
  // and Mute. Missing files fail the start check, while the lacking sound device passes the check
  // and fails on opening. Each case uses a fresh FakeGame over the fixture's folder. Onn is
  // clicked and 30 s pass before any checks.
  const struct {
    const char* what;
    bool opens;  // the check passes them, the player cannot open them
    std::string why;
  } cases[] = {{"seven missing tunes", false, "файл не найден"},
               {"no sound device", true, "нет звукового устройства"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeGame g{folder.folders()};
    for (int track = 1; track <= 7; ++track)
      (c.opens ? g.audio.unplayable : g.audio.unreadable)[file(track)] = c.why;
    g.startUp();
    ASSERT_TRUE(g.display.click(Ctl::Onn));
    g.display.advance(30000);
    EXPECT_EQ(g.display.errors(),
              std::vector<std::string>{"Не удаётся сыграть мелодии из папки Audio: 1.wav, 2.wav, "
                                       "3.wav, 4.wav, 5.wav, 6.wav и 7.wav — " +
                                       c.why + ". Игра идёт без музыки."});
    const std::string silent =
        "Музыка не играет: не удаётся сыграть ни одной мелодии из папки Audio — " + c.why;
    EXPECT_EQ(g.display.state(Ctl::Next).hint, silent);
    EXPECT_EQ(g.display.state(Ctl::Mute).hint, silent);
    EXPECT_TRUE(g.display.click(Ctl::Next));
    EXPECT_TRUE(g.display.click(Ctl::Mute));
    g.display.advance(30000);
    EXPECT_EQ(g.display.errors().size(), 1u) << g.display.errors().back();
    EXPECT_TRUE(g.audio.opened().empty());
  }
}

class Extras : public GameFixture {};

TEST_F(Extras, HelpShowsTopicOneBeforeAGame) {
  ASSERT_TRUE(display.click(Ctl::Help));
  EXPECT_EQ(help.shown, std::vector<std::string>{"help.hlp#1"});
}

// The help file cannot be read during a game with a computer seat on the
// move: the failure comes up in the game's error box, a counted wait, so the
// move timer ticking under it starts no move.
TEST_F(Extras, AHelpFileThatCannotBeReadIsToldInACountedErrorBox) {
  // While the error box waits, 12500 ms of the clock run inside it. The computer on the move must
  // still be at move.1 with player 1 and no box opened. looked proves that the wait took place.
  setUpGame({Computer, "Борис"});
  help.failure = "Нет файла help.hlp";
  bool looked = false;
  display.observeWaits([&] {
    looked = true;
    display.advance(5 * 2500);
    EXPECT_EQ(game().Mode, "move.1") << "a move started under the error box";
    EXPECT_EQ(game().CurPlayer, 1);
    EXPECT_TRUE(display.boxes().empty()) << display.boxes().front().text;
  });
  ASSERT_TRUE(display.click(Ctl::Help));
  EXPECT_TRUE(looked) << "no box opened";
  EXPECT_EQ(display.errors(), std::vector<std::string>{"Справка недоступна. Нет файла help.hlp"});
  EXPECT_TRUE(help.shown.empty());
}

// Draws 0 and 209 show jokes 1 and 210, so draw n shows joke n + 1 and entry 0 never appears. The
// last range is 210. Three reseeds are expected after the two clicks.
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

// A No answer keeps the window open; a Yes closes it and leaves the audio player NotReady.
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

// The Exit click 300 ms into the announcement is answered Yes. Closing the window ends the wait
// for the typewriter, so the No click returns in under a second.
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
