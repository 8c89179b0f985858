// The tonal instruments. Loudness is set so that a note at full velocity
// peaks near 1.0; the arrangement sets the balance between voices.

#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Dsp.h"

namespace kalvo::synth {

using namespace dsp;

namespace {

// ------------------------------------------------------------ wavetables

enum Recipe {
  kFluteWave,
  kClarinetWave,
  kReedWave,
  kHornDark,
  kHornBright,
  kTubaWave,
  kSawWave,
  kBassBright,
  kBassDark,
};

// Amplitude of harmonic h (1 = fundamental) in each recipe.
double harmonic(int recipe, int h) {
  switch (recipe) {
    case kFluteWave: {
      static const double amps[] = {1.0, 0.30, 0.12, 0.05, 0.02};
      return h <= 5 ? amps[h - 1] : 0.0;
    }
    case kClarinetWave:  // odd harmonics strong, even ones faint: hollow
      return h > 11 ? 0.0 : (h % 2 ? 1.0 / std::pow(h, 1.3) : 0.03 / h);
    case kReedWave:  // bright and buzzy, odd harmonics a little stronger
      return h > 18 ? 0.0 : (h % 2 ? 1.0 : 0.7) / std::pow(h, 0.85);
    case kHornDark:
      return h > 6 ? 0.0 : 1.0 / std::pow(h, 2.5);
    case kHornBright:
      return h > 14 ? 0.0 : 1.0 / std::pow(h, 1.1);
    case kTubaWave:
      return h > 7 ? 0.0 : 1.0 / std::pow(h, 1.8);
    case kSawWave:
      return h > 24 ? 0.0 : 1.0 / h;
    case kBassBright:
      return h > 9 ? 0.0 : 1.0 / std::pow(h, 1.6);
    case kBassDark:
      return h == 1 ? 1.0 : (h == 2 ? 0.18 : 0.0);
    default:
      return 0.0;
  }
}

// ------------------------------------------------------------ keyboards

// FM with modulator = carrier frequency gives a harmonic spectrum whose
// brightness follows the index; letting the index fall faster than the
// loudness is what makes it sound struck rather than blown.
void piano(const NoteParams& p, std::vector<float>& out) {
  const double decay = std::clamp(1.5 * std::sqrt(262.0 / p.freq), 0.35, 3.0);
  Envelope env(0.002, decay, 0.0, p.gate, releaseSeconds(Timbre::Piano));
  out.assign(static_cast<std::size_t>(env.length()), 0.0f);
  // Two strings 3 cents apart: the slow beat of an upright piano.
  const std::uint32_t stepA = phaseStep(p.freq * 1.0017);
  const std::uint32_t stepB = phaseStep(p.freq * 0.9983);
  const double soften = std::clamp(std::sqrt(440.0 / p.freq), 0.4, 1.3);
  double index = (0.8 + 1.6 * p.velocity) * soften;
  const double indexFloor = 0.35 * soften;
  const double indexMul = decayFactor(0.25);
  std::uint32_t a = 0, b = 0;
  const float gain = 0.5f * p.velocity;
  for (float& x : out) {
    const double i = indexFloor + index;
    const float sa = sine(a + phaseOffset(i * sine(a)));
    const float sb = sine(b + phaseOffset(i * sine(b)));
    x = gain * env.next() * (sa + sb);
    a += stepA;
    b += stepB;
    index *= indexMul;
  }
}

void electricPiano(const NoteParams& p, std::vector<float>& out) {
  const double decay = std::clamp(2.2 * std::sqrt(262.0 / p.freq), 0.6, 4.0);
  Envelope env(0.003, decay, 0.0, p.gate, releaseSeconds(Timbre::EPiano));
  out.assign(static_cast<std::size_t>(env.length()), 0.0f);
  const std::uint32_t step = phaseStep(p.freq);
  // The tine's bark: a short partial far above the fundamental.
  const bool tine = p.freq * 7.0 < 0.45 * kSampleRate;
  const std::uint32_t tineStep = phaseStep(p.freq * 7.0);
  double index = 0.9 * p.velocity;
  const double indexMul = decayFactor(0.5);
  double bark = 0.25 * p.velocity;
  const double barkMul = decayFactor(0.05);
  std::uint32_t ph = 0, tph = 0;
  for (float& x : out) {
    float s = sine(ph + phaseOffset((0.15 + index) * sine(ph)));
    if (tine) s += static_cast<float>(bark) * sine(tph);
    x = 0.8f * p.velocity * env.next() * s;
    ph += step;
    tph += tineStep;
    index *= indexMul;
    bark *= barkMul;
  }
}

// ------------------------------------------------------------ plucked strings

struct StringSound {
  double t60;
  double brightness;
  float tone;
  float octaveString;    // level of a second string an octave up (harpsichord)
  double tremoloPeriod;  // seconds between restrikes on long notes, 0 = none
  float level;           // a string's energy is soon spent: lift it to match the sustained voices
};

StringSound stringSound(Timbre timbre, const NoteParams& p) {
  const double low = std::sqrt(262.0 / p.freq);
  switch (timbre) {
    case Timbre::Guitar:
      return {std::clamp(2.6 * low, 0.8, 4.0), 0.3, 0.2f + 0.3f * p.velocity, 0.0f, 0.0, 3.0f};
    case Timbre::Harp:
      return {std::clamp(3.5 * low, 1.0, 5.0), 0.3, 0.25f + 0.3f * p.velocity, 0.0f, 0.0, 3.0f};
    case Timbre::Balalaika:
      return {std::clamp(1.6 * low, 0.6, 2.4), 0.7, 0.75f, 0.0f, 0.078, 3.5f};
    case Timbre::Harpsichord:
    default:
      return {std::clamp(3.0 * low, 1.0, 4.0), 0.8, 0.95f, 0.35f, 0.0, 2.2f};
  }
}

void plucked(Timbre timbre, const NoteParams& p, std::vector<float>& out) {
  const StringSound s = stringSound(timbre, p);
  Rng rng(p.seed);
  PluckedString main(p.freq, s.t60, s.brightness);
  PluckedString octave(std::min(p.freq * 2.0, 0.4 * kSampleRate), s.t60 * 0.6, s.brightness);
  // The harpsichord's quill plucks equally hard whatever the touch.
  const float amplitude = timbre == Timbre::Harpsichord ? 0.8f : p.velocity;
  main.pluck(amplitude, s.tone, rng);
  if (s.octaveString > 0) octave.pluck(amplitude * s.octaveString, s.tone, rng);

  // A short ramp in and the release ramp out keep the noise burst click-free.
  Envelope env(0.0015, 1e9, 1.0, p.gate, releaseSeconds(timbre));
  out.assign(static_cast<std::size_t>(env.length()), 0.0f);
  const int tremoloStep = samplesFor(s.tremoloPeriod);
  // Only notes long enough for five strokes are played tremolo, as a player would.
  const bool tremolo = tremoloStep > 0 && p.gate > 5.0 * s.tremoloPeriod;
  const int gateEnd = samplesFor(p.gate);
  int nextStrike = tremoloStep;
  bool upStroke = true;
  // Tremolo: each stroke lifts the level again and adds a little plectrum
  // noise, while the string keeps its vibration (and so its pitch).
  double swell = 1.0;
  const double swellMul = decayFactor(0.035);
  const double swellGlide = 1.0 - decayFactor(0.002);
  double smoothSwell = 1.0;
  for (int n = 0; n < static_cast<int>(out.size()); ++n) {
    if (tremolo && n == nextStrike && n + tremoloStep / 2 < gateEnd) {
      // Down and up strokes alternate, the up stroke a little weaker.
      const float level = amplitude * (upStroke ? 0.16f : 0.22f) * (0.9f + 0.2f * rng.uniform());
      main.pluck(level, s.tone, rng, 0.9f);
      swell = upStroke ? 0.8 : 1.0;
      upStroke = !upStroke;
      nextStrike += tremoloStep;
    }
    float x = main.next();
    if (s.octaveString > 0) x += octave.next();
    // Smoothed over 2 ms so that a stroke is a quick swell, not a step.
    smoothSwell += swellGlide * (swell - smoothSwell);
    const float pulse = tremolo ? static_cast<float>(0.72 + 0.28 * smoothSwell) : 1.0f;
    swell *= swellMul;
    out[static_cast<std::size_t>(n)] = s.level * pulse * env.next() * x;
  }
}

// ------------------------------------------------------------ sustained voices

struct Sustained {
  int wave;
  int brightWave;  // -1: no brightness change
  double attack, decay, sustain;
  std::vector<double> detune;  // cents of each oscillator (reeds, string players)
  double vibratoHz;
  double vibratoDepth;  // fraction of the frequency
  double vibratoDelay;  // seconds before vibrato starts to grow
  float breath;         // level of breath noise
  double lowpassHz;     // 0 = none
  float level;
};

Sustained sustained(Timbre timbre) {
  switch (timbre) {
    case Timbre::Flute:
      return {kFluteWave, -1, 0.06, 0.3, 0.8, {0.0}, 5.2, 0.006, 0.25, 0.05f, 0.0, 0.9f};
    case Timbre::Clarinet:
      return {kClarinetWave, -1, 0.035, 0.25, 0.85, {0.0}, 5.0, 0.003, 0.35, 0.0f, 0.0, 0.75f};
    case Timbre::Accordion:
      return {kReedWave, -1, 0.025, 0.15, 0.9, {0.0, 11.0, -6.0}, 0.0, 0.0, 0.0, 0.0f, 3200.0, 1.3f};
    case Timbre::Horn:
      return {kHornDark, kHornBright, 0.045, 0.3, 0.72, {0.0}, 5.0, 0.004, 0.3, 0.0f, 0.0, 0.85f};
    case Timbre::Tuba:
      return {kTubaWave, -1, 0.025, 0.3, 0.55, {0.0}, 0.0, 0.0, 0.0, 0.0f, 0.0, 0.95f};
    case Timbre::Strings:
      return {kSawWave, -1, 0.35, 0.6, 0.85, {-7.0, 6.0}, 5.5, 0.003, 0.2, 0.0f, 2600.0, 1.4f};
    case Timbre::Bass:
    default:
      return {kBassDark, kBassBright, 0.006, 0.7, 0.3, {0.0}, 0.0, 0.0, 0.0, 0.0f, 0.0, 0.95f};
  }
}

void sustainedVoice(Timbre timbre, const NoteParams& p, std::vector<float>& out, ToneCache& cache) {
  const Sustained s = sustained(timbre);
  Envelope env(s.attack, s.decay, s.sustain, p.gate, releaseSeconds(timbre));
  out.assign(static_cast<std::size_t>(env.length()), 0.0f);

  struct Osc {
    const WaveTable* dark;
    const WaveTable* bright;
    double step;
    std::uint32_t phase;
  };
  std::vector<Osc> oscs;
  Rng rng(p.seed);
  for (double cents : s.detune) {
    const double f = p.freq * std::pow(2.0, cents / 1200.0);
    oscs.push_back({&cache.table(s.wave, f), s.brightWave >= 0 ? &cache.table(s.brightWave, f) : nullptr,
                    f / kSampleRate * kPhasePerCycle, rng.next()});
  }
  const float oscGain = 1.0f / static_cast<float>(oscs.size());
  const std::uint32_t vibStep = phaseStep(s.vibratoHz);
  std::uint32_t vibPhase = 0;
  const double vibGrow = 1.0 / (0.4 * kSampleRate);
  const int vibStart = samplesFor(s.vibratoDelay);
  double vibAmount = 0;
  // Breath: noise through a one-pole band, loudest at the attack.
  float noiseLow = 0, noiseBand = 0;
  const float lpCoef =
      s.lowpassHz > 0 ? static_cast<float>(1.0 - std::exp(-kTwoPi * s.lowpassHz / kSampleRate)) : 1.0f;
  float lp = 0;
  const float gain = s.level * (0.35f + 0.65f * p.velocity);

  for (int n = 0; n < static_cast<int>(out.size()); ++n) {
    const float e = env.next();
    if (s.vibratoDepth > 0 && n > vibStart) vibAmount = std::min(1.0, vibAmount + vibGrow);
    const double bend = 1.0 + s.vibratoDepth * vibAmount * sine(vibPhase);
    vibPhase += vibStep;
    float x = 0;
    // The brighter table fades in with loudness, as in real brass.
    const float w = s.brightWave >= 0 ? std::min(1.0f, e * (0.4f + 0.8f * p.velocity)) : 0.0f;
    for (Osc& o : oscs) {
      float v = lookup(*o.dark, o.phase);
      if (o.bright) v += w * (lookup(*o.bright, o.phase) - v);
      x += v;
      o.phase += static_cast<std::uint32_t>(o.step * bend);
    }
    x *= oscGain;
    if (s.breath > 0) {
      const float noise = rng.bipolar();
      noiseLow += 0.5f * (noise - noiseLow);
      noiseBand += 0.25f * (noiseLow - noiseBand);
      x += s.breath * (noiseLow - noiseBand) *
           (0.5f + 2.0f * std::max(0.0f, 1.0f - static_cast<float>(n) / (0.15f * kSampleRate)));
    }
    lp += lpCoef * (x - lp);
    out[static_cast<std::size_t>(n)] = gain * e * lp;
  }
}

// ------------------------------------------------------------ struck bars

struct Partial {
  double ratio;
  float amp;
  double decay;
};

void struckBar(Timbre timbre, const NoteParams& p, std::vector<float>& out) {
  std::vector<Partial> partials;
  double tremoloHz = 0;
  switch (timbre) {
    case Timbre::MusicBox:
      partials = {{1.0, 1.0f, 1.4}, {2.0, 0.12f, 0.5}, {4.95, 0.18f, 0.12}, {9.6, 0.06f, 0.04}};
      break;
    case Timbre::Glockenspiel:
      partials = {{1.0, 1.0f, 1.5}, {2.76, 0.35f, 0.45}, {5.40, 0.15f, 0.18}, {8.93, 0.06f, 0.08}};
      break;
    case Timbre::Vibraphone:
    default:
      partials = {{1.0, 1.0f, 2.2}, {4.0, 0.22f, 0.5}, {10.0, 0.05f, 0.12}};
      tremoloHz = 5.5;
      break;
  }
  Envelope env(0.0015, 1e9, 1.0, p.gate, releaseSeconds(timbre));
  out.assign(static_cast<std::size_t>(env.length()), 0.0f);
  struct Osc {
    std::uint32_t step, phase = 0;
    double amp, mul;
  };
  std::vector<Osc> oscs;
  for (const Partial& q : partials) {
    if (p.freq * q.ratio > 0.45 * kSampleRate) continue;
    // Higher notes ring shorter, as shorter bars do.
    const double decay = q.decay * std::clamp(std::sqrt(523.0 / p.freq), 0.5, 1.6);
    oscs.push_back({phaseStep(p.freq * q.ratio), 0, q.amp, decayFactor(decay)});
  }
  const std::uint32_t tremStep = phaseStep(tremoloHz);
  std::uint32_t tremPhase = 0;
  for (float& x : out) {
    float s = 0;
    for (Osc& o : oscs) {
      s += static_cast<float>(o.amp) * sine(o.phase);
      o.phase += o.step;
      o.amp *= o.mul;
    }
    if (tremoloHz > 0) {
      s *= 0.8f + 0.2f * sine(tremPhase);
      tremPhase += tremStep;
    }
    x = 0.8f * p.velocity * env.next() * s;
  }
}

}  // namespace

const WaveTable& ToneCache::table(int recipe, double freq) {
  // One table per semitone is close enough: the limit on harmonics only has
  // to keep them under the Nyquist frequency.
  const int key = static_cast<int>(std::lround(12.0 * std::log2(freq / 440.0)));
  auto& slot = tables_[{recipe, key}];
  if (!slot) {
    slot = std::make_unique<WaveTable>();
    const double top = 440.0 * std::pow(2.0, (key + 1) / 12.0);
    std::vector<double> values(2049, 0.0);
    for (int h = 1; h * top < 0.45 * kSampleRate; ++h) {
      const double a = harmonic(recipe, h);
      if (a == 0.0) continue;
      for (int i = 0; i < 2049; ++i)
        values[static_cast<std::size_t>(i)] += a * std::sin(kTwoPi * h * i / 2048.0);
    }
    double peak = 1e-9;
    for (double v : values) peak = std::max(peak, std::fabs(v));
    for (int i = 0; i < 2049; ++i)
      slot->points[static_cast<std::size_t>(i)] =
          static_cast<float>(values[static_cast<std::size_t>(i)] / peak);
  }
  return *slot;
}

bool isPercussion(Timbre timbre) { return timbre >= Timbre::Kick; }

double releaseSeconds(Timbre timbre) {
  switch (timbre) {
    case Timbre::Piano:
      return 0.12;
    case Timbre::EPiano:
      return 0.2;
    case Timbre::Harpsichord:
      return 0.07;
    case Timbre::Guitar:
      return 0.12;
    case Timbre::Harp:
      return 0.6;
    case Timbre::Balalaika:
      return 0.09;
    case Timbre::Flute:
      return 0.15;
    case Timbre::Clarinet:
      return 0.12;
    case Timbre::Accordion:
      return 0.07;
    case Timbre::Horn:
      return 0.12;
    case Timbre::Tuba:
      return 0.1;
    case Timbre::Strings:
      return 0.6;
    case Timbre::Bass:
      return 0.08;
    case Timbre::MusicBox:
      return 1.0;  // no dampers: it rings on
    case Timbre::Glockenspiel:
      return 0.8;
    case Timbre::Vibraphone:
      return 0.35;
    default:
      return 0.0;  // percussion has fixed lengths
  }
}

void renderNote(Timbre timbre, const NoteParams& note, std::vector<float>& out, ToneCache& cache) {
  switch (timbre) {
    case Timbre::Piano:
      piano(note, out);
      break;
    case Timbre::EPiano:
      electricPiano(note, out);
      break;
    case Timbre::Harpsichord:
    case Timbre::Guitar:
    case Timbre::Harp:
    case Timbre::Balalaika:
      plucked(timbre, note, out);
      break;
    case Timbre::Flute:
    case Timbre::Clarinet:
    case Timbre::Accordion:
    case Timbre::Horn:
    case Timbre::Tuba:
    case Timbre::Strings:
    case Timbre::Bass:
      sustainedVoice(timbre, note, out, cache);
      break;
    case Timbre::MusicBox:
    case Timbre::Glockenspiel:
    case Timbre::Vibraphone:
      struckBar(timbre, note, out);
      break;
    default:
      renderPercussion(timbre, note, out);
      break;
  }
}

}  // namespace kalvo::synth
