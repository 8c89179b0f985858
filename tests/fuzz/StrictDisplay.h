#pragma once
// A display that keeps only what the real window keeps of its controls, the
// kind of widget each one is and the panel it lies on, and throws
// std::logic_error wherever the real window throws: a control that is not
// there, a text on a widget that shows none, a lowered look, a glyph or a
// picture on a widget that has no such thing, a control made twice or on a
// panel that is gone. For the fuzz targets of the network game, where an
// uncaught throw is a finding: whatever the other side sends must be
// stopped before it reaches the window. Boxes are only recorded.

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Display.h"

namespace kalvo::fuzz {

class StrictDisplay : public Display {
 public:
  // The widgets of the window (MainWindowBuild.cpp), by what they take.
  enum class Widget { Picture, Button, TextField, EditField, Label, Panel, Arrows, Group };

  StrictDisplay() {
    for (const ControlDesc& d : controlTable()) {
      if (d.kind == Kind::Timer) {
        timers_[d.id] = d.interval;
        continue;
      }
      widgets_[d.id] = {fixedWidget(d.kind), d.parent};
    }
  }

  bool has(Control c) const { return widgets_.count(c) != 0; }
  const std::vector<std::string>& boxes() const { return boxes_; }
  // Called inside each box, as a player would answer it meanwhile.
  void duringBoxes(std::function<void()> f) { duringBox_ = std::move(f); }
  void printer(std::function<void(const NewspaperPage&)> f) { print_ = std::move(f); }

  // --- Display, as MainWindowControls.cpp takes it ---
  void setText(Control c, const std::string&) override { requireText(c); }
  std::string text(Control c) const override {
    requireText(c);
    return {};
  }
  void setShown(Control c, bool) override { require(c); }
  bool isShown(Control c) const override { return require(c), true; }
  void setEnabled(Control c, bool) override { require(c); }
  bool isEnabled(Control c) const override { return require(c), true; }
  void setDown(Control c, bool) override { requireAs(c, Widget::Button); }
  void setHint(Control c, const std::string&) override { require(c); }
  bool isDown(Control c) const override { return requireAs(c, Widget::Button), false; }
  int chosenItem(Control c) const override { return requireAs(c, Widget::Group), -1; }
  void loadPicture(Control c, const std::string&) override { requireAs(c, Widget::Picture); }
  void loadGlyph(Control c, const std::string&) override { requireAs(c, Widget::Button); }
  void place(Control c, const Placement&) override { require(c); }

  void create(const NewControl& wanted) override {
    if (!isRunTimeKind(wanted.id.ctl)) throw std::logic_error("not made at run time");
    if (has(wanted.id)) throw std::logic_error("exists already");
    if (wanted.parent != Ctl::None) require(wanted.parent);
    widgets_[wanted.id] = {runTimeWidget(wanted.id.ctl), wanted.parent};
  }
  // The control and everything lying on it.
  void destroy(Control c) override {
    require(c);
    widgets_.erase(c);
    if (c.index != 0) return;
    std::erase_if(widgets_, [&](const auto& w) { return w.second.parent == c.ctl; });
  }

  void setTimerRunning(Ctl timer, bool) override { requireTimer(timer); }
  void setTimerInterval(Ctl timer, int ms) override { requireTimer(timer), timers_[timer] = ms; }
  int timerInterval(Ctl timer) const override { return requireTimer(timer), timers_.at(timer); }

  Answer messageBox(const std::string& text, BoxKind) override {
    boxes_.push_back(text);
    open_.push_back(++lastBoxId_);
    if (duringBox_) duringBox_();
    open_.pop_back();
    return Answer::Ok;
  }
  void errorMessage(const std::string& text) override { messageBox(text, BoxKind::Plain); }
  void watchBox(const std::string& text, BoxKind kind, bool) override { messageBox(text, kind); }
  int nextBoxId() const override { return lastBoxId_ + 1; }
  // As the window: only a box that is open closes.
  bool closeBox(int id) override {
    return std::find(open_.begin(), open_.end(), id) != open_.end();
  }
  void processPendingEvents() override {}
  WorkArea workArea() const override { return {WindowWidth, WindowHeight}; }
  void closeWindow() override {}
  void showNewspaper(const NewspaperPage& page) override {
    if (print_) print_(page);
  }

 private:
  struct Made {
    Widget widget;
    Ctl parent;
  };

  static Widget fixedWidget(Kind kind) {
    switch (kind) {
      case Kind::Picture: return Widget::Picture;
      case Kind::FlatButton: return Widget::Button;
      case Kind::DisplayField: return Widget::TextField;
      case Kind::EditField: return Widget::EditField;
      case Kind::Label: return Widget::Label;
      case Kind::Panel: return Widget::Panel;
      case Kind::UpDown: return Widget::Arrows;
      case Kind::Timer: break;
    }
    throw std::logic_error("no widget for a timer");
  }

  static Widget runTimeWidget(Ctl kind) {
    switch (kind) {
      case Ctl::PlayerKindGroup: return Widget::Group;
      case Ctl::PlayerNameEdit:
      case Ctl::SlotEdit: return Widget::EditField;
      case Ctl::SlotButton: return Widget::Button;
      case Ctl::RateMarker: return Widget::Picture;
      default: throw std::logic_error("no widget for control " + controlName(kind));
    }
  }

  Widget require(Control c) const {
    const auto it = widgets_.find(c);
    if (it == widgets_.end()) throw std::logic_error("no control " + controlName(c));
    return it->second.widget;
  }
  void requireAs(Control c, Widget w) const {
    if (require(c) != w) throw std::logic_error("control " + controlName(c) + " of another kind");
  }
  void requireText(Control c) const {
    const Widget w = require(c);
    if (w == Widget::Picture || w == Widget::Arrows)
      throw std::logic_error("control " + controlName(c) + " shows no text");
  }
  void requireTimer(Ctl timer) const {
    if (timers_.count(timer) == 0) throw std::logic_error("no timer");
  }

  std::map<Control, Made> widgets_;
  std::map<Ctl, int> timers_;
  std::vector<std::string> boxes_;
  int lastBoxId_ = 0;
  std::vector<int> open_;  // ids, innermost last
  std::function<void()> duringBox_;
  std::function<void(const NewspaperPage&)> print_;
};

}  // namespace kalvo::fuzz
