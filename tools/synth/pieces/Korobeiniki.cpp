// "Korobeiniki" (The Pedlars), the Russian folk song, arranged for a small
// folk band: two balalaikas (melody with tremolo, and the chords), an
// accordion and a bass. Five verses: plain, with the accordion, a slow and
// quiet one, then two that speed up in the Russian manner to a quick ending.

#include "Pieces.h"

namespace kalvo::synth::pieces {
namespace {

constexpr const char* kVerse =
    "E5q B4e C5e D5q C5e B4e | A4q A4e C5e E5q D5e C5e | B4q. C5e D5q E5q | C5q A4q A4h |"
    "D5q. F5e A5q G5e F5e | E5q. C5e E5q D5e C5e | B4q B4e C5e D5q E5q | C5q A4q A4h";
constexpr const char* kVerseChords = "Am:2 E7:2 | Am | E7 | Am | Dm | C | E7 | Am";

constexpr const char* kIntroChords = "Am | E7";
constexpr const char* kEnding = "B4e C5e D5e E5e G#5e B5e D6e E6e | A5q> A4q> rh";
constexpr const char* kEndingBass = "E2q B2q E2q G#2q | A2q> A1q> rh";
constexpr const char* kEndingStrum =
    "G#3+B3+D4+E4q E4+G#4+B4+D5q G#3+B3+D4+E4q E4+G#4+B4+D5q | A3+C4+E4+A4q> A3+C4+E4+A4q> rh";

struct Band {
  int lead, strum, accordion, bass, tambourine, kick, pad;
};

void oomPah(Score& s, const Band& b, const Progression& p, float level) {
  s.pattern(b.bass, p, "R.F.", 1.0, 40, 0.7f * level);
  s.pattern(b.strum, p, ".C.C", 1.0, 57, 0.55f * level);
}

}  // namespace

Score korobeiniki() {
  Score s(4, 104);
  s.room({.feedback = 0.8f, .damping = 0.3f, .wet = 0.2f});
  Band b;
  b.lead = s.track({.timbre = Timbre::Balalaika, .gain = 0.6f, .reverb = 0.2f, .gate = 0.95f});
  b.strum = s.track(
      {.timbre = Timbre::Balalaika, .gain = 0.15f, .reverb = 0.15f, .gate = 0.6f, .strum = 0.012});
  b.accordion = s.track({.timbre = Timbre::Accordion, .gain = 0.8f, .reverb = 0.2f, .gate = 0.95f});
  b.bass = s.track({.timbre = Timbre::Bass, .gain = 0.3f, .reverb = 0.1f, .gate = 0.7f});
  b.tambourine = s.track({.timbre = Timbre::Tambourine, .gain = 0.12f, .reverb = 0.1f});
  b.kick = s.track({.timbre = Timbre::Kick, .gain = 0.3f, .reverb = 0.05f});
  b.pad = s.track({.timbre = Timbre::Strings, .gain = 0.25f, .reverb = 0.4f, .gate = 1.0f});

  double beat = 0;
  // Intro: the chord balalaika strums each beat.
  const Progression intro = s.chords(beat, kIntroChords);
  s.pattern(b.strum, intro, "CCCC", 1.0, 57, 0.55f);
  s.pattern(b.bass, intro, "R.F.", 1.0, 40, 0.7f);
  beat = s.bar(2);

  // Verse 1: the balalaika alone on the tune.
  oomPah(s, b, s.chords(beat, kVerseChords), 1.0f);
  beat = s.melody(b.lead, beat, kVerse, 0.8f);

  // Verse 2: the accordion takes the tune, the balalaika picks the chords
  // in running eighths below it.
  const Progression second = s.chords(beat, kVerseChords);
  s.pattern(b.bass, second, "R.F.", 1.0, 40, 0.7f);
  s.pattern(b.lead, second, "1 3 2 3 1 3 2 3", 0.5, 57, 0.45f);
  beat = s.melody(b.accordion, beat, kVerse, 0.75f);

  // Verse 3: slow and quiet, accordion over held strings.
  s.tempoJump(beat, 80);
  const Progression slow = s.chords(beat, kVerseChords);
  s.pattern(b.pad, slow, "C---", 1.0, 55, 0.5f);
  s.pattern(b.bass, slow, "R---", 1.0, 40, 0.5f);
  s.pattern(b.strum, slow, "1 2 3 2 1 2 3 2", 0.5, 57, 0.35f);
  beat = s.melody(b.accordion, beat, kVerse, 0.55f);

  // Verses 4 and 5: everybody, faster and faster.
  s.tempoJump(beat, 110);
  for (int verse = 0; verse < 2; ++verse) {
    const Progression fast = s.chords(beat, kVerseChords);
    oomPah(s, b, fast, 1.05f);
    s.drums(b.tambourine, beat, fast.endBeat, verse == 0 ? ". x . x" : "o x o x", 0.5, 0.6f);
    s.drums(b.kick, beat, fast.endBeat, "x . x .", 1.0, 0.55f);
    s.melody(b.accordion, beat, kVerse, 0.6f, -12);
    beat = s.melody(b.lead, beat, kVerse, 0.85f);
    s.tempo(beat, verse == 0 ? 138 : 160);
  }

  // A run up the dominant and two hits.
  s.melody(b.lead, beat, kEnding, 0.9f);
  s.melody(b.bass, beat, kEndingBass, 0.75f);
  s.melody(b.strum, beat, kEndingStrum, 0.6f);
  s.drums(b.tambourine, beat, beat + 6, "x x x x X X", 1.0, 0.6f);
  s.drums(b.kick, beat + 4, beat + 6, "x x", 1.0, 0.7f);
  return s;
}

}  // namespace kalvo::synth::pieces
