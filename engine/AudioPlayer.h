#pragma once
// The music player: one WAV file at a time, playing in the background.

#include <string>

namespace kalvo {

enum class PlayerState { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // Names the file that the next open uses (a game file name, "Audio\1.wav").
  virtual void setFile(const std::string& gameFile) = 0;
  // Closes any open file, then opens the named one; throws AudioError.
  virtual void open() = 0;
  // Plays the open file from its start; throws AudioError when none is open.
  virtual void play() = 0;
  // Pauses what plays, resumes what is paused; throws AudioError when none is open.
  virtual void pauseResume() = 0;
  virtual PlayerState mode() const = 0;
  virtual void close() = 0;
};

}  // namespace kalvo
