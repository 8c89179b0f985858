#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "Errors.h"
#include "GameFolders.h"

namespace kalvo {

// SDL and SDL_mixer bring some forty libraries of codecs and sound servers
// with them. They are loaded when the first track is opened, not at start-up,
// so the window appears at once and uses no memory for sound until it plays.
struct SdlAudio::Library {
  void* sdl = nullptr;
  void* mixer = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_GetError) getError = nullptr;
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_LoadMUS) loadMusic = nullptr;
  decltype(&Mix_FreeMusic) freeMusic = nullptr;
  decltype(&Mix_PlayMusic) playMusic = nullptr;
  decltype(&Mix_HaltMusic) haltMusic = nullptr;
  decltype(&Mix_PauseMusic) pauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
  decltype(&Mix_PlayingMusic) playingMusic = nullptr;
  decltype(&Mix_PausedMusic) pausedMusic = nullptr;

  template <typename F>
  static void find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function) throw AudioError(std::string("Библиотека звука неполна: нет ") + name);
  }

  Library() {
    sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW) : nullptr;
    if (!mixer) throw AudioError(std::string("Библиотека звука не найдена: ") + dlerror());
    find(sdl, "SDL_InitSubSystem", initSubSystem);
    find(sdl, "SDL_QuitSubSystem", quitSubSystem);
    find(sdl, "SDL_GetError", getError);
    find(sdl, "SDL_SetHint", setHint);
    find(mixer, "Mix_OpenAudio", openAudio);
    find(mixer, "Mix_CloseAudio", closeAudio);
    find(mixer, "Mix_LoadMUS", loadMusic);
    find(mixer, "Mix_FreeMusic", freeMusic);
    find(mixer, "Mix_PlayMusic", playMusic);
    find(mixer, "Mix_HaltMusic", haltMusic);
    find(mixer, "Mix_PauseMusic", pauseMusic);
    find(mixer, "Mix_ResumeMusic", resumeMusic);
    find(mixer, "Mix_PlayingMusic", playingMusic);
    find(mixer, "Mix_PausedMusic", pausedMusic);
  }
  // The libraries stay loaded until the program ends: SDL keeps threads.
};

SdlAudio::SdlAudio(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

SdlAudio::~SdlAudio() {
  close();
  if (deviceOpen_) {
    sdl_->closeAudio();
    sdl_->quitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::openDevice() {
  if (!sdl_) sdl_ = std::make_unique<Library>();
  if (deviceOpen_) return;
  // SDL would catch SIGINT and SIGTERM for an event queue that nobody reads,
  // and the game could then no longer be ended from outside.
  sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0)
    throw AudioError(std::string("Нет звукового устройства: ") + sdl_->getError());
  if (sdl_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    const std::string error = sdl_->getError();
    sdl_->quitSubSystem(SDL_INIT_AUDIO);
    throw AudioError("Нет звукового устройства: " + error);
  }
  deviceOpen_ = true;
}

void SdlAudio::open() {
  close();
  openDevice();
  const std::string path = pathIn(dataFolder_, file_).string();
  music_ = sdl_->loadMusic(path.c_str());
  if (!music_) throw AudioError("Не удаётся открыть " + file_ + ": " + sdl_->getError());
}

void SdlAudio::play() {
  if (!music_) throw AudioError("Музыка не открыта: устройство не открыто");
  if (sdl_->playMusic(music_, 1) != 0)
    throw AudioError("Не удаётся играть " + file_ + ": " + sdl_->getError());
  started_ = true;
}

void SdlAudio::pauseResume() {
  if (!music_) throw AudioError("Музыка не открыта: устройство не открыто");
  if (!sdl_->playingMusic()) return;
  if (sdl_->pausedMusic())
    sdl_->resumeMusic();
  else
    sdl_->pauseMusic();
}

PlayerState SdlAudio::mode() const {
  if (!music_) return PlayerState::NotReady;
  if (sdl_->playingMusic()) return sdl_->pausedMusic() ? PlayerState::Paused : PlayerState::Playing;
  return started_ ? PlayerState::Stopped : PlayerState::Open;
}

void SdlAudio::close() {
  if (!music_) return;
  sdl_->haltMusic();
  sdl_->freeMusic(music_);
  music_ = nullptr;
  started_ = false;
}

}  // namespace kalvo
