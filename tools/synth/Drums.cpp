// Light percussion: shaped noise bursts and short falling tones. Each sound
// has a fixed length and ends with a short ramp to zero.

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace kalvo::synth::dsp {
namespace {

// Noise with its lows removed: the difference of neighbouring samples.
class BrightNoise {
 public:
  explicit BrightNoise(std::uint32_t seed) : rng_(seed) {}
  float next() {
    const float x = rng_.bipolar();
    const float y = x - previous_;
    previous_ = x;
    return 0.5f * y;
  }

 private:
  Rng rng_;
  float previous_ = 0;
};

// Multiplies the last few milliseconds by a ramp down to exactly zero.
void fadeTail(std::vector<float>& out) {
  const int ramp = std::min<int>(samplesFor(0.005), static_cast<int>(out.size()));
  for (int i = 0; i < ramp; ++i)
    out[out.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / ramp;
  if (!out.empty()) out[0] = 0;
}

void kick(const NoteParams& p, std::vector<float>& out) {
  out.assign(static_cast<std::size_t>(samplesFor(0.4)), 0.0f);
  // The pitch falls from a soft thump to a low boom.
  double sweep = 90.0;
  const double sweepMul = decayFactor(0.03);
  double amp = 1.0;
  const double ampMul = decayFactor(0.16);
  std::uint32_t phase = 0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const float attack = std::min(1.0f, static_cast<float>(n) / samplesFor(0.002));
    out[n] = p.velocity * attack * static_cast<float>(amp) * sine(phase);
    phase += phaseStep(48.0 + sweep);
    sweep *= sweepMul;
    amp *= ampMul;
  }
}

void snare(const NoteParams& p, std::vector<float>& out) {
  out.assign(static_cast<std::size_t>(samplesFor(0.28)), 0.0f);
  BrightNoise noise(p.seed);
  double noiseAmp = 0.7, toneAmp = 0.5;
  const double noiseMul = decayFactor(0.075), toneMul = decayFactor(0.04);
  std::uint32_t phase = 0;
  const std::uint32_t step = phaseStep(185.0);
  float lp = 0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    lp += 0.6f * (noise.next() - lp);  // take the fizz off the top
    const float attack = std::min(1.0f, static_cast<float>(n) / samplesFor(0.001));
    out[n] = p.velocity * attack *
             (static_cast<float>(noiseAmp) * 1.6f * lp + static_cast<float>(toneAmp) * sine(phase));
    phase += step;
    noiseAmp *= noiseMul;
    toneAmp *= toneMul;
  }
}

// Closed hi-hat, shaker and tambourine: the same bright noise with different
// attacks and lengths; the tambourine adds its ringing jingles.
void shakenNoise(Timbre timbre, const NoteParams& p, std::vector<float>& out) {
  double attack = 0.001, decay = 0.03, length = 0.09;
  if (timbre == Timbre::Shaker) attack = 0.012, decay = 0.04, length = 0.12;
  if (timbre == Timbre::Tambourine) attack = 0.002, decay = 0.07, length = 0.32;
  if (timbre == Timbre::Cymbal) attack = 0.003, decay = 0.7, length = 2.4;
  out.assign(static_cast<std::size_t>(samplesFor(length)), 0.0f);
  BrightNoise noise(p.seed);
  const int attackN = std::max(1, samplesFor(attack));
  double amp = 1.0;
  const double mul = decayFactor(decay);
  std::uint32_t j1 = 0, j2 = 0, j3 = 0;
  const std::uint32_t s1 = phaseStep(5210.0), s2 = phaseStep(6870.0), s3 = phaseStep(8030.0);
  float previous = 0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const float rise = std::min(1.0f, static_cast<float>(n) / attackN);
    float x = noise.next();
    if (timbre == Timbre::Cymbal) {
      const float soft = 0.5f * (x + previous);  // a shade darker than the hat
      previous = x;
      x = soft;
    }
    if (timbre == Timbre::Tambourine) {
      x = 0.6f * x + 0.25f * (sine(j1) + sine(j2) + sine(j3));
      j1 += s1;
      j2 += s2;
      j3 += s3;
    }
    out[n] = p.velocity * rise * static_cast<float>(amp) * x;
    if (static_cast<int>(n) >= attackN) amp *= mul;
  }
}

// Cross-stick: two short woody tones and a click.
void rim(const NoteParams& p, std::vector<float>& out) {
  out.assign(static_cast<std::size_t>(samplesFor(0.08)), 0.0f);
  Rng rng(p.seed);
  std::uint32_t a = 0, b = 0;
  const std::uint32_t sa = phaseStep(1650.0), sb = phaseStep(820.0);
  double ampA = 0.6, ampB = 0.6, click = 0.4;
  const double mulA = decayFactor(0.012), mulB = decayFactor(0.025), mulC = decayFactor(0.002);
  for (std::size_t n = 0; n < out.size(); ++n) {
    const float attack = std::min(1.0f, static_cast<float>(n) / samplesFor(0.0007));
    out[n] =
        p.velocity * attack * static_cast<float>(ampA * sine(a) + ampB * sine(b) + click * rng.bipolar());
    a += sa;
    b += sb;
    ampA *= mulA;
    ampB *= mulB;
    click *= mulC;
  }
}

}  // namespace

void renderPercussion(Timbre timbre, const NoteParams& note, std::vector<float>& out) {
  switch (timbre) {
    case Timbre::Kick:
      kick(note, out);
      break;
    case Timbre::Snare:
      snare(note, out);
      break;
    case Timbre::Rim:
      rim(note, out);
      break;
    default:
      shakenNoise(timbre, note, out);
      break;
  }
  fadeTail(out);
}

}  // namespace kalvo::synth::dsp
