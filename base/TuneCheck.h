#pragma once
// The check every tune passes before the audio library sees it. The library
// trusts a WAV file's header: no channels or a rate of zero divide by zero,
// a sample chunk claiming two thousand million loops writes past its table,
// a chunk claiming gigabytes is given them. A tune is handed on only when
// its header describes plain sound that lies wholly within the file.

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvo {

// No tune of the game comes near it: six minutes of CD sound.
inline constexpr std::size_t LargestTune = 64 * 1024 * 1024;

// Empty when the bytes are a sane RIFF/WAVE file of PCM or floating-point
// sound; otherwise the reason in Russian.
std::string tuneProblem(std::string_view bytes);

}  // namespace kalvo
