#pragma once
// Lets a test drive the real program from its standard input, one command a
// line, through the window's own widgets, and read back on the standard
// output what the window shows. Only when the environment sets
// KALVO_TEST_HOOK=1; it reaches nothing a player at the keys could not.
//
//   click CONTROL            a click on the control's widget
//   choose CONTROL ITEM      an item of a radio group (0-based)
//   type CONTROL TEXT        the text of an edit field
//   show CONTROL             prints "text TEXT", what the control shows now
//   await text CONTROL TEXT  prints "ok" once the control shows the text
//   await oneof CONTROL A|B  prints "ok A" once the control shows one of the
//                            texts, separated by '|'
//   await box                prints "box TEXT" once a box is open
//   peek box                 prints "box TEXT", "watched box TEXT" (its
//                            buttons do not act) or "no box", at once
//   peek seat                prints "seat TEXT", a joined window's own seat
//   answer yes|no|ok         presses that button of the open box
//   grab FILE                the screen as a PNG picture; prints "ok"
//   leave                    the program's leaving sequence

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace kalvo {

class MainWindow;

class TestHook : public QObject {
 public:
  // Nothing unless the environment asks for the hook.
  static bool wanted();

  TestHook(MainWindow& window, std::function<void()> leave);

 private:
  struct Await {
    bool box = false;
    bool oneOf = false;
    std::string control, text;
  };

  void readInput();
  void run(const std::string& line);
  void checkAwaits();
  bool answerAwait(const Await& a);

  MainWindow& window_;
  std::function<void()> leave_;
  QSocketNotifier input_;
  QTimer poll_;
  std::string buffer_;
  std::vector<Await> awaits_;
};

}  // namespace kalvo
