/*
 * Holds the playlist as a fixed table that pairs each title and description with a function that
 * writes its Score. The public functions index into it to describe one piece, render a whole piece
 * or its opening, render all pieces in parallel, and write them out as numbered WAV files. An
 * index outside the table throws std::out_of_range.
 */
#include "Synth.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "pieces/Pieces.h"

namespace kalvo::synth {
namespace {

struct Entry {
  const char* title;
  const char* character;
  Score (*write)();
};

// The order is the order of play: lively, calm, lively, ... ending soft,
// and the loop back to the first piece wakes things up again.
const Entry kPieces[] = {
    {"Ticker Rag", "jaunty ragtime on an upright piano (original tune)", pieces::tickerRag},
    {"Evening at the Exchange", "calm waltz for flute and strings (original tune)", pieces::exchangeWaltz},
    {"Korobeiniki", "Russian folk song for balalaikas and accordion, speeding up at the end",
     pieces::korobeiniki},
    {"Minuet in G", "baroque minuet by Christian Petzold for harpsichord and recorder", pieces::minuetInG},
    {"Dividend Bossa", "light bossa nova for flute, vibraphone and nylon guitar (original tune)",
     pieces::dividendBossa},
    {"Brass Bulls", "cheerful march for a small wind band with a trio (original tune)",
     pieces::brassBullsMarch},
    {"Lullaby", "Brahms's Wiegenlied for music box, harp and clarinet", pieces::lullaby},
};

// The count comes from the table itself, so a new entry changes the file numbering and the thread
// cap with no other edit.
constexpr int kCount = static_cast<int>(sizeof(kPieces) / sizeof(kPieces[0]));

}  // namespace

int pieceCount() { return kCount; }

PieceInfo pieceInfo(int index) {
  if (index < 0 || index >= kCount) throw std::out_of_range("no such piece");
  const Entry& e = kPieces[index];
  // Files are numbered from one: index 0 is "1.wav".
  return {std::to_string(index + 1) + ".wav", e.title, e.character};
}

Audio renderPiece(int index) {
  if (index < 0 || index >= kCount) throw std::out_of_range("no such piece");
  // Each call writes a fresh Score, so renders on different threads share no score.
  return kPieces[index].write().render();
}

Audio renderExcerpt(int index, double seconds) {
  if (index < 0 || index >= kCount) throw std::out_of_range("no such piece");
  return kPieces[index].write().render(seconds);
}

std::vector<Audio> renderAllPieces(unsigned threads) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // Never starts more threads than pieces; with one thread the pool stays empty and the caller
  // renders everything.
  threads = std::min<unsigned>(threads, kCount);
  std::vector<Audio> result(kCount);
  // Each thread takes the next piece nobody has started yet.
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto work = [&]() {
    // The atomic post-increment hands each index to exactly one thread, and a thread stops once
    // the counter reaches kCount.
    for (int i = next++; i < kCount; i = next++) {
      try {
        result[static_cast<std::size_t>(i)] = renderPiece(i);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(failureMutex);
        // Keeps only the first failure while the other pieces go on rendering; it is rethrown
        // after every thread has joined.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  // The calling thread works too, which is why the pool starts one thread fewer.
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return result;
}

void writeAllPieces(const std::filesystem::path& folder, unsigned threads) {
  std::filesystem::create_directories(folder);
  const std::vector<Audio> pieces = renderAllPieces(threads);
  for (int i = 0; i < kCount; ++i) writeWav(folder / pieceInfo(i).file, pieces[static_cast<std::size_t>(i)]);
}

}  // namespace kalvo::synth
