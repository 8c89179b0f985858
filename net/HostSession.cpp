#include "HostSession.h"

#include "GameState.h"

namespace kalvo::net {

namespace {

// The seat whose player may act from afar now: none while the game is
// being set up, loaded, saved or ended.
int seatToMove(const GameState& game) {
  return mode::seatPlays(game.Mode.str()) ? game.CurPlayer : 0;
}

}  // namespace

HostSession::HostSession(Display& window, AudioPlayer& audio, HelpViewer& help, Random& random,
                         const GameFolders& folders, NetworkHost::Options options)
    : mirror_(window),
      game_(mirror_, audio, help, random, folders),
      network_(
          mirror_, game_, [this] { return seatToMove(game_.game()); }, options),
      events_(game_, mirror_, [this] { return network_.movePlayedFromAfar(); }) {
  game_.setNetworkSeats(&network_);
}

}  // namespace kalvo::net
