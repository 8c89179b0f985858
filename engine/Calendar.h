#pragma once
// The calendar runs beside the game in real time, a day every 20 seconds,
// and every fourteenth day brings news that moves a firm's rate.

#include "GameContext.h"
#include "GameFolders.h"
#include "GameState.h"
#include "NewspaperDesk.h"
#include "PriceBoard.h"
#include "Random.h"

namespace kalvo {

class Calendar {
 public:
  // Whether the first date has been drawn, and the days shown since, the
  // first one included: every fourteenth brings news.
  struct State {
    Int CalendarTicks = 0;
    Byte CalendarStarted = 0;
  };

  Calendar(GameState& game, const GameContext& context, Random& random, const GameFolders& folders,
           PriceBoard& board, NewspaperDesk& newspaper)
      : game_(game),
        c_(context),
        random_(random),
        folders_(folders),
        board_(board),
        newspaper_(newspaper) {}

  const State& state() const { return state_; }

  // A tick of the calendar's timer: the first date, then a day.
  void tick();

 private:
  void showDate();
  void moveRateByNews(int firm, Int change);
  void tellNews();

  GameState& game_;
  const GameContext& c_;
  Random& random_;
  const GameFolders& folders_;
  PriceBoard& board_;
  NewspaperDesk& newspaper_;
  State state_;
};

}  // namespace kalvo
