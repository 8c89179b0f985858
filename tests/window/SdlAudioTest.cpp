// The music player on SDL2_mixer with the dummy sound driver and a real WAV
// file written by the test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Errors.h"
#include "SdlAudio.h"
#include "TempGameFolder.h"
#include "TestGame.h"
#include "WaitFor.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

void put16(std::ostream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8));
}
void put32(std::ostream& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A mono 16-bit tone of the given length.
void writeTone(const std::filesystem::path& path, double seconds) {
  const std::uint32_t rate = 22050, samples = static_cast<std::uint32_t>(rate * seconds);
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  put32(out, 36 + samples * 2);
  out << "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, 1);
  put32(out, rate);
  put32(out, rate * 2);
  put16(out, 2);
  put16(out, 16);
  out << "data";
  put32(out, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i)
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path audio = dir.path() / "Audio";
    std::filesystem::create_directories(audio);
    writeTone(audio / "1.wav", 0.2);
    writeTone(audio / "2.wav", 30);
  }
  TempGameFolder dir{TempGameFolder::Empty};
  SdlAudio player{dir.path()};
};

TEST_F(SdlAudioTest, PlaysPausesAndReportsTheEnd) {
  EXPECT_EQ(player.mode(), PlayerState::NotReady);
  EXPECT_THROW(player.play(), AudioError) << "no file open";
  EXPECT_THROW(player.pauseResume(), AudioError);

  player.setFile("Audio\\2.wav");
  player.open();
  EXPECT_EQ(player.mode(), PlayerState::Open);
  player.play();
  EXPECT_EQ(player.mode(), PlayerState::Playing);
  player.pauseResume();
  EXPECT_EQ(player.mode(), PlayerState::Paused);
  player.pauseResume();
  EXPECT_EQ(player.mode(), PlayerState::Playing);

  player.setFile("Audio\\1.wav");
  player.open();  // closes the long track
  player.play();
  waitFor([&] { return player.mode() != PlayerState::Playing; });
  EXPECT_EQ(player.mode(), PlayerState::Stopped) << "the watchdog's cue";
  player.close();
  EXPECT_EQ(player.mode(), PlayerState::NotReady);
}

// The audio library must not take SIGINT and SIGTERM for itself: the game
// could then no longer be ended from outside once the music plays.
TEST_F(SdlAudioTest, LeavesTheSignalHandlersAlone) {
  player.setFile("Audio\\2.wav");
  player.open();
  player.play();
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction now = {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
  }
}

TEST_F(SdlAudioTest, AMissingTrackIsAnErrorAndLeavesNothingOpen) {
  EXPECT_EQ(player.problemOf("Audio\\7.wav"), "файл не найден");
  EXPECT_EQ(player.problemOf("Audio\\2.wav"), "");
  player.setFile("Audio\\7.wav");
  try {
    player.open();
    FAIL() << "a missing track opened";
  } catch (const AudioError& e) {
    EXPECT_EQ(std::string(e.what()), "файл не найден");
  }
  EXPECT_EQ(player.mode(), PlayerState::NotReady);
  EXPECT_THROW(player.pauseResume(), AudioError);
}

// The sound library's own words for a failure are English: the reason says
// what is wrong in Russian without them, in the few words that the music's
// box puts after the tunes' names. The device is not tried again for the
// next tune.
TEST_F(SdlAudioTest, NoSoundDeviceIsSaidInRussian) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio silent{dir.path()};
  silent.setFile("Audio\\1.wav");
  try {
    silent.open();
    ADD_FAILURE() << "opened without a driver";
  } catch (const AudioError& e) {
    EXPECT_STREQ(e.what(), "нет звукового устройства");
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(silent.mode(), PlayerState::NotReady);
  silent.setFile("Audio\\2.wav");
  try {
    silent.open();
    ADD_FAILURE() << "the device was tried again";
  } catch (const AudioError& e) {
    EXPECT_STREQ(e.what(), "нет звукового устройства");
  }
  EXPECT_EQ(silent.mode(), PlayerState::NotReady);
}

// The head of a 16-bit tune with the given fields, a chunk before its sound
// and four frames of sound.
std::string tuneBytes(std::uint16_t channels, std::uint32_t rate, const std::string& before) {
  std::ostringstream out;
  const std::uint16_t align = static_cast<std::uint16_t>(channels * 2);
  const std::string sound(4 * std::max<int>(align, 2), '\x10');
  out << "RIFF";
  put32(out, static_cast<std::uint32_t>(4 + 24 + before.size() + 8 + sound.size()));
  out << "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * align);
  put16(out, align);
  put16(out, 16);
  out << before << "data";
  put32(out, static_cast<std::uint32_t>(sound.size()));
  out << sound;
  return out.str();
}

// A sample chunk whose count claims `loops` loops, with room for one.
std::string sampleChunk(std::uint32_t loops) {
  std::ostringstream out;
  out << "smpl";
  put32(out, 36 + 24);
  out << std::string(28, '\0');
  put32(out, loops);
  put32(out, 0);
  out << std::string(24, '\0');
  return out.str();
}

// A chunk that claims three gigabytes.
std::string hugeList() {
  std::ostringstream out;
  out << "LIST";
  put32(out, 3000000000u);
  out << "INFO";
  return out.str();
}

// Tunes the audio library divided by zero on, wrote past its table for,
// took a gigabyte for, or waited for forever: each is refused with its
// reason in Russian, by the check alone as by an open, nothing is left
// open, and the next one plays.
TEST_F(SdlAudioTest, AHostileTuneIsRefusedWithItsReason) {
  const std::filesystem::path audio = dir.path() / "Audio";
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"no channels", tuneBytes(0, 22050, ""), "неверное число каналов (0)"},
      {"a rate of zero", tuneBytes(1, 0, ""), "неверная частота (0 Гц)"},
      {"0x7FFFFFFF loops", tuneBytes(1, 22050, sampleChunk(0x7FFFFFFF)),
       "неверные петли повтора (smpl)"},
      {"a 3 GB LIST chunk", tuneBytes(1, 22050, hugeList()),
       "файл обрезан: часть выходит за его конец"},
      {"a FIFO", "", "это не обычный файл"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path bad = audio / "3.wav";
    std::filesystem::remove(bad);
    if (c.bytes.empty())
      ASSERT_EQ(::mkfifo(bad.c_str(), 0600), 0);
    else
      std::ofstream(bad, std::ios::binary) << c.bytes;
    SdlAudio fresh{dir.path()};
    EXPECT_EQ(fresh.problemOf("Audio\\3.wav"), c.reason);
    fresh.setFile("Audio\\3.wav");
    try {
      fresh.open();
      ADD_FAILURE() << "a hostile tune opened";
    } catch (const AudioError& e) {
      EXPECT_EQ(std::string(e.what()), c.reason);
    }
    EXPECT_EQ(fresh.mode(), PlayerState::NotReady);
    fresh.setFile("Audio\\2.wav");
    fresh.open();
    fresh.play();
    EXPECT_EQ(fresh.mode(), PlayerState::Playing);
  }
}

std::string chunk(const std::string& id, const std::string& body, bool pad = true) {
  std::ostringstream out;
  out << id;
  put32(out, static_cast<std::uint32_t>(body.size()));
  out << body << (pad && body.size() % 2 ? std::string(1, '\0') : "");
  return out.str();
}

std::string fmtBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                    std::uint16_t bits) {
  std::ostringstream out;
  const auto align = static_cast<std::uint16_t>(channels * bits / 8);
  put16(out, tag);
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * align);
  put16(out, align);
  put16(out, bits);
  return out.str();
}

// RIFF around the chunks, and after its end whatever the file holds besides.
std::string riff(const std::string& chunks, const std::string& after = "") {
  std::ostringstream out;
  out << "RIFF";
  put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
  out << "WAVE" << chunks << after;
  return out.str();
}

// Waits until the tune has ended.
PlayerState playedToTheEnd(const SdlAudio& player) {
  waitFor([&] { return player.mode() != PlayerState::Playing; });
  return player.mode();
}

const std::string Frames(8, '\x10');  // two frames of 16-bit stereo sound
const std::string GoodFmt = chunk("fmt ", fmtBody(1, 2, 22050, 16));

// An odd chunk with its pad byte: the library skips the chunk but not the
// pad, reads the pad and "dat" as a chunk's name and "a" and the sound's
// size as its length, and skips that far past the end, where the file holds
// a format of no channels and sound of its own.
std::string hiddenBehindAnOddChunk() {
  const std::string inside = GoodFmt + chunk("junk", "j") + chunk("data", Frames);
  const std::size_t skipped = 'a' + 256 * Frames.size();
  const std::string filler(skipped - 1 - Frames.size(), '\0');
  return riff(inside, filler + chunk("fmt ", fmtBody(1, 0, 22050, 16)) + chunk("data", Frames));
}

std::string sampleLoops(std::uint32_t loops) {
  std::ostringstream body;
  body << std::string(28, '\0');
  put32(body, loops);
  put32(body, 0);
  body << std::string(24, '\0');
  return chunk("smpl", body.str());
}

// A name (INAM) without its closing zero, at the end of its chunk.
std::string unendedName() {
  std::ostringstream info;
  info << "INFOINAM";
  put32(info, 6);
  info << "Мел";
  return chunk("LIST", info.str());
}

// Each passed the check, since the check reads only what the RIFF size
// covers and steps over a chunk's pad byte; the library read what lay past
// them and divided by zero channels, wrote past its table of loops or read
// past the name's chunk. What the library is handed now is the check's own
// plain copy: each plays its two frames to the end.
TEST_F(SdlAudioTest, WhatTheCheckDidNotReadNeverReachesTheLibrary) {
  const std::filesystem::path audio = dir.path() / "Audio";
  const std::string sound = GoodFmt + chunk("data", Frames);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a format of no channels after the sound",
       riff(sound, chunk("fmt ", fmtBody(1, 0, 22050, 16)) + chunk("data", Frames))},
      {"0x7FFFFFFF loops after the sound", riff(sound, sampleLoops(0x7FFFFFFF))},
      {"a name without its zero after the sound", riff(sound, unendedName())},
      {"a name without its zero before the sound",
       riff(GoodFmt + unendedName() + chunk("data", Frames))},
      {"a format of no channels behind an odd chunk", hiddenBehindAnOddChunk()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(audio / "3.wav", std::ios::binary | std::ios::trunc) << c.bytes;
    ASSERT_EQ(player.problemOf("Audio\\3.wav"), "");
    player.setFile("Audio\\3.wav");
    player.open();
    player.play();
    EXPECT_EQ(playedToTheEnd(player), PlayerState::Stopped) << "no loop keeps it playing";
  }
}

// The check passes no form the library cannot play: every one it passes is
// opened and played to its end.
TEST_F(SdlAudioTest, EveryFormThatPassesTheCheckPlays) {
  const std::filesystem::path audio = dir.path() / "Audio";
  const struct {
    std::uint16_t tag, bits;
  } kinds[] = {{1, 8}, {1, 16}, {1, 24}, {1, 32}, {3, 32}, {3, 64}};
  for (const auto& kind : kinds)
    for (std::uint16_t channels = 1; channels <= 8; ++channels)
      for (std::uint32_t rate : {4000u, 192000u}) {
        SCOPED_TRACE(testing::Message() << "tag " << kind.tag << ", " << kind.bits << " bits, "
                                        << channels << " channels, " << rate << " Hz");
        const std::string frames(3u * channels * kind.bits / 8, '\0');
        std::ofstream(audio / "3.wav", std::ios::binary | std::ios::trunc) << riff(
            chunk("fmt ", fmtBody(kind.tag, channels, rate, kind.bits)) + chunk("data", frames));
        ASSERT_EQ(player.problemOf("Audio\\3.wav"), "");
        player.setFile("Audio\\3.wav");
        ASSERT_NO_THROW(player.open());
        player.play();
        EXPECT_EQ(playedToTheEnd(player), PlayerState::Stopped);
      }
}

// The real player behind the game, seven tunes that fail the check, and a
// player who takes his time over the setup while the watchdog ticks: one
// box, not one at every tick that moves on to the next tune.
TEST(SdlAudioInTheGame, SevenBrokenTunesBringOneBox) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TempGameFolder folder;
  std::filesystem::create_directories(folder.path() / "Audio");
  for (int track = 1; track <= 7; ++track)
    folder.write("Audio/" + std::to_string(track) + ".wav", "RIFF");
  FakeGameOf<FakeRandom, FakeHelp, SdlAudio> run(folder.folders(), DefaultMade<FakeRandom>{},
                                                 DefaultMade<FakeHelp>{},
                                                 [&folder] { return SdlAudio(folder.path()); });
  run.startUp();
  FakeDisplay& display = run.display;
  ASSERT_TRUE(display.click(Ctl::Onn));
  display.advance(30000);
  ASSERT_EQ(display.errors().size(), 1u) << display.errors().back();
  EXPECT_NE(display.errors()[0].find("это не звуковой файл WAV"), std::string::npos);
  EXPECT_EQ(run.audio.mode(), PlayerState::NotReady);
}

}  // namespace
}  // namespace kalvo::test

namespace kalvo::test {
namespace {

TEST(SdlAudioGameFolder, PlaysTheGamesOwnFirstTrack) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudio player{localPath(BuiltGameFolder)};
  player.setFile("Audio\\1.wav");
  player.open();
  player.play();
  EXPECT_EQ(player.mode(), PlayerState::Playing);
  player.pauseResume();
  EXPECT_EQ(player.mode(), PlayerState::Paused);
}

}  // namespace
}  // namespace kalvo::test
