#pragma once
// The layout of the notebook window as one declarative table: every fixed
// control with its kind, parent, place, looks, hint, pointer and initial
// state. The Qt window builds its widgets from it in one loop, the fake
// display of the tests starts from the same states, and one test checks it.
//
// The rows are in stacking order: a later row lies above the earlier rows of
// the same parent.

#include <cstdint>
#include <span>
#include <string_view>

#include "ButtonGroups.h"
#include "Controls.h"
#include "Geometry.h"

namespace kalvo {

enum class Kind {
  Picture,       // a picture; see PictureLook
  FlatButton,    // flat picture button: glyph and/or caption, hover frame
  DisplayField,  // borderless read-only one-line text field on lime
  EditField,     // editable one-line text field
  Label,         // static text
  Panel,         // raised outer and lowered inner bevel; hides its children
  UpDown,        // up-down arrows bound to a text field
  Timer,         // no visible part
};

enum class PictureLook { None, Transparent, StretchedTransparent, Centred };

enum class Pointer {
  Inherit,  // the pointer of the parent: the game's own arrow on the window
  Game,     // the game's own arrow, set on the control itself
  Hand,
  HelpPointer,
  Cross,
  Text,     // the toolkit's text pointer
};

enum class Face { Default, Impact, MsSansSerif, TimesNewRoman };

struct FontLook {
  Face face = Face::Default;
  int pixelSize = 11;
  bool bold = false;
  bool italic = false;
  bool fixedPitch = false;
  std::uint32_t color = 0x000000;  // RGB
};

enum class TextAlign { Left, Centre };

// What an up-down steps through: from low to high, starting at start.
struct StepRange {
  int low = 0, high = 0, start = 0;
};

struct ControlDesc {
  Ctl id;
  Kind kind;
  Ctl parent;                  // Ctl::None: the window
  Rect place;                  // in the parent's client area
  bool shown = true;
  bool enabled = true;
  std::string_view text = {};  // caption or initial text (UTF-8)
  std::string_view hint = {};
  std::string_view glyph = {};  // game file name of the key's glyph
  std::string_view accessible = {};  // name for screen readers when no hint or text says it
  FontLook font = {};
  Pointer pointer = Pointer::Inherit;
  PictureLook picture = PictureLook::None;
  bool capitals = false;       // text is shown and read back in capital letters
  int maxLength = 0;           // 0: unlimited
  ButtonGroup group = ButtonGroup::None;  // buttons that stay down together
  int bevelWidth = 0;          // panels
  std::uint32_t background = 0xC0C0C0;  // panels: silver unless told
  TextAlign align = TextAlign::Left;
  bool fixedHeight = true;     // false: the height follows the font
  int interval = 0;            // timers: milliseconds
  StepRange range = {};        // up-downs
};

// Every fixed control, in stacking order.
std::span<const ControlDesc> controlTable();

// The row of a fixed control; every member of Ctl but the run-time kinds and
// None has one.
const ControlDesc& describe(Ctl id);

// The accessible name of a control: its own, else its hint, else its text.
std::string_view accessibleName(const ControlDesc& d);

// The notebook's own size, which the notebook picture fills: every place of
// the table is in these pixels, whatever size the window draws it at.
inline constexpr int WindowWidth = 1024;
inline constexpr int WindowHeight = 768;
// The notebook may be drawn down to three quarters of its size; a work area
// smaller than that cannot show it whole.
inline constexpr int SmallestWindowWidth = WindowWidth * 3 / 4;
inline constexpr int SmallestWindowHeight = WindowHeight * 3 / 4;

// The controls made while the game runs, by kind: the panel or window they
// lie on, how many there are (indexed from 1) and the group they form.
struct RunTimeKind {
  Ctl kind;
  Ctl parent;
  int count;
  ButtonGroup group = ButtonGroup::None;
};
std::span<const RunTimeKind> runTimeKinds();
Ctl runTimeParent(Ctl kind);

// The group of a fixed control by its row, of a run-time one by its kind.
ButtonGroup buttonGroup(Control c);

// Where a run-time control lies in its parent: a setup row's radio group and
// name field (seats 1..4 in the left column of the setup panel, 5..8 in the
// right), a slot's button and name field on the save/load panel, a board
// marker as it is made (the board places it at its rate).
Rect runTimePlace(Control c);

// The board shows a rate r one pixel per unit on its scale: the marker of
// firm f lies at r + 381 from the window's left, in the row of the firm.
inline constexpr int MarkerScaleOrigin = 381;
inline constexpr int MarkerRowTop = 102;
inline constexpr int MarkerRowStep = 23;
inline constexpr Rect rateMarkerPlace(int firm, int rate) {
  return {rate + MarkerScaleOrigin, MarkerRowTop + MarkerRowStep * firm, 10, 23};
}

// A picture control and the game file the start-up loads into it.
struct PictureFile {
  Ctl picture;
  std::string_view file;
};

// The pictures of the window, in the order the start-up loads them.
std::span<const PictureFile> startUpPictures();

// The controls that show a bitmap glyph, in the order the start-up loads them.
std::span<const Ctl> consoleGlyphKeys();     // K0..K9, Onn ... Exitt
std::span<const Ctl> calculatorGlyphKeys();  // C0..C9, Cc ... Cr

}  // namespace kalvo
