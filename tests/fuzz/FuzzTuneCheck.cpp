// Any bytes as a tune: the check itself reads nothing outside the bytes, it
// rewrites exactly what it passes, and the rewritten tune is the one plain
// form the audio library is handed: RIFF, a 16-byte fmt chunk, the data
// chunk to the end, each size what the bytes hold, and the check passes it
// as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "TuneCheck.h"

namespace {

std::uint32_t le32(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

bool isPlainForm(std::string_view b) {
  if (b.size() < 44 || b.size() % 2 != 0) return false;
  const std::uint32_t sound = le32(b, 40);
  return b.substr(0, 4) == "RIFF" && le32(b, 4) == b.size() - 8 && b.substr(8, 8) == "WAVEfmt " &&
         le32(b, 16) == 16 && b.substr(36, 4) == "data" && sound > 0 &&
         44 + sound + (sound & 1) == b.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string problem = kalvo::tuneProblem(bytes);
  std::string plain(bytes);
  if (kalvo::makePlainTune(plain) != problem) __builtin_trap();
  if (!problem.empty()) {
    if (plain != bytes) __builtin_trap();  // a refused tune is left as it was
    return 0;
  }
  if (!isPlainForm(plain) || !kalvo::tuneProblem(plain).empty()) __builtin_trap();
  std::string again = plain;
  if (!kalvo::makePlainTune(again).empty() || again != plain) __builtin_trap();
  return 0;
}
