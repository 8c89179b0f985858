#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace kalvo::synth {
namespace {

class Comb {
 public:
  explicit Comb(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  float process(float input, float feedback, float damping) {
    const float out = buffer_[index_];
    store_ = out * (1.0f - damping) + store_ * damping;
    buffer_[index_] = input + store_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return out;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float store_ = 0;
};

class AllPass {
 public:
  explicit AllPass(int length) : buffer_(static_cast<std::size_t>(length), 0.0f) {}
  float process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

// Mutually prime delays (in samples at 22050 Hz) so the echoes do not pile
// up on the same instants and ring.
const int kCombLengths[] = {558, 594, 638, 678, 711, 745, 778, 808};
const int kAllPassLengths[] = {278, 220, 170, 112};

constexpr float kTargetRms = 0.2f;  // -14 dBFS

float peakOf(const Audio& audio) {
  float peak = 0;
  for (float x : audio.samples) peak = std::max(peak, std::fabs(x));
  return peak;
}

// The gain that keeps the sound under the ceiling, held steady over a
// couple of milliseconds around each peak (so the wave keeps its shape
// instead of growing a flat top), reached by a short ramp down before the
// peak and left by a slower ramp back up after it.
std::vector<float> limiterGain(const Audio& audio, float drive) {
  const std::size_t frames = audio.samples.size();
  std::vector<float> need(frames);
  for (std::size_t n = 0; n < frames; ++n) {
    const float level = drive * std::fabs(audio.samples[n]);
    need[n] = level > kPeakLevel ? kPeakLevel / level : 1.0f;
  }
  // Minimum over [n - hold, n + hold], a monotonic queue keeping it O(frames).
  const std::size_t hold = static_cast<std::size_t>(0.002 * audio.sampleRate);
  std::vector<float> gain(frames);
  std::deque<std::size_t> window;
  for (std::size_t n = 0; n < frames + hold; ++n) {
    if (n < frames) {
      while (!window.empty() && need[window.back()] >= need[n]) window.pop_back();
      window.push_back(n);
    }
    if (n < hold) continue;
    const std::size_t centre = n - hold;
    while (window.front() + 2 * hold < n) window.pop_front();
    gain[centre] = need[window.front()];
  }
  const float attackStep = 1.0f / (0.003f * static_cast<float>(audio.sampleRate));
  const float releaseStep = 1.0f / (0.15f * static_cast<float>(audio.sampleRate));
  for (std::size_t n = frames - 1; n-- > 0;) gain[n] = std::min(gain[n], gain[n + 1] + attackStep);
  for (std::size_t n = 1; n < frames; ++n) gain[n] = std::min(gain[n], gain[n - 1] + releaseStep);
  return gain;
}

}  // namespace

void addRoom(const std::vector<float>& send, Audio& audio, const RoomSettings& room) {
  std::vector<Comb> combs;
  for (int length : kCombLengths) combs.emplace_back(length);
  std::vector<AllPass> allPasses;
  for (int length : kAllPassLengths) allPasses.emplace_back(length);
  std::vector<float>& out = audio.samples;
  const float inputGain = 0.015f;
  const float outputGain = 3.0f * room.wet;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const float input = inputGain * send[n];
    float sum = 0;
    for (Comb& comb : combs) sum += comb.process(input, room.feedback, room.damping);
    for (AllPass& allPass : allPasses) sum = allPass.process(sum);
    out[n] += outputGain * sum;
  }
}

void finish(Audio& audio, double fadeSeconds) {
  std::vector<float>& x = audio.samples;
  const std::size_t frames = x.size();
  const std::size_t fade = std::min(frames, static_cast<std::size_t>(fadeSeconds * audio.sampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    // i counts back from the last sample, which ends at exactly zero.
    const float g =
        static_cast<float>(0.5 - 0.5 * std::cos(3.141592653589793 * static_cast<double>(i) / fade));
    x[frames - 1 - i] *= g;
  }
  const float peak = peakOf(audio);
  if (peak <= 0) return;
  // Pieces whose peaks stand far above their body (a final accented chord,
  // piano attacks) are driven up to 6 dB harder into the limiter, so that
  // all seven come out at a similar loudness.
  double sum = 0;
  for (float v : x) sum += static_cast<double>(v) * v;
  const float rms = static_cast<float>(std::sqrt(sum / static_cast<double>(frames)));
  const float peakDrive = 0.95f / peak;
  const float loudDrive = rms > 0 ? kTargetRms / rms : peakDrive;
  const float drive = std::clamp(loudDrive, peakDrive, 2.0f * peakDrive);
  const std::vector<float> gain = limiterGain(audio, drive);
  for (std::size_t n = 0; n < frames; ++n) x[n] *= drive * gain[n];
  const float trim = 0.999f * kPeakLevel / peakOf(audio);
  for (float& v : x) v *= trim;
}

}  // namespace kalvo::synth
