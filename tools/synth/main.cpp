// kalvo_synth <output-folder>: writes the game's music, 1.wav .. 7.wav.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "Synth.h"

// Command-line entry point: takes exactly one argument, the output folder, creates it and renders
// every piece with one thread per core. It writes each piece to its numbered WAV file and prints
// its length, peak level in dBFS and title, then the total time. It returns 2 for a wrong argument
// count and 1, with the message, when any step throws.
int main(int argc, char** argv) {
  using namespace kalvo::synth;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<Audio> pieces = renderAllPieces();
    for (int i = 0; i < pieceCount(); ++i) {
      const Audio& audio = pieces[static_cast<std::size_t>(i)];
      const PieceInfo info = pieceInfo(i);
      writeWav(folder / info.file, audio);
      float peak = 0;
      for (float x : audio.samples) peak = std::max(peak, std::fabs(x));
      std::printf("%s  %5.1f s  peak %5.2f dBFS  %s\n", info.file.c_str(), audio.seconds(),
                  20.0 * std::log10(peak), info.title.c_str());
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d pieces in %.2f s\n", pieceCount(), elapsed);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kalvo_synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
