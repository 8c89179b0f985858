#pragma once
// Keyboard play: a key of the keyboard presses the on-screen key it stands
// for, so that a whole move can be played without the mouse.
//
//   0..9 (main row and keypad)  digit keys        Enter      Да
//   Escape                      Нет (Back on the save panel)
//   Backspace                   Стереть запись    Q W E R T Y  firms 1..6
//   F1  Помощь    Ctrl+S  Загрузить\Сохранить    Ctrl+Q  Выход
//   Ctrl+N  Начать игру    M  Вкл/Выкл музыку    N  Следующая мелодия
//
// Letters are also taken from the same places of the Russian layout
// (Й Ц У К Е Н, Ь, Т, Ctrl+Ы, Ctrl+Й, Ctrl+Т). A key acts only when a mouse
// click could reach its on-screen key (shown, enabled, not covered by a
// panel), and it acts through the button's own click, so the game cannot
// tell the two apart. While an editable text field has the focus it keeps
// every key it types and edits with; Enter, Escape, F1 and the Ctrl keys,
// which a one-line field has no use for, still act.

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

#include "Controls.h"

class QKeyEvent;

namespace kalvo {

class MainWindow;

class KeyboardPlay : public QObject {
  Q_OBJECT

 public:
  // Listens to the keys the window receives.
  explicit KeyboardPlay(MainWindow& window);

  // The on-screen keys a key stands for, the first one that can be pressed
  // taking it; empty when the key means nothing to the game.
  static std::vector<Ctl> keysFor(const QKeyEvent& key, bool typingInField);

  // The shortcut of an on-screen key as a player reads it ("Ctrl+S"), or
  // nothing when it has none.
  static std::optional<QString> shortcutOf(Ctl control);

  // A hint followed by the key's shortcut: "Помощь (F1)".
  static QString hintWithShortcut(Ctl control, const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool typingInField() const;
  bool press(Ctl control);

  MainWindow& window_;
};

}  // namespace kalvo
