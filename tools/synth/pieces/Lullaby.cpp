// Johannes Brahms's Wiegenlied ("Guten Abend, gut' Nacht", Op. 49 No. 4) in
// C major. The first verse is a music box over a harp; in the second the
// clarinet sings an octave lower with strings, the music box answering at the
// end of each bar. A slow close on a rolled C major chord.

#include "Pieces.h"

namespace kalvo::synth::pieces {
namespace {

// The verse begins with a two-eighth pick-up; its last bar leaves room for
// the next verse's pick-up.
constexpr const char* kVerse =
    "E5e E5e | G5q. E5e E5q | G5h E5e G5e | C6q B5q. A5e | A5q G5q D5e E5e |"
    "F5q D5q D5e E5e | F5h D5e F5e | B5e A5e G5q B5q | C6h C5e C5e |"
    "C6h A5e F5e | G5h E5e C5e | F5q G5q A5q | G5h C5e C5e |"
    "C6h A5e F5e | G5h E5e C5e | F5q E5q D5q | C5h";
constexpr const char* kVerseChords = "C | C | C | G7 | G7 | G7 | G7 | C | F | C | F | C | F | C | G7 | C";

constexpr const char* kIntroChords = "C | C";
constexpr const char* kCodaChords = "C | C";
constexpr const char* kCodaBox = "rq E6q G6q | C7h.";

struct Nursery {
  int musicBox, clarinet, harp, strings;
};

// Harp: a low note on the beat, then a lilting arpeggio.
void harp(Score& s, const Nursery& n, const Progression& p, float level) {
  s.pattern(n.harp, p, "R-----", 0.5, 43, 0.6f * level);
  s.pattern(n.harp, p, ".12321", 0.5, 55, 0.45f * level);
}

}  // namespace

Score lullaby() {
  Score s(3, 72);
  s.room({.feedback = 0.86f, .damping = 0.35f, .wet = 0.32f});
  Nursery n;
  n.musicBox = s.track({.timbre = Timbre::MusicBox, .gain = 0.42f, .reverb = 0.35f, .gate = 0.9f});
  n.clarinet = s.track({.timbre = Timbre::Clarinet, .gain = 0.38f, .reverb = 0.3f, .gate = 0.95f});
  n.harp = s.track({.timbre = Timbre::Harp, .gain = 0.22f, .reverb = 0.3f, .gate = 1.0f});
  n.strings = s.track({.timbre = Timbre::Strings, .gain = 0.2f, .reverb = 0.4f, .gate = 1.0f});

  harp(s, n, s.chords(0, kIntroChords), 0.9f);

  // Verse 1: the music box, its pick-up on the last beat of the intro.
  const double first = s.bar(2);
  harp(s, n, s.chords(first, kVerseChords), 1.0f);
  s.melody(n.musicBox, first - 1, kVerse, 0.7f);

  // Verse 2: clarinet and strings, the music box echoing on each third beat.
  const double second = s.bar(18);
  const Progression verse2 = s.chords(second, kVerseChords);
  harp(s, n, verse2, 0.85f);
  s.pattern(n.strings, verse2, "C--", 1.0, 53, 0.5f);
  s.pattern(n.musicBox, verse2, "....3.", 0.5, 72, 0.35f);
  s.melody(n.clarinet, second - 1, kVerse, 0.6f, -12);

  // Coda: the harp rolls a last chord, the music box climbs to the top C.
  const double coda = s.bar(34);
  const Progression end = s.chords(coda, kCodaChords);
  s.pattern(n.harp, end, "R-----------", 0.5, 43, 0.5f);
  s.pattern(n.harp, end, ".1234-------", 0.5, 55, 0.4f);
  s.pattern(n.strings, end, "C-----", 0.5, 53, 0.45f);
  s.melody(n.musicBox, coda, kCodaBox, 0.5f);
  s.tempo(coda - 6, 72);
  s.tempo(coda + 6, 56);
  return s;
}

}  // namespace kalvo::synth::pieces
