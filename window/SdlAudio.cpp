#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Errors.h"
#include "GameFiles.h"

namespace kalvo {

namespace {
[[noreturn]] void fail(const std::string& what) { throw AudioError(what + ": " + Mix_GetError()); }
}  // namespace

SdlAudio::~SdlAudio() {
  close();
  if (deviceOpen_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::openDevice() {
  if (deviceOpen_) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw AudioError(std::string("Нет звукового устройства: ") + SDL_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    const std::string error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw AudioError("Нет звукового устройства: " + error);
  }
  deviceOpen_ = true;
}

void SdlAudio::open() {
  close();
  openDevice();
  const std::string path = gamePath(file_).string();
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) fail("Не удаётся открыть " + file_);
}

void SdlAudio::play() {
  if (!music_) throw AudioError("Музыка не открыта: устройство не открыто");
  if (Mix_PlayMusic(music_, 1) != 0) fail("Не удаётся играть " + file_);
  started_ = true;
}

void SdlAudio::pauseResume() {
  if (!music_) throw AudioError("Музыка не открыта: устройство не открыто");
  if (!Mix_PlayingMusic()) return;
  if (Mix_PausedMusic()) {
    Mix_ResumeMusic();
  } else {
    Mix_PauseMusic();
  }
}

PlayerState SdlAudio::mode() const {
  if (!music_) return PlayerState::NotReady;
  if (Mix_PlayingMusic()) return Mix_PausedMusic() ? PlayerState::Paused : PlayerState::Playing;
  return started_ ? PlayerState::Stopped : PlayerState::Open;
}

void SdlAudio::close() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  started_ = false;
}

}  // namespace kalvo
