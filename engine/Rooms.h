#pragma once
// The rooms of TMain's game, one for each subject with state of its own,
// and the waits and the counted boxes they share.
// Each owns that state and takes only what it uses: the game state, the
// counted boxes and the waits (GameContext), the random source, the folders
// of the game's files, and the rooms it tells of what happened (the board,
// the newspaper, the console, the remote seats). Only the music takes the
// audio player and only the help room the help viewer. A new subject gets a
// room here, and its controls rows in TMain's routing table. A joined window
// builds the two rooms it keeps on its own computer, the music and the help
// room, on a context of its own (window/JoinedKeys.h).
//
// The rooms: the console and its typewriter (Console.h), the price board and
// firm buttons (PriceBoard.h), the newspaper on the desk, told of a game
// opened, a move passed and a headline (NewspaperDesk.h), the music and the
// track that plays (Music.h), the calculator and its registers
// (Calculator.h), the calendar, its days and its news (Calendar.h), the
// setup panel of a new game (SetupPanel.h), the selling and buying questions
// (Trading.h), the market event (MarketEvent.h, its rules in
// MarketEventTable.h), the computer's seat (ComputerSeat.h), the save panel
// with the saved games it read (SavePanel.h), the keeper of the game in
// progress, which keeps it at the start of every move (GameKeeper.h), the
// seats played from other computers (RemoteSeats.h), and help, the jokes and
// the exit key's question (HelpJokesAndExit.h).

#include "Calculator.h"
#include "Calendar.h"
#include "ComputerSeat.h"
#include "Console.h"
#include "GameContext.h"
#include "GameKeeper.h"
#include "HelpJokesAndExit.h"
#include "MarketEvent.h"
#include "Music.h"
#include "NewspaperDesk.h"
#include "PriceBoard.h"
#include "RemoteSeats.h"
#include "SavePanel.h"
#include "SetupPanel.h"
#include "Trading.h"

namespace kalvo {

struct Rooms {
  Rooms(GameState& game, Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
        const GameFolders& folders)
      : context{display, waits},
        console(game, context),
        board(game, context),
        newspaper(game, display),
        music(context, audio),
        calculator(context),
        calendar(game, context, random, folders, board, newspaper),
        trading(game, context, console, board),
        marketEvent(game, context, random, console, board, newspaper),
        computer(game, random, board, newspaper),
        savePanel(game, context, folders, board),
        keeper(folders),
        remoteSeats(game, context, console),
        setup(game, display, console, remoteSeats),
        helpJokesAndExit(context, help, random, folders) {}
  // The rooms refer to each other and to the context: they stay where built.
  Rooms(const Rooms&) = delete;
  Rooms& operator=(const Rooms&) = delete;

  // What every room shares: the count of open waits and the boxes, each
  // counted as one. First, since the rooms are built on them.
  NestedWaits waits;
  const GameContext context;
  Console console;
  PriceBoard board;
  NewspaperDesk newspaper;
  Music music;
  Calculator calculator;
  Calendar calendar;
  Trading trading;
  MarketEvent marketEvent;
  ComputerSeat computer;
  SavePanel savePanel;
  GameKeeper keeper;
  RemoteSeats remoteSeats;
  SetupPanel setup;
  HelpJokesAndExit helpJokesAndExit;
};

}  // namespace kalvo
