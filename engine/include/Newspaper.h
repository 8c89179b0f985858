#pragma once
// The newspaper on the desk follows the game being played: it charts the six
// rates after every move since the game was started or loaded, and its
// headline is the latest news of the calendar or the last market event. The
// history lives in memory only; a saved game does not keep it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "GameState.h"

namespace kalvo {

// The six rates when `moves` moves of the game had been made.
struct RateSample {
  Int moves = 0;
  std::array<Int, FirmCount> rates{};  // firm 1 first

  friend bool operator==(const RateSample&, const RateSample&) = default;
};

// What the newspaper prints; no samples before the first game.
struct NewspaperPage {
  std::vector<RateSample> samples;  // oldest first, moves rising
  std::string headline;             // one line

  friend bool operator==(const NewspaperPage&, const NewspaperPage&) = default;
};

// The average of the six rates of a sample.
double averageRate(const RateSample& sample);

// The market event as a headline: "Курс фирмы АО "Заря" вырос на 100 ед."
std::string eventHeadline(const GameState& game);

// A text on one line: every run of blanks and line breaks becomes one blank,
// with none at either end.
std::string oneLine(std::string_view text);

class Newspaper {
 public:
  // A long game is thinned rather than cut: when this many samples are
  // kept, every second one of the older ones goes, so the chart still spans
  // the whole game while the memory stays bounded.
  static constexpr std::size_t MostSamples = 512;

  // A game starts or is loaded: the chart begins again with the rates now.
  void open(const GameState& game, std::string_view headline);
  // A move has been passed on: the rates after it.
  void recordMove(const GameState& game);
  void setHeadline(std::string_view text) { page_.headline = oneLine(text); }

  bool isOpen() const { return !page_.samples.empty(); }
  const NewspaperPage& page() const { return page_; }

 private:
  void thin();

  NewspaperPage page_;
};

}  // namespace kalvo
