// The end of the game: every fortune valued in rubles, the richest named the
// winner and entered into the table of the five best results.

#include "AtomicFile.h"
#include "Numbers.h"
#include "RecordsFile.h"
#include "Rules.h"
#include "TMain.h"

namespace kalvo {

// A records picture that cannot be read is reported, and the table is shown
// on the bare panel: the game is over all the same.
void TMain::EndGame() {
  expectTopLevel(waits_, "EndGame");
  game_.Mode = mode::Ending;
  context_.tryLoadPicture(Ctl::RecIm, "Graph\\End.jpg");
  display_.setShown(Ctl::Rec, true);

  int winner = 1;
  for (int p = 1; p <= game_.PlayerCount; ++p) {
    TPlayer& player = game_.Players[p];
    // A fortune beyond what the records can hold is kept as their largest value.
    player.Rubles = saturated(fortune(player, game_.Rates));
    player.Currency = 0;
    if (player.Rubles > game_.Players[winner].Rubles) winner = p;
  }
  const TPlayer& best = game_.Players[winner];
  display_.setText(Ctl::RecMan, best.Name.str());

  if (!fileExists(RecordsFile)) {
    TRecordTable table;
    table.places[0] = {best.Name, best.Rubles};
    writeRecordsFile(table);
    display_.setText(Ctl::Rec1, recordLine(table.places[0]));
    return;
  }
  TRecordTable table = readRecordsFile();
  if (insertRecord(table, best.Name, best.Rubles) != 0) writeRecordsFile(table);
  for (int place = 1; place <= RecordPlaces; ++place)
    display_.setText(recordLabel(place), recordLine(table.places[static_cast<std::size_t>(place - 1)]));
}

}  // namespace kalvo
