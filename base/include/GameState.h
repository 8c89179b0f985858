#pragma once
// What a game is: the players and their holdings, the rates and the firms,
// the dialogue's mode and line, the moves and the market event, the date.
// One instance lives for the whole run inside TMain. Names, types,
// capacities and start values are the game's own. What a subject of the
// game only works with (the console's typewriter, the calculator, the
// music, the calendar's ticks) belongs to that subject's room in the engine.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "Table.h"
#include "Text.h"

namespace kalvo {

using Int = std::int32_t;   // money, share counts, rates
using Wide = std::int64_t;  // sums and products of them, which never wrap
using Byte = std::uint8_t;  // small counters and flags

inline constexpr int MaxPlayers = 8;
inline constexpr int FirmCount = 6;
inline constexpr int CatalogSize = 26;
inline constexpr int JokeCount = 210;
inline constexpr int SlotCount = 8;  // saved games

inline constexpr Int StartRate = 110;
inline constexpr Int StartAiBuyRate = 100;
inline constexpr Int StartShares = 5;
inline constexpr Int StartRubles = 5000;
inline constexpr Int DefaultMovesPerPlayer = 35;
inline constexpr Int DefaultSpeed = 10;
// The typewriter types a letter every 10 ms times the speed, 1 to 70.
inline constexpr Int LowestSpeed = 1;
inline constexpr Int HighestSpeed = 70;
inline constexpr Int MillisecondsPerSpeedUnit = 10;
inline constexpr Int ShortestTypingInterval = LowestSpeed * MillisecondsPerSpeedUnit;
inline constexpr Int LongestTypingInterval = HighestSpeed * MillisecondsPerSpeedUnit;
inline constexpr Int LowestRate = 10;
inline constexpr Int HighestRate = 310;
inline constexpr Int RublesPerCurrency = 100;
inline constexpr Int MostMoney = 99999999;
inline constexpr Int MostShares = 900000;
inline constexpr Int FirstYear = 2002;
inline constexpr int ConsoleWidth = 30;  // characters of the console line

// The name that hands a seat to the computer.
inline constexpr std::string_view ComputerName = "Компьютер";

// How well the computer plays a seat: a beginner, the computer's rule of
// trading and naming (ComputerRules.h), or a strong player. The rule is the
// default and comes first, so that a table of levels made empty holds it and
// a seat nobody chose a level for plays as the computer always played.
enum class ComputerLevel { Rule, Beginner, Strong };

using PlayerName = FixedText<12>;
using FirmName = FixedText<18>;
using JokeText = FixedText<100>;
// The jokes, read from Frames.kvf; the help room keeps them, no save holds them.
using JokeTable = Table<JokeText, JokeCount>;
using ModeText = FixedText<8>;

struct TPlayer {
  PlayerName Name;
  Table<Int, FirmCount> Shares;
  Int Rubles = 0;
  Int Currency = 0;
  Byte IsComputer = 0;

  friend bool operator==(const TPlayer&, const TPlayer&) = default;
};

struct TFirmRate {
  Int Rate = 0;
  Int ShownRate = 0;  // where the board marker was last drawn
};

// The steps at which the dialogue waits. A handler compares the whole text,
// case included: "inproces" and "Inproces" are different modes.
namespace mode {
inline constexpr std::string_view Begin = "begin";
inline constexpr std::string_view MainMenu = "mainmenu";
inline constexpr std::string_view HowPlayers = "Howpl";
inline constexpr std::string_view EnterPlayers = "EntPl";
inline constexpr std::string_view Move1 = "move.1";
inline constexpr std::string_view Move2 = "move.2";
inline constexpr std::string_view StartingMove = "Inproces";  // a move starts, or the turn passes
inline constexpr std::string_view Guess1 = "guess1";
inline constexpr std::string_view WhichSell = "Whichsll";
inline constexpr std::string_view HowSell = "Howsll";
inline constexpr std::string_view AlsoSell = "alsosll";
inline constexpr std::string_view Guess2 = "guess2";
inline constexpr std::string_view WhichBuy = "Whichbuy";
inline constexpr std::string_view HowBuy = "Howbuy";
inline constexpr std::string_view AlsoBuy = "alsobuy";
inline constexpr std::string_view InEvent = "inproces";  // the market event is announced
inline constexpr std::string_view SelectX = "selectX";
inline constexpr std::string_view SelectY = "selectY";
inline constexpr std::string_view SelectZ = "selectZ";
inline constexpr std::string_view SelectX1 = "selectX1";
inline constexpr std::string_view SelectY1 = "selectY1";
inline constexpr std::string_view SelectX2 = "selectX2";
inline constexpr std::string_view SelectY2 = "selectY2";
inline constexpr std::string_view SellBuy1 = "sellbuy1";
inline constexpr std::string_view SellBuy2 = "sellbuy2";
inline constexpr std::string_view Ending = "ending";
inline constexpr std::string_view Load = "load";
inline constexpr std::string_view Save = "save";

// What each mode lets happen, one row for every mode, so that a new mode
// must say where it stands.
enum Rule : unsigned {
  // A game is in play: the seat to move acts, or its move waits to start.
  SeatPlays = 1u << 0,
  // A game has been set up or loaded: the currency switch shows money.
  GameExists = 1u << 1,
  // No game yet: the save key opens the panel to load one, not to save.
  SaveKeyLoads = 1u << 2,
  // A selling or buying question: Yes stops the typewriter before it acts,
  // so a question being typed freezes where it is.
  Trading = 1u << 3,
};
inline constexpr unsigned InPlay = SeatPlays | GameExists;

struct ModeRules {
  std::string_view name;
  unsigned rules;
};

inline constexpr std::array Rules = {
    ModeRules{Begin, SaveKeyLoads},
    ModeRules{MainMenu, 0},
    ModeRules{HowPlayers, SaveKeyLoads},
    ModeRules{EnterPlayers, 0},
    ModeRules{Move1, InPlay},
    ModeRules{Move2, InPlay},
    ModeRules{StartingMove, InPlay},
    ModeRules{Guess1, InPlay | Trading},
    ModeRules{WhichSell, InPlay | Trading},
    ModeRules{HowSell, InPlay | Trading},
    ModeRules{AlsoSell, InPlay | Trading},
    ModeRules{Guess2, InPlay | Trading},
    ModeRules{WhichBuy, InPlay | Trading},
    ModeRules{HowBuy, InPlay | Trading},
    ModeRules{AlsoBuy, InPlay | Trading},
    ModeRules{InEvent, InPlay},
    ModeRules{SelectX, InPlay},
    ModeRules{SelectY, InPlay},
    ModeRules{SelectZ, InPlay},
    ModeRules{SelectX1, InPlay},
    ModeRules{SelectY1, InPlay},
    ModeRules{SelectX2, InPlay},
    ModeRules{SelectY2, InPlay},
    ModeRules{SellBuy1, InPlay},
    ModeRules{SellBuy2, InPlay},
    // A game that ended, or one whose save panel is open, takes no move.
    ModeRules{Ending, GameExists},
    ModeRules{Load, GameExists},
    ModeRules{Save, GameExists},
};

inline constexpr auto All = [] {
  std::array<std::string_view, Rules.size()> names{};
  for (std::size_t i = 0; i < Rules.size(); ++i) names[i] = Rules[i].name;
  return names;
}();

// The rules of mode m. The game never sets a text that is no mode; such a
// text would count as a step of a game in play.
constexpr unsigned rulesOf(std::string_view m) {
  for (const ModeRules& row : Rules)
    if (row.name == m) return row.rules;
  return InPlay;
}

constexpr bool seatPlays(std::string_view m) { return (rulesOf(m) & SeatPlays) != 0; }
constexpr bool gameExists(std::string_view m) { return (rulesOf(m) & GameExists) != 0; }
constexpr bool saveKeyLoads(std::string_view m) { return (rulesOf(m) & SaveKeyLoads) != 0; }
constexpr bool isTrading(std::string_view m) { return (rulesOf(m) & Trading) != 0; }
}  // namespace mode

// Every mode fits the text that holds it: a longer one would be cut and then
// match none of the modes.
static_assert(std::ranges::all_of(mode::All, [](std::string_view m) {
  return m.size() <= static_cast<std::size_t>(ModeText::capacity);
}));
// A mode named twice would answer by its first row only.
static_assert([] {
  for (std::size_t i = 0; i < mode::All.size(); ++i)
    for (std::size_t j = i + 1; j < mode::All.size(); ++j)
      if (mode::All[i] == mode::All[j]) return false;
  return true;
}());

struct GameState {
  // Records and tables.
  Table<TPlayer, MaxPlayers> Players;
  Table<TFirmRate, FirmCount> Rates;
  Table<FirmName, FirmCount> FirmNames;
  Table<FirmName, CatalogSize> FirmCatalog;
  Table<Table<Int, FirmCount>, MaxPlayers> AiBuyRate;  // [player][firm]
  // The level each seat is played at whenever the computer plays it.
  Table<ComputerLevel, MaxPlayers> Levels;

  // The dialogue.
  ModeText Mode;
  ModeText SavedMode;
  FixedText<ConsoleWidth> ConsoleLine;

  // Players and moves.
  Byte PlayerCount = 0;
  Byte CurPlayer = 0;
  Int MoveNo = 0;
  Int TotalMoves = 0;
  Int MovesPerPlayer = 0;
  Byte MovePhase = 0;

  // Firm choices and the market event.
  Byte PressedFirm = 0;
  Byte SelFirm = 0;
  Byte EventKind = 0;
  Byte EventFirm = 0;
  Byte EventSub = 0;
  Byte EventAmount1 = 0;
  Byte EventAmount2 = 0;
  Byte FirmX = 0;
  Byte FirmY = 0;
  Byte AiFirmX = 0, AiFirmY = 0, AiFirmZ = 0;
  Int AiWork = 0;

  // The calendar's date.
  Int Year = 0;
  Int Month = 0;
  Int Day = 0;

  // The current player's record; valid only while a game runs.
  TPlayer& current() { return Players[CurPlayer]; }
  const TPlayer& current() const { return Players[CurPlayer]; }
};

}  // namespace kalvo
