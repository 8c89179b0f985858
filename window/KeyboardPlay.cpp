#include "KeyboardPlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <array>

#include "FlatButton.h"
#include "MainWindow.h"

namespace kalvo {

namespace {

// Qt names a Cyrillic letter by its capital's code point.
constexpr int CyrShortI = 0x0419;  // Й, where Q is
constexpr int CyrTse = 0x0426;     // Ц, W
constexpr int CyrU = 0x0423;       // У, E
constexpr int CyrKa = 0x041A;      // К, R
constexpr int CyrIe = 0x0415;      // Е, T
constexpr int CyrEn = 0x041D;      // Н, Y
constexpr int CyrYeru = 0x042B;    // Ы, S
constexpr int CyrSoft = 0x042C;    // Ь, M
constexpr int CyrTe = 0x0422;      // Т, N

struct Binding {
  int key;
  bool ctrl;         // Ctrl held; otherwise neither Ctrl, Alt nor Meta may be
  bool whileTyping;  // also while an editable field has the focus: a key no
                     // one-line field types or edits with
  std::array<Ctl, 2> controls;  // the first one that can be pressed takes the key
};

// The Latin key of each on-screen key comes first: it names the shortcut.
constexpr Binding Bindings[] = {
    {Qt::Key_Return, false, true, {Ctl::Yes, Ctl::None}},
    {Qt::Key_Enter, false, true, {Ctl::Yes, Ctl::None}},
    {Qt::Key_Escape, false, true, {Ctl::Back, Ctl::No}},
    {Qt::Key_Backspace, false, false, {Ctl::Rst, Ctl::None}},
    {Qt::Key_Q, false, false, {Ctl::Fir1, Ctl::None}},
    {Qt::Key_W, false, false, {Ctl::Fir2, Ctl::None}},
    {Qt::Key_E, false, false, {Ctl::Fir3, Ctl::None}},
    {Qt::Key_R, false, false, {Ctl::Fir4, Ctl::None}},
    {Qt::Key_T, false, false, {Ctl::Fir5, Ctl::None}},
    {Qt::Key_Y, false, false, {Ctl::Fir6, Ctl::None}},
    {CyrShortI, false, false, {Ctl::Fir1, Ctl::None}},
    {CyrTse, false, false, {Ctl::Fir2, Ctl::None}},
    {CyrU, false, false, {Ctl::Fir3, Ctl::None}},
    {CyrKa, false, false, {Ctl::Fir4, Ctl::None}},
    {CyrIe, false, false, {Ctl::Fir5, Ctl::None}},
    {CyrEn, false, false, {Ctl::Fir6, Ctl::None}},
    {Qt::Key_M, false, false, {Ctl::Mute, Ctl::None}},
    {CyrSoft, false, false, {Ctl::Mute, Ctl::None}},
    {Qt::Key_MediaTogglePlayPause, false, true, {Ctl::Mute, Ctl::None}},
    {Qt::Key_N, false, false, {Ctl::Next, Ctl::None}},
    {CyrTe, false, false, {Ctl::Next, Ctl::None}},
    {Qt::Key_MediaNext, false, true, {Ctl::Next, Ctl::None}},
    {Qt::Key_F1, false, true, {Ctl::Help, Ctl::None}},
    {Qt::Key_Help, false, true, {Ctl::Help, Ctl::None}},
    {Qt::Key_N, true, true, {Ctl::Onn, Ctl::None}},
    {CyrTe, true, true, {Ctl::Onn, Ctl::None}},
    {Qt::Key_S, true, true, {Ctl::Save, Ctl::None}},
    {CyrYeru, true, true, {Ctl::Save, Ctl::None}},
    {Qt::Key_Q, true, true, {Ctl::RecExit, Ctl::Exitt}},
    {CyrShortI, true, true, {Ctl::RecExit, Ctl::Exitt}},
};

// Shift is free (capital letters, Shift+Enter); the keypad is not a modifier.
bool modifiersFit(const QKeyEvent& key, bool ctrl) {
  const Qt::KeyboardModifiers held =
      key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  return ctrl ? held == Qt::ControlModifier : held == Qt::NoModifier;
}

}  // namespace

KeyboardPlay::KeyboardPlay(MainWindow& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
}

std::vector<Ctl> KeyboardPlay::keysFor(const QKeyEvent& key, bool typingInField) {
  const int code = key.key();
  if (code >= Qt::Key_0 && code <= Qt::Key_9) {
    if (typingInField || !modifiersFit(key, false)) return {};
    return {digitKey(code - Qt::Key_0)};
  }
  for (const Binding& b : Bindings) {
    if (b.key != code || !modifiersFit(key, b.ctrl) || (typingInField && !b.whileTyping))
      continue;
    std::vector<Ctl> controls;
    for (Ctl c : b.controls)
      if (c != Ctl::None) controls.push_back(c);
    return controls;
  }
  return {};
}

std::optional<QString> KeyboardPlay::shortcutOf(Ctl control) {
  for (const Binding& b : Bindings)
    for (Ctl c : b.controls)
      if (c == control) {
        const QKeySequence sequence(b.ctrl ? QKeyCombination(Qt::ControlModifier, Qt::Key(b.key))
                                           : QKeyCombination(Qt::Key(b.key)));
        return sequence.toString(QKeySequence::PortableText);
      }
  return std::nullopt;
}

QString KeyboardPlay::hintWithShortcut(Ctl control, const QString& hint) {
  const auto shortcut = shortcutOf(control);
  return shortcut ? QStringLiteral("%1 (%2)").arg(hint, *shortcut) : hint;
}

// Keys reach the window when no child took them: nothing had the focus, or
// the field that had it does not type with them (Enter, F1 ...).
bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  // A key held down presses its on-screen key once, as a held mouse button does.
  if (key.isAutoRepeat()) return false;
  for (Ctl control : keysFor(key, typingInField()))
    if (press(control)) return true;
  return false;
}

bool KeyboardPlay::typingInField() const {
  const auto* field = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
  return field && !field->isReadOnly() && window_.isAncestorOf(field);
}

// Only a key that a click could reach: shown, enabled and on top at its
// middle (a panel over the board covers the firm buttons).
bool KeyboardPlay::press(Ctl control) {
  auto* button = qobject_cast<FlatButton*>(window_.widgetOf(control));
  if (!button || !button->isVisible() || !button->isEnabled()) return false;
  const QPoint middle = button->mapTo(&window_, button->rect().center());
  if (window_.childAt(middle) != button) return false;
  button->flashPressed();
  button->click();
  return true;
}

}  // namespace kalvo
