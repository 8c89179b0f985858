#pragma once
// Failures of the outside layers: a file, a picture, the audio player. Each
// carries the layer's own text, which the game shows in its error box.

#include <stdexcept>

namespace kalvo {

class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileError : public GameError {
 public:
  using GameError::GameError;
};

class PictureError : public GameError {
 public:
  using GameError::GameError;
};

class AudioError : public GameError {
 public:
  using GameError::GameError;
};

}  // namespace kalvo
