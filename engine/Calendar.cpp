/*
 * Keeps a game date that moves on one day per calendar tick, and every fourteenth date shown
 * brings news that moves one firm's rate. The first tick sets the timer to twenty seconds and
 * draws a month and day in the first year. Later ticks roll the day over into the month and the
 * year. News praises a firm whose month it is, or else reads a random item from the news file
 * about a firm on the table.
 */
#include "Calendar.h"

#include <array>

#include "NewsFile.h"
#include "Numbers.h"
#include "Rules.h"

namespace kalvo {

namespace {

constexpr int DayMilliseconds = 20000;
constexpr int DaysBetweenNews = 14;

// Firms that do well in certain months, by their exact catalogue names.
struct Season {
  std::string_view firm;
  std::array<bool, 13> months;  // [1..12]
};

// Index 0 is never set, so months are looked up by their own numbers 1 to 12.
constexpr std::array<bool, 13> monthsOf(std::initializer_list<int> list) {
  std::array<bool, 13> months{};
  for (int m : list) months[static_cast<std::size_t>(m)] = true;
  return months;
}

constexpr std::array kSeasons = {
    Season{"АО \"Красфарма\"", monthsOf({4})},
    Season{"АО \"Пикра\"", monthsOf({5, 6, 7, 8, 9})},
    Season{"АО \"Квин\"", monthsOf({1, 2, 3, 10, 11, 12})},
    Season{"АО \"Мебельбыт\"", monthsOf({2, 9})},
    Season{"АО \"Заря\"", monthsOf({5, 6, 7, 8})},
    Season{"АО \"Ионесси\"", monthsOf({1, 2, 10, 11, 12})},
    Season{"АО \"Тепломонтаж\"", monthsOf({1, 2, 3, 11, 12})},
    Season{"АО \"Солярис\"", monthsOf({6, 7, 8, 9})},
};

// An unlisted firm, or a month outside 1 to 12, is never in season.
bool inSeason(std::string_view firm, int month) {
  for (const Season& s : kSeasons)
    if (s.firm == firm)
      return month >= 1 && month <= 12 && s.months[static_cast<std::size_t>(month)];
  return false;
}

int daysIn(int month, int year) {
  switch (month) {
    case 2: return year % 4 == 0 ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
  }
}

}  // namespace

void Calendar::tick() {
  if (!state_.CalendarStarted) {
    c_.display.setTimerInterval(Ctl::Clndr, DayMilliseconds);
    game_.Year = FirstYear;
    game_.Month = random_.draw(12) + 1;
    // The day is drawn from 1 to 28 in February and from 1 to 30 otherwise, so the drawn date
    // always exists.
    game_.Day = random_.draw(game_.Month == 2 ? 28 : 30) + 1;
    showDate();
    // The first date counts as day one, so news comes with the 14th, 28th and later dates shown.
    state_.CalendarTicks = 1;
    state_.CalendarStarted = 1;
    return;
  }
  ++game_.Day;
  ++state_.CalendarTicks;
  if (game_.Day > daysIn(game_.Month, game_.Year)) {
    game_.Day = 1;
    if (++game_.Month > 12) {
      game_.Month = 1;
      ++game_.Year;
    }
  }
  showDate();
  if (state_.CalendarTicks % DaysBetweenNews == 0) tellNews();
}

void Calendar::showDate() {
  c_.display.setText(Ctl::Time, decimal(game_.Day) + " . " + decimal(game_.Month) + " . " +
                                  decimal(game_.Year));
}

// A firm choice under way keeps its firm (SelFirm).
void Calendar::moveRateByNews(int firm, Int change) {
  game_.Rates[firm].Rate += change;
  applyRateLimits(game_, firm);
  board_.show();
}

void Calendar::tellNews() {
  random_.randomize();
  const int firm = random_.draw(FirmCount) + 1;
  const std::string& name = game_.FirmNames[firm].str();
  if (inSeason(name, game_.Month)) {
    const std::string news = "В это время года дела организации  " + name +
                             "\r        идут как нельзя лучше.";
    c_.tell(news);
    // The draw gives 0 to 6, so the rate rises by 10 to 70 in steps of 10.
    moveRateByNews(firm, 10 * (1 + random_.draw(7)));
    newspaper_.headline(news);
    return;
  }
  random_.randomize();
  const auto item = readNewsItem(folders_, 1 + random_.draw(NewsDrawLines));
  if (!item) return;  // the file ended before a whole item: no news this time
  int concerned = 0;
  // The first firm whose name matches the item's firm is the one concerned.
  for (int f = 1; f <= FirmCount && concerned == 0; ++f)
    if (game_.FirmNames[f] == item->Firm) concerned = f;
  if (concerned == 0) return;
  c_.tell(item->Text);
  Int change = 0;
  // A sign other than "+" or "-" still tells the news, but the change stays 0.
  if (item->Sign == "+") change = 10 * (1 + random_.draw(5));
  if (item->Sign == "-") change = -10 * (1 + random_.draw(5));
  moveRateByNews(concerned, change);
  newspaper_.headline(item->Text);
}

}  // namespace kalvo
