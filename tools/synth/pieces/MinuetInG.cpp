// Minuet in G major by Christian Petzold (1677-1733), long known from Anna
// Magdalena Bach's notebook. Each half is played twice: first on the
// harpsichord alone, then with a recorder on the tune and the harpsichord
// filling in the harmony. The bass lines are our own.

#include "Pieces.h"

namespace kalvo::synth::pieces {
namespace {

constexpr const char* kFirstHalf =
    "D5q G4e A4e B4e C5e | D5q G4q G4q | E5q C5e D5e E5e F#5e | G5q G4q G4q |"
    "C5q D5e C5e B4e A4e | B4q C5e B4e A4e G4e | F#4q G4e A4e B4e G4e | A4h. |"
    "D5q G4e A4e B4e C5e | D5q G4q G4q | E5q C5e D5e E5e F#5e | G5q G4q G4q |"
    "C5q D5e C5e B4e A4e | B4q C5e B4e A4e G4e | A4q B4e A4e G4e F#4e | G4h.";
constexpr const char* kFirstBass =
    "G3h A3q | B3h. | C4h. | B3h. | A3h. | G3h. | D4h B3q | C4q D4q D3q |"
    "G3h A3q | B3h. | C4h. | B3q A3q G3q | C4h. | B3h. | C4q D4q D3q | G3h G2q";
constexpr const char* kFirstChords =
    "G | G | C | G | Am | G | D | D7/C:1 D:2 | G | G | C | G | Am | G | D7/C | G";

constexpr const char* kSecondHalf =
    "B5q G5e A5e B5e G5e | A5q D5e E5e F#5e D5e | G5q E5e F#5e G5e D5e | C#5q B4e C#5e A4q |"
    "A4e B4e C#5e D5e E5e F#5e | G5q F#5q E5q | F#5q A4q C#5q | D5h. |"
    "D5q G4e F#4e G4q | E5q G4e F#4e G4q | D5q C5q B4q | A4e G4e F#4e G4e A4q |"
    "D4e E4e F#4e G4e A4e B4e | C5q B4q A4q | B4e D5e G4q F#4q | G4h.";
constexpr const char* kSecondBass =
    "G3h. | F#3h. | E3h. | A3h G3q | F#3h. | E3h. | A3h A2q | D3q D4q C4q |"
    "B3h. | C4h. | B3q A3q G3q | D4h F#3q | G2h. | C3h D3q | D3h. | G2h.";
constexpr const char* kSecondChords =
    "G | D | Em | A:2 A7/G:1 | F#m | Em | D/A:2 A7:1 | D | G | C | G | D | G | C:2 D:1 | G/D:2 D7:1 | G";

struct Consort {
  int right, left, recorder, continuo;
};

// Plays one half twice: harpsichord alone, then recorder and continuo.
double half(Score& s, const Consort& c, double beat, const char* tune, const char* bass, const char* chords) {
  const double second = s.melody(c.right, beat, tune, 0.8f);
  s.melody(c.left, beat, bass, 0.7f);
  const double end = s.melody(c.recorder, second, tune, 0.7f);
  s.melody(c.left, second, bass, 0.7f);
  // The continuo strikes each bar's chord once, with the bass, so that it
  // never rubs against the passing notes of the tune.
  s.pattern(c.continuo, s.chords(second, chords), "C..", 1.0, 55, 0.5f);
  return end;
}

}  // namespace

Score minuetInG() {
  Score s(3, 116);
  s.room({.feedback = 0.82f, .damping = 0.3f, .wet = 0.22f});
  Consort c;
  c.right = s.track({.timbre = Timbre::Harpsichord, .gain = 0.55f, .reverb = 0.2f, .gate = 0.92f});
  c.left = s.track({.timbre = Timbre::Harpsichord, .gain = 0.45f, .reverb = 0.2f, .gate = 0.92f});
  c.recorder = s.track({.timbre = Timbre::Flute, .gain = 0.4f, .reverb = 0.3f, .gate = 0.9f});
  c.continuo = s.track(
      {.timbre = Timbre::Harpsichord, .gain = 0.18f, .reverb = 0.2f, .gate = 0.5f, .strum = 0.015});

  double beat = half(s, c, 0, kFirstHalf, kFirstBass, kFirstChords);
  const double last = half(s, c, beat, kSecondHalf, kSecondBass, kSecondChords);
  // A gentle ritardando over the last two bars.
  s.tempo(last - 6, 116);
  s.tempo(last, 92);
  return s;
}

}  // namespace kalvo::synth::pieces
