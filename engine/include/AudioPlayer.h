#pragma once
// The music player: one WAV file at a time, playing in the background.
// Its errors say what failed in a few Russian words; the music room names
// the tunes and tells the player.

#include <string>

namespace kalvo {

enum class PlayerState { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // Names the file that the next open uses (a game file name, "Audio\1.wav").
  virtual void setFile(const std::string& gameFile) = 0;
  // Closes any open file, then opens the named one; throws AudioError, whose
  // text says why in Russian without the file's name, as problemOf does.
  virtual void open() = 0;
  // Plays the open file from its start; throws AudioError when none is open.
  virtual void play() = 0;
  // Pauses what plays, resumes what is paused; throws AudioError when none is open.
  virtual void pauseResume() = 0;
  virtual PlayerState mode() const = 0;
  virtual void close() = 0;
  // Reads and checks the named tune as open would, without opening it or
  // the sound device: empty when it can be opened, else why not, in
  // Russian, without the file's name ("файл не найден").
  virtual std::string problemOf(const std::string& gameFile) const = 0;
};

}  // namespace kalvo
