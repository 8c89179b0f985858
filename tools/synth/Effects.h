#pragma once
// The finishing of a piece: room echo, the fade at the end and the level.

#include <vector>

#include "Audio.h"

namespace kalvo::synth {

struct RoomSettings {
  float feedback = 0.82f;  // longer tail when closer to 1
  float damping = 0.3f;    // how fast the echo loses its highs
  float wet = 0.25f;       // level of the echo against the direct sound
};

// Adds a room echo (eight damped combs and four all-passes) of the send to
// the audio.
void addRoom(const std::vector<float>& send, Audio& audio, const RoomSettings& room);

// Fades the last fadeSeconds out along a half cosine, then sets the peak to
// -1 dBFS. The few loudest peaks are turned down smoothly by a limiter on the
// way, so a single loud chord cannot leave the rest of the piece quiet.
void finish(Audio& audio, double fadeSeconds);

inline constexpr float kPeakLevel = 0.8913f;  // -1 dBFS

}  // namespace kalvo::synth
