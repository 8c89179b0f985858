// Parsers of the note and chord strings described in Notation.h.

#include "Notation.h"

#include <cmath>
#include <stdexcept>

namespace kalvo::synth {
namespace {

// Every parse error in this file ends here. It always throws std::invalid_argument with a message
// of the form "what in bar N at 'token'", so callers only need to catch one exception type.
[[noreturn]] void fail(const std::string& what, int bar, std::string_view token) {
  throw std::invalid_argument(what + " in bar " + std::to_string(bar) + " at '" + std::string(token) + "'");
}

// Splits on whitespace and commas, keeping '|' as a token of its own.
std::vector<std::string_view> tokens(std::string_view text) {
  // The returned views point into text, so text must outlive them. A bar line glued to notes still
  // splits off: "C4q|D4q" gives "C4q", "|", "D4q".
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') {
      ++i;
    } else if (c == '|') {
      out.push_back(text.substr(i, 1));
      ++i;
    } else {
      std::size_t j = i;
      while (j < text.size() && std::string_view(" \t\n\r,|").find(text[j]) == std::string_view::npos) ++j;
      out.push_back(text.substr(i, j - i));
      i = j;
    }
  }
  return out;
}

// Only upper-case letters name pitches; anything else gives -1, which readPitchClass turns into
// its -100 failure.
int pitchClass(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

// Reads a letter and its accidentals from the front of text; returns the
// pitch class (possibly outside 0..11) and advances pos, or -100 on failure.
int readPitchClass(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return -100;
  int pc = pitchClass(text[pos]);
  if (pc < 0) return -100;
  ++pos;
  // Accidentals stack and are not wrapped here: "Cb" gives -1, "B#" gives 12 and "Ebb" gives 2.
  while (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
    pc += text[pos] == '#' ? 1 : -1;
    ++pos;
  }
  return pc;
}

// Reads one pitch ("C#4") from the front of text; returns -1 on failure.
int readPitch(std::string_view text, std::size_t& pos) {
  const int pc = readPitchClass(text, pos);
  if (pc == -100) return -1;
  if (pos >= text.size() || text[pos] < '0' || text[pos] > '8') return -1;
  const int octave = text[pos] - '0';
  ++pos;
  // MIDI number, with C4 = 12 * 5 + 0 = 60. Only a single octave digit 0..8 is read, and "Cb4"
  // yields 59, the same as B3.
  return 12 * (octave + 1) + pc;
}

// Reads the length letters; returns beats or a negative number on failure.
double readLength(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return -1;
  double beats = 0;
  switch (text[pos]) {
    case 'w':
      beats = 4;
      break;
    case 'h':
      beats = 2;
      break;
    case 'q':
      beats = 1;
      break;
    case 'e':
      beats = 0.5;
      break;
    case 's':
      beats = 0.25;
      break;
    case 't':
      beats = 0.125;
      break;
    default:
      return -1;
  }
  ++pos;
  // Each dot adds half of what the previous one added: "q." = 1.5 and "q.." = 1.75. A trailing '3'
  // then takes two thirds of that, so "e3" = 1/3 beat.
  double dot = beats / 2;
  while (pos < text.size() && text[pos] == '.') {
    beats += dot;
    dot /= 2;
    ++pos;
  }
  if (pos < text.size() && text[pos] == '3') {
    beats *= 2.0 / 3.0;
    ++pos;
  }
  return beats;
}

// The tolerance absorbs rounding from triplets: three "e3" sum to about 1, not exactly 1.
bool nearlyEqual(double a, double b) { return std::fabs(a - b) < 1e-6; }

// Checks a finished bar: full between two bar lines, never overfull.
void checkBar(double length, int beatsPerBar, bool closed, bool first, int bar, std::string_view token) {
  // An overfull bar always fails. Only a bar closed by '|' that is not the first must be exactly
  // full. This lets the opening bar be a pick-up and lets the final, unclosed bar be short.
  if (length > beatsPerBar + 1e-6) fail("overfull bar (" + std::to_string(length) + " beats)", bar, token);
  if (closed && !first && !nearlyEqual(length, beatsPerBar))
    fail("bar of " + std::to_string(length) + " beats", bar, token);
}

struct ChordQuality {
  const char* suffix;
  std::vector<int> intervals;
};

// Intervals are semitones above the root, some above the octave (14 = ninth). A suffix must equal
// the whole text between the root and any slash.
const std::vector<ChordQuality>& qualities() {
  // Longest suffixes first so that "maj7" is not read as "m" + "aj7".
  static const std::vector<ChordQuality> table = {
      {"maj7", {0, 4, 7, 11}},     {"m7b5", {0, 3, 6, 10}},   {"dim7", {0, 3, 6, 9}},   {"sus4", {0, 5, 7}},
      {"maj9", {0, 4, 7, 11, 14}}, {"aug", {0, 4, 8}},        {"dim", {0, 3, 6}},       {"m7", {0, 3, 7, 10}},
      {"m6", {0, 3, 7, 9}},        {"m9", {0, 3, 7, 10, 14}}, {"9", {0, 4, 7, 10, 14}}, {"7", {0, 4, 7, 10}},
      {"6", {0, 4, 7, 9}},         {"m", {0, 3, 7}},          {"", {0, 4, 7}},
  };
  return table;
}

// C++ % keeps the sign of the dividend, so -1 % 12 is -1. Adding 12 and taking % again maps "Cb"
// (-1) to 11.
int wrap12(int pc) { return ((pc % 12) + 12) % 12; }

// Example: "Am7/G" reads root 9, suffix "m7" and bass 7. Without a slash, the bass equals the
// root.
Chord parseChordName(std::string_view name, int bar) {
  std::size_t pos = 0;
  const int root = readPitchClass(name, pos);
  if (root == -100) fail("unknown chord root", bar, name);
  std::string_view rest = name.substr(pos);
  std::string_view slash;
  if (const std::size_t s = rest.find('/'); s != std::string_view::npos) {
    slash = rest.substr(s + 1);
    rest = rest.substr(0, s);
  }
  Chord chord;
  chord.root = wrap12(root);
  chord.bass = chord.root;
  bool known = false;
  for (const ChordQuality& q : qualities()) {
    if (rest == q.suffix) {
      chord.intervals = q.intervals;
      known = true;
      break;
    }
  }
  if (!known) fail("unknown chord quality", bar, name);
  if (!slash.empty()) {
    std::size_t bpos = 0;
    const int bass = readPitchClass(slash, bpos);
    // The slash part must be a bare pitch class with nothing after it, for example no octave
    // digit.
    if (bass == -100 || bpos != slash.size()) fail("unknown bass note", bar, name);
    chord.bass = wrap12(bass);
  }
  return chord;
}

}  // namespace

int parsePitch(std::string_view text) {
  std::size_t pos = 0;
  const int midi = readPitch(text, pos);
  // The whole string must be consumed, so "C#4x" or "C#" throws.
  if (midi < 0 || pos != text.size()) throw std::invalid_argument("bad pitch '" + std::string(text) + "'");
  return midi;
}

Phrase parseNotes(std::string_view text, double startBeat, int beatsPerBar, float velocity) {
  Phrase phrase;
  double beat = startBeat;
  double barLength = 0;
  int bar = 1;
  bool firstBar = true;
  // Indices into phrase.notes of notes opened with '~'. The next token must repeat the same
  // pitches in the same order, and it lengthens those notes instead of adding new ones.
  std::vector<std::size_t> tied;  // indices of notes still held by a '~'
  std::string_view last;

  for (std::string_view token : tokens(text)) {
    last = token;
    if (token == "|") {
      checkBar(barLength, beatsPerBar, true, firstBar, bar, token);
      firstBar = false;
      barLength = 0;
      ++bar;
      continue;
    }
    std::size_t pos = 0;
    std::vector<int> pitches;
    // Tokens are never empty, so token[0] is safe. A rest contributes only its length.
    if (token[0] == 'r') {
      pos = 1;
    } else {
      for (;;) {
        const int midi = readPitch(token, pos);
        if (midi < 0) fail("bad pitch", bar, token);
        pitches.push_back(midi);
        // '+' joins simultaneous pitches, as in "C4+E4+G4q". Each pitch gets its position in the
        // token as its order.
        if (pos < token.size() && token[pos] == '+') {
          ++pos;
          continue;
        }
        break;
      }
    }
    const double length = readLength(token, pos);
    if (length <= 0) fail("bad length", bar, token);
    bool accent = false, staccato = false, tie = false;
    // Marks follow the length, in any order, and repeats are harmless. Any other character fails.
    for (; pos < token.size(); ++pos) {
      switch (token[pos]) {
        case '>':
          accent = true;
          break;
        case '\'':
          staccato = true;
          break;
        case '~':
          tie = true;
          break;
        default:
          fail("bad mark", bar, token);
      }
    }

    if (!tied.empty()) {
      // A tie continues the very same pitches; anything else is a slip.
      if (tied.size() != pitches.size()) fail("tie to different notes", bar, token);
      for (std::size_t k = 0; k < tied.size(); ++k) {
        Note& held = phrase.notes[tied[k]];
        if (held.midi != pitches[k]) fail("tie to a different pitch", bar, token);
        // The continuation adds its length and replaces the staccato flag. An accent on it is
        // ignored, and another '~' keeps the chain open.
        held.beats += length;
        held.staccato = staccato;
      }
      if (!tie) tied.clear();
    } else {
      for (std::size_t k = 0; k < pitches.size(); ++k) {
        const int midi = pitches[k];
        Note note;
        note.order = static_cast<int>(k);
        note.beat = beat;
        note.beats = length;
        note.midi = midi;
        // Velocity is not clamped here: 0.8 accented becomes 1.0, and 0.9 accented becomes 1.125.
        note.velocity = velocity * (accent ? 1.25f : 1.0f);
        note.staccato = staccato;
        if (tie) tied.push_back(phrase.notes.size());
        phrase.notes.push_back(note);
      }
      // A rest with '~' fails here, after the empty pitch list has opened nothing.
      if (tie && pitches.empty()) fail("tied rest", bar, token);
    }
    beat += length;
    barLength += length;
    // Overfill is checked at each token, so the message names the token that broke the bar, not
    // the bar line.
    if (barLength > beatsPerBar + 1e-6) fail("overfull bar", bar, token);
  }
  if (!tied.empty()) fail("tie at the end", bar, last);
  checkBar(barLength, beatsPerBar, false, firstBar, bar, last);
  // A pick-up and the last bar together make one bar: the phrase always
  // covers whole bars, so the next one starts on a bar line.
  const double bars = (beat - startBeat) / beatsPerBar;
  // Example in 4/4: a 1-beat pick-up plus a 3-beat last bar add 4 beats to the whole bars, so the
  // phrase still ends on a bar line.
  if (!nearlyEqual(bars, std::round(bars))) fail("phrase not ending on a bar line", bar, last);
  phrase.endBeat = beat;
  return phrase;
}

Progression parseChords(std::string_view text, double startBeat, int beatsPerBar) {
  Progression progression;
  double beat = startBeat;
  int bar = 1;
  std::vector<std::string_view> current;
  std::vector<Chord> previousBar;

  // This runs at each '|' and once at the end. An empty bar, as between two '|' or after a
  // trailing '|', is skipped and does not advance the bar count.
  auto finishBar = [&]() {
    if (current.empty()) return;
    std::vector<Chord> barChords;
    // '%' must stand alone in its bar. It copies the previous bar's chords with their lengths.
    if (current.size() == 1 && current[0] == "%") {
      if (previousBar.empty()) fail("'%' without a bar before", bar, current[0]);
      barChords = previousBar;
    } else {
      double fixed = 0;
      int open = 0;
      for (std::string_view token : current) {
        Chord chord;
        const std::size_t colon = token.find(':');
        chord = parseChordName(token.substr(0, colon), bar);
        if (colon != std::string_view::npos) {
          // "C:2" fixes the chord at 2 beats. A non-numeric length makes std::stod throw its own
          // exception, not the one from fail.
          chord.beats = std::stod(std::string(token.substr(colon + 1)));
          fixed += chord.beats;
        } else {
          chord.beats = -1;
          ++open;
        }
        barChords.push_back(chord);
      }
      if (fixed > beatsPerBar + 1e-6 || (open == 0 && !nearlyEqual(fixed, beatsPerBar)))
        fail("chord lengths do not fill the bar", bar, current[0]);
      // Unlengthed chords share what is left equally: in 4/4, "C:1 F G" gives F and G 1.5 beats
      // each.
      for (Chord& chord : barChords)
        if (chord.beats < 0) chord.beats = (beatsPerBar - fixed) / open;
    }
    // Each chord is taken by value, so the beat set here stays off previousBar and a '%' repeat
    // gets fresh beats.
    for (Chord chord : barChords) {
      chord.beat = beat;
      beat += chord.beats;
      progression.chords.push_back(chord);
    }
    previousBar = barChords;
    current.clear();
    ++bar;
  };

  for (std::string_view token : tokens(text)) {
    if (token == "|") {
      finishBar();
    } else {
      current.push_back(token);
    }
  }
  finishBar();
  progression.endBeat = beat;
  return progression;
}

const Chord& chordAt(const std::vector<Chord>& chords, double beat) {
  if (chords.empty()) throw std::invalid_argument("no chords");
  const Chord* found = &chords.front();
  // The scan assumes chords are sorted by beat, as parseChords builds them. It returns the last
  // chord starting at or before beat (within 1e-9), and the first chord for any earlier beat.
  for (const Chord& chord : chords) {
    if (chord.beat <= beat + 1e-9)
      found = &chord;
    else
      break;
  }
  return *found;
}

}  // namespace kalvo::synth
