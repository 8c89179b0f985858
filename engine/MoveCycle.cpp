// The clock of the game: the move timer opens each half of a move, the turn
// pass ends it, counts it and hands the next move to the next player. A seat
// of the computer plays its whole move inside one tick, silently: two passes
// of selling and buying around its own market event, then the turn pass.
// Nothing waits and nothing is typed.

#include "LevelNames.h"
#include "Rooms.h"
#include "TMain.h"

namespace kalvo {

namespace {

constexpr std::string_view FirstQuestion = "Продаёшь акции ?";

// The move starts: the player named (the computer with its level), the
// switch back on rubles, the board showing his holdings.
void showMover(GameState& game, Display& display, PriceBoard& board) {
  game.Mode = mode::StartingMove;
  display.setText(Ctl::Pontomon, "^ РУБЛИ ^");
  display.setText(Ctl::Whomove, whoMoves(game));
  board.show();
}

void askFirstQuestion(GameState& game, Console& console) {
  console.say(FirstQuestion);
  game.Mode = mode::Guess1;
}

// What the computer has left to play of a seat it took over.
enum class Left { WholeMove, TurnPass };

// A seat handed to the computer in the middle of its move: the computer
// plays on from where its player stood. It names the firms the market
// event still asks for; in the second half it trades there, and only the
// turn pass is left; in the first it plays the whole move.
Left takeOverSeat(GameState& game, Display& display, Console& console, ComputerSeat& computer) {
  console.say("");
  game.PressedFirm = 0;
  display.setText(Ctl::Whomove, whoMoves(game));
  if (MarketEvent::isFirmChoice(game.Mode.str())) computer.nameRemainingFirms();
  if (game.Mode != mode::Move2 && game.MovePhase != 2) return Left::WholeMove;
  game.Mode = mode::SellBuy2;
  computer.trade();
  return Left::TurnPass;
}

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
    case RemoteSeats::Turn::ComputerTakesOver:
      if (takeOverSeat(game_, context_.display, rooms_->console, rooms_->computer) ==
          Left::TurnPass)
        return PassTurn();
      return Computer();
  }
  if (game_.Mode == mode::Move1) {
    showMover(game_, context_.display, rooms_->board);
    game_.MovePhase = 1;
    // The name decides, not the choice made at setup: a human who calls
    // himself "Компьютер" is played by the computer.
    if (game_.current().Name == ComputerName)
      Computer();
    else
      askFirstQuestion(game_, rooms_->console);
  }
  // Starting a move never leaves "move.2", so one tick opens one half-move.
  if (game_.Mode == mode::Move2) {
    game_.MovePhase = 2;
    askFirstQuestion(game_, rooms_->console);
  }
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

void TMain::PassTurn() {
  expectTopLevel(waits_, "PassTurn");
  Display& display = context_.display;
  game_.Mode = mode::StartingMove;
  for (Ctl label : {Ctl::Firm1, Ctl::Do1, Ctl::Do2, Ctl::Do3, Ctl::Do4})
    display.setShown(label, false);
  rooms_->console.say("");
  context_.tell("Переход хода !");
  ++game_.MoveNo;
  rooms_->newspaper.movePassed();
  rooms_->board.showMoveCounter();
  game_.CurPlayer = static_cast<Byte>(game_.CurPlayer % game_.PlayerCount + 1);
  display.setEnabled(Ctl::Save, true);
  if (game_.MoveNo > game_.TotalMoves) {
    EndGame();
  } else {
    game_.Mode = mode::Move1;
    rooms_->keeper.keepMove(game_, context_);
  }
}

}  // namespace kalvo
