// "Brass Bulls": an original march in B-flat for a small wind band, in the
// usual shape: a drum and fanfare intro, a first strain, a second strain in
// F, a gentler trio in E-flat on the horn, and the first strain again with
// everyone and the glockenspiel.

#include "Pieces.h"

namespace kalvo::synth::pieces {
namespace {

constexpr const char* kFanfare = "rh | rh | F4e. F4s A4e. C5s | Eb5q rq";

constexpr const char* kFirstStrain =
    "Bb4q D5e. Bb4s | F5q D5q | C5e. D5s Eb5e. C5s | D5q Bb4q |"
    "D5e. Eb5s F5e. G5s | G5q Eb5q | F5e. Eb5s C5e. A4s | Bb4q rq |"
    "Bb4q D5e. Bb4s | F5q Bb5q | G5e. F5s Eb5e. G5s | Bb5q G5q |"
    "F5e. G5s F5e. D5s | Eb5q C5q | D5e F5e C5e A4e | Bb4q rq";
constexpr const char* kFirstChords =
    "Bb | Bb | F7 | Bb | Bb | Eb | F7 | Bb | Bb | Bb | Eb | Eb | Bb/F | F7 | Bb F7 | Bb";

constexpr const char* kSecondStrain =
    "A4e C5e F5e C5e | A5q F5q | G5e E5e C5e E5e | F5q C5q |"
    "A4e C5e F5e A5e | Bb5q F5q | G5e F5e D5e B4e | C5q rq |"
    "A4e C5e F5e C5e | A5q F5q | D5e F5e A5e F5e | B5q G5q |"
    "A5e. G5s F5e. C5s | E5q G5q | C5e Eb5e A5e C6e | F5q rq";
constexpr const char* kSecondChords =
    "F | F | C7 | F | F | Bb | G7 | C7 | F | F | Dm | G7 | F/C | C7 | F7 | Bb7";

constexpr const char* kTrio =
    "G4q. Bb4e | C5h | Bb4q. G4e | Ab4q F4q | G4q. Bb4e | Eb5q C5q | D5q F5q | Eb5h |"
    "G5q. Eb5e | F5q. Ab5e | F5q D5q | Eb5q Bb4q | C5q. Eb5e | Bb5q G5q | Ab5q. F5e | Eb5q C5q";
constexpr const char* kTrioChords =
    "Eb | Ab | Eb | Bb7 | Eb | Ab | Bb7 | Eb | Cm | Fm | Bb7 | Eb | Ab | Eb/Bb | Bb7 | F7";

constexpr const char* kCoda = "G5e Eb5e A5e F5e | Bb5q> rq";
constexpr const char* kCodaChords = "Eb F7 | Bb";
constexpr const char* kCodaBass = "Eb2q F2q | Bb1q> rq";
constexpr const char* kCodaHits = "rq rq | Bb3+D4+F4+Bb4q> rq";

struct Band {
  int clarinet, piccolo, glockenspiel, horn, afterbeat, tuba, snare, bassDrum, cymbal;
};

// Tuba on the beats, horns on the off-beats.
void oomPah(Score& s, const Band& b, const Progression& p, float level) {
  s.pattern(b.tuba, p, "RF", 1.0, 38, 0.75f * level);
  s.pattern(b.afterbeat, p, ".C", 0.5, 58, 0.5f * level);
}

void drums(Score& s, const Band& b, double from, double to, const char* snare, float level) {
  s.drums(b.snare, from, to, snare, 0.25, 0.55f * level);
  s.drums(b.bassDrum, from, to, "x.", 1.0, 0.6f * level);
}

}  // namespace

Score brassBullsMarch() {
  Score s(2, 120);
  s.room({.feedback = 0.8f, .damping = 0.3f, .wet = 0.18f});
  Band b;
  b.clarinet = s.track({.timbre = Timbre::Clarinet, .gain = 0.38f, .reverb = 0.2f, .gate = 0.8f});
  b.piccolo = s.track({.timbre = Timbre::Flute, .gain = 0.18f, .reverb = 0.22f, .gate = 0.75f});
  b.glockenspiel =
      s.track({.timbre = Timbre::Glockenspiel, .gain = 0.16f, .reverb = 0.3f, .gate = 0.5f});
  b.horn = s.track({.timbre = Timbre::Horn, .gain = 0.45f, .reverb = 0.25f, .gate = 0.95f});
  b.afterbeat = s.track({.timbre = Timbre::Horn, .gain = 0.15f, .reverb = 0.15f, .gate = 0.45f});
  b.tuba = s.track({.timbre = Timbre::Tuba, .gain = 0.3f, .reverb = 0.1f, .gate = 0.7f});
  b.snare = s.track({.timbre = Timbre::Snare, .gain = 0.18f, .reverb = 0.1f});
  b.bassDrum = s.track({.timbre = Timbre::Kick, .gain = 0.35f, .reverb = 0.05f});
  b.cymbal = s.track({.timbre = Timbre::Cymbal, .gain = 0.06f, .reverb = 0.15f});

  // Intro: drums alone for two bars, then the band on the dominant.
  drums(s, b, 0, s.bar(2), "X.x.x.xx", 0.9f);
  oomPah(s, b, s.chords(s.bar(2), "F7 | F7"), 1.0f);
  drums(s, b, s.bar(2), s.bar(4), "x..xx.x.", 1.0f);
  s.melody(b.horn, 0, kFanfare, 0.75f);
  double beat = s.bar(4);

  // First strain: clarinet with the piccolo an octave up.
  oomPah(s, b, s.chords(beat, kFirstChords), 1.0f);
  drums(s, b, beat, beat + 32, "x..xx.x.", 1.0f);
  s.drums(b.cymbal, beat, beat + 1, "x", 1.0, 0.6f);
  s.melody(b.piccolo, beat, kFirstStrain, 0.6f, 12);
  beat = s.melody(b.clarinet, beat, kFirstStrain, 0.75f);

  // Second strain in F, crisp, with the glockenspiel.
  oomPah(s, b, s.chords(beat, kSecondChords), 1.0f);
  drums(s, b, beat, beat + 32, "x..xx.x.", 1.0f);
  s.melody(b.glockenspiel, beat, kSecondStrain, 0.6f, 12);
  beat = s.melody(b.clarinet, beat, kSecondStrain, 0.75f);

  // Trio: the horn sings, the drums step back.
  oomPah(s, b, s.chords(beat, kTrioChords), 0.8f);
  drums(s, b, beat, beat + 32, "x...o.o.", 0.7f);
  beat = s.melody(b.horn, beat, kTrio, 0.7f);

  // First strain again with everyone, then the coda.
  oomPah(s, b, s.chords(beat, kFirstChords), 1.05f);
  drums(s, b, beat, beat + 32, "x..xx.x.", 1.1f);
  s.drums(b.cymbal, beat, beat + 1, "x", 1.0, 0.6f);
  s.melody(b.piccolo, beat, kFirstStrain, 0.6f, 12);
  s.melody(b.glockenspiel, beat, kFirstStrain, 0.5f, 12);
  beat = s.melody(b.clarinet, beat, kFirstStrain, 0.8f);

  s.pattern(b.afterbeat, s.chords(beat, kCodaChords), ".C.C", 0.5, 58, 0.5f);
  s.melody(b.clarinet, beat, kCoda, 0.8f);
  s.melody(b.piccolo, beat, kCoda, 0.6f, 12);
  s.melody(b.tuba, beat, kCodaBass, 0.8f);
  s.melody(b.horn, beat, kCodaHits, 0.8f);
  s.drums(b.snare, beat, beat + 2, "xxxxxxxx", 0.25, 0.5f);
  s.drums(b.bassDrum, beat + 2, beat + 3, "X", 1.0, 0.6f);
  s.drums(b.cymbal, beat + 2, beat + 3, "X", 1.0, 0.6f);
  s.tempo(beat, 120);
  s.tempo(beat + 4, 104);
  return s;
}

}  // namespace kalvo::synth::pieces
