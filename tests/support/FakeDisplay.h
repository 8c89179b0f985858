#pragma once
// A display without a window: it keeps what the game sets on every control
// and runs the four timers on a virtual clock. Tests click, let time pass and
// answer message boxes from a script, then look at the controls.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Display.h"
#include "EventSink.h"

namespace kalvo::test {

class FakeDisplay : public Display {
 public:
  struct ControlState {
    std::string text;
    bool shown = true;
    bool enabled = true;
    bool down = false;
    int chosenItem = -1;
    std::vector<std::string> items;  // of a radio group
    Rect place;
    Ctl parent = Ctl::None;
    std::string picture;  // game file name last loaded
    std::string glyph;
    std::string hint;
    bool capitals = false;
    ButtonGroup group = ButtonGroup::None;
    bool readOnly = true;
  };

  struct Box {
    std::string text;
    BoxKind kind;
    Answer answer;
    bool watched = false;  // shown for another computer's player to answer
    int id = 0;            // the one it opened under
  };

  FakeDisplay();

  void setSink(EventSink* sink) { sink_ = sink; }

  // --- Display ---
  void setText(Control c, const std::string& text) override;
  std::string text(Control c) const override;
  void setShown(Control c, bool shown) override;
  bool isShown(Control c) const override;
  void setEnabled(Control c, bool enabled) override;
  bool isEnabled(Control c) const override;
  void setDown(Control c, bool down) override;
  void setHint(Control c, const std::string& hint) override { at(c).hint = hint; }
  bool isDown(Control c) const override;
  int chosenItem(Control c) const override;
  void loadPicture(Control c, const std::string& gameFile) override;
  void loadGlyph(Control c, const std::string& gameFile) override;
  void place(Control c, const Placement& p) override;
  void create(const NewControl& wanted) override;
  void destroy(Control c) override;
  void setTimerRunning(Ctl timer, bool running) override;
  void setTimerInterval(Ctl timer, int milliseconds) override;
  int timerInterval(Ctl timer) const override;
  Answer messageBox(const std::string& text, BoxKind kind) override;
  void errorMessage(const std::string& text) override;
  // Recorded like a box; a function queued by answerNext runs inside it,
  // so a test can wait there for the box to be closed from outside, and
  // its answer is ignored.
  void watchBox(const std::string& text, BoxKind kind, bool error) override;
  int nextBoxId() const override { return lastBoxId_ + 1; }
  // Noted; the box ends when what runs inside it returns.
  bool closeBox(int id) override;
  void processPendingEvents() override;
  WorkArea workArea() const override { return workArea_; }
  void closeWindow() override { closed_ = true; }
  void showNewspaper(const NewspaperPage& page) override {
    newspaper_ = page;
    ++newspaperPrints_;
  }

  // --- what a player does ---
  // A click reaches the game only on a control that can be seen and pressed,
  // and not while a message box is open, as in the window; returns whether
  // it did.
  bool click(Control c);
  void press(Control c);    // mouse button down on a field
  void release(Control c);  // and up again
  // The player types into an edit field or chooses a radio item. A choice
  // is a click on the item, which the game hears of, as in the window, when
  // the group could be clicked.
  void type(Control c, const std::string& text);
  void choose(Control c, int item);

  // --- time ---
  // Lets the virtual clock run, firing every timer tick that falls due.
  void advance(int milliseconds);
  long long now() const { return now_; }
  // Something the player does at a moment of the virtual clock, for example a
  // click while the game waits for the typewriter.
  void at(long long moment, std::function<void()> action);
  bool timerRunning(Ctl timer) const;

  // --- message boxes ---
  // Answers for the next boxes, in order. Without one, a plain box gets OK
  // and a Yes/No box No. A function answer runs inside the box, so a test
  // can let time pass while the box is open.
  void answerNext(Answer a);
  void answerNext(std::function<Answer()> inside);
  // Every box with this text is answered so, before the answers queued.
  void answerEvery(const std::string& text, Answer a) { standing_[text] = a; }
  const std::vector<Box>& boxes() const { return boxes_; }
  // Called with the text of every box as it opens.
  void observeBoxes(std::function<void(const std::string&)> observer) {
    boxObserver_ = std::move(observer);
  }
  bool boxOpen() const { return !openBoxes_.empty(); }
  // The ids of the boxes closed from outside, in order.
  const std::vector<int>& closedBoxes() const { return closedBoxes_; }

  // Called wherever the game lets other handlers run inside a handler: in
  // every message box before it is answered, and at every step of the wait
  // for the typewriter.
  void observeWaits(std::function<void()> observer) { waitObserver_ = std::move(observer); }
  const std::vector<std::string>& errors() const { return errors_; }

  // --- looking ---
  bool exists(Control c) const { return controls_.count(c) != 0; }
  // Every control a click would reach now, in the order of their names.
  std::vector<Control> clickable() const;
  const ControlState& state(Control c) const;
  // Whether the control and every panel it lies on are shown.
  bool visible(Control c) const;
  bool closed() const { return closed_; }
  // Every text the console display has shown, in order.
  const std::vector<std::string>& consoleHistory() const { return consoleHistory_; }
  std::vector<std::string> pictureLoads() const { return loads_; }
  // The newspaper's page as last printed, and how often it was printed.
  const NewspaperPage& newspaper() const { return newspaper_; }
  int newspaperPrints() const { return newspaperPrints_; }

  // --- the outside world ---
  void failFile(const std::string& gameFile) { brokenFiles_.insert(gameFile); }
  void setWorkArea(WorkArea area) { workArea_ = area; }

 private:
  class OpenBox;
  struct Timer {
    int interval = 0;
    bool running = false;
    long long due = 0;
  };

  ControlState& at(Control c);
  // The controls of c's group, c alone when it is in none, and where c is
  // among them.
  std::vector<Control> groupAround(Control c, std::size_t& where) const;
  GroupDowns downsOf(const std::vector<Control>& group) const;
  void lowerAsIn(const std::vector<Control>& group, const GroupDowns& downs);
  void fire(Ctl timer);
  void runActionsUntil(long long moment);
  Ctl nextDueTimer() const;  // Ctl::None when no timer runs

  EventSink* sink_ = nullptr;
  std::map<Control, ControlState> controls_;
  std::map<Ctl, Timer> timers_;
  long long now_ = 0;
  std::multimap<long long, std::function<void()>> actions_;
  std::deque<std::function<Answer()>> answers_;
  std::map<std::string, Answer> standing_;
  std::function<void(const std::string&)> boxObserver_;
  std::function<void()> waitObserver_;
  int lastBoxId_ = 0;
  std::vector<int> openBoxes_;  // ids, innermost last
  std::vector<int> closedBoxes_;
  std::vector<Box> boxes_;
  std::vector<std::string> errors_;
  std::vector<std::string> loads_;
  std::vector<std::string> consoleHistory_;
  std::set<std::string> brokenFiles_;
  WorkArea workArea_{1920, 1040};  // room for the whole window
  bool closed_ = false;
  NewspaperPage newspaper_;
  int newspaperPrints_ = 0;
};

}  // namespace kalvo::test
