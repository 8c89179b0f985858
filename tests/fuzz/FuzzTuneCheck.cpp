// Any bytes as a tune: the check itself reads nothing outside the bytes, and
// what it passes has the head the audio library starts from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "TuneCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!kalvo::tuneProblem(bytes).empty()) return 0;
  // RIFF, WAVE, a fmt chunk of 16 bytes at least and a data chunk's head.
  if (size < 12 + 8 + 16 + 8 || bytes.substr(0, 4) != "RIFF") __builtin_trap();
  return 0;
}
