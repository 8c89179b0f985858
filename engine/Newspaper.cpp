// The newspaper's history of the rates and its headline.

#include "Newspaper.h"

#include "Rules.h"

namespace kalvo {

namespace {

RateSample sampleOf(const GameState& game) {
  RateSample sample;
  sample.moves = game.MoveNo - 1;  // MoveNo is the move about to be made
  for (int firm = 1; firm <= FirmCount; ++firm)
    sample.rates[static_cast<std::size_t>(firm - 1)] = game.Rates[firm].Rate;
  return sample;
}

bool isBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

double averageRate(const RateSample& sample) {
  double sum = 0;
  for (Int rate : sample.rates) sum += rate;
  return sum / FirmCount;
}

std::string eventHeadline(const GameState& game) {
  return oneLine("Курс фирмы " + game.FirmNames[game.EventFirm].str() + " " +
                 eventChangeText(game));
}

std::string oneLine(std::string_view text) {
  std::string line;
  bool blankBefore = false;
  for (char c : text) {
    if (isBlank(c)) {
      blankBefore = !line.empty();
      continue;
    }
    if (blankBefore) line += ' ';
    blankBefore = false;
    line += c;
  }
  return line;
}

void Newspaper::open(const GameState& game, std::string_view headline) {
  page_.samples.assign(1, sampleOf(game));
  setHeadline(headline);
}

void Newspaper::recordMove(const GameState& game) {
  if (!isOpen()) return;
  page_.samples.push_back(sampleOf(game));
  if (page_.samples.size() >= MostSamples) thin();
}

// Keeps the first sample, every second one after it and the latest.
void Newspaper::thin() {
  std::vector<RateSample>& all = page_.samples;
  std::vector<RateSample> kept;
  for (std::size_t i = 0; i < all.size(); i += 2) kept.push_back(all[i]);
  if (all.size() % 2 == 0) kept.push_back(all.back());
  all = std::move(kept);
}

}  // namespace kalvo
