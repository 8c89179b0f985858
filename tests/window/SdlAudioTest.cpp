// The music player on SDL2_mixer with the dummy sound driver and a real WAV
// file written by the test.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Errors.h"
#include "SdlAudio.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

void put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v) {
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
