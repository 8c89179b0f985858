// The end of the game: every fortune valued in rubles, the richest named the
// winner and entered into the table of the five best results.

#include "Numbers.h"
#include "RecordsFile.h"
#include "Rooms.h"
#include "Rules.h"
#include "TMain.h"

namespace kalvo {

// A records picture that cannot be read is reported, and the table is shown
// on the bare panel: the game is over all the same.
void TMain::EndGame() {
  expectTopLevel(waits_, "EndGame");
  game_.Mode = mode::Ending;
  rooms_->keeper.forget();  // a game that ended is not offered again
  context_.tryLoadPicture(Ctl::RecIm, "Graph\\End.jpg");
  Display& display = context_.display;
  display.setShown(Ctl::Rec, true);

  int winner = 1;
  for (int p = 1; p <= game_.PlayerCount; ++p) {
    TPlayer& player = game_.Players[p];
    // A fortune beyond what the records can hold is kept as their largest value.
    player.Rubles = saturated(fortune(player, game_.Rates));
    player.Currency = 0;
    if (player.Rubles > game_.Players[winner].Rubles) winner = p;
  }
  const TPlayer& best = game_.Players[winner];
  display.setText(Ctl::RecMan, best.Name.str());

  // The table as the file holds it now: a result another running game
  // entered meanwhile stays.
  const RecordedResult recorded = recordResult(folders_, best.Name, best.Rubles);
  const TRecordTable& table = recorded.table;
  if (recorded.firstFile) {
    display.setText(Ctl::Rec1, recordLine(table.places[0]));
    return;
  }
  for (int place = 1; place <= RecordPlaces; ++place)
    display.setText(recordLabel(place),
                    recordLine(table.places[static_cast<std::size_t>(place - 1)]));
}

}  // namespace kalvo
