#pragma once
// The instruments: each renders one note, from its attack to the end of its
// release, into a mono buffer. Every note starts and ends at zero level, so
// notes can be mixed at any place without clicks.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kalvo::synth {

enum class Timbre {
  // keyboards
  Piano,        // FM piano, two strings a little apart (ragtime upright)
  EPiano,       // FM electric piano with a short bell-like attack
  Harpsichord,  // plucked string plus its octave string
  // plucked strings (Karplus-Strong)
  Guitar,
  Harp,
  Balalaika,  // bright, short, with tremolo on long notes
  // sustained voices (wavetables)
  Flute,
  Clarinet,   // soft square-like lead
  Accordion,  // three reeds slightly apart
  Horn,       // brass whose brightness follows its loudness
  Tuba,
  Strings,  // slow pad
  Bass,     // round bass with a plucked decay
  // struck bars (additive partials)
  MusicBox,
  Glockenspiel,
  Vibraphone,
  // percussion from noise bursts and short tones (pitch ignored)
  Kick,
  Snare,
  HiHat,
  Shaker,
  Rim,
  Tambourine,
  Cymbal,
};

struct NoteParams {
  double freq = 440;
  float velocity = 0.75f;
  double gate = 0.5;       // seconds from the attack to the release
  std::uint32_t seed = 1;  // for any noise of the note
};

// One cycle of a periodic wave, 2048 points plus a guard point.
struct WaveTable {
  std::array<float, 2049> points{};
};

// Band-limited wavetables per timbre and note, built once per rendering.
class ToneCache {
 public:
  const WaveTable& table(int recipe, double freq);

 private:
  std::map<std::pair<int, int>, std::unique_ptr<WaveTable>> tables_;
};

// Seconds that a note keeps sounding after its gate closes.
double releaseSeconds(Timbre timbre);

// Replaces out with the note, samples at kSampleRate.
void renderNote(Timbre timbre, const NoteParams& note, std::vector<float>& out, ToneCache& cache);

bool isPercussion(Timbre timbre);

}  // namespace kalvo::synth
