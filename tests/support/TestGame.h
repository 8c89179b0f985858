#pragma once
// The one way a test starts a game: TMain on the display the test gives (the
// fake one of its own, or a real window), handed the folders of its files
// and the parts the test chooses (the fakes unless it chooses others); the
// window's start-up; and the setup as a player makes it, from the start key
// to the first move, through the hands of the window it plays on.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Display.h"
#include "FakeAudio.h"
#include "FakeDisplay.h"
#include "FakeHelp.h"
#include "FakeRandom.h"
#include "GameFolders.h"
#include "GameState.h"
#include "Rooms.h"  // the rooms a test looks into, TMain::rooms()
#include "TMain.h"

namespace kalvo::test {

// A seat of the setup panel, as its row is filled in.
struct Seat {
  // The items of the seat's group, in order.
  enum class Kind { Computer, Human, FromAfar };
  Kind kind = Kind::Computer;
  // Typed into the row's name field; without one the row keeps its own.
  std::optional<std::string> name = {};
  // A computer's level, chosen as a player chooses it: the computer's item
  // clicked again until the row shows it.
  ComputerLevel level = ComputerLevel::Rule;
};

// The seats as the tests write them: a name for a human, nullptr for the
// computer.
std::vector<Seat> seatsNamed(const std::vector<const char*>& names);

// What a setup chooses. A field left empty stays as the panel shows it.
struct GameStart {
  std::vector<Seat> seats = {};
  std::string moves = {};  // moves per player
  std::string speed = {};  // the typewriter's speed
  // Whether the player lets the console type out its question before he
  // presses the number of players. A digit need not wait; on the real
  // window, where the typewriter types in real time, the wait would only
  // slow the test.
  bool waitForTheQuestion = true;
  // The last thing done before Yes takes the panel.
  std::function<void()> beforeStart = {};
  // Whether the game must then wait in "move.1"; a test of a setup that
  // keeps the panel open says no.
  bool mustStart = true;
};

// A player's hands on a window, the fake one or the real one. Each throws
// when the control cannot be reached, as a player could not reach it.
class Hands {
 public:
  virtual ~Hands() = default;
  virtual void click(Control c) = 0;
  virtual void choose(Control c, int item) = 0;
  virtual void type(Control c, const std::string& text) = 0;
  // Lets the console show the digit just pressed.
  virtual void letTheDigitShow() = 0;
};

// The hands on the fake display; its typewriter types on the virtual clock.
class FakeHands : public Hands {
 public:
  explicit FakeHands(FakeDisplay& display) : display_(display) {}
  void click(Control c) override;
  void choose(Control c, int item) override { display_.choose(c, item); }
  void type(Control c, const std::string& text) override { display_.type(c, text); }
  void letTheDigitShow() override { display_.advance(display_.timerInterval(Ctl::Timer2)); }

 private:
  FakeDisplay& display_;
};

// The window's start-up. A FakeRandom with nothing queued draws the first
// six firms of the catalogue.
void startUp(TMain& main, Random& random);

// The start key, the number of seats, the panel filled in and taken with
// Yes; throws when a step does not lead where a player's would.
void setUpGame(TMain& main, Hands& hands, const GameStart& start);

// A beforeStart for the fake clock: the game starts just after a tick of
// the move timer, so that the calendar's first date (15 . 3 . 2002, drawn
// 100 ms after the start) comes before the first move and takes its draws
// first.
std::function<void()> justAfterAMoveTick(FakeDisplay& display, FakeRandom& random);

// The draws of the calendar's first date.
inline constexpr std::initializer_list<int> CalendarStart = {2, 14};

// A firm chooser for a computer's move the test foresees: the computer
// names the first firm it may.
inline int firstFirmItMay(const GameState&, int, const std::vector<int>& candidates,
                          const std::function<Int(int)>&) {
  return candidates.front();
}

// A part made with no arguments.
template <typename Part>
struct DefaultMade {
  Part operator()() const { return Part(); }
};

// What the game is handed besides its display and its folders. A part that
// needs arguments (a seed, a folder, the window that owns the help) is made
// by a function the test gives, in this order.
template <typename RandomKind = FakeRandom, typename HelpKind = FakeHelp,
          typename AudioKind = FakeAudio>
struct GameParts {
  GameParts() : GameParts(DefaultMade<RandomKind>{}) {}
  template <typename MakeRandom, typename MakeHelp = DefaultMade<HelpKind>,
            typename MakeAudio = DefaultMade<AudioKind>>
  explicit GameParts(MakeRandom makeRandom, MakeHelp makeHelp = {}, MakeAudio makeAudio = {})
      : random(makeRandom()), audio(makeAudio()), help(makeHelp()) {}
  GameParts(const GameParts&) = delete;
  GameParts& operator=(const GameParts&) = delete;

  RandomKind random;
  AudioKind audio;
  HelpKind help;
};

// TMain on a display the test gives, with its files in `folders`. The test
// hands the display's events to `main`.
template <typename RandomKind = FakeRandom, typename HelpKind = FakeHelp,
          typename AudioKind = FakeAudio>
struct TestGame : GameParts<RandomKind, HelpKind, AudioKind> {
  template <typename... Makers>
  TestGame(Display& display, const GameFolders& folders, Makers... makers)
      : GameParts<RandomKind, HelpKind, AudioKind>(makers...),
        main{display, this->audio, this->help, this->random, folders} {}

  void startUp() { test::startUp(main, this->random); }
  void setUpGame(Hands& hands, const GameStart& start) { test::setUpGame(main, hands, start); }

  TMain main;
};

// The display comes first, so that the game can be handed it.
struct OwnFakeDisplay {
  FakeDisplay display;
};

// One run of the program in a fake window of its own.
template <typename RandomKind = FakeRandom, typename HelpKind = FakeHelp,
          typename AudioKind = FakeAudio>
struct FakeGameOf : OwnFakeDisplay, TestGame<RandomKind, HelpKind, AudioKind> {
  template <typename... Makers>
  explicit FakeGameOf(const GameFolders& folders, Makers... makers)
      : TestGame<RandomKind, HelpKind, AudioKind>(display, folders, makers...) {
    display.setSink(&this->main);
  }

  void setUpGame(const GameStart& start) {
    FakeHands hands(display);
    test::setUpGame(this->main, hands, start);
  }

  // The seats (a name for a human, nullptr for the computer) and the moves
  // per player, the game started just after a move timer tick: it then
  // waits in "move.1" for its first move.
  void setUpGame(const std::vector<const char*>& seats, const std::string& moves = "35") {
    setUpGame({.seats = seatsNamed(seats),
               .moves = moves,
               .beforeStart = justAfterAMoveTick(display, this->random)});
  }

  // A later start of the program in a folder where a game was kept: the
  // start-up, and the offer to go on with that game answered.
  void startUpAnsweringTheKeptGame(Answer answer) {
    this->startUp();
    display.answerNext(answer);
    this->main.offerKeptGame();
  }
};

using FakeGame = FakeGameOf<>;

}  // namespace kalvo::test
