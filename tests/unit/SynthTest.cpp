// The music synthesiser: the seven WAV files it writes are read back from a
// temporary folder and checked as a player would see them.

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

namespace kalvo::synth {
namespace {

std::uint32_t le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

struct WavFile {
  std::vector<std::uint8_t> bytes;
  std::vector<std::int16_t> samples;  // interleaved
  int channels = 0;
  int rate = 0;

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double seconds() const { return static_cast<double>(frames()) / rate; }
};

class SynthFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::filesystem::temp_directory_path() / ("kalvo2-synth-" + std::to_string(::getpid()));
    writeAllPieces(folder_);
    for (int i = 1; i <= 7; ++i) {
      WavFile file;
      const std::filesystem::path path = folder_ / (std::to_string(i) + ".wav");
      file.bytes.resize(std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0);
      std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(file.bytes.data()),
                                                 static_cast<std::streamsize>(file.bytes.size()));
      if (file.bytes.size() >= 44) {
        file.channels = static_cast<int>(le16(file.bytes, 22));
        file.rate = static_cast<int>(le32(file.bytes, 24));
        const std::uint8_t* b = file.bytes.data();
        file.samples.resize((file.bytes.size() - 44) / 2);
        for (std::size_t k = 0; k < file.samples.size(); ++k)
          file.samples[k] = static_cast<std::int16_t>(b[44 + 2 * k] | (b[45 + 2 * k] << 8));
      }
      files_.push_back(std::move(file));
    }
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(folder_);
    files_.clear();
  }

  static std::filesystem::path folder_;
  static std::vector<WavFile> files_;
};

std::filesystem::path SynthFiles::folder_;
std::vector<WavFile> SynthFiles::files_;

TEST_F(SynthFiles, SevenPiecesWithConsistentPcmHeaders) {
  ASSERT_EQ(pieceCount(), 7);
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const std::vector<std::uint8_t>& b = files_[i].bytes;
    SCOPED_TRACE("piece " + std::to_string(i + 1));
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
}

TEST_F(SynthFiles, EachLastsOneToTwoMinutes) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    EXPECT_GE(files_[i].seconds(), 60.0) << "piece " << i + 1;
    EXPECT_LE(files_[i].seconds(), 120.0) << "piece " << i + 1;
  }
}

// Peaks near -1 dBFS, never at full scale, and no flat tops: a clipped or
// hard-limited wave sits on the same extreme value for several samples.
TEST_F(SynthFiles, PeaksAtAboutMinusOneDecibelWithoutClipping) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const std::vector<std::int16_t>& s = files_[i].samples;
    int peak = 0;
    for (std::int16_t x : s) peak = std::max(peak, std::abs(static_cast<int>(x)));
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    EXPECT_LT(peak, 32767) << "piece " << i + 1;
    EXPECT_GT(peakDb, -2.0) << "piece " << i + 1;
    EXPECT_LT(peakDb, -0.5) << "piece " << i + 1;

    const std::size_t channels = static_cast<std::size_t>(files_[i].channels);
    int longestRun = 0;
    for (std::size_t c = 0; c < channels; ++c) {
      int run = 0;
      for (std::size_t n = c; n < s.size(); n += channels) {
        run = std::abs(static_cast<int>(s[n])) >= peak - 2 ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
      }
    }
    EXPECT_LE(longestRun, 3) << "piece " << i + 1;
  }
}

// Loud enough as a whole, with no silent stretch before the final fade, and
// starting and ending at silence so the tracks follow each other cleanly.
TEST_F(SynthFiles, PlaysThroughoutAndStartsAndEndsSilent) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const WavFile& f = files_[i];
    const std::size_t window = static_cast<std::size_t>(f.rate) * 4 * static_cast<std::size_t>(f.channels);
    double total = 0;
    double quietest = 1.0;
    for (std::size_t start = 0; start + window <= f.samples.size(); start += window) {
      double sum = 0;
      for (std::size_t n = start; n < start + window; ++n) {
        const double x = f.samples[n] / 32768.0;
        sum += x * x;
      }
      total += sum;
      // The last windows hold the fade and the room's tail.
      if (start + 2 * window <= f.samples.size()) quietest = std::min(quietest, std::sqrt(sum / window));
    }
    EXPECT_GT(std::sqrt(total / f.samples.size()), 0.1) << "piece " << i + 1;  // above -20 dBFS
    EXPECT_GT(quietest, 0.02) << "piece " << i + 1;

    EXPECT_EQ(f.samples.front(), 0) << "piece " << i + 1;
    const std::size_t tail = static_cast<std::size_t>(f.rate / 100) * static_cast<std::size_t>(f.channels);
    for (std::size_t n = f.samples.size() - tail; n < f.samples.size(); ++n)
      ASSERT_LE(std::abs(f.samples[n]), 30) << "piece " << i + 1 << " does not end in silence";
  }
}

// Pieces are told apart by their loudness contour over the first minute:
// different tunes, tempi and instruments give unrelated contours.
TEST_F(SynthFiles, PiecesDifferFromOneAnother) {
  std::vector<std::vector<double>> contours;
  for (const WavFile& f : files_) {
    std::vector<double> contour;
    const std::size_t step = static_cast<std::size_t>(f.rate / 20) * static_cast<std::size_t>(f.channels);
    for (std::size_t start = 0; start + step <= std::min(f.samples.size(), 60 * 20 * step); start += step) {
      double sum = 0;
      for (std::size_t n = start; n < start + step; ++n) sum += std::abs(f.samples[n]);
      contour.push_back(sum / step);
    }
    contours.push_back(contour);
  }
  auto correlation = [](const std::vector<double>& a, const std::vector<double>& b) {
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
  };
  for (std::size_t i = 0; i < contours.size(); ++i)
    for (std::size_t j = i + 1; j < contours.size(); ++j)
      EXPECT_LT(correlation(contours[i], contours[j]), 0.8) << "pieces " << i + 1 << " and " << j + 1;
}

TEST_F(SynthFiles, RenderingAgainGivesTheSameBytes) {
  const int march = 5;  // the shortest piece
  EXPECT_EQ(encodeWav(renderPiece(march)), files_[march].bytes);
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
