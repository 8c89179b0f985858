#include "MirrorDisplay.h"

#include <algorithm>
#include <utility>

namespace kalvo::net {

namespace {

static_assert(static_cast<int>(BoxStyle::Warning) == static_cast<int>(BoxKind::Warning) &&
              static_cast<int>(BoxStyle::Confirmation) == static_cast<int>(BoxKind::Confirmation) &&
              static_cast<int>(BoxStyle::Plain) == static_cast<int>(BoxKind::Plain));

void merge(Placement& into, const Placement& p) {
  if (p.left) into.left = p.left;
  if (p.top) into.top = p.top;
  if (p.width) into.width = p.width;
  if (p.height) into.height = p.height;
}

}  // namespace

void MirrorDisplay::queue(Operation op) {
  const bool first = pending_.empty();
  // The typewriter sets the console's text letter by letter: only the last
  // text of a run that no one has been sent yet matters.
  if (!first) {
    const auto* newer = std::get_if<SetText>(&op);
    auto* older = std::get_if<SetText>(&pending_.back());
    if (newer && older && older->control == newer->control) {
      older->text = newer->text;
      return;
    }
  }
  pending_.push_back(std::move(op));
  if (first && notice_) notice_();
}

void MirrorDisplay::flush() {
  queueWindowDowns();
  if (pending_.empty()) return;
  std::vector<Operation> ops;
  ops.swap(pending_);
  if (send_) send_(std::move(ops));
}

MirrorDisplay::Touched& MirrorDisplay::touched(Control c) { return touched_[c]; }

bool MirrorDisplay::reachable(Control c) const {
  if (boxOpen() || !controls_.exists(c) || !local_.isEnabled(c)) return false;
  for (Control on = c; on.ctl != Ctl::None; on = Control(controls_.parentOf(on))) {
    if (!controls_.exists(on) || !local_.isShown(on)) return false;
  }
  return true;
}

void MirrorDisplay::setText(Control c, const std::string& text) {
  local_.setText(c, text);
  touched(c).text = true;
  queue(SetText{c, text});
}

void MirrorDisplay::setShown(Control c, bool shown) {
  local_.setShown(c, shown);
  touched(c).shown = true;
  queue(SetShown{c, shown});
}

void MirrorDisplay::setEnabled(Control c, bool enabled) {
  local_.setEnabled(c, enabled);
  touched(c).enabled = true;
  queue(SetEnabled{c, enabled});
}

void MirrorDisplay::setDown(Control c, bool down) {
  queueWindowDowns();
  local_.setDown(c, down);
  touched(c).down = true;
  queue(SetDown{c, down});
  noteGroupDowns();  // the joined window raises the others of the group alike
}

std::vector<Control> MirrorDisplay::groupButtons() const {
  std::vector<Control> all;
  for (const ControlDesc& d : controlTable())
    if (d.group != ButtonGroup::None && controls_.exists(d.id)) all.push_back(d.id);
  for (const auto& [id, wanted] : controls_.created())
    if (buttonGroup(id) != ButtonGroup::None) all.push_back(id);
  return all;
}

void MirrorDisplay::noteGroupDowns() {
  for (Control c : groupButtons()) groupDowns_[c] = local_.isDown(c);
}

// A click on a group button lowers or raises it in the window itself.
void MirrorDisplay::queueWindowDowns() {
  for (bool down : {false, true}) {
    for (Control c : groupButtons()) {
      const bool now = local_.isDown(c);
      if (now != down || groupDowns_[c] == now) continue;
      groupDowns_[c] = now;
      touched(c).down = true;
      queue(SetDown{c, now});
    }
  }
}

// Only the clicked button is set: lowering it raises the others of its
// group in every window, this one and the joined ones alike.
void MirrorDisplay::clickGroupButton(Control c) {
  const ButtonGroup group = buttonGroup(c);
  if (group == ButtonGroup::None) return;
  std::vector<Control> buttons = groupButtons();
  std::erase_if(buttons, [group](Control b) { return buttonGroup(b) != group; });
  const auto where =
      static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), c) - buttons.begin());
  GroupDowns downs;
  for (Control b : buttons) downs.push_back(local_.isDown(b));
  setDown(c, downsAfterClick(group, std::move(downs), where)[where]);
}

void MirrorDisplay::afterWindowEvent() {
  queueWindowDowns();
  flush();
}

// A picture that cannot be read throws here, before anything is sent.
void MirrorDisplay::loadPicture(Control c, const std::string& gameFile) {
  local_.loadPicture(c, gameFile);
  touched(c).picture = gameFile;
  queue(LoadPicture{c, gameFile});
}

void MirrorDisplay::loadGlyph(Control c, const std::string& gameFile) {
  local_.loadGlyph(c, gameFile);
  touched(c).glyph = gameFile;
  queue(LoadGlyph{c, gameFile});
}

void MirrorDisplay::place(Control c, const Placement& p) {
  local_.place(c, p);
  merge(touched(c).placement, p);
  queue(Place{c, p});
}

void MirrorDisplay::create(const NewControl& wanted) {
  local_.create(wanted);
  controls_.create(wanted);
  if (buttonGroup(wanted.id) != ButtonGroup::None)
    groupDowns_[wanted.id] = local_.isDown(wanted.id);
  touched_.erase(wanted.id);
  queue(Create{wanted});
}

// A panel goes with everything on it.
void MirrorDisplay::destroy(Control c) {
  local_.destroy(c);
  queue(Destroy{c});
  for (Control gone : controls_.destroy(c)) {
    touched_.erase(gone);
    groupDowns_.erase(gone);
  }
}

void MirrorDisplay::showNewspaper(const NewspaperPage& page) {
  local_.showNewspaper(page);
  page_ = page;
  queue(ShowPage{page});
}

Answer MirrorDisplay::openBox(const std::string& text, BoxStyle style,
                              const std::function<Answer()>& show) {
  const int id = ++lastBoxId_;
  const int owner = std::exchange(nextHere_, false) ? HostOnly : boxOwner_ ? boxOwner_() : 0;
  boxes_.push_back({id, text, style, owner, 0, std::nullopt});
  if (owner != HostOnly) queue(BoxOpen{id, text, style, std::max(owner, 0)});
  flush();
  // Closed whichever way the box ends, a thrown error included.
  struct Close {
    MirrorDisplay& mirror;
    int id;
    bool shown;
    ~Close() {
      mirror.boxes_.pop_back();
      if (shown) mirror.queue(BoxClose{id});
      mirror.closeWhenInnermost();
    }
  } close{*this, id, owner != HostOnly};
  Answer local = Answer::Ok;
  // Taken as the local box opens, once the flush has run.
  boxes_.back().localId = local_.nextBoxId();
  if (owner > 0) {
    // Another computer's player answers: the host's window only shows it.
    const auto kind = style == BoxStyle::Error ? BoxKind::Plain : static_cast<BoxKind>(style);
    local_.watchBox(text, kind, style == BoxStyle::Error);
  } else {
    local = show();
  }
  const std::optional<Answer> remote = boxes_.back().remote;
  return remote ? *remote : local;
}

// An answer from afar to a box that had another box over it closes it as
// soon as the one over it has gone.
void MirrorDisplay::closeWhenInnermost() {
  if (boxes_.empty()) return;
  OpenBox& box = boxes_.back();
  if (!box.remote || box.closing) return;
  box.closing = true;
  local_.closeBox(box.localId);
}

Answer MirrorDisplay::messageBox(const std::string& text, BoxKind kind) {
  const auto style = static_cast<BoxStyle>(kind);
  return openBox(text, style, [&] { return local_.messageBox(text, kind); });
}

void MirrorDisplay::errorMessage(const std::string& text) {
  openBox(text, BoxStyle::Error, [&] {
    local_.errorMessage(text);
    return Answer::Ok;
  });
}

void MirrorDisplay::answerBox(int seat, int id, Answer answer) {
  const auto box = std::find_if(boxes_.begin(), boxes_.end(), [&](const OpenBox& b) {
    return b.id == id && b.owner == seat && seat > 0;
  });
  if (box == boxes_.end() || box->remote) return;
  const bool yesNo = box->style == BoxStyle::Warning || box->style == BoxStyle::Confirmation;
  if (yesNo == (answer == Answer::Ok)) return;
  box->remote = answer;
  closeWhenInnermost();
}

// As Enter would answer: a question's default, OK for a notice.
void MirrorDisplay::seatLeft(int seat) {
  for (OpenBox& box : boxes_) {
    if (box.owner != seat || box.remote) continue;
    box.remote = box.style == BoxStyle::Warning        ? Answer::No
                 : box.style == BoxStyle::Confirmation ? Answer::Yes
                                                       : Answer::Ok;
  }
  closeWhenInnermost();
}

std::optional<Answer> MirrorDisplay::remoteAnswer(int id) const {
  for (const OpenBox& b : boxes_)
    if (b.id == id) return b.remote;
  return std::nullopt;
}

int MirrorDisplay::boxOwner(int id) const {
  for (const OpenBox& b : boxes_)
    if (b.id == id) return b.owner;
  return HostOnly;
}

void MirrorDisplay::closeWindow() {
  if (leave_) leave_();
  local_.closeWindow();
}

void MirrorDisplay::processPendingEvents() {
  flush();
  local_.processPendingEvents();
}

void MirrorDisplay::addControlState(std::vector<Operation>& ops, Control c,
                                    const Touched& t) const {
  if (!t.picture.empty()) ops.push_back(LoadPicture{c, t.picture});
  if (!t.glyph.empty()) ops.push_back(LoadGlyph{c, t.glyph});
  if (t.placement != Placement{}) ops.push_back(Place{c, t.placement});
  if (t.text) ops.push_back(SetText{c, local_.text(c)});
  if (t.shown) ops.push_back(SetShown{c, local_.isShown(c)});
  if (t.enabled) ops.push_back(SetEnabled{c, local_.isEnabled(c)});
}

std::vector<Operation> MirrorDisplay::snapshot() const {
  std::vector<Operation> ops;
  // Only the outermost of what was destroyed: a panel takes its controls.
  for (Ctl gone : controls_.destroyedFixed())
    if (controls_.destroyedFixed().count(describe(gone).parent) == 0) ops.push_back(Destroy{gone});
  for (const auto& [id, wanted] : controls_.created()) ops.push_back(Create{wanted});
  for (const auto& [c, t] : touched_) addControlState(ops, c, t);
  // Raised buttons first: lowering a grouped button raises the others.
  for (bool down : {false, true}) {
    for (const auto& [c, t] : touched_)
      if (t.down && local_.isDown(c) == down) ops.push_back(SetDown{c, down});
  }
  if (page_) ops.push_back(ShowPage{*page_});
  for (const OpenBox& b : boxes_)
    if (b.owner != HostOnly) ops.push_back(BoxOpen{b.id, b.text, b.style, std::max(b.owner, 0)});
  return ops;
}

}  // namespace kalvo::net
