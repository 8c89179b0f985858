#pragma once
// The written score: melodies as note strings and harmony as chord strings.
//
// Note strings, one token per note, bars separated by '|':
//   "E5q B4e C5e D5q C5e B4e | A4q. r e ..."
//   pitch   C4 = middle C, accidentals # and b (Bb4, F#5), 'r' for a rest,
//           several pitches joined by '+' sound together (C4+E4+G4h)
//   length  w h q e s t (whole .. 32nd), '.' dots it, '3' makes a triplet
//   marks   '>' accent, '\'' staccato, '~' tie into the next token
// Every bar between two bar lines must fill exactly one bar; the first may be
// a shorter pick-up when the last bar completes it, so that a phrase always
// covers whole bars. A wrong bar is reported with its number, which catches
// slips in the writing.
//
// Chord strings, bars separated by '|', the chords of a bar sharing it
// equally unless a length in beats is given after a colon:
//   "C | Am | Dm7 G7 | C/E | F:2 F#dim7:1 | %"     ('%' repeats the bar before)

#include <string>
#include <string_view>
#include <vector>

namespace kalvo::synth {

struct Note {
  double beat = 0;   // start, in beats from the start of the piece
  double beats = 1;  // written length
  int midi = 60;     // 60 = C4
  float velocity = 0.75f;
  bool staccato = false;
  int order = 0;  // position within a strummed chord, lowest first
};

struct Phrase {
  std::vector<Note> notes;
  double endBeat = 0;
};

struct Chord {
  double beat = 0;
  double beats = 4;
  int root = 0;                // pitch class, 0 = C
  int bass = 0;                // pitch class of the lowest note (slash chords)
  std::vector<int> intervals;  // semitones above the root, root included
};

struct Progression {
  std::vector<Chord> chords;
  double endBeat = 0;
};

// "C4" -> 60, "Bb3" -> 58; throws std::invalid_argument.
int parsePitch(std::string_view text);

// Throws std::invalid_argument naming the bar and the token at fault.
Phrase parseNotes(std::string_view text, double startBeat, int beatsPerBar, float velocity);
Progression parseChords(std::string_view text, double startBeat, int beatsPerBar);

// The chord sounding at beat (the last one starting at or before it).
const Chord& chordAt(const std::vector<Chord>& chords, double beat);

}  // namespace kalvo::synth
