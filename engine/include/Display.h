#pragma once
// What the game may do to its window. The Qt notebook window implements it
// for the player, the fake display of the tests with a virtual clock.
//
// Texts are UTF-8. Game file names are written as the game writes them, with
// a backslash between folder and file ("Graph\Tablo.bmp").

#include <optional>
#include <string>
#include <vector>

#include "ControlTable.h"
#include "Controls.h"
#include "Newspaper.h"

namespace kalvo {

enum class BoxKind {
  Warning,       // warning sign, caption "Предупреждение", Yes and No, No by default
  Confirmation,  // question mark, caption "Подтверждение", Yes and No, Yes by default
  Plain,         // no symbol, caption "Kalvo 2", OK
};

enum class Answer { Yes, No, Ok };

// The part of the screen a window may take: the screen without the desktop's
// panels and docks.
struct WorkArea {
  int width = 0, height = 0;
};

// Any of the four may be set alone.
struct Placement {
  std::optional<int> left = {}, top = {}, width = {}, height = {};
  friend bool operator==(const Placement&, const Placement&) = default;
};

// A control created while the game runs.
struct NewControl {
  Control id;                      // run-time kind and index
  Ctl parent = Ctl::None;          // the panel it lies on, or the window
  Rect place;
  std::string text;                // caption of a radio group, text of an edit
  std::vector<std::string> items;  // items of a radio group, in two columns
  bool readOnly = false;           // text fields
  bool shown = true;
  friend bool operator==(const NewControl&, const NewControl&) = default;
};

// A run-time control on the parent and at the place the control table gives.
inline NewControl newControl(Control id) {
  NewControl wanted;
  wanted.id = id;
  wanted.parent = runTimeParent(id.ctl);
  wanted.place = runTimePlace(id);
  return wanted;
}

class Display {
 public:
  virtual ~Display() = default;

  virtual void setText(Control c, const std::string& text) = 0;
  // The text as shown: capitals fields return it in capitals.
  virtual std::string text(Control c) const = 0;

  virtual void setShown(Control c, bool shown) = 0;
  virtual bool isShown(Control c) const = 0;
  virtual void setEnabled(Control c, bool enabled) = 0;
  virtual bool isEnabled(Control c) const = 0;
  // Lowering a grouped button raises the others of its group.
  virtual void setDown(Control c, bool down) = 0;
  // The hint the pointer shows over the control; it belongs to the player at
  // this computer (his own music, for one), so no other window shows it.
  virtual void setHint(Control c, const std::string& hint) = 0;
  virtual bool isDown(Control c) const = 0;
  // The item chosen in a radio group, 0-based; -1 when none is.
  virtual int chosenItem(Control c) const = 0;

  // Reads a picture file and shows it; the kind follows the extension.
  // Throws PictureError when the file is missing or broken.
  virtual void loadPicture(Control c, const std::string& gameFile) = 0;
  virtual void loadGlyph(Control c, const std::string& gameFile) = 0;
  virtual void place(Control c, const Placement& p) = 0;

  virtual void create(const NewControl& wanted) = 0;
  // Removes the control and everything on it (a panel's children too).
  virtual void destroy(Control c) = 0;

  virtual void setTimerRunning(Ctl timer, bool running) = 0;
  // Setting the interval restarts the timer's count.
  virtual void setTimerInterval(Ctl timer, int milliseconds) = 0;
  virtual int timerInterval(Ctl timer) const = 0;

  // Modal; the window takes no clicks, the timers keep ticking.
  virtual Answer messageBox(const std::string& text, BoxKind kind) = 0;
  // The error box, with the text of the layer that failed.
  virtual void errorMessage(const std::string& text) = 0;
  // A box of a move played at another computer, which only that computer's
  // player answers: shown as messageBox (or, for `error`, the error box)
  // would show it, but its buttons do not act and it cannot be closed here;
  // it stays until it is closed from outside.
  virtual void watchBox(const std::string& text, BoxKind kind, bool error) = 0;
  // The next box is for the player at this computer alone: when the game is
  // played from several computers, no other window shows it.
  virtual void nextBoxHere() {}
  // Each of the three boxes above opens under an id the display gives it,
  // counted up from 1; this is the one the next box gets, so that whoever
  // opens a box that may be closed from outside knows which one is his.
  virtual int nextBoxId() const = 0;
  // Ends the open box `id` from outside, as when a player at another computer
  // has answered it: its call returns, a question's with No. Returns false,
  // closing nothing, when no box of that id is open.
  virtual bool closeBox(int id) = 0;
  void plainMessage(const std::string& text) { messageBox(text, BoxKind::Plain); }

  // Waits for at least one window event, then handles every pending one
  // (timer ticks, clicks, repaints) and returns.
  virtual void processPendingEvents() = 0;
  // The work area of the screen the window is on.
  virtual WorkArea workArea() const = 0;
  // Hides the window and ends the program once the handler returns.
  virtual void closeWindow() = 0;

  // Prints the page on the desk's newspaper, over its printed picture.
  // Called only when the page has changed.
  virtual void showNewspaper(const NewspaperPage& page) = 0;
};

}  // namespace kalvo
