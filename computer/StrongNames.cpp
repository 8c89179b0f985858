// The strong seat's names: every way to name the firms an event asks for,
// weighed by the seat's standing after them; and what the seat expects of
// the market events to come, its own and its next rival's.

#include <vector>

#include "StrongPlay.h"

namespace kalvo {

namespace strong {

namespace {

struct Names {
  std::vector<int> firms;
  double score = 0;
};

// Every way to name the firms, each firm once: the best for the seat.
void searchNames(const Board& board, const std::vector<RateChange>& changes, std::size_t i,
                 Firms excluded, std::vector<int>& named, const Horizon& ahead, Names& best) {
  if (i == changes.size()) {
    const double score = standing(board, ahead);
    if (best.firms.empty() || score > best.score) best = {named, score};
    return;
  }
  for (int f = 1; f <= FirmCount; ++f) {
    if (excluded & bit(f)) continue;
    named.push_back(f);
    searchNames(changed(board, f, changes[i]), changes, i + 1, excluded | bit(f), named, ahead,
                best);
    named.pop_back();
  }
}

Names bestNames(const Board& board, const std::vector<RateChange>& changes, Firms excluded,
                const Horizon& ahead) {
  Names best;
  std::vector<int> named;
  searchNames(board, changes, 0, excluded, named, ahead, best);
  return best;
}

// One name after another, each the best on its own: quick enough to look
// ahead with.
double greedyNames(Board board, const std::vector<RateChange>& changes, Firms excluded,
                   const Horizon& ahead) {
  for (std::size_t i = 0; i < changes.size(); ++i) {
    int bestFirm = 0;
    double bestScore = 0;
    for (int f = 1; f <= FirmCount; ++f) {
      if (excluded & bit(f)) continue;
      const double score = standing(changed(board, f, changes[i]), ahead);
      if (bestFirm == 0 || score > bestScore) {
        bestFirm = f;
        bestScore = score;
      }
    }
    board = changed(board, bestFirm, changes[i]);
    excluded |= bit(bestFirm);
  }
  return standing(board, ahead);
}

// What one share of a candidate gains by the change, as the game's rule
// weighs it: the rule names the firm on which it fares best against the
// others on average, and draws one when all are alike.
Wide ruleGain(const RateChange& change, Int rate) {
  switch (change.op) {
    case RateChange::Op::Double: return rate;
    case RateChange::Op::Halve: return -(rate / 2);
    case RateChange::Op::Add: break;
  }
  return change.sum;
}

double namedByRule(const Board& board, int mover, const std::vector<RateChange>& changes,
                   std::size_t i, Firms excluded, const Horizon& ahead) {
  if (i == changes.size()) return standing(board, ahead);
  int top = 0;
  Wide topScore = 0, lowScore = 0;
  for (int f = 1; f <= FirmCount; ++f) {
    if (excluded & bit(f)) continue;
    const Wide gain = ruleGain(changes[i], board.rates[static_cast<std::size_t>(f)]);
    Wide score = 0;
    for (int q = 1; q <= board.seats; ++q) {
      const Wide g =
          board.purse[static_cast<std::size_t>(q)].shares[static_cast<std::size_t>(f)] * gain;
      score += q == mover ? g * (board.seats - 1) : -g;
    }
    if (top == 0) lowScore = score;
    if (top == 0 || score > topScore) {
      top = f;
      topScore = score;
    }
    lowScore = std::min(lowScore, score);
  }
  if (topScore != lowScore)
    return namedByRule(changed(board, top, changes[i]), mover, changes, i + 1, excluded | bit(top),
                       ahead);
  // All alike: the rule draws a firm, each as likely.
  double total = 0;
  int counted = 0;
  for (int f = 1; f <= FirmCount; ++f) {
    if (excluded & bit(f)) continue;
    total +=
        namedByRule(changed(board, f, changes[i]), mover, changes, i + 1, excluded | bit(f), ahead);
    ++counted;
  }
  return total / counted;
}

}  // namespace

// The seat's standing once `mover` has had his market event, naming as the
// rule names.
double afterRivalsEvent(const Board& board, int mover, const Horizon& ahead) {
  double total = 0;
  for (const EventCase& c : eventCases(2))
    for (int f = 1; f <= FirmCount; ++f) {
      total += c.odds / FirmCount *
               namedByRule(changed(board, f, c.eventFirm), mover, c.named, 0, bit(f), ahead);
    }
  return total;
}

// The seat's standing after its own market event, naming the best it can.
double afterOwnEvent(const Board& board, const Horizon& ahead) {
  double total = 0;
  for (const EventCase& c : eventCases(1))
    for (int f = 1; f <= FirmCount; ++f)
      total +=
          c.odds / FirmCount * greedyNames(changed(board, f, c.eventFirm), c.named, bit(f), ahead);
  return total;
}

}  // namespace strong

std::vector<int> strongNames(const TableView& view, const NamingTask& task) {
  return strong::bestNames(strong::boardOf(view), task.changes, strong::firmsOf(task.excluded),
                           strong::Horizon(view.movesAfterThis()))
      .firms;
}

}  // namespace kalvo
