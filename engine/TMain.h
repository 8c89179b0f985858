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
// the game, loading) stop debug builds when they find themselves nested.
//
// The handlers are defined by subject: TMain.cpp (start-up and routing),
// Boxes.cpp (the message boxes), Console.cpp (console line and keypad),
// Setup.cpp (start key and player setup), Board.cpp (price board),
// MoveCycle.cpp (move timer and turn pass), Dialogue.cpp (the Yes and No
// keys), Trading.cpp (selling and buying), MarketEvent.cpp (the event and the
// firm choices and the rate limits), Computer.cpp (the computer's move),
// Calculator.cpp (the pocket calculator), Music.cpp (music player),
// Leaving.cpp (help, jokes, leaving), EndGame.cpp (valuation and records),
// Calendar.cpp (the date and its news), Newspaper.cpp (the desk's
// newspaper) and SavePanel.cpp (saving and loading).

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "AudioPlayer.h"
#include "ComputerRules.h"
#include "Display.h"
#include "EventSink.h"
#include "GameState.h"
#include "HelpViewer.h"
#include "NestedWaits.h"
#include "Newspaper.h"
#include "Random.h"
#include "SaveFile.h"

namespace kalvo {

struct EventRow;

class TMain : public EventSink {
 public:
  TMain(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random);

  // The window's start-up. Throws PictureError when a picture or glyph of
  // the window cannot be read: the game cannot be shown without it.
  void FormCreate();

  // Events from the window. Each handler runs guarded: an error of a file,
  // a picture or the audio player is shown in the error box, the handler
  // stops there and the game goes on.
  void Click(Control c) override;
  void MouseDown(Control c) override;
  void MouseUp(Control c) override;
  void Tick(Ctl timer) override;

  // The computer's rule for naming the firms of its market event; a test or
  // a measurement can let a seat play by another rule.
  void setFirmChooser(FirmChooser chooser) { chooser_ = std::move(chooser); }

  GameState& game() { return game_; }
  const GameState& game() const { return game_; }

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

  // The end of the game, the calendar and the save/load panel.
  void ClndrTimer();
  void SaveClick();
  void SaodChangeClick();
  void BackClick();

  // Music.
  void startFirstTrack();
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

  // Leaving the game: the music stops and the window closes.
  void leaveGame();

  // The desk's newspaper: a game starts or is loaded, a move ends, news.
  void openNewspaper(std::string_view headline);
  void newspaperAfterMove();
  void newspaperHeadline(std::string_view text);

 private:
  template <typename Handler>
  void guarded(Handler&& handler);

  // The message boxes, each counted as a wait.
  Answer ask(const std::string& text, BoxKind kind);
  void tell(const std::string& text);
  void showError(const std::string& text);

  void routeClick(Control c);
  // Loads a picture the game can do without; one that cannot be read is
  // reported in the error box unless `quiet`, and the caller goes on.
  bool tryLoadPicture(Control c, const std::string& gameFile, bool quiet = false);
  bool loadMarkerPicture(Control marker, const std::string& gameFile);
  // A game has been set up or loaded: its first move has a number.
  bool gameRuns() const { return game_.MoveNo >= 1; }
  void loadWindowPictures();
  void createRateMarkers();
  bool moneyCanBeShown() const;
  void showMoney(const char* switchText, Int amount);
  void createSetupRows();
  void takePlayerCount();
  void takePlayers();
  bool takeGameLength();
  void showMoveCounter();
  void enableKeys(std::initializer_list<Ctl> keys);
  void enableStartKeys();
  void enablePlayKeys();
  void say(std::string_view line);
  void startMove();
  void startSecondHalf();
  void endHalfMove();
  void startMarketEvent();
  static bool isFirmChoice(std::string_view m);
  static bool isTradingStep(std::string_view m);
  void chooseEventFirm();
  void raiseFirmButtons();
  bool takePressedFirm();
  void askFirm(std::string_view nextMode);
  void askCount(std::string_view nextMode);
  std::optional<Int> countOnDisplay() const;
  void sellShares();
  void buyShares();
  void computerMarketEvent();
  void computerNamesFirms(const EventRow& row);
  void playTrack(const std::string& gameFile);
  void calculatorDigit(int d);
  std::optional<double> calculatorEntry();
  void calculatorOperation(Byte operation);
  void showDate();
  void moveRateByNews(int firm, Int change);
  void tellNews();
  void listSavedGames();
  void offerSlotsForSaving();
  void createSlotEdit(int slot, const std::string& text, bool readOnly);
  void closeSlots();
  int chosenSlot() const;
  void loadGame(int slot);
  void saveGame(int slot);
  int computerChoice(std::vector<int> excluded, const std::function<Int(int)>& change,
                     bool reseedEachDraw);

  GameState game_;
  NestedWaits waits_;
  FirmChooser chooser_;
  TSaveFile saveFile_;              // the saved games as last read
  Table<bool, SlotCount> slotEdits_;  // the slots that have a name field now
  Newspaper newspaper_;
  bool markerFaultShown_ = false;     // a marker picture failed and was reported
  Display& display_;
  AudioPlayer& audio_;
  HelpViewer& help_;
  Random& random_;
};

}  // namespace kalvo
