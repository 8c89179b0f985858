/*
 * Holds the sine table behind sine(), the envelope and the plucked string. Envelope::next() and
 * PluckedString::next() each return one sample per call and keep their position between calls.
 * pluck() queues a noise burst that next() mixes into the loop over the following period.
 */
#include "Dsp.h"

#include <algorithm>

namespace kalvo::synth::dsp {
namespace {

// 4097 entries: the last repeats sin(2π) so that sine() can read entry i + 1 at i = 4095 without
// wrapping.
std::array<float, 4097> buildSine() {
  std::array<float, 4097> table{};
  for (int i = 0; i <= 4096; ++i) table[i] = static_cast<float>(std::sin(kTwoPi * i / 4096.0));
  return table;
}

}  // namespace

const std::array<float, 4097> kSineTable = buildSine();

// Every stage lasts at least one sample, so next() never divides by zero.
Envelope::Envelope(double attack, double decay, double sustain, double gate, double release)
    : attackEnd_(std::max(1, samplesFor(attack))),
      gateEnd_(std::max(1, samplesFor(gate))),
      total_(gateEnd_ + std::max(1, samplesFor(release))),
      sustain_(sustain),
      decayMul_(decayFactor(decay)) {}

float Envelope::next() {
  if (n_ >= gateEnd_) {
    // The step is taken from the level reached when the gate closes, so a linear fall reaches zero
    // exactly at total_.
    if (n_ == gateEnd_) releaseStep_ = level_ / (total_ - gateEnd_);
    level_ = std::max(0.0, level_ - releaseStep_);
    if (n_ + 1 >= total_) level_ = 0;
  } else if (n_ < attackEnd_) {
    level_ = static_cast<double>(n_) / attackEnd_;
  } else {
    level_ = sustain_ + (level_ - sustain_) * decayMul_;
  }
  ++n_;
  return static_cast<float>(level_);
}

PluckedString::PluckedString(double freq, double t60, double brightness) {
  const double period = kSampleRate / freq;
  smooth_ = static_cast<float>(0.5 - 0.45 * std::clamp(brightness, 0.0, 1.0));
  // The smoothing filter's delay at the fundamental (close to smooth_ for low
  // notes, less for high ones); the all-pass supplies the rest of the
  // fraction, kept within 0.1..1.1 where it is well behaved.
  const double w = kTwoPi * freq / kSampleRate;
  const double smoothDelay = std::atan2(smooth_ * std::sin(w), 1.0 - smooth_ + smooth_ * std::cos(w)) / w;
  // Subtracting 0.1 before the floor keeps the fraction within 0.1..1.1. For example, 50.5 samples
  // gives period_ = 50, fraction 0.5 and an all-pass coefficient of 0.333.
  period_ = std::max(2, static_cast<int>(std::floor(period - smoothDelay - 0.1)));
  const double fraction = period - smoothDelay - period_;
  allpass_ = static_cast<float>((1.0 - fraction) / (1.0 + fraction));
  // After freq · t60 passes the loop has fallen by 10⁻³, which is 60 dB. For example, 100 Hz with
  // t60 = 2 s gives 10^(-3/200) ≈ 0.966 per pass.
  gain_ = static_cast<float>(std::pow(10.0, -3.0 / (freq * t60)));
  line_.assign(static_cast<std::size_t>(period_) + 2, 0.0f);
}

void PluckedString::pluck(float amplitude, float tone, Rng& rng, float keep) {
  for (float& x : line_) x *= keep;
  burst_.assign(static_cast<std::size_t>(period_), 0.0f);
  // Two gentle low-pass poles: raw white noise would start every note with
  // a hiss up to the Nyquist frequency.
  const float a = 0.08f + 0.6f * std::clamp(tone, 0.0f, 1.0f);
  float y1 = 0, y2 = 0;
  double mean = 0;
  for (float& x : burst_) {
    y1 += a * (rng.bipolar() - y1);
    y2 += a * (y1 - y2);
    x = y2;
    mean += y2;
  }
  mean /= static_cast<double>(burst_.size());
  // This floor avoids a division by zero when the burst is silent. Dividing by the peak then
  // scales the burst so that its peak equals amplitude.
  float peak = 1e-6f;
  for (float& x : burst_) {
    x -= static_cast<float>(mean);
    peak = std::max(peak, std::fabs(x));
  }
  for (float& x : burst_) x *= amplitude / peak;
  burstPos_ = 0;
}

float PluckedString::next() {
  const std::size_t size = line_.size();
  // i0 is the sample one period back and i1 the one before it. The line holds period_ + 2 samples,
  // so neither index lands on write_.
  const std::size_t i0 = (write_ + size - static_cast<std::size_t>(period_)) % size;
  const std::size_t i1 = (i0 + size - 1) % size;
  const float smoothed = (1.0f - smooth_) * line_[i0] + smooth_ * line_[i1];
  const float ap = allpass_ * smoothed + apIn_ - allpass_ * apOut_;
  apIn_ = smoothed;
  apOut_ = ap;
  float y = gain_ * ap;
  if (burstPos_ < burst_.size()) y += burst_[burstPos_++];
  line_[write_] = y;
  write_ = (write_ + 1) % size;
  return y;
}

}  // namespace kalvo::synth::dsp
