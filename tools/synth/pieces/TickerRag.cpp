// "Ticker Rag": an original rag in C major with a trio-like middle part in
// F. The right hand syncopates against a stride left hand (bass on 1 and 3,
// chords on 2 and 4), then the piece ends on the old "shave and a haircut"
// tag (Charles Hale, 1899).

#include "Pieces.h"

namespace kalvo::synth::pieces {
namespace {

constexpr const char* kIntro = "G4e B4e D5e F5e G5q rq | F5e D5e B4e G4e A4e B4e G4q";
constexpr const char* kIntroChords = "G7 | G7";

constexpr const char* kTuneA =
    "C5e E5q G5e C6q A5e G5e | E5e G5q E5e C5q rq | D5e F#5q A5e D6q C6e A5e | F#5e A5q F#5e D5q rq |"
    "B4e D5q G5e B5q A5e G5e | F5e D5e B4e G4e A4e B4e D5e F5e | E5q G5e E5e C5e D5q E5e | D5q. B4e G4q rq |"
    "C5e E5q G5e C6q A5e G5e | E5e G5q Bb5e C6q Bb5e G5e | A5e C6q A5e F5q C5e D5e | Eb5e F#5q A5e C6q A5e F#5e |"
    "G5q. E5e C5e E5q G5e | A5e G5e E5e C#5e E5q A5q | F#5e A5q F#5e F5e D5q B4e";
constexpr const char* kTuneAEnd = "C5q E5q C5q rq";
constexpr const char* kChordsA =
    "C | C | D7 | D7 | G7 | G7 | C | G7 | C | C7 | F | F#dim7 | C/G | A7 | D7 G7";
constexpr const char* kChordsAEnd = "C";

constexpr const char* kTuneB =
    "A5q. G5e F5q C5q | D5e F5q A5e C6h | Bb5q. A5e G5q D5q | Db5e F5q Bb5e Db6h |"
    "C6q. A5e F5q C5q | D5e F#5q A5e C6q A5q | B5q. A5e G5e F5q D5e | C5e E5e G5e Bb5e C6q rq |"
    "A5q. G5e F5q C5q | D5e F5q A5e Eb6h | D6q. C6e Bb5q F5q | D5e F5q Ab5e B5h |"
    "C6q A5e F5e C6q A5e F5e | F#5e A5q D6e C6q A5q | G5e B5q D6e C6e Bb5q G5e | F5q C5q B4e D5e G5e F5e";
constexpr const char* kChordsB =
    "F | F | Bb | Bbm | F/C | D7 | G7 | C7 | F | F7 | Bb | Bdim7 | F/C | D7 | G7 C7 | F G7";

constexpr const char* kTag = "C5q G4e G4e A4q G4q | rq B4q C5q> rq";
// The tag's left hand is written out: it stops with the tune.
constexpr const char* kTagBass = "C3q rq G2q rq | G2q rq C2+C3q rq";
constexpr const char* kTagChords = "rq E4+G4+C5q' rq E4+G4+C5q' | rq F4+G4+B4q' E4+G4+C5q rq";

struct Hands {
  int right, bass, bassOctave, chords, shaker;
};

// The stride left hand under a progression.
void stride(Score& s, const Hands& h, const Progression& p) {
  s.pattern(h.bass, p, "R.F.", 1.0, 36, 0.75f);
  s.pattern(h.bassOctave, p, "R.F.", 1.0, 48, 0.45f);
  s.pattern(h.chords, p, ".C.C", 1.0, 55, 0.55f);
}

}  // namespace

Score tickerRag() {
  Score s(4, 116);
  s.room({.feedback = 0.78f, .damping = 0.35f, .wet = 0.16f});
  Hands h;
  h.right = s.track({.timbre = Timbre::Piano, .gain = 0.55f, .reverb = 0.18f, .gate = 0.9f});
  h.bass = s.track({.timbre = Timbre::Piano, .gain = 0.32f, .reverb = 0.12f, .gate = 0.85f});
  h.bassOctave = s.track({.timbre = Timbre::Piano, .gain = 0.2f, .reverb = 0.12f, .gate = 0.85f});
  h.chords = s.track({.timbre = Timbre::Piano, .gain = 0.2f, .reverb = 0.15f, .gate = 0.55f});
  h.shaker = s.track({.timbre = Timbre::Shaker, .gain = 0.1f, .reverb = 0.05f});

  double beat = 0;
  s.melody(h.right, beat, kIntro);
  stride(s, h, s.chords(beat, kIntroChords));
  beat = s.bar(2);

  // A, B, then A once more leading into the tag.
  for (int part = 0; part < 3; ++part) {
    const bool middle = part == 1;
    const double start = beat;
    if (middle) {
      beat = s.melody(h.right, beat, kTuneB, 0.72f);
      stride(s, h, s.chords(start, kChordsB));
    } else {
      beat = s.melody(h.right, beat, kTuneA, 0.8f);
      stride(s, h, s.chords(start, kChordsA));
      if (part == 0) {
        const double end = beat;
        beat = s.melody(h.right, end, kTuneAEnd, 0.8f);
        stride(s, h, s.chords(end, kChordsAEnd));
      }
    }
    s.drums(h.shaker, start, beat, "o x o x o x o x", 0.5, 0.5f);
  }
  s.melody(h.right, beat, kTag, 0.85f);
  s.melody(h.bass, beat, kTagBass, 0.75f);
  s.melody(h.chords, beat, kTagChords, 0.55f);
  // A small ritardando on the tag.
  s.tempo(beat, 116);
  s.tempo(beat + 8, 100);
  return s;
}

}  // namespace kalvo::synth::pieces
