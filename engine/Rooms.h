#pragma once
// The rooms of the game, one for each subject with state of its own, all on
// TMain's shared context. A new subject gets a room here, and its controls
// rows in TMain's routing table.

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
  explicit Rooms(const GameContext& c)
      : console(c),
        board(c),
        newspaper(c),
        music(c),
        calculator(c),
        calendar(c, board, newspaper),
        trading(c, console, board),
        marketEvent(c, console, board, newspaper),
        computer(c, board, newspaper),
        savePanel(c, board),
        keeper(c.folders),
        remoteSeats(c, console),
        setup(c, console, remoteSeats) {}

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
