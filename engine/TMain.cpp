#include "TMain.h"

#include "CatalogAndJokes.h"
#include "Errors.h"
#include "Leftovers.h"
#include "Rooms.h"

namespace kalvo {

namespace {

// Six consecutive catalogue entries from a random first one (1..21), in
// catalogue order.
void drawFirms(GameState& game, Random& random) {
  constexpr int firstChoices = CatalogSize - FirmCount + 1;  // 21
  const int first = random.draw(firstChoices) + 1;
  for (int j = 1; j <= FirmCount; ++j) game.FirmNames[j] = game.FirmCatalog[first + j - 1];
}

void loadWindowPictures(Display& display) {
  for (const PictureFile& p : startUpPictures())
    display.loadPicture(p.picture, std::string(p.file));
}

// The markers belong to the board but lie on the window itself, so that
// their places are window coordinates; the board shows them at the first move.
void createRateMarkers(Display& display) {
  for (int firm = 1; firm <= FirmCount; ++firm) {
    NewControl marker = newControl({Ctl::RateMarker, firm});
    marker.shown = false;
    display.create(marker);
  }
}

// Every handler runs in here. An error of a file, a picture or the audio
// player of this computer is shown in its error box, and the handler stops.
// GameLeft is swallowed too, so that it never crosses the window's event
// loop: a nested handler ends here, and the wait it ran in ends the handler
// below it in turn.
template <typename Handler>
void guarded(const GameContext& context, Handler&& handler) {
  if (context.waits.leaving()) return;
  try {
    try {
      handler();
    } catch (const GameError& e) {
      context.showError(e.what(), BoxFor::ThisComputer);
    }
  } catch (const GameLeft&) {
  }
}

}  // namespace

TMain::TMain(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
             GameFolders folders)
    : random_(random),
      folders_(std::move(folders)),
      rooms_(std::make_unique<Rooms>(game_, display, audio, help, random, folders_)),
      waits_(rooms_->waits),
      context_(rooms_->context) {}

TMain::~TMain() = default;

ComputerSeat& TMain::computerSeat() { return rooms_->computer; }
int TMain::waitDepth() const { return waits_.depth(); }

void TMain::setNetworkSeats(NetworkSeats* seats) { rooms_->remoteSeats.setNetwork(seats); }

void TMain::FormCreate() {
  Display& display = context_.display;
  for (auto& player : game_.AiBuyRate)
    for (Int& rate : player) rate = StartAiBuyRate;
  game_.Mode = mode::Begin;

  // The game's pointer is set by the window as it builds its controls.
  loadWindowPictures(display);
  for (Ctl key : consoleGlyphKeys()) display.loadGlyph(key, std::string(describe(key).glyph));
  rooms_->helpJokesAndExit.readJokes();
  readFirmCatalog(game_, folders_);
  random_.randomize();
  drawFirms(game_, random_);
  for (Ctl key : calculatorGlyphKeys()) display.loadGlyph(key, std::string(describe(key).glyph));

  rooms_->setup.createRows();
  for (TFirmRate& rate : game_.Rates) rate = {StartRate, StartRate};
  createRateMarkers(display);
}

void TMain::Click(Control c) { route(Event::Click, c); }
void TMain::MouseDown(Control c) { route(Event::MouseDown, c); }
void TMain::MouseUp(Control c) { route(Event::MouseUp, c); }
void TMain::Tick(Ctl timer) { route(Event::Tick, timer); }

// One row for each event the game answers: its kind, the control (or a run
// of them, the digits and the firm buttons, whose offset in the run the call
// is given, or a control made at run time, whose index it is given) and the
// call, to a room or to a handler of the game's own. Labels and slot buttons
// are not here: the window handles them.
void TMain::route(Event event, Control c) {
  struct Target {
    TMain& main;
    Rooms& rooms;
    int offset;  // in a run of controls
    int index;   // of a control made at run time
  };
  using Call = void (*)(const Target&);
  struct Route {
    constexpr Route(Event e, Ctl control, Call c) : Route(e, control, control, c) {}
    constexpr Route(Event e, Ctl from, Ctl to, Call c) : event(e), first(from), last(to), call(c) {}
    Event event;
    Ctl first, last;
    Call call;
  };
  using enum Event;
  static constexpr Route routes[] = {
      // The console.
      {Click, Ctl::K0, Ctl::K9, [](const Target& t) { t.rooms.console.digit(t.offset); }},
      {Click, Ctl::Rst, [](const Target& t) { t.rooms.console.erase(); }},
      {MouseDown, Ctl::Pontomon, [](const Target& t) { t.rooms.console.showCurrency(); }},
      {MouseUp, Ctl::Pontomon, [](const Target& t) { t.rooms.console.showRubles(); }},
      {Tick, Ctl::Timer2, [](const Target& t) { t.main.Timer2Timer(); }},
      // The start, the dialogue and the move.
      {Click, Ctl::Onn, [](const Target& t) { t.main.OnnClick(); }},
      {Click, Ctl::Yes, [](const Target& t) { t.main.YesClick(); }},
      {Click, Ctl::No, [](const Target& t) { t.main.NoClick(); }},
      {Click, Ctl::Fir1, Ctl::Fir6,  // button i names firm i
       [](const Target& t) { t.main.game_.PressedFirm = static_cast<Byte>(t.offset + 1); }},
      {Click, Ctl::PlayerKindGroup, [](const Target& t) { t.rooms.setup.kindClicked(t.index); }},
      {Tick, Ctl::Quarz, [](const Target& t) { t.main.QuarzTimer(); }},
      {Tick, Ctl::Clndr, [](const Target& t) { t.main.ClndrTimer(); }},
      // The save panel.
      {Click, Ctl::Save, [](const Target& t) { t.rooms.savePanel.open(); }},
      {Click, Ctl::SaodChange,
       [](const Target& t) {
         if (t.rooms.savePanel.confirm() == SavePanel::Outcome::Loaded) t.main.startLoadedGame();
       }},
      {Click, Ctl::Back, [](const Target& t) { t.rooms.savePanel.back(); }},
      // The music.
      {Click, Ctl::Next, [](const Target& t) { t.rooms.music.next(); }},
      {Click, Ctl::Mute, [](const Target& t) { t.rooms.music.pauseResume(); }},
      {Tick, Ctl::Timer1, [](const Target& t) { t.rooms.music.watch(); }},
      // The calculator.
      {Click, Ctl::Calcon, [](const Target& t) { t.rooms.calculator.showOrHide(); }},
      {Click, Ctl::C0, Ctl::C9, [](const Target& t) { t.rooms.calculator.digit(t.offset); }},
      {Click, Ctl::Cp, [](const Target& t) { t.rooms.calculator.operation(CalcPlus); }},
      {Click, Ctl::Cm, [](const Target& t) { t.rooms.calculator.operation(CalcMinus); }},
      {Click, Ctl::Cu, [](const Target& t) { t.rooms.calculator.operation(CalcTimes); }},
      {Click, Ctl::Cd, [](const Target& t) { t.rooms.calculator.operation(CalcDividedBy); }},
      {Click, Ctl::Cr, [](const Target& t) { t.rooms.calculator.result(); }},
      {Click, Ctl::Cc, [](const Target& t) { t.rooms.calculator.clear(); }},
      {Click, Ctl::Trans, [](const Target& t) { t.rooms.calculator.transfer(); }},
      // Help, jokes and the exit keys.
      {Click, Ctl::Help, [](const Target& t) { t.rooms.helpJokesAndExit.showHelp(); }},
      {Click, Ctl::Cucumber, [](const Target& t) { t.rooms.helpJokesAndExit.tellJoke(); }},
      {Click, Ctl::Exitt, [](const Target& t) { t.main.ExittClick(); }},
      {Click, Ctl::RecExit, [](const Target& t) { t.main.leaveGame(); }},
  };
  for (const Route& r : routes) {
    const int offset = offsetIn(c.ctl, r.first, r.last);
    if (r.event == event && offset >= 0)
      return guarded(context_, [&] { r.call({*this, *rooms_, offset, c.index}); });
  }
}

// At the start, before anything else: what a killed write left goes, and
// an interrupted game is offered. A signal that ends the game while the
// question is open leaves the kept game for the next start.
void TMain::offerKeptGame() {
  guarded(context_, [&] {
    removeLeftovers(folders_);
    const std::optional<InterruptedGame> kept = rooms_->keeper.interrupted();
    if (!kept) return;
    if (context_.ask("Продолжить прерванную игру?", BoxKind::Confirmation,
                     BoxFor::ThisComputer) != Answer::Yes)
      return rooms_->keeper.forget();
    if (const auto ignored = rooms_->keeper.ignoredLevels(*kept))
      context_.showError(*ignored, BoxFor::ThisComputer);
    rooms_->savePanel.loadSaved(kept->game);
    startLoadedGame();
  });
}

// Nothing is written on leaving. A game that the player leaves with the exit
// key, and did not save, is lost; one that a signal ends, even inside the
// exit key's question, stays kept for the next start (GameKeeper.h).
void TMain::ExittClick() {
  if (!rooms_->helpJokesAndExit.confirmLeaving()) return;
  rooms_->keeper.forget();
  leaveGame();
}

// The music stops and the window closes. Leaving is final: the handlers that
// wait further down the stack stop as their waits end, and no handler starts
// afterwards, so nothing more changes the game or writes a file.
void TMain::leaveGame() {
  if (waits_.leaving()) return;
  waits_.beginLeaving();
  rooms_->keeper.letGo();
  rooms_->music.stop();
  context_.display.closeWindow();
}

// The handlers of the rooms that the game calls by name.

void TMain::Pager() { rooms_->console.startTyping(); }
void TMain::Timer2Timer() { rooms_->console.typeNextLetter(); }
void TMain::WaitForTyping() { rooms_->console.waitForTyping(); }
void TMain::Totablo() { rooms_->board.show(); }
void TMain::ClndrTimer() { rooms_->calendar.tick(); }

}  // namespace kalvo
