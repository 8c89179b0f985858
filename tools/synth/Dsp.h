#pragma once
// Small signal-processing parts shared by the instruments: table oscillators,
// a noise generator, the envelope and a plucked string.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Audio.h"
#include "Instruments.h"

namespace kalvo::synth::dsp {

inline constexpr double kTwoPi = 6.283185307179586;
// A 32-bit phase is one cycle, so it wraps around by itself.
inline constexpr double kPhasePerCycle = 4294967296.0;
inline constexpr double kPhasePerRadian = kPhasePerCycle / kTwoPi;

extern const std::array<float, 4097> kSineTable;

inline std::uint32_t phaseStep(double freq) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(freq / kSampleRate * kPhasePerCycle));
}

// Radians to a phase offset, any sign and size (modular conversion).
inline std::uint32_t phaseOffset(double radians) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(radians * kPhasePerRadian));
}

inline float sine(std::uint32_t phase) {
  const std::uint32_t i = phase >> 20;
  const float frac = static_cast<float>(phase & 0xFFFFF) * (1.0f / 1048576.0f);
  return kSineTable[i] + frac * (kSineTable[i + 1] - kSineTable[i]);
}

inline float lookup(const WaveTable& table, std::uint32_t phase) {
  const std::uint32_t i = phase >> 21;
  const float frac = static_cast<float>(phase & 0x1FFFFF) * (1.0f / 2097152.0f);
  return table.points[i] + frac * (table.points[i + 1] - table.points[i]);
}

inline int samplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<int>(seconds * kSampleRate + 0.5);
}

// Per-sample factor of an exponential decay with the given time constant.
inline double decayFactor(double seconds) { return std::exp(-1.0 / (seconds * kSampleRate)); }

// xorshift32: tiny, fast and the same everywhere.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float bipolar() { return static_cast<float>(next()) * (2.0f / 4294967296.0f) - 1.0f; }
  float uniform() { return static_cast<float>(next()) * (1.0f / 4294967296.0f); }

 private:
  std::uint32_t state_;
};

// Attack rises linearly from zero, decay falls exponentially towards the
// sustain level, and once the gate closes the release falls linearly to
// exactly zero: no note can start or stop with a jump.
class Envelope {
 public:
  Envelope(double attack, double decay, double sustain, double gate, double release);
  int length() const { return total_; }
  float next();

 private:
  int n_ = 0;
  int attackEnd_;
  int gateEnd_;
  int total_;
  double level_ = 0;
  double sustain_;
  double decayMul_;
  double releaseStep_ = 0;
};

// Karplus-Strong string: a delay line one period long whose content is
// smoothed and damped a little on every pass. A first-order all-pass supplies
// the fraction of a sample so that high notes stay in tune at 22 kHz.
class PluckedString {
 public:
  // brightness 0..1 sets how little the loop smooths; t60 is the time for
  // the fundamental to fall by 60 dB.
  PluckedString(double freq, double t60, double brightness);
  // Adds a pluck: a burst of filtered noise one period long. tone 0..1 goes
  // from a soft finger to a sharp plectrum; keep is the part of the old
  // vibration that survives the touch.
  void pluck(float amplitude, float tone, Rng& rng, float keep = 0.0f);
  float next();

 private:
  std::vector<float> line_;
  std::size_t write_ = 0;
  int period_;
  float smooth_;
  float gain_;
  float allpass_;
  float apIn_ = 0, apOut_ = 0;
  std::vector<float> burst_;
  std::size_t burstPos_ = 0;
};

void renderPercussion(Timbre timbre, const NoteParams& note, std::vector<float>& out);

}  // namespace kalvo::synth::dsp
