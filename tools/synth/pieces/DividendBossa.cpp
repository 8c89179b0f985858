// "Dividend Bossa": an original bossa nova in F major, AABA. Nylon guitar
// and bass keep the two-bar bossa rhythm with a cross-stick on the clave;
// the flute has the A parts, the vibraphone the bridge, both the last A.

#include "Pieces.h"

namespace kalvo::synth::pieces {
namespace {

// Every A section opens with these four bars, sixteen beats, which is why each A's own second half
// is placed at beat + 16.
constexpr const char* kOpening = "re A4q C5e E5h | D5q. C5e A4h | re Bb4q D5e F5h | E5q. D5e Bb4h |";
constexpr const char* kFirstA = "re C5q E5e G5q. E5e | F#5h E5e D5e C5q | D5q. C5e Bb4q G4q | A4h. rq";
constexpr const char* kSecondA = "re C5q E5e A5q. G5e | F#5q. A5e F#5e D5e C5q | D5q. Bb4e G4q E4q | F4w";
constexpr const char* kLastA = "re C5q E5e G5q. E5e | F#5h E5e D5e C5q | D5q. C5e Bb4q G4q | A4w";
// Differs from kChordsA only in its last bar, where C7 follows Fmaj7 to turn back into the
// repeated A; the later A sections end on Fmaj7 alone.
constexpr const char* kChordsFirstA = "Fmaj7 | Dm7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | Fmaj7 C7";
constexpr const char* kChordsA = "Fmaj7 | Dm7 | Gm7 | C7 | Am7 | D7 | Gm7 C7 | Fmaj7";

constexpr const char* kBridge =
    "F5q. D5e A4h | Db5q. F5e G5h | E5q. C5e G4h | F#4q. A4e C5h |"
    "Bb4q. D5e F5h | E5q. G5e Bb5h | A5q G5q F#5q D5q | G5h. E5q";
constexpr const char* kChordsBridge = "Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | Am7 D7 | Gm7 C7";

constexpr const char* kIntroChords = "Fmaj7 | Dm7 | Gm7 | C7";
constexpr const char* kOutro = "rq D5q C5q A4q | rq Db5q C5q Bb4q | A4w~ | A4w";
constexpr const char* kOutroChords = "Bbmaj7 | Bbm6 | Fmaj7 | Fmaj7";

// Track indices as returned by Score::track, filled in before any groove call reads them.
struct Group {
  int flute, vibes, guitar, bass, piano, rim, shaker, kick;
};

// The bossa rhythm section over a progression.
void groove(Score& s, const Group& g, const Progression& p) {
  // The bass and kick patterns have eight half-beat steps, one bar; the guitar and rim have
  // sixteen, two bars. The drums take explicit beats, from the first chord to endBeat, so the
  // progression must hold at least one chord.
  s.pattern(g.bass, p, "R--FR--F", 0.5, 41, 0.7f);
  s.pattern(g.guitar, p, "C-.C-.C- ..C-.C-.", 0.5, 53, 0.5f);
  s.drums(g.rim, p.chords.front().beat, p.endBeat, "x..x..x. ..x..x..", 0.5, 0.5f);
  s.drums(g.shaker, p.chords.front().beat, p.endBeat, "ox", 0.5, 0.5f);
  s.drums(g.kick, p.chords.front().beat, p.endBeat, "x..xx...", 0.5, 0.45f);
}

}  // namespace

Score dividendBossa() {
  Score s(4, 120);
  s.room({.feedback = 0.8f, .damping = 0.35f, .wet = 0.22f});
  Group g;
  g.flute = s.track({.timbre = Timbre::Flute, .gain = 0.42f, .reverb = 0.28f, .gate = 0.95f});
  g.vibes = s.track({.timbre = Timbre::Vibraphone, .gain = 0.5f, .reverb = 0.3f, .gate = 0.95f});
  g.guitar = s.track(
      {.timbre = Timbre::Guitar, .gain = 0.14f, .reverb = 0.2f, .gate = 0.9f, .strum = 0.014});
  g.bass = s.track({.timbre = Timbre::Bass, .gain = 0.3f, .reverb = 0.08f, .gate = 0.85f});
  g.piano = s.track({.timbre = Timbre::EPiano, .gain = 0.15f, .reverb = 0.3f, .gate = 0.98f});
  g.rim = s.track({.timbre = Timbre::Rim, .gain = 0.13f, .reverb = 0.1f});
  g.shaker = s.track({.timbre = Timbre::Shaker, .gain = 0.09f, .reverb = 0.05f});
  g.kick = s.track({.timbre = Timbre::Kick, .gain = 0.22f, .reverb = 0.02f});

  double beat = 0;
  // The intro's four chords fill the first four bars, so the first A starts at bar 4.
  groove(s, g, s.chords(beat, kIntroChords));
  beat = s.bar(4);

  // A, A: flute; the electric piano joins softly the second time.
  groove(s, g, s.chords(beat, kChordsFirstA));
  s.melody(g.flute, beat, kOpening, 0.7f);
  // The end beat of this second half becomes the start of the next A.
  beat = s.melody(g.flute, beat + 16, kFirstA, 0.7f);
  const Progression second = s.chords(beat, kChordsA);
  groove(s, g, second);
  s.pattern(g.piano, second, "C---C---", 0.5, 57, 0.4f);
  s.melody(g.flute, beat, kOpening, 0.72f);
  beat = s.melody(g.flute, beat + 16, kSecondA, 0.72f);

  // B: the vibraphone.
  const Progression bridge = s.chords(beat, kChordsBridge);
  groove(s, g, bridge);
  s.pattern(g.piano, bridge, "C---C---", 0.5, 57, 0.4f);
  beat = s.melody(g.vibes, beat, kBridge, 0.75f);

  // A: flute and vibraphone together.
  groove(s, g, s.chords(beat, kChordsA));
  // Both voices play the same notes at their own levels; their end beats are not used, so the
  // section's 32 beats are added below.
  for (int voice : {g.flute, g.vibes}) {
    const float level = voice == g.flute ? 0.72f : 0.5f;
    s.melody(voice, beat, kOpening, level);
    s.melody(voice, beat + 16, kLastA, level);
  }
  beat += 32;

  // Outro: the vibraphone alone over a slowing groove.
  const Progression outro = s.chords(beat, kOutroChords);
  // The outro patterns spell out all four bars in 32 half-beat steps, with the last two bars held.
  // Rim and shaker stop at beat + 8, after two bars, and the kick drops out.
  s.pattern(g.bass, outro, "R--FR--F R--FR--F R------- R-------", 0.5, 41, 0.6f);
  s.pattern(g.guitar, outro, "C-.C-.C- ..C-.C-. C------- C-------", 0.5, 53, 0.45f);
  s.pattern(g.piano, outro, "C---C---", 0.5, 57, 0.35f);
  s.drums(g.rim, beat, beat + 8, "x..x..x. ..x..x..", 0.5, 0.4f);
  s.drums(g.shaker, beat, beat + 8, "ox", 0.5, 0.4f);
  s.melody(g.vibes, beat, kOutro, 0.65f);
  // The tempo is 120 at the outro's start and 96 sixteen beats later, where its four bars end.
  s.tempo(beat, 120);
  s.tempo(beat + 16, 96);
  return s;
}

}  // namespace kalvo::synth::pieces
