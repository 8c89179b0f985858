#pragma once
// The game's background music: seven pieces, rendered on demand.

#include <filesystem>
#include <string>
#include <vector>

#include "Audio.h"

namespace kalvo::synth {

struct PieceInfo {
  std::string file;  // "1.wav" .. "7.wav": the game plays them in this order
  std::string title;
  std::string character;  // mood and origin of the tune
};

int pieceCount();
PieceInfo pieceInfo(int index);  // index 0 .. pieceCount() - 1

// Renders one piece, finished: faded out at its end, peak at -1 dBFS.
Audio renderPiece(int index);

// Renders the first seconds of a piece, finished as the whole one is: the
// cheap way to check the synthesis.
Audio renderExcerpt(int index, double seconds);

// Renders every piece, spread over up to `threads` threads (0: one per core).
std::vector<Audio> renderAllPieces(unsigned threads = 0);

// Renders every piece and writes it into folder (created when missing).
void writeAllPieces(const std::filesystem::path& folder, unsigned threads = 0);

}  // namespace kalvo::synth
