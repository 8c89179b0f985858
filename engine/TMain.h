#pragma once
// TMain: the game. It owns the game state and answers every event of the
// window: clicks on keys and firm buttons, presses on the currency switch and
// the ticks of the four timers (Timer1 music, Quarz moves, Timer2
// typewriter, Clndr calendar). It reaches the outside only through the
// Display, AudioPlayer, HelpViewer and Random it is given.
//
// It is the engine layer: it uses the file codecs (files/: text files,
// news, saved games, records), the computer's pure rules (computer/) and the
// base below both (base/: the state, texts, numbers, errors, file names and
// the window's layout), and nothing of the window (window/), which uses it.
// This header includes neither: the rooms that need them do, in their own
// files.
//
// TMain is the dispatcher. It keeps the handler names, the Mode dialogue that
// decides what a key means now, the routing of the window's events, the
// guard around every handler and the count of open waits. Each subject with
// state of its own is a room (Rooms.h) on one shared context (GameContext.h:
// the game state, the display, the audio player, help, random, the waits and
// the folders of the game's files, with the counted message boxes); the handlers of a room forward to it, and
// a new subject lands in a room of its own without changing this header.
// The rooms: the console (Console.h), the price board and firm buttons
// (PriceBoard.h), the newspaper on the desk, told of a game opened, a move passed
// and a headline (NewspaperDesk.h), the music (Music.h), the calculator
// (Calculator.h), the calendar and its news (Calendar.h), the market event
// (MarketEvent.h, its rules in MarketEventTable.h), the computer's seat
// (ComputerSeat.h), the save panel with the saved games it read
// (SavePanel.h), the keeper of the game in progress (GameKeeper.h) and the
// seats played from other computers (RemoteSeats.h).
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
// TMain's own handlers are defined by subject: TMain.cpp (start-up, routing,
// the forwards to the rooms, and the interrupted game offered at the start
// and kept at every move), Setup.cpp (start key, player setup and the start
// of a loaded game), MoveCycle.cpp (move timer, the computer's move and turn
// pass), Dialogue.cpp (the Yes and No keys), Trading.cpp (selling and
// buying), EndGame.cpp (valuation and records) and HelpJokesAndExit.cpp
// (help, jokes and the exit keys).

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "AudioPlayer.h"
#include "Display.h"
#include "EventSink.h"
#include "GameContext.h"
#include "GameFolders.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "NestedWaits.h"
#include "NetworkSeats.h"
#include "Random.h"

namespace kalvo {

struct Rooms;
class ComputerSeat;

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
  int waitDepth() const { return waits_.depth(); }
  // The computer's seats; a test or a measurement can give them another rule.
  ComputerSeat& computerSeat();
  // Seats played from other computers; before FormCreate, so that the setup
  // offers them. Without it every seat is played here or by the computer.
  void setNetworkSeats(NetworkSeats* seats);

  // The console.
  void Pager();
  void Timer2Timer();
  void WaitForTyping();
  void Reseton();
  void DigitClick(int d);
  void RstClick();
  void PontomonMouseDown();
  void PontomonMouseUp();

  // Game start and player setup.
  void OnnClick();
  void YesClick();
  void NoClick();

  // The price board and the move cycle.
  void Totablo();
  void QuarzTimer();
  void PassTurn();
  void Computer();
  void EndGame();

  // The rate limits after a change of the event firm, or of the firm chosen.
  void Correct();
  void Correct2();

  // The calendar and the save/load panel.
  void ClndrTimer();
  void SaveClick();
  void SaodChangeClick();
  void BackClick();

  // Music.
  void NextClick();
  void MuteClick();
  void Timer1Timer();

  // The calculator.
  void CalconClick();
  void CcClick();
  void CrClick();
  void TransClick();

  // Help, jokes and the exit keys.
  void HelpClick();
  void CucumberClick();
  void ExittClick();
  void RecExitClick();

  // The game that a signal or a crash interrupted: offered at the start,
  // before anything else, unless the program that keeps it still runs. The
  // new files that a killed write left in the player's folder go first.
  void offerKeptGame();

  // Leaving the game: the music stops and the window closes. Final: the
  // handlers waiting below stop as their waits end, and none runs after.
  void leaveGame();

 private:
  template <typename Handler>
  void guarded(Handler&& handler);
  void routeClick(Control c);

  // Start-up and setup.
  void loadWindowPictures();
  void createRateMarkers();
  void createSetupRows();
  void takePlayerCount();
  void takePlayers();
  bool takeGameLength();
  void enableKeys(std::initializer_list<Ctl> keys);
  void enableStartKeys();
  void enablePlayKeys();
  void startLoadedGame();
  void keepGame();

  // The move: its halves, the trading steps and the turn pass.
  void say(std::string_view line);
  void startMove();
  void startSecondHalf();
  void endHalfMove();
  void askFirm(std::string_view nextMode);
  void askCount(std::string_view nextMode);
  std::optional<Int> countOnDisplay() const;
  void sellShares();
  void buyShares();
  void computerTakesOver();

  GameState game_;
  NestedWaits waits_;
  Display& display_;
  AudioPlayer& audio_;
  HelpViewer& help_;
  Random& random_;
  const GameFolders folders_;
  GameContext context_;
  std::unique_ptr<Rooms> rooms_;  // one for each subject with state of its own
};

}  // namespace kalvo
