#pragma once
// The check every tune passes before the audio library sees it. The library
// trusts a WAV file's header: no channels or a rate of zero divide by zero,
// a sample chunk claiming two thousand million loops writes past its table,
// a chunk claiming gigabytes is given them, a name without its closing zero
// is read past. A tune is handed on only when its header describes plain
// sound that lies wholly within the file, and only in the one plain form the
// check wrote itself, so that the library reads nothing the check did not.

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvo {

// No tune of the game comes near it: six minutes of CD sound.
inline constexpr std::size_t LargestTune = 64 * 1024 * 1024;

// Empty when the bytes are a sane RIFF/WAVE file of PCM or floating-point
// sound; otherwise the reason in Russian.
std::string tuneProblem(std::string_view bytes);

// Checks the tune and, when it passes, rewrites `bytes` where they lie into
// RIFF, a 16-byte fmt chunk of the approved format and a data chunk of the
// approved sound in whole frames, padded to an even length: no chunk the
// check passed over (no loops, no names), nothing after the sound, no size
// the library could read otherwise than the check did. Returns the problem,
// empty when the tune passed; a tune that fails is left as it was.
std::string makePlainTune(std::string& bytes);

}  // namespace kalvo
