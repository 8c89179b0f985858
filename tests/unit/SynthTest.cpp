// The music synthesiser: the seven WAV files the build wrote into the game
// folder are checked as a player would hear them, and short excerpts are
// rendered here, since rendering whole pieces again would only repeat the
// build.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Notation.h"
#include "Synth.h"
#include "TuneCheck.h"

namespace kalvo::synth {
namespace {

std::uint32_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b.at(at) | (b.at(at + 1) << 8);
}
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return le16(b, at) | (le16(b, at + 2) << 16);
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::string(b.begin() + at, b.begin() + at + 4);
}

struct WavFile {
  std::vector<std::uint8_t> bytes;
  std::vector<std::int16_t> samples;  // interleaved
  std::size_t channels = 1;
  int rate = 1;

  double seconds() const { return static_cast<double>(samples.size() / channels) / rate; }
};

WavFile readWav(const std::filesystem::path& path) {
  WavFile file;
  file.bytes.resize(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0);
  std::ifstream(path, std::ios::binary)
      .read(reinterpret_cast<char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
  if (file.bytes.size() < 44) return file;
  file.channels = std::max<std::size_t>(1, le16(file.bytes, 22));
  file.rate = std::max(1, static_cast<int>(le32(file.bytes, 24)));
  const std::uint8_t* b = file.bytes.data();
  file.samples.resize((file.bytes.size() - 44) / 2);
  for (std::size_t k = 0; k < file.samples.size(); ++k)
    file.samples[k] = static_cast<std::int16_t>(b[44 + 2 * k] | (b[45 + 2 * k] << 8));
  return file;
}

void expectPcmHeader(const std::vector<std::uint8_t>& b) {
  ASSERT_GT(b.size(), 44u);
  EXPECT_EQ(tag(b, 0), "RIFF");
  EXPECT_EQ(le32(b, 4), b.size() - 8);
  EXPECT_EQ(tag(b, 8), "WAVE");
  EXPECT_EQ(tag(b, 12), "fmt ");
  EXPECT_EQ(le32(b, 16), 16u);
  EXPECT_EQ(le16(b, 20), 1u);  // PCM
  const std::uint32_t channels = le16(b, 22);
  const std::uint32_t rate = le32(b, 24);
  EXPECT_TRUE(channels == 1 || channels == 2);
  EXPECT_TRUE(rate == 22050 || rate == 44100);
  EXPECT_EQ(le32(b, 28), rate * channels * 2);  // bytes per second
  EXPECT_EQ(le16(b, 32), channels * 2);         // bytes per frame
  EXPECT_EQ(le16(b, 34), 16u);
  EXPECT_EQ(tag(b, 36), "data");
  EXPECT_EQ(le32(b, 40), b.size() - 44);
  EXPECT_EQ((b.size() - 44) % (channels * 2), 0u);
}

// Peak near -1 dBFS, never full scale, and no flat tops: a clipped wave sits
// on its extreme value for several samples running.
void expectPeakWithoutClipping(const WavFile& f) {
  int peak = 0;
  for (std::int16_t x : f.samples) peak = std::max(peak, std::abs(static_cast<int>(x)));
  const double peakDb = 20.0 * std::log10(peak / 32768.0);
  EXPECT_LT(peak, 32767);
  EXPECT_GT(peakDb, -2.0);
  EXPECT_LT(peakDb, -0.5);
  int longestRun = 0;
  for (std::size_t c = 0; c < f.channels; ++c) {
    int run = 0;
    for (std::size_t n = c; n < f.samples.size(); n += f.channels) {
      run = std::abs(static_cast<int>(f.samples[n])) >= peak - 2 ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
    }
  }
  EXPECT_LE(longestRun, 3);
}

// Loud enough as a whole, no silent stretch before the final fade, and
// starting and ending at silence so the tracks follow each other cleanly.
void expectSoundThroughoutAndSilentEnds(const WavFile& f) {
  const std::size_t window = static_cast<std::size_t>(f.rate) * 4 * f.channels;
  double total = 0;
  double quietest = 1.0;
  for (std::size_t start = 0; start + window <= f.samples.size(); start += window) {
    double sum = 0;
    for (std::size_t n = start; n < start + window; ++n) {
      const double x = f.samples[n] / 32768.0;
      sum += x * x;
    }
    total += sum;
    // The last whole window may hold the fade and the room's tail.
    if (start + 2 * window <= f.samples.size()) quietest = std::min(quietest, std::sqrt(sum / window));
  }
  EXPECT_GT(std::sqrt(total / f.samples.size()), 0.1);  // above -20 dBFS
  EXPECT_GT(quietest, 0.02);
  ASSERT_FALSE(f.samples.empty());
  EXPECT_EQ(f.samples.front(), 0);
  const std::size_t tail = static_cast<std::size_t>(f.rate / 100) * f.channels;
  int tailPeak = 0;
  for (std::size_t n = f.samples.size() - std::min(tail, f.samples.size()); n < f.samples.size(); ++n)
    tailPeak = std::max(tailPeak, std::abs(static_cast<int>(f.samples[n])));
  EXPECT_LE(tailPeak, 30);
}

// Mean loudness of each twentieth of a second over the first minute.
std::vector<double> contour(const WavFile& f) {
  std::vector<double> out;
  const std::size_t step = static_cast<std::size_t>(f.rate / 20) * f.channels;
  for (std::size_t start = 0; start + step <= f.samples.size() && out.size() < 1200; start += step) {
    double sum = 0;
    for (std::size_t n = start; n < start + step; ++n) sum += std::abs(f.samples[n]);
    out.push_back(sum / step);
  }
  return out;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  double ma = 0, mb = 0;
  for (std::size_t k = 0; k < n; ++k) ma += a[k], mb += b[k];
  ma /= n;
  mb /= n;
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t k = 0; k < n; ++k) {
    ab += (a[k] - ma) * (b[k] - mb);
    aa += (a[k] - ma) * (a[k] - ma);
    bb += (b[k] - mb) * (b[k] - mb);
  }
  return ab / std::sqrt(aa * bb + 1e-12);
}

TEST(Synth, TheBuildWritesSevenDistinctPiecesOfOneToTwoMinutes) {
  ASSERT_EQ(pieceCount(), 7);
  const std::filesystem::path folder = std::filesystem::path(KALVO_GAME_DIR) / "Audio";
  std::vector<WavFile> files;
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    files.push_back(readWav(folder / (std::to_string(i) + ".wav")));
    const WavFile& f = files.back();
    expectPcmHeader(f.bytes);
    // The game's own check, which every tune passes before it is played.
    EXPECT_EQ(tuneProblem({reinterpret_cast<const char*>(f.bytes.data()), f.bytes.size()}), "");
    EXPECT_GE(f.seconds(), 60.0);
    EXPECT_LE(f.seconds(), 120.0);
    expectPeakWithoutClipping(f);
    expectSoundThroughoutAndSilentEnds(f);
  }
  // Different tunes, tempi and instruments give unrelated loudness contours.
  for (std::size_t i = 0; i < files.size(); ++i)
    for (std::size_t j = i + 1; j < files.size(); ++j)
      EXPECT_LT(correlation(contour(files[i]), contour(files[j])), 0.8)
          << "pieces " << i + 1 << " and " << j + 1;
}

TEST(Synth, RendersTheSameBytesEveryTime) {
  for (int piece = 0; piece < pieceCount(); ++piece) {
    const Audio excerpt = renderExcerpt(piece, 3.0);
    EXPECT_EQ(excerpt.samples.size(), static_cast<std::size_t>(3 * kSampleRate)) << piece;
    EXPECT_EQ(encodeWav(excerpt), encodeWav(renderExcerpt(piece, 3.0))) << piece;
  }
}

// One channel: each sample once, in order, rounded to the nearest step and
// kept one step inside full scale; the header counts one channel.
TEST(Synth, WritesEachSampleOnceInOrder) {
  Audio audio;
  audio.samples = {0.0f, 0.5f, -0.25f, 1.5f, -1.5f, 1.0f / 32767.0f};
  const std::vector<std::uint8_t> bytes = encodeWav(audio);
  expectPcmHeader(bytes);
  EXPECT_EQ(le16(bytes, 22), 1u);
  EXPECT_EQ(le32(bytes, 24), static_cast<std::uint32_t>(kSampleRate));
  ASSERT_EQ(bytes.size(), 44u + 2 * audio.samples.size());
  const std::int16_t expected[] = {0, 16384, -8192, 32766, -32766, 1};
  for (std::size_t k = 0; k < audio.samples.size(); ++k)
    EXPECT_EQ(static_cast<std::int16_t>(le16(bytes, 44 + 2 * k)), expected[k]) << k;
}

TEST(Notation, ReadsPitchesAndLengthsAndRejectsAWrongBar) {
  EXPECT_EQ(parsePitch("C4"), 60);
  EXPECT_EQ(parsePitch("A4"), 69);
  EXPECT_EQ(parsePitch("Bb3"), 58);
  EXPECT_EQ(parsePitch("F#5"), 78);

  // A pick-up of one beat, completed by the last bar of two.
  const Phrase phrase = parseNotes("E5e E5e | G5q. E5e E5q | C5h.~ | C5h", 2.0, 3, 0.5f);
  ASSERT_EQ(phrase.notes.size(), 6u);
  EXPECT_DOUBLE_EQ(phrase.notes[2].beat, 3.0);
  EXPECT_DOUBLE_EQ(phrase.notes[2].beats, 1.5);
  EXPECT_EQ(phrase.notes[5].midi, 72);
  EXPECT_DOUBLE_EQ(phrase.notes[5].beats, 5.0);  // tied over the bar line
  EXPECT_DOUBLE_EQ(phrase.endBeat, 11.0);

  EXPECT_THROW(parseNotes("C5q D5q E5q | E5q F5q | G5h.", 0, 3, 0.5f), std::invalid_argument);
  EXPECT_THROW(parseChords("C | Xm7 | G7", 0, 4), std::invalid_argument);
}

}  // namespace
}  // namespace kalvo::synth
