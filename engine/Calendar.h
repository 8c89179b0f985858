#pragma once
// The calendar runs beside the game in real time, a day every 20 seconds,
// and every fourteenth day brings news that moves a firm's rate.

#include "GameContext.h"
#include "NewspaperDesk.h"
#include "PriceBoard.h"

namespace kalvo {

class Calendar {
 public:
  // Whether the first date has been drawn, and the days shown since, the
  // first one included: every fourteenth brings news.
  struct State {
    Int CalendarTicks = 0;
    Byte CalendarStarted = 0;
  };

  Calendar(const GameContext& context, PriceBoard& board, NewspaperDesk& newspaper)
      : c_(context), board_(board), newspaper_(newspaper) {}

  const State& state() const { return state_; }

  // A tick of the calendar's timer: the first date, then a day.
  void tick();

 private:
  void showDate();
  void moveRateByNews(int firm, Int change);
  void tellNews();

  const GameContext& c_;
  PriceBoard& board_;
  NewspaperDesk& newspaper_;
  State state_;
};

}  // namespace kalvo
