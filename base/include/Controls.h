#pragma once
// The controls of the notebook window, named as the game names them.
//
// The game addresses every control through a `Control`: a fixed control by
// its `Ctl` member, a control created while the game runs (a setup row, a
// save slot, a board marker) by its kind and a 1-based index.

#include <compare>
#include <string>
#include <string_view>

namespace kalvo {

enum class Ctl {
  // pictures
  Mimage, Console, Cal, Anons, Tablo,
  // console keypad
  K0, K1, K2, K3, K4, K5, K6, K7, K8, K9,
  Onn, Calcon, Trans, Yes, No, Rst,
  // extra keys
  Next, Mute, Help, Save, Cucumber, Exitt,
  // calculator keys
  C0, C1, C2, C3, C4, C5, C6, C7, C8, C9,
  Cc, Cp, Cm, Cu, Cd, Cr,
  // price board
  Fir1, Fir2, Fir3, Fir4, Fir5, Fir6,
  Cur1, Cur2, Cur3, Cur4, Cur5, Cur6,
  Shar1, Shar2, Shar3, Shar4, Shar5, Shar6,
  // notepad of the market event
  Firm1, Do1, Do2, Do3, Do4,
  // display fields and counters
  Constext, Mon, Whomove, Pontomon, LCD, Con, Time,
  // panels and their children
  Panel, Label1, Ma, Label2, Speed, UpDown1,
  Saod, SaodIm, SaodChange, Back,
  Rec, RecIm, RecExit, RecMan, Rec1, Rec2, Rec3, Rec4, Rec5,
  // timers
  Timer1, Quarz, Timer2, Clndr,
  // kinds of the controls created at run time (addressed with an index)
  PlayerKindGroup, PlayerNameEdit, SlotButton, SlotEdit, RateMarker,
  // no control: the window itself, as a parent
  None,
};

inline constexpr int CtlCount = static_cast<int>(Ctl::None) + 1;

// The name of a control as the game writes it ("K7", "Constext", "Fir3").
std::string_view ctlName(Ctl c);

// Members that follow each other in the enum: digit key d, firm button i ...
constexpr Ctl ctlAt(Ctl first, int offset) {
  return static_cast<Ctl>(static_cast<int>(first) + offset);
}
// The offset of c among the members from `first` to `last`; -1 outside.
constexpr int offsetIn(Ctl c, Ctl first, Ctl last) {
  return c >= first && c <= last ? static_cast<int>(c) - static_cast<int>(first) : -1;
}
constexpr Ctl digitKey(int d) { return ctlAt(Ctl::K0, d); }
constexpr Ctl calcDigitKey(int d) { return ctlAt(Ctl::C0, d); }
constexpr Ctl firmButton(int firm) { return ctlAt(Ctl::Fir1, firm - 1); }
constexpr Ctl rateField(int firm) { return ctlAt(Ctl::Cur1, firm - 1); }
constexpr Ctl holdingField(int firm) { return ctlAt(Ctl::Shar1, firm - 1); }
constexpr Ctl recordLabel(int place) { return ctlAt(Ctl::Rec1, place - 1); }

constexpr bool isTimer(Ctl c) { return c >= Ctl::Timer1 && c <= Ctl::Clndr; }
constexpr bool isRunTimeKind(Ctl c) { return c >= Ctl::PlayerKindGroup && c <= Ctl::RateMarker; }

// One control: a fixed one (index 0) or the index-th control of a run-time kind.
struct Control {
  Ctl ctl = Ctl::None;
  int index = 0;

  constexpr Control() = default;
  constexpr Control(Ctl c) : ctl(c) {}  // NOLINT: a fixed control converts implicitly
  constexpr Control(Ctl kind, int i) : ctl(kind), index(i) {}

  friend constexpr auto operator<=>(const Control&, const Control&) = default;
};

// "K7", or "RateMarker3" for a run-time control.
std::string controlName(Control c);

}  // namespace kalvo
