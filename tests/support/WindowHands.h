#pragma once
// The hands on the real window: a click through the button's own click, as
// the mouse and the keys give it, a choice on the radio item, typing into
// the field; and the typewriter, which types in real time, waited for as the
// game waits for it.

#include <QAbstractButton>
#include <QLineEdit>

#include <stdexcept>
#include <string>

#include "MainWindow.h"
#include "RadioGroup.h"
#include "TestGame.h"

namespace kalvo::test {

class WindowHands : public Hands {
 public:
  WindowHands(const MainWindow& window, TMain& main) : window_(window), main_(main) {}

  // Only a key a player can see and press.
  void click(Control c) override {
    auto& key = widget<QAbstractButton>(c);
    if (!key.isVisible() || !key.isEnabled())
      throw std::logic_error(controlName(c) + " cannot be clicked");
    key.click();
  }
  void choose(Control c, int item) override { widget<RadioGroup>(c).item(item)->click(); }
  void type(Control c, const std::string& text) override {
    widget<QLineEdit>(c).setText(QString::fromStdString(text));
  }
  void letTheDigitShow() override { main_.WaitForTyping(); }

 private:
  template <typename W>
  W& widget(Control c) const {
    W* w = qobject_cast<W*>(window_.widgetOf(c));
    if (!w) throw std::logic_error("no widget of the expected kind for " + controlName(c));
    return *w;
  }

  const MainWindow& window_;
  TMain& main_;
};

}  // namespace kalvo::test
