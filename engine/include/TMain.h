#pragma once
// TMain: the game. It owns the game state and answers every event of the
// window: clicks on keys and firm buttons, presses on the currency switch and
// the ticks of the four timers (Timer1 music, Quarz moves, Timer2
// typewriter, Clndr calendar). It reaches the outside only through the
// Display, AudioPlayer, HelpViewer and Random it is given; the audio player
// it only hands to the music, and the help viewer to the help room.
//
// It is the engine layer: it uses the file codecs (files/: text files,
// news, saved games, records), the computer's pure rules (computer/) and the
// base below both (base/: the state, texts, numbers, errors, file names and
// the window's layout), and nothing of the window (window/), which uses it.
// This header includes neither: the rooms that need them do, in their own
// files.
//
// TMain is the dispatcher. It keeps the handler names, the Mode dialogue that
// decides what a key means now, the routing of the window's events (one table,
// in TMain.cpp, from each event and control to a room's call or to a handler of
// its own), the guard around every handler and the count of open waits. The
// game state (GameState.h) is what a game is: players, rates, the dialogue's
// mode and line, the moves and the market event. Each subject with state of
// its own is a room that owns that state; Rooms.h holds them, with the waits
// and the counted boxes they share, and tells what each room keeps. This
// header only names them, so the rooms stay inside the engine and the layers
// above see none of them, and a new subject lands in a room of its own and a
// row of the table without changing this header.
//
// One move of a human, in order of events: the move timer finds "move.1",
// names the player and asks "Продаёшь акции ?"; Yes, No, the firm buttons and
// the keypad run the selling and buying questions; No to the last buying
// question brings the market event, whose notepad and news the console types
// letter by letter while the player waits; the player names the firms whose
// rates change, the mode becomes "move.2", the move timer opens the second
// half, and No to its last buying question passes the turn.
//
// Handlers that wait (the typewriter, a message box) let other handlers run
// in between; the busy modes keep those from touching the game. Every such
// wait is counted (NestedWaits): no move starts under one, and the handlers
// that change the whole game (the market event, the turn pass, the end of
// the game, loading) stop when they find themselves nested. Leaving the game
// is final: the waits open below end their handlers, and no handler runs
// after it.
//
// TMain's own handlers are defined by subject: TMain.cpp (start-up, the routing
// table and the guard, the interrupted game offered at the start, the exit
// key, which forgets the kept game, and leaving, and the handlers of rooms
// that the game calls by name), Setup.cpp (the start key, and the start of a
// game set up on the setup panel or loaded), MoveCycle.cpp (the move timer,
// the computer's move and the turn pass), Dialogue.cpp (the Yes and No keys)
// and EndGame.cpp (valuation and records).

#include <memory>

#include "AudioPlayer.h"
#include "Display.h"
#include "EventSink.h"
#include "GameFolders.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "NetworkSeats.h"
#include "Random.h"

namespace kalvo {

struct Rooms;
struct GameContext;
class ComputerSeat;
class NestedWaits;

class TMain : public EventSink {
 public:
  // The game reads and writes its files in `folders`.
  TMain(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
        GameFolders folders);
  ~TMain() override;
  TMain(const TMain&) = delete;
  TMain& operator=(const TMain&) = delete;

  // The window's start-up. Throws PictureError when a picture or glyph of
  // the window cannot be read: the game cannot be shown without it.
  void FormCreate();

  // Events from the window. Each handler runs guarded: an error of a file,
  // a picture or the audio player is shown in the error box, the handler
  // stops there and the game goes on. Once leaving has begun no handler runs.
  void Click(Control c) override;
  void MouseDown(Control c) override;
  void MouseUp(Control c) override;
  void Tick(Ctl timer) override;

  GameState& game() { return game_; }
  const GameState& game() const { return game_; }
  // How many waits (the typewriter's, message boxes) are open now; a window
  // may open a modal loop only inside one.
  int waitDepth() const;
  // The computer's seats; a test or a measurement can give them another rule.
  ComputerSeat& computerSeat();
  // The rooms whose own state a test looks at: the typewriter, the
  // calculator's registers, the track that plays, the calendar's days and
  // the jokes.
  const Rooms& rooms() const { return *rooms_; }
  // Seats played from other computers; before FormCreate, so that the setup
  // offers them. Without it every seat is played here or by the computer.
  void setNetworkSeats(NetworkSeats* seats);

  // The game's own handlers, under the names its rules know them by. The
  // console: its line typed from the start, a tick of the typewriter, the
  // wait for the line.
  void Pager();
  void Timer2Timer();
  void WaitForTyping();

  // The start key, and Yes and No in the dialogue.
  void OnnClick();
  void YesClick();
  void NoClick();

  // The price board and the move cycle.
  void Totablo();
  void QuarzTimer();
  void PassTurn();
  void Computer();
  void EndGame();

  // The calendar, and the exit key, which asks first and forgets the kept
  // game.
  void ClndrTimer();
  void ExittClick();

  // The game that a signal or a crash interrupted: offered at the start,
  // before anything else, unless the program that keeps it still runs. The
  // new files that a killed write left in the player's folder go first.
  void offerKeptGame();

  // Leaving the game: the music stops and the window closes. Final: the
  // handlers waiting below stop as their waits end, and none runs after.
  void leaveGame();

 private:
  enum class Event { Click, MouseDown, MouseUp, Tick };
  // Sends an event of the window to its room or handler, guarded.
  void route(Event event, Control c);
  void startNewGame();
  void startLoadedGame();

  GameState game_;
  Random& random_;
  const GameFolders folders_;  // the rooms refer to them
  // One for each subject with state of its own, with the waits and the
  // counted boxes they share.
  std::unique_ptr<Rooms> rooms_;
  NestedWaits& waits_;
  const GameContext& context_;
};

}  // namespace kalvo
