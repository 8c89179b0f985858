// WAV encoding: a 44-byte header (RIFF, a 16-byte fmt chunk, data) followed
// by the 16-bit samples.

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "Audio.h"

namespace kalvo::synth {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Rounds to the nearest step and keeps one step away from full scale in both
// directions, so even a faulty mix can never produce 32767 or -32768.
std::int16_t toPcm(float x) {
  const long v = std::lround(static_cast<double>(x) * 32767.0);
  const long limited = v > 32766 ? 32766 : (v < -32766 ? -32766 : v);
  return static_cast<std::int16_t>(limited);
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Audio& audio) {
  const std::uint32_t channels = 1;
  const std::uint32_t bytesPerSample = 2;
  const std::uint32_t frames = static_cast<std::uint32_t>(audio.samples.size());
  const std::uint32_t dataBytes = frames * channels * bytesPerSample;
  const std::uint32_t rate = static_cast<std::uint32_t>(audio.sampleRate);

  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * channels * bytesPerSample);
  put16(out, channels * bytesPerSample);
  put16(out, 8 * bytesPerSample);
  putTag(out, "data");
  put32(out, dataBytes);
  for (float x : audio.samples) put16(out, static_cast<std::uint16_t>(toPcm(x)));
  return out;
}

void writeWav(const std::filesystem::path& path, const Audio& audio) {
  const std::vector<std::uint8_t> bytes = encodeWav(audio);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace kalvo::synth
