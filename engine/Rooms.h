#pragma once
// The rooms of TMain's game, one for each subject with state of its own.
// Each owns that state and takes only what it uses: the game state, the
// counted boxes and the waits (GameContext), the random source, the folders
// of the game's files, and the rooms it tells of what happened (the board,
// the newspaper, the console, the remote seats). Only the music takes the
// audio player and only the help room the help viewer. A new subject gets a
// room here, and its controls rows in TMain's routing table. A joined window
// builds the two rooms it keeps on its own computer, the music and the help
// room, on a context of its own (window/JoinedKeys.h).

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
  Rooms(GameState& game, const GameContext& c, AudioPlayer& audio, HelpViewer& help, Random& random,
        const GameFolders& folders)
      : console(game, c),
        board(game, c),
        newspaper(game, c.display),
        music(c, audio),
        calculator(c),
        calendar(game, c, random, folders, board, newspaper),
        trading(game, c, console, board),
        marketEvent(game, c, random, console, board, newspaper),
        computer(game, random, board, newspaper),
        savePanel(game, c, folders, board),
        keeper(folders),
        remoteSeats(game, c, console),
        setup(game, c.display, console, remoteSeats),
        helpJokesAndExit(c, help, random, folders) {}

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
