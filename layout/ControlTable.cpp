/*
 * Holds the window's fixed controls as one compile-time array built by small constructor helpers,
 * and answers lookups into it. Each helper fixes the defaults of one family of controls (keypad
 * keys, board cells, record lines, timers), so a table row gives only what differs. A compile-time
 * index maps each Ctl to its row, which describe and buttonGroup use. The controls made at run
 * time have a kind list instead, and runTimePlace computes their places from their index. Spans
 * expose the table, the start-up pictures and the two glyph-key lists, whose order is the loading
 * order.
 */
#include "ControlTable.h"

#include <array>
#include <stdexcept>
#include <string>

#include "GameState.h"
#include "Pictures.h"

namespace kalvo {

namespace {

// Colours as 0xRRGGBB, the form that FontLook::color and ControlDesc::background take.
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Yellow = 0xFFFF00;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Purple = 0x800080;
constexpr std::uint32_t Teal = 0x008080;

// The decimal digits of a positive constant, as a text the table can hold.
template <int N>
struct DigitsOf {
  // Built at compile time: the first loop counts the digits, and the second writes them from the
  // last one backwards. For N = 150 the length is 3, and the array holds '1', '5', '0' followed by
  // nine zeros. For N of zero or below no digit is written, and the text is empty.
  static constexpr std::array<char, 12> chars = [] {
    std::array<char, 12> a{};
    int len = 0;
    for (int n = N; n > 0; n /= 10) ++len;
    for (int n = N, i = len - 1; n > 0; n /= 10, --i)
      a[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
    return a;
  }();
  // Made from a bare pointer, the view runs to the first zero byte, so the zeros left in the 12
  // chars end it. Twelve chars hold the at most ten digits of any positive int plus a terminator.
  static constexpr std::string_view text{chars.data()};
};

// Proportional text, black unless a colour is given.
constexpr FontLook font(Face face, int px, bool bold = false, bool italic = false,
                        std::uint32_t color = Black) {
  return FontLook{face, px, bold, italic, false, color};
}

// Fixed-pitch text is always black, neither bold nor italic.
constexpr FontLook fixedPitch(Face face, int px) {
  return FontLook{face, px, false, false, true, Black};
}

// Pictures carry no hint, glyph or text, so accessibleName can only find the accessible name given
// here.
constexpr ControlDesc picture(Ctl id, Ctl parent, Rect r, PictureLook look, bool shown,
                              std::string_view accessible) {
  return ControlDesc{.id = id, .kind = Kind::Picture, .parent = parent, .place = r,
                     .shown = shown, .accessible = accessible, .picture = look};
}

// A key of the console keypad, the extra keys or the calculator.
constexpr ControlDesc key(Ctl id, Rect r, std::string_view glyph, std::string_view hint,
                          bool shown, bool enabled, std::string_view accessible = {},
                          Pointer pointer = Pointer::Hand) {
  // Every key lies on the window itself, whatever device picture it is drawn over, so its place
  // must already be in window pixels.
  return ControlDesc{.id = id, .kind = Kind::FlatButton, .parent = Ctl::None, .place = r,
                     .shown = shown, .enabled = enabled, .hint = hint, .glyph = glyph,
                     .accessible = accessible, .pointer = pointer};
}

// A place in a device's picture, in the window.
constexpr Rect on(const Rect& picture, const Rect& local) {
  // Shifts a device-relative place by the picture's origin and keeps the local size: a local {10,
  // 5, 31, 26} on a picture at x 100, y 200 lands at {110, 205, 31, 26}.
  return {picture.x + local.x, picture.y + local.y, local.w, local.h};
}
constexpr Rect onConsole(const Rect& local) { return on(layout::Console, local); }
constexpr Rect onCalculator(const Rect& local) { return on(layout::Calc, local); }
constexpr Rect onNotepad(const Rect& local) { return on(layout::Notepad, local); }

// The keypad and the calculator are grids of 31 x 26 keys.
constexpr Rect keypad(int column, int row) { return {269 + 31 * column, 338 + 26 * row, 31, 26}; }
// Columns and rows count from 0. keypad(3, 2) is {362, 390, 31, 26}. calcpad uses the same steps
// from x 105, so calcpad(3, 3) is {198, 416, 31, 26}.
constexpr Rect calcpad(int column, int row) { return {105 + 31 * column, 338 + 26 * row, 31, 26}; }

// Console digits start shown but disabled and have no hint. Their name for screen readers is the
// digit itself.
constexpr ControlDesc digit(Ctl id, int column, int row, std::string_view glyph,
                            std::string_view name) {
  return key(id, keypad(column, row), glyph, {}, true, false, name);
}

// Calculator keys start enabled but hidden, as the calculator picture itself starts hidden.
constexpr ControlDesc calcKey(Ctl id, int column, int row, std::string_view glyph,
                              std::string_view name) {
  return key(id, calcpad(column, row), glyph, {}, false, true, name);
}

// The rows of the board: firms 1 to 6, 23 pixels apart, 24 between 4 and 5.
// Of a row only the firm's name takes clicks; the six names are a group.
constexpr std::array<int, 6> kBoardRowY = {128, 151, 174, 197, 221, 244};

// firm counts from 1 and picks its row from kBoardRowY, and every cell is 17 pixels high. Only
// enabled cells get the hand pointer and join the Firms group, so the rate and share cells inherit
// the window's pointer, and a click leaves their state as it is.
constexpr ControlDesc boardCell(Ctl id, int firm, int x, int w, bool enabled,
                                std::string_view accessible) {
  return ControlDesc{.id = id,
                     .kind = Kind::FlatButton,
                     .parent = Ctl::None,
                     .place = {x, kBoardRowY[firm - 1], w, 17},
                     .enabled = enabled,
                     .accessible = accessible,
                     .pointer = enabled ? Pointer::Hand : Pointer::Inherit,
                     .group = enabled ? ButtonGroup::Firms : ButtonGroup::None};
}

// Notepad lines start hidden, like the notepad picture, all in italic 11-pixel MS Sans Serif, and
// all share one screen-reader name. Bold marks the four figure lines.
constexpr ControlDesc notepadLabel(Ctl id, Rect r, bool bold) {
  return ControlDesc{.id = id, .kind = Kind::FlatButton, .parent = Ctl::None, .place = r,
                     .shown = false, .accessible = "Событие на бирже",
                     .font = font(Face::MsSansSerif, 11, bold, true)};
}

// Every display field lies on lime (0x00FF00) under the game's pointer. A maxLength of 0 leaves
// the text unlimited. A fixedHeight of false lets the height follow the font; only the
// money-or-currency field asks for that.
constexpr ControlDesc displayField(Ctl id, Rect r, FontLook f, bool capitals, bool shown,
                                   std::string_view accessible, int maxLength = 0,
                                   bool fixedHeight = true) {
  return ControlDesc{.id = id, .kind = Kind::DisplayField, .parent = Ctl::None, .place = r,
                     .shown = shown, .accessible = accessible, .font = f,
                     .pointer = Pointer::Game, .capitals = capitals, .maxLength = maxLength,
                     .background = 0x00FF00, .fixedHeight = fixedHeight};
}

// Record lines lie on the records panel at x 160, each 353 by 25 pixels, in centred bold 19-pixel
// Times New Roman, showing '-' until filled. The table spaces them 32 pixels apart from y 184,
// with the first in yellow.
constexpr ControlDesc recordLineLabel(Ctl id, int y, std::uint32_t color) {
  return ControlDesc{.id = id, .kind = Kind::Label, .parent = Ctl::Rec, .place = {160, y, 353, 25},
                     .text = "-", .accessible = "Рекорд",
                     .font = font(Face::TimesNewRoman, 19, true, false, color),
                     .align = TextAlign::Centre};
}

// A timer has no place and is never shown; enabled says whether it starts running.
constexpr ControlDesc timer(Ctl id, int interval, bool running) {
  return ControlDesc{.id = id, .kind = Kind::Timer, .parent = Ctl::None, .place = {},
                     .shown = false, .enabled = running, .interval = interval};
}

// The row order is the stacking order. Fir1 comes after the share cells, so it lies above every
// other board cell, and the fields and panels come after all window pictures and keys. Each id may
// occur only once, because the index keeps only the last row of an id. Timer2's interval is the
// default speed in milliseconds, matching the Speed field's initial text and the up-down's start.
constexpr std::array kTable = {
    // Pictures, buttons and labels of the window, bottom to top.
    picture(Ctl::Mimage, Ctl::None, {0, 0, 1024, 768}, PictureLook::Transparent, true,
            "Блокнот на столе"),
    picture(Ctl::Console, Ctl::None, layout::Console, PictureLook::Transparent, true,
            "Пульт"),
    picture(Ctl::Cal, Ctl::None, layout::Calc, PictureLook::Transparent, false,
            "Калькулятор"),
    picture(Ctl::Anons, Ctl::None, layout::Notepad, PictureLook::Transparent, false,
            "Блокнот событий"),
    digit(Ctl::K7, 0, 0, "Graph\\K7._ld", "7"),
    digit(Ctl::K8, 1, 0, "Graph\\K8._ld", "8"),
    digit(Ctl::K9, 2, 0, "Graph\\K9._ld", "9"),
    key(Ctl::Onn, keypad(3, 0), "Graph\\on._ld", "Начать игру", true, true),
    digit(Ctl::K4, 0, 1, "Graph\\K4._ld", "4"),
    digit(Ctl::K5, 1, 1, "Graph\\K5._ld", "5"),
    digit(Ctl::K6, 2, 1, "Graph\\K6._ld", "6"),
    digit(Ctl::K1, 0, 2, "Graph\\K1._ld", "1"),
    digit(Ctl::K2, 1, 2, "Graph\\K2._ld", "2"),
    digit(Ctl::K3, 2, 2, "Graph\\K3._ld", "3"),
    digit(Ctl::K0, 0, 3, "Graph\\K0._ld", "0"),
    key(Ctl::Calcon, keypad(3, 1), "Graph\\Calcon._ld", "Калькулятор", true, true),
    key(Ctl::Trans, keypad(3, 2), "Graph\\Trans._ld", "Взять значение из калькулятора", true,
        true),
    key(Ctl::Yes, keypad(1, 3), "Graph\\Yes._ld", {}, true, false, "Да"),
    key(Ctl::No, keypad(2, 3), "Graph\\No._ld", {}, true, false, "Нет"),
    key(Ctl::Rst, keypad(3, 3), "Graph\\Rst._ld", "Стереть запись", true, false),
    key(Ctl::Next, onConsole(layout::console::Next), "Graph\\Next._ld", "Следующая мелодия", true, false),
    key(Ctl::Mute, onConsole(layout::console::Mute), {}, "Вкл/Выкл музыку", true, false),
    key(Ctl::Help, onConsole(layout::console::Help), "Graph\\Help._ld", "Помощь", true, true, {},
        Pointer::HelpPointer),
    key(Ctl::Cucumber, onConsole(layout::console::Cucumber), "Graph\\Cucumber._ld", "Солёный огурец на вилке",
        true, false, {}, Pointer::Cross),
    key(Ctl::Save, onConsole(layout::console::Save), "Graph\\Save._ld", "Загрузить\\Сохранить", true, true),
    key(Ctl::Exitt, onConsole(layout::console::Exit), "Graph\\Exitt._ld", "Выход", true, true),
    calcKey(Ctl::C7, 0, 0, "Graph\\C7._ld", "7"),
    calcKey(Ctl::C8, 1, 0, "Graph\\C8._ld", "8"),
    calcKey(Ctl::C9, 2, 0, "Graph\\C9._ld", "9"),
    calcKey(Ctl::Cc, 3, 0, "Graph\\Cc._ld", "Сброс"),
    calcKey(Ctl::C4, 0, 1, "Graph\\C4._ld", "4"),
    calcKey(Ctl::C5, 1, 1, "Graph\\C5._ld", "5"),
    calcKey(Ctl::C6, 2, 1, "Graph\\C6._ld", "6"),
    calcKey(Ctl::Cp, 3, 1, "Graph\\Cp._ld", "Плюс"),
    calcKey(Ctl::C1, 0, 2, "Graph\\C1._ld", "1"),
    calcKey(Ctl::C2, 1, 2, "Graph\\C2._ld", "2"),
    calcKey(Ctl::C3, 2, 2, "Graph\\C3._ld", "3"),
    calcKey(Ctl::Cm, 3, 2, "Graph\\Cm._ld", "Минус"),
    calcKey(Ctl::C0, 0, 3, "Graph\\C0._ld", "0"),
    calcKey(Ctl::Cu, 1, 3, "Graph\\Cu._ld", "Умножить"),
    calcKey(Ctl::Cd, 2, 3, "Graph\\Cd._ld", "Разделить"),
    calcKey(Ctl::Cr, 3, 3, "Graph\\Cr._ld", "Равно"),
    picture(Ctl::Tablo, Ctl::None, layout::Board, PictureLook::StretchedTransparent, true,
            "Табло котировок"),
    boardCell(Ctl::Fir2, 2, 104, 129, true, "Фирма 2"),
    boardCell(Ctl::Fir3, 3, 104, 129, true, "Фирма 3"),
    boardCell(Ctl::Fir4, 4, 104, 129, true, "Фирма 4"),
    boardCell(Ctl::Fir5, 5, 104, 129, true, "Фирма 5"),
    boardCell(Ctl::Fir6, 6, 104, 129, true, "Фирма 6"),
    boardCell(Ctl::Cur1, 1, 248, 41, false, "Курс фирмы 1"),
    boardCell(Ctl::Cur2, 2, 248, 41, false, "Курс фирмы 2"),
    boardCell(Ctl::Cur3, 3, 248, 41, false, "Курс фирмы 3"),
    boardCell(Ctl::Cur4, 4, 248, 41, false, "Курс фирмы 4"),
    boardCell(Ctl::Cur5, 5, 248, 41, false, "Курс фирмы 5"),
    boardCell(Ctl::Cur6, 6, 248, 41, false, "Курс фирмы 6"),
    boardCell(Ctl::Shar1, 1, 312, 73, false, "Акции фирмы 1"),
    boardCell(Ctl::Shar2, 2, 312, 73, false, "Акции фирмы 2"),
    boardCell(Ctl::Shar3, 3, 312, 73, false, "Акции фирмы 3"),
    boardCell(Ctl::Shar4, 4, 312, 73, false, "Акции фирмы 4"),
    boardCell(Ctl::Shar5, 5, 312, 73, false, "Акции фирмы 5"),
    boardCell(Ctl::Shar6, 6, 312, 73, false, "Акции фирмы 6"),
    boardCell(Ctl::Fir1, 1, 104, 129, true, "Фирма 1"),
    notepadLabel(Ctl::Firm1, onNotepad(layout::notepad::Firm), false),
    notepadLabel(Ctl::Do1, onNotepad(layout::notepad::Figures[0]), true),
    notepadLabel(Ctl::Do2, onNotepad(layout::notepad::Figures[1]), true),
    notepadLabel(Ctl::Do3, onNotepad(layout::notepad::Figures[2]), true),
    notepadLabel(Ctl::Do4, onNotepad(layout::notepad::Figures[3]), true),
    ControlDesc{.id = Ctl::Con, .kind = Kind::FlatButton, .parent = Ctl::None,
                .place = layout::MoveCounter, .accessible = "Счётчик ходов",
                .font = font(Face::MsSansSerif, 11, false, true, Red)},
    ControlDesc{.id = Ctl::Time, .kind = Kind::FlatButton, .parent = Ctl::None,
                .place = layout::Date, .enabled = false, .accessible = "Дата",
                .font = font(Face::MsSansSerif, 13, false, false, Yellow)},

    // Text fields and panels of the window, above all of the above.
    displayField(Ctl::Pontomon, {416, 321, 49, 11}, font(Face::TimesNewRoman, 9), true, true,
                 "Рубли или валюта", 0, false),
    displayField(Ctl::Whomove, {280, 321, 129, 11}, font(Face::TimesNewRoman, 9), true, true,
                 "Чей ход"),
    displayField(Ctl::Constext, {280, 306, 185, 18}, fixedPitch(Face::Impact, 15), true, true,
                 "Пульт"),
    displayField(Ctl::Mon, {408, 306, 55, 18}, fixedPitch(Face::Impact, 13), false, false,
                 "Деньги", 8),
    displayField(Ctl::LCD, onCalculator(layout::calc::Lcd), font(Face::Impact, 19), false, false,
                 "Экран калькулятора"),
    ControlDesc{.id = Ctl::Panel, .kind = Kind::Panel, .parent = Ctl::None,
                .place = {104, 72, 593, 201}, .shown = false, .accessible = "Новая игра",
                .pointer = Pointer::Game, .bevelWidth = 2},
    ControlDesc{.id = Ctl::Saod, .kind = Kind::Panel, .parent = Ctl::None,
                .place = {216, 120, 361, 255}, .shown = false,
                .accessible = "Загрузка и сохранение", .pointer = Pointer::Game, .bevelWidth = 1},
    ControlDesc{.id = Ctl::Rec, .kind = Kind::Panel, .parent = Ctl::None,
                .place = layout::Records, .shown = false, .text = "Rec",
                .accessible = "Таблица рекордов", .pointer = Pointer::Game, .bevelWidth = 1,
                .background = Teal},

    // The setup panel.
    ControlDesc{.id = Ctl::Label1, .kind = Kind::Label, .parent = Ctl::Panel,
                .place = {8, 176, 251, 16},
                .text = "Каждый игрок делает по                  ходов",
                .font = font(Face::MsSansSerif, 13)},
    ControlDesc{.id = Ctl::Label2, .kind = Kind::Label, .parent = Ctl::Panel,
                .place = {336, 176, 191, 16}, .text = "Скорость вывода сообщений ",
                .font = font(Face::MsSansSerif, 13)},
    ControlDesc{.id = Ctl::Ma, .kind = Kind::EditField, .parent = Ctl::Panel,
                .place = {168, 176, 49, 21}, .text = DigitsOf<DefaultMovesPerPlayer>::text,
                .accessible = "Число ходов",
                .pointer = Pointer::Text, .background = White},
    ControlDesc{.id = Ctl::Speed, .kind = Kind::EditField, .parent = Ctl::Panel,
                .place = {528, 176, 41, 21}, .text = DigitsOf<DefaultSpeed>::text,
                .accessible = "Скорость вывода сообщений", .pointer = Pointer::Text,
                .background = White},
    ControlDesc{.id = Ctl::UpDown1, .kind = Kind::UpDown, .parent = Ctl::Panel,
                .place = {569, 176, 15, 21}, .accessible = "Скорость: больше или меньше",
                .pointer = Pointer::Game,
                .range = {LowestSpeed, HighestSpeed, DefaultSpeed}},

    // The save/load panel.
    picture(Ctl::SaodIm, Ctl::Saod, {0, 0, 369, 257}, PictureLook::Transparent, true,
            "Архив сохранённых игр"),
    ControlDesc{.id = Ctl::SaodChange, .kind = Kind::FlatButton, .parent = Ctl::Saod,
                .place = layout::saod::Caption, .font = font(Face::Impact, 25, true, false, Purple),
                .pointer = Pointer::Hand},
    ControlDesc{.id = Ctl::Back, .kind = Kind::FlatButton, .parent = Ctl::Saod,
                .place = layout::saod::Back, .accessible = "Назад", .pointer = Pointer::Hand},

    // The records panel.
    picture(Ctl::RecIm, Ctl::Rec, {1, 1, 648, 424}, PictureLook::Centred, true,
            "Таблица рекордов"),
    ControlDesc{.id = Ctl::RecExit, .kind = Kind::FlatButton, .parent = Ctl::Rec,
                .place = layout::records::Exit, .accessible = "Выход", .pointer = Pointer::Hand},
    ControlDesc{.id = Ctl::RecMan, .kind = Kind::Label, .parent = Ctl::Rec,
                .place = layout::records::Winner, .accessible = "Победитель",
                .font = font(Face::Impact, 24, true, true, Red)},
    recordLineLabel(Ctl::Rec1, 184, Yellow),
    recordLineLabel(Ctl::Rec2, 216, White),
    recordLineLabel(Ctl::Rec3, 248, White),
    recordLineLabel(Ctl::Rec4, 280, White),
    recordLineLabel(Ctl::Rec5, 312, White),

    // Timers.
    timer(Ctl::Timer1, 4000, true),
    timer(Ctl::Quarz, 2500, true),
    timer(Ctl::Timer2, DefaultSpeed * MillisecondsPerSpeedUnit, true),
    timer(Ctl::Clndr, 100, false),
};

// This is the order in which the start-up loads the glyphs, and it differs from the table's:
// digits first, then Onn to Rst, then Next, Help, Save, Cucumber and Exitt. Mute has no glyph and
// is not listed.
constexpr std::array kConsoleGlyphKeys = {
    Ctl::K0, Ctl::K1, Ctl::K2, Ctl::K3, Ctl::K4, Ctl::K5, Ctl::K6, Ctl::K7, Ctl::K8, Ctl::K9,
    Ctl::Onn, Ctl::Calcon, Ctl::Trans, Ctl::Yes, Ctl::No, Ctl::Rst,
    Ctl::Next, Ctl::Help, Ctl::Save, Ctl::Cucumber, Ctl::Exitt,
};

// The same scheme for the calculator: digits 0 to 9, then clear, plus, minus, multiply, divide and
// equals.
constexpr std::array kCalculatorGlyphKeys = {
    Ctl::C0, Ctl::C1, Ctl::C2, Ctl::C3, Ctl::C4, Ctl::C5, Ctl::C6, Ctl::C7, Ctl::C8, Ctl::C9,
    Ctl::Cc, Ctl::Cp, Ctl::Cm, Ctl::Cu, Ctl::Cd, Ctl::Cr,
};

// Counts are how many of each kind exist, indexed from 1: one radio group and one name field per
// seat, one button and one field per slot, and one marker per firm. Only the slot buttons form a
// group; the markers lie on the window.
constexpr std::array kRunTimeKinds = {
    RunTimeKind{Ctl::PlayerKindGroup, Ctl::Panel, MaxPlayers},
    RunTimeKind{Ctl::PlayerNameEdit, Ctl::Panel, MaxPlayers},
    RunTimeKind{Ctl::SlotButton, Ctl::Saod, SlotCount, ButtonGroup::Slots},
    RunTimeKind{Ctl::SlotEdit, Ctl::Saod, SlotCount},
    RunTimeKind{Ctl::RateMarker, Ctl::None, FirmCount},
};

// Row of each Ctl in the table, built once.
struct Index {
  // row[id] is the kTable row of id, or -1 when no fixed control has that id.
  std::array<int, CtlCount> row{};
  constexpr Index() {
    row.fill(-1);
    // Runs at compile time because kIndex is constexpr; a repeated id would keep only its later
    // row.
    for (int i = 0; i < static_cast<int>(kTable.size()); ++i)
      row[static_cast<std::size_t>(kTable[i].id)] = i;
  }
};
constexpr Index kIndex;

}  // namespace

// The span views static storage, so it stays valid for the program's whole run.
std::span<const ControlDesc> controlTable() { return kTable; }

// Looks the row up in constant time through the index. None and the run-time kinds have no row, so
// they throw logic_error naming the control.
const ControlDesc& describe(Ctl id) {
  const int row = kIndex.row[static_cast<std::size_t>(id)];
  if (row < 0) throw std::logic_error("no fixed control " + std::string(ctlName(id)));
  return kTable[static_cast<std::size_t>(row)];
}

// Returns the first non-empty of accessible, hint and text. When all three are empty the result is
// empty, as it is for the SaodChange button.
std::string_view accessibleName(const ControlDesc& d) {
  if (!d.accessible.empty()) return d.accessible;
  if (!d.hint.empty()) return d.hint;
  return d.text;
}

std::span<const RunTimeKind> runTimeKinds() { return kRunTimeKinds; }

namespace {

// A linear search of the five run-time kinds; a fixed control has no entry and throws logic_error.
const RunTimeKind& runTimeKind(Ctl kind) {
  for (const RunTimeKind& k : kRunTimeKinds)
    if (k.kind == kind) return k;
  throw std::logic_error(std::string(ctlName(kind)) + " is not made at run time");
}

}  // namespace

Ctl runTimeParent(Ctl kind) { return runTimeKind(kind).parent; }

// Run-time controls take the group of their kind, so every slot button is in Slots whatever its
// index. Fixed controls take the group of their row.
ButtonGroup buttonGroup(Control c) {
  if (isRunTimeKind(c.ctl)) return runTimeKind(c.ctl).group;
  return describe(c.ctl).group;
}

Rect runTimePlace(Control c) {
  // Indices count from 1 and fill columns of four. Index 6 gives column 1, row 1, so the seat-6
  // radio group lies at {304, 48, 265, 33}.
  const int column = (c.index - 1) / 4, row = (c.index - 1) % 4;
  switch (c.ctl) {
    case Ctl::PlayerKindGroup: return {24 + 280 * column, 8 + 40 * row, 265, 33};
    case Ctl::PlayerNameEdit: return {176 + 280 * column, 16 + 40 * row, 105, 21};
    // Each slot button in the second column sits one pixel higher than the button in the same row
    // of the first column; index 5 gives {193, 63, 13, 13}.
    case Ctl::SlotButton: return {38 + 155 * column, 64 + 50 * row - column, 13, 13};
    case Ctl::SlotEdit: return {80 + 152 * column, 56 + 56 * row, 89, 20};
    // The index is not used here. Every marker starts at the origin with the size that
    // rateMarkerPlace gives, and the board then moves it to its rate.
    case Ctl::RateMarker: return {0, 0, 10, 23};
    default: throw std::logic_error(std::string(ctlName(c.ctl)) + " is not made at run time");
  }
}

// The four pictures of the window, in the order the start-up loads them.
constexpr PictureFile kStartUpPictures[] = {
    {Ctl::Mimage, "Graph\\Notebook.jpg"},
    {Ctl::Console, "Graph\\Console.jpg"},
    {Ctl::Anons, "Graph\\Bloknote.jpg"},
    {Ctl::Cal, "Graph\\Calc.jpg"},
};

// The order is Mimage, Console, Anons, Cal, which differs from the order of their table rows.
std::span<const PictureFile> startUpPictures() { return kStartUpPictures; }

std::span<const Ctl> consoleGlyphKeys() { return kConsoleGlyphKeys; }
std::span<const Ctl> calculatorGlyphKeys() { return kCalculatorGlyphKeys; }

}  // namespace kalvo
