#pragma once
// A rendered piece of music and its encoding as a WAV file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kalvo::synth {

// 22050 Hz keeps the seven files moderate and the rendering fast; nothing in
// the music needs more than its 11 kHz of bandwidth.
inline constexpr int kSampleRate = 22050;

// Stereo samples in floating point, full scale = 1.0.
struct Audio {
  int sampleRate = kSampleRate;
  std::vector<float> left;
  std::vector<float> right;

  double seconds() const { return static_cast<double>(left.size()) / sampleRate; }
};

// RIFF WAVE, PCM 16-bit stereo. Every field is written byte by byte in
// little-endian order, so the file is the same on any host.
std::vector<std::uint8_t> encodeWav(const Audio& audio);

// Writes encodeWav(audio) to path; throws std::runtime_error on failure.
void writeWav(const std::filesystem::path& path, const Audio& audio);

}  // namespace kalvo::synth
