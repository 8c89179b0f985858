/*
 * Acts as a window in memory: controls from the control table and those created later live in a
 * map of states, while the table's timers are kept apart on a virtual millisecond clock. advance
 * and processPendingEvents move that clock by firing the earliest running timer, and run the
 * scheduled actions that fall due up to each tick first. Each message box gets an id and is
 * answered by a standing answer, then by a queued one, then by a default. Clicks and choices reach
 * the event sink only when no box is open and the control is visible and enabled.
 */
#include "FakeDisplay.h"

#include <algorithm>
#include <stdexcept>

#include "Errors.h"
#include "Text.h"

namespace kalvo::test {

// Timers from the table get no control state. Their due time counts from clock zero, so an enabled
// timer first ticks one interval after start. Only edit fields accept typing.
FakeDisplay::FakeDisplay() {
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) {
      timers_[d.id] = Timer{d.interval, d.enabled, d.interval};
      continue;
    }
    ControlState s;
    s.text = std::string(d.text);
    s.hint = std::string(d.hint);
    s.shown = d.shown;
    s.enabled = d.enabled;
    s.place = d.place;
    s.parent = d.parent;
    s.capitals = d.capitals;
    s.group = d.group;
    s.readOnly = d.kind != Kind::EditField;
    controls_[d.id] = s;
  }
}

FakeDisplay::ControlState& FakeDisplay::at(Control c) {
  auto it = controls_.find(c);
  // The real window would touch a destroyed widget here.
  if (it == controls_.end()) throw std::logic_error("no control " + controlName(c));
  return it->second;
}

const FakeDisplay::ControlState& FakeDisplay::state(Control c) const {
  auto it = controls_.find(c);
  if (it == controls_.end()) throw std::logic_error("no control " + controlName(c));
  return it->second;
}

void FakeDisplay::setText(Control c, const std::string& text) {
  ControlState& s = at(c);
  // The console history gets the text after capitalising, once per call, even when the text
  // repeats.
  s.text = s.capitals ? toCapitals(text) : text;
  if (c == Control(Ctl::Constext)) consoleHistory_.push_back(s.text);
}

std::string FakeDisplay::text(Control c) const { return state(c).text; }

void FakeDisplay::setShown(Control c, bool shown) { at(c).shown = shown; }
bool FakeDisplay::isShown(Control c) const { return state(c).shown; }
void FakeDisplay::setEnabled(Control c, bool enabled) { at(c).enabled = enabled; }
bool FakeDisplay::isEnabled(Control c) const { return state(c).enabled; }

// Walks the map, so members come in Control order and `where` is c's position among them. A
// control in no group forms a group of its own.
std::vector<Control> FakeDisplay::groupAround(Control c, std::size_t& where) const {
  const ButtonGroup group = state(c).group;
  std::vector<Control> members;
  for (const auto& [other, s] : controls_) {
    if (other == c) where = members.size();
    if (other == c || (group != ButtonGroup::None && s.group == group)) members.push_back(other);
  }
  return members;
}

GroupDowns FakeDisplay::downsOf(const std::vector<Control>& group) const {
  GroupDowns downs;
  for (Control c : group) downs.push_back(state(c).down);
  return downs;
}

void FakeDisplay::lowerAsIn(const std::vector<Control>& group, const GroupDowns& downs) {
  for (std::size_t i = 0; i < group.size(); ++i) at(group[i]).down = downs[i];
}

void FakeDisplay::setDown(Control c, bool down) {
  std::size_t where = 0;
  const std::vector<Control> group = groupAround(c, where);
  // The flags that downsAfterSetting returns are written back to every member of the group.
  lowerAsIn(group, downsAfterSetting(downsOf(group), where, down));
}

bool FakeDisplay::isDown(Control c) const { return state(c).down; }
int FakeDisplay::chosenItem(Control c) const { return state(c).chosenItem; }

void FakeDisplay::loadPicture(Control c, const std::string& gameFile) {
  ControlState& s = at(c);
  // The load is recorded before the failure check, so pictureLoads also lists a broken file. A
  // failed load keeps the previous picture.
  loads_.push_back(gameFile);
  if (brokenFiles_.count(gameFile)) throw PictureError("Не удаётся открыть файл " + gameFile);
  s.picture = gameFile;
}

void FakeDisplay::loadGlyph(Control c, const std::string& gameFile) {
  ControlState& s = at(c);
  loads_.push_back(gameFile);
  if (brokenFiles_.count(gameFile)) throw PictureError("Не удаётся открыть файл " + gameFile);
  s.glyph = gameFile;
}

void FakeDisplay::place(Control c, const Placement& p) {
  // Only the fields the placement carries change: a placement with just a width keeps x, y and
  // height.
  Rect& r = at(c).place;
  if (p.left) r.x = *p.left;
  if (p.top) r.y = *p.top;
  if (p.width) r.w = *p.width;
  if (p.height) r.h = *p.height;
}

void FakeDisplay::create(const NewControl& wanted) {
  if (controls_.count(wanted.id))
    throw std::logic_error("created twice: " + controlName(wanted.id));
  ControlState s;
  s.text = wanted.text;
  s.shown = wanted.shown;
  s.place = wanted.place;
  s.parent = wanted.parent;
  s.readOnly = wanted.readOnly;
  s.items = wanted.items;
  s.group = buttonGroup(wanted.id);
  controls_[wanted.id] = s;
}

// Throws for an unknown control before anything is erased.
void FakeDisplay::destroy(Control c) {
  at(c);
  // A panel takes everything on it along.
  for (auto it = controls_.begin(); it != controls_.end();) {
    // Only a control with index 0 takes along the controls whose parent is its Ctl.
    const bool onIt = c.index == 0 && it->second.parent == c.ctl;
    it = onIt ? controls_.erase(it) : std::next(it);
  }
  controls_.erase(c);
}

void FakeDisplay::setTimerRunning(Ctl timer, bool running) {
  Timer& t = timers_.at(timer);
  // The due time restarts only when a stopped timer starts. For example, started at 1000 with
  // interval 2500, it is due at 3500. Starting a running timer keeps its due time.
  if (running && !t.running) t.due = now_ + t.interval;
  t.running = running;
}

void FakeDisplay::setTimerInterval(Ctl timer, int milliseconds) {
  Timer& t = timers_.at(timer);
  t.interval = milliseconds;
  // A new interval restarts the count from now, even on a stopped timer.
  t.due = now_ + milliseconds;
}

int FakeDisplay::timerInterval(Ctl timer) const { return timers_.at(timer).interval; }
bool FakeDisplay::timerRunning(Ctl timer) const { return timers_.at(timer).running; }

// One box open for the lifetime of the object, under the next id.
class FakeDisplay::OpenBox {
 public:
  // Ids start at 1 and are never reused, which is what lets nextBoxId predict the next one.
  explicit OpenBox(FakeDisplay& d) : display_(d), id_(++d.lastBoxId_) {
    display_.openBoxes_.push_back(id_);
  }
  // The id leaves the open list however the box call ends, even by an exception.
  ~OpenBox() { std::erase(display_.openBoxes_, id_); }
  OpenBox(const OpenBox&) = delete;
  OpenBox& operator=(const OpenBox&) = delete;
  int id() const { return id_; }
  bool closedFromOutside() const {
    return std::find(display_.closedBoxes_.begin(), display_.closedBoxes_.end(), id_) !=
           display_.closedBoxes_.end();
  }

 private:
  FakeDisplay& display_;
  int id_;
};

Answer FakeDisplay::messageBox(const std::string& text, BoxKind kind) {
  const OpenBox open(*this);
  if (boxObserver_) boxObserver_(text);
  if (waitObserver_) waitObserver_();
  Answer answer = kind == BoxKind::Plain ? Answer::Ok : Answer::No;
  // A standing answer leaves the queued answers untouched for later boxes.
  if (const auto standing = standing_.find(text); standing != standing_.end()) {
    answer = standing->second;
  } else if (!answers_.empty()) {
    // The function is taken off the queue before it runs, so a box it opens takes the next queued
    // answer.
    auto inside = std::move(answers_.front());
    answers_.pop_front();
    answer = inside();
  }
  // Closed from outside, the box says what the window's does: No to a
  // question.
  if (open.closedFromOutside()) answer = kind == BoxKind::Plain ? Answer::Ok : Answer::No;
  // The record is made after the answer, so boxes opened inside an answer function appear before
  // this one.
  boxes_.push_back({text, kind, answer, false, open.id()});
  return answer;
}

void FakeDisplay::watchBox(const std::string& text, BoxKind kind, bool error) {
  const OpenBox open(*this);
  if (boxObserver_) boxObserver_(text);
  if (waitObserver_) waitObserver_();
  if (!answers_.empty()) {
    auto inside = std::move(answers_.front());
    answers_.pop_front();
    inside();
  }
  // An error box is recorded as Plain. The answer function's result is ignored and Ok is recorded.
  boxes_.push_back({text, error ? BoxKind::Plain : kind, Answer::Ok, true, open.id()});
}

// The error box is modal like the others: the timers tick under it.
void FakeDisplay::errorMessage(const std::string& text) {
  // Goes to errors() and not to boxes(). It neither calls the box observer nor takes a queued
  // answer.
  const OpenBox open(*this);
  errors_.push_back(text);
  if (waitObserver_) waitObserver_();
}

bool FakeDisplay::closeBox(int id) {
  const bool open = std::find(openBoxes_.begin(), openBoxes_.end(), id) != openBoxes_.end();
  const bool closedAlready =
      std::find(closedBoxes_.begin(), closedBoxes_.end(), id) != closedBoxes_.end();
  // Fails for a box that is not open or was already closed.
  if (!open || closedAlready) return false;
  closedBoxes_.push_back(id);
  return true;
}

void FakeDisplay::answerNext(Answer a) {
  answers_.push_back([a] { return a; });
}

void FakeDisplay::answerNext(std::function<Answer()> inside) {
  answers_.push_back(std::move(inside));
}

Ctl FakeDisplay::nextDueTimer() const {
  Ctl next = Ctl::None;
  long long due = 0;
  for (const auto& [id, t] : timers_)
    if (t.running && (next == Ctl::None || t.due < due)) {
      next = id;
      due = t.due;
    }
  return next;
}

void FakeDisplay::at(long long moment, std::function<void()> action) {
  // The multimap keeps actions for the same moment in the order they were added.
  actions_.emplace(moment, std::move(action));
}

void FakeDisplay::runActionsUntil(long long moment) {
  // Each action is taken out before it runs, so it may schedule more actions, and any that are
  // already due run in this same loop. The clock never goes backwards.
  while (!actions_.empty() && actions_.begin()->first <= moment) {
    auto action = std::move(actions_.begin()->second);
    now_ = std::max(now_, actions_.begin()->first);
    actions_.erase(actions_.begin());
    action();
  }
}

void FakeDisplay::fire(Ctl timer) {
  // Actions due up to the tick run first, and the timer's due time is read again afterwards in
  // case they changed it.
  runActionsUntil(timers_.at(timer).due);
  Timer& t = timers_.at(timer);
  now_ = std::max(now_, t.due);
  // The next due time counts from the tick, not from now. For example, a tick due at 2500 with
  // interval 2500 is next due at 5000.
  t.due += t.interval;
  if (sink_) sink_->Tick(timer);
}

// Waiting for events costs no real time: the clock jumps to the next tick.
void FakeDisplay::processPendingEvents() {
  if (waitObserver_) waitObserver_();
  const Ctl timer = nextDueTimer();
  // Fires exactly one tick, and throws rather than waiting forever.
  if (timer == Ctl::None) throw std::logic_error("waiting for events while no timer runs");
  fire(timer);
}

void FakeDisplay::advance(int milliseconds) {
  // For example, from 0 with one timer due at 2500 and interval 2500, advance(6000) fires at 2500
  // and 5000, runs the actions up to 6000, and leaves the clock at 6000. A negative span fires
  // only ticks that are already overdue and does not move the clock back.
  const long long until = now_ + milliseconds;
  for (;;) {
    const Ctl timer = nextDueTimer();
    if (timer == Ctl::None || timers_.at(timer).due > until) break;
    fire(timer);
  }
  runActionsUntil(until);
  now_ = std::max(now_, until);
}

bool FakeDisplay::visible(Control c) const {
  const ControlState& s = state(c);
  if (!s.shown) return false;
  // The check recurses up through the panels; a control with no parent ends the climb.
  return s.parent == Ctl::None || visible(s.parent);
}

bool FakeDisplay::click(Control c) {
  // exists is checked before visible because state throws for a missing control.
  if (!openBoxes_.empty() || !exists(c) || !visible(c) || !state(c).enabled) return false;
  std::size_t where = 0;
  const std::vector<Control> group = groupAround(c, where);
  // The group's down flags change before the sink hears of the click.
  lowerAsIn(group, downsAfterClick(state(c).group, downsOf(group), where));
  if (sink_) sink_->Click(c);
  return true;
}

std::vector<Control> FakeDisplay::clickable() const {
  std::vector<Control> found;
  if (!openBoxes_.empty()) return found;
  for (const auto& [c, s] : controls_)
    if (s.enabled && visible(c)) found.push_back(c);
  return found;
}

void FakeDisplay::press(Control c) {
  // Unlike click, this ignores open boxes and whether the control is enabled.
  if (exists(c) && visible(c) && sink_) sink_->MouseDown(c);
}

void FakeDisplay::release(Control c) {
  if (exists(c) && visible(c) && sink_) sink_->MouseUp(c);
}

void FakeDisplay::type(Control c, const std::string& text) {
  ControlState& s = at(c);
  if (s.readOnly) throw std::logic_error("cannot type into " + controlName(c));
  // Typing changes only the text; the sink is not told.
  s.text = text;
}

void FakeDisplay::choose(Control c, int item) {
  ControlState& s = at(c);
  if (item < 0 || item >= static_cast<int>(s.items.size()))
    throw std::logic_error("no such item: " + controlName(c));
  // The choice is stored even when the click does not reach the game.
  s.chosenItem = item;
  if (sink_ && openBoxes_.empty() && visible(c) && s.enabled) sink_->Click(c);
}

}  // namespace kalvo::test
