#include "TMain.h"

#include "CatalogAndJokes.h"
#include "Errors.h"
#include "Leftovers.h"
#include "Rooms.h"
#include "Rules.h"

namespace kalvo {

namespace {

// Six consecutive catalogue entries from a random first one (1..21), in
// catalogue order.
void drawFirms(GameState& game, Random& random) {
  constexpr int firstChoices = CatalogSize - FirmCount + 1;  // 21
  const int first = random.draw(firstChoices) + 1;
  for (int j = 1; j <= FirmCount; ++j) game.FirmNames[j] = game.FirmCatalog[first + j - 1];
}

}  // namespace

TMain::TMain(Display& display, AudioPlayer& audio, HelpViewer& help, Random& random,
             GameFolders folders)
    : display_(display),
      audio_(audio),
      help_(help),
      random_(random),
      folders_(std::move(folders)),
      context_{game_, display, audio, help, random, waits_, folders_},
      rooms_(std::make_unique<Rooms>(context_)) {}

TMain::~TMain() = default;

ComputerSeat& TMain::computerSeat() { return rooms_->computer; }

void TMain::setNetworkSeats(NetworkSeats* seats) { rooms_->remoteSeats.setNetwork(seats); }

void TMain::FormCreate() {
  for (auto& player : game_.AiBuyRate)
    for (Int& rate : player) rate = StartAiBuyRate;
  game_.Mode = mode::Begin;
  game_.TrackNo = 1;
  game_.MusicMuted = 0;
  game_.CalcAcc = 0;
  game_.CalcResult = 0;
  game_.CalcOp = CalcDividedBy;

  // The game's pointer is set by the window as it builds its controls.
  loadWindowPictures();
  for (Ctl key : consoleGlyphKeys()) display_.loadGlyph(key, std::string(describe(key).glyph));
  readJokes(game_, folders_);
  readFirmCatalog(game_, folders_);
  random_.randomize();
  drawFirms(game_, random_);
  for (Ctl key : calculatorGlyphKeys()) display_.loadGlyph(key, std::string(describe(key).glyph));

  game_.CalendarStarted = 0;
  createSetupRows();
  for (TFirmRate& rate : game_.Rates) rate = {StartRate, StartRate};
  createRateMarkers();
}

void TMain::loadWindowPictures() {
  for (const PictureFile& p : startUpPictures())
    display_.loadPicture(p.picture, std::string(p.file));
}

// The markers belong to the board but lie on the window itself, so that
// their places are window coordinates; the board shows them at the first move.
void TMain::createRateMarkers() {
  for (int firm = 1; firm <= FirmCount; ++firm) {
    NewControl marker = newControl({Ctl::RateMarker, firm});
    marker.shown = false;
    display_.create(marker);
  }
}

// GameLeft is swallowed by every guard, so that it never crosses the
// window's event loop: a nested handler ends here, and the wait it ran in
// ends the handler below it in turn.
template <typename Handler>
void TMain::guarded(Handler&& handler) {
  if (waits_.leaving()) return;
  try {
    try {
      handler();
    } catch (const GameError& e) {
      // A file, a picture or the audio player of this computer failed.
      context_.showError(e.what(), BoxFor::ThisComputer);
    }
  } catch (const GameLeft&) {
  }
}

void TMain::Click(Control c) {
  guarded([&] { routeClick(c); });
}

// At the start, before anything else: what a killed write left goes, and
// an interrupted game is offered. A signal that ends the game while the
// question is open leaves the kept game for the next start.
void TMain::offerKeptGame() {
  guarded([&] {
    removeLeftovers(folders_);
    const std::optional<SavedGame> saved = rooms_->keeper.interrupted();
    if (!saved) return;
    if (context_.ask("Продолжить прерванную игру?", BoxKind::Confirmation,
                     BoxFor::ThisComputer) != Answer::Yes)
      return rooms_->keeper.forget();
    rooms_->savePanel.loadSaved(*saved);
    startLoadedGame();
  });
}

// At the start of every move. Nothing is written once leaving has begun: a
// turn pass that a signal interrupted in its box keeps the move it ended.
void TMain::keepGame() {
  if (waits_.leaving()) return;
  if (const auto fault = rooms_->keeper.keep(game_, display_.timerInterval(Ctl::Timer2)))
    context_.showError(*fault, BoxFor::ThisComputer);
}

void TMain::routeClick(Control c) {
  if (const int d = offsetIn(c.ctl, Ctl::K0, Ctl::K9); d >= 0) return DigitClick(d);
  if (const int d = offsetIn(c.ctl, Ctl::C0, Ctl::C9); d >= 0) return rooms_->calculator.digit(d);
  if (const int f = offsetIn(c.ctl, Ctl::Fir1, Ctl::Fir6); f >= 0) {
    game_.PressedFirm = static_cast<Byte>(f + 1);  // button i names firm i
    return;
  }
  switch (c.ctl) {
    case Ctl::Rst: RstClick(); break;
    case Ctl::Onn: OnnClick(); break;
    case Ctl::Yes: YesClick(); break;
    case Ctl::No: NoClick(); break;
    case Ctl::Save: SaveClick(); break;
    case Ctl::SaodChange: SaodChangeClick(); break;
    case Ctl::Back: BackClick(); break;
    case Ctl::Next: NextClick(); break;
    case Ctl::Mute: MuteClick(); break;
    case Ctl::Calcon: CalconClick(); break;
    case Ctl::Trans: TransClick(); break;
    case Ctl::Cc: CcClick(); break;
    case Ctl::Cp: rooms_->calculator.operation(CalcPlus); break;
    case Ctl::Cm: rooms_->calculator.operation(CalcMinus); break;
    case Ctl::Cu: rooms_->calculator.operation(CalcTimes); break;
    case Ctl::Cd: rooms_->calculator.operation(CalcDividedBy); break;
    case Ctl::Cr: CrClick(); break;
    case Ctl::Help: HelpClick(); break;
    case Ctl::Cucumber: CucumberClick(); break;
    case Ctl::Exitt: ExittClick(); break;
    case Ctl::RecExit: RecExitClick(); break;
    default: break;  // labels and slot buttons: the window handles them
  }
}

void TMain::MouseDown(Control c) {
  if (c.ctl == Ctl::Pontomon) guarded([&] { PontomonMouseDown(); });
}

void TMain::MouseUp(Control c) {
  if (c.ctl == Ctl::Pontomon) guarded([&] { PontomonMouseUp(); });
}

void TMain::Tick(Ctl timer) {
  guarded([&] {
    if (timer == Ctl::Timer2) Timer2Timer();
    if (timer == Ctl::Quarz) QuarzTimer();
    if (timer == Ctl::Clndr) ClndrTimer();
    if (timer == Ctl::Timer1) Timer1Timer();
  });
}

// The handlers of the rooms: each forwards to the room of its subject.

void TMain::Pager() { rooms_->console.startTyping(); }
void TMain::Timer2Timer() { rooms_->console.typeNextLetter(); }
void TMain::WaitForTyping() { rooms_->console.waitForTyping(); }
void TMain::Reseton() { rooms_->console.startNumber(); }
void TMain::DigitClick(int d) { rooms_->console.digit(d); }
void TMain::RstClick() { rooms_->console.erase(); }
void TMain::PontomonMouseDown() { rooms_->console.showCurrency(); }
void TMain::PontomonMouseUp() { rooms_->console.showRubles(); }
void TMain::say(std::string_view line) { rooms_->console.say(line); }

void TMain::Totablo() { rooms_->board.show(); }
void TMain::Correct() { applyRateLimits(game_, game_.EventFirm); }
void TMain::Correct2() { applyRateLimits(game_, game_.SelFirm); }

void TMain::ClndrTimer() { rooms_->calendar.tick(); }

void TMain::SaveClick() { rooms_->savePanel.open(); }
void TMain::SaodChangeClick() {
  if (rooms_->savePanel.confirm() == SavePanel::Outcome::Loaded) startLoadedGame();
}
void TMain::BackClick() { rooms_->savePanel.back(); }

void TMain::NextClick() { rooms_->music.next(); }
void TMain::MuteClick() { rooms_->music.pauseResume(); }
void TMain::Timer1Timer() { rooms_->music.watch(); }

void TMain::CalconClick() { rooms_->calculator.showOrHide(); }
void TMain::CcClick() { rooms_->calculator.clear(); }
void TMain::CrClick() { rooms_->calculator.result(); }
void TMain::TransClick() { rooms_->calculator.transfer(); }

}  // namespace kalvo
