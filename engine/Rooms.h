#pragma once
// The rooms of the game, one for each subject with state of its own. Each
// owns that state and is handed only what it uses of TMain's: the game
// state, the counted boxes and the waits, the random source, the folders of
// the game's files, and for the music the audio player. A new subject gets
// a room here, and its controls rows in TMain's routing table.

#include "Calculator.h"
#include "Calendar.h"
#include "ComputerSeat.h"
#include "Console.h"
#include "GameContext.h"
#include "GameKeeper.h"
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
  Rooms(GameState& game, const GameContext& c, AudioPlayer& audio, Random& random,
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
        setup(game, c.display, console, remoteSeats) {}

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
};

}  // namespace kalvo
