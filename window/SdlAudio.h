#pragma once
// The music player on SDL2_mixer: one WAV file at a time, played in the
// background. The library and the sound device are opened with the first
// file, so that the game starts at once and a machine without sound only
// learns it when the music starts.

#include <filesystem>
#include <memory>
#include <string>

#include "AudioPlayer.h"

struct _Mix_Music;

namespace kalvo {

class SdlAudio : public AudioPlayer {
 public:
  // The tunes are read from the game's data folder.
  explicit SdlAudio(std::filesystem::path dataFolder);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void setFile(const std::string& gameFile) override { file_ = gameFile; }
  void open() override;
  void play() override;
  void pauseResume() override;
  PlayerState mode() const override;
  void close() override;
  std::string problemOf(const std::string& gameFile) const override;

 private:
  struct Library;
  struct Tune {
    std::string bytes, problem;
  };
  void openDevice();
  void openLibraryAndDevice();
  // The tune's bytes, in the plain form the library is handed when `plain`.
  Tune readTune(const std::string& gameFile, bool plain) const;

  const std::filesystem::path dataFolder_;

  std::unique_ptr<Library> sdl_;
  std::string file_;
  std::string tune_;  // the open file's bytes, which the library plays from
  _Mix_Music* music_ = nullptr;
  bool deviceOpen_ = false;
  bool started_ = false;  // the open file has been played, so silence means it ended
  std::string deviceProblem_;  // why the library or the device failed, once it has
};

}  // namespace kalvo
