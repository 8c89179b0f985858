#pragma once
// The host's display in a network game: every operation goes to the local
// window as before and is queued, as a message, for the joined windows.
// Reads answer from the local window. Timers are not mirrored: a joined
// window's typewriter is driven by the texts it is sent.
//
// It keeps what the table looks like now, control by control, so that a
// window that joins (or joins again) is sent the whole table at once rather
// than the game's history.
//
// A box belongs to whoever opened it. The host's own boxes (his questions,
// his files' errors) stay in his window. A box of a move goes to every
// joined window; when the move is a network seat's, that seat's player alone
// answers it, and the host's window shows it with buttons that do not act.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "ControlSet.h"
#include "Display.h"
#include "Protocol.h"

namespace kalvo::net {

class MirrorDisplay : public Display {
 public:
  explicit MirrorDisplay(Display& local) : local_(local) {}

  // Called with the operations queued since the last call, in order; at the
  // latest before a box opens and whenever the game waits for events.
  void setSender(std::function<void(std::vector<Operation>)> send) { send_ = std::move(send); }
  // Called once when an operation is queued after a flush, so that the owner
  // can flush when the handler returns.
  void setQueuedNotice(std::function<void()> notice) { notice_ = std::move(notice); }
  void flush();
  // The window has handled a click or a press: what it changed by itself (a
  // group button lowered by the click) is queued, and everything is sent.
  void afterWindowEvent();
  // What the window does itself when a button of a group is clicked, before
  // the game hears of it. A click from afar is done here, since no one
  // clicked the window.
  void clickGroupButton(Control c);

  // The operations that rebuild the table as it is now, open boxes last.
  std::vector<Operation> snapshot() const;

  // Whether a click could reach the control now: it and the panels it lies
  // on are shown, it is enabled, and no box covers the window.
  bool reachable(Control c) const;
  bool boxOpen() const { return !boxes_.empty(); }
  // The innermost open box, 0 when none is.
  int openBoxId() const { return boxes_.empty() ? 0 : boxes_.back().id; }
  BoxStyle openBoxStyle() const { return boxes_.back().style; }

  // The network seat whose player answers the boxes of the move opened now,
  // 0 when the host's window answers them.
  void setBoxOwner(std::function<int()> owner) { boxOwner_ = std::move(owner); }
  // The player of `seat` answered a box of his: kept for it, and the local
  // window closes that box, by the id it gave it, once no other box covers
  // it; the box's call then returns that answer. An answer to a box that is
  // not his, or of the wrong kind, does nothing.
  void answerBox(int seat, int id, Answer answer);
  // The seat's player dropped: his open boxes are answered as Enter would.
  void seatLeft(int seat);
  std::optional<Answer> remoteAnswer(int id) const;
  // The seat that answers the box, 0 for the host, -1 for one of the host's
  // own that no joined window sees; -1 too when no such box is open.
  int boxOwner(int id) const;
  // Called when the game closes the window: the joined windows are told.
  void setLeaving(std::function<void()> leave) { leave_ = std::move(leave); }

  // --- Display ---
  void setText(Control c, const std::string& text) override;
  std::string text(Control c) const override { return local_.text(c); }
  void setShown(Control c, bool shown) override;
  bool isShown(Control c) const override { return local_.isShown(c); }
  void setEnabled(Control c, bool enabled) override;
  bool isEnabled(Control c) const override { return local_.isEnabled(c); }
  void setDown(Control c, bool down) override;
  // Not sent: a hint speaks of this computer alone (its own music).
  void setHint(Control c, const std::string& hint) override { local_.setHint(c, hint); }
  bool isDown(Control c) const override { return local_.isDown(c); }
  int chosenItem(Control c) const override { return local_.chosenItem(c); }
  void loadPicture(Control c, const std::string& gameFile) override;
  void loadGlyph(Control c, const std::string& gameFile) override;
  void place(Control c, const Placement& p) override;
  void create(const NewControl& wanted) override;
  void destroy(Control c) override;
  void setTimerRunning(Ctl timer, bool running) override { local_.setTimerRunning(timer, running); }
  void setTimerInterval(Ctl timer, int milliseconds) override {
    local_.setTimerInterval(timer, milliseconds);
  }
  int timerInterval(Ctl timer) const override { return local_.timerInterval(timer); }
  Answer messageBox(const std::string& text, BoxKind kind) override;
  void errorMessage(const std::string& text) override;
  void watchBox(const std::string& text, BoxKind kind, bool error) override {
    local_.watchBox(text, kind, error);
  }
  void nextBoxHere() override { nextHere_ = true; }
  int nextBoxId() const override { return local_.nextBoxId(); }
  bool closeBox(int id) override { return local_.closeBox(id); }
  void processPendingEvents() override;
  WorkArea workArea() const override { return local_.workArea(); }
  void closeWindow() override;
  void showNewspaper(const NewspaperPage& page) override;

 private:
  // What the game has done to one control since the window was made.
  struct Touched {
    bool text = false, shown = false, enabled = false, down = false;
    std::string picture, glyph;  // game file names, when loaded
    Placement placement;         // every part set so far
  };
  static constexpr int HostOnly = -1;
  struct OpenBox {
    int id;
    std::string text;
    BoxStyle style;
    int owner;    // a network seat, 0 for the host, HostOnly
    int localId;  // the id the local window gave it
    std::optional<Answer> remote;
    bool closing = false;
  };

  void queue(Operation op);
  Touched& touched(Control c);
  std::vector<Control> groupButtons() const;
  void noteGroupDowns();
  void queueWindowDowns();
  Answer openBox(const std::string& text, BoxStyle style, const std::function<Answer()>& show);
  void closeWhenInnermost();
  void addControlState(std::vector<Operation>& ops, Control c, const Touched& t) const;

  Display& local_;
  std::function<void(std::vector<Operation>)> send_;
  std::function<void()> notice_;
  std::function<void()> leave_;
  std::function<int()> boxOwner_;
  bool nextHere_ = false;
  std::vector<Operation> pending_;

  std::map<Control, Touched> touched_;
  ControlSet controls_;
  std::map<Control, bool> groupDowns_;  // as the joined windows know them
  std::optional<NewspaperPage> page_;
  std::vector<OpenBox> boxes_;
  int lastBoxId_ = 0;
};

}  // namespace kalvo::net
