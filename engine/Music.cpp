#include "Music.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Errors.h"
#include "Numbers.h"

namespace kalvo {

namespace {

constexpr int TrackCount = 7;
std::string trackFile(int track) { return "Audio\\" + decimal(track) + ".wav"; }
int trackAfter(int track) { return track % TrackCount + 1; }

// "1.wav, 2.wav и 5.wav"
std::string fileList(const std::vector<int>& tracks) {
  std::string list;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (i > 0) list += i + 1 == tracks.size() ? " и " : ", ";
    list += decimal(tracks[i]) + ".wav";
  }
  return list;
}

using Reasons = std::vector<std::pair<std::string, std::vector<int>>>;

// The tunes by what is wrong with them, in the order of their first track.
Reasons byReason(const std::map<int, std::string>& failures) {
  Reasons reasons;
  for (const auto& failure : failures) {
    const std::string& why = failure.second;
    auto same = std::find_if(reasons.begin(), reasons.end(),
                             [&why](const auto& r) { return r.first == why; });
    if (same == reasons.end())
      reasons.push_back({why, {failure.first}});
    else
      same->second.push_back(failure.first);
  }
  return reasons;
}

// "Не удаётся сыграть мелодии из папки Audio: 2.wav — файл не найден; 3.wav и
// 5.wav — неверное число каналов (0). Игра идёт без них."
std::string failureText(const std::map<int, std::string>& failures, bool silent) {
  std::string text = failures.size() == 1 ? "Не удаётся сыграть мелодию из папки Audio: "
                                          : "Не удаётся сыграть мелодии из папки Audio: ";
  bool first = true;
  for (const auto& [why, tracks] : byReason(failures)) {
    text += (first ? "" : "; ") + fileList(tracks) + " — " + why;
    first = false;
  }
  if (silent) return text + ". Игра идёт без музыки.";
  return text + (failures.size() == 1 ? ". Игра идёт без неё." : ". Игра идёт без них.");
}

}  // namespace

// Each tune is read and checked as it would be opened, so that the box at
// the start names every tune that fails the check, not one at each turn.
void Music::checkTunes() {
  if (checked_) return;
  checked_ = true;
  for (int track = 1; track <= TrackCount; ++track)
    if (std::string why = audio_.problemOf(trackFile(track)); !why.empty()) {
      failed_[track] = why;
      tried_.insert(track);
    }
}

bool Music::tryToPlay(int track) {
  tried_.insert(track);
  try {
    audio_.setFile(trackFile(track));
    audio_.open();
    audio_.play();
    return true;
  } catch (const AudioError& e) {
    failed_[track] = e.what();
    return false;
  }
}

int Music::playFrom(int track) {
  for (int n = 0; n < TrackCount; ++n, track = trackAfter(track))
    if (!failed_.contains(track) && tryToPlay(track)) return track;
  if (!silent_) showSilence();
  return 0;
}

// One box for every tune not yet named; the player at this computer alone
// sees it, since the music is his computer's.
void Music::tellFailures() {
  std::map<int, std::string> untold;
  for (const auto& [track, why] : failed_)
    if (!told_.contains(track)) untold.emplace(track, why);
  if (untold.empty()) return;
  for (const auto& failure : untold) told_.insert(failure.first);
  c_.showError(failureText(untold, silent_), BoxFor::ThisComputer);
}

// Both keys stay where they are, as the keys of every other computer's music
// do in a game played from several; their hints tell why they do nothing.
void Music::showSilence() {
  silent_ = true;
  const Reasons reasons = byReason(failed_);
  std::string hint = "Музыка не играет: не удаётся сыграть ни одной мелодии из папки Audio";
  if (reasons.size() == 1) hint += " — " + reasons.front().first;
  c_.display.setHint(Ctl::Next, hint);
  c_.display.setHint(Ctl::Mute, hint);
}

// TrackNo is left as it is while track 1 plays; a tune passed over moves it
// to the one that plays, so that Next goes on from there.
void Music::startFirstTrack() {
  checkTunes();
  if (const int played = playFrom(1); played > 1) state_.TrackNo = static_cast<Byte>(played);
  tellFailures();
}

void Music::next() {
  state_.TrackNo = static_cast<Byte>(trackAfter(state_.TrackNo));
  if (const int played = playFrom(state_.TrackNo)) state_.TrackNo = static_cast<Byte>(played);
  if (silent_ || static_cast<int>(tried_.size()) == TrackCount) tellFailures();
}

// The same toggle pauses what plays and resumes what is paused; MusicMuted
// only counts the presses. Silent music has nothing to pause.
void Music::pauseResume() {
  if (silent_) return;
  audio_.pauseResume();
  state_.MusicMuted = state_.MusicMuted == 0 ? 1 : 0;
}

void Music::watch() {
  if (!silent_ && audio_.mode() == PlayerState::Stopped) next();
}

}  // namespace kalvo
