#pragma once
// Lets a test drive the real program from its standard input, one command a
// line, through the window's own widgets, and read back on the standard
// output what the window shows. Only the tests' own build of the program
// (kalvo2_testhook) holds it; it reaches nothing a player at the keys could
// not. A box is named by the id the window opened it under.
//
//   click CONTROL            a click on the control's widget
//   choose CONTROL ITEM      an item of a radio group (0-based)
//   type CONTROL TEXT        the text of an edit field
//   show CONTROL             prints "text TEXT", what the control shows now
//   await text CONTROL TEXT  prints "ok" once the control shows the text
//   await oneof CONTROL A|B  prints "ok A" once the control shows one of the
//                            texts, separated by '|'
//   await box                prints "box ID TEXT" once a box is open, the
//                            innermost; "watched box ID TEXT" when its
//                            buttons do not act
//   peek box                 prints the same, or "no box", at once
//   peek seat                prints "seat TEXT", a joined window's own seat
//   answer ID yes|no|ok      presses that button of box ID; prints "ok",
//                            "no box ID" when no box of that id is open, or
//                            "greyed" when the button does not act there
//   grab FILE                the screen as a PNG picture; prints "ok"
//   window                   prints "window X Y WIDTH HEIGHT STATE", the
//                            window's own area and normal, maximised or full
//   resize WIDTH HEIGHT      the window's frame dragged to that size; prints
//                            "ok"
//   key KEY                  a key that is no control's pressed on the
//                            window (F11); prints "ok"
//   leave                    the program's leaving sequence
//
// A box's text is printed on one line, a '|' for each new line.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace kalvo {
class MainWindow;
}

namespace kalvo::test {

class TestHook : public QObject {
 public:
  // `leave` starts the program's leaving sequence.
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
  void answerBox(std::istringstream& in);
  void peekBox();
  void tellWindow();

  MainWindow& window_;
  std::function<void()> leave_;
  QSocketNotifier input_;
  QTimer poll_;
  std::string buffer_;
  std::vector<Await> awaits_;
};

}  // namespace kalvo::test
