#pragma once
// The market event's rules, one row for each kind and variant: how the event
// firm's rate changes, which firms the player then names and how each of
// their rates changes, what the notepad and the console show, and the mode
// that waits for the first name. The human's event and the computer's read
// the same rows, so the computer plays by the player's rules.
//
// Kind 0 raises the event firm by 100 and lowers three named firms, X, Y and
// Z, by 30, 20 and 10. Kind 1 doubles or halves it (variant 0 or 1) and does
// the opposite to one named firm. Kinds 2 to 5 move it by a drawn amount, up
// or down, and the named firm the other way by a second drawn amount.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "GameState.h"
#include "Random.h"

namespace kalvo {

inline constexpr int EventKinds = 6;

// One change of a rate: a sum added, the rate doubled or the rate halved.
struct RateStep {
  enum class Op { Add, Double, Halve };
  Op op = Op::Add;
  Int sum = 0;        // for Add: the sum, unless it is drawn
  int drawnSign = 0;  // for Add: +1 or -1 times the drawn amount, 0 for `sum`
};

// A text of the notepad or the console, with one of the event's drawn
// amounts (1 or 2) between its two parts; amount 0 shows no number. An
// empty text hides its label.
struct EventWording {
  std::string_view before;
  int amount = 0;
  std::string_view after = {};
};

// A firm the player names after the event.
struct NamedFirm {
  RateStep step;
  std::string_view mode;    // the mode that waits for this name
  std::string_view prompt;  // the console's question for it
};

struct EventRow {
  RateStep eventFirm;                  // the event firm's change, by the first amount
  EventWording change;                 // how the console tells it
  std::array<EventWording, 4> labels;  // Do1..Do4
  int namedCount = 1;
  std::array<NamedFirm, 3> named;  // X, Y, Z in order, by the second amount
};

inline constexpr std::string_view PromptX = "укажите фирму \"X\"";
inline constexpr std::string_view PromptY = "укажите фирму \"Y\"";
inline constexpr std::string_view PromptZ = "укажите фирму \"Z\"";

namespace event_rows {
using Op = RateStep::Op;
inline constexpr RateStep Doubled{Op::Double};
inline constexpr RateStep Halved{Op::Halve};
constexpr RateStep plus(Int sum) { return {Op::Add, sum}; }
constexpr RateStep drawn(int sign) { return {Op::Add, 0, sign}; }
}  // namespace event_rows

// Rows in order: kind 0; kind 1 variants 0 and 1; kinds 2-5 variants 0 and 1.
inline constexpr std::array<EventRow, 5> EventTable = [] {
  using namespace event_rows;
  return std::array<EventRow, 5>{{
      {plus(100),
       {"вырос на 100 ед.    "},
       {{{"+ 100"}, {"X - 30"}, {"Y - 20"}, {"Z - 10"}}},
       3,
       {{{plus(-30), mode::SelectX, PromptX},
         {plus(-20), mode::SelectY, PromptY},
         {plus(-10), mode::SelectZ, PromptZ}}}},
      {Doubled,
       {"умножен вдвое       "},
       {{{"x 2"}, {"X : 2"}, {""}, {""}}},
       1,
       {{{Halved, mode::SelectX1, PromptX}}}},
      {Halved,
       {"уменьшен вдвое      "},
       {{{": 2"}, {""}, {"Y x 2"}, {""}}},
       1,
       {{{Doubled, mode::SelectY1, PromptY}}}},
      {drawn(+1),
       {"поднялся на ", 1, " ед. "},
       {{{"+ ", 1}, {""}, {""}, {"X - ", 2}}},
       1,
       {{{drawn(-1), mode::SelectX2, PromptX}}}},
      {drawn(-1),
       {"упал на ", 1, " ед.    "},
       {{{"- ", 1}, {"Y + ", 2}, {""}, {""}}},
       1,
       {{{drawn(+1), mode::SelectY2, PromptY}}}},
  }};
}();

// The row of an event; any variant but 0 counts as 1.
constexpr const EventRow& eventRow(int kind, int variant) {
  if (kind == 0) return EventTable[0];
  const std::size_t second = variant == 0 ? 0 : 1;
  return EventTable[(kind == 1 ? 1 : 3) + second];
}

// A firm choice under way: the row and the place of the firm asked for in
// `mode`; nothing when the mode asks for no firm.
struct NamedPlace {
  const EventRow* row = nullptr;
  int index = 0;  // 0 for X, 1 for Y, 2 for Z
};
constexpr NamedPlace namedPlaceOf(std::string_view mode) {
  for (const EventRow& row : EventTable)
    for (int i = 0; i < row.namedCount; ++i)
      if (row.named[static_cast<std::size_t>(i)].mode == mode) return {&row, i};
  return {};
}

// The firms that may not be named for the firm at `index` (X 0, Y 1, Z 2):
// the event firm and the firms named before it in the same event.
std::vector<int> namedBefore(const GameState& game, int index);

// The rate after the step, with `amount` for a drawn sum.
Int applyStep(const RateStep& step, Int rate, Int amount);

// What one share gains by the step, as the computer weighs a firm to name:
// the sum added, the rate for doubling and minus half the rate for halving.
Int shareGain(const RateStep& step, Int rate, Int amount);

// The wording with the event's amounts filled in.
std::string spell(const EventWording& wording, const GameState& game);

// A drawn amount of an event: 10, 20, ... 60.
Int drawEventAmount(Random& random);

// Draws an event into the game: its kind and firm, then for the kinds with a
// variant the variant and the two amounts. The computer's generator is
// reseeded before the variant of kinds 2 to 5 (`reseedBeforeVariant`).
// Changes the event firm's rate as its row says, within the limits, and
// returns the row.
const EventRow& drawMarketEvent(GameState& game, Random& random, bool reseedBeforeVariant);

}  // namespace kalvo
