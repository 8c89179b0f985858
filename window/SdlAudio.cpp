#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "BoundedRead.h"
#include "Errors.h"
#include "GameFolders.h"
#include "ReadErrors.h"
#include "TuneCheck.h"

namespace kalvo {

// SDL and SDL_mixer bring some forty libraries of codecs and sound servers
// with them. They are loaded when the first track is opened, not at start-up,
// so the window appears at once and uses no memory for sound until it plays.
// Their own words for a failure are English and stay out of the messages.
struct SdlAudio::Library {
  void* sdl = nullptr;
  void* mixer = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_RWFromConstMem) fromMemory = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_LoadMUSType_RW) loadMusic = nullptr;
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
    if (!function)
      throw AudioError(std::string("в библиотеке звука нет функции ") + name);
  }

  Library() {
    sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW) : nullptr;
    if (!mixer)
      throw AudioError("библиотека звука SDL2_mixer не найдена");
    find(sdl, "SDL_InitSubSystem", initSubSystem);
    find(sdl, "SDL_QuitSubSystem", quitSubSystem);
    find(sdl, "SDL_SetHint", setHint);
    find(sdl, "SDL_RWFromConstMem", fromMemory);
    find(mixer, "Mix_OpenAudio", openAudio);
    find(mixer, "Mix_CloseAudio", closeAudio);
    find(mixer, "Mix_LoadMUSType_RW", loadMusic);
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

namespace {

AudioError noDevice() {
  return AudioError("нет звукового устройства");
}

AudioError nothingOpen() { return AudioError("Музыка не открыта: устройство не открыто."); }

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

SdlAudio::~SdlAudio() {
  close();
  if (deviceOpen_) {
    sdl_->closeAudio();
    sdl_->quitSubSystem(SDL_INIT_AUDIO);
  }
}

// A library or a device that failed once is not tried again: each try may
// take long, and the music goes on without them.
void SdlAudio::openDevice() {
  if (!deviceProblem_.empty()) throw AudioError(deviceProblem_);
  try {
    openLibraryAndDevice();
  } catch (const AudioError& e) {
    deviceProblem_ = e.what();
    throw;
  }
}

void SdlAudio::openLibraryAndDevice() {
  if (!sdl_) sdl_ = std::make_unique<Library>();
  if (deviceOpen_) return;
  // SDL would catch SIGINT and SIGTERM for an event queue that nobody reads,
  // and the game could then no longer be ended from outside.
  sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0) throw noDevice();
  if (sdl_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    sdl_->quitSubSystem(SDL_INIT_AUDIO);
    throw noDevice();
  }
  deviceOpen_ = true;
}

// The tune is read here, within bounds and only from a regular file,
// checked and rewritten in the one plain form the check wrote itself; the
// library is handed those bytes, never the path, so that it reads nothing
// the check did not see.
SdlAudio::Tune SdlAudio::readTune(const std::string& gameFile, bool plain) const {
  FileRead read = readBounded(pathIn(dataFolder_, gameFile), LargestTune, Longer::Refused);
  if (!read.ok()) return {{}, readProblem(read, LargestTune)};
  std::string problem = plain ? makePlainTune(read.bytes) : tuneProblem(read.bytes);
  return {std::move(read.bytes), std::move(problem)};
}

std::string SdlAudio::problemOf(const std::string& gameFile) const {
  return readTune(gameFile, false).problem;
}

void SdlAudio::open() {
  close();
  Tune tune = readTune(file_, true);
  if (!tune.problem.empty()) throw AudioError(tune.problem);
  openDevice();
  tune_ = std::move(tune.bytes);
  SDL_RWops* source = sdl_->fromMemory(tune_.data(), static_cast<int>(tune_.size()));
  if (source) music_ = sdl_->loadMusic(source, MUS_WAV, 1);  // frees the source either way
  if (!music_) {
    tune_ = std::string();
    throw AudioError("библиотека звука не читает мелодию");
  }
}

void SdlAudio::play() {
  if (!music_) throw nothingOpen();
  if (sdl_->playMusic(music_, 1) != 0)
    throw AudioError("библиотека звука не играет мелодию");
  started_ = true;
}

void SdlAudio::pauseResume() {
  if (!music_) throw nothingOpen();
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

// The tune's bytes go with it: one tune is kept in memory at a time.
void SdlAudio::close() {
  if (!music_) return;
  sdl_->haltMusic();
  sdl_->freeMusic(music_);
  music_ = nullptr;
  tune_ = std::string();
  started_ = false;
}

}  // namespace kalvo
