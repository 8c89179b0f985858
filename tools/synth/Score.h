#pragma once
// A piece being written: tracks of notes in beats, a tempo map, helpers that
// turn a chord progression into accompaniment, and the rendering to audio.

#include <string_view>
#include <vector>

#include "Audio.h"
#include "Effects.h"
#include "Instruments.h"
#include "Notation.h"

namespace kalvo::synth {

struct Voice {
  Timbre timbre = Timbre::Piano;
  float gain = 0.5f;
  float reverb = 0.2f;  // send to the room
  float gate = 0.92f;   // part of each written length that sounds (legato ~1)
  double strum = 0.0;   // seconds between the notes of a chord, lowest first
};

class Score {
 public:
  Score(int beatsPerBar, double bpm);

  int beatsPerBar() const { return beatsPerBar_; }
  // First beat of bar n, counting bars from 0.
  double bar(double n) const { return n * beatsPerBar_; }

  // The tempo moves smoothly from the previous mark to this one and then
  // stays: a ritardando or an accelerando is a single call.
  void tempo(double beat, double bpm);
  // A sudden change of tempo at beat.
  void tempoJump(double beat, double bpm);
  void room(const RoomSettings& settings) { room_ = settings; }

  int track(const Voice& voice);

  // Adds a melody in note-string form; returns the beat where it ends.
  double melody(int track, double beat, std::string_view notes, float velocity = 0.75f, int transpose = 0);
  void add(int track, const Note& note);

  Progression chords(double beat, std::string_view text) const;

  // Accompaniment from a progression, one step string cycled over it:
  //   R root (or slash bass)  F fifth  T third  O root an octave up
  //   C the whole chord  1..9 chord tones upwards  - hold  . rest
  // Bass letters sit in [low, low + 12), chords and tones from low upwards.
  void pattern(int track, const Progression& chords, std::string_view steps, double stepBeats, int low,
               float velocity = 0.6f);

  // Percussion steps from beat `from` to `to`: x hit, X accent, o soft, . rest.
  void drums(int track, double from, double to, std::string_view steps, double stepBeats,
             float velocity = 0.6f);

  double seconds(double beat) const;
  // Length of the rendered audio, including the tail of the last notes.
  double lengthSeconds() const;
  // The whole piece, or only its first `upToSeconds`, finished as a piece.
  Audio render(double upToSeconds = 1e9) const;

 private:
  struct TempoMark {
    double beat;
    double bpm;
  };
  struct Track {
    Voice voice;
    std::vector<Note> notes;
  };
  struct Placed {
    double start;  // seconds
    double gate;   // seconds
    float velocity;
    std::uint32_t seed;
  };
  double bpmAt(double beat) const;
  Placed place(std::size_t trackIndex, std::size_t noteIndex) const;
  double noteEnd(const Track& track, const Placed& placed) const;

  int beatsPerBar_;
  std::vector<TempoMark> tempo_;
  std::vector<Track> tracks_;
  RoomSettings room_;
};

}  // namespace kalvo::synth
