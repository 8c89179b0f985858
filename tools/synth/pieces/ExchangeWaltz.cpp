// "Evening at the Exchange": an original, unhurried waltz in F major. The
// flute sings the tune over oom-pah-pah (bass on one, electric piano on two
// and three); the middle part turns to D minor on the clarinet with strings
// underneath, and the tune comes back with a glockenspiel shadow.

#include "Pieces.h"

namespace kalvo::synth::pieces {
namespace {

constexpr const char* kTuneA =
    "C5h F5q | A5q. G5e F5q | Bb5q. A5e G5q | E5h. |"
    "C6q. B5e A5q | A5h F5q | G5q. F5e D5q | E5h. |"
    "C5h F5q | A5q. Bb5e C6q | D6h Bb5q | Db6q. C6e Bb5q |"
    "A5h C6q | F#5q. G5e A5q | Bb5q. A5e G5q | F5h.";
constexpr const char* kChordsA =
    "F | Dm | Gm | C7 | Am | Dm | G7 | C7 | F | F7/A | Bb | Bbm6 | F/C | D7 | Gm7:2 C7:1 | F";

constexpr const char* kTuneB =
    "D5q E5q F5q | E5h A4q | F5q G5q A5q | G5h D5q |"
    "Bb5q A5q G5q | A5h F5q | G#5q B5q D6q | C#6h. |"
    "D6q C6q A5q | E5h A5q | F5q E5q D5q | F5h D5q |"
    "D5q F5q Bb5q | A5h F5q | Bb5h G5q | E5h.";
constexpr const char* kChordsB =
    "Dm | A7/C# | Dm/C | G/B | Gm/Bb | F/A | E7 | A7 | Dm | A7/C# | Dm/C | G7/B | Bb | F/C | Gm7 | C7";

constexpr const char* kIntroChords = "F | C7 | F | C7";
constexpr const char* kCodaTune = "D5h. | Db5h. | C5h.~ | C5h.";
constexpr const char* kCodaChords = "Bb | Bbm6 | F | F";

struct Band {
  int flute, clarinet, glockenspiel, bass, piano, strings;
};

void oomPahPah(Score& s, const Band& b, const Progression& p) {
  s.pattern(b.bass, p, "R..", 1.0, 41, 0.7f);
  s.pattern(b.piano, p, ".CC", 1.0, 57, 0.5f);
}

}  // namespace

Score exchangeWaltz() {
  Score s(3, 126);
  s.room({.feedback = 0.84f, .damping = 0.3f, .wet = 0.28f});
  Band b;
  b.flute = s.track({.timbre = Timbre::Flute, .gain = 0.5f, .reverb = 0.3f, .gate = 0.97f});
  b.clarinet = s.track({.timbre = Timbre::Clarinet, .gain = 0.48f, .reverb = 0.3f, .gate = 0.95f});
  b.glockenspiel =
      s.track({.timbre = Timbre::Glockenspiel, .gain = 0.13f, .reverb = 0.35f, .gate = 0.6f});
  b.bass = s.track({.timbre = Timbre::Bass, .gain = 0.3f, .reverb = 0.12f, .gate = 0.8f});
  b.piano = s.track({.timbre = Timbre::EPiano, .gain = 0.2f, .reverb = 0.25f, .gate = 0.7f});
  b.strings = s.track({.timbre = Timbre::Strings, .gain = 0.22f, .reverb = 0.35f, .gate = 1.0f});

  double beat = 0;
  oomPahPah(s, b, s.chords(beat, kIntroChords));
  beat = s.bar(4);

  // A on the flute.
  oomPahPah(s, b, s.chords(beat, kChordsA));
  beat = s.melody(b.flute, beat, kTuneA, 0.7f);

  // B in D minor on the clarinet, strings holding the harmony.
  const Progression middle = s.chords(beat, kChordsB);
  oomPahPah(s, b, middle);
  s.pattern(b.strings, middle, "C--", 1.0, 53, 0.5f);
  beat = s.melody(b.clarinet, beat, kTuneB, 0.7f);

  // A again, the glockenspiel an octave above the flute.
  const Progression again = s.chords(beat, kChordsA);
  oomPahPah(s, b, again);
  s.pattern(b.strings, again, "C--", 1.0, 53, 0.4f);
  s.melody(b.glockenspiel, beat, kTuneA, 0.6f, 12);
  beat = s.melody(b.flute, beat, kTuneA, 0.72f);

  // Coda: slower, the flute settling on C over long chords.
  const Progression coda = s.chords(beat, kCodaChords);
  s.pattern(b.bass, coda, "R--", 1.0, 41, 0.6f);
  s.pattern(b.piano, coda, "C--", 1.0, 57, 0.45f);
  s.pattern(b.strings, coda, "C--", 1.0, 53, 0.5f);
  s.melody(b.flute, beat, kCodaTune, 0.6f);
  s.tempo(beat, 126);
  s.tempo(beat + 12, 96);
  return s;
}

}  // namespace kalvo::synth::pieces
