// The music player on SDL2_mixer with the dummy sound driver and a real WAV
// file written by the test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Errors.h"
#include "SdlAudio.h"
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
    const std::filesystem::path audio = dir.path().toStdString() + "/Audio";
    std::filesystem::create_directories(audio);
    writeTone(audio / "1.wav", 0.2);
    writeTone(audio / "2.wav", 30);
  }
  QTemporaryDir dir;
  SdlAudio player{localPath(dir.path())};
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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (player.mode() == PlayerState::Playing && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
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
  player.setFile("Audio\\7.wav");
  try {
    player.open();
    FAIL() << "a missing track opened";
  } catch (const AudioError& e) {
    EXPECT_NE(std::string(e.what()).find("7.wav"), std::string::npos) << e.what();
  }
  EXPECT_EQ(player.mode(), PlayerState::NotReady);
  EXPECT_THROW(player.pauseResume(), AudioError);
}

// The sound library's own words for a failure are English: the message
// says what is wrong in Russian without them.
TEST_F(SdlAudioTest, NoSoundDeviceIsSaidInRussian) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio silent{localPath(dir.path())};
  silent.setFile("Audio\\1.wav");
  try {
    silent.open();
    ADD_FAILURE() << "opened without a driver";
  } catch (const AudioError& e) {
    EXPECT_STREQ(e.what(), "Музыка не играет: нет звукового устройства. Игра идёт без музыки.");
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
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
// took a gigabyte for, or waited for forever: each is reported once in
// Russian and passed over as a tune that ended, and the next one plays.
TEST_F(SdlAudioTest, AHostileTuneIsReportedOnceAndPassedOver) {
  const std::filesystem::path audio = dir.path().toStdString() + "/Audio";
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
    SdlAudio fresh{localPath(dir.path())};
    fresh.setFile("Audio\\3.wav");
    try {
      fresh.open();
      FAIL() << "a hostile tune opened";
    } catch (const AudioError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Мелодия Audio\\3.wav пропущена: ") + c.reason +
                                           ". Проверьте файл; игра идёт дальше со следующей "
                                           "мелодией.");
    }
    EXPECT_EQ(fresh.mode(), PlayerState::Stopped) << "the watchdog goes on to the next tune";
    fresh.open();  // reported once: the second time it is passed over quietly
    fresh.play();
    EXPECT_EQ(fresh.mode(), PlayerState::Stopped);
    fresh.setFile("Audio\\2.wav");
    fresh.open();
    fresh.play();
    EXPECT_EQ(fresh.mode(), PlayerState::Playing);
  }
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
