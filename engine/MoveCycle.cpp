// The clock of the game: the move timer opens each half of a move, the turn
// pass ends it, counts it and hands the next move to the next player. A seat
// of the computer plays its whole move inside one tick, silently: two passes
// of selling and buying around its own market event, then the turn pass.
// Nothing waits and nothing is typed.

#include "Numbers.h"
#include "Rooms.h"
#include "TMain.h"

namespace kalvo {

namespace {
constexpr std::string_view FirstQuestion = "Продаёшь акции ?";
}  // namespace

// A move starts only at the top of the event loop, never under a message box
// that is still open: a computer's whole move, and the end of the game with
// it, would otherwise run under the box, and the box's own handler would go
// on changing the game once it is closed. The next tick starts it.
void TMain::QuarzTimer() {
  if (waits_.depth() > 0) return;
  switch (rooms_->remoteSeats.watch()) {
    case RemoteSeats::Turn::Play: break;
    case RemoteSeats::Turn::Wait: return;
    case RemoteSeats::Turn::ComputerTakesOver: return computerTakesOver();
  }
  if (game_.Mode == mode::Move1) startMove();
  // Starting a move never leaves "move.2", so one tick opens one half-move.
  if (game_.Mode == mode::Move2) startSecondHalf();
}

void TMain::startMove() {
  game_.Mode = mode::StartingMove;
  display_.setText(Ctl::Pontomon, "^ РУБЛИ ^");
  const TPlayer& player = game_.current();
  display_.setText(Ctl::Whomove, "Ходит " + player.Name.str());
  Totablo();
  game_.MovePhase = 1;
  // The name decides, not the choice made at setup: a human who calls
  // himself "Компьютер" is played by the computer.
  if (player.Name == ComputerName) {
    Computer();
    return;
  }
  say(FirstQuestion);
  game_.Mode = mode::Guess1;
}

void TMain::Computer() {
  game_.Mode = mode::SellBuy1;
  for (;;) {
    rooms_->computer.trade();
    if (game_.Mode == mode::SellBuy2) break;
    rooms_->computer.marketEvent();
    game_.Mode = mode::SellBuy2;
  }
  PassTurn();
}

// A seat handed to the computer in the middle of its move: the computer
// plays on from where its player stood. It names the firms the market
// event still asks for, trades in the half it is in and in the rest of the
// move, and passes the turn.
void TMain::computerTakesOver() {
  say("");
  game_.PressedFirm = 0;
  display_.setText(Ctl::Whomove, "Ходит " + game_.current().Name.str());
  if (MarketEvent::isFirmChoice(game_.Mode.str())) rooms_->computer.nameRemainingFirms();
  if (game_.Mode == mode::Move2 || game_.MovePhase == 2) {
    game_.Mode = mode::SellBuy2;
    rooms_->computer.trade();
    PassTurn();
    return;
  }
  Computer();
}

void TMain::startSecondHalf() {
  game_.MovePhase = 2;
  say(FirstQuestion);
  game_.Mode = mode::Guess1;
}

// No to the last buying question of a half-move.
void TMain::endHalfMove() {
  game_.Typing = 0;
  game_.Mode = mode::InEvent;
  display_.setEnabled(Ctl::Save, false);
  if (game_.MovePhase == 1)
    rooms_->marketEvent.start();
  else
    PassTurn();
}

void TMain::PassTurn() {
  expectTopLevel(waits_, "PassTurn");
  game_.Mode = mode::StartingMove;
  for (Ctl label : {Ctl::Firm1, Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4})
    display_.setShown(label, false);
  say("");
  context_.tell("Переход хода !");
  ++game_.MoveNo;
  rooms_->newspaper.movePassed();
  rooms_->board.showMoveCounter();
  game_.CurPlayer = static_cast<Byte>(game_.CurPlayer % game_.PlayerCount + 1);
  display_.setEnabled(Ctl::Save, true);
  if (game_.MoveNo > game_.TotalMoves) {
    EndGame();
  } else {
    game_.Mode = mode::Move1;
    keepGame();
  }
}

}  // namespace kalvo
