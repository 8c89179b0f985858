/*
 * Builds a piece in beats and renders it to mono audio. Tracks collect notes from melody strings,
 * from chord-driven step patterns and from drum steps, and a tempo map of marks with linear ramps
 * between them converts beats to seconds. At render time each note is placed with a seed taken
 * from its track and note index, so its timing and velocity jitter come out the same on every run.
 * Notes are synthesized and summed into a dry buffer and a room send, and then the room and the
 * final fade are applied. Tempo marks must be added in rising beat order.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Dsp.h"

namespace kalvo::synth {
namespace {

constexpr double kLeadIn = 0.05;           // seconds of silence before the first note
constexpr double kTail = 2.5;              // seconds after the last note for the room to die away
constexpr double kFade = 1.8;              // seconds of the final fade, inside the tail
constexpr double kPercussionLength = 2.4;  // longest drum sound (the cymbal)
constexpr float kHalfPower = 0.70710678f;  // the square root of one half

// Hashes a track number and a note index into a seed; the last step turns a zero hash into 1, so
// the seed is never zero.
std::uint32_t mix(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h ? h : 1;
}

// Equal temperament with midi 69 at 440 Hz: midi 60 gives 440 * 2^(-9/12), about 261.63 Hz.
double midiToFreq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Puts a pitch class into the octave window [low, low + 12).
int inWindow(int pitchClass, int low) { return low + (((pitchClass - low) % 12) + 12) % 12; }

// Folds every chord tone into one octave above low, then sorts and drops repeated pitch classes.
// For C major (0, 4, 7) with low 55 this gives 60, 64 and 55, sorted to {55, 60, 64}, so the
// voicing may be an inversion.
std::vector<int> voicing(const Chord& chord, int low) {
  std::vector<int> tones;
  for (int interval : chord.intervals) tones.push_back(inWindow(chord.root + interval, low));
  std::sort(tones.begin(), tones.end());
  tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
  return tones;
}

}  // namespace

// Starts the tempo map with one mark at beat 0, so tempo_ is never empty and back() in tempo() is
// always valid.
Score::Score(int beatsPerBar, double bpm) : beatsPerBar_(beatsPerBar), tempo_{{0.0, bpm}} {}

void Score::tempo(double beat, double bpm) {
  // Beats must strictly rise, which keeps the divisions by (b.beat - a.beat) in bpmAt and seconds
  // nonzero; a mark at beat 0 is rejected because the constructor already set one there.
  if (beat <= tempo_.back().beat) throw std::invalid_argument("tempo marks must move forward");
  tempo_.push_back({beat, bpm});
}

void Score::tempoJump(double beat, double bpm) {
  // Pins the tempo in force a thousandth of a beat before the jump, so the ramp from the previous
  // mark ends there and the change takes only that sliver. The previous mark must lie before beat
  // - 1e-3.
  tempo(beat - 1e-3, bpmAt(beat - 1e-3));
  tempo(beat, bpm);
}

// Interpolates linearly between the marks on either side of beat and holds the last bpm after the
// last mark; with marks (0, 120) and (8, 104), beat 4 gives 112.
double Score::bpmAt(double beat) const {
  for (std::size_t i = 0; i + 1 < tempo_.size(); ++i) {
    const TempoMark& a = tempo_[i];
    const TempoMark& b = tempo_[i + 1];
    if (beat < b.beat) return a.bpm + (b.bpm - a.bpm) * (beat - a.beat) / (b.beat - a.beat);
  }
  return tempo_.back().bpm;
}

// The returned index is the handle that melody, add, pattern and drums take.
int Score::track(const Voice& voice) {
  tracks_.push_back({voice, {}});
  return static_cast<int>(tracks_.size()) - 1;
}

// Applies the transposition in semitones after parsing and returns the phrase's end beat, so the
// next section can start there.
double Score::melody(int track, double beat, std::string_view notes, float velocity, int transpose) {
  const Phrase phrase = parseNotes(notes, beat, beatsPerBar_, velocity);
  for (Note note : phrase.notes) {
    note.midi += transpose;
    add(track, note);
  }
  return phrase.endBeat;
}

void Score::add(int track, const Note& note) {
  // at() throws std::out_of_range for a track index that does not exist.
  tracks_.at(static_cast<std::size_t>(track)).notes.push_back(note);
}

Progression Score::chords(double beat, std::string_view text) const {
  return parseChords(text, beat, beatsPerBar_);
}

// Strips spaces and bar lines, so step strings can be grouped by eye, and then cycles the
// remaining steps from the first chord's beat up to the progression's end.
void Score::pattern(int track, const Progression& progression, std::string_view steps, double stepBeats,
                    int low, float velocity) {
  std::string clean;
  for (char c : steps)
    if (c != ' ' && c != '|') clean += c;
  if (clean.empty() || progression.chords.empty()) return;
  std::vector<Note>& notes = tracks_.at(static_cast<std::size_t>(track)).notes;
  // Holds indices rather than references, because push_back on notes can reallocate.
  std::vector<std::size_t> sounding;  // notes started by the last step, for '-'
  const double start = progression.chords.front().beat;
  // Rounds the step count, so 32 beats at 0.5 beats per step gives 64 steps.
  const int count = static_cast<int>(std::lround((progression.endBeat - start) / stepBeats));
  for (int k = 0; k < count; ++k) {
    const double beat = start + k * stepBeats;
    const char c = clean[static_cast<std::size_t>(k) % clean.size()];
    if (c == '-') {
      // A hold lengthens every note of the last struck step by one step and keeps doing so over
      // several holds; after a rest, sounding is empty, so the hold adds nothing.
      for (std::size_t i : sounding) notes[i].beats += stepBeats;
      continue;
    }
    sounding.clear();
    if (c == '.') continue;
    // The chord is looked up at each step's own beat, so a pattern follows chord changes inside a
    // bar.
    const Chord& chord = chordAt(progression.chords, beat);
    std::vector<int> pitches;
    switch (c) {
      case 'R':
        pitches = {inWindow(chord.bass, low)};
        break;
      // The chord's own fifth: diminished and augmented chords keep theirs.
      case 'F':
        pitches = {inWindow(chord.root + (chord.intervals.size() > 2 ? chord.intervals[2] : 7), low)};
        break;
      case 'T':
        // at(1) throws when a chord has fewer than two intervals.
        pitches = {inWindow(chord.root + chord.intervals.at(1), low)};
        break;
      case 'O':
        pitches = {inWindow(chord.bass, low) + 12};
        break;
      case 'C':
        pitches = voicing(chord, low);
        break;
      default: {
        if (c < '1' || c > '9') throw std::invalid_argument(std::string("bad pattern step '") + c + "'");
        const std::vector<int> tones = voicing(chord, low);
        const std::size_t i = static_cast<std::size_t>(c - '1');
        // Digits count chord tones upwards and wrap into higher octaves: with three tones, '4' is
        // index 3, which is tones[0] + 12.
        pitches = {tones[i % tones.size()] + 12 * static_cast<int>(i / tones.size())};
      }
    }
    // A light lean on the first beat of each bar.
    const bool downbeat = std::fmod(beat, beatsPerBar_) < 1e-6;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
      Note note;
      note.beat = beat;
      note.beats = stepBeats;
      note.midi = pitches[i];
      note.velocity = velocity * (downbeat ? 1.1f : 1.0f);
      // Each tone's position in the sorted pitches lets the voice's strum delay it by order *
      // strum seconds, lowest first.
      note.order = static_cast<int>(i);
      sounding.push_back(notes.size());
      notes.push_back(note);
    }
  }
}

void Score::drums(int track, double from, double to, std::string_view steps, double stepBeats,
                  float velocity) {
  std::string clean;
  for (char c : steps)
    if (c != ' ' && c != '|') clean += c;
  // Drum hits keep the default midi of 60; only their timing and level matter here.
  const int count = static_cast<int>(std::lround((to - from) / stepBeats));
  for (int k = 0; k < count; ++k) {
    const char c = clean[static_cast<std::size_t>(k) % clean.size()];
    if (c == '.') continue;
    float level = velocity;
    // With velocity 0.6, 'X' gives 0.81, 'x' 0.6 and 'o' 0.3.
    if (c == 'X')
      level *= 1.35f;
    else if (c == 'o')
      level *= 0.5f;
    else if (c != 'x')
      throw std::invalid_argument(std::string("bad drum step '") + c + "'");
    Note note;
    note.beat = from + k * stepBeats;
    note.beats = stepBeats;
    note.velocity = level;
    add(track, note);
  }
}

// Adds the lead-in to the integral of 60 / bpm from beat 0 to beat, taken segment by segment
// through the tempo map; past the last mark the tempo is constant. At a steady 120 bpm, beat 8
// gives 0.05 + 4 = 4.05 seconds.
double Score::seconds(double beat) const {
  double t = kLeadIn;
  for (std::size_t i = 0; i < tempo_.size(); ++i) {
    const TempoMark& a = tempo_[i];
    if (beat <= a.beat) break;
    if (i + 1 == tempo_.size()) {
      t += 60.0 * (beat - a.beat) / a.bpm;
      break;
    }
    const TempoMark& b = tempo_[i + 1];
    // Clamps the integral to the part of this segment that lies before beat.
    const double end = std::min(beat, b.beat);
    const double slope = (b.bpm - a.bpm) / (b.beat - a.beat);
    if (std::fabs(slope) < 1e-12) {
      t += 60.0 * (end - a.beat) / a.bpm;
    } else {
      // The integral of 60 / bpm over a tempo that moves linearly in beats.
      t += 60.0 / slope * std::log((a.bpm + slope * (end - a.beat)) / a.bpm);
    }
  }
  return t;
}

Score::Placed Score::place(std::size_t trackIndex, std::size_t noteIndex) const {
  const Track& track = tracks_[trackIndex];
  const Note& note = track.notes[noteIndex];
  // The same track and note index always give the same seed, so lengthSeconds and render place
  // every note identically.
  const std::uint32_t seed =
      mix(static_cast<std::uint32_t>(trackIndex) + 1, static_cast<std::uint32_t>(noteIndex));
  dsp::Rng rng(seed);
  // A few milliseconds and a few per cent either way keep it from sounding
  // like a machine; the seed makes the same "mistakes" on every run.
  const bool drum = isPercussion(track.voice.timbre);
  const double jitter = (drum ? 0.002 : 0.005) * rng.bipolar();
  const float humanVelocity = note.velocity * (0.94f + 0.12f * rng.uniform());
  const double start = seconds(note.beat) + jitter + note.order * track.voice.strum;
  // The gate goes through the tempo map, so a slowing tempo lengthens it: a quarter note at 120
  // bpm with gate 0.92 sounds for 0.46 seconds.
  double gate = seconds(note.beat + note.beats * track.voice.gate) - seconds(note.beat);
  if (note.staccato) gate *= 0.45;
  // A note never starts before zero and never sounds for less than 20 ms.
  return {std::max(0.0, start), std::max(0.02, gate), humanVelocity, seed};
}

double Score::noteEnd(const Track& track, const Placed& placed) const {
  // Percussion rings for a fixed length whatever its gate; other timbres last for their gate plus
  // their release.
  if (isPercussion(track.voice.timbre)) return placed.start + kPercussionLength;
  return placed.start + placed.gate + releaseSeconds(track.voice.timbre);
}

double Score::lengthSeconds() const {
  double end = 0;
  for (std::size_t t = 0; t < tracks_.size(); ++t)
    for (std::size_t n = 0; n < tracks_[t].notes.size(); ++n) {
      const Placed placed = place(t, n);
      // Drums end well before their longest possible length; take the music's end instead.
      const double noteEndTime =
          isPercussion(tracks_[t].voice.timbre) ? placed.start + 0.3 : noteEnd(tracks_[t], placed);
      end = std::max(end, noteEndTime);
    }
  // The tail leaves room for the reverb to die away and holds the final fade.
  return end + kTail;
}

Audio Score::render(double upToSeconds) const {
  Audio audio;
  // Truncates to whole frames; an excerpt shorter than the piece is cut at upToSeconds.
  const std::size_t frames =
      static_cast<std::size_t>(std::min(lengthSeconds(), upToSeconds) * kSampleRate);
  audio.samples.assign(frames, 0.0f);
  std::vector<float> send(frames, 0.0f);
  ToneCache cache;
  std::vector<float> sound;

  for (std::size_t t = 0; t < tracks_.size(); ++t) {
    const Voice& voice = tracks_[t].voice;
    for (std::size_t n = 0; n < tracks_[t].notes.size(); ++n) {
      const Note& note = tracks_[t].notes[n];
      const Placed placed = place(t, n);
      // Notes that start past the cut are skipped, while notes that start before it are written
      // only up to the end of the buffer.
      if (placed.start >= upToSeconds) continue;
      renderNote(voice.timbre, {midiToFreq(note.midi), placed.velocity, placed.gate, placed.seed}, sound,
                 cache);
      // A voice has the power one side of a stereo mix would give it (its
      // gain times the square root of one half), so the room echo stands to
      // the direct sound as it would in either side.
      const float g = voice.gain * kHalfPower;
      // The send is not scaled by kHalfPower, so reverb sets the echo level against the voice's
      // full gain.
      const float gs = voice.gain * voice.reverb;
      const std::size_t first = static_cast<std::size_t>(placed.start * kSampleRate);
      // A note starting at or past the last frame adds nothing.
      const std::size_t count = std::min(sound.size(), frames > first ? frames - first : 0);
      for (std::size_t i = 0; i < count; ++i) {
        const float x = sound[i];
        audio.samples[first + i] += g * x;
        send[first + i] += gs * x;
      }
    }
  }
  // The room processes only the summed send, after every note is in, and adds its result to the
  // dry mix before the fade.
  addRoom(send, audio, room_);
  finish(audio, kFade);
  return audio;
}

}  // namespace kalvo::synth
