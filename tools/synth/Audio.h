#pragma once
// A rendered piece of music and its encoding as a WAV file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kalvo::synth {

// 22050 Hz keeps the seven files moderate and the rendering fast; nothing in
// the music needs more than its 11 kHz of bandwidth, and a lower rate would
// cut what the harpsichord and the cymbals have above 8 kHz.
inline constexpr int kSampleRate = 22050;

// One channel, in floating point, full scale = 1.0. The players share one
// computer and hear it from around the table, where a stereo image is not
// heard; one channel halves the files. The stereo mix had set the voices
// only a little apart: the difference of its two sides lay 12.6 to 19.9 dB
// below the whole (tools/synth/README.md).
struct Audio {
  int sampleRate = kSampleRate;
  std::vector<float> samples;

  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// RIFF WAVE, PCM 16-bit mono. Every field is written byte by byte in
// little-endian order, so the file is the same on any host.
std::vector<std::uint8_t> encodeWav(const Audio& audio);

// Writes encodeWav(audio) to path; throws std::runtime_error on failure.
void writeWav(const std::filesystem::path& path, const Audio& audio);

}  // namespace kalvo::synth
